#pragma once

#include <QString>

class IRunHost;
class ZentrelContext;

// The functions a Function block may name instead of a flow file: CLEAR,
// FIX, FILEDIALOG, EXTRACTFILENAME and the empty name.
class Builtins {
public:
    // Runs the built-in and stores its result into retVar (unless retVar is
    // ""); false, doing nothing, when the name is no built-in. Names compare
    // without regard to case. Throws EngineFault when FIX overflows.
    static bool CallBuiltin(ZentrelContext& context, IRunHost& host, const QString& name,
                            const QString& argument, const QString& retVar);

    // The integer part, towards zero, of the number the text starts with.
    static QString FixNumber(const QString& text);
    // "gif, jpg" -> "gif, jpg files|*.gif;*.jpg"; "" for an empty list.
    static QString BuildFileFilter(const QString& list);
    // The chosen path, or "" when the dialog is cancelled or fails.
    static QString ShowFileDialog(ZentrelContext& context, IRunHost& host, const QString& list);
};
