#pragma once

#include <QString>

// Opens the editor (with the flow `file` when it is not "") and runs the
// user interface until the main window closes. Returns the exit status.
int runEditor(int& argc, char** argv, const QString& file);
