// The day view's reading of a day file's lines, without a window.
#include "schedule/DayListing.h"
#include "platform/LineList.h"
#include "tests/Printers.h"
#include "tests/TableRows.h"

#include <gtest/gtest.h>

using namespace qem;

// Checks how a day file's lines, once the header is gone, are split into programme titles and
// their information, and how the day view's headings are put together. Each row gives the input
// lines, the two lists expected from them and the lines that must stay behind.
struct PairsRow {
    const char* name;
    QStringList lines; // after the header line
    QStringList titles;
    QStringList infos;
    QStringList notTaken;
};

class ProgrammePairsTest : public ::testing::TestWithParam<PairsRow> {};

TEST_P(ProgrammePairsTest, TakesWholePairsFromTheFront)
{
    LineList lines;
    lines.setLines(GetParam().lines);
    const ProgrammeLines taken = takeProgrammePairs(lines);
    EXPECT_EQ(taken.titles, GetParam().titles);
    EXPECT_EQ(taken.infos, GetParam().infos);
    // Taking a pair also removes it from the list passed in, so the remainder is checked as well
    // as the result.
    EXPECT_EQ(lines.lines(), GetParam().notTaken);
}

// A pair needs two lines and a title of at least three characters; the information may be empty.
// The first short title ends the taking: after ab, the good pair 9.00 C and c stays in the list
// too.
INSTANTIATE_TEST_SUITE_P(
    DayListing, ProgrammePairsTest,
    ::testing::Values(
        PairsRow{"Nothing", {}, {}, {}, {}},
        PairsRow{"Pairs",
                 {u"7.00 A"_qs, u"a"_qs, u"8.00 B"_qs, u"b"_qs},
                 {u"7.00 A"_qs, u"8.00 B"_qs},
                 {u"a"_qs, u"b"_qs},
                 {}},
        PairsRow{"OddCountLeavesTheLast",
                 {u"7.00 A"_qs, u"a"_qs, u"8.00 B"_qs},
                 {u"7.00 A"_qs},
                 {u"a"_qs},
                 {u"8.00 B"_qs}},
        PairsRow{"OneLine", {u"7.00 A"_qs}, {}, {}, {u"7.00 A"_qs}},
        PairsRow{"TwoCharacterTitleStops",
                 {u"7.00 A"_qs, u"a"_qs, u"ab"_qs, u"b"_qs, u"9.00 C"_qs, u"c"_qs},
                 {u"7.00 A"_qs},
                 {u"a"_qs},
                 {u"ab"_qs, u"b"_qs, u"9.00 C"_qs, u"c"_qs}},
        PairsRow{"ThreeCharacterTitleIsTaken", {u"abc"_qs, u""_qs}, {u"abc"_qs}, {u""_qs}, {}},
        PairsRow{"EmptyTitleStops", {u""_qs, u"a"_qs}, {}, {}, {u""_qs, u"a"_qs}},
        PairsRow{"ShortInformationIsTaken", {u"7.00 A"_qs, u""_qs}, {u"7.00 A"_qs}, {u""_qs}, {}}),
    qem::test::rowName);

TEST(DayListing, Headings)
{
    // Here weekday and date arrive as one text already holding its comma; the heading for missing
    // data takes them separately and joins them with a blank.
    EXPECT_EQ(dayViewHeading(u"Canal+ Gold", u"Maanantai, 15.6.1998"),
              u"Canal+ Gold, Maanantai, 15.6.1998"_qs);
    EXPECT_EQ(noDayDataHeading(u"SVT 1", u"Sunnuntai", u"21.6.1998"),
              u"SVT 1 - Valitun päivän tietoja ei ole haettu (Sunnuntai 21.6.1998)"_qs);
}
