// The Swedish family's page converter: page day text, head, rounds and the lists it leaves.
#include "schedule/SwedishConverter.h"
#include "tests/Printers.h"
#include "tests/TableRows.h"
#include "tests/unit/ConverterSlot.h"

#include <gtest/gtest.h>

using namespace qem;

namespace {
// Runs the converter with a fixed channel and day, so each title strip begins with "SVT 1,
// Maanantai ". The slot's day file is not handed over.
void convert(ConverterSlot& slot)
{
    convertSwedishPage(slot.page, slot.titles, slot.infos, u"SVT 1", u"Maanantai",
                       slot.showTitleStrip());
}

// The eight head lines, the title on the third.
QStringList head(const QString& titleLine = u"<TITLE>SVT1 tablå 15 juni</TITLE>"_qs)
{
    return {u"<HTML>"_qs, u"<HEAD>"_qs, titleLine,      u"</HEAD>"_qs,
            u"<BODY>"_qs, u"<H1>"_qs,   u"<p>x</p>"_qs, u"<hr>"_qs};
}
} // namespace

TEST(SwedishConverter, ConvertsADayPageAndStoresNothing)
{
    ConverterSlot slot;
    slot.loadPage("swedish-svt1.html");

    convert(slot);

    EXPECT_EQ(slot.titleStrip, u"SVT 1, Maanantai 15.juni"_qs);
    EXPECT_EQ(slot.titles.lines(), (QStringList{u"18.00 Rapport"_qs, u"18.30 Go'kväll"_qs}));
    // Seven entries come out: the information of the two programmes first, then five empty ones
    // for the rounds that found no programme.
    EXPECT_EQ(slot.infos.lines(),
              (QStringList{u"Nyheter från Sverige och världen.</p>"_qs, u"Magasin.</p></BODY>"_qs,
                           u""_qs, u""_qs, u""_qs, u""_qs, u""_qs}))
        << "one round per line after the head";
    EXPECT_EQ(slot.dayFile.lines(), QStringList{u"(earlier line)"_qs}) << "no day-file list";
    EXPECT_EQ(slot.page.count(), 0);
}

struct SwedishDayTextCase {
    const char* name;
    QString titleLine;
    QString dayText;
};

class SwedishPageDayText : public ::testing::TestWithParam<SwedishDayTextCase> {};

// The title is cut at blanks: two words are dropped, the third goes before the point and all the
// rest after it, so "a b c d e" gives "c.d e". A word with no blank after it is not cut off, so "a
// b c" gives ".c". The start is taken by position and the end by an exact search for the closing
// tag, so an opening tag in small letters works, while a closing one leaves just the point.
TEST_P(SwedishPageDayText, JoinsTheThirdAndFourthWords)
{
    ConverterSlot slot;
    slot.setPage(head(GetParam().titleLine));
    convert(slot);
    EXPECT_EQ(slot.titleStrip, u"SVT 1, Maanantai "_qs + GetParam().dayText);
}

INSTANTIATE_TEST_SUITE_P(
    SwedishConverter, SwedishPageDayText,
    ::testing::Values(SwedishDayTextCase{"fourWords", u"<TITLE>SVT1 tablå måndag 15/6</TITLE>"_qs,
                                         u"måndag.15/6"_qs},
                      SwedishDayTextCase{"fiveWords", u"<TITLE>a b c d e</TITLE>"_qs, u"c.d e"_qs},
                      SwedishDayTextCase{"threeWords", u"<TITLE>a b c</TITLE>"_qs, u".c"_qs},
                      SwedishDayTextCase{"twoWords", u"<TITLE>a b</TITLE>"_qs, u".b"_qs},
                      SwedishDayTextCase{"takenFromTheEighthCharacter",
                                         u"<title>a b c d</TITLE>"_qs, u"c.d"_qs},
                      SwedishDayTextCase{"noTitleEnd", u"<TITLE>a b c d</title>"_qs, u"."_qs},
                      SwedishDayTextCase{"titleEndTooEarly", u"<TITLE></TITLE>"_qs, u"."_qs}),
    qem::test::rowName);

struct SwedishRoundsCase {
    const char* name;
    QStringList afterHead;
    QStringList titles;
    QStringList infos;
};

class SwedishRounds : public ::testing::TestWithParam<SwedishRoundsCase> {};

TEST_P(SwedishRounds, TakeProgrammesByPosition)
{
    const SwedishRoundsCase& c = GetParam();
    ConverterSlot slot;
    slot.setPage(head() + c.afterHead);

    convert(slot);

    EXPECT_EQ(slot.titles.lines(), c.titles);
    EXPECT_EQ(slot.infos.lines(), c.infos);
}

// A programme line needs a small closing b tag at the tenth character or later: after the six
// characters of the opening tags, "ab" puts it at the ninth and fails, "abc" at the tenth and
// passes. Information runs up to the next programme line. The last programme has none to stop at
// and reuses the count before it: two after "abc" and "def", so "kl" is left out, and zero after
// two programme lines in a row, so "x" is dropped. A single programme has no earlier count and
// takes the rest.
INSTANTIATE_TEST_SUITE_P(
    SwedishConverter, SwedishRounds,
    ::testing::Values(
        SwedishRoundsCase{"titleNeedsSmallCloseBFromTheTenthCharacter",
                          {u"<p><b>18.00 Rapport</B>"_qs, u"a"_qs, u"<p><b>ab</b>"_qs, u"b"_qs,
                           u"<p><b>abc</b>"_qs, u"c"_qs},
                          {u"abc"_qs},
                          {u"a"_qs, u"b"_qs, u"c"_qs, u""_qs, u""_qs, u""_qs}},
        SwedishRoundsCase{
            "informationJoinedWithoutSeparatorAndCountCarried",
            {u"<p><b>18.00 Rapport</b>"_qs, u"abc"_qs, u"def"_qs, u"<p><b>18.30 Sport</b>"_qs,
             u"<i>gh</i>"_qs, u"ij"_qs, u"kl"_qs},
            {u"18.00 Rapport"_qs, u"18.30 Sport"_qs},
            {u"abcdef"_qs, u"<i>gh</i>ij"_qs, u""_qs, u""_qs, u""_qs, u""_qs, u""_qs}},
        SwedishRoundsCase{"twoProgrammeLinesInARow",
                          {u"<p><b>18.00 Rapport</b>"_qs, u"<p><b>18.30 Sport</b>"_qs, u"x"_qs},
                          {u"18.00 Rapport"_qs, u"18.30 Sport"_qs},
                          {u""_qs, u""_qs, u""_qs}},
        SwedishRoundsCase{"singleProgrammeTakesAllRemainingLines",
                          {u"<p><b>18.00 Rapport</b>"_qs, u"a"_qs, u"b"_qs},
                          {u"18.00 Rapport"_qs},
                          {u"ab"_qs, u""_qs, u""_qs}}),
    qem::test::rowName);

// The 08.00 line is the eighth and goes with the head, so 09.00 is the first programme found. Two
// lines remain, which gives two information entries.
TEST(SwedishConverter, EightHeadLinesGoEvenWhenTheyHoldProgrammes)
{
    ConverterSlot slot;
    slot.setPage({u"<HTML>"_qs, u"<HEAD>"_qs, u"<TITLE>SVT1 tablå 15 juni</TITLE>"_qs,
                  u"<p><b>06.00 Morgon</b>"_qs, u"a"_qs, u"<p><b>07.00 Nyheter</b>"_qs, u"b"_qs,
                  u"<p><b>08.00 Sport</b>"_qs, u"<p><b>09.00 Film</b>"_qs, u"c"_qs});
    convert(slot);
    EXPECT_EQ(slot.titles.lines(), QStringList{u"09.00 Film"_qs});
    EXPECT_EQ(slot.infos.lines(), (QStringList{u"c"_qs, u""_qs}));
}
