#pragma once

#include <QComboBox>

// An editable combo box that keeps its text exactly as typed: Enter does
// not copy the text into the box's own list, and no completion turns a
// typed "a" into a listed "abc". Long entries do not widen the window that
// holds it: it asks for `minimumLength` characters.
class TypedTextCombo : public QComboBox {
public:
    TypedTextCombo(QWidget* parent, const QString& name, int minimumLength);
};
