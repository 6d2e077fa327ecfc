/*
 * Configures an editable combo box to leave typed text alone and to keep a modest width.
 */
#include "TypedTextCombo.h"

TypedTextCombo::TypedTextCombo(QWidget* parent, const QString& name, int minimumLength) : QComboBox(parent)
{
    setObjectName(name);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Has to follow setEditable(true), which creates the line edit and its default completer.
    setCompleter(nullptr);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(minimumLength);
}
