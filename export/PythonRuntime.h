#pragma once

#include <QString>

// The rules of the interpreter in Python, put at the top of every exported
// program: number reading and writing, the variables, the console, the
// built-ins, the call stack, SQL and the failure messages.
namespace PythonRuntime {

// The runtime's source, lines ended by LF.
QString text();

} // namespace PythonRuntime
