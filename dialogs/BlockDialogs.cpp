/*
 * Shows the block dialogs modally and writes what they yield into a block through the document's
 * edits. Placing and editing both go through dialog, which creates a dialog on demand, and
 * runModal, which turns OK into a setBlockAction call; editing also fills the controls from the
 * block beforehand. Loaded dialogs sit in m_dialogs as guarded pointers, one slot per kind,
 * because the owner window is their Qt parent and may delete them first. The Size window is shown
 * without waiting for it to close, and its resize signal is passed on.
 */
#include "BlockDialogs.h"

#include "ActionCode.h"
#include "ActionDialog.h"
#include "BgrColor.h"
#include "DocumentContext.h"
#include "EquationDialog.h"
#include "FunctionDialog.h"
#include "GeneralOptionsDialog.h"
#include "IShapeWidget.h"
#include "InputDialog.h"
#include "OutputDialog.h"
#include "SizeDialog.h"
#include "TextHelpers.h"
#include "cBlock.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QInputDialog>

namespace {

// The slot of a kind among the dialogs held here; None has none, and the
// kinds from Window on are not held here either.
std::size_t slot(BlockDialogs::Kind kind)
{
    // The subtraction is unsigned, so a kind below Action would wrap to a huge index; heldHere has
    // to be true before the result indexes m_dialogs. Action itself gives 0.
    return std::size_t(kind) - std::size_t(BlockDialogs::Kind::Action);
}

bool heldHere(BlockDialogs::Kind kind)
{
    return kind >= BlockDialogs::Kind::Action && kind <= BlockDialogs::Kind::GeneralOptions;
}

} // namespace

BlockDialogs::BlockDialogs(DocumentContext& context, RecentValues& recent, QWidget* owner)
    : m_context(context), m_recent(recent), m_owner(owner)
{
}

BlockDialogs::~BlockDialogs()
{
    // The owner window may have destroyed them already; the guards then
    // read null.
    for (QPointer<BlockDialog>& dialog : m_dialogs)
        delete dialog.data();
    delete m_sizeWindow.data();
}

std::optional<BlockDialogs::Kind> BlockDialogs::dialogForAction(const QString& zAction)
{
    const Kind kind = ActionInfo::of(zAction).dialog;
    // The action table can also name a kind that has no slot here, and that counts as no dialog.
    if (!heldHere(kind))
        return std::nullopt;
    return kind;
}

bool BlockDialogs::place(Kind kind, cBlock& block)
{
    // The controls are not filled from the block here, which is what lets entries from the last
    // placement show again.
    const bool confirmed = runModal(dialog(kind), block);
    if (!confirmed)
        unload(kind);
    return confirmed;
}

bool BlockDialogs::placeAction(cBlock& block)
{
    return place(Kind::Action, block);
}

bool BlockDialogs::placeEquation(cBlock& block)
{
    return place(Kind::Equation, block);
}

bool BlockDialogs::placeInput(cBlock& block)
{
    return place(Kind::Input, block);
}

bool BlockDialogs::placeOutput(cBlock& block)
{
    return place(Kind::Output, block);
}

bool BlockDialogs::placeFunction(cBlock& block)
{
    return place(Kind::Function, block);
}

BlockDialogs::EditResult BlockDialogs::editBlock(cBlock& block)
{
    const std::optional<Kind> kind = dialogForAction(block.zAction);
    if (!kind)
        return EditResult::NoDialog;
    BlockDialog& shown = dialog(*kind);
    // The dialog may still be loaded from a placement, so the block's values overwrite those
    // entries before it is shown. Unloading afterwards keeps this block's values out of the next
    // placement.
    shown.fillFrom(block);
    const bool confirmed = runModal(shown, block);
    unload(*kind);
    return confirmed ? EditResult::Confirmed : EditResult::Closed;
}

bool BlockDialogs::isLoaded(Kind kind) const
{
    return heldHere(kind) && !m_dialogs[slot(kind)].isNull();
}

BlockDialog& BlockDialogs::dialog(Kind kind)
{
    Q_ASSERT(heldHere(kind));
    QPointer<BlockDialog>& held = m_dialogs[slot(kind)];
    // The guard is null before first use, after unload, and also when the owner window has
    // destroyed the dialog; each case leads to a fresh one.
    if (!held)
        held = create(kind);
    return *held;
}

void BlockDialogs::unload(Kind kind)
{
    if (!heldHere(kind))
        return;
    QPointer<BlockDialog>& held = m_dialogs[slot(kind)];
    delete held.data();
    held.clear();
}

BlockDialog* BlockDialogs::create(Kind kind)
{
    switch (kind) {
    case Kind::None:
    case Kind::Window:
        break;
    case Kind::Action:
        return new ActionDialog(m_recent, m_owner);
    case Kind::Equation:
        return new EquationDialog(m_recent, m_owner);
    case Kind::Input:
        return new InputDialog(m_recent, m_owner);
    case Kind::Output:
        return new OutputDialog(m_recent, m_owner);
    case Kind::Function:
        return new FunctionDialog(m_recent, m_owner);
    case Kind::GeneralOptions:
        return new GeneralOptionsDialog(m_recent, m_owner);
    }
    // None and Window would end up here; dialog, the sole caller, requires heldHere first.
    Q_UNREACHABLE();
}

bool BlockDialogs::runModal(BlockDialog& dialog, cBlock& block)
{
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // OK with no action value leaves the block unwritten, yet the result is still true: it reports
    // how the dialog was left, not whether the block changed. Reading the controls now works
    // because accepting only hides the dialog.
    if (const std::optional<BlockAction> action = dialog.confirm(block))
        m_context.edits.setBlockAction(block, *action);
    return true;
}

bool BlockDialogs::showSizeWindow()
{
    if (!m_context.currentBlock())
        return false;
    if (!m_sizeWindow) {
        m_sizeWindow = new SizeDialog(m_context, m_owner);
        // Connected only on creation; connecting at every showing would forward each resize
        // several times.
        connect(m_sizeWindow, &SizeDialog::blockResized, this, &BlockDialogs::blockResized);
    }
    m_sizeWindow->show();
    m_sizeWindow->raise();
    m_sizeWindow->activateWindow();
    return true;
}

SizeDialog* BlockDialogs::sizeWindow() const
{
    return m_sizeWindow;
}

bool BlockDialogs::changeBlockColor(cBlock& block, ColorRole role)
{
    qint32 current = 0;
    switch (role) {
    case ColorRole::Back:
        current = block.BGColor();
        break;
    case ColorRole::Text:
        current = block.TextColor();
        break;
    case ColorRole::Border:
        current = block.BorderColor();
        break;
    }
    const QColor chosen = QColorDialog::getColor(BgrColor::toColor(current), m_owner, QString(),
                                                 QColorDialog::DontUseNativeDialog);
    // The chooser returns an invalid colour when cancelled.
    if (!chosen.isValid())
        return false;
    m_context.edits.setBlockColor(block, role, BgrColor::fromColor(chosen));
    if (block.theObjectShape)
        block.theObjectShape->repaintBlock();
    return true;
}

std::optional<QString> BlockDialogs::askLineCaption()
{
    bool ok = false;
    const QString text = QInputDialog::getText(
        m_owner, ProgramTitle(), QCoreApplication::translate("BlockDialogs", "Enter the caption"),
        QLineEdit::Normal, QString(), &ok);
    // The flag tells a cancelled prompt from an empty caption confirmed with OK, since both give
    // an empty text.
    if (!ok)
        return std::nullopt;
    return text;
}
