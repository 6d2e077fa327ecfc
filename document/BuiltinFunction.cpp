/*
 * Compares the name with each built-in in turn, so "clear" and "CLEAR" both give Clear, while a
 * name that matches none falls through to None.
 */
#include "BuiltinFunction.h"

BuiltinFunction builtinFunctionOf(const QString& name)
{
    if (name.isEmpty())
        return BuiltinFunction::Empty;
    const auto is = [&name](const char* builtin) {
        return name.compare(QLatin1String(builtin), Qt::CaseInsensitive) == 0;
    };
    if (is("CLEAR"))
        return BuiltinFunction::Clear;
    if (is("FIX"))
        return BuiltinFunction::Fix;
    if (is("FILEDIALOG"))
        return BuiltinFunction::FileDialog;
    if (is("EXTRACTFILENAME"))
        return BuiltinFunction::ExtractFileName;
    return BuiltinFunction::None;
}
