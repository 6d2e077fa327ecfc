/*
 * Turns the command line into one mode and hands over to the function that does that mode's work,
 * whose result becomes the exit code. Parsing comes before any Qt application object exists, so
 * each mode can create the kind it needs: a plain one for checking and running, a graphical one
 * for drawing and measuring. Only the editor mode leaves the switch.
 */
#include "CheckCommand.h"
#include "CommandLine.h"
#include "CoverageCommand.h"
#include "EditorStart.h"
#include "ExportCommand.h"
#include "TerminalRun.h"
#include "TidyCommand.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[])
{
    // Starts at 1 to leave out the program's own name.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine command = CommandLine::parse(arguments);

    QTextStream out(stdout);
    QTextStream err(stderr);
    switch (command.mode) {
    case CommandLine::Mode::Help:
        out << CommandLine::usage();
        return 0;
    case CommandLine::Mode::Version:
        out << "Zentrel " << ZENTREL_VERSION << '\n';
        return 0;
    case CommandLine::Mode::Invalid:
        err << command.error << '\n' << CommandLine::usage();
        // Help and version return 0, so a script can tell a wrong command line by the 2.
        return 2;
    case CommandLine::Mode::Check: {
        QCoreApplication app(argc, argv);
        return runCheckCommand(command.file, err);
    }
    case CommandLine::Mode::Run: {
        QCoreApplication app(argc, argv);
        QTextStream in(stdin);
        if (!command.coverage.isEmpty())
            return runWithCoverage(command.file, command.coverage, in, out, err, isatty(fileno(stdin)) != 0);
        // The last argument tells whether standard input is a terminal or comes from a pipe or
        // file.
        return runFlowInTerminal(command.file, in, out, err, isatty(fileno(stdin)) != 0);
    }
    case CommandLine::Mode::Export: {
        // Pictures are drawn without a window; a display given on purpose
        // is still used.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt picks its platform while this object is built, so the variable must be set before.
        QApplication app(argc, argv);
        return runExportCommand(command.file, command.output, err, command.connections);
    }
    case CommandLine::Mode::Tidy: {
        // Captions are measured in the blocks' font, without a window.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return runTidyCommand(command.file, command.output, err);
    }
    case CommandLine::Mode::Editor:
        break;
    }
    // The editor takes the arguments as they came: quotes around a path are
    // its own business.
    return runEditor(argc, argv, arguments.join(QLatin1Char(' ')));
}
