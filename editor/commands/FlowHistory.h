#pragma once

#include <QByteArray>
#include <QUndoStack>

class DocumentContext;
class FlowCommand;

// The open flow's history: the steps Undo takes back and Redo makes again.
// While it holds the document's modified mark it is the mark's one owner:
// the flow is modified exactly when the history stands away from its clean
// state, the state last loaded or saved. Edits, loads and saves of the
// document itself leave the mark alone meanwhile.
class FlowHistory : public QUndoStack {
    Q_OBJECT
public:
    // Takes the document's mark, which the empty history makes unmodified.
    explicit FlowHistory(DocumentContext& document, QObject* parent = nullptr);
    ~FlowHistory() override;

    // A change shown while the user makes it, a drag: the flow counts as
    // modified from its first move until its step is pushed, or until the
    // gesture is dropped (false).
    void changeUnderWay(bool underWay);
    // A step the user confirmed: OK in a block dialog, a colour chosen, a
    // step of the Size window, the end of a drag. Pushed like any step, and
    // a change to save even when it changes nothing, so that the flow then
    // has no clean state until it is saved. Ends a change under way.
    void pushConfirmed(QUndoCommand* step);
    // Takes back the last step, which must be `step`, and drops it from the
    // history, Redo included: a placing left without OK.
    void withdraw(FlowCommand* step);

    // A flow just loaded: no steps, and the flow is its file's; `unsaved`
    // when it differs from its file with no step back to it (a recovered
    // copy).
    void restart(bool unsaved = false);
    // Saved: the flow is its file's where the history stands now.
    void saved() { setClean(); }

    // A run loads other flows and leaves the history alone: while it rests
    // the document keeps the mark. Back with the flow it rested on, the
    // history says the mark again; back with another flow (a run that ended
    // in a called flow) it starts anew on that flow, and resume is true.
    void rest();
    bool resume();

signals:
    // The history has said the modified mark anew.
    void modifiedSaid(bool modified);

private:
    void sayModified();

    DocumentContext& m_document;
    bool m_changeUnderWay = false;
    // The flow the history rested on.
    quint64 m_restGeneration = 0;
    QByteArray m_restText;
};
