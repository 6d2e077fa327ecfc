// The canvas's modes at work in the window: the mouse on the blocks and the
// empty canvas, the arrow keys, and what the modes ask of the window.
#include "MainWindow.h"

#include "BlockWidget.h"
#include "Canvas.h"
#include "CanvasSelection.h"
#include "CanvasTidy.h"
#include "ConnectMode.h"
#include "ConnectionPickMode.h"
#include "IShapeWidget.h"
#include "PaletteDropMode.h"
#include "PlaceBlockMode.h"
#include "RubberBandMode.h"
#include "SelectDragMode.h"
#include "ZentrelContext.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>

void MainWindow::buildCanvasModes()
{
    m_selection = std::make_unique<CanvasSelection>(m_context.doc, *canvas);
    ICanvasEditor& editor = *this;
    dragging = std::make_unique<SelectDragMode>(editor);
    m_band = std::make_unique<RubberBandMode>(editor);
    placing = std::make_unique<PlaceBlockMode>(editor);
    m_connecting = std::make_unique<ConnectMode>(editor);
    m_shapes = std::make_unique<ShapeCommands>(editor);
    m_clipboard = std::make_unique<FlowClipboard>(editor);
    paletteDrop = std::make_unique<PaletteDropMode>(editor, *placing);
    paletteDrop->install();
    paletteDrop->setAllowed([this] { return m_editingEnabled; });
    connect(paletteDrop.get(), &PaletteDropMode::placed, this, [this] {
        if (chkCONTINUED_CONNECTION->isChecked())
            autoConnect();
    });
    connectionPick = std::make_unique<ConnectionPickMode>(editor);
    connectionPick->install();
    connectionPick->setAllowed([this] { return m_editingEnabled && !placing->armed(); });

    connect(canvas, &Canvas::emptyPressed, this, [this](QPointF at) {
        if (placing->armed()) {
            if (placing->place(at) && chkCONTINUED_CONNECTION->isChecked())
                autoConnect();
            return;
        }
        if (m_editingEnabled && (QGuiApplication::mouseButtons() & Qt::LeftButton))
            m_band->press(at, QGuiApplication::keyboardModifiers() & Qt::ControlModifier);
    });
    connect(canvas, &Canvas::emptyDragged, this, [this](QPointF at) { m_band->drag(at); });
    connect(canvas, &Canvas::emptyReleased, this, [this](QPointF at) { m_band->release(at); });
    connect(canvas, &Canvas::blockMouseDown, this, [this](int index, float x, float y) {
        // A block pressed, the connection lets go.
        connectionPick->clearSelection();
        dragging->press(index, x, y, QGuiApplication::keyboardModifiers() & Qt::ControlModifier);
    });
    connect(canvas, &Canvas::blockMouseMove, this, [this](int, float x, float y) { dragging->drag(x, y); });
    connect(canvas, &Canvas::blockMouseUp, this, [this] {
        dragging->release();
        if (chkCONTINUED_CONNECTION->isChecked())
            autoConnect();
    });
    connect(canvas, &Canvas::blockDoubleClicked, this, [this] { Edit(); });
    connect(canvas, &Canvas::widgetsDestroyed, this, [this] {
        dragging->forget();
        m_selection->forgetWidgets();
    });
    // The arrow keys reach this window's filter before its focus widget.
    qApp->installEventFilter(this);
}

QStringList MainWindow::selectedTags() const
{
    return m_selection->tags();
}

bool MainWindow::selectBlock(const QString& tag)
{
    const auto block = m_context.doc.theBlockCollection.findByTag(tag);
    if (!block || !block->theObjectShape)
        return false;
    const int index = block->theObjectShape->index();
    dragging->select(index, QGuiApplication::keyboardModifiers() & Qt::ControlModifier);
    setSelector(block.get());
    if (const BlockWidget* widget = canvas->block(index)) {
        const QRect at = canvas->toWidget(widget->drawnRect());
        canvasArea->ensureVisible(at.center().x(), at.center().y(), at.width() / 2 + 20,
                                  at.height() / 2 + 20);
    }
    return true;
}

void MainWindow::selectAll()
{
    if (m_editingEnabled)
        m_selection->selectAll();
}

void MainWindow::Connect()
{
    m_connecting->connectPair(bWarnConnected);
}

bool MainWindow::hasYesBranch(const cBlock& block) const
{
    return m_connecting->hasYesBranch(block);
}

void MainWindow::autoConnect()
{
    // A pair that is already connected is skipped without a word.
    m_connecting->connectPair(false);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The arrow keys move the selection wherever the focus is in this
    // window; the canvas's scroll area would take them first otherwise.
    if (event->type() == QEvent::KeyPress && m_editingEnabled && !m_selection->isEmpty()) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this && dragging->arrowKey(*static_cast<QKeyEvent*>(event)))
            return true;
    }
    // Enter edits the selected block only where the blocks are: in the zoom
    // box, a dialog or any other field it stays the field's own.
    if (event->type() == QEvent::KeyPress && m_editingEnabled) {
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && widget &&
            (widget == canvasArea || canvasArea->isAncestorOf(widget))) {
            mnuEditBlock->trigger();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

DocumentContext& MainWindow::document()
{
    return m_context.doc;
}

void MainWindow::showCurrentTag(const QString& tag)
{
    lblID->setText(tag);
}

void MainWindow::deleteSelection()
{
    if (!m_editingEnabled)
        return;
    if (connectionPick->deleteSelected())
        return;
    m_clipboard->deleteSelection();
}

void MainWindow::tidyUp()
{
    if (m_editingEnabled)
        CanvasTidy::tidy(*this, m_tidyLayout);
}
