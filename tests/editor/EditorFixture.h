#pragma once

#include "EditorFakes.h"
#include "ZentrelContext.h"

#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class BlockWidget;
class MainWindow;
class QToolButton;
class cBlock;

// A shown main window over a fresh context, with scripted prompts, fake
// block dialogs and a temporary program folder.
class EditorFixture {
public:
    EditorFixture();
    ~EditorFixture();

    DocumentContext& doc() { return context.doc; }
    // The flow as just saved: the history's clean state is where it stands.
    void markSaved();
    QStringList messages() const;

    // Arms the palette button and clicks the canvas at the centre of a block
    // whose top-left corner would be at the widget point `at`. The block
    // lands with its centre line on the 10-unit grid of the document and its
    // top on it, so for `at` on the grid a 70 or 90 units wide block lands 5
    // units right of `at` (a 112 wide junction 4). Returns the selected
    // index afterwards (-1 when the placement was undone).
    int place(QToolButton* tool, QPoint at);
    // Press, optional move of the pointer to a canvas point, and release on
    // a block, as a user's mouse would deliver them.
    void press(int index, QPoint inBlock);
    void moveTo(int index, QPoint canvasPoint);
    void release(int index);
    void click(int index);

    BlockWidget* block(int index) const;
    cBlock* blockAt(int index) const;
    QString programFolder() const { return folder.path() + QLatin1Char('/'); }

    QTemporaryDir folder;
    ZentrelContext context;
    FakeBlockDialogs dialogs;
    ScriptedPrompts prompts;
    std::unique_ptr<MainWindow> window;
    bool exposed = false;
};
