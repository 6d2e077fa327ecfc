#include "VariableStore.h"

#include "CellText.h"
#include "IMessageSink.h"

namespace {
const QString kReturn = QStringLiteral("RETURN");
}

VariableStore::VariableStore(IMessageSink& messages, QObject* parent)
    : QAbstractTableModel(parent), m_messages(messages)
{
    clearVars();
}

int VariableStore::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : NB_ROWS;
}

int VariableStore::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant VariableStore::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole || index.column() >= m_columns.size())
        return QVariant();
    const Column& column = m_columns.at(index.column());
    return CellText(index.row() == NameRow ? column.name : column.value);
}

void VariableStore::clearVars()
{
    beginResetModel();
    m_columns.clear();
    m_index.clear();
    m_columns.append(Column());
    indexName(QString(), 0);
    m_columns.append(Column{kReturn, QString()});
    indexName(kReturn, 1);
    endResetModel();
}

void VariableStore::indexName(const QString& name, int column)
{
    if (!m_index.contains(name))
        m_index.insert(name, column);
    const QString folded = name.toCaseFolded();
    if (!m_index.contains(folded))
        m_index.insert(folded, column);
}

int VariableStore::FindVar(const QString& name) const
{
    // A hit on the exact spelling is the variable itself: two names that fold
    // alike are one variable, so no other column can own this key.
    auto it = m_index.constFind(name);
    if (it != m_index.cend())
        return it.value();
    const QString folded = name.toCaseFolded();
    if (folded == name)
        return -1;
    it = m_index.constFind(folded);
    return it != m_index.cend() ? it.value() : -1;
}

void VariableStore::AddVar(const QString& name, const QString& value)
{
    const int column = int(m_columns.size());
    beginInsertColumns(QModelIndex(), column, column);
    m_columns.append(Column{name, value});
    indexName(name, column);
    endInsertColumns();
}

void VariableStore::setVar(const QString& name, const QString& value)
{
    const int column = FindVar(name);
    if (column < 0) {
        AddVar(name, value);
        return;
    }
    m_columns[column].value = value;
    const QModelIndex cell = index(ValueRow, column);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

QString VariableStore::getVar(const QString& name)
{
    const int column = FindVar(name);
    if (column < 0) {
        m_messages.ShowMessage(QStringLiteral("Variable: ") + name + QStringLiteral(" - not defined!"));
        return QStringLiteral("0");
    }
    return m_columns.at(column).value;
}

QString VariableStore::ifVarGetValue(const QString& name) const
{
    const int column = FindVar(name);
    return column < 0 ? name : m_columns.at(column).value;
}

QString VariableStore::nameAt(int column) const
{
    return column >= 0 && column < m_columns.size() ? m_columns.at(column).name : QString();
}

QString VariableStore::valueAt(int column) const
{
    return column >= 0 && column < m_columns.size() ? m_columns.at(column).value : QString();
}
