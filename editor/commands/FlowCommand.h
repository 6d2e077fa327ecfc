#pragma once

#include <QUndoCommand>

class DocumentContext;

// A step of the editor's history. The editor makes its change first, the
// way it always has (a dialog stores its entries, a drag moves the block),
// and then pushes the step that records it: the push's redo does nothing,
// every later redo and undo makes the change again or takes it back.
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

protected:
    virtual void apply() = 0;
    virtual void revert() = 0;
    DocumentContext& document() const { return m_document; }

private:
    DocumentContext& m_document;
    bool m_pushedDone = true;
};
