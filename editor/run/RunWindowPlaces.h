#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

// Where the run windows open. The first time each is shown it goes where
// the user last left it (when places are remembered, and moved back onto the
// screen when that place is now off it) or else beside the editor: to its
// right where the screen has room, otherwise over the editor's canvas, and
// not over its bars. A window the program places keeps clear of the other
// run windows shown while the screen has room, and is never partly off the
// screen it opens on.
class RunWindowPlaces : public QObject {
    Q_OBJECT
public:
    // How far each further window is moved down from the one before when
    // the screen has no room to keep them apart.
    static constexpr int kCascade = 32;
    // Room between the editor and a window beside it.
    static constexpr int kGap = 8;

    // `editor` is the main window; `barsBottom` is the widget whose top is
    // the lowest edge of the editor's bars (its canvas).
    RunWindowPlaces(QWidget& editor, QWidget& barsBottom, QObject* parent = nullptr);

    // Watches the window from now on; `key` names it in the settings store.
    void track(QWidget* window, const QString& key);
    // From now on places are restored from the program's settings store and
    // kept there when a window is hidden or the editor closes.
    void setRemembering(bool on) { m_remembering = on; }

    // The top-left corner for a window whose frame has `size`: `editor` is
    // the editor's frame, `barsBottom` the global y under its bars, `screen`
    // the screen's free area and `taken` the frames of the run windows
    // already shown.
    static QPoint besideEditor(const QRect& editor, int barsBottom, QSize size, const QRect& screen,
                               const QList<QRect>& taken);
    // `frame` moved, and if need be shrunk, to lie wholly on `screen`.
    static QRect onScreen(const QRect& frame, const QRect& screen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place(QWidget* window);
    void store(QWidget* window) const;
    // The frame around a window not yet shown, as large as the editor's.
    QSize frameExtra() const;

    QWidget& m_editor;
    QWidget& m_barsBottom;
    struct Tracked {
        QString key;
        bool placed = false;
    };
    QHash<QWidget*, Tracked> m_tracked;
    bool m_remembering = false;
};
