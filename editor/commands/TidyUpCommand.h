#pragma once

#include "FlowCommand.h"
#include "FlowFileData.h"

#include <QList>
#include <QPointF>
#include <QString>

// Tidy Up: every block the layout placed gets its new place and width in one
// step, and undo puts every one back. Connections, identifiers and actions
// are left alone; blocks the layout did not touch are not in the list.
class TidyUpCommand : public FlowCommand {
public:
    struct Placement {
        QString tag;
        QPointF fromPlace;
        qint16 fromWidth = 0;
        QPointF toPlace;
        qint16 toWidth = 0;
    };

    TidyUpCommand(DocumentContext& document, const QList<Placement>& placements);

    // The placements that take each block of `before` to its place in
    // `after`, the same flow laid out. A selection laid out by itself
    // (`keepCorner`) is moved back by whole steps of `grid`, so that its
    // top-left corner stays within half a step of where it was and the
    // block centres stay on the grid.
    static QList<Placement> between(const FlowFileData& before, const FlowFileData& after, bool keepCorner,
                                    double grid);

protected:
    void apply() override;
    void revert() override;

private:
    void place(bool forward);

    QList<Placement> m_placements;
};
