/*
 * Runs the window a block describes: it builds the objects, turns clicks, mouse presses, resizes
 * and closing into calls on the run, and lets statements act on the objects. The constructor
 * prepares the four widget lists, load() fills theGUI and calls the on-load flow, present() shows
 * the window and unload() ends it. Input arrives in buttonClicked() and eventFilter(), which look
 * up the widget's index in its list, then the object in theGUI, and hand that object's flow name
 * to callFunction(). A flow can resize or unload the window in the middle of an event, hence the
 * checks of m_loaded, m_unloaded and bReady.
 */
#include "ProgramWindow.h"

#include "GUI_Collection.h"
#include "GuiWidgetList.h"
#include "IWindowRun.h"
#include "NumberText.h"
#include "PictureBox.h"
#include "TextHelpers.h"
#include "TwipsPerPixel.h"
#include "WindowDefinition.h"
#include "WindowStatements.h"
#include "ZentrelContext.h"
#include "cBlock.h"
#include "cGUI_obj.h"
#include "winModule.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace {

// Sent as the argument for button events; presses on the other objects send a position instead.
const QString kNoParameters = QStringLiteral("NO_PARAMETERS");

double factorOr(double given, double fromScreen)
{
    return given > 0 ? given : fromScreen;
}

QString position(double x, double y)
{
    return NumberText::format(x) + QLatin1Char(',') + NumberText::format(y);
}

} // namespace

ProgramWindow::ProgramWindow(ZentrelContext& context, IWindowRun& run, QWidget* owner, double twipsPerPixelX,
                             double twipsPerPixelY)
    : QWidget(owner, Qt::Window), m_context(context), m_run(run)
{
    setObjectName(QStringLiteral("frmWindow"));
    setWindowTitle(tr("Window"));
    if (owner)
        setWindowIcon(owner->windowIcon());
    const QScreen* screen = owner ? owner->screen() : nullptr;
    // Both factors must be set before the lists are made, because each list places its template in
    // its own constructor.
    m_twipsPerPixelX = factorOr(twipsPerPixelX, TwipsPerPixel::horizontal(screen));
    m_twipsPerPixelY = factorOr(twipsPerPixelY, TwipsPerPixel::vertical(screen));

    // Binds one make function to a new list. The factory captures this window, so a list must not
    // be used after the window is gone.
    auto list = [this](GuiKind kind, QWidget* (ProgramWindow::*make)(QWidget*)) {
        return std::make_unique<GuiWidgetList>(
            kind, this, [this, make](QWidget* parent) { return (this->*make)(parent); }, m_twipsPerPixelX,
            m_twipsPerPixelY);
    };
    objBUTTON = list(GuiKind::Button, &ProgramWindow::makeButton);
    objTAREA = list(GuiKind::TextArea, &ProgramWindow::makeTextArea);
    objPIC = list(GuiKind::Picture, &ProgramWindow::makePicture);
    objTBOX = list(GuiKind::TextBox, &ProgramWindow::makeTextBox);
}

ProgramWindow::~ProgramWindow()
{
    // The objects go before the widget lists whose widgets they show.
    theGUI.reset();
}

GuiWidgetList& ProgramWindow::widgetList(GuiKind kind)
{
    switch (kind) {
    case GuiKind::Button:
        return *objBUTTON;
    case GuiKind::TextArea:
        return *objTAREA;
    case GuiKind::Picture:
        return *objPIC;
    case GuiKind::TextBox:
        break;
    }
    return *objTBOX;
}

QWidget* ProgramWindow::makeButton(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    connect(button, &QPushButton::clicked, this, [this, button] { buttonClicked(button); });
    button->installEventFilter(this);
    return button;
}

QWidget* ProgramWindow::makeTextArea(QWidget* parent)
{
    auto* area = new QPlainTextEdit(parent);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A right click belongs to the flow, not to a menu of the toolkit's.
    area->setContextMenuPolicy(Qt::PreventContextMenu);
    area->viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    // Mouse presses on a text area arrive at its viewport, so the filter sits there and
    // eventFilter() finds the area again through the viewport's parent.
    area->viewport()->installEventFilter(this);
    return area;
}

QWidget* ProgramWindow::makePicture(QWidget* parent)
{
    auto* picture = new PictureBox(parent);
    picture->installEventFilter(this);
    return picture;
}

QWidget* ProgramWindow::makeTextBox(QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setContextMenuPolicy(Qt::PreventContextMenu);
    box->installEventFilter(this);
    return box;
}

void ProgramWindow::load(const cBlock& block)
{
    if (m_loaded)
        return;
    // The definition is read before any flow is called: the on-load flow
    // replaces the open flow, and with it the block.
    const QString size = block.zParam1;
    const QString objects = block.zParam2;
    QString events = block.zParam3;

    // While this is false, resizes caused by setWindowSize() or by the on-load flow do not call
    // the resize flow.
    bReady = false;
    m_context.bWindowLoaded = true;
    sOwnerFile = m_context.doc.currentFile;
    if (parentWidget())
        setWindowIcon(parentWidget()->windowIcon());
    // closeEvent() resumes the run only while this flag is false.
    m_context.bRunTerminated = false;
    theGUI = std::make_unique<GUI_Collection>(m_context.messages);
    theGUI->Parent = this;
    winModule::setWindowSize(*this, size, m_twipsPerPixelX, m_twipsPerPixelY);
    winModule::loadGUIObjects(*theGUI, objects, true);
    // The order counts: both calls read from the same text, first the on-load name, then the
    // on-resize name.
    sOnLoadFunction = WindowDefinition::getNextToken(events);
    sOnResizeFunction = WindowDefinition::getNextToken(events);
    // Set before the on-load flow runs, so a load() reached from within that flow returns at once.
    m_loaded = true;
    if (!sOnLoadFunction.isEmpty())
        callFunction(sOnLoadFunction, QStringLiteral("ONLOAD-NOPARAM"));
    bReady = true;
}

void ProgramWindow::present()
{
    if (m_unloaded)
        return;
    // Placed on the first call only; later calls keep the spot the user has moved the window to.
    if (!m_placed) {
        placeOverOwner();
        m_placed = true;
    }
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void ProgramWindow::placeOverOwner()
{
    const QWidget* owner = parentWidget();
    if (!owner || !owner->isVisible())
        return;
    QRect place(QPoint(0, 0), frameGeometry().size());
    place.moveCenter(owner->frameGeometry().center());
    const QPoint ownerTopLeft = owner->frameGeometry().topLeft();
    // Centred, but not left of or above the owner's own corner. An owner at 100,100 of 400 by 300
    // and a window of 600 by 200 give a centred spot of 0,150; the left edge is then raised to
    // 100.
    move(std::max(place.left(), ownerTopLeft.x()), std::max(place.top(), ownerTopLeft.y()));
}

void ProgramWindow::unload()
{
    if (m_unloaded)
        return;
    // Set before hide(), which can deliver further events: the event handlers test this flag and
    // then call no flow.
    m_unloaded = true;
    m_context.bWindowLoaded = false;
    m_context.bWindowActive = false;
    hide();
    deleteLater();
}

bool ProgramWindow::processObjectDefinition(const QString& target, const QString& source)
{
    if (!theGUI)
        return false;
    WindowStatements statements(*theGUI, *this, m_context.vars, m_context.messages,
                                m_context.doc.currentFolder);
    return statements.processObjectDefinition(target, source);
}

void ProgramWindow::callFunction(const QString& name, const QString& argument)
{
    if (m_unloaded)
        return;
    // The flow may unload this window. The callers can still use their members afterwards, because
    // unload() only schedules the deletion.
    m_run.load_function(name, argument);
}

bool ProgramWindow::event(QEvent* event)
{
    // resizeEvent() calls no flow until this flag is set.
    if (event->type() == QEvent::WindowActivate && m_loaded && !m_unloaded)
        m_context.bWindowActive = true;
    return QWidget::event(event);
}

void ProgramWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_loaded || m_unloaded || isMinimized())
        return;
    // A resize flow that resizes the window comes back here; the flag stays
    // set until the outermost resize is handled.
    const bool outerResize = m_context.bInWindowResize;
    m_context.bInWindowResize = true;
    // Only the flow that defined the window gets resize calls: while an
    // event flow of another file runs, a call would interrupt it.
    const bool ownerRunning =
        GetFileName(sOwnerFile).compare(GetFileName(m_context.doc.currentFile), Qt::CaseInsensitive) == 0;
    if (m_context.bWindowActive && m_context.bWindowLoaded && bReady && ownerRunning &&
        !sOnResizeFunction.isEmpty())
        callFunction(sOnResizeFunction, QStringLiteral("ONRESIZE-NOPARAM"));
    // A nested resize saved true and puts true back; the outermost one saved false and so clears
    // the flag.
    m_context.bInWindowResize = outerResize;
}

void ProgramWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (m_unloaded)
        return;
    const bool resume = !m_context.bRunTerminated;
    // Unloaded first: the rest of the run must find no window loaded.
    unload();
    // The window still exists here, since its deletion waits for the event loop. A run already
    // terminated is not resumed.
    if (resume)
        m_run.continueAfterWindow();
}

bool ProgramWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType() || m_unloaded)
        return QWidget::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const Qt::MouseButton button = mouse->button();
    const QPoint at = mouse->position().toPoint();

    if (qobject_cast<QPushButton*>(widget)) {
        // Only the right button is handled here; a left click or a key press reaches
        // buttonClicked() through the clicked signal.
        if (button == Qt::RightButton) {
            const int index = objBUTTON->indexOf(widget);
            if (cGUI_obj* object =
                    theGUI ? theGUI->getObjectFromIndex(index, QStringLiteral("BUTTON")) : nullptr)
                callFunction(object->sFunction2(), kNoParameters);
        }
    } else if (auto* picture = qobject_cast<PictureBox*>(widget)) {
        // Takes off the picture's frame, two pixels wide: a press at 12,7 on the widget becomes
        // 10,5 on the surface.
        objectMouseDown(picture, GuiKind::Picture, picture->toSurface(at), button);
    } else if (qobject_cast<QLineEdit*>(widget)) {
        objectMouseDown(widget, GuiKind::TextBox, at, button);
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(widget->parentWidget());
               area && area->viewport() == widget) {
        // Converts from the viewport to the whole text area, so its frame counts in the position,
        // unlike a picture's.
        objectMouseDown(area, GuiKind::TextArea, widget->mapTo(area, at), button);
    }
    // The widget still gets the press: a text box takes the caret.
    return false;
}

void ProgramWindow::buttonClicked(QWidget* button)
{
    if (m_unloaded || !theGUI)
        return;
    const int index = objBUTTON->indexOf(button);
    if (cGUI_obj* object = theGUI->getObjectFromIndex(index, QStringLiteral("BUTTON")))
        callFunction(object->sFunction1(), kNoParameters);
}

void ProgramWindow::objectMouseDown(QWidget* objectWidget, GuiKind kind, QPointF pos, Qt::MouseButton button)
{
    if (!theGUI || (button != Qt::LeftButton && button != Qt::RightButton))
        return;
    const int index = widgetList(kind).indexOf(objectWidget);
    const cGUI_obj* object = theGUI->getObjectFromIndex(index, GuiKinds::code(kind));
    if (!object)
        return;
    // A picture counts in its own pixels, text areas and boxes in the
    // window's twips.
    const QString argument = kind == GuiKind::Picture
                                 ? position(pos.x(), pos.y())
                                 : position(pos.x() * m_twipsPerPixelX, pos.y() * m_twipsPerPixelY);
    // The left button runs the first function, the right one the second. At 15 twips per pixel a
    // press at 10,4 in a text box is sent as 150,60, while in a picture it stays 10,4.
    callFunction(button == Qt::LeftButton ? object->sFunction1() : object->sFunction2(), argument);
}
