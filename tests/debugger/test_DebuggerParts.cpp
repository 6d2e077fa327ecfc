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

// Arrays are compared by the elements they share, never by their text: a 10
// million element array at every pause would otherwise be made into text.
TEST(VariableChanges, AnArrayIsChangedWhenAnElementWasWrittenOrTheArrayReplaced)
{
    MessageLog log;
    VariableStore vars(log);
    VariableChanges changes;
    vars.setValue("big", VariableValue::fromArray(ArrayValue(10'000'000)));
    vars.setValue("small", VariableValue::fromArray(ArrayValue(3)));
    vars.setValue("other", VariableValue::fromArray(ArrayValue(2)));
    changes.pause(vars);

    // Untouched since the last pause: unchanged, however large.
    changes.pause(vars);
    EXPECT_EQ(changes.changedCount(), 0);

    vars.setElementAt(vars.FindVar("small"), 1, VariableValue::fromText("7"));
    vars.setValue("other", VariableValue::fromText("x"));
    changes.pause(vars);
    EXPECT_FALSE(changes.isChanged("big"));
    ASSERT_TRUE(changes.isChanged("small"));
    EXPECT_FALSE(changes.isNew("small"));
    // The value before keeps the old elements, and the tooltip shows it abridged.
    const VariableValue before = changes.oldValueOf("small");
    ASSERT_TRUE(before.isArray());
    EXPECT_EQ(before.array().elementText(1), "0");
    EXPECT_EQ(vars.arrayAt(vars.FindVar("small"))->elementText(1), "7");
    EXPECT_EQ(changes.oldValue("small"), "[0, 0, 0]");
    ASSERT_TRUE(changes.isChanged("other"));
    EXPECT_EQ(changes.oldValue("other"), "[0, 0]");

    // An array taking a text's place is a change, and the big one's tooltip
    // is abridged.
    vars.setValue("other", VariableValue::fromArray(ArrayValue(1)));
    vars.setElementAt(vars.FindVar("big"), 0, VariableValue::fromText("5"));
    changes.pause(vars);
    EXPECT_EQ(changes.oldValue("other"), "x");
    ASSERT_TRUE(changes.isChanged("big"));
    EXPECT_TRUE(changes.oldValue("big").endsWith(QString::fromUtf8("… 10000000 elements]")));
    EXPECT_LT(changes.oldValue("big").size(), 80);
    EXPECT_FALSE(changes.isChanged("small"));
}

} // namespace
