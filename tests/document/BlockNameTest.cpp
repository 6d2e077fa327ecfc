/*
 * Checks the name under which a block is mentioned to the user: its identifier followed by its
 * caption in brackets. The caption is worked out from the action and parameters, as the tests set
 * these and nothing else.
 */
#include "BlockName.h"
#include "DocumentContext.h"
#include "FakeDocumentHost.h"

#include <gtest/gtest.h>

namespace {

// An action with its three parameters and the expected name. ADD shows the roles: p1 and p2 are
// the operands and p3 is the target.
struct NameCase {
    const char* action;
    const char* p1;
    const char* p2;
    const char* p3;
    const char* name;
};

class BlockNames : public testing::TestWithParam<NameCase> {
protected:
    BlockNames() : host(doc) { doc.setHost(&host); }
    DocumentContext doc;
    FakeDocumentHost host;
};

// The identifier with the caption the block shows; never the action's code.
TEST_P(BlockNames, AreTheIdentifierWithTheCaption)
{
    const NameCase& c = GetParam();
    const auto block = doc.theBlockCollection.AddShape(0, "id3", 0, 0);
    block->zAction = c.action;
    block->zParam1 = c.p1;
    block->zParam2 = c.p2;
    block->zParam3 = c.p3;
    EXPECT_EQ(BlockName::of(*block).toStdString(), c.name);
    // A second check on top of the exact name: a raw code such as IF_LESS must not appear anywhere
    // in it.
    EXPECT_EQ(BlockName::of(*block).indexOf(QString(c.action)), -1) << "the code shows raw";
}

INSTANTIATE_TEST_SUITE_P(Actions, BlockNames,
                         testing::Values(NameCase{"IF_LESS_EQUAL", "i", "n", "", "id3 (i <= n)"},
                                         NameCase{"IF_LESS", "i", "n", "", "id3 (i < n)"},
                                         NameCase{"INPUT", "Enter n", "n", "", "id3 (\"Enter n\", n)"},
                                         NameCase{"ADD", "i", "1", "i", "id3 (i = i + 1)"},
                                         NameCase{"INPUT", "", "n", "", "id3 (n)"}));

// The overload taking texts leaves out the brackets when the caption is empty, instead of showing
// an empty pair.
TEST(BlockNamesWithoutCaption, AreTheIdentifierAlone)
{
    EXPECT_EQ(BlockName::of("id7", "").toStdString(), "id7");
    EXPECT_EQ(BlockName::of("id7", "x").toStdString(), "id7 (x)");
}

} // namespace
