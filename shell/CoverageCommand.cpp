/*
 * Runs a flow with a RunDebugger that the started hook creates and the ended hook reads and drops,
 * then writes the saved counts once the run has returned.
 */
#include "CoverageCommand.h"

#include "RunDebugger.h"
#include "TerminalRun.h"

#include <QSaveFile>

#include <memory>

int runWithCoverage(const QString& flow, const QString& report, QTextStream& in, QTextStream& out,
                    QTextStream& err, bool stdinIsTerminal)
{
    std::unique_ptr<RunDebugger> debugger;
    QString counts;
    bool ran = false;
    TerminalRunWatch watch;
    watch.started = [&debugger](ExecutionEngine& engine) {
        debugger = std::make_unique<RunDebugger>(engine);
    };
    watch.ended = [&](ExecutionEngine&) {
        counts = debugger->coverage().report();
        ran = true;
        // Goes while the engine it watches is still there.
        debugger.reset();
    };
    const int status = runFlowInTerminal(flow, in, out, err, stdinIsTerminal, watch);
    // If the ended hook was not called there are no counts, and the report file is left untouched.
    if (!ran)
        return status;

    // QSaveFile replaces the target only at commit, so a failed write keeps an earlier report.
    QSaveFile file(report);
    const QByteArray bytes = counts.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        out.flush();
        err << "Cannot write the coverage file " << report << ": " << file.errorString() << '\n';
        err.flush();
        return 2;
    }
    return status;
}
