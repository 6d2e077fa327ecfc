/*
 * Checks that a watcher which remembers file identities drops one as soon as its file changes, and
 * keeps it while only neighbouring files change. Each test asks for an identity, alters the
 * temporary folder, and reads the result back through the remembered count and a fresh identity.
 * Changes show up only after sync(), so the tests that expect an effect call it between the change
 * and the checks.
 */
#include "FlowFileWatch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The constructor uses EXPECT because the ASSERT macros return from the function, which a
// constructor does not allow.
class FlowFileWatchTest : public testing::Test {
protected:
    FlowFileWatchTest()
    {
        flow = dir.filePath(QStringLiteral("flow.ztp"));
        other = dir.filePath(QStringLiteral("other.ztp"));
        EXPECT_TRUE(writeAll(flow, "first version"));
        EXPECT_TRUE(writeAll(other, "another flow"));
        // Identities of files changed moments ago are never remembered.
        QThread::msleep(80);
    }

    QTemporaryDir dir;
    QString flow;
    QString other;
    FlowFileWatch watch;
};

struct Change {
    const char* name;
    // Returns void so that the lambdas can use ASSERT macros, which need a void function.
    std::function<void(const QString& flow, const QString& folder)> make;
    bool flowStays; // the file still exists afterwards
};

class FlowFileWatchChange : public FlowFileWatchTest, public testing::WithParamInterface<Change> {};

TEST_P(FlowFileWatchChange, IsNoticedAtTheNextSync)
{
    const FileIdentity before = watch.identity(flow);
    ASSERT_TRUE(before.valid());
    ASSERT_EQ(watch.remembered(), 1);
    // Asking again must give an equal identity, or the inequality checked after the change would
    // prove nothing.
    EXPECT_TRUE(watch.identity(flow) == before);

    GetParam().make(flow, dir.path());
    watch.sync();

    EXPECT_EQ(watch.remembered(), 0);
    const FileIdentity after = watch.identity(flow);
    EXPECT_EQ(after.valid(), GetParam().flowStays);
    EXPECT_FALSE(after == before);
    // A surviving file must match an identity taken afresh from disk; a deleted one only has to be
    // invalid.
    EXPECT_TRUE(after == FileIdentity::of(flow) || !after.valid());
}

INSTANTIATE_TEST_SUITE_P(
    Table, FlowFileWatchChange,
    testing::Values(
        Change{"writtenInPlace",
               [](const QString& f, const QString&) { ASSERT_TRUE(writeAll(f, "second one")); }, true},
        Change{"renamedOver",
               [](const QString& f, const QString& folder) {
                   const QString fresh = folder + QStringLiteral("/fresh.tmp");
                   ASSERT_TRUE(writeAll(fresh, "second one"));
                   // QFile::rename refuses to replace an existing file, while the POSIX call swaps
                   // the new one in under the old name.
                   ASSERT_EQ(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(f).constData()),
                             0);
               },
               true},
        Change{"deleted", [](const QString& f, const QString&) { ASSERT_TRUE(QFile::remove(f)); }, false},
        Change{"permissionsChanged",
               [](const QString& f, const QString&) {
                   // Neither text nor size changes here, only the file's metadata.
                   ASSERT_TRUE(QFile::setPermissions(f, QFileDevice::ReadOwner));
               },
               true}),
    [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

TEST_F(FlowFileWatchTest, OtherFilesOfTheFolderLeaveTheIdentityAlone)
{
    const FileIdentity before = watch.identity(flow);
    ASSERT_TRUE(writeAll(other, "changed"));
    // Creating a file alters the folder itself, which must not cost the flow its remembered
    // identity.
    ASSERT_TRUE(writeAll(dir.filePath(QStringLiteral("data.txt")), "new file"));
    watch.sync();
    EXPECT_EQ(watch.remembered(), 1);
    EXPECT_TRUE(watch.identity(flow) == before);
}

TEST_F(FlowFileWatchTest, FilesThatCouldChangeUnseenAreAskedEveryTime)
{
    // Changed moments ago: another change could keep its size and times.
    ASSERT_TRUE(writeAll(flow, "just written"));
    EXPECT_TRUE(watch.identity(flow).valid());
    // A second name elsewhere could change it without an event here.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("elsewhere"))));
    ASSERT_EQ(::link(QFile::encodeName(other).constData(),
                     QFile::encodeName(dir.filePath(QStringLiteral("elsewhere/linked.ztp"))).constData()),
              0);
    EXPECT_TRUE(watch.identity(other).valid());
    // No such file.
    EXPECT_FALSE(watch.identity(dir.filePath(QStringLiteral("missing.ztp"))).valid());
    // All three answers above came without an entry being stored, the valid ones included.
    EXPECT_EQ(watch.remembered(), 0);
}

} // namespace
