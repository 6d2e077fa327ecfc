#pragma once

#include "ColorRole.h"

#include <QSize>
#include <QString>

class ICanvasEditor;

// The "Change Shape" and "Delete" menus: the colours and size of the
// current block, the captions of the connections between the selected pair,
// deleting those connections or the current block. Each change is one step
// of the history, which the window's ICanvasEditor records.
class ShapeCommands {
public:
    explicit ShapeCommands(ICanvasEditor& editor);

    void changeColor(ColorRole role);
    // Opens the Size window, which is not modal: each of its changes applies
    // to the block current at that moment.
    void changeSize();
    void addCaptionToLine();
    void deleteLine();
    void deleteBlock();

    // The Size window's steps on one block merge into one, until another
    // block is pressed or the size changes from elsewhere.
    void beginSizeSeries();

private:
    void blockResized(int widgetIndex);

    ICanvasEditor& m_editor;
    // The current block's size before the Size window's next step.
    QString m_sizeTag;
    QSize m_sizeBefore;
    int m_sizeGesture = 0;
};
