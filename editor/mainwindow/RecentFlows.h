#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QMenu;

// File -> Recent Flows: the flows last opened or saved, the latest first,
// kept in the program's settings store. Choosing one reports its path; the
// caller removes an entry whose file has gone.
class RecentFlows : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaximum = 8;

    // Fills `menu` from the store and keeps it filled.
    explicit RecentFlows(QMenu& menu, QObject* parent = nullptr);

    QStringList paths() const { return m_paths; }
    // Puts the flow first (once), forgets the oldest beyond kMaximum.
    void add(const QString& path);
    void remove(const QString& path);

signals:
    void chosen(const QString& path);

private:
    void store() const;
    void rebuildMenu();

    QMenu& m_menu;
    QStringList m_paths;
};
