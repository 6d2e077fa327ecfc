#include "RunWindowPlaces.h"

#include "ProgramSettings.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

QString settingsKey(const QString& key)
{
    return QStringLiteral("runWindows/") + key;
}

} // namespace

RunWindowPlaces::RunWindowPlaces(QWidget& editor, QWidget& barsBottom, QObject* parent)
    : QObject(parent), m_editor(editor), m_barsBottom(barsBottom)
{
    // Closing the editor ends the program: the windows still open are kept
    // where they are.
    m_editor.installEventFilter(this);
}

void RunWindowPlaces::track(QWidget* window, const QString& key)
{
    if (!window || m_tracked.contains(window))
        return;
    m_tracked.insert(window, Tracked{key, int(m_tracked.size()), false});
    window->installEventFilter(this);
    connect(window, &QObject::destroyed, this,
            [this](QObject* gone) { m_tracked.remove(static_cast<QWidget*>(gone)); });
}

QPoint RunWindowPlaces::besideEditor(const QRect& editor, int barsBottom, QSize size, const QRect& screen,
                                     int slot)
{
    int x = editor.right() + 1 + kGap;
    // No room to the right: over the right part of the editor instead,
    // keeping the editor's left part in sight.
    if (x + size.width() > screen.right() + 1)
        x = std::max({screen.right() + 1 - size.width(), editor.left(), screen.left()});
    int y = barsBottom + slot * kCascade;
    if (y + size.height() > screen.bottom() + 1)
        y = std::max(barsBottom, screen.bottom() + 1 - size.height());
    return QPoint(x, y);
}

void RunWindowPlaces::place(QWidget* window)
{
    Tracked& tracked = m_tracked[window];
    tracked.placed = true;
    if (m_remembering) {
        const QByteArray stored = ProgramSettings::open()->value(settingsKey(tracked.key)).toByteArray();
        if (!stored.isEmpty() && window->restoreGeometry(stored))
            return;
    }
    // A hidden editor (a made executable's run) gives nothing to stand beside.
    if (!m_editor.isVisible())
        return;
    const QScreen* screen = m_editor.screen();
    const QRect free = screen ? screen->availableGeometry() : m_editor.frameGeometry();
    const int barsBottom = m_barsBottom.mapToGlobal(QPoint(0, 0)).y();
    window->move(besideEditor(m_editor.frameGeometry(), barsBottom, window->size(), free, tracked.slot));
}

void RunWindowPlaces::store(QWidget* window) const
{
    const auto it = m_tracked.constFind(window);
    if (!m_remembering || it == m_tracked.cend() || !it->placed)
        return;
    ProgramSettings::open()->setValue(settingsKey(it->key), window->saveGeometry());
}

bool RunWindowPlaces::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_editor) {
        if (event->type() == QEvent::Close)
            for (auto it = m_tracked.cbegin(); it != m_tracked.cend(); ++it)
                if (it.key()->isVisible())
                    store(it.key());
        return false;
    }
    auto* window = static_cast<QWidget*>(watched);
    const auto it = m_tracked.constFind(window);
    if (it == m_tracked.cend())
        return false;
    if (event->type() == QEvent::Show && !it->placed)
        place(window);
    else if (event->type() == QEvent::Hide)
        store(window);
    return false;
}
