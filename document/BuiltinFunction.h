#pragma once

#include <QString>

// The names a Function block may give instead of a flow file. They are
// matched without regard to case; the empty name is a call that does
// nothing.
enum class BuiltinFunction { None, Empty, Clear, Fix, FileDialog, ExtractFileName };

// None when the name is a flow's and not a built-in's.
BuiltinFunction builtinFunctionOf(const QString& name);
