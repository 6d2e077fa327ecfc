#include "EditorHarness.h"

#include "WindowEditor.h"
#include "cBlock.h"

#include <QTest>
#include <QWidget>

EditorHarness::EditorHarness() : host(doc)
{
    doc.setHost(&host);
    doc.metrics = &metrics;
    doc.messages = &sink;
}

EditorHarness::~EditorHarness()
{
    // The editor works on the document and the recent lists, so it goes while the document still
    // has its host.
    editor.reset();
    doc.setHost(nullptr);
    doc.messages = nullptr;
}

cBlock& EditorHarness::addBlock()
{
    const auto block = doc.theBlockCollection.AddShape(0, doc.theBlockCollection.getFreeTagID(), 10, 10);
    // Whatever placing the block did to the flag, a test starts from an unmodified document.
    doc.setModified(false);
    return *block;
}

WindowEditor& EditorHarness::open()
{
    // On a second call the new editor is built before the old one is destroyed.
    editor = std::make_unique<WindowEditor>(doc, recent);
    editor->nameMessage = [this](QWidget*, const QString& text) { nameMessages << text; };
    editor->show();
    if (!QTest::qWaitForWindowExposed(editor.get()))
        QTest::qFail("the window editor was not exposed", __FILE__, __LINE__);
    return *editor;
}

void EditorHarness::press(QWidget* widget, QPoint at)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
}

void EditorHarness::moveTo(QWidget* widget, QPoint at)
{
    QTest::mouseMove(widget, at);
}

void EditorHarness::release(QWidget* widget, QPoint at)
{
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
}

void EditorHarness::drag(QWidget* widget, QPoint at, QPoint delta)
{
    press(widget, at);
    // The widget may move under the pointer: the move is relative to where
    // it stood when pressed, as the pointer sees it.
    moveTo(widget, at + delta);
    release(widget, at + delta);
}
