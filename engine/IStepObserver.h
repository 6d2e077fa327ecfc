#pragma once

#include <QString>

class cBlock;

// Watches a run from inside the engine (ExecutionEngine::setStepObserver): a
// tracer, a debugger's breakpoints, a test. The engine does not own it.
//
// When it is called:
// - beforeBlock: once before each block the run executes, after the block has
//   been framed (IRunHost::setSelector) and before any of its action is done.
//   `depth` is the number of calls between flows the run is inside: 0 in the
//   flow the run started with.
// - flowCalled: once a call has loaded the called flow (a Function block, or a
//   call from an event of the program window). `flow` is the name the call
//   gives (no ".ztp"), `from` the Function block, or for an event the block
//   the run stands at, and `depth` counts the new call. The called flow's
//   Start block comes next, asked through beforeBlock as usual.
// - flowReturned: once a Stop block has taken the run back into the calling
//   flow. `flow` is the file name of the flow that was left, `to` the block
//   the run goes on with and `depth` the level returned to. The Stop of the
//   flow the run started with ends the run and returns nowhere: it is not
//   reported. Calls and returns that fail end the run and are not reported.
// - flowShown: the editor has loaded the flow the run is in again to show it
//   (a zero-delay run loads called flows unseen and shows them now and then,
//   and at every pause and end). The document's blocks are new objects with
//   the same identifiers, and the run's current block is the new one.
//
// What Pause means: the run pauses exactly as under the user's Pause (the
// block stays framed, the timer stops, Step is offered), and the block is not
// executed yet: it is the run's current block, and Step or switching Pause
// off executes it. When the run goes on after such a pause, beforeBlock is not
// asked again for that same block (the answer has been given); it is asked
// again when the run comes back to the block later. A pause of the user, or
// of the slowest delay, does not count: the block after it is asked as usual.
//
// Calls and returns are told, not asked: to stop at a call, answer Pause for
// the Start block that follows it.
//
// Re-entrancy: a callback may read the engine and the context, and may end
// the run (ExecutionEngine::cmdStop_Click); the block is then not executed.
// It must not start a run, step, toggle Pause, change the delay or load a
// flow; it must not set another observer or delete itself either. Answer
// Pause instead of calling chkPause_Click. flowCalled, flowReturned and
// flowShown must not change flow files: calls look for changed files only
// after code that could have changed them, and these come at every call.
class IStepObserver {
public:
    enum class Answer { Continue, Pause };

    virtual ~IStepObserver() = default;

    virtual Answer beforeBlock(const cBlock& block, int depth) = 0;
    virtual void flowCalled(const QString& flow, const cBlock& from, int depth) = 0;
    virtual void flowReturned(const QString& flow, const cBlock& to, int depth) = 0;
    virtual void flowShown() {}
};
