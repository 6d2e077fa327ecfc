#pragma once

#include <QString>

// A flow as one Python 3 program (standard library only) that does what
// `zentrel --run` does with it: the same standard output for the same
// standard input, the same messages on standard error, the same exit
// status. Every flow reachable through Function blocks becomes a function
// of the same file, found as the interpreter finds it: from the calling
// flow's folder, without regard to case. A flow that cannot be loaded then
// is exported as the failure the interpreter reports at that call.
namespace PythonExport {

struct Result {
    QString source; // the whole program, lines ended by LF
    QString error;  // why nothing was exported; empty on success
    bool ok() const { return error.isEmpty(); }
};

// The program for the flow file at `flowPath`. Fails only when that flow
// itself cannot be loaded, with the message the interpreter gives.
Result makeProgram(const QString& flowPath);

// makeProgram, written to `outPath` (made executable). False with `error`
// set when the flow cannot be loaded or the file cannot be written.
bool writeProgram(const QString& flowPath, const QString& outPath, QString* error);

} // namespace PythonExport
