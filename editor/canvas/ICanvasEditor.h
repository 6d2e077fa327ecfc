#pragma once

class Canvas;
class CanvasSelection;
class DocumentContext;
class FlowCommand;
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
    // The same for a step the user confirmed (OK, a colour chosen, a drag
    // or a Size window step), which is a change to save even when it
    // changes nothing.
    virtual void recordConfirmed(QUndoCommand* step) = 0;
    // Takes back the last step recorded, `step`, and drops it from the
    // history.
    virtual void withdraw(FlowCommand* step) = 0;
    // A drag is under way: the flow counts as changed until its step is
    // recorded, or the drag dropped (false).
    virtual void changeUnderWay(bool underWay) = 0;
    // The frame around the current block, and the identifier shown above
    // the canvas.
    virtual void frameBlock(cBlock* block) = 0;
    virtual void hideFrame() = 0;
    virtual void showCurrentTag(const QString& tag) = 0;
    // The Size window's steps on one block merge until another is pressed.
    virtual void beginSizeSeries() = 0;
    virtual void showMessage(const QString& text) const = 0;
    // One line in the status bar, kept until the pointer goes to another
    // block.
    virtual void showStatus(const QString& text) = 0;
};
