#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Writes flows in the .ztp line layout, as a person writing one by hand
// would: blocks with their action and parameters, then the connections.
class FlowFileBuilder {
public:
    FlowFileBuilder& block(const QString& id, const QString& action, const QString& p1 = QString(),
                           const QString& p2 = QString(), const QString& p3 = QString());
    FlowFileBuilder& line(const QString& from, const QString& to, const QString& caption = QString());

    // Blocks id1, id2, ... from {action, p1, p2, p3} lists, each connected
    // to the next.
    static FlowFileBuilder straight(const QList<QStringList>& steps);

    QByteArray bytes() const;
    bool writeTo(const QString& path) const;

private:
    struct Block {
        QString id;
        QString action;
        QString params[3];
    };
    struct Line {
        QString from;
        QString to;
        QString caption;
    };
    QList<Block> m_blocks;
    QList<Line> m_lines;
};
