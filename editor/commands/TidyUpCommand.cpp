#include "TidyUpCommand.h"

#include "DocumentContext.h"

#include <QCoreApplication>

TidyUpCommand::TidyUpCommand(DocumentContext& document, const QList<Placement>& placements)
    : FlowCommand(document, QCoreApplication::translate("TidyUpCommand", "Tidy Up")), m_placements(placements)
{
    bool changes = false;
    for (const Placement& placement : placements)
        changes =
            changes || placement.fromPlace != placement.toPlace || placement.fromWidth != placement.toWidth;
    // A chart already tidy is no step of the history.
    setObsolete(!changes);
}

void TidyUpCommand::apply()
{
    place(true);
}

void TidyUpCommand::revert()
{
    place(false);
}

void TidyUpCommand::place(bool forward)
{
    DocumentContext& doc = document();
    for (const Placement& placement : std::as_const(m_placements)) {
        const auto block = doc.theBlockCollection.findByTag(placement.tag);
        if (!block)
            continue;
        const QPointF at = forward ? placement.toPlace : placement.fromPlace;
        const qint16 width = forward ? placement.toWidth : placement.fromWidth;
        doc.edits.setBlockSize(*block, width, block->shapeHeight());
        doc.edits.setBlockPosition(*block, float(at.x()), float(at.y()));
    }
    for (const Placement& placement : std::as_const(m_placements))
        doc.theLineCollection.updateConntectedLines(placement.tag);
}
