/*
 * Gives one caption to several connections as a single step that can be undone. apply() writes the
 * new caption at the stored positions, and revert() puts back each one's earlier text.
 */
#include "CaptionLinesCommand.h"

#include "DocumentContext.h"

#include <QCoreApplication>

#include <algorithm>

CaptionLinesCommand::CaptionLinesCommand(DocumentContext& document, const QList<int>& positions,
                                         const QStringList& before, const QString& caption)
    : FlowCommand(document, QCoreApplication::translate("CaptionLinesCommand", "Add Caption To Line"))
    , m_positions(positions)
    , m_before(before)
    , m_caption(caption)
{
    // The step is marked obsolete when no caption would change, which also holds for an empty
    // list.
    setObsolete(
        std::all_of(before.cbegin(), before.cend(), [&](const QString& old) { return old == caption; }));
}

void CaptionLinesCommand::apply()
{
    for (const int position : std::as_const(m_positions))
        document().edits.setConnectionCaption(position, m_caption);
}

void CaptionLinesCommand::revert()
{
    // Positions and old captions are matched by index, so both lists must have the same length and
    // order.
    for (qsizetype i = 0; i < m_positions.size(); ++i)
        document().edits.setConnectionCaption(m_positions[i], m_before[i]);
}
