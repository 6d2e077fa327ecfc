#pragma once

#include <QUndoCommand>

class DocumentContext;

// A step of the editor's history. The editor builds the step and pushes it;
// the push's redo makes the change, every later redo makes it again and
// every undo takes it back. A step keeps what takes its change back.
//
// Some changes are shown while the user makes them: a drag moves the block
// under the pointer, a dialog fills the block it edits, the Size window
// resizes it. Their step is pushed when the gesture ends, and its redo sets
// the flow to what the gesture left, as Qt's own move commands do.
class FlowCommand : public QUndoCommand {
public:
    // Steps of one gesture that merge into one.
    enum MergeId {
        kMoveId = 1,
        kResizeId,
    };

    FlowCommand(DocumentContext& document, const QString& name);

    void undo() final;
    void redo() final;

    // The next undo takes the change back and the step out of the history
    // (see FlowHistory::withdraw).
    void dropOnUndo() { m_dropOnUndo = true; }

protected:
    virtual void apply() = 0;
    virtual void revert() = 0;
    DocumentContext& document() const { return m_document; }

private:
    DocumentContext& m_document;
    bool m_dropOnUndo = false;
};
