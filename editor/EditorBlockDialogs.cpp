#include "EditorBlockDialogs.h"

#include "BlockDialogs.h"
#include "DocumentContext.h"
#include "RecentValues.h"
#include "cBlock.h"

EditorBlockDialogs::EditorBlockDialogs(DocumentContext& document, QWidget* owner)
    : m_document(document)
    , m_recent(std::make_unique<RecentValues>())
    , m_dialogs(std::make_unique<BlockDialogs>(document, *m_recent, owner))
{
}

EditorBlockDialogs::~EditorBlockDialogs() = default;

bool EditorBlockDialogs::editAction(cBlock& block) { return m_dialogs->placeAction(block); }
bool EditorBlockDialogs::editInput(cBlock& block) { return m_dialogs->placeInput(block); }
bool EditorBlockDialogs::editOutput(cBlock& block) { return m_dialogs->placeOutput(block); }
bool EditorBlockDialogs::editEquation(cBlock& block) { return m_dialogs->placeEquation(block); }
bool EditorBlockDialogs::editFunction(cBlock& block) { return m_dialogs->placeFunction(block); }

bool EditorBlockDialogs::editWindow(cBlock& block)
{
    m_document.ShowMessage(QStringLiteral("The window editor is not available in this version yet."));
    return false;
}

bool EditorBlockDialogs::hasDialogFor(const cBlock& block) const
{
    return BlockDialogs::dialogForAction(block.zAction).has_value();
}

void EditorBlockDialogs::editExisting(cBlock& block)
{
    m_dialogs->editBlock(block);
}
