// The window editor's OK: the name check and the definition written into
// the block, and the Java export that follows an OK.
#include "WindowEditor.h"

#include "ActionCode.h"
#include "DocumentContext.h"
#include "RecentValues.h"
#include "WindowDefinition.h"
#include "cBlock.h"

#include <QComboBox>

#include <algorithm>

namespace {

const QString kEol = QStringLiteral("\r\n");

} // namespace

// Counts, for each live object, how many live objects bear its name, itself included: a count of 1
// is unique and 2 is a clash. Case is ignored, so Button1 and button1 clash. Deleted objects are
// skipped on both sides because cmdDelete_Click gives them one shared name; otherwise two
// deletions would block the OK.
bool WindowEditor::checkUniqueNames()
{
    for (const auto& object : theGUI) {
        if (object->isDeleted())
            continue;
        const QString name = object->sID();
        const auto count = std::count_if(theGUI.begin(), theGUI.end(), [&name](const auto& other) {
            return !other->isDeleted() && other->sID().compare(name, Qt::CaseInsensitive) == 0;
        });
        if (count > 1) {
            nameMessage(this, tr("There are ") + QString::number(count) + tr(" components with name: ") +
                                  name + kEol + tr("All components should have unique names!"));
            return false;
        }
    }
    return true;
}

// A block held in m_block goes before the document's current one. The result can be null, so a
// caller has to test it before use.
cBlock* WindowEditor::targetBlock() const
{
    return m_block ? m_block : m_document.currentBlock().get();
}

// Builds the action from the editor's present state without touching the block. The object records
// are joined in collection order into one string, with positions and sizes in twips.
BlockAction WindowEditor::definition() const
{
    QString objects;
    for (const auto& object : theGUI) {
        if (object->isDeleted())
            continue;
        WindowDefinition::ObjectRecord record;
        record.type = object->sTYPE();
        record.name = object->sID();
        record.text = object->sText();
        record.x = object->X();
        record.y = object->Y();
        record.w = object->w();
        record.h = object->h();
        record.function1 = object->sFunction1();
        record.function2 = object->sFunction2();
        objects += WindowDefinition::writeObject(record);
    }
    BlockAction action;
    action.zAction = actionText(ActionCode::Window);
    action.zParam1 = WindowDefinition::writeSize(canvasWidthTwips(), canvasHeightTwips());
    action.zParam2 = objects;
    action.zParam3 =
        WindowDefinition::writeEvents({cmbFuncOnLoad->currentText(), cmbFuncOnResize->currentText()});
    return action;
}

bool WindowEditor::cmdOK_Click()
{
    if (!checkUniqueNames())
        return false;
    cBlock* block = targetBlock();
    if (!block) {
        m_document.ShowMessage(tr("Block not selected!"));
        return false;
    }

    m_document.edits.setBlockAction(*block, definition());

    // The definition is already in the block at this point. accept() also hides the dialog, and
    // cmdJavaExport_Click tells a confirmed editor from a refused one by that.
    accept();
    addRecentFunctions();
    return true;
}

void WindowEditor::addRecentFunctions()
{
    for (const QComboBox* box : {cmbFunction1, cmbFunction2, cmbFuncOnLoad, cmbFuncOnResize})
        m_recent.addRecentFunc(box->currentText());
}

void WindowEditor::cmdJavaExport_Click()
{
    // The export reads the block, so the editor is confirmed first. Refused
    // for duplicate names, it stays open and the block's earlier definition
    // is what gets exported.
    cmdOK_Click();
    // After a confirmed OK the editor is hidden, so its parent widget is passed on instead.
    openJavaExport(isVisible() ? static_cast<QWidget*>(this) : parentWidget());
}
