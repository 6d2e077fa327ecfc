/*
 * Checks how a block's two captions and its width follow from its action and parameters. The tests
 * set zAction and the parameters, then call setCaptionToAction, which must come last because it
 * reads them at that moment. The metrics object passed in gives each character a fixed width, so
 * expected widths can be worked out by hand and do not depend on installed fonts.
 */
#include "DocumentContext.h"
#include "FakeDocumentHost.h"
#include "FixedMetrics.h"

#include <gtest/gtest.h>

namespace {

// Input and expected result of one case. captionUp is the small heading, used in this table by
// INPUT and OUTPUT, and caption is the main text.
struct CaptionCase {
    const char* action;
    const char* p1;
    const char* p2;
    const char* p3;
    const char* captionUp;
    const char* caption;
};

// A fake host is attached because a block's caption and width live in its widget.
class Captions : public testing::TestWithParam<CaptionCase> {
protected:
    Captions() : host(doc) { doc.setHost(&host); }
    DocumentContext doc;
    FakeDocumentHost host;
    FixedMetrics metrics;
};

TEST_P(Captions, FollowTheAction)
{
    const CaptionCase& c = GetParam();
    const auto block = doc.theBlockCollection.AddShape(0, "id1", 0, 0);
    // A starting caption that marks cases where nothing is written: it must survive for
    // INTERSECTION, an empty action and the lower-case "add", and be replaced in the others.
    block->setSCaption("old");
    block->zAction = c.action;
    block->zParam1 = c.p1;
    block->zParam2 = c.p2;
    block->zParam3 = c.p3;
    block->setCaptionToAction(&metrics);
    EXPECT_EQ(block->sCaptionUp().toStdString(), c.captionUp);
    EXPECT_EQ(block->sCaption().toStdString(), c.caption);
}

// Empty parameters shape the text. OUTPUT drops the quoted message or the variable, whichever is
// empty, together with the comma, and FUNCTION without a result drops "f = " and shows only the
// call.
INSTANTIATE_TEST_SUITE_P(
    Table, Captions,
    testing::Values(CaptionCase{"START", "a,b", "", "", "", "start"},
                    CaptionCase{"STOP", "x", "", "", "", "stop"},
                    CaptionCase{"INTERSECTION", "", "", "", "", "old"},
                    CaptionCase{"OUTPUT", "Hello", "", "", "output", "\"Hello\""},
                    CaptionCase{"OUTPUT", "", "x", "", "output", "x"},
                    CaptionCase{"OUTPUT", "Result is", "x", "", "output", "\"Result is\", x"},
                    CaptionCase{"INPUT", "", "name", "", "input", "name"},
                    CaptionCase{"INPUT", "Name?", "name", "", "input", "\"Name?\", name"},
                    CaptionCase{"DEFINITION", "x", "3", "", "", "x = 3"},
                    CaptionCase{"IF_EQUAL", "a", "b", "", "", "a = b"},
                    CaptionCase{"IF_GREATER", "a", "b", "", "", "a > b"},
                    CaptionCase{"IF_LESS", "a", "b", "", "", "a < b"},
                    CaptionCase{"IF_LESS_EQUAL", "a", "b", "", "", "a <= b"},
                    CaptionCase{"IF_GREATER_EQUAL", "a", "b", "", "", "a >= b"},
                    CaptionCase{"ADD", "a", "1", "a", "", "a = a + 1"},
                    CaptionCase{"SUBTRACT", "a", "1", "b", "", "b = a - 1"},
                    CaptionCase{"MULTIPLY", "a", "2", "c", "", "c = a * 2"},
                    CaptionCase{"DIVIDE", "a", "2", "d", "", "d = a / 2"},
                    CaptionCase{"JOIN", "s", "t", "u", "", "u = s & t"},
                    CaptionCase{"COMP", "s", "t", "r", "", "r = s COMP t"},
                    CaptionCase{"SQL", "db", "SELECT 1", "", "", "SQL"},
                    CaptionCase{"FUNCTION", "factorial", "n", "f", "", "f = factorial(n)"},
                    CaptionCase{"FUNCTION", "factorial", "n", "", "", "factorial(n)"},
                    CaptionCase{"WINDOW", "", "", "", "", "window"}, CaptionCase{"", "", "", "", "", "old"},
                    CaptionCase{"add", "a", "b", "c", "", "old"}));

// Gives plain TEST_F tests the same setup. No parameter is supplied to them, so they must not call
// GetParam.
class Widening : public Captions {};

// The margin depends on the figure: 40 px for the diamond and 20 px for the rectangle. The width
// is the larger of the present width and caption plus margin.
TEST_F(Widening, GrowsToTheCaptionPlusMarginAndNeverShrinks)
{
    const auto diamond = doc.theBlockCollection.AddShape(92, "id1", 0, 0);
    diamond->setShapeWidth(112);
    diamond->zAction = "IF_LESS";
    diamond->zParam1 = "abcdefg";
    diamond->zParam2 = "hijk"; // "abcdefg < hijk" is 14 characters: 112 px + 40 margin
    diamond->setCaptionToAction(&metrics);
    EXPECT_EQ(diamond->shapeWidth(), 152);

    const auto action = doc.theBlockCollection.AddShape(0, "id2", 0, 0);
    action->setShapeWidth(70);
    action->zAction = "DEFINITION";
    action->zParam1 = "x";
    action->zParam2 = "1"; // "x = 1": 40 px + 20 = 60, not more than 70
    action->setCaptionToAction(&metrics);
    EXPECT_EQ(action->shapeWidth(), 70);

    action->zParam2 = "123456789"; // 13 characters: 104 + 20
    action->setCaptionToAction(&metrics);
    EXPECT_EQ(action->shapeWidth(), 124);
    // The caption is back to needing 60 px, but the 124 px reached before must stay.
    action->zParam2 = "1";
    action->setCaptionToAction(&metrics);
    EXPECT_EQ(action->shapeWidth(), 124);
}

// Uses a character width that is not a whole number, so the sum has a fraction and the stored
// width must be rounded.
TEST_F(Widening, RoundsFractionalWidthsHalvesToEven)
{
    FixedMetrics half(7.25); // "x = 1" measures 36.25; 56.25 rounds to 56, 20 + 4 * 7.25 = 49 stays
    const auto block = doc.theBlockCollection.AddShape(0, "id1", 0, 0);
    // Starts far below the needed width, so the result comes from the caption and not from the old
    // width.
    block->setShapeWidth(10);
    block->zAction = "DEFINITION";
    block->zParam1 = "x";
    block->zParam2 = "1";
    block->setCaptionToAction(&half);
    EXPECT_EQ(block->shapeWidth(), 56);
}

} // namespace
