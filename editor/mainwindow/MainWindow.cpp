// Construction and layout of the main window, the selection frame and the
// switches around a run.
#include "MainWindow.h"

#include "AppSettings.h"
#include "BlockWidget.h"
#include "Canvas.h"
#include "CanvasNavigator.h"
#include "CanvasSelection.h"
#include "ConnectMode.h"
#include "FlowFileWriter.h"
#include "Language.h"
#include "NoBlockDialogs.h"
#include "PaletteFrame.h"
#include "PlaceBlockMode.h"
#include "ProgramSettings.h"
#include "QtEditorPrompts.h"
#include "RubberBandMode.h"
#include "SelectDragMode.h"
#include "SelectionFrame.h"
#include "TextHelpers.h"
#include "WrappingRowLayout.h"
#include "ZentrelContext.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

MainWindow::MainWindow(ZentrelContext& context, QWidget* parent)
    : QMainWindow(parent)
    , m_context(context)
    , m_defaultDialogs(std::make_unique<NoBlockDialogs>())
    , m_defaultPrompts(std::make_unique<QtEditorPrompts>())
{
    m_dialogs = m_defaultDialogs.get();
    m_prompts = m_defaultPrompts.get();
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Zentrel"));

    DocumentContext& doc = m_context.doc;
    canvas = new Canvas(doc);
    shp_Selector = canvas->selector();
    buildCanvasModes();
    buildLayout();
    buildMenus();

    doc.setHost(canvas);
    doc.metrics = &m_metrics;
    m_selection->resetPair();

    connect(canvas, &Canvas::titleChanged, this, [this](const QString& title) {
        setWindowTitle(title);
        updateModifiedMark();
    });

    fitToScreen();
}

void MainWindow::fitToScreen()
{
    // The run bar may have been added since the layout last measured it.
    fraDebug->updateGeometry();
    QSize preferred(std::max(1100, m_topArea->sizeHint().width()), 760);
    if (const QScreen* shownOn = screen())
        preferred = preferred.boundedTo(shownOn->availableGeometry().size());
    resize(preferred);
}

MainWindow::~MainWindow()
{
    // Neither the history's last signals nor keys reach a window half gone.
    qApp->removeEventFilter(this);
    disconnect(m_history, nullptr, this, nullptr);
    // The document outlives the window: leave it in the no-GUI mode with no
    // pointers into the canvas that is about to go.
    DocumentContext& doc = m_context.doc;
    for (const auto& block : doc.theBlockCollection)
        block->theObjectShape = nullptr;
    for (const auto& line : doc.theLineCollection)
        line->theObjectLine = nullptr;
    doc.setHost(nullptr);
    doc.metrics = nullptr;
}

void MainWindow::setBlockDialogs(IBlockDialogs* dialogs)
{
    m_dialogs = dialogs ? dialogs : m_defaultDialogs.get();
}

void MainWindow::setEditorPrompts(IEditorPrompts* prompts)
{
    m_prompts = prompts ? prompts : m_defaultPrompts.get();
}

void MainWindow::setSettingsPath(const QString& path)
{
    m_settingsPath = path;
    mnuLanguage->setEnabled(!path.isEmpty());
    AppSettings settings;
    if (!settings.readFrom(path))
        return;
    const QString chosen =
        QStringLiteral("mnuLanguage") + Language::settingOf(Language::fromSetting(settings.sLanguage));
    for (QAction* entry : mnuLanguage->actions())
        entry->setChecked(entry->objectName() == chosen);
}

QString MainWindow::programFolder() const
{
    if (!m_context.programFolder.isEmpty())
        return AddBackslash(m_context.programFolder);
    return AddBackslash(QCoreApplication::applicationDirPath());
}

void MainWindow::buildLayout()
{
    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // Top: the edit bar with lblID below it, then the run bar's place.
    // The run bar moves below the edit bar when the window is too narrow for
    // both side by side.
    auto* top = new QWidget(central);
    m_topArea = top;
    auto* topRow = new WrappingRowLayout(top, 8, 2);
    topRow->setContentsMargins(4, 4, 4, 2);
    auto* editArea = new QWidget(top);
    auto* editColumn = new QVBoxLayout(editArea);
    editColumn->setContentsMargins(0, 0, 0, 0);
    editColumn->setSpacing(2);
    buildEditBar();
    editColumn->addWidget(fraToolBar2);
    lblID = new QLabel(tr("id#"), top);
    lblID->setObjectName(QStringLiteral("lblID"));
    QPalette grey = lblID->palette();
    grey.setColor(QPalette::WindowText, QColor(128, 128, 128));
    lblID->setPalette(grey);
    QFont small = lblID->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    lblID->setFont(small);
    editColumn->addWidget(lblID);
    topRow->addWidget(editArea);
    fraDebug = new QWidget(top);
    fraDebug->setObjectName(QStringLiteral("fraDebug"));
    topRow->addWidget(fraDebug);
    outer->addWidget(top);

    auto* line = new QFrame(central);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    outer->addWidget(line);

    // Below: the palette down the left side, the canvas filling the rest.
    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    buildPalette();
    body->addWidget(fraToolBar1);
    canvasArea = new QScrollArea(central);
    canvasArea->setObjectName(QStringLiteral("canvasArea"));
    canvasArea->setWidgetResizable(true);
    canvasArea->setFrameShape(QFrame::NoFrame);
    canvasArea->setWidget(canvas);
    navigator = new CanvasNavigator(*canvas, *canvasArea, this);
    body->addWidget(canvasArea, 1);
    outer->addLayout(body, 1);

    chk_LOAD_GUI = new QCheckBox(tr("Load GUI"), central);
    chk_LOAD_GUI->setObjectName(QStringLiteral("chk_LOAD_GUI"));
    chk_LOAD_GUI->setChecked(true);
    chk_LOAD_GUI->hide();
    connect(chk_LOAD_GUI, &QCheckBox::toggled, this, [this](bool on) { m_context.doc.bLoadGUI = on; });

    setCentralWidget(central);
    // Its texts come from the run's side; made here so that it keeps its
    // room from the start.
    statusBar()->setObjectName(QStringLiteral("statusBar"));
}

void MainWindow::buildEditBar()
{
    fraToolBar2 = new QFrame;
    fraToolBar2->setObjectName(QStringLiteral("fraToolBar2"));
    auto* row = new QHBoxLayout(fraToolBar2);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    chkCONTINUED_CONNECTION = new QCheckBox(tr("Automatic Connect"), fraToolBar2);
    chkCONTINUED_CONNECTION->setObjectName(QStringLiteral("chkCONTINUED_CONNECTION"));
    cmdConnect = new QPushButton(tr("Connect"), fraToolBar2);
    cmdConnect->setObjectName(QStringLiteral("cmdConnect"));
    cmdEdit = new QPushButton(tr("Edit"), fraToolBar2);
    cmdEdit->setObjectName(QStringLiteral("cmdEdit"));
    // The buttons act on the canvas's selection; they must not keep the
    // keyboard focus from the window.
    cmdConnect->setFocusPolicy(Qt::NoFocus);
    cmdEdit->setFocusPolicy(Qt::NoFocus);
    chkCONTINUED_CONNECTION->setFocusPolicy(Qt::NoFocus);
    row->addWidget(chkCONTINUED_CONNECTION);
    row->addWidget(cmdConnect);
    row->addWidget(cmdEdit);
    connect(cmdConnect, &QPushButton::clicked, this, [this] { Connect(); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { Edit(); });
}

void MainWindow::showMessage(const QString& text) const
{
    m_context.messages.ShowMessage(text);
}

void MainWindow::showStatus(const QString& text)
{
    statusBar()->showMessage(text);
}

void MainWindow::setDocumentTitle(const QString& title)
{
    m_context.doc.title = title;
    setWindowTitle(title);
    updateModifiedMark();
}

cBlock* MainWindow::blockAt(int index) const
{
    return m_context.doc.blockAtWidget(index).get();
}

void MainWindow::setSelector(cBlock* block)
{
    if (!block || !m_context.doc.bLoadGUI || !block->theObjectShape)
        return;
    if (const BlockWidget* widget = canvas->block(block->theObjectShape->index()))
        canvas->frameBlock(*widget);
}

void MainWindow::hideSelector()
{
    canvas->hideSelector();
}

void MainWindow::EnableEditing(bool enabled)
{
    // The bars keep their room while hidden, so the canvas does not jump
    // under the user's eyes at every start and end of a run.
    for (QWidget* bar : {static_cast<QWidget*>(fraToolBar1), static_cast<QWidget*>(fraToolBar2)}) {
        QSizePolicy policy = bar->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        bar->setSizePolicy(policy);
    }
    fraToolBar1->setVisible(enabled);
    fraToolBar2->setVisible(enabled);
    mnuFile->menuAction()->setEnabled(enabled);
    mnuChangeShape->menuAction()->setEnabled(enabled);
    mnuDelete->menuAction()->setEnabled(enabled);
    mnuAddCaptionToLine->setEnabled(enabled);
    // Their keys would act although their menus are closed.
    for (QAction* action : {mnuNew, mnuLoad, mnuSave, mnuSaveAs, mnuCut, mnuCopy, mnuPaste, mnuDuplicate,
                            mnuDeleteSelection, mnuSelectAll, mnuEditBlock})
        action->setEnabled(enabled);
    mnuEdit->menuAction()->setEnabled(enabled);
    // The history rests during a run, which may load other flows; it comes
    // back when the user's flow does.
    DocumentContext& doc = m_context.doc;
    if (!enabled && m_editingEnabled) {
        m_runGeneration = doc.loadGeneration;
        m_runText = FlowFileWriter::serialize(doc);
    } else if (enabled && !m_editingEnabled) {
        if (doc.loadGeneration != m_runGeneration && FlowFileWriter::serialize(doc) != m_runText)
            startHistory();
        m_runText.clear();
    }
    m_editingEnabled = enabled;
    updateHistoryActions();
    // A run that returned into the flow being edited took it from the copy
    // kept at its start, which marks it unsaved only after the title went out.
    updateModifiedMark();
    emit editingEnabled(enabled);
}

void MainWindow::rememberPlaces()
{
    m_rememberPlaces = true;
    const std::unique_ptr<QSettings> settings = ProgramSettings::open();
    const QByteArray geometry = settings->value(QStringLiteral("editor/geometry")).toByteArray();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    const double zoom = settings->value(QStringLiteral("editor/zoom"), 1.0).toDouble();
    navigator->setZoom(zoom);
}

void MainWindow::storePlaces() const
{
    if (!m_rememberPlaces)
        return;
    const std::unique_ptr<QSettings> settings = ProgramSettings::open();
    settings->setValue(QStringLiteral("editor/geometry"), saveGeometry());
    settings->setValue(QStringLiteral("editor/zoom"), navigator->zoom());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!askSaveChanges()) {
        event->ignore();
        return;
    }
    event->accept();
    storePlaces();
    // Closing the editor ends the program, whatever other windows are open.
    QCoreApplication::quit();
}
