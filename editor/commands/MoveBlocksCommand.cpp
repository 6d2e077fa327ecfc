/*
 * Moves a list of blocks between stored start and end points, found by tag, skipping tags that no
 * longer have a block. Both directions share place, which also updates the connections of each
 * moved block.
 */
#include "MoveBlocksCommand.h"

#include "DocumentContext.h"

#include <QCoreApplication>

MoveBlocksCommand::MoveBlocksCommand(DocumentContext& document, const QList<Move>& moves, int gesture)
    : FlowCommand(document, moves.size() == 1
                                ? QCoreApplication::translate("MoveBlocksCommand", "Move Block")
                                : QCoreApplication::translate("MoveBlocksCommand", "Move Blocks"))
    , m_moves(moves)
    , m_gesture(gesture)
{
    setObsolete(movesNothing());
}

// True for an empty list too, which makes such a step obsolete.
bool MoveBlocksCommand::movesNothing() const
{
    for (const Move& move : m_moves)
        if (move.from != move.to)
            return false;
    return true;
}

// The cast holds because the stack offers only steps with the same id. Tags must match in the same
// order. Moves from 0 to 10 and from 10 to 20 become one from 0 to 20; ending back at 0 makes the
// step obsolete, and the stack drops it.
bool MoveBlocksCommand::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const MoveBlocksCommand*>(other);
    if (next->m_gesture != m_gesture || next->m_moves.size() != m_moves.size())
        return false;
    for (qsizetype i = 0; i < m_moves.size(); ++i)
        if (next->m_moves[i].tag != m_moves[i].tag)
            return false;
    for (qsizetype i = 0; i < m_moves.size(); ++i)
        m_moves[i].to = next->m_moves[i].to;
    setObsolete(movesNothing());
    return true;
}

void MoveBlocksCommand::apply()
{
    place(true);
}

void MoveBlocksCommand::revert()
{
    place(false);
}

void MoveBlocksCommand::place(bool forward)
{
    DocumentContext& doc = document();
    for (const Move& move : std::as_const(m_moves)) {
        const auto block = doc.theBlockCollection.findByTag(move.tag);
        if (!block)
            continue;
        const QPointF at = forward ? move.to : move.from;
        doc.edits.setBlockPosition(*block, float(at.x()), float(at.y()));
        doc.theLineCollection.updateConntectedLines(move.tag);
    }
}
