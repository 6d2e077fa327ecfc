#pragma once

#include "FlowChecker.h"

#include <QObject>

class MainWindow;
class MessageWindow;
class QAction;
class ZentrelContext;

// "Check Flow" and the check before each run: the problems of the flow on
// the canvas, each a line in the message window. Clicking a line that names
// a block selects that block on the canvas, so a beginner goes straight from
// the problem to its place.
class FlowCheckCommand : public QObject {
    Q_OBJECT
public:
    FlowCheckCommand(MainWindow& window, ZentrelContext& context, MessageWindow& messages);

    // "Check Flow": lists the problems, or says that there are none.
    QAction* checkAction() const { return m_check; }
    // "Check Before Run": when checked, a run starts only from a flow
    // without problems.
    QAction* checkBeforeRunAction() const { return m_beforeRun; }

    // Lists the problems; true when there are none. `sayWhenNone` reports a
    // clean flow too.
    bool checkFlow(bool sayWhenNone);
    // Whether a run may start now: always while the check before a run is
    // off, otherwise only when the check finds nothing.
    bool mayStartRun();

private:
    // The problem's text with its block named by identifier and caption.
    QString namedWithCaption(const FlowChecker::Problem& problem) const;
    void chooseBlock(const QString& tag);

    MainWindow& m_window;
    ZentrelContext& m_context;
    QAction* m_check = nullptr;
    QAction* m_beforeRun = nullptr;
    bool m_editing = true;
};
