#pragma once

#include "FlowCommand.h"

#include <QList>
#include <QPointF>
#include <QString>

// Moving blocks: a drag of the selection, or the arrow keys. Steps of one
// gesture (a held key) merge; a gesture that ends where it began is no step.
class MoveBlocksCommand : public FlowCommand {
public:
    struct Move {
        QString tag;
        QPointF from;
        QPointF to;
    };

    MoveBlocksCommand(DocumentContext& document, const QList<Move>& moves, int gesture);

    int id() const override { return kMoveId; }
    bool mergeWith(const QUndoCommand* other) override;

protected:
    void apply() override;
    void revert() override;

private:
    void place(bool forward);
    bool movesNothing() const;

    QList<Move> m_moves;
    int m_gesture;
};
