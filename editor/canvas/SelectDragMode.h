#pragma once

#include <QList>
#include <QPair>
#include <QPointF>
#include <QString>

class ICanvasEditor;
class QKeyEvent;
class cBlock;

// Pressing a block selects it (Ctrl+click adds it or takes it out),
// moving the mouse drags the selection with it, releasing makes the whole
// drag one step; the arrow keys move the selection the same way. With the
// canvas's Snap to Grid on, a dragged block jumps between places on Tidy
// Up's grid and guides show where it lines up with a neighbour.
class SelectDragMode {
public:
    explicit SelectDragMode(ICanvasEditor& editor) : m_editor(editor) {}

    // Points relative to the block's drawn corner.
    void press(int index, float x, float y, bool toggle);
    void drag(float x, float y);
    // Ends a drag: the whole drag is one step of the history.
    void release();
    // Makes the block current as a click would, without dragging.
    void select(int index, bool toggle);
    // An arrow key moves the selection by a pixel, with Shift by ten; a
    // held key is one gesture. False for any other key.
    bool arrowKey(const QKeyEvent& key);
    void moveBy(int dx, int dy, bool repeated);
    // The canvas's widgets have gone.
    void forget();

    // The block being dragged (-1: none) and where it was grabbed.
    int dragIndex = -1;
    float grabX = 0;
    float grabY = 0;

private:
    void showGuides(const cBlock& pressed);

    ICanvasEditor& m_editor;
    // Where each moving block began; one gesture per drag.
    QList<QPair<QString, QPointF>> m_dragFrom;
    // Whether the pressed block has been dragged since the press.
    bool m_dragged = false;
    int m_gesture = 0;
};
