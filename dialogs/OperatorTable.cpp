/*
 * Turns one group of the action table into two parallel lists, symbols and codes, where the same
 * index means the same drop-down entry. The three shared tables are built on first use and then
 * stay unchanged for the rest of the run.
 */
#include "OperatorTable.h"

OperatorTable::OperatorTable(ActionGroup group)
{
    for (const ActionCode code : ActionInfo::members(group)) {
        m_symbols << QString(ActionInfo::of(code).symbol);
        m_codes << actionText(code);
    }
}

QString OperatorTable::codeFor(const QString& symbol) const
{
    const qsizetype at = m_symbols.indexOf(symbol);
    // In comparisons(), ">" stands at index 2 and gives IF_GREATER; the test keeps an index of -1
    // away from at().
    return at < 0 ? QString() : m_codes.at(at);
}

int OperatorTable::positionOf(const QString& code) const
{
    return int(m_codes.indexOf(code));
}

const OperatorTable& OperatorTable::arithmetic()
{
    static const OperatorTable table(ActionGroup::Arithmetic);
    return table;
}

const OperatorTable& OperatorTable::strings()
{
    static const OperatorTable table(ActionGroup::Strings);
    return table;
}

const OperatorTable& OperatorTable::comparisons()
{
    static const OperatorTable table(ActionGroup::Condition);
    return table;
}
