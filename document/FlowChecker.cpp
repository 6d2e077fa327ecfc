#include "FlowChecker.h"

#include "DocumentContext.h"
#include "TextHelpers.h"

#include <QSet>

namespace {

const QSet<QString>& knownActions()
{
    static const QSet<QString> codes = {
        QStringLiteral("START"),         QStringLiteral("STOP"),         QStringLiteral("INPUT"),
        QStringLiteral("OUTPUT"),        QStringLiteral("DEFINITION"),   QStringLiteral("ADD"),
        QStringLiteral("SUBTRACT"),      QStringLiteral("MULTIPLY"),     QStringLiteral("DIVIDE"),
        QStringLiteral("JOIN"),          QStringLiteral("COMP"),         QStringLiteral("SQL"),
        QStringLiteral("IF_EQUAL"),      QStringLiteral("IF_LESS"),      QStringLiteral("IF_GREATER"),
        QStringLiteral("IF_LESS_EQUAL"), QStringLiteral("IF_GREATER_EQUAL"), QStringLiteral("FUNCTION"),
        QStringLiteral("WINDOW"),        QStringLiteral("INTERSECTION")};
    return codes;
}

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
        hasStart = hasStart || block->zAction == u"START";
    if (!hasStart)
        problems << QStringLiteral("Block: START - not found!");

    for (const auto& block : blocks) {
        const QString& action = block->zAction;
        const QString tag = block->TagID();
        if (!knownActions().contains(action)) {
            problems << QStringLiteral("Block: %1 - UNKNOWN ACTION!: %2").arg(tag, action);
            continue;
        }
        if (action == u"STOP")
            continue;
        const QList<cLine*>& outgoing = lines.linesFrom(tag);
        if (action.startsWith(u"IF_")) {
            for (const QString& branch : {Translate(QStringLiteral("YES")), Translate(QStringLiteral("NO"))})
                if (!hasBranch(outgoing, branch))
                    problems << QStringLiteral("Block: %1 - no connection with: %2").arg(tag, branch);
        } else if (outgoing.isEmpty()) {
            problems << QStringLiteral("Block: %1 - NOT CONNECTED!").arg(tag);
        }
    }
    return problems;
}
