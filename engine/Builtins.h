#pragma once

#include "BuiltinFunction.h"

#include <QString>

class IRunHost;
class ZentrelContext;

// The functions a Function block may name instead of a flow file: CLEAR,
// FIX, FILEDIALOG, EXTRACTFILENAME and the empty name.
class Builtins {
public:
    // A call from an event of the program window: runs the built-in on the
    // argument read as a plain operand and stores its result into retVar
    // (unless retVar is ""); false, doing nothing, when the name is no
    // built-in. Names compare without regard to case. Throws EngineFault
    // when FIX overflows.
    static bool CallBuiltin(ZentrelContext& context, IRunHost& host, const QString& name,
                            const QString& argument, const QString& retVar);
    // Whether the built-in reads an argument: FIX, FILEDIALOG and
    // EXTRACTFILENAME. FIX reads it as a number.
    static bool takesArgument(BuiltinFunction builtin);
    // The built-in's result for the argument's value, its quotes already
    // removed. Throws EngineFault when FIX overflows.
    static QString run(ZentrelContext& context, IRunHost& host, BuiltinFunction builtin,
                       const QString& argument);

    // The integer part, towards zero, of the number the text starts with.
    static QString FixNumber(const QString& text);
    // "gif, jpg" -> "gif, jpg files|*.gif;*.jpg"; "" for an empty list.
    static QString BuildFileFilter(const QString& list);
    // The chosen path, or "" when the dialog is cancelled or fails.
    static QString ShowFileDialog(ZentrelContext& context, IRunHost& host, const QString& list);
};
