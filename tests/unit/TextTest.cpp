// Text operations counted from 1, and whole-number conversion.
#include "platform/Text.h"
#include "platform/Errors.h"
#include "tests/Printers.h"
#include "tests/TableRows.h"

#include <gtest/gtest.h>

using namespace qem;

// Every case type here is this file's own.
namespace {

// Table-driven checks of copy, pos, copyFrom and strToInt, where a parameterised body makes one
// call and compares it with its row. Positions count from 1, which leaves 0 free to mean "not
// found" in pos. Whole-number rows are split over two suites: texts that convert, and texts that
// must raise EConvertError.
struct CopyCase {
    const char* name;
    const char16_t* text;
    qsizetype index, count;
    const char16_t* expected;
};

class CopyTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopyTest, TakesCharactersFromOne)
{
    const auto& c = GetParam();
    EXPECT_EQ(copy(QStringView(c.text), c.index, c.count), QString::fromUtf16(c.expected));
}

// An index below 1 is taken as 1 and the count stays whole: -2 with count 3 gives "abc", where
// clipping the range -2 to 0 would give nothing. At the other end the count is cut to what is
// left, so 100 from index 4 gives "def".
INSTANTIATE_TEST_SUITE_P(Text, CopyTest,
                         ::testing::Values(CopyCase{"first", u"abcdef", 1, 3, u"abc"},
                                           CopyCase{"middle", u"abcdef", 3, 2, u"cd"},
                                           CopyCase{"beforeOneStartsAtOne", u"abcdef", -2, 3,
                                                    u"abc"},
                                           CopyCase{"zeroIndex", u"abcdef", 0, 2, u"ab"},
                                           CopyCase{"pastEnd", u"abcdef", 7, 2, u""},
                                           CopyCase{"lastChar", u"abcdef", 6, 5, u"f"},
                                           CopyCase{"negativeCount", u"abcdef", 2, -1, u""},
                                           CopyCase{"countPastEnd", u"abcdef", 4, 100, u"def"},
                                           CopyCase{"empty", u"", 1, 1, u""}),
                         qem::test::rowName);

TEST(Text, PosGivesFirstPositionOrZero)
{
    // "<DT><B>" takes 7 characters and "18.00 Uutiset" 13, so the first "</B>" starts at 21; the
    // second one, at 25, must not win.
    EXPECT_EQ(pos(u"</B>", u"<DT><B>18.00 Uutiset</B></B>"), 21);
    EXPECT_EQ(pos(u"x", u"abc"), 0);
    EXPECT_EQ(pos(u"a", u"abc"), 1);
    EXPECT_EQ(pos(u"a", u""), 0);
    EXPECT_EQ(copyFrom(u"abcdef", 3), u"cdef"_qs);
}

struct IntCase {
    const char* name;
    const char16_t* text;
    int value;
};
class StrToIntGood : public ::testing::TestWithParam<IntCase> {};
TEST_P(StrToIntGood, Reads)
{
    EXPECT_EQ(strToInt(QStringView(GetParam().text)), GetParam().value);
}
// The last value is written as a subtraction because 2147483648 does not fit an int before the
// minus is applied.
INSTANTIATE_TEST_SUITE_P(Text, StrToIntGood,
                         ::testing::Values(IntCase{"plain", u"15", 15},
                                           IntCase{"leadingZeros", u"05", 5},
                                           IntCase{"minus", u"-3", -3}, IntCase{"plus", u"+7", 7},
                                           IntCase{"max", u"2147483647", 2147483647},
                                           IntCase{"min", u"-2147483648", -2147483647 - 1}),
                         qem::test::rowName);

class StrToIntBad : public ::testing::TestWithParam<const char16_t*> {};
TEST_P(StrToIntBad, RaisesConvertErrorNamingTheText)
{
    const QString text = QString::fromUtf16(GetParam());
    try {
        strToInt(text);
        FAIL() << "no error for " << text.toStdString();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.message(), u"'"_qs + text + u"' is not a valid integer value"_qs);
    }
}
// Blanks are not trimmed, a lone sign is no number, and the limits are tried one step outside the
// int range on both sides.
INSTANTIATE_TEST_SUITE_P(Text, StrToIntBad,
                         ::testing::Values(u"", u" 5", u"5 ", u"1a", u"-", u"+", u"1.5",
                                           u"2147483648", u"-2147483649", u"99999999999999999999"));

} // namespace
