/*
 * Turns the program's arguments into one CommandLine value and supplies the help text. The first
 * argument selects a branch, and each branch checks how many arguments there are before it reads
 * further ones, then returns by itself. The longer forms of --run and --export are tested before
 * the plain ones, which would otherwise take their second word for a file. Wrong usage comes back
 * as Mode::Invalid with a sentence in error. Whether a named file exists is not looked at here.
 */
#include "CommandLine.h"

#include "TextHelpers.h"

CommandLine CommandLine::parse(const QStringList& arguments)
{
    CommandLine result;
    // With no arguments the defaults stand: Mode::Editor and an empty file.
    if (arguments.isEmpty())
        return result;

    const QString& first = arguments.front();
    // Shared by the options that take a single flow file. It fills the captured result and returns
    // a copy, so a branch can return the call directly.
    const auto needsFile = [&](Mode mode) {
        // The count includes the option itself, hence 2. It is tested first so that arguments[1]
        // is not read when the option stands alone.
        if (arguments.size() != 2 || arguments[1].isEmpty()) {
            result.mode = Mode::Invalid;
            result.error = first + QStringLiteral(" takes exactly one flow file.");
        } else {
            result.mode = mode;
            result.file = arguments[1];
        }
        return result;
    };
    // The size test guards arguments[1]. Once --coverage is seen, this branch answers for good:
    // "--run --coverage" alone is an error here and does not fall through to run a file of that
    // name.
    if (first == u"--run" && arguments.size() > 1 && arguments[1] == u"--coverage") {
        // The four are --run, --coverage, the report and the flow, in that order; the report comes
        // before the flow.
        if (arguments.size() != 4 || arguments[2].isEmpty() || arguments[3].isEmpty()) {
            result.mode = Mode::Invalid;
            result.error = QStringLiteral("--run --coverage takes a report file and a flow file.");
        } else {
            // The mode is the same as for a plain --run; only a non-empty coverage tells the two
            // apart.
            result.mode = Mode::Run;
            result.coverage = arguments[2];
            result.file = arguments[3];
        }
        return result;
    }
    if (first == u"--run")
        return needsFile(Mode::Run);
    if (first == u"--check")
        return needsFile(Mode::Check);
    // The style is accepted only directly after --export. Placed later, as in "--export a.ztp
    // b.png --connections straight", it reaches the plain branch below, which refuses five
    // arguments.
    if (first == u"--export" && arguments.size() > 1 && arguments[1] == u"--connections") {
        // The style in arguments[2] is left out of the test for empty text because the comparison
        // that follows refuses an empty one as well.
        if (arguments.size() != 5 || arguments[3].isEmpty() || arguments[4].isEmpty()) {
            result.mode = Mode::Invalid;
            result.error =
                QStringLiteral("--export --connections takes a style, a flow file and an output file.");
        } else if (arguments[2] != u"straight" && arguments[2] != u"right-angle") {
            // The comparison is exact, so "Straight" ends here too. An accepted style is therefore
            // never empty, and an empty connections keeps meaning that none was given.
            result.mode = Mode::Invalid;
            result.error = QStringLiteral("--connections takes straight or right-angle.");
        } else {
            result.mode = Mode::Export;
            result.connections = arguments[2];
            result.file = arguments[3];
            result.output = arguments[4];
        }
        return result;
    }
    // Both options take an input and an output, so they share the checks and differ only in the
    // mode. The extension of the output is not examined here.
    if (first == u"--export" || first == u"--tidy") {
        if (arguments.size() != 3 || arguments[1].isEmpty() || arguments[2].isEmpty()) {
            result.mode = Mode::Invalid;
            result.error = first + QStringLiteral(" takes a flow file and an output file.");
        } else {
            result.mode = first == u"--export" ? Mode::Export : Mode::Tidy;
            result.file = arguments[1];
            result.output = arguments[2];
        }
        return result;
    }
    if (first == u"--help" || first == u"-h") {
        // The option counts itself, so a size of 1 means that nothing follows it.
        result.mode = arguments.size() == 1 ? Mode::Help : Mode::Invalid;
        if (result.mode == Mode::Invalid)
            result.error = QStringLiteral("--help takes no arguments.");
        return result;
    }
    if (first == u"--version") {
        result.mode = arguments.size() == 1 ? Mode::Version : Mode::Invalid;
        if (result.mode == Mode::Invalid)
            result.error = QStringLiteral("--version takes no arguments.");
        return result;
    }
    // This has to come after the known options, since they begin with two dashes as well. A single
    // dash is not caught: "-x" goes on as a file name.
    if (first.startsWith(u"--")) {
        result.mode = Mode::Invalid;
        result.error = QStringLiteral("Unknown option: ") + first;
        return result;
    }
    // A path with blanks may arrive split into several arguments when the
    // caller did not quote it; they are one path.
    result.file = StripQuotes(arguments.join(QLatin1Char(' ')));
    // The mode is still Editor. Only the first argument is tested as an option, so "a.ztp --run"
    // becomes one path with a blank in it. The pieces "my" and "flow.ztp" give "my flow.ztp", but
    // a double blank that was split away comes back as one.
    return result;
}

// The text is written by hand, apart from parse, so a change to an option or its arguments has to
// be made in both. It ends with a line break of its own.
QString CommandLine::usage()
{
    return QStringLiteral(
        "Usage: zentrel [FLOW.ztp]\n"
        "       zentrel --run [--coverage FILE] FLOW.ztp\n"
        "       zentrel --check FLOW.ztp\n"
        "       zentrel --export [--connections STYLE] FLOW.ztp OUT.png|OUT.svg|OUT.pdf|OUT.py\n"
        "       zentrel --tidy FLOW.ztp OUT.ztp\n"
        "       zentrel --help | --version\n"
        "\n"
        "Without options, opens the editor, with the flow file if one is given.\n"
        "  --run FLOW.ztp    runs the flow on the terminal without any window: what the\n"
        "                    flow prints goes to standard output, its messages to\n"
        "                    standard error, and Input blocks read standard input.\n"
        "                    Exit status 0 when the flow reached its Stop block, 1 when\n"
        "                    the run ended any other way, 2 when the flow could not be\n"
        "                    loaded or the arguments are wrong.\n"
        "  --run --coverage FILE FLOW.ztp\n"
        "                    runs as --run does, then writes FILE, tab-separated: the\n"
        "                    line \"flow block count\" and one line per block of every\n"
        "                    flow the run entered, with how often it ran (0: never),\n"
        "                    even when the run failed. Exit status 2 when FILE cannot\n"
        "                    be written.\n"
        "  --check FLOW.ztp  reports the problems of a flow without running it, one per\n"
        "                    line on standard error. Exit status 0 when it found none,\n"
        "                    1 when it found some, 2 when the flow could not be loaded.\n"
        "  --export FLOW.ztp OUT\n"
        "                    writes the whole chart as a picture without any window:\n"
        "                    a PNG image, an SVG drawing or a PDF page, chosen by\n"
        "                    OUT's extension; or, for OUT.py, a Python 3 program\n"
        "                    that runs as --run runs the flow and the flows it calls.\n"
        "                    Exit status 0 when OUT was written, 2\n"
        "                    when the flow could not be loaded or OUT could not be\n"
        "                    written. Connections are drawn at right angles around\n"
        "                    the blocks; --connections straight draws them as\n"
        "                    straight lines from block to block.\n"
        "  --tidy FLOW.ztp OUT.ztp\n"
        "                    writes a copy of the flow laid out anew: Start at the\n"
        "                    top, the flow running down the page, each junction's\n"
        "                    YES below it and its NO to the side, no two blocks\n"
        "                    overlapping. Exit status 0 when OUT was written, 2 when\n"
        "                    the flow could not be loaded, could not be laid out or\n"
        "                    OUT could not be written.\n"
        "  --help            shows this text.\n"
        "  --version         shows the program's version.\n");
}
