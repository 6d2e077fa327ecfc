#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Builds .ztp file text by hand, the way a person or an older program would
// write it, so that the reader is tested on files the writer did not make.
class FlowText {
public:
    // A line break inside a parameter is written as the file's [\n] marker.
    FlowText& block(const QString& id, const QString& action, const QString& p1 = QString(),
                    const QString& p2 = QString(), const QString& p3 = QString(), int shape = 0,
                    int left = 100, int top = 40, int width = 70, int height = 30);
    FlowText& line(const QString& from, const QString& to, const QString& caption = QString());

    // Blocks id1, id2, ... from {action, p1, p2, p3} lists, each connected to
    // the next and drawn one below the other in the figure of its action.
    static FlowText straight(const QList<QStringList>& steps);

    // The whole file with CR LF line ends, or with `eol` instead.
    QByteArray bytes(const QByteArray& eol = "\r\n") const;
    // Writes the file to `path`; false when it could not be written whole.
    bool save(const QString& path, const QByteArray& eol = "\r\n") const;
    // Writes the file into `folder` and returns its path.
    QString writeTo(const QString& folder, const QString& name, const QByteArray& eol = "\r\n") const;

private:
    QStringList m_blocks;
    QStringList m_lines;
    int m_blockCount = 0;
    int m_lineCount = 0;
};
