#include "RunWindowPlaces.h"

#include "ProgramSettings.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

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
    m_tracked.insert(window, Tracked{key, false});
    window->installEventFilter(this);
    connect(window, &QObject::destroyed, this,
            [this](QObject* gone) { m_tracked.remove(static_cast<QWidget*>(gone)); });
}

QPoint RunWindowPlaces::besideEditor(const QRect& editor, int barsBottom, QSize size, const QRect& screen,
                                     const QList<QRect>& taken)
{
    const int w = size.width();
    int x0 = editor.right() + 1 + kGap;
    // No room to the right: over the right part of the editor instead,
    // keeping the editor's left part in sight.
    if (x0 + w > screen.right() + 1)
        x0 = std::max({screen.right() + 1 - w, editor.left(), screen.left()});
    const int top = std::max(barsBottom, screen.top());

    // Beside or below the windows already there: the free place nearest to
    // the first choice, across before down.
    QList<int> xs{x0};
    QList<int> ys{top};
    for (const QRect& other : taken) {
        xs << other.right() + 1 + kGap << other.left() - kGap - w;
        ys << other.bottom() + 1 + kGap;
    }
    std::sort(xs.begin(), xs.end(), [x0](int a, int b) { return std::abs(a - x0) < std::abs(b - x0); });
    std::sort(ys.begin(), ys.end());
    for (const int x : xs)
        for (const int y : ys) {
            const QRect place(QPoint(x, y), size);
            if (!screen.contains(place))
                continue;
            const bool clear = std::none_of(taken.begin(), taken.end(),
                                            [&](const QRect& other) { return place.intersects(other); });
            if (clear)
                return place.topLeft();
        }
    // No room to keep them apart: cascaded down from the first choice, on
    // the screen all the same.
    const QRect cascaded(QPoint(x0, top + int(taken.size()) * kCascade), size);
    return onScreen(cascaded, screen).topLeft();
}

QRect RunWindowPlaces::onScreen(const QRect& frame, const QRect& screen)
{
    const QSize size = frame.size().boundedTo(screen.size());
    const int x = std::clamp(frame.left(), screen.left(), screen.right() + 1 - size.width());
    const int y = std::clamp(frame.top(), screen.top(), screen.bottom() + 1 - size.height());
    return QRect(QPoint(x, y), size);
}

QSize RunWindowPlaces::frameExtra() const
{
    return m_editor.frameGeometry().size() - m_editor.size();
}

void RunWindowPlaces::place(QWidget* window)
{
    Tracked& tracked = m_tracked[window];
    tracked.placed = true;
    const QSize extra = frameExtra();
    if (m_remembering) {
        const QByteArray stored = ProgramSettings::open()->value(settingsKey(tracked.key)).toByteArray();
        if (!stored.isEmpty() && window->restoreGeometry(stored)) {
            // Left on another monitor, or on a larger screen than this one:
            // back onto the screen it would open on.
            const QRect frame(window->pos(), window->size() + extra);
            const QScreen* screen = QGuiApplication::screenAt(frame.center());
            if (!screen)
                screen = m_editor.screen();
            if (screen) {
                const QRect moved = onScreen(frame, screen->availableGeometry());
                if (moved != frame) {
                    window->resize(moved.size() - extra);
                    window->move(moved.topLeft());
                }
            }
            return;
        }
    }
    // A hidden editor (a made executable's run) gives nothing to stand beside.
    if (!m_editor.isVisible())
        return;
    const QScreen* screen = m_editor.screen();
    const QRect free = screen ? screen->availableGeometry() : m_editor.frameGeometry();
    const int barsBottom = m_barsBottom.mapToGlobal(QPoint(0, 0)).y();
    QList<QRect> taken;
    for (auto it = m_tracked.cbegin(); it != m_tracked.cend(); ++it)
        if (it.key() != window && it.key()->isVisible())
            taken << it.key()->frameGeometry();
    // A window larger than the screen is made to fit it.
    const QSize frame = onScreen(QRect(QPoint(0, 0), window->size() + extra), free).size();
    if (frame != window->size() + extra)
        window->resize(frame - extra);
    window->move(besideEditor(m_editor.frameGeometry(), barsBottom, frame, free, taken));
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
