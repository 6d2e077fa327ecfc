// Cut, Copy, Paste, Duplicate and Delete of the selected blocks, and the
// context menus that offer them.
#include "MainWindow.h"

#include "Canvas.h"
#include "CanvasSelection.h"
#include "DeleteBlocksCommand.h"
#include "FlowFileReader.h"
#include "FlowFileWriter.h"
#include "IShapeWidget.h"
#include "InsertBlocksCommand.h"
#include "ZentrelContext.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

#include <algorithm>

namespace {

// Where pasted blocks land when no place is given: down and right of the
// blocks they were copied from, so both stay visible.
constexpr double kPasteOffset = 20;

} // namespace

// The selected blocks as flow text, the form insertFlowText reads back. Both copySelection and
// duplicateSelection take it from here, so a duplicate goes through the same text as a copy and a
// paste. It tests neither the editing flag nor an empty selection; the callers do that first.
QByteArray MainWindow::selectionText() const
{
    return FlowFileWriter::serialize(FlowPieces::of(m_context.doc, m_selection->tags(), true).data());
}

void MainWindow::copySelection()
{
    if (!m_editingEnabled || m_selection->isEmpty())
        return;
    const QByteArray text = selectionText();
    // Owned by the clipboard once setMimeData has taken it, so it is not deleted here. The same
    // bytes go in twice: paste looks for the flow type first, and the plain text serves programs
    // that know nothing of it.
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(kFlowMimeType), text);
    mime->setText(QString::fromUtf8(text));
    QGuiApplication::clipboard()->setMimeData(mime);
}

void MainWindow::cutSelection()
{
    if (!m_editingEnabled || m_selection->isEmpty())
        return;
    // Copied before the delete step is recorded, while the selected blocks are still in the
    // document to be written out.
    copySelection();
    DocumentContext& doc = m_context.doc;
    record(new DeleteBlocksCommand(doc, tr("Cut"), FlowPieces::of(doc, m_selection->tags())));
}

void MainWindow::deleteSelection()
{
    if (!m_editingEnabled || m_selection->isEmpty())
        return;
    DocumentContext& doc = m_context.doc;
    const FlowPieces pieces = FlowPieces::of(doc, m_selection->tags());
    // The name given here is what the Edit menu shows after Undo and Redo, hence one form for a
    // single block and another for several.
    record(new DeleteBlocksCommand(doc, pieces.blocks.size() == 1 ? tr("Delete Block") : tr("Delete Blocks"),
                                   pieces));
}

void MainWindow::paste(std::optional<QPointF> at)
{
    if (!m_editingEnabled)
        return;
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (!mime)
        return;
    // Text copied from a saved flow pastes as well as our own blocks.
    const QByteArray text = mime->hasFormat(QLatin1String(kFlowMimeType))
                                ? mime->data(QLatin1String(kFlowMimeType))
                                : mime->text().toUtf8();
    // Any text on the clipboard gets this far; insertFlowText turns away what does not parse as a
    // flow with at least one block.
    insertFlowText(text, at, QPointF(kPasteOffset, kPasteOffset), tr("Paste"));
}

void MainWindow::duplicateSelection()
{
    if (!m_editingEnabled || m_selection->isEmpty())
        return;
    insertFlowText(selectionText(), std::nullopt, QPointF(kPasteOffset, kPasteOffset), tr("Duplicate"));
}

bool MainWindow::insertFlowText(const QByteArray& text, std::optional<QPointF> at, QPointF offset,
                                const QString& name)
{
    DocumentContext& doc = m_context.doc;
    if (!doc.bLoadGUI)
        return false;
    FlowFileData data = FlowFileReader::parse(text);
    if (!data.error.isEmpty() || data.blocks.isEmpty())
        return false;
    // A given place replaces the offset: the top left corner around all the blocks lands there.
    // With blocks at (60, 200) and (120, 80) and a place of (300, 300), the corner is (60, 80) and
    // the offset (240, 220).
    if (at) {
        float left = data.blocks.first().left;
        float top = data.blocks.first().top;
        for (const FlowBlockRecord& r : std::as_const(data.blocks)) {
            left = std::min(left, r.left);
            top = std::min(top, r.top);
        }
        offset = *at - QPointF(left, top);
    }

    const FlowPieces pieces = FlowPieces::addedTo(doc, data, offset);

    // Read before the step is recorded, because recording runs historyStepped, which can move the
    // selector.
    const int previous = doc.selectedIndex;
    record(new InsertBlocksCommand(doc, name, pieces));
    QStringList tags;
    for (const FlowPieces::Block& block : std::as_const(pieces.blocks))
        tags << block.record.tagId;
    m_selection->selectPutIn(tags, previous);
    // Recording has already run this once, but with the old selection. It runs again so that the
    // label, the selector and the marks follow the new blocks.
    historyStepped();
    return true;
}

void MainWindow::fillBlockMenu(QMenu& menu)
{
    if (!m_editingEnabled)
        return;
    menu.addAction(mnuEditBlock);
    menu.addSeparator();
    menu.addAction(mnuCut);
    menu.addAction(mnuCopy);
    menu.addAction(mnuDuplicate);
    menu.addAction(mnuDeleteSelection);
    menu.addSeparator();
    menu.addAction(mnuChangeBackColor);
    menu.addAction(mnuChangeTextColor);
    menu.addAction(mnuChangeBorderColor);
    menu.addAction(mnuChangeSize);
}

void MainWindow::showCanvasMenu(QPointF at, const QPoint& globalPos)
{
    if (!m_editingEnabled)
        return;
    QMenu menu;
    QAction* pasteHere = menu.addAction(mnuPaste->text());
    pasteHere->setObjectName(QStringLiteral("mnuPasteHere"));
    pasteHere->setShortcut(mnuPaste->shortcut());
    // The key works in the window, not in the menu.
    pasteHere->setShortcutContext(Qt::WidgetShortcut);
    connect(pasteHere, &QAction::triggered, this, [this, at] { paste(at); });
    menu.exec(globalPos);
}
