/*
 * Holds the messages as a flat list model, telling attached views of each change through the begin
 * and end calls around it.
 */
#include "MessageLog.h"

#include "TextHelpers.h"

MessageLog::MessageLog(QObject* parent) : QAbstractListModel(parent) {}

int MessageLog::rowCount(const QModelIndex& parent) const
{
    // A row has no children, so a valid parent gets 0.
    return parent.isValid() ? 0 : int(m_messages.size());
}

QVariant MessageLog::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_messages.size() || role != Qt::DisplayRole)
        return QVariant();
    return m_messages.at(index.row());
}

void MessageLog::ShowMessage(const QString& text)
{
    // At 10000 rows the oldest goes first, as a removal of its own, and the new message becomes
    // row 9999.
    if (m_messages.size() >= kMaxRows) {
        beginRemoveRows(QModelIndex(), 0, 0);
        m_messages.removeFirst();
        endRemoveRows();
    }
    const int row = int(m_messages.size());
    beginInsertRows(QModelIndex(), row, row);
    m_messages.append(text);
    endInsertRows();
    emit messageAdded(text);
}

void MessageLog::clear()
{
    if (m_messages.isEmpty())
        return;
    beginResetModel();
    m_messages.clear();
    endResetModel();
}

QString MessageLog::text() const
{
    QString all;
    for (const QString& message : m_messages)
        all += message + QLatin1String(kCrLf);
    return all;
}
