#pragma once

#include "CanvasTidy.h"
#include "CaptionMetrics.h"
#include "FlowClipboard.h"
#include "FlowHistory.h"
#include "IBlockDialogs.h"
#include "ICanvasEditor.h"
#include "IProjectPrompts.h"
#include "MainMenus.h"
#include "ShapeCommands.h"

#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class Canvas;
class CanvasNavigator;
class CanvasSelection;
class ConnectMode;
class ConnectionPickMode;
class PaletteDrag;
class PaletteDropMode;
class GShape;
class IEditorPrompts;
class PaletteFrame;
class PlaceBlockMode;
class RecentFlows;
class RubberBandMode;
class SelectDragMode;
class SelectionFrame;
class ZentrelContext;
class cBlock;
class QAction;
class QCheckBox;
class QCloseEvent;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QToolButton;
class QUndoCommand;
class QUndoStack;

// The editor's main window: the canvas with its blocks and connections, the
// block palette, the edit bar, the menus and the File commands. It attaches
// itself to the context's document as its canvas for its whole life.
//
// The controls are public, under the names the rest of the program and the
// tests know them by. What the mouse and the keys do on the canvas is the
// canvas's modes' (canvas/): the window wires them to the canvas and gives
// them what they ask for (ICanvasEditor).
class MainWindow : public QMainWindow, public IProjectPrompts, private ICanvasEditor {
    Q_OBJECT
public:
    explicit MainWindow(ZentrelContext& context, QWidget* parent = nullptr);
    // Sizes the window as the editor likes it, wide enough for the edit bar
    // and the run bar side by side, but never larger than the screen's free
    // area (the run bar then wraps below the edit bar).
    void fitToScreen();
    ~MainWindow() override;

    // Neither is owned; nullptr restores the built-in default (no block
    // dialogs yet; Qt's file dialogs and message box).
    void setBlockDialogs(IBlockDialogs* dialogs);
    void setEditorPrompts(IEditorPrompts* prompts);
    // The settings file that Help > Language writes; "" disables it.
    void setSettingsPath(const QString& path);
    const QString& settingsPath() const { return m_settingsPath; }

    ZentrelContext& context() const { return m_context; }
    // The folder holding the template, the examples and the help, with a
    // trailing "/": the context's programFolder, or the program's own.
    QString programFolder() const;

    // Frames the block (none, or the no-GUI mode: nothing happens).
    void setSelector(cBlock* block);
    void hideSelector();
    // Shows or hides the palette and the edit bar and enables or disables
    // the editing menus around a run.
    void EnableEditing(bool enabled);

    // The block of widget `index` (the document's blockAtWidget); nullptr
    // when there is none.
    cBlock* blockAt(int index) const;
    // Makes the block with the identifier the current one, as a click on it
    // would (without Automatic Connect), and scrolls it into view; false
    // when the flow has no such block.
    bool selectBlock(const QString& tag);

    void Connect();
    bool hasYesBranch(const cBlock& block) const;
    void Edit();

    // "Change Shape" and "Delete" menus (ShapeCommands).
    void changeBackColor() { m_shapes->changeColor(ColorRole::Back); }
    void changeTextColor() { m_shapes->changeColor(ColorRole::Text); }
    void changeBorderColor() { m_shapes->changeColor(ColorRole::Border); }
    void changeSize() { m_shapes->changeSize(); }
    void addCaptionToLine() { m_shapes->addCaptionToLine(); }
    void deleteLine() { m_shapes->deleteLine(); }
    void deleteBlock() { m_shapes->deleteBlock(); }

    // Edit menu. Every change the editor makes to the flow is a step of the
    // history, which starts anew with each New, Load and example.
    FlowHistory* history() const { return m_history; }
    // The blocks selected together, by identifier; the current block is
    // one of them unless nothing is selected.
    QStringList selectedTags() const;
    // The one selection on the canvas, which the clipboard, the history, the
    // status bar and the debugger read.
    CanvasSelection& selectionModel() const { return *m_selection; }
    void selectAll();
    // The clipboard's commands (FlowClipboard), none of them during a run.
    void cutSelection()
    {
        if (m_editingEnabled)
            m_clipboard->cut();
    }
    void copySelection()
    {
        if (m_editingEnabled)
            m_clipboard->copy();
    }
    // From the clipboard, 20 pixels down and right of where the blocks were
    // copied from, or with their top-left corner at `at`.
    void paste(std::optional<QPointF> at = std::nullopt)
    {
        if (m_editingEnabled)
            m_clipboard->paste(at);
    }
    void duplicateSelection()
    {
        if (m_editingEnabled)
            m_clipboard->duplicate();
    }
    // The selected connection, or else the selected blocks with every
    // connection they have, as one step.
    void deleteSelection();
    // Edit > Tidy Up: the whole chart, or the blocks selected together.
    void tidyUp();
    // The layout Tidy Up uses; FlowTidy's unless set (an empty one restores
    // it). Lets a test make the layout fail as the library can.
    void setTidyLayout(CanvasTidy::Layout layout) { m_tidyLayout = std::move(layout); }
    // The block's context menu: Edit, the clipboard, Delete, the colour and
    // size commands (the run's side adds its own below them). On the empty
    // canvas, Paste at the pointer (`at` in document coordinates).
    void fillBlockMenu(QMenu& menu)
    {
        if (m_editingEnabled)
            MainMenus::fillBlockMenu(*this, menu);
    }
    void showCanvasMenu(QPointF at, const QPoint& globalPos)
    {
        if (m_editingEnabled)
            MainMenus::showCanvasMenu(*this, at, globalPos);
    }
    // The clipboard's type for blocks: the flow file's text of the copied
    // blocks and the connections among them.
    static constexpr const char* kFlowMimeType = FlowClipboard::kMimeType;

    // File menu.
    bool askSaveChanges();
    void fileNew();
    void fileLoad();
    void fileExample(int item);
    // A flow from File -> Recent Flows; one whose file has gone is taken
    // off the list with a message.
    void fileRecent(const QString& path);
    // Opens the flow at `path` on the canvas with nothing selected and a new
    // history: Load, Recent Flows, the examples and the start-up. A flow
    // that loads goes on Recent Flows when `remember` is set. False when it
    // did not load (the load has said why).
    bool openFlow(const QString& path, bool remember);
    void fileSave();
    // The status bar line that tells an export is done.
    void reportExported(const QString& path);
    void fileSaveAs();
    // A recovery copy in place of the open flow, unsaved, under the
    // original's path ("" for untitled) so that Save writes to the original.
    // False when the user cancelled or the copy could not be read.
    bool openRecovered(const QString& copyPath, const QString& originalPath);
    // Where Load, Save As and a new flow start: the program's folder, or the
    // user's documents folder when the program's may not be written.
    QString fileDialogFolder() const;
    void fileExportPicture();
    void fileExportPython();
    void filePrint();

    // From now on the window's size and place and the zoom are kept in the
    // program's settings store: restored now, stored when the window closes.
    // View > Snap to Grid is restored now too (it is stored when chosen).
    void rememberPlaces();
    void storePlaces() const;

    // IProjectPrompts: the "Save changes?" box, and Save.
    Answer askYesNoCancel(const QString& title, const QString& text) override;
    void saveProject() override;

    // The canvas's modes: selecting and dragging blocks, placing a block
    // from the palette.
    std::unique_ptr<SelectDragMode> dragging;
    std::unique_ptr<PlaceBlockMode> placing;
    // A block dragged from the palette, and connections as things to click.
    std::unique_ptr<PaletteDropMode> paletteDrop;
    std::unique_ptr<ConnectionPickMode> connectionPick;
    PaletteDrag* paletteDrag = nullptr;
    // What Make Executable's start-up flow box was last filled with.
    QString m_filledStartUpFlow;
    bool bWarnConnected = true;

    // Canvas.
    QScrollArea* canvasArea = nullptr;
    Canvas* canvas = nullptr;
    SelectionFrame* shp_Selector = nullptr;
    QLabel* lblID = nullptr;
    QCheckBox* chk_LOAD_GUI = nullptr;
    // Zoom, wheel and panning of the canvas.
    CanvasNavigator* navigator = nullptr;

    // Palette, top to bottom.
    PaletteFrame* fraToolBar1 = nullptr;
    QToolButton* cmdStart = nullptr;
    QToolButton* cmdAction = nullptr;
    QToolButton* cmdInput = nullptr;
    QToolButton* cmdOutput = nullptr;
    QToolButton* cmdJunction = nullptr;
    QToolButton* cmdIntersection = nullptr;
    QToolButton* cmdFunction = nullptr;
    QToolButton* cmdWindow = nullptr;
    QToolButton* cmdEnd = nullptr;

    // Edit bar.
    QFrame* fraToolBar2 = nullptr;
    QCheckBox* chkCONTINUED_CONNECTION = nullptr;
    QPushButton* cmdConnect = nullptr;
    QPushButton* cmdEdit = nullptr;

    // The run bar's place in the top area; the run controls fill it.
    QWidget* fraDebug = nullptr;

    // Menus.
    QMenu* mnuFile = nullptr;
    QAction* mnuNew = nullptr;
    QAction* mnuLoad = nullptr;
    QMenu* mnuExamples = nullptr;
    QList<QAction*> mnuExample; // items 0 to 14
    QMenu* mnuRecentFlows = nullptr;
    RecentFlows* recentFlows = nullptr;
    QAction* mnuMakeExecutable = nullptr;
    QAction* mnuExportPicture = nullptr;
    QAction* mnuExportPython = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuSaveAs = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuEdit = nullptr;
    QAction* mnuUndo = nullptr;
    QAction* mnuRedo = nullptr;
    QAction* mnuCut = nullptr;
    QAction* mnuCopy = nullptr;
    QAction* mnuPaste = nullptr;
    QAction* mnuDuplicate = nullptr;
    QAction* mnuDeleteSelection = nullptr;
    QAction* mnuSelectAll = nullptr;
    // Enter: Edit on the current block, as the edit bar's button.
    QAction* mnuEditBlock = nullptr;
    QMenu* mnuChangeShape = nullptr;
    QAction* mnuChangeBackColor = nullptr;
    QAction* mnuChangeTextColor = nullptr;
    QAction* mnuChangeBorderColor = nullptr;
    QAction* mnuChangeSize = nullptr;
    QAction* mnuAddCaptionToLine = nullptr;
    QMenu* mnuDelete = nullptr;
    QAction* mnuDeleteLine = nullptr;
    QAction* mnuDeleteBlock = nullptr;
    QMenu* mnuView = nullptr;
    // The chart's entries (ChartMenus): Edit > Tidy Up, View > Connections
    // and View > Show Block Identifiers.
    QAction* mnuTidyUp = nullptr;
    QAction* mnuConnectionsRightAngle = nullptr;
    QAction* mnuConnectionsStraight = nullptr;
    QAction* mnuShowIdentifiers = nullptr;
    QAction* mnuSnapToGrid = nullptr;
    QAction* mnuZoomIn = nullptr;
    QAction* mnuZoomOut = nullptr;
    QAction* mnuZoomReset = nullptr;
    QAction* mnuFitToWindow = nullptr;
    // Filled by the run's side: the debugger (DebugController::buildRunMenu)
    // and Check Flow.
    QMenu* mnuRun = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpTopics = nullptr;
    QAction* mnuAbout = nullptr;
    QMenu* mnuLanguage = nullptr;

signals:
    // EnableEditing ran; the run bar adjusts its delay slider.
    void editingEnabled(bool enabled);
    // The open flow's unsaved changes were saved or given up (a recovery
    // copy of them has had its day).
    void changesSettled();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_topArea = nullptr;
    // The previous and the current block of the selection pair; reports
    // "Two objects should be selected!" and returns false when one is missing.
    bool selectedPair(cBlock*& previous, cBlock*& current) override;
    void buildPalette();

    void showMessage(const QString& text) const override;
    void setDocumentTitle(const QString& title);

    // The canvas's modes and the selection they share, wired to the canvas.
    void buildCanvasModes();
    void autoConnect();

    // ICanvasEditor.
    DocumentContext& document() override;
    Canvas& canvasView() override { return *canvas; }
    CanvasSelection& selection() override { return *m_selection; }
    IBlockDialogs& blockDialogs() override { return *m_dialogs; }
    void frameBlock(cBlock* block) override { setSelector(block); }
    void hideFrame() override { hideSelector(); }
    void showCurrentTag(const QString& tag) override;
    void beginSizeSeries() override { m_shapes->beginSizeSeries(); }
    void showStatus(const QString& text) override;

    // The history, which owns the flow's modified mark; after any step the
    // views follow the flow.
    void buildEditMenu();
    void record(QUndoCommand* step) override;
    void recordConfirmed(QUndoCommand* step) override;
    void withdraw(FlowCommand* step) override;
    void changeUnderWay(bool underWay) override { m_history->changeUnderWay(underWay); }
    void historyStepped();
    // A flow just loaded: a new history; `unsaved` when the flow differs
    // from its file with no step back to it.
    void startHistory(bool unsaved = false);
    void updateHistoryActions();
    void updateModifiedMark();

    ZentrelContext& m_context;
    CaptionMetrics m_metrics;
    std::unique_ptr<IBlockDialogs> m_defaultDialogs;
    std::unique_ptr<IEditorPrompts> m_defaultPrompts;
    IBlockDialogs* m_dialogs = nullptr;
    IEditorPrompts* m_prompts = nullptr;
    QString m_settingsPath;
    bool m_rememberPlaces = false;
    CanvasTidy::Layout m_tidyLayout;

    FlowHistory* m_history = nullptr;
    bool m_editingEnabled = true;
    std::unique_ptr<CanvasSelection> m_selection;
    std::unique_ptr<RubberBandMode> m_band;
    std::unique_ptr<ConnectMode> m_connecting;
    std::unique_ptr<ShapeCommands> m_shapes;
    std::unique_ptr<FlowClipboard> m_clipboard;
};
