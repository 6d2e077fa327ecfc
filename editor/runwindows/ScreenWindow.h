#pragma once

#include <QRect>
#include <QTimer>
#include <QWidget>

#include "ConsoleImage.h"
#include "IConsoleSurface.h"

class QMenu;
class ZentrelContext;

// The console window "Screen": the drawing surface of the context's console.
// It attaches itself to the console while it exists; the console's own input
// timer blinks the caret. Typed keys go to the console, the right button
// offers "Clear Screen".
//
// Closing: a close by the program closes it; a close by the user only hides
// it in the editor. In a made executable a user close destroys the window
// when a program window is loaded (its lines are lost) and otherwise asks
// the host to end the program through endProgramRequested.
class ScreenWindow : public QWidget, public IConsoleSurface {
    Q_OBJECT
public:
    // A flow may print thousands of lines a second; the window shows the
    // surface at most this often (about the screen's refresh rate), so
    // printing does not wait for painting.
    static constexpr int kRepaintInterval = 16; // ms

    // The owner is the main window; the console is cleared, as a newly
    // created console starts empty.
    explicit ScreenWindow(ZentrelContext& context, QWidget* owner = nullptr);
    ~ScreenWindow() override;

    // Restores the window if it is minimised and shows it; a window that is
    // already shown is left where it is, so printing does not steal focus.
    // In the editor the window is owned by the main window and stays above
    // it; in a made executable it is a window of its own.
    void present();

    // What is drawn, at the image's own size (at least the window's size).
    QImage surfaceImage() const { return m_image.image(); }
    QMenu* contextMenu() const { return m_menu; }

    // IConsoleSurface
    void clear() override;
    void drawText(double x, double y, const QString& text) override;
    double textWidth(const QString& text) const override;
    double lineHeight() const override;
    double innerHeight() const override;
    quint32 textColor() const override;
    void setTextColor(quint32 colour) override;
    quint32 backColor() const override;

signals:
    // A user closed the console of a made executable with no program window
    // loaded: the whole program ends.
    void endProgramRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ensureSurface();
    void scheduleRepaint();
    void repaintDirty();

    ZentrelContext& m_context;
    ConsoleImage m_image;
    QMenu* m_menu = nullptr;
    QTimer m_repaintTimer;
    QRect m_dirty; // what changed since the last repaint request
};
