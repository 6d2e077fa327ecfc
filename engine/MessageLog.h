#pragma once

#include "IMessageSink.h"

#include <QAbstractListModel>
#include <QStringList>

// The messages shown since the message window was last dismissed, one row
// each. The window views this model; the terminal runner prints each message
// as it arrives.
class MessageLog : public QAbstractListModel, public IMessageSink {
    Q_OBJECT
public:
    // The oldest rows are dropped beyond this, so that a flow reporting in an
    // endless loop cannot exhaust memory; messageAdded still fires for all.
    static constexpr int kMaxRows = 10000;

    explicit MessageLog(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void ShowMessage(const QString& text) override;
    // OK in the message window: forget every message.
    void clear();

    const QStringList& messages() const { return m_messages; }
    // The text area's contents: every message followed by CR LF.
    QString text() const;

signals:
    void messageAdded(const QString& text);

private:
    QStringList m_messages;
};
