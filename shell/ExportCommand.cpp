#include "ExportCommand.h"

#include "Canvas.h"
#include "CaptionMetrics.h"
#include "ChartPicture.h"
#include "DocumentContext.h"
#include "IMessageSink.h"
#include "PythonExport.h"
#include "TerminalRunHost.h"
#include "TextHelpers.h"

#include <QDir>
#include <QFileInfo>

namespace {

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

// Loads the flow as --run does, with its messages; false when it cannot.
bool loadFlow(DocumentContext& document, TerminalSink& sink, const QString& path)
{
    const QString found = FindFileNoCase(QFileInfo(path).absoluteFilePath());
    if (found.isEmpty() || !QFileInfo(found).isFile()) {
        sink.ShowMessage(QStringLiteral("File: ") + path + QLatin1String(kCrLf) +
                         QStringLiteral("Not found"));
        return false;
    }
    document.currentFolder = GetFolder(found);
    if (document.load_FILE(found))
        return true;
    // A file that vanished since it was found reports nothing itself.
    if (sink.count == 0)
        sink.ShowMessage(QStringLiteral("File: ") + path + QLatin1String(kCrLf) +
                         QStringLiteral("Not found"));
    return false;
}

int exportPicture(const QString& flowPath, const QString& outPath, TerminalSink& sink, ConnectionStyle style)
{
    DocumentContext document;
    document.messages = &sink;
    CaptionMetrics metrics;
    document.metrics = &metrics;
    // The canvas is never shown: it lays out the blocks and routes the
    // connections exactly as the editor's canvas does, and paints them.
    Canvas canvas(document);
    canvas.setConnectionStyle(style);
    document.setHost(&canvas);
    if (!loadFlow(document, sink, flowPath))
        return 2;
    QString error;
    if (!ChartPicture(canvas).save(outPath, 1.0, &error)) {
        sink.ShowMessage(error);
        return 2;
    }
    return 0;
}

int exportPython(const QString& flowPath, const QString& outPath, TerminalSink& sink)
{
    QString error;
    if (PythonExport::writeProgram(flowPath, outPath, &error))
        return 0;
    sink.ShowMessage(error);
    return 2;
}

} // namespace

int runExportCommand(const QString& flowPath, const QString& outPath, QTextStream& err,
                     const QString& connections)
{
    TerminalSink sink(err);
    // The picture does not follow the editor's remembered choice: a script
    // gets the same picture on every machine.
    ConnectionStyle style = ConnectionStyle::RightAngle;
    if (!connections.isEmpty())
        ConnectionStyleSetting::parse(connections, &style);
    if (ChartPicture::formatFor(outPath))
        return exportPicture(flowPath, outPath, sink, style);
    if (outPath.endsWith(QStringLiteral(".py"), Qt::CaseInsensitive))
        return exportPython(flowPath, outPath, sink);
    sink.ShowMessage(QStringLiteral("Cannot export to ") + QDir::toNativeSeparators(outPath) +
                     QStringLiteral(": the name must end in .png, .svg, .pdf or .py."));
    return 2;
}
