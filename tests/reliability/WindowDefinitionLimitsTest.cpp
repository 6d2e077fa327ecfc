// Window sizes that a hand-edited flow can hold but single precision cannot:
// written back, they must still read as the same number, not as 0.
#include "WindowDefinition.h"

#include <cmath>
#include <ostream>

#include <gtest/gtest.h>

namespace {

struct SizeCase {
    const char* text;
    const char* written;
};

// The size text names the case in the test list.
void PrintTo(const SizeCase& c, std::ostream* out)
{
    *out << c.text;
}

class OutOfRangeSizes : public testing::TestWithParam<SizeCase> {};

TEST_P(OutOfRangeSizes, AreWrittenAsTheLargestSizeAndReadBackUnchanged)
{
    const WindowDefinition::WindowSize read =
        WindowDefinition::readSize(QString::fromLatin1(GetParam().text));
    const QString written = WindowDefinition::writeSize(read.width, read.height);
    EXPECT_EQ(written, QString::fromLatin1(GetParam().written));
    const WindowDefinition::WindowSize back = WindowDefinition::readSize(written);
    EXPECT_TRUE(std::isfinite(back.width) && std::isfinite(back.height));
    EXPECT_EQ(WindowDefinition::writeSize(back.width, back.height), written);
}

INSTANTIATE_TEST_SUITE_P(Table, OutOfRangeSizes,
                         testing::Values(
                             // Found by fuzzing: the height overflows even double precision.
                             SizeCase{"44365|1e3967.5585|5|5|", "44365|3.402823E+38|"},
                             SizeCase{"1e39|-1e39|", "3.402823E+38|-3.402823E+38|"},
                             SizeCase{"3.4028236e38|1e-50|", "3.402823E+38|0|"},
                             SizeCase{"4365|3585|", "4365|3585|"}));

} // namespace
