/*
 * Examines a whole flow without running it and collects every problem found, not just the first.
 * Connections are checked first, then the presence of a Start block, then each block's action and
 * outgoing connections, and last which blocks a run can reach. That order is also the order of the
 * results. The last step depends on the earlier ones: it walks from the Start block found before
 * and is left out if any connection has a missing end.
 */
#include "FlowChecker.h"

#include "ActionCode.h"
#include "BuiltinFunction.h"
#include "DocumentContext.h"
#include "TextHelpers.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {

// Counts the connections that the caption selects among those leaving one block, so the caller can
// tell a missing branch from a doubled one.
int countBranches(const QList<cLine*>& outgoing, const QString& caption)
{
    int count = 0;
    for (const cLine* line : outgoing)
        count += CaptionSelects(line->sCaption(), caption);
    return count;
}

// The blocks a run can reach from the Start block it begins with, following
// only the connections that the run follows.
QSet<QString> reachedFrom(const cBlock& start, const Block_Collection& blocks, const Line_Collection& lines,
                          const QStringList& branches)
{
    // A tag is entered here at the moment its block is queued, so no tag is queued twice and the
    // walk ends even when the flow loops back.
    QSet<QString> reached{start.TagID()};
    QList<const cBlock*> waiting{&start};
    while (!waiting.isEmpty()) {
        const cBlock* block = waiting.takeLast();
        const ActionCode code = actionCodeOf(block->zAction);
        // A run ends at Stop, so connections drawn out of it make nothing reachable.
        if (code == ActionCode::Stop)
            continue;
        // A condition is followed along both branches, as its outcome is not known here; other
        // blocks are followed once, with no caption.
        const QStringList captions = isCondition(code) ? branches : QStringList{QString()};
        for (const QString& caption : captions) {
            const cLine* line = lines.followed(block->TagID(), caption);
            if (!line)
                continue;
            const auto target = blocks.findByTag(line->sTo());
            if (target && !reached.contains(target->TagID())) {
                reached.insert(target->TagID());
                waiting.append(target.get());
            }
        }
    }
    return reached;
}

} // namespace

QList<FlowChecker::Problem> FlowChecker::problems(const DocumentContext& context)
{
    QList<Problem> problems;
    const Block_Collection& blocks = context.theBlockCollection;
    const Line_Collection& lines = context.theLineCollection;

    bool linesWhole = true;
    int position = 0;
    for (const auto& line : lines) {
        // Numbers connections from 1 in collection order, counting the good ones too.
        ++position;
        // FROM is tested first and a connection gives one problem at most, even if both ends are
        // wrong. With a wrong FROM there is no block to attach the problem to, so its tag stays
        // empty; a wrong TO is attached to the block it leaves.
        if (!blocks.findByTag(line->sFrom()))
            problems.append(
                {QString(),
                 QCoreApplication::translate("FlowChecker", "Line #%1 has wrong FROM").arg(position)});
        else if (!blocks.findByTag(line->sTo()))
            problems.append(
                {line->sFrom(),
                 QCoreApplication::translate("FlowChecker", "Line #%1 has wrong TO").arg(position)});
        else
            continue;
        linesWhole = false;
    }

    // The run begins with the first Start block.
    const cBlock* start = nullptr;
    // Later Start blocks do not replace the first one found.
    for (const auto& block : blocks)
        if (!start && actionCodeOf(block->zAction) == ActionCode::Start)
            start = block.get();
    if (!start)
        problems.append({QString(), QCoreApplication::translate("FlowChecker", "Block: START - not found!")});

    const QString yes = QStringLiteral("YES");
    const QString no = QStringLiteral("NO");
    for (const auto& block : blocks) {
        const QString& action = block->zAction;
        const QString tag = block->TagID();
        const ActionCode code = actionCodeOf(action);
        const auto report = [&](const QString& text) { problems.append({tag, text}); };
        if (code == ActionCode::Unknown) {
            report(QCoreApplication::translate("FlowChecker", "Block: %1 - UNKNOWN ACTION!: %2")
                       .arg(tag, action));
            // What an unknown action needs from its connections cannot be judged, so it gives this
            // one problem and no further ones.
            continue;
        }
        if (code == ActionCode::Start) {
            // Applies to each Start block, not only the one the run begins with. Connections from
            // a missing block are passed over, as they were reported above.
            for (const auto& line : lines)
                if (line->sTo() == tag && blocks.findByTag(line->sFrom()))
                    report(QCoreApplication::translate("FlowChecker",
                                                       "Block: %1 - a connection leads into START from: %2")
                               .arg(tag, line->sFrom()));
        }
        if (code == ActionCode::Function && builtinFunctionOf(block->zParam1) == BuiltinFunction::None) {
            // Resolved as a call resolves it: in the flow's folder, the
            // file's name without regard to case.
            const QString file = block->zParam1 + QStringLiteral(".ztp");
            // The folder and the name are joined as they are, so currentFolder has to end with a
            // separator. The isFile() test below rules out a folder that happens to bear the
            // file's name.
            const QString found = FindFileNoCase(context.currentFolder + file);
            if (found.isEmpty() || !QFileInfo(found).isFile())
                report(QCoreApplication::translate("FlowChecker", "Block: %1 - flow file not found: %2")
                           .arg(tag, file));
        }
        if (code == ActionCode::Stop)
            continue;
        const QList<cLine*>& outgoing = lines.linesFrom(tag);
        if (isCondition(code)) {
            // The branches are judged separately: a condition with two YES connections and no NO
            // gives two problems, one for each branch.
            for (const QString& branch : {yes, no}) {
                const int count = countBranches(outgoing, branch);
                if (count == 0)
                    report(QCoreApplication::translate("FlowChecker", "Block: %1 - no connection with: %2")
                               .arg(tag, branch));
                else if (count > 1)
                    report(
                        QCoreApplication::translate(
                            "FlowChecker", "Block: %1 - %2 connections with: %3, only the first is followed")
                            .arg(tag)
                            .arg(count)
                            .arg(branch));
            }
        } else if (outgoing.isEmpty()) {
            report(QCoreApplication::translate("FlowChecker", "Block: %1 - NOT CONNECTED!").arg(tag));
        } else if (outgoing.size() > 1) {
            report(QCoreApplication::translate("FlowChecker",
                                               "Block: %1 - %2 connections out, only the first is followed")
                       .arg(tag)
                       .arg(outgoing.size()));
        }
    }

    // Which blocks the run never reaches means something only when it can
    // start and every connection leads somewhere.
    if (start && linesWhole) {
        const QSet<QString> reached = reachedFrom(*start, blocks, lines, {yes, no});
        for (const auto& block : blocks)
            if (!reached.contains(block->TagID()))
                problems.append({block->TagID(), QCoreApplication::translate(
                                                     "FlowChecker", "Block: %1 - never reached from START")
                                                     .arg(block->TagID())});
    }
    return problems;
}

// Gives the same problems in the same order as plain texts, without the block tags.
QStringList FlowChecker::check(const DocumentContext& context)
{
    QStringList texts;
    for (const Problem& problem : problems(context))
        texts << problem.text;
    return texts;
}
