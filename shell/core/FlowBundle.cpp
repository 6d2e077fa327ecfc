/*
 * Finds the files a flow depends on by walking the calls between flows, breadth first. `collect`
 * keeps a queue of flows still to be read and a set of paths already taken; each flow read can add
 * further flows to the queue, and pictures to the result only. A name that cannot be found is
 * noted and the walk goes on.
 */
#include "FlowBundle.h"

#include "ActionCode.h"
#include "BuiltinFunction.h"
#include "FlowFileReader.h"
#include "TextHelpers.h"
#include "WindowDefinition.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

// A file that is too large or cannot be opened gives a record without blocks: it stays in the
// bundle but leads to no other file.
FlowFileData readFlow(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() > FlowFileReader::kMaxFileSize ||
        !file.open(QIODevice::ReadOnly))
        return {};
    return FlowFileReader::parse(file.readAll());
}

// Whether a Definition block loads a picture of a window by a name written
// into the flow ("Map.IMAGE" = "map.png"), so the file is known before a run.
bool namesPicture(const FlowBlockRecord& block)
{
    // The size check keeps a lone quote mark from counting as both the opening and the closing
    // one.
    return block.param1.endsWith(QLatin1String(".IMAGE"), Qt::CaseInsensitive) && block.param2.size() >= 2 &&
           block.param2.startsWith(QLatin1Char('"')) && block.param2.endsWith(QLatin1Char('"'));
}

} // namespace

FlowBundle FlowBundle::collect(const QString& startFlow)
{
    FlowBundle bundle;
    QSet<QString> seen;
    QStringList waiting;
    // `found` is the path on disk, empty when the search failed; `named` is what goes into
    // `missing` then.
    const auto add = [&](const QString& found, const QString& named, bool isFlow) {
        if (found.isEmpty() || !QFileInfo(found).isFile()) {
            if (!bundle.missing.contains(named))
                bundle.missing << named;
            return;
        }
        const QString path = QFileInfo(found).absoluteFilePath();
        // This ends the walk when flows call each other: if A calls B and B calls A, the second A
        // is dropped here and not queued again.
        if (seen.contains(path))
            return;
        seen.insert(path);
        bundle.files << path;
        if (isFlow)
            waiting << path;
    };
    add(FindFileNoCase(QFileInfo(startFlow).absoluteFilePath()), startFlow, true);

    while (!waiting.isEmpty()) {
        const QString flow = waiting.takeFirst();
        const QString folder = GetFolder(flow);
        const auto call = [&](const QString& name) {
            // Built-in functions have no flow file, so they must not turn up as missing.
            if (builtinFunctionOf(name) != BuiltinFunction::None)
                return;
            const QString file = name + QStringLiteral(".ztp");
            add(FindFileNoCase(folder + file), file, true);
        };
        for (const FlowBlockRecord& block : readFlow(flow).blocks) {
            switch (actionCodeOf(block.action)) {
            case ActionCode::Function:
                call(block.param1);
                break;
            case ActionCode::Window: {
                // The window's own events are in param3, those of its objects in param2. Empty
                // names are skipped, as they name no flow to look for.
                const WindowDefinition::WindowEvents events = WindowDefinition::readEvents(block.param3);
                for (const QString& name : {events.onLoad, events.onResize})
                    if (!name.isEmpty())
                        call(name);
                for (const auto& object : WindowDefinition::readObjects(block.param2))
                    for (const QString& name : {object.function1, object.function2})
                        if (!name.isEmpty())
                            call(name);
                break;
            }
            case ActionCode::Definition:
                if (namesPicture(block)) {
                    const QString name = StripQuotes(block.param2);
                    add(ResolveFlowPath(name, folder), name, false);
                }
                break;
            default:
                break;
            }
        }
    }
    return bundle;
}
