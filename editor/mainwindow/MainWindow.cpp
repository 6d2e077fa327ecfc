// Construction of the main window, the selection frame and the
// switches around a run.
#include "MainWindow.h"

#include "AppSettings.h"
#include "BlockWidget.h"
#include "Canvas.h"
#include "CanvasNavigator.h"
#include "CanvasSelection.h"
#include "ChartMenus.h"
#include "ConnectMode.h"
#include "ConnectionPickMode.h"
#include "GridSnapSetting.h"
#include "Language.h"
#include "MainLayout.h"
#include "NoBlockDialogs.h"
#include "PaletteDropMode.h"
#include "PaletteFrame.h"
#include "PlaceBlockMode.h"
#include "ProgramSettings.h"
#include "QtEditorPrompts.h"
#include "RubberBandMode.h"
#include "SelectDragMode.h"
#include "TextHelpers.h"
#include "ZentrelContext.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QUndoStack>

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
    // The palette first: the layout places it down the canvas's left side.
    buildPalette();
    m_topArea = MainLayout::build(*this);
    MainMenus::buildFileMenu(*this);
    buildEditMenu();
    MainMenus::buildOtherMenus(*this);
    ChartMenus::build(*this);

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
    // The history rests during a run, which may load other flows; a run
    // that ended in another flow leaves it a new history.
    if (!enabled && m_editingEnabled)
        m_history->rest();
    else if (enabled && !m_editingEnabled && m_history->resume())
        m_selection->clear();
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
    mnuSnapToGrid->setChecked(GridSnapSetting::load());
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
