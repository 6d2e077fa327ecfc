// Feeds arbitrary bytes to the flow file reader, both on its own and through
// load_FILE in the no-GUI mode and in the editor mode (with widgets that only
// remember what was set on them). Besides crashes, hangs and leaks it checks
// that a load fails exactly when the reader says so, that a failure is
// reported, and that whatever loaded is written and read back unchanged. The
// problems --check lists are looked for in every flow that loads.
#include "DocumentContext.h"
#include "FakeDocumentHost.h"
#include "FixedMetrics.h"
#include "FlowChecker.h"
#include "FlowFileReader.h"
#include "FlowFileWriter.h"
#include "FuzzCheck.h"
#include "FuzzFolder.h"
#include "RecordingSink.h"

#include <QSet>

#include <cstddef>
#include <cstdint>

namespace {

bool hasDuplicateIdentifier(const FlowFileData& data)
{
    QSet<QString> seen;
    for (const FlowBlockRecord& r : data.blocks) {
        const QString key = r.tagId.toCaseFolded();
        if (seen.contains(key))
            return true;
        seen.insert(key);
    }
    return false;
}

bool reportedLoadError(const RecordingSink& sink, const QString& path)
{
    return !sink.messages.isEmpty() &&
           sink.messages.last().startsWith(QStringLiteral("Error loading: ") + path);
}

bool anyLoadError(const RecordingSink& sink)
{
    for (const QString& m : sink.messages)
        if (m.startsWith(QStringLiteral("Error loading")))
            return true;
    return false;
}

void checkNoGuiLoad(const QString& path, const FlowFileData& parsed)
{
    DocumentContext doc;
    RecordingSink sink;
    doc.messages = &sink;
    const bool loaded = doc.load_FILE(path);
    fuzzRequire(!doc.bModified, "a load leaves the flow unmodified");
    const bool expected = parsed.error.isEmpty() && !hasDuplicateIdentifier(parsed);
    fuzzRequire(loaded == expected,
                "without widgets a load fails exactly on a reading error or a repeated identifier");
    if (loaded) {
        fuzzRequire(doc.theBlockCollection.Count() == parsed.blocks.size(), "every block record is loaded");
        fuzzRequire(doc.currentFile == path, "a successful load names the flow");
        fuzzRequire(!anyLoadError(sink), "a successful load reports no error");
        // What --check says about a flow that loaded.
        const QStringList problems = FlowChecker::check(doc);
        fuzzRequire(problems.size() <= doc.theLineCollection.Count() + 2 * doc.theBlockCollection.Count() + 1,
                    "at most one problem per connection, two per block and a missing Start");
    } else {
        fuzzRequire(reportedLoadError(sink, path), "a failed load says so, naming the file");
        fuzzRequire(doc.currentFile.isEmpty(), "a failed load leaves the flow untitled");
    }
}

void checkEditorRoundTrip(FuzzFolder& folder, const QString& path)
{
    const FixedMetrics metrics;
    DocumentContext first;
    FakeDocumentHost firstHost(first);
    RecordingSink firstSink;
    first.setHost(&firstHost);
    first.metrics = &metrics;
    first.messages = &firstSink;
    if (!first.load_FILE(path)) {
        fuzzRequire(reportedLoadError(firstSink, path), "a failed load in the editor says so");
        return;
    }
    // Loading may widen blocks for their captions and normalise numbers, so
    // the file as written once is the fixed point to compare with.
    const QByteArray written = FlowFileWriter::serialize(first);
    fuzzRequire(FlowFileReader::parse(written).error.isEmpty(), "what the writer writes reads without error");
    const QString again = folder.write(QStringLiteral("again.ztp"), written);

    DocumentContext second;
    FakeDocumentHost secondHost(second);
    RecordingSink secondSink;
    second.setHost(&secondHost);
    second.metrics = &metrics;
    second.messages = &secondSink;
    fuzzRequire(second.load_FILE(again), "a written flow loads again");
    fuzzRequire(second.theBlockCollection.Count() == first.theBlockCollection.Count(), "no block is lost");
    fuzzRequire(second.theLineCollection.Count() == first.theLineCollection.Count(), "no connection is lost");
    fuzzRequire(FlowFileWriter::serialize(second) == written, "writing and reading again changes nothing");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzFolder folder;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const FlowFileData parsed = FlowFileReader::parse(bytes);
    fuzzRequire(parsed.failedInBlocks ? !parsed.error.isEmpty() : true,
                "a failure among the blocks is described");
    fuzzRequire(parsed.failedInBlocks ? parsed.lines.isEmpty() : true,
                "no connection is read after failing blocks");

    const QString path = folder.write(QStringLiteral("input.ztp"), bytes);
    checkNoGuiLoad(path, parsed);
    checkEditorRoundTrip(folder, path);
    return 0;
}
