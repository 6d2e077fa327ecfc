#pragma once

#include "CallStack.h"
#include "Console.h"
#include "DocumentContext.h"
#include "MessageLog.h"
#include "VariableStore.h"

#include <QString>

// Everything a running program shares: the open flow, the run's stores and
// the window-state flags. One object per program (tests make several); there
// is no global state.
class ZentrelContext {
public:
    ZentrelContext();
    ~ZentrelContext();
    ZentrelContext(const ZentrelContext&) = delete;
    ZentrelContext& operator=(const ZentrelContext&) = delete;

    // Declared first: the stores and the document report through it.
    MessageLog messages;
    DocumentContext doc;
    VariableStore vars;
    CallStack stack;
    Console console;

    bool bRunAsExecutable = false;
    bool bScreenShown = false;
    bool bMessageShown = false;
    bool bEndWhenWindowsClosed = false;
    bool bWindowLoaded = false;
    bool bWindowActive = false;
    bool bInWindowResize = false;
    bool bRunTerminated = false;

    QString programFolder; // with a trailing "/"
};
