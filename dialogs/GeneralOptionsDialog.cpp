/*
 * Shows a block's zParam1 as one line of text and hands it back unparsed, so names, commas and
 * blanks stay exactly as typed. fillFrom() loads without looking at the block's kind;
 * actionValue() checks it before yielding an action.
 */
#include "GeneralOptionsDialog.h"

#include "ActionCode.h"
#include "cBlock.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

GeneralOptionsDialog::GeneralOptionsDialog(RecentValues& recent, QWidget* parent)
    : BlockDialog(recent, parent)
{
    setObjectName(QStringLiteral("frmDlgGeneral"));
    setWindowTitle(tr("General Options"));

    txtLocalVars = new QLineEdit(this);
    txtLocalVars->setObjectName(QStringLiteral("txtLocalVars"));
    cmdOK = createOkButton(true);

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(tr("Local Variables:"), txtLocalVars);
    form->addRow(QString(), new QLabel(tr("Example:   a,b,c ")));

    auto* note = new QLabel(
        tr("Local variables are stored in stack before running current flow, and restored when flow ends."));
    note->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addStretch(1);
    layout->addLayout(createOkRow(cmdOK));

    // The wrapped note needs more height the narrower the dialog gets; the
    // plain minimum size hint does not know that.
    constexpr int minimumWidth = 360;
    // heightForWidth() gets its answer from the layout, so this has to follow the layout's setup;
    // without a layout it would be -1.
    setMinimumSize(minimumWidth, heightForWidth(minimumWidth));
    resize(sizeHint().expandedTo(QSize(440, 170)));
}

void GeneralOptionsDialog::fillFrom(const cBlock& block)
{
    txtLocalVars->setText(block.zParam1);
}

std::optional<BlockAction> GeneralOptionsDialog::actionValue(const cBlock& current) const
{
    // In other blocks zParam1 means something else, the function's name in a Function block for
    // one, so they get no action from here.
    if (actionCodeOf(current.zAction) != ActionCode::Start)
        return std::nullopt;
    BlockAction action = BlockAction::of(current);
    action.zParam1 = txtLocalVars->text();
    return action;
}

// The one input is a plain line edit, with no list to fill or to feed.
void GeneralOptionsDialog::fillRecentLists() {}

void GeneralOptionsDialog::saveRecentValues() {}
