#pragma once

#include <QString>

// Starts the program as the command line and the settings file beside it
// say: the editor (with the flow named on the command line, or an empty
// chart after verifying the file association) or, in a made executable,
// a run of its start-up flow with the editor never shown. Runs the user
// interface until the program ends and returns the exit status.
int runEditor(int& argc, char** argv, const QString& commandLine);
