#include "OperatorTable.h"

OperatorTable::OperatorTable(std::initializer_list<std::pair<const char*, const char*>> symbolToCode) {
    for (const auto& [symbol, code] : symbolToCode) {
        m_symbols << QString::fromLatin1(symbol);
        m_codes << QString::fromLatin1(code);
    }
}

QString OperatorTable::codeFor(const QString& symbol) const {
    const qsizetype at = m_symbols.indexOf(symbol);
    return at < 0 ? QString() : m_codes.at(at);
}

int OperatorTable::positionOf(const QString& code) const {
    return int(m_codes.indexOf(code));
}

const OperatorTable& OperatorTable::arithmetic() {
    static const OperatorTable table{
        {"+", "ADD"},
        {"-", "SUBTRACT"},
        {"*", "MULTIPLY"},
        {"/", "DIVIDE"},
    };
    return table;
}

const OperatorTable& OperatorTable::strings() {
    static const OperatorTable table{
        {"&", "JOIN"},
        {"COMP", "COMP"},
    };
    return table;
}

const OperatorTable& OperatorTable::comparisons() {
    static const OperatorTable table{
        {"=", "IF_EQUAL"},          {"<", "IF_LESS"},        {">", "IF_GREATER"},
        {">=", "IF_GREATER_EQUAL"}, {"<=", "IF_LESS_EQUAL"},
    };
    return table;
}
