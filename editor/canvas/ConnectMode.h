#pragma once

class ICanvasEditor;
class cBlock;

// Connecting: the previous block of the selected pair to the current one,
// as the edit bar's Connect or Automatic Connect after a placing or a drag.
class ConnectMode {
public:
    explicit ConnectMode(ICanvasEditor& editor) : m_editor(editor) {}

    // `warn`: a pair already connected says "Already connected!"; Automatic
    // Connect skips it without a word.
    void connectPair(bool warn);
    // Whether a connection out of the block is its YES branch.
    bool hasYesBranch(const cBlock& block) const;

private:
    ICanvasEditor& m_editor;
};
