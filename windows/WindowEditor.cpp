// The window editor: its parts and their layout, reading a definition, and
// the editor's own size.
#include "WindowEditor.h"

#include "DocumentContext.h"
#include "GuiWidgetList.h"
#include "IMessageSink.h"
#include "JavaExportDialog.h"
#include "NumberText.h"
#include "RecentValues.h"
#include "SelectionHandle.h"
#include "TwipsPerPixel.h"
#include "TypedTextCombo.h"
#include "WindowDefinition.h"
#include "winModule.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// The editor as laid out, twips of its client area.
constexpr int kFormWidth = 7095;
constexpr int kFormHeight = 5055;
constexpr QRect kCanvas{60, 120, 4365, 3585};
constexpr QRect kProperties{4545, 165, 2475, 1890};
constexpr QRect kEvents{4560, 2100, 2520, 1575};
constexpr QRect kToolBar{90, 3750, 5580, 1260};
constexpr QRect kOK{5835, 4515, 1185, 465};

// A size short of the minimum by no more than this is left alone.
constexpr double kSnapToleranceTwips = 30;

// Passes the messages of the object collection on to the document. It holds only a reference, so
// the document must outlive the editor.
class DocumentMessages final : public IMessageSink {
public:
    explicit DocumentMessages(DocumentContext& document) : m_document(document) {}
    void ShowMessage(const QString& text) override { m_document.ShowMessage(text); }

private:
    DocumentContext& m_document;
};

// Index of a kind's list in m_lists. The array has four places, so a kind's numeric value must
// stay within 0 to 3; a further kind needs a larger array.
std::size_t slot(GuiKind kind)
{
    return static_cast<std::size_t>(kind);
}

QComboBox* functionBox(QWidget* parent, const QString& name)
{
    return new TypedTextCombo(parent, name, 6);
}

QPushButton* plainButton(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Enter in a text box must not press a button of the editor.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Members are initialised in the order the class declares them, which is why m_messages exists by
// the time theGUI takes a reference to it. In the body, all parts must be built and placed before
// measureMargins reads their geometry, and measureMargins must run before its minWidth and
// minHeight become the minimum size.
WindowEditor::WindowEditor(DocumentContext& document, RecentValues& recent, QWidget* owner)
    : QDialog(owner)
    , m_messages(std::make_unique<DocumentMessages>(document))
    , theGUI(*m_messages)
    , m_document(document)
    , m_recent(recent)
    , m_twipsPerPixelX(TwipsPerPixel::horizontal(owner ? owner->screen() : nullptr))
    , m_twipsPerPixelY(TwipsPerPixel::vertical(owner ? owner->screen() : nullptr))
    , m_canvasTwips(kCanvas.width(), kCanvas.height())
    , m_programFolder(QCoreApplication::applicationDirPath())
{
    setObjectName(QStringLiteral("frmDlgWindow"));
    setWindowTitle(tr("Window Editor"));
    // CustomizeWindowHint drops the default title bar buttons, so only the title, system menu and
    // close button named here are asked for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    buildCanvas();
    buildProperties();
    buildEvents();
    buildToolBar();
    cmdOK = plainButton(tr("OK"), QStringLiteral("cmdOK"), this);
    cGUI_obj::placeWidget(*cmdOK, kOK, m_twipsPerPixelX, m_twipsPerPixelY);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    theGUI.Parent = this;
    measureMargins();
    // The size as laid out is the smallest the editor gets, since the canvas
    // must not be smaller than the program window's design size.
    setMinimumSize(minWidth, minHeight);

    nameMessage = [](QWidget* parent, const QString& text) {
        NoticeBox::show(parent, text, QMessageBox::NoIcon);
    };
    // The folder is read when the dialog is opened, not when this function is stored, so a later
    // setProgramFolder still takes effect. The dialog lives on the stack and exec returns only
    // once it is closed.
    openJavaExport = [this](QWidget* over) {
        JavaExportDialog dialog(m_document, m_programFolder, m_twipsPerPixelX, m_twipsPerPixelY, over);
        dialog.exec();
    };
}

WindowEditor::~WindowEditor()
{
    // The object widgets and handles report to this editor: they go first,
    // while it is still whole.
    delete picWin;
}

void WindowEditor::buildCanvas()
{
    picWin = new QFrame(this);
    picWin->setObjectName(QStringLiteral("picWin"));
    picWin->setFrameShape(QFrame::Box);
    picWin->setFrameShadow(QFrame::Plain);
    picWin->setAutoFillBackground(true);
    cGUI_obj::placeWidget(*picWin, kCanvas, m_twipsPerPixelX, m_twipsPerPixelY);

    // Each list gets a factory that calls back into createObjectWidget. The kind is captured by
    // value because the loop variable is gone by the time the factory runs; capturing this ties
    // the lists to the editor's lifetime.
    for (const GuiKind kind : GuiKinds::kAll)
        m_lists[slot(kind)] = std::make_unique<GuiWidgetList>(
            kind, picWin, [this, kind](QWidget* canvas) { return createObjectWidget(kind, canvas); },
            m_twipsPerPixelX, m_twipsPerPixelY);

    // A handle's place in pSel equals its own index, so the index carried by its signals can be
    // used to look it up directly.
    for (int i = 0; i < SelectionHandle::kCount; ++i) {
        auto* handle = new SelectionHandle(i, m_twipsPerPixelX, m_twipsPerPixelY, picWin);
        connect(handle, &SelectionHandle::pressed, this, &WindowEditor::handlePressed);
        connect(handle, &SelectionHandle::moved, this, &WindowEditor::handleMoved);
        connect(handle, &SelectionHandle::released, this, [this] { handleReleased(); });
        pSel[static_cast<std::size_t>(i)] = handle;
    }
}

void WindowEditor::buildProperties()
{
    fraProperties = new QGroupBox(tr(" Properties "), this);
    fraProperties->setObjectName(QStringLiteral("fraProperties"));
    cGUI_obj::placeWidget(*fraProperties, kProperties, m_twipsPerPixelX, m_twipsPerPixelY);
    txtName = new QLineEdit(fraProperties);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtCaption = new QLineEdit(fraProperties);
    txtCaption->setObjectName(QStringLiteral("txtCaption"));

    auto* grid = new QGridLayout(fraProperties);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(2);
    auto* nameLabel = new QLabel(tr("Name: "), fraProperties);
    nameLabel->setBuddy(txtName);
    auto* captionLabel = new QLabel(tr("Caption: "), fraProperties);
    captionLabel->setBuddy(txtCaption);
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(txtName, 1, 0);
    grid->addWidget(captionLabel, 2, 0);
    grid->addWidget(txtCaption, 3, 0);
    grid->setRowStretch(4, 1);

    // textChanged is emitted for text set by code as well as for typing, so nameEdited and
    // captionEdited also run when the boxes are filled by the program.
    connect(txtName, &QLineEdit::textChanged, this, &WindowEditor::nameEdited);
    connect(txtCaption, &QLineEdit::textChanged, this, &WindowEditor::captionEdited);
}

void WindowEditor::buildEvents()
{
    fraEvents = new QGroupBox(tr(" Events "), this);
    fraEvents->setObjectName(QStringLiteral("fraEvents"));
    cGUI_obj::placeWidget(*fraEvents, kEvents, m_twipsPerPixelX, m_twipsPerPixelY);
    cmbFunction1 = functionBox(fraEvents, QStringLiteral("cmbFunction1"));
    cmbFunction2 = functionBox(fraEvents, QStringLiteral("cmbFunction2"));

    auto* grid = new QGridLayout(fraEvents);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(2);
    auto* leftLabel = new QLabel(tr("Left Click:"), fraEvents);
    leftLabel->setBuddy(cmbFunction1);
    auto* rightLabel = new QLabel(tr("Right Click:"), fraEvents);
    rightLabel->setBuddy(cmbFunction2);
    grid->addWidget(leftLabel, 0, 0);
    grid->addWidget(cmbFunction1, 1, 0);
    grid->addWidget(rightLabel, 2, 0);
    grid->addWidget(cmbFunction2, 3, 0);
    grid->setRowStretch(4, 1);

    // editTextChanged reports typing, a choice from the list and setEditText alike. Refilling the
    // lists can set it off too, which is why fillRecentLists switches bEditEnabled off meanwhile.
    connect(cmbFunction1, &QComboBox::editTextChanged, this, &WindowEditor::function1Edited);
    connect(cmbFunction2, &QComboBox::editTextChanged, this, &WindowEditor::function2Edited);
}

void WindowEditor::buildToolBar()
{
    fraToolBar = new QGroupBox(this);
    fraToolBar->setObjectName(QStringLiteral("fraToolBar"));
    cGUI_obj::placeWidget(*fraToolBar, kToolBar, m_twipsPerPixelX, m_twipsPerPixelY);

    const QString captions[] = {tr("Button"), tr("Text Area"), tr("Picture"), tr("Text Box")};
    auto* grid = new QGridLayout(fraToolBar);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(3);
    // The position in captions is also the number in the object name, the place in cmdAdd and the
    // argument of cmdAdd_Click. Reordering the captions alone would leave buttons that add
    // something other than they say.
    for (int i = 0; i < 4; ++i) {
        QPushButton* add = plainButton(captions[i], QStringLiteral("cmdAdd(%1)").arg(i), fraToolBar);
        cmdAdd[static_cast<std::size_t>(i)] = add;
        grid->addWidget(add, 0, i);
        connect(add, &QPushButton::clicked, this, [this, i] { cmdAdd_Click(i); });
    }
    cmdDelete = plainButton(tr("Delete"), QStringLiteral("cmdDelete"), fraToolBar);
    grid->addWidget(cmdDelete, 0, 4);
    connect(cmdDelete, &QPushButton::clicked, this, &WindowEditor::cmdDelete_Click);

    cmbFuncOnLoad = functionBox(fraToolBar, QStringLiteral("cmbFuncOnLoad"));
    cmbFuncOnResize = functionBox(fraToolBar, QStringLiteral("cmbFuncOnResize"));
    auto* onLoadLabel = new QLabel(tr("On Load:"), fraToolBar);
    onLoadLabel->setBuddy(cmbFuncOnLoad);
    auto* onResizeLabel = new QLabel(tr("On Resize:"), fraToolBar);
    onResizeLabel->setBuddy(cmbFuncOnResize);
    auto* events = new QGridLayout;
    events->setHorizontalSpacing(3);
    events->setVerticalSpacing(1);
    events->addWidget(onLoadLabel, 0, 0);
    events->addWidget(cmbFuncOnLoad, 1, 0);
    events->addWidget(onResizeLabel, 0, 1);
    events->addWidget(cmbFuncOnResize, 1, 1);
    cmdJavaExport = plainButton(tr("Java Export..."), QStringLiteral("cmdJavaExport"), fraToolBar);
    events->addWidget(cmdJavaExport, 1, 2);
    // The second row has its own grid, laid across all five columns, so that its boxes need not
    // line up with the buttons above.
    grid->addLayout(events, 1, 0, 1, 5);
    connect(cmdJavaExport, &QPushButton::clicked, this, &WindowEditor::cmdJavaExport_Click);
}

// Brings the editor to its design size and records how far each part lies from the right or bottom
// edge; layoutParts later keeps these gaps. At 15 twips per pixel the form is 7095 / 15 = 473 by
// 5055 / 15 = 337 pixels.
void WindowEditor::measureMargins()
{
    const QSize form(static_cast<int>(NumberText::roundHalfEven(kFormWidth / m_twipsPerPixelX)),
                     static_cast<int>(NumberText::roundHalfEven(kFormHeight / m_twipsPerPixelY)));
    resize(form);
    minWidth = form.width();
    minHeight = form.height();
    // QRect::right() is x + width - 1, hence the extra -1 to get the true gap. A canvas at x 4 and
    // 291 wide has right() 294, so in a form 473 wide the gap is 473 - 294 - 1 = 178.
    const auto fromRight = [&](const QWidget* part) { return form.width() - part->geometry().right() - 1; };
    const auto fromBottom = [&](const QWidget* part) {
        return form.height() - part->geometry().bottom() - 1;
    };
    m_margins.propertiesRight = fromRight(fraProperties);
    m_margins.eventsRight = fromRight(fraEvents);
    m_margins.okRight = fromRight(cmdOK);
    m_margins.okBottom = fromBottom(cmdOK);
    m_margins.toolBarBottom = fromBottom(fraToolBar);
    m_margins.canvasRight = fromRight(picWin);
    m_margins.canvasBottom = fromBottom(picWin);
}

// Makes the real widget that stands for an object on the canvas. The editor is installed as its
// event filter, so events pass through eventFilter before the widget sees them, and the widget's
// own context menu is turned off.
QWidget* WindowEditor::createObjectWidget(GuiKind kind, QWidget* canvas)
{
    QWidget* widget = nullptr;
    switch (kind) {
    case GuiKind::Button: {
        auto* button = new QPushButton(canvas);
        button->setAutoDefault(false);
        // Without focus, clicking the button on the canvas does not take the keyboard away from
        // the box being typed in.
        button->setFocusPolicy(Qt::NoFocus);
        widget = button;
        break;
    }
    case GuiKind::TextArea: {
        auto* area = new QPlainTextEdit(canvas);
        area->setLineWrapMode(QPlainTextEdit::NoWrap);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        area->viewport()->setCursor(Qt::ArrowCursor);
        // Mouse events over a text area go to its viewport, not to the QPlainTextEdit itself. The
        // viewport therefore needs its own filter, cursor and menu policy besides those set on the
        // outer widget below.
        area->viewport()->installEventFilter(this);
        area->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
        widget = area;
        break;
    }
    case GuiKind::Picture: {
        auto* picture = new QFrame(canvas);
        picture->setFrameShape(QFrame::StyledPanel);
        picture->setFrameShadow(QFrame::Sunken);
        picture->setAutoFillBackground(true);
        QPalette palette = picture->palette();
        // The automatic background is painted in the Window colour, so that role is given the Base
        // colour, the one text fields use. Taking it from the palette keeps it in step with the
        // user's colours.
        palette.setColor(QPalette::Window, palette.color(QPalette::Base));
        picture->setPalette(palette);
        widget = picture;
        break;
    }
    case GuiKind::TextBox:
        widget = new QLineEdit(canvas);
        break;
    }
    widget->setContextMenuPolicy(Qt::NoContextMenu);
    widget->installEventFilter(this);
    return widget;
}

GuiWidgetList& WindowEditor::widgetList(GuiKind kind)
{
    return *m_lists[slot(kind)];
}

// Reads the stored size, sets the canvas to it, then fits the editor around the canvas. With 15
// twips per pixel, a size of 6000 by 4500 gives a canvas of 400 by 300 pixels. A size below the
// design size does not shrink the editor past its minimum, and the layout then stretches the
// canvas to fill it.
void WindowEditor::setWindowPARAMS(const QString& sSIZE, const QString& sWIN_EVENTS)
{
    const WindowDefinition::WindowSize size = WindowDefinition::readSize(sSIZE);
    const auto pixels = [](double twips, double factor) {
        const double value = NumberText::roundHalfEven(twips / factor);
        // Held to what a window can be, with room for the margins around.
        return std::isfinite(value) ? static_cast<int>(std::clamp(value, 0.0, QWIDGETSIZE_MAX / 4.0)) : 0;
    };
    // Stored before any rounding to pixels, for canvasWidthTwips and canvasHeightTwips to give
    // back.
    m_canvasTwips = QSizeF(size.width, size.height);
    picWin->resize(pixels(size.width, m_twipsPerPixelX), pixels(size.height, m_twipsPerPixelY));

    // The width is set with Form_Resize held off. Otherwise a layout at this point would stretch
    // the canvas to the editor's old height, and the next resize would work from that instead of
    // the height just read.
    bSettingSize = true;
    resize(picWin->x() + picWin->width() + m_margins.canvasRight, height());
    bSettingSize = false;
    resize(width(), picWin->y() + picWin->height() + m_margins.canvasBottom);
    // A hidden dialog hears of its new size only when shown: lay it out now.
    Form_Resize();

    const WindowDefinition::WindowEvents events = WindowDefinition::readEvents(sWIN_EVENTS);
    cmbFuncOnLoad->setEditText(events.onLoad);
    cmbFuncOnResize->setEditText(events.onResize);
}

void WindowEditor::loadGUIObjects(const QString& sOBJECTS)
{
    winModule::loadGUIObjects(theGUI, sOBJECTS, false);
}

// Gives back the stored width as long as it still rounds to the canvas's pixel width, and
// otherwise works it out from the pixels. At 15 twips per pixel, a stored 4370 shows as 291 pixels
// and comes back as 4370, not 291 * 15 = 4365; once the canvas is dragged to 300 pixels the answer
// is 4500.
double WindowEditor::canvasWidthTwips() const
{
    if (NumberText::roundHalfEven(m_canvasTwips.width() / m_twipsPerPixelX) == picWin->width())
        return m_canvasTwips.width();
    return picWin->width() * m_twipsPerPixelX;
}

// Checked apart from the width, so that a change of width alone leaves the stored height exact.
double WindowEditor::canvasHeightTwips() const
{
    if (NumberText::roundHalfEven(m_canvasTwips.height() / m_twipsPerPixelY) == picWin->height())
        return m_canvasTwips.height();
    return picWin->height() * m_twipsPerPixelY;
}

void WindowEditor::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

void WindowEditor::Form_Resize()
{
    if (bSettingSize)
        return;
    if (width() < minWidth || height() < minHeight) {
        // Where the window system lets the editor get smaller than it was
        // made, it is set back; setting it runs this again.
        int w = width();
        int h = height();
        // At 15 twips per pixel the tolerance is 2 pixels. With a minimum of 473, a width of 471
        // is 30 twips short and stays, while 470 is 45 short and goes back to 473.
        if ((minWidth - w) * m_twipsPerPixelX > kSnapToleranceTwips)
            w = minWidth;
        if ((minHeight - h) * m_twipsPerPixelY > kSnapToleranceTwips)
            h = minHeight;
        if (w != width() || h != height())
            resize(w, h);
        // No layout at this size: after a correction the new resize event does it, and within the
        // tolerance the parts stay where they are.
        return;
    }
    layoutParts();
}

// The frames on the right follow the right edge, the tool bar the bottom edge and OK both, while
// the canvas takes up the change in size. Widening the editor by 100 pixels widens the canvas by
// 100. m_canvasTwips is left alone; the canvas size functions notice the difference by themselves.
void WindowEditor::layoutParts()
{
    const int w = width();
    const int h = height();
    fraProperties->move(w - m_margins.propertiesRight - fraProperties->width(), fraProperties->y());
    fraEvents->move(w - m_margins.eventsRight - fraEvents->width(), fraEvents->y());
    cmdOK->move(w - m_margins.okRight - cmdOK->width(), h - m_margins.okBottom - cmdOK->height());
    fraToolBar->move(fraToolBar->x(), h - m_margins.toolBarBottom - fraToolBar->height());
    // Held to at least one pixel, since an editor smaller than the margins would give a zero or
    // negative size.
    picWin->resize(std::max(1, w - picWin->x() - m_margins.canvasRight),
                   std::max(1, h - picWin->y() - m_margins.canvasBottom));
}

void WindowEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    fillRecentLists();
    // Centred on the screen, now that the size is final.
    if (const QScreen* shown = screen()) {
        // The available area leaves out task bars and the like. The frame is measured with its
        // title bar because move places the frame's corner, not that of the client area.
        const QRect area = shown->availableGeometry();
        const QRect frame = frameGeometry();
        move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
    }
}

void WindowEditor::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // ActivationChange comes both when the window gains and when it loses activation; only the
    // gain refills the lists, picking up functions that became recent while another window was in
    // front.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        fillRecentLists();
}

void WindowEditor::fillRecentLists()
{
    // Filling empties a box for a moment; that is not an edit of the object.
    const bool enabled = bEditEnabled;
    bEditEnabled = false;
    for (QComboBox* box : {cmbFunction1, cmbFunction2, cmbFuncOnLoad, cmbFuncOnResize})
        m_recent.fillCombo_func(*box);
    // Put back to what it was rather than to true, so that a caller that had already switched
    // editing off keeps it off.
    bEditEnabled = enabled;
}
