#pragma once

#include "BlockAction.h"
#include "GUI_Collection.h"
#include "IGuiForm.h"
#include "NoticeBox.h"

#include <QDialog>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class DocumentContext;
class GuiWidgetList;
class IMessageSink;
class RecentValues;
class SelectionHandle;
class cBlock;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;

// "Window Editor" (frmDlgWindow), the dialog of a Window block. Its canvas
// stands for the client area of the program window: objects are added from
// the tool bar, dragged into place, sized with eight handles, and named,
// captioned and given their click functions in the two frames on the right.
// OK writes the definition into the block. Sizing the editor sizes the
// program window. Geometry is kept in twips throughout; the widgets are only
// its picture in pixels.
//
// The controls and the editing state are public under the names the rest of
// the program and the tests know them by.
class WindowEditor : public QDialog, public IGuiForm {
    Q_OBJECT

    // Declared first: the object collection reports through it.
    std::unique_ptr<IMessageSink> m_messages;

public:
    WindowEditor(DocumentContext& document, RecentValues& recent, QWidget* owner = nullptr);
    ~WindowEditor() override;

    // IGuiForm: the widget lists live on the canvas.
    GuiWidgetList& widgetList(GuiKind kind) override;
    double twipsPerPixelX() const override { return m_twipsPerPixelX; }
    double twipsPerPixelY() const override { return m_twipsPerPixelY; }

    // The block OK writes into. Without one, OK writes into the block
    // selected on the canvas.
    void setBlock(cBlock* block) { m_block = block; }
    // Where the Java export writes; the program's own folder unless set.
    void setProgramFolder(const QString& folder) { m_programFolder = folder; }
    QString programFolder() const { return m_programFolder; }

    // Reading a definition: the canvas size and the window event functions,
    // then the objects (unkeyed: names are free to change here).
    void setWindowPARAMS(const QString& sSIZE, const QString& sWIN_EVENTS);
    void loadGUIObjects(const QString& sOBJECTS);

    // The canvas, that is the program window's client area, in twips.
    double canvasWidthTwips() const;
    double canvasHeightTwips() const;

    // The definition as OK would write it, and the block it would go into
    // (nullptr when there is none).
    BlockAction definition() const;
    cBlock* definitionBlock() const { return targetBlock(); }

    // The tool bar's buttons. Adding returns the new object, selected.
    cGUI_obj* cmdAdd_Click(int index);
    void cmdDelete_Click();
    // False when the names are not unique (the editor stays open) or there
    // is no block to write into.
    bool cmdOK_Click();
    // OK, then the export dialog over whatever is left showing.
    void cmdJavaExport_Click();

    // The first name shared by two live objects (compared without regard to
    // case) is reported in a message box; false then.
    bool checkUniqueNames();
    void showObjectProperties();
    void placeSelector();
    void showSelector(bool shown);

    // How the duplicate-name message reaches the user: a plain message box
    // with OK, unless replaced.
    Notice nameMessage;
    // Opens the Java export dialog; the real one, modal, unless replaced.
    std::function<void(QWidget* over)> openJavaExport;

    // Editing state.
    GUI_Collection theGUI;
    cGUI_obj* selectedGUI = nullptr;
    bool bDragObject = false;
    double objGrabX = 0;
    double objGrabY = 0;
    bool bDragHandle = false;
    double handleGrabX = 0;
    double handleGrabY = 0;
    bool bEditEnabled = true;
    bool bSettingSize = false;
    // The editor's size when it was made, pixels: also its minimum.
    int minWidth = 0;
    int minHeight = 0;

    // Controls.
    QFrame* picWin = nullptr;
    std::array<SelectionHandle*, 8> pSel{};
    QGroupBox* fraProperties = nullptr;
    QLineEdit* txtName = nullptr;
    QLineEdit* txtCaption = nullptr;
    QGroupBox* fraEvents = nullptr;
    QComboBox* cmbFunction1 = nullptr;
    QComboBox* cmbFunction2 = nullptr;
    QGroupBox* fraToolBar = nullptr;
    std::array<QPushButton*, 4> cmdAdd{};
    QPushButton* cmdDelete = nullptr;
    QComboBox* cmbFuncOnResize = nullptr;
    QComboBox* cmbFuncOnLoad = nullptr;
    QPushButton* cmdJavaExport = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape does not close the editor: one key would throw the whole
    // design away, and a block just placed with it.
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Distances kept while the editor is resized, pixels: of the two frames
    // and OK from the right edge, of OK and the tool bar from the bottom
    // edge, and of the canvas's right and bottom edges from the form's.
    struct Margins {
        int propertiesRight = 0;
        int eventsRight = 0;
        int okRight = 0;
        int okBottom = 0;
        int toolBarBottom = 0;
        int canvasRight = 0;
        int canvasBottom = 0;
    };

    void buildCanvas();
    void buildProperties();
    void buildEvents();
    void buildToolBar();
    void measureMargins();
    QWidget* createObjectWidget(GuiKind kind, QWidget* canvas);

    void Form_Resize();
    void layoutParts();
    void fillRecentLists();
    void addRecentFunctions();
    cBlock* targetBlock() const;

    // Mouse on an object widget.
    cGUI_obj* objectOf(QWidget* widget, QWidget** objectWidget) const;
    void objectPressed(cGUI_obj& object, QPointF at);
    void objectMoved(cGUI_obj& object, QPointF at);
    void objectReleased();
    // Mouse on a handle.
    void handlePressed(int index, QPointF at);
    void handleMoved(int index, QPointF at);
    void handleReleased();

    void clearProperties();
    void nameEdited(const QString& text);
    void captionEdited(const QString& text);
    void function1Edited(const QString& text);
    void function2Edited(const QString& text);

    DocumentContext& m_document;
    RecentValues& m_recent;
    double m_twipsPerPixelX;
    double m_twipsPerPixelY;
    std::array<std::unique_ptr<GuiWidgetList>, 4> m_lists;
    Margins m_margins;
    // The canvas size last set in twips, kept while the canvas keeps the
    // pixel size it gave, so that a stored size comes back as it was.
    QSizeF m_canvasTwips;
    cBlock* m_block = nullptr;
    QString m_programFolder;
};
