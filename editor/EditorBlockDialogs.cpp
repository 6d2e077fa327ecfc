/*
 * Fits the library's BlockDialogs to the interface the editor uses: calls are handed on to one
 * BlockDialogs object, colour roles are translated on the way, and resizes come back through a
 * stored handler. That object, the recent values it is given and the handler are the shared state,
 * and they last as long as this adapter.
 */
#include "EditorBlockDialogs.h"

#include "BlockDialogs.h"
#include "DocumentContext.h"
#include "RecentValues.h"
#include "cBlock.h"

#include <QObject>

namespace {

BlockDialogs::ColorRole libraryRole(IBlockDialogs::ColorRole role)
{
    switch (role) {
    case IBlockDialogs::ColorRole::Back:
        return BlockDialogs::ColorRole::Back;
    case IBlockDialogs::ColorRole::Text:
        return BlockDialogs::ColorRole::Text;
    case IBlockDialogs::ColorRole::Border:
        return BlockDialogs::ColorRole::Border;
    }
    // The switch returns for each role it names, so control gets here only with a value outside
    // them, which would be undefined behaviour. A new role needs its own case above.
    Q_UNREACHABLE();
}

} // namespace

// m_recent is dereferenced to build m_dialogs, so it must be declared before it in the class:
// members are initialised in declaration order, not in the order of this list.
EditorBlockDialogs::EditorBlockDialogs(DocumentContext& document, QWidget* owner)
    : m_document(document)
    , m_recent(std::make_unique<RecentValues>())
    , m_dialogs(std::make_unique<BlockDialogs>(document, *m_recent, owner))
{
    // The Size window lives as long as the dialogs; whoever opened it last
    // hears of its resizes.
    QObject::connect(m_dialogs.get(), &BlockDialogs::blockResized, m_dialogs.get(), [this](int widgetIndex) {
        // No handler is set until showSizeWindow is first called.
        if (m_resized)
            m_resized(widgetIndex);
    });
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

bool EditorBlockDialogs::changeColor(cBlock& block, ColorRole role)
{
    return m_dialogs->changeBlockColor(block, libraryRole(role));
}

void EditorBlockDialogs::showSizeWindow(ResizeHandler resized)
{
    // Stored before the window is shown, so a resize reported during opening already reaches the
    // new handler and not the previous one.
    m_resized = std::move(resized);
    m_dialogs->showSizeWindow();
}

std::optional<QString> EditorBlockDialogs::askLineCaption()
{
    return m_dialogs->askLineCaption();
}
