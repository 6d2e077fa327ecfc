#include "CheckCommand.h"

#include "DocumentContext.h"
#include "FlowChecker.h"
#include "IMessageSink.h"
#include "TextHelpers.h"

#include <QDir>
#include <QFileInfo>

namespace {

// One problem per output line: the line breaks inside a message become
// blanks.
class LineSink : public IMessageSink {
public:
    explicit LineSink(QTextStream& out) : m_out(out) {}
    void ShowMessage(const QString& text) override
    {
        QString line = text;
        line.replace(QLatin1String(kCrLf), QStringLiteral(" "));
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        line.replace(QLatin1Char('\r'), QLatin1Char(' '));
        m_out << line << '\n';
        ++count;
    }
    int count = 0;

private:
    QTextStream& m_out;
};

} // namespace

int runCheckCommand(const QString& path, QTextStream& err)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QString found = FindFileNoCase(absolute);
    if (found.isEmpty() || QFileInfo(found).isDir()) {
        err << "File: " << path << " Not found" << '\n';
        err.flush();
        return 2;
    }
    if (!QFileInfo(found).isReadable()) {
        err << "File: " << path << " cannot be read" << '\n';
        err.flush();
        return 2;
    }
    DocumentContext document;
    LineSink sink(err);
    document.messages = &sink;
    document.currentFolder = GetFolder(found);
    // A flow that cannot be loaded is not one with problems to mend but one
    // that cannot be checked at all, as with --run: the load message says why.
    if (!document.load_FILE(found)) {
        err.flush();
        return 2;
    }
    for (const QString& problem : FlowChecker::check(document))
        sink.ShowMessage(problem);
    err.flush();
    return sink.count == 0 ? 0 : 1;
}
