#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class QSettings;

// The breakpoints of every flow file: block identifiers kept per file by its
// absolute path. Written to and read from a settings store under one key, so
// that they come back when the flow is opened again.
class BreakpointSet : public QObject {
    Q_OBJECT
public:
    explicit BreakpointSet(QObject* parent = nullptr);

    // Adds the breakpoint, or removes it when present; true when it is now set.
    bool toggle(const QString& file, const QString& block);
    bool contains(const QString& file, const QString& block) const;
    // The file's breakpoints; empty for a file without any.
    QSet<QString> blocksOf(const QString& file) const;
    bool isEmpty() const { return m_files.isEmpty(); }
    // Drops the file's breakpoints whose block is not among `existing`;
    // true when any was dropped.
    bool keepOnly(const QString& file, const QStringList& existing);

    void load(QSettings& settings);
    void save(QSettings& settings) const;

signals:
    void changed();

private:
    QHash<QString, QSet<QString>> m_files;
};
