/*
 * Takes the blocks to be laid out as flow data, runs the layout on a second copy and records the
 * difference between the two as one command. When the layout returns an error text, that is shown
 * and nothing is recorded.
 */
#include "CanvasTidy.h"

#include "CanvasSelection.h"
#include "DocumentContext.h"
#include "FlowPieces.h"
#include "FlowTidy.h"
#include "ICanvasEditor.h"
#include "TidyLayout.h"
#include "TidyUpCommand.h"

bool CanvasTidy::tidy(ICanvasEditor& editor, const Layout& layout)
{
    DocumentContext& doc = editor.document();
    const QStringList& selected = editor.selection().tags();
    // A single selected block counts as no selection, so the whole chart is laid out.
    const bool onlySelected = selected.size() > 1;
    QStringList tags;
    if (onlySelected) {
        tags = selected;
    } else {
        for (const auto& block : doc.theBlockCollection)
            tags.append(block->TagID());
    }
    if (tags.isEmpty())
        return false;

    const FlowFileData before = FlowPieces::of(doc, tags, true).data();
    FlowFileData after = before;
    const QString error = layout ? layout(after, doc.metrics) : FlowTidy::tidy(after, doc.metrics);
    if (!error.isEmpty()) {
        editor.showMessage(error);
        return false;
    }
    editor.record(
        new TidyUpCommand(doc, TidyUpCommand::between(before, after, onlySelected, TidyLayout::kGrid)));
    editor.hideFrame();
    return true;
}
