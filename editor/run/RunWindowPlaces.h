#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

// Where the run windows open. The first time each is shown it goes where
// the user last left it (when places are remembered) or else beside the
// editor: to its right where the screen has room, otherwise over the
// editor's canvas, and never over its bars. Windows are cascaded in the
// order they were handed over.
class RunWindowPlaces : public QObject {
    Q_OBJECT
public:
    // How far each further window is moved down from the one before.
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

    // The top-left corner for a window of `size` in slot `slot`: `editor`
    // is the editor's frame, `barsBottom` the global y under its bars,
    // `screen` the screen's free area.
    static QPoint besideEditor(const QRect& editor, int barsBottom, QSize size, const QRect& screen,
                               int slot);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place(QWidget* window);
    void store(QWidget* window) const;

    QWidget& m_editor;
    QWidget& m_barsBottom;
    struct Tracked {
        QString key;
        int slot = 0;
        bool placed = false;
    };
    QHash<QWidget*, Tracked> m_tracked;
    bool m_remembering = false;
};
