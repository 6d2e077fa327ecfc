// The recovery copies on disk: what a copy holds, which copies count as left
// by a crashed editor, and what Discard and a failed write leave behind.
#include "RecoveryStore.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using TestFiles::readAll;
using TestFiles::writeAll;

class RecoveryStoreTest : public ::testing::Test {
protected:
    QString folder() const { return m_dir.path() + "/data/zentrel/recovery/"; }
    QStringList files() const { return QDir(folder()).entryList(QDir::Files, QDir::Name); }
    // A copy written by an editor that has ended without removing it, as a
    // crash leaves it: the files stay, the lock is nobody's.
    QString leaveCopy(const QByteArray& text, const QString& original)
    {
        RecoveryStore gone(folder());
        QString error;
        EXPECT_TRUE(gone.write(text, original, &error)) << error.toStdString();
        return gone.owner();
    }

    QTemporaryDir m_dir;
};

TEST_F(RecoveryStoreTest, ACopyHoldsTheTextAndNamesItsOriginal)
{
    const QString original = m_dir.path() + "/flows/hello.ztp";
    ASSERT_TRUE(writeAll(original, "saved text"));
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    const QString owner = leaveCopy("edited text\r\n", original);

    RecoveryStore next(folder());
    const QList<RecoveryCopy> copies = next.crashedCopies();
    ASSERT_EQ(copies.size(), 1);
    const RecoveryCopy& copy = copies.first();
    EXPECT_EQ(copy.owner, owner);
    EXPECT_EQ(copy.originalPath, original);
    EXPECT_EQ(copy.name(), "hello.ztp");
    EXPECT_FALSE(copy.originalChanged);
    EXPECT_GE(copy.savedAt, before);
    EXPECT_LE(copy.savedAt, QDateTime::currentDateTimeUtc());
    QByteArray text;
    ASSERT_TRUE(RecoveryStore::readText(copy, &text));
    EXPECT_EQ(text, "edited text\r\n");
    EXPECT_EQ(readAll(copy.flowFile), "edited text\r\n");
    // The folder holds the copy's two files and the lock the next store took.
    EXPECT_EQ(files(), (QStringList{owner + ".json", owner + ".lock", owner + ".ztp"}));
}

TEST_F(RecoveryStoreTest, AnUntitledFlowIsKeptToo)
{
    leaveCopy("untitled", QString());
    RecoveryStore next(folder());
    const QList<RecoveryCopy> copies = next.crashedCopies();
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(copies.first().originalPath, QString());
    EXPECT_EQ(copies.first().name(), QString());
    EXPECT_FALSE(copies.first().originalChanged);
}

TEST_F(RecoveryStoreTest, TellsWhetherTheOriginalChangedSince)
{
    struct Case {
        const char* name;
        std::function<void(const QString&)> change;
        bool changed;
    };
    const QList<Case> cases = {
        {"left alone", [](const QString&) {}, false},
        {"rewritten", [](const QString& path) { writeAll(path, "a longer text saved by someone else"); },
         true},
        {"removed", [](const QString& path) { QFile::remove(path); }, true},
    };
    for (const Case& c : cases) {
        const QString original = m_dir.path() + "/flows/" + c.name + ".ztp";
        ASSERT_TRUE(writeAll(original, "saved"));
        const QString owner = leaveCopy("edited", original);
        c.change(original);
        RecoveryStore next(folder());
        bool found = false;
        for (const RecoveryCopy& copy : next.crashedCopies()) {
            if (copy.owner == owner) {
                found = true;
                EXPECT_EQ(copy.originalChanged, c.changed) << c.name;
                next.discard(copy);
            }
        }
        EXPECT_TRUE(found) << c.name;
    }
}

TEST_F(RecoveryStoreTest, ARunningEditorsCopiesAreNotOffered)
{
    RecoveryStore running(folder());
    QString error;
    ASSERT_TRUE(running.write("mine", QString(), &error)) << error.toStdString();
    RecoveryStore second(folder());
    EXPECT_TRUE(second.crashedCopies().isEmpty());
    // Nor does looking take anything away.
    EXPECT_TRUE(running.hasOwn());
    EXPECT_EQ(files().size(), 3);
}

TEST_F(RecoveryStoreTest, ACrashedCopyIsOfferedByOneEditorAtATime)
{
    leaveCopy("left", QString());
    RecoveryStore first(folder());
    RecoveryStore second(folder());
    EXPECT_EQ(first.crashedCopies().size(), 1);
    // Asking again shows the same copy to the editor that holds it.
    EXPECT_EQ(first.crashedCopies().size(), 1);
    EXPECT_TRUE(second.crashedCopies().isEmpty());
}

TEST_F(RecoveryStoreTest, DiscardAndRemoveOwnTakeOnlyTheirCopy)
{
    leaveCopy("left", QString());
    auto editor = std::make_unique<RecoveryStore>(folder());
    const QString owner = editor->owner();
    QString error;
    ASSERT_TRUE(editor->write("own", QString(), &error));
    const QList<RecoveryCopy> copies = editor->crashedCopies();
    ASSERT_EQ(copies.size(), 1);
    editor->discard(copies.first());
    EXPECT_EQ(files(), (QStringList{owner + ".json", owner + ".lock", owner + ".ztp"}));
    editor->removeOwn();
    EXPECT_FALSE(editor->hasOwn());
    EXPECT_EQ(files(), QStringList{owner + ".lock"});
    // The lock goes with the editor.
    editor.reset();
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(RecoveryStoreTest, AFolderThatCannotBeMadeIsAnErrorAndNothingElse)
{
    // A file where the data folder should be: no user, root included, can
    // make a folder below it.
    ASSERT_TRUE(writeAll(m_dir.path() + "/data/zentrel", "in the way"));
    RecoveryStore store(folder());
    QString error;
    EXPECT_FALSE(store.write("text", QString(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(store.hasOwn());
    EXPECT_TRUE(store.crashedCopies().isEmpty());
}

} // namespace
