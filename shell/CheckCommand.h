#pragma once

#include <QString>
#include <QTextStream>

// `zentrel --check FLOW.ztp`: loads the flow without a display and prints
// each problem on `err`, one per line. Returns the exit status: 0 nothing
// found, 1 problems found, 2 the file cannot be read at all.
int runCheckCommand(const QString& path, QTextStream& err);
