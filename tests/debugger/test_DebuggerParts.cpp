#include "BreakpointSet.h"
#include "MessageLog.h"
#include "VariableChanges.h"
#include "VariableStore.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(BreakpointSet, KeptPerFileAcrossASaveAndDroppedWhenTheBlockIsGone)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("settings.ini"));
    {
        BreakpointSet set;
        EXPECT_TRUE(set.toggle("/a/main.ztp", "id2"));
        EXPECT_TRUE(set.toggle("/a/main.ztp", "id5"));
        EXPECT_TRUE(set.toggle("/b/main.ztp", "id2"));
        EXPECT_FALSE(set.toggle("/b/main.ztp", "id2"));
        QSettings settings(ini, QSettings::IniFormat);
        set.save(settings);
    }
    BreakpointSet set;
    QSettings settings(ini, QSettings::IniFormat);
    set.load(settings);
    EXPECT_EQ(set.blocksOf("/a/main.ztp"), (QSet<QString>{"id2", "id5"}));
    EXPECT_TRUE(set.blocksOf("/b/main.ztp").isEmpty());

    EXPECT_TRUE(set.keepOnly("/a/main.ztp", {"id1", "id2", "id3"}));
    EXPECT_FALSE(set.keepOnly("/a/main.ztp", {"id2"}));
    EXPECT_EQ(set.blocksOf("/a/main.ztp"), QSet<QString>{"id2"});
    EXPECT_TRUE(set.keepOnly("/a/main.ztp", {}));
    EXPECT_TRUE(set.isEmpty());
}

TEST(VariableChanges, MarksChangedAndNewVariablesFromTheSecondPauseOn)
{
    MessageLog log;
    VariableStore vars(log);
    VariableChanges changes;
    vars.setVar("a", "1");
    vars.setVar("b", "x");
    changes.pause(vars);
    EXPECT_EQ(changes.changedCount(), 0); // the first pause marks nothing

    vars.setVar("a", "2");
    vars.setVar("c", "new");
    changes.pause(vars);
    EXPECT_TRUE(changes.isChanged("a"));
    EXPECT_EQ(changes.oldValue("a"), "1");
    EXPECT_FALSE(changes.isNew("a"));
    EXPECT_TRUE(changes.isChanged("c"));
    EXPECT_TRUE(changes.isNew("c"));
    EXPECT_FALSE(changes.isChanged("b"));

    // Set again to the same value is no change.
    vars.setVar("a", "2");
    changes.pause(vars);
    EXPECT_EQ(changes.changedCount(), 0);

    changes.reset();
    vars.setVar("a", "3");
    changes.pause(vars);
    EXPECT_EQ(changes.changedCount(), 0);
}

} // namespace
