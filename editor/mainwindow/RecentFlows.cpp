/*
 * Keeps a short list of flow paths, newest first, in step with both the settings store and a menu.
 * The constructor loads the list; after that, each change made by add or remove edits m_paths,
 * writes it out and rebuilds the menu from scratch. Picking a menu entry only emits its path, and
 * the order changes when add is called.
 */
#include "RecentFlows.h"

#include "ProgramSettings.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {

const QString kKey = QStringLiteral("recentFlows");

// Paths are compared as the file system names them, so that one flow
// reached by two spellings is listed once.
QString canonical(const QString& path)
{
    const QFileInfo info(path);
    const QString real = info.canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist, so such a path falls back to its
    // absolute form.
    return QDir::cleanPath(real.isEmpty() ? info.absoluteFilePath() : real);
}

} // namespace

RecentFlows::RecentFlows(QMenu& menu, QObject* parent) : QObject(parent), m_menu(menu)
{
    const QStringList stored = ProgramSettings::open()->value(kKey).toStringList();
    // The stored list is not taken as it is: empty and repeated entries are dropped, and reading
    // stops adding at kMaximum.
    for (const QString& path : stored)
        if (!path.isEmpty() && !m_paths.contains(path) && m_paths.size() < kMaximum)
            m_paths.append(path);
    rebuildMenu();
}

void RecentFlows::add(const QString& path)
{
    if (path.isEmpty())
        return;
    const QString flow = canonical(path);
    m_paths.removeAll(flow);
    m_paths.prepend(flow);
    while (m_paths.size() > kMaximum)
        m_paths.removeLast();
    store();
    rebuildMenu();
}

void RecentFlows::remove(const QString& path)
{
    // The path is tried as given first, since listed entries are reported in exactly that form;
    // the canonical form is the second try for another spelling.
    if (m_paths.removeAll(path) == 0 && m_paths.removeAll(canonical(path)) == 0)
        return;
    store();
    rebuildMenu();
}

void RecentFlows::store() const
{
    ProgramSettings::open()->setValue(kKey, m_paths);
}

void RecentFlows::rebuildMenu()
{
    m_menu.clear();
    int number = 1;
    for (const QString& path : m_paths) {
        // "&1 name.ztp", the full path as the tip.
        QString name = QFileInfo(path).fileName();
        // A single ampersand would mark a shortcut letter, so "a&b.ztp" is doubled to show as
        // written.
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* action = m_menu.addAction(QStringLiteral("&%1 %2").arg(number++).arg(name));
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setStatusTip(QDir::toNativeSeparators(path));
        connect(action, &QAction::triggered, this, [this, path] { emit chosen(path); });
    }
    m_menu.setEnabled(!m_paths.isEmpty());
}
