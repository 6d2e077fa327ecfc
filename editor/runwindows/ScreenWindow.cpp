#include "ScreenWindow.h"

#include "ConsoleKeyInput.h"
#include "ZentrelContext.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace {
// A classic terminal: 80 columns and 25 lines.
constexpr int kColumns = 80;
constexpr int kRows = 25;

// Owned by the editor as its grids are, so that it stays above it.
constexpr Qt::WindowFlags kOwnedFlags =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

Qt::WindowFlags flagsFor(const QWidget* owner, bool ownWindow)
{
    return owner && !ownWindow ? kOwnedFlags : Qt::WindowFlags(Qt::Window);
}
} // namespace

ScreenWindow::ScreenWindow(ZentrelContext& context, QWidget* owner)
    : QWidget(owner, flagsFor(owner, context.bRunAsExecutable)), m_context(context)
{
    setWindowTitle(tr("Screen"));
    if (owner)
        setWindowIcon(owner->windowIcon());
    // paintEvent covers every pixel from the surface.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    resize(int(std::ceil(m_image.textWidth(QString(kColumns, QLatin1Char('M'))))),
           int(std::ceil(m_image.lineHeight() * kRows)));

    m_menu = new QMenu(this);
    m_menu->addAction(tr("Clear Screen"), this, [this] { m_context.console.clearScreen(); });

    m_repaintTimer.setSingleShot(true);
    m_repaintTimer.setInterval(kRepaintInterval);
    connect(&m_repaintTimer, &QTimer::timeout, this, &ScreenWindow::repaintDirty);

    ensureSurface();
    m_context.console.setSurface(this);
    m_context.console.clearScreen();
}

ScreenWindow::~ScreenWindow()
{
    if (m_context.console.surface() == this)
        m_context.console.setSurface(nullptr);
}

void ScreenWindow::present()
{
    // A made executable shows no editor: its console is then a window of
    // its own, as the main window of the program.
    const Qt::WindowFlags wanted = flagsFor(parentWidget(), m_context.bRunAsExecutable);
    if (!isVisible() && (windowFlags() & Qt::WindowType_Mask) != (wanted & Qt::WindowType_Mask))
        setWindowFlags(wanted);
    if (isMinimized())
        showNormal();
    else if (!isVisible())
        show();
}

void ScreenWindow::ensureSurface()
{
    m_image.ensureSize(size(), devicePixelRatioF());
}

void ScreenWindow::clear()
{
    m_image.clear();
    m_dirty = rect();
    scheduleRepaint();
}

void ScreenWindow::drawText(double x, double y, const QString& text)
{
    m_image.drawText(x, y, text);
    m_dirty |= QRect(0, int(std::floor(y)), width(), int(std::ceil(m_image.lineHeight())) + 1);
    scheduleRepaint();
}

void ScreenWindow::scheduleRepaint()
{
    if (!m_repaintTimer.isActive())
        m_repaintTimer.start();
}

void ScreenWindow::repaintDirty()
{
    update(m_dirty);
    m_dirty = QRect();
}

double ScreenWindow::textWidth(const QString& text) const
{
    return m_image.textWidth(text);
}

double ScreenWindow::lineHeight() const
{
    return m_image.lineHeight();
}

double ScreenWindow::innerHeight() const
{
    return height();
}

quint32 ScreenWindow::textColor() const
{
    return m_image.textColor();
}

void ScreenWindow::setTextColor(quint32 colour)
{
    m_image.setTextColor(colour);
}

quint32 ScreenWindow::backColor() const
{
    return m_image.backColor();
}

void ScreenWindow::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    // The painter is clipped to the region to repaint; the surface always
    // covers the whole window.
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_image.image());
}

void ScreenWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ensureSurface();
}

void ScreenWindow::keyPressEvent(QKeyEvent* event)
{
    if (ConsoleKeyInput::forward(m_context.console, *event))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void ScreenWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        m_menu->popup(event->globalPosition().toPoint());
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void ScreenWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // The right button's press has opened the menu already.
    if (event->reason() != QContextMenuEvent::Mouse)
        m_menu->popup(event->globalPos());
    event->accept();
}

void ScreenWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_context.bScreenShown = true;
    QWidget::changeEvent(event);
}

void ScreenWindow::showEvent(QShowEvent* event)
{
    // A window manager may show the console without activating it; it is on
    // the screen all the same, and a made executable must not end while the
    // user can still read it.
    m_context.bScreenShown = true;
    QWidget::showEvent(event);
}

void ScreenWindow::closeEvent(QCloseEvent* event)
{
    m_context.bScreenShown = false;
    // Only a close that comes from the window system is the user's.
    if (!event->spontaneous()) {
        event->accept();
        return;
    }
    if (!m_context.bRunAsExecutable) {
        event->ignore();
        hide();
        return;
    }
    event->accept();
    if (m_context.bWindowLoaded) {
        hide();
        deleteLater();
        return;
    }
    emit endProgramRequested();
}
