#include "FlowChecker.h"

#include "ActionCode.h"
#include "DocumentContext.h"
#include "TextHelpers.h"

namespace {

bool hasBranch(const QList<cLine*>& outgoing, const QString& caption)
{
    for (const cLine* line : outgoing)
        if (line->sCaption().compare(caption, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

QStringList FlowChecker::check(const DocumentContext& context)
{
    QStringList problems;
    const Block_Collection& blocks = context.theBlockCollection;
    const Line_Collection& lines = context.theLineCollection;

    int position = 0;
    for (const auto& line : lines) {
        ++position;
        if (!blocks.findByTag(line->sFrom()))
            problems << QStringLiteral("Line #%1 has wrong FROM").arg(position);
        else if (!blocks.findByTag(line->sTo()))
            problems << QStringLiteral("Line #%1 has wrong TO").arg(position);
    }

    bool hasStart = false;
    for (const auto& block : blocks)
        hasStart = hasStart || actionCodeOf(block->zAction) == ActionCode::Start;
    if (!hasStart)
        problems << QStringLiteral("Block: START - not found!");

    for (const auto& block : blocks) {
        const QString& action = block->zAction;
        const QString tag = block->TagID();
        const ActionCode code = actionCodeOf(action);
        if (code == ActionCode::Unknown) {
            problems << QStringLiteral("Block: %1 - UNKNOWN ACTION!: %2").arg(tag, action);
            continue;
        }
        if (code == ActionCode::Stop)
            continue;
        const QList<cLine*>& outgoing = lines.linesFrom(tag);
        if (isCondition(code)) {
            for (const QString& branch : {Translate(QStringLiteral("YES")), Translate(QStringLiteral("NO"))})
                if (!hasBranch(outgoing, branch))
                    problems << QStringLiteral("Block: %1 - no connection with: %2").arg(tag, branch);
        } else if (outgoing.isEmpty()) {
            problems << QStringLiteral("Block: %1 - NOT CONNECTED!").arg(tag);
        }
    }
    return problems;
}
