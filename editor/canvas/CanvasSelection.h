#pragma once

#include <QStringList>

class Canvas;
class DocumentContext;
class SelectionMarks;
class cBlock;

// What is selected on the canvas: the blocks selected together, by
// identifier, and the document's current and previous block (the pair that
// Connect joins and the dialogs, the status bar and the debugger read). It
// is the one place that changes either, so the two never disagree; the
// marks on the canvas follow it.
class CanvasSelection {
public:
    CanvasSelection(DocumentContext& document, Canvas& canvas);

    // The blocks selected together; the current block is one of them
    // unless nothing is selected.
    const QStringList& tags() const { return m_tags; }
    bool isEmpty() const { return m_tags.isEmpty(); }
    // The blocks of the document's selected pair; nullptr when there is
    // none.
    cBlock* current() const;
    cBlock* previous() const;

    // A press on the block of widget `index`: it becomes the current block
    // and the current one the previous (pressing the current block again
    // keeps the pair). With `toggle` (Ctrl) the block joins the selection
    // or leaves it; a plain press on a selected block keeps the selection,
    // to drag it all.
    void press(int index, bool toggle);
    // Makes the block of widget `index` the current one as a press does,
    // leaving the blocks selected together as they are (the block's
    // context menu).
    void setCurrent(int index);
    // A flow comes onto the canvas: `current` (a widget, or -1) is the
    // current block and there is no previous one.
    void resetPair(int current = -1);
    // The blocks just put in: the last is the current block, as if it had
    // been clicked, and `previous` (the widget current before) the
    // previous one.
    void selectPutIn(const QStringList& tags, int previous);
    void selectOnly(const QStringList& tags);
    // Every block on the canvas.
    void selectAll();
    // Nothing selected together; the pair stays.
    void clear();
    // The canvas's widgets have gone: nothing is marked any more.
    void forgetWidgets();
    // After a step of the history: blocks that have gone leave the
    // selection, and the current block is in it. Returns the current block.
    cBlock* keepWhatIsThere();

    // Shows the selection on the canvas; refresh follows blocks that moved.
    void mark();
    void refreshMarks();

private:
    cBlock* blockAt(int index) const;

    DocumentContext& m_document;
    SelectionMarks* m_marks;
    QStringList m_tags;
};
