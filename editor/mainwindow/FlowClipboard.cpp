/*
 * Moves selected blocks out of and into the document as flow-file text. Copy and duplicate
 * serialise the selection the same way, and paste and duplicate meet again in insertFlowText,
 * which parses the text, records the new blocks as a command and selects them. Changes to the
 * document go through the editor's record, so they become steps of its history; copy touches just
 * the clipboard.
 */
#include "FlowClipboard.h"

#include "CanvasSelection.h"
#include "DeleteBlocksCommand.h"
#include "FlowFileReader.h"
#include "FlowFileWriter.h"
#include "ICanvasEditor.h"
#include "InsertBlocksCommand.h"
#include "ZentrelContext.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>

namespace {

// Where pasted blocks land when no place is given: down and right of the
// blocks they were copied from, so both stay visible.
constexpr double kPasteOffset = 20;

} // namespace

FlowClipboard::FlowClipboard(ICanvasEditor& editor) : m_editor(editor) {}

// The true argument keeps the pieces to connections among the selected blocks; cut and
// deleteSelection leave it out, since connections to other blocks must go as well.
QByteArray FlowClipboard::selectionText() const
{
    return FlowFileWriter::serialize(
        FlowPieces::of(m_editor.document(), m_editor.selection().tags(), true).data());
}

void FlowClipboard::copy()
{
    if (m_editor.selection().isEmpty())
        return;
    const QByteArray text = selectionText();
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(kMimeType), text);
    // The same bytes as plain text, which paste falls back on when the clipboard lacks the block
    // type.
    mime->setText(QString::fromUtf8(text));
    // The clipboard takes ownership of mime, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(mime);
}

void FlowClipboard::cut()
{
    if (m_editor.selection().isEmpty())
        return;
    // Copied first, while the blocks are still in the document to be serialised.
    copy();
    DocumentContext& doc = m_editor.document();
    m_editor.record(new DeleteBlocksCommand(doc, QCoreApplication::translate("MainWindow", "Cut"),
                                            FlowPieces::of(doc, m_editor.selection().tags())));
}

void FlowClipboard::deleteSelection()
{
    if (m_editor.selection().isEmpty())
        return;
    DocumentContext& doc = m_editor.document();
    const FlowPieces pieces = FlowPieces::of(doc, m_editor.selection().tags());
    m_editor.record(new DeleteBlocksCommand(doc,
                                            pieces.blocks.size() == 1
                                                ? QCoreApplication::translate("MainWindow", "Delete Block")
                                                : QCoreApplication::translate("MainWindow", "Delete Blocks"),
                                            pieces));
}

void FlowClipboard::paste(std::optional<QPointF> at)
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (!mime)
        return;
    // Text copied from a saved flow pastes as well as our own blocks.
    const QByteArray text = mime->hasFormat(QLatin1String(kMimeType)) ? mime->data(QLatin1String(kMimeType))
                                                                      : mime->text().toUtf8();
    insertFlowText(text, at, QCoreApplication::translate("MainWindow", "Paste"));
}

// Bypasses the clipboard, so what the user copied earlier stays there.
void FlowClipboard::duplicate()
{
    if (!m_editor.selection().isEmpty())
        insertFlowText(selectionText(), std::nullopt, QCoreApplication::translate("MainWindow", "Duplicate"));
}

bool FlowClipboard::insertFlowText(const QByteArray& text, std::optional<QPointF> at, const QString& name)
{
    DocumentContext& doc = m_editor.document();
    if (!doc.bLoadGUI)
        return false;
    FlowFileData data = FlowFileReader::parse(text);
    // Text the reader rejects, or a flow without blocks, ends here before anything is recorded.
    if (!data.error.isEmpty() || data.blocks.isEmpty())
        return false;
    QPointF offset(kPasteOffset, kPasteOffset);
    if (at) {
        float left = data.blocks.first().left;
        float top = data.blocks.first().top;
        for (const FlowBlockRecord& r : std::as_const(data.blocks)) {
            left = std::min(left, r.left);
            top = std::min(top, r.top);
        }
        // The smallest left and the smallest top may come from different blocks. With blocks at
        // (30, 40) and (60, 10) and `at` = (100, 50), the offset is (70, 40) and they land at
        // (100, 80) and (130, 50), keeping their arrangement.
        offset = *at - QPointF(left, top);
    }

    const FlowPieces pieces = FlowPieces::addedTo(doc, data, offset);

    // Read before the command is recorded, so that selectPutIn gets the index that was current
    // before the insertion.
    const int previous = doc.selectedIndex;
    m_editor.record(new InsertBlocksCommand(doc, name, pieces));
    QStringList tags;
    for (const FlowPieces::Block& block : std::as_const(pieces.blocks))
        tags << block.record.tagId;
    // The pasted blocks are the selection, framed and named as a click
    // on the last of them would.
    CanvasSelection& selection = m_editor.selection();
    selection.selectPutIn(tags, previous);
    // Without a current block there is nothing to frame, so an old frame is taken away.
    if (cBlock* current = selection.keepWhatIsThere()) {
        m_editor.showCurrentTag(current->TagID());
        m_editor.frameBlock(current);
    } else {
        m_editor.hideFrame();
    }
    selection.mark();
    m_editor.beginSizeSeries();
    return true;
}
