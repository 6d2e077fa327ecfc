#pragma once

#include <QString>
#include <QTextStream>

// `zentrel --run --coverage REPORT FLOW.ztp`: runs the flow as `--run` does
// and then writes REPORT, how often each block of every flow the run entered
// was executed, even when the run failed. Returns the exit status of the run,
// or 2 when REPORT cannot be written (reported on `err`).
int runWithCoverage(const QString& flow, const QString& report, QTextStream& in, QTextStream& out,
                    QTextStream& err, bool stdinIsTerminal);
