/*
 * Rewrites the captions of the connections at the given places, leaving their order alone.
 * Positions and captions run in parallel, so both lists must have the same length.
 */
#include "SwapBranchesCommand.h"

#include "DocumentContext.h"

#include <QCoreApplication>

#include <algorithm>

SwapBranchesCommand::SwapBranchesCommand(DocumentContext& document, const QList<int>& positions,
                                         const QStringList& captions)
    : FlowCommand(document, QCoreApplication::translate("SwapBranchesCommand", "Swap YES and NO"))
    , m_positions(positions)
    , m_captions(captions)
{
    // Also true for an empty list, so a junction without connections makes no step.
    setObsolete(std::all_of(captions.cbegin(), captions.cend(),
                            [](const QString& caption) { return swapped(caption) == caption; }));
}

QString SwapBranchesCommand::swapped(const QString& caption)
{
    // Stored as YES and NO in every language; the canvas shows them translated.
    if (caption.compare(QLatin1String("YES"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("NO");
    if (caption.compare(QLatin1String("NO"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("YES");
    return caption;
}

void SwapBranchesCommand::apply()
{
    for (qsizetype i = 0; i < m_positions.size(); ++i)
        document().edits.setConnectionCaption(m_positions[i], swapped(m_captions[i]));
}

// Writes the stored captions rather than swapping again: "yes" became "NO", and a second swap
// would give "YES" instead of "yes".
void SwapBranchesCommand::revert()
{
    for (qsizetype i = 0; i < m_positions.size(); ++i)
        document().edits.setConnectionCaption(m_positions[i], m_captions[i]);
}
