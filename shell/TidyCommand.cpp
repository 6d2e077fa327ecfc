/*
 * Writes a tidied copy of a flow by going through the file twice. The first pass loads it into a
 * throwaway document, only to learn whether it loads and to report why not; the second parses the
 * raw bytes into the record that FlowTidy changes in place and FlowFileWriter turns back into
 * bytes. One TerminalSink carries the messages of both passes, and a failed step ends the command
 * with 2 before the output is touched.
 */
#include "TidyCommand.h"

#include "CaptionMetrics.h"
#include "DocumentContext.h"
#include "FlowFileData.h"
#include "FlowFileReader.h"
#include "FlowFileWriter.h"
#include "FlowTidy.h"
#include "IMessageSink.h"
#include "TerminalRunHost.h"
#include "TextHelpers.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Counts the messages as well as printing them, so that loadable can tell a failure already
// explained from a silent one.
class TerminalSink : public IMessageSink {
public:
    explicit TerminalSink(QTextStream& err) : m_err(err) {}
    void ShowMessage(const QString& text) override
    {
        m_err << TerminalRunHost::terminalText(text) << '\n';
        m_err.flush();
        ++count;
    }
    int count = 0;

private:
    QTextStream& m_err;
};

QString notFound(const QString& path)
{
    return QStringLiteral("File: ") + path + QLatin1String(kCrLf) + QStringLiteral("Not found");
}

// The flow's path as found on disk when it loads as --run loads it, with
// its messages; "" when it does not.
QString loadable(TerminalSink& sink, const QString& path)
{
    const QString found = FindFileNoCase(QFileInfo(path).absoluteFilePath());
    if (found.isEmpty() || !QFileInfo(found).isFile()) {
        sink.ShowMessage(notFound(path));
        return QString();
    }
    DocumentContext document;
    document.messages = &sink;
    document.currentFolder = GetFolder(found);
    if (document.load_FILE(found))
        return found;
    // No message precedes the load in this command, so a count of 0 means load_FILE failed without
    // a word; the user still gets a reason.
    if (sink.count == 0)
        sink.ShowMessage(notFound(path));
    return QString();
}

// True only once the commit has succeeded. Each failure goes through `fail`, which reports and
// returns false in one step.
bool write(const QString& path, const QByteArray& bytes, TerminalSink& sink)
{
    const auto fail = [&](const QString& why) {
        sink.ShowMessage(QCoreApplication::translate("DocumentContext", "Error saving: ") + path +
                         QLatin1String(kCrLf) + why);
        return false;
    };
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return fail(QCoreApplication::translate(
            "DocumentContext", "This is not a plain file, so a flow cannot be saved over it."));
    // The bytes go to a temporary file that takes the target's name at commit, so an earlier
    // failure leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    if (file.write(bytes) != bytes.size()) {
        // Taken before cancelling, so that the text reported is that of the failed write.
        const QString why = file.errorString();
        file.cancelWriting();
        return fail(why);
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace

int runTidyCommand(const QString& flowPath, const QString& outPath, QTextStream& err)
{
    TerminalSink sink(err);
    const QString found = loadable(sink, flowPath);
    if (found.isEmpty())
        return 2;
    // The places and sizes are taken from the file as written: without a
    // canvas the loaded document keeps none.
    QFile in(found);
    if (!in.open(QIODevice::ReadOnly)) {
        sink.ShowMessage(notFound(flowPath));
        return 2;
    }
    FlowFileData flow = FlowFileReader::parse(in.readAll());
    if (!flow.error.isEmpty()) {
        sink.ShowMessage(flow.error);
        return 2;
    }
    CaptionMetrics metrics;
    const QString failed = FlowTidy::tidy(flow, &metrics);
    if (!failed.isEmpty()) {
        sink.ShowMessage(failed);
        return 2;
    }
    return write(outPath, FlowFileWriter::serialize(flow), sink) ? 0 : 2;
}
