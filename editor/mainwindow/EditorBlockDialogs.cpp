/*
 * Gives the editor one entry point to the block dialogs and routes its requests. Blocks whose
 * action calls for the window editor go to a WindowEditor built for that one showing; the rest is
 * passed on to a BlockDialogs kept for the lifetime of this object. Both work on the same document
 * and the same RecentValues.
 */
#include "EditorBlockDialogs.h"

#include "ActionCode.h"
#include "BlockDialogs.h"
#include "DocumentContext.h"
#include "MainWindow.h"
#include "RecentValues.h"
#include "WindowEditor.h"
#include "cBlock.h"

#include <QCoreApplication>
#include <QObject>

// m_recent is declared before m_dialogs, so it exists when BlockDialogs receives a reference to it
// and is destroyed after BlockDialogs.
EditorBlockDialogs::EditorBlockDialogs(DocumentContext& document, QWidget* owner)
    : m_document(document)
    , m_owner(owner)
    , m_recent(std::make_unique<RecentValues>())
    , m_dialogs(std::make_unique<BlockDialogs>(document, *m_recent, owner))
{
    // The Size window lives as long as the dialogs; whoever opened it last
    // hears of its resizes.
    QObject::connect(m_dialogs.get(), &BlockDialogs::blockResized, m_dialogs.get(), [this](int widgetIndex) {
        // Empty until showSizeWindow stores a handler, and calling an empty std::function throws.
        if (m_resized)
            m_resized(widgetIndex);
    });
}

// Defined here because the unique_ptr members need the complete types, which the header only
// declares forward.
EditorBlockDialogs::~EditorBlockDialogs() = default;

bool EditorBlockDialogs::placeAction(cBlock& block)
{
    return m_dialogs->placeAction(block);
}
bool EditorBlockDialogs::placeInput(cBlock& block)
{
    return m_dialogs->placeInput(block);
}
bool EditorBlockDialogs::placeOutput(cBlock& block)
{
    return m_dialogs->placeOutput(block);
}
bool EditorBlockDialogs::placeEquation(cBlock& block)
{
    return m_dialogs->placeEquation(block);
}
bool EditorBlockDialogs::placeFunction(cBlock& block)
{
    return m_dialogs->placeFunction(block);
}

bool EditorBlockDialogs::placeWindow(cBlock& block)
{
    // A block just placed: no definition yet, the editor starts empty.
    return runWindowEditor(block, false);
}

// Tests in the same order as editExisting, window editor first and BlockDialogs second; a change
// to one belongs in the other too.
bool EditorBlockDialogs::hasDialogFor(const cBlock& block) const
{
    return ActionInfo::of(block.zAction).dialog == BlockDialogKind::Window ||
           BlockDialogs::dialogForAction(block.zAction).has_value();
}

bool EditorBlockDialogs::editExisting(cBlock& block)
{
    if (ActionInfo::of(block.zAction).dialog == BlockDialogKind::Window)
        return runWindowEditor(block, true);
    return m_dialogs->editBlock(block) == BlockDialogs::EditResult::Confirmed;
}

QString EditorBlockDialogs::programFolder() const
{
    if (!m_programFolder.isEmpty())
        return m_programFolder;
    // m_owner is a QPointer and turns null once the owner is destroyed; the cast then gives null
    // as well and the application's folder is used.
    if (const auto* window = qobject_cast<const MainWindow*>(m_owner.data()))
        return window->programFolder();
    return QCoreApplication::applicationDirPath();
}

bool EditorBlockDialogs::runWindowEditor(cBlock& block, bool readDefinition)
{
    WindowEditor editor(m_document, *m_recent, m_owner);
    editor.setBlock(&block);
    editor.setProgramFolder(programFolder());
    // The block keeps its window in three parameters: the first and third describe the window
    // itself, the second the objects on it.
    if (readDefinition) {
        editor.setWindowPARAMS(block.zParam1, block.zParam3);
        editor.loadGUIObjects(block.zParam2);
    }
    return editor.exec() == QDialog::Accepted;
}

bool EditorBlockDialogs::changeColor(cBlock& block, ColorRole role)
{
    return m_dialogs->changeBlockColor(block, role);
}

void EditorBlockDialogs::showSizeWindow(ResizeHandler resized)
{
    // Stored before the window shows, so the first resize already reaches the new handler.
    m_resized = std::move(resized);
    m_dialogs->showSizeWindow();
}

std::optional<QString> EditorBlockDialogs::askLineCaption()
{
    return m_dialogs->askLineCaption();
}
