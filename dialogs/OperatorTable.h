#pragma once

#include "ActionCode.h"

#include <QList>
#include <QString>
#include <QStringList>

// The entries of an operator drop-down list in list order, each with the
// action code it stands for, taken from the action table's rows of one
// group. Symbols and codes compare exactly.
class OperatorTable {
public:
    explicit OperatorTable(ActionGroup group);

    QStringList symbols() const { return m_symbols; }
    // The code of a symbol; "" for a symbol not in the list.
    QString codeFor(const QString& symbol) const;
    // The list position of a code; -1 for a code not in the list.
    int positionOf(const QString& code) const;

    static const OperatorTable& arithmetic();
    static const OperatorTable& strings();
    static const OperatorTable& comparisons();

private:
    QStringList m_symbols;
    QStringList m_codes;
};
