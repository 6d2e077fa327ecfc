#pragma once

#include "DocumentContext.h"
#include "FakeDocumentHost.h"
#include "FixedMetrics.h"
#include "RecentValues.h"
#include "RecordingSink.h"

#include <QPoint>
#include <QStringList>

#include <memory>

class WindowEditor;
class QWidget;
class cBlock;

// A document on a fake canvas with one block selected, the recent lists and
// a window editor shown on it (not modal, so that a test can act on it
// directly). The duplicate-name message is recorded instead of shown.
class EditorHarness {
public:
    EditorHarness();
    ~EditorHarness();

    // Places a block on the fake canvas; it becomes the current block.
    cBlock& addBlock();
    // A fresh editor, shown and exposed, writing into the current block.
    WindowEditor& open();

    // Mouse on a widget of the editor's canvas, positions in pixels inside
    // the widget, delivered as a user's mouse would (the pressed widget
    // keeps receiving the moves).
    static void press(QWidget* widget, QPoint at);
    static void moveTo(QWidget* widget, QPoint at);
    static void release(QWidget* widget, QPoint at);
    // Press at `at`, move by `delta` pixels, release.
    static void drag(QWidget* widget, QPoint at, QPoint delta);

    DocumentContext doc;
    FakeDocumentHost host;
    FixedMetrics metrics;
    RecordingSink sink;
    RecentValues recent;
    std::unique_ptr<WindowEditor> editor;
    QStringList nameMessages;
};
