#pragma once

#include "CaptionMetrics.h"
#include "IBlockDialogs.h"
#include "IProjectPrompts.h"

#include <QList>
#include <QMainWindow>
#include <QString>

#include <memory>

class Canvas;
class CanvasNavigator;
class GShape;
class IEditorPrompts;
class PaletteFrame;
class RecentFlows;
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
struct PaletteTool;

// The editor's main window: the canvas with its blocks and connections, the
// block palette, the edit bar, the menus and the File commands. It attaches
// itself to the context's document as its canvas for its whole life.
//
// The controls are public, under the names the rest of the program and the
// tests know them by.
class MainWindow : public QMainWindow, public IProjectPrompts {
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

    // "Change Shape" and "Delete" menus.
    void changeBackColor();
    void changeTextColor();
    void changeBorderColor();
    void changeSize();
    void addCaptionToLine();
    void deleteLine();
    void deleteBlock();

    // File menu.
    bool askSaveChanges();
    void fileNew();
    void fileLoad();
    void fileExample(int item);
    // A flow from File -> Recent Flows; one whose file has gone is taken
    // off the list with a message.
    void fileRecent(const QString& path);
    void fileSave();
    void fileSaveAs();
    // Where Load, Save As and a new flow start: the program's folder, or the
    // user's documents folder when the program's may not be written.
    QString fileDialogFolder() const;
    void fileExportPicture();
    void fileExportPython();
    void filePrint();

    // From now on the window's size and place and the zoom are kept in the
    // program's settings store: restored now, stored when the window closes.
    void rememberPlaces();
    void storePlaces() const;

    // IProjectPrompts: the "Save changes?" box, and Save.
    Answer askYesNoCancel(const QString& title, const QString& text) override;
    void saveProject() override;

    // Editor state.
    int dragIndex = -1;
    float grabX = 0;
    float grabY = 0;
    QString pendingTool;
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

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* m_topArea = nullptr;
    // The previous and the current block of the selection pair; reports
    // "Two objects should be selected!" and returns false when one is missing.
    bool selectedPair(cBlock*& previous, cBlock*& current);
    void buildLayout();
    void buildPalette();
    void buildEditBar();
    void buildMenus();
    void buildFileMenu();
    void buildLanguageMenu();
    void chooseLanguage(int choice);
    void buildViewMenu();

    void showMessage(const QString& text) const;
    void setDocumentTitle(const QString& title);

    // Palette and canvas mouse handling. Points come from the canvas in
    // document coordinates; block points from the block's drawn corner.
    void armTool(const PaletteTool& tool);
    void disarmTool();
    void syncPaletteButtons();
    void placeBlock(QPointF at);
    void runPlacementStep(const PaletteTool& tool, cBlock& block);
    void pressBlock(int index, float x, float y);
    void dragBlock(float x, float y);
    void releaseBlock();
    void autoConnect();

    void changeColor(ColorRole role);
    void blockResized(int widgetIndex);

    ZentrelContext& m_context;
    CaptionMetrics m_metrics;
    std::unique_ptr<IBlockDialogs> m_defaultDialogs;
    std::unique_ptr<IEditorPrompts> m_defaultPrompts;
    IBlockDialogs* m_dialogs = nullptr;
    IEditorPrompts* m_prompts = nullptr;
    QString m_settingsPath;
    QList<QToolButton*> m_paletteButtons;
    bool m_rememberPlaces = false;
};
