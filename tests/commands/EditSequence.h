#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <random>

// One seeded random sequence of editing operations made through the
// editor's own history steps, on a document without a window, and the
// properties its history must keep:
//  1. undoing every step gives the flow's text as it started, byte for byte;
//  2. redoing every step gives its text as it ended;
//  3. undo and redo at random points give, each time, exactly the text the
//     flow had when the history last stood at that place.
// The text is always the one the document's own writer saves. The same
// seed gives the same sequence, so a failure is reproduced by its seed.
class EditSequence {
public:
    // Starts from the flow file `startFlow`, or from a flow made from the
    // seed when it is empty. `clipboard` is what Paste finds before the
    // sequence copies anything (a saved flow's text, say).
    EditSequence(unsigned seed, QString startFlow, QByteArray clipboard = QByteArray());

    // Runs `operations` operations and checks the history. Returns an empty
    // text when every property holds, else what went wrong, and where.
    QString run(int operations = 50);

    // The operations tried, one name each, in order (a skipped one too).
    const QStringList& log() const { return m_log; }
    // The steps the history held at the end.
    int steps() const { return m_steps; }

private:
    std::mt19937 m_random;
    QString m_startFlow;
    QByteArray m_clipboard;
    QStringList m_log;
    int m_steps = 0;
};
