#pragma once

class Canvas;
class CanvasSelection;
class DocumentContext;
class IBlockDialogs;
class QString;
class QUndoCommand;
class cBlock;

// What the canvas's modes (and the clipboard and the shape commands) ask of
// the window that holds them: the flow, the canvas and its selection, the
// history, the block dialogs and the few controls around the canvas. The
// main window fills it.
class ICanvasEditor {
public:
    virtual ~ICanvasEditor() = default;

    virtual DocumentContext& document() = 0;
    virtual Canvas& canvasView() = 0;
    virtual CanvasSelection& selection() = 0;
    virtual IBlockDialogs& blockDialogs() = 0;
    // The previous and the current block of the selected pair; says "Two
    // objects should be selected!" and returns false when one is missing.
    virtual bool selectedPair(cBlock*& previous, cBlock*& current) = 0;
    // Pushes a step of the history; its first redo makes the change.
    virtual void record(QUndoCommand* step) = 0;
    // The frame around the current block, and the identifier shown above
    // the canvas.
    virtual void frameBlock(cBlock* block) = 0;
    virtual void hideFrame() = 0;
    virtual void showCurrentTag(const QString& tag) = 0;
    // The Size window's steps on one block merge until another is pressed.
    virtual void beginSizeSeries() = 0;
    virtual void showMessage(const QString& text) const = 0;
};
