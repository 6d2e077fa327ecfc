// What a flow takes along to another folder, and Make Executable copying it.
#include "FlowBundle.h"
#include "ExecutableMaker.h"
#include "FlowText.h"
#include "QStringPrinter.h"
#include "TestFiles.h"
#include "WindowDefinition.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using TestFiles::readAll;
using TestFiles::writeAll;

// main calls Fact (on disk as fact.ztp), the built-in Fix and a flow that is
// not there, and opens a window whose load event and button call two more
// flows; the load flow puts a picture into the window by its name.
class Bundle : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(flows()));
        // The window names its flows in two places: the button's function1 and the list of events.
        // The second event is empty and must not count as a missing flow.
        WindowDefinition::ObjectRecord button;
        button.type = "CMD";
        button.name = "Button1";
        button.text = "Go";
        button.function1 = "w_click";
        FlowText()
            .block("id1", "START")
            .block("id2", "FUNCTION", "Fact", "n", "f")
            .block("id3", "FUNCTION", "Fix", "f", "f")
            .block("id4", "FUNCTION", "gone", "", "")
            .block("id5", "WINDOW", WindowDefinition::writeSize(3000, 2000),
                   WindowDefinition::writeObject(button), WindowDefinition::writeEvents({"w_load", ""}))
            .block("id6", "STOP")
            .writeTo(flows(), "main.ztp");
        // The block says "Fact" but the file is in lower case, so the flow has to be found under a
        // name written differently.
        plain("fact.ztp");
        plain("w_click.ztp");
        // The picture is named only in this definition, inside quotes, so collecting it means
        // looking into a flow that is itself reached only through the window.
        FlowText()
            .block("id1", "START")
            .block("id2", "DEFINITION", "Map.IMAGE", "\"map.png\"")
            .block("id3", "STOP")
            .writeTo(flows(), "w_load.ztp");
        ASSERT_TRUE(writeAll(flows() + "map.png", "picture"));
        // No flow names this file, so lying in the same folder must not be enough to take it
        // along.
        ASSERT_TRUE(writeAll(flows() + "unrelated.ztp", "not needed"));

        ASSERT_TRUE(writeAll(app() + "zentrel", "the program"));
        ASSERT_TRUE(QDir().mkpath(out()));
    }
    // Writes the smallest flow, START joined to STOP, which refers to nothing else.
    void plain(const QString& name)
    {
        FlowText().block("id1", "START").block("id2", "STOP").line("id1", "id2").writeTo(flows(), name);
    }
    QString flows() const { return dir.path() + "/flows/"; }
    QString app() const { return dir.path() + "/app/"; }
    QString out() const { return dir.path() + "/out/"; }
    QTemporaryDir dir;
};

TEST_F(Bundle, HoldsEveryFlowAndPictureTheRunCanReach)
{
    // The order counts: the main flow, then the flows as they are reached, the load event's before
    // the button's, and the picture last. The built-in Fix appears in neither list, while the
    // absent flow is reported with its extension added.
    const FlowBundle bundle = FlowBundle::collect(flows() + "main.ztp");
    EXPECT_EQ(bundle.files, (QStringList{flows() + "main.ztp", flows() + "fact.ztp", flows() + "w_load.ztp",
                                         flows() + "w_click.ztp", flows() + "map.png"}));
    EXPECT_EQ(bundle.missing, QStringList{"gone.ztp"});
}

TEST_F(Bundle, MakeExecutableCopiesItAndAsksBeforeReplacingADifferentFile)
{
    // Only this file differs from the one in the bundle, so it is the only one to be asked about.
    ASSERT_TRUE(writeAll(out() + "fact.ztp", "the user's own fact.ztp"));
    plain("same.ztp");
    ASSERT_TRUE(QFile::copy(flows() + "w_click.ztp", out() + "w_click.ztp")); // already there, the same
    QStringList asked;
    QStringList written;
    // The second pass works on what the first one left behind, so refusing has to come first. By
    // then the other flows and the picture are already there unchanged, and only fact.ztp remains
    // to be written.
    for (const bool replace : {false, true}) {
        asked.clear();
        const QString error = ExecutableMaker(app() + "zentrel")
                                  .make(
                                      flows() + "main.ztp", out() + "Program1",
                                      [&](const QString& path) {
                                          asked << path;
                                          return replace;
                                      },
                                      &written);
        // A flow that refers to the missing gone.ztp is still made without an error.
        ASSERT_EQ(error, "");
        EXPECT_EQ(asked, QStringList{out() + "fact.ztp"});
        // The program and its .ini are written in both passes and never asked about, even when the
        // second pass finds them there.
        QStringList expected{out() + "Program1", out() + "Program1.ini"};
        // w_click.ztp is in neither list because an identical copy is already in place.
        if (!replace)
            expected << out() + "main.ztp" << out() + "w_load.ztp" << out() + "map.png";
        else
            expected << out() + "fact.ztp";
        EXPECT_EQ(written, expected) << (replace ? "replacing" : "keeping");
        EXPECT_EQ(readAll(out() + "fact.ztp"),
                  replace ? readAll(flows() + "fact.ztp") : QByteArray("the user's own fact.ztp"));
    }
    EXPECT_EQ(readAll(out() + "map.png"), "picture");
    EXPECT_FALSE(QFile::exists(out() + "unrelated.ztp"));
}

TEST_F(Bundle, AFlowBesideTheProgramIsNotCopied)
{
    QStringList written;
    // The target folder is the flows' own, so each flow is already where it would be copied to. No
    // function for asking is passed, as no question should come up.
    ASSERT_EQ(
        ExecutableMaker(app() + "zentrel").make(flows() + "main.ztp", flows() + "Program1", {}, &written),
        "");
    EXPECT_EQ(written, (QStringList{flows() + "Program1", flows() + "Program1.ini"}));
}

} // namespace
