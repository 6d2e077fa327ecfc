#include "EditSequence.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QStringList exampleFlows()
{
    const QDir folder(QStringLiteral(ZENTREL_EXAMPLES_DIR));
    QStringList paths;
    for (const QString& name : folder.entryList({QStringLiteral("*.ztp")}, QDir::Files, QDir::Name))
        paths << folder.filePath(name);
    return paths;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// 500 seeded sequences of 50 operations: every odd seed starts from one of
// the shipped examples, every even one from a flow made from the seed; Paste
// first finds another example's text. A failure names its seed and the
// operations, so that EditSequence(seed, ...) repeats it.
TEST(EditSequences, UndoAndRedoGiveBackExactlyTheTextsTheFlowHad)
{
    const QStringList examples = exampleFlows();
    ASSERT_GT(examples.size(), 10);
    int failures = 0;
    int steps = 0;
    for (unsigned seed = 1; seed <= 500; ++seed) {
        const QString start = seed % 2 ? examples[qsizetype(seed / 2) % examples.size()] : QString();
        EditSequence sequence(seed, start, contents(examples[qsizetype(seed * 7) % examples.size()]));
        const QString failure = sequence.run(50);
        steps += sequence.steps();
        if (!failure.isEmpty() && ++failures <= 5)
            ADD_FAILURE() << "seed " << seed << " from "
                          << (start.isEmpty() ? "a generated flow" : qPrintable(start)) << ": "
                          << qPrintable(failure)
                          << "\n  operations: " << qPrintable(sequence.log().join(", "));
    }
    EXPECT_EQ(failures, 0);
    // The sequences did make history: most operations are steps.
    EXPECT_GT(steps, 500 * 20);
}

TEST(EditSequences, TheSameSeedMakesTheSameSequence)
{
    EditSequence a(77, QString());
    EditSequence b(77, QString());
    EXPECT_EQ(a.run(50), QString());
    EXPECT_EQ(b.run(50), QString());
    EXPECT_EQ(a.log(), b.log());
    EXPECT_EQ(a.steps(), b.steps());
}

} // namespace
