#pragma once

#include "IGuiForm.h"

#include <QString>
#include <QWidget>
#include <memory>

class GUI_Collection;
class GuiWidgetList;
class IWindowRun;
class ZentrelContext;
class cBlock;

// frmWindow: the window a Window block defines, shown while a flow runs.
// Its objects call flows when they are clicked, it calls flows when it has
// loaded and when the user resizes it, and closing it lets the run go on
// after the Window block. It shares the window flags of the context with
// the engine and reaches the run only through IWindowRun.
class ProgramWindow : public QWidget, public IGuiForm {
    Q_OBJECT
public:
    // The twips-per-pixel factors come from the owner's screen unless given
    // (a value of 0 or less means "from the screen").
    ProgramWindow(ZentrelContext& context, IWindowRun& run, QWidget* owner, double twipsPerPixelX = 0,
                  double twipsPerPixelY = 0);
    ~ProgramWindow() override;

    GuiWidgetList& widgetList(GuiKind kind) override;
    double twipsPerPixelX() const override { return m_twipsPerPixelX; }
    double twipsPerPixelY() const override { return m_twipsPerPixelY; }

    // Builds the window from the block's definition and calls its on-load
    // flow. Loaded once per window.
    void load(const cBlock& block);
    // Shows the window in front, restored if it was minimised.
    void present();
    // Clears the window flags and lets the window go (hidden now, deleted
    // once control is back in the event loop, so that unloading from inside
    // one of its own events is safe). Nothing of the run is touched.
    void unload();
    bool isUnloaded() const { return m_unloaded; }

    // A window statement of an Action block on this window.
    bool processObjectDefinition(const QString& target, const QString& source);

    // The window's objects; nullptr before loading.
    GUI_Collection* gui() const { return theGUI.get(); }

    QString sOnLoadFunction;
    QString sOnResizeFunction;
    QString sOwnerFile;
    bool bReady = false;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeButton(QWidget* parent);
    QWidget* makeTextArea(QWidget* parent);
    QWidget* makePicture(QWidget* parent);
    QWidget* makeTextBox(QWidget* parent);
    void buttonClicked(QWidget* button);
    // A mouse button pressed on a text area, text box or picture; `pos` in
    // the object's own coordinates (pixels).
    void objectMouseDown(QWidget* objectWidget, GuiKind kind, QPointF pos, Qt::MouseButton button);
    void callFunction(const QString& name, const QString& argument);
    void placeOverOwner();

    ZentrelContext& m_context;
    IWindowRun& m_run;
    double m_twipsPerPixelX;
    double m_twipsPerPixelY;
    std::unique_ptr<GuiWidgetList> objBUTTON;
    std::unique_ptr<GuiWidgetList> objTAREA;
    std::unique_ptr<GuiWidgetList> objPIC;
    std::unique_ptr<GuiWidgetList> objTBOX;
    std::unique_ptr<GUI_Collection> theGUI;
    bool m_loaded = false;
    bool m_unloaded = false;
    bool m_placed = false;
};
