// The international family's page converter: hour conversion, rows, cuts and failures.
#include "schedule/InternationalConverter.h"
#include "platform/Errors.h"
#include "tests/Printers.h"
#include "tests/TableRows.h"
#include "tests/unit/ConverterSlot.h"

#include <gtest/gtest.h>

using namespace qem;

namespace {
// Fixes the channel name and the date, so the title strip reads "MTV, 15.6.1998" and the day file
// opens with the date line; just the hour offset varies between tests.
void convert(ConverterSlot& slot, int hourOffset)
{
    convertInternationalPage(slot.page, slot.titles, slot.infos, slot.dayFile, u"MTV", u"15.6.1998",
                             hourOffset, slot.showTitleStrip());
}

// Searched for inside a line, so text around it does no harm, but a page whose marker differs by
// one character counts as a page without a table.
const QString tableMarker = u"<TABLE CELLPADDING=0 CELLSPACING=3 BORDER=0>"_qs;

// One programme row of eight lines.
QStringList row(const QString& timeLine, const QString& titleLine, const QString& description)
{
    // Rows are read by position, not by tag: the time stands at index 1, the title at index 5 and
    // the description at index 6. The other five lines carry nothing but must stay, because the
    // next row is expected eight lines on.
    return {u"<TR>"_qs, timeLine,  u"<TD>"_qs,  u"</TD>"_qs,
            u"<TD>"_qs, titleLine, description, u"</TD></TR>"_qs};
}
} // namespace

TEST(InternationalConverter, ConvertsAChannelPage)
{
    ConverterSlot slot;
    slot.loadPage("international-mtv.html");

    convert(slot, 1);

    EXPECT_EQ(slot.titleStrip, u"MTV, 15.6.1998"_qs);
    EXPECT_EQ(slot.titles.lines(),
              (QStringList{u"10.05 Non Stop Hits"_qs, u"20.30 Top Selection & Más"_qs}));
    EXPECT_EQ(slot.infos.lines(),
              (QStringList{u"The latest videos, nonstop."_qs, u"The week's top*ten."_qs}));
    EXPECT_EQ(
        slot.dayFile.lines(),
        (QStringList{u"15.6.1998"_qs, u"10.05 Non Stop Hits"_qs, u"The latest videos, nonstop."_qs,
                     u"20.30 Top Selection & Más"_qs, u"The week's top*ten."_qs}));
    // Rows leave the buffer as they are converted. The table's end line stops the rounds and
    // stays, together with what follows it.
    EXPECT_EQ(slot.pageLines(), (QStringList{u"</TABLE>"_qs, u"</BODY></HTML>"_qs}));
}

struct PageTimeCase {
    const char* name;
    const char16_t* pageTime;
    std::array<const char16_t*, 3> byOffset; // HourOffset 0, 1, 2
    // The half named by the page's marker, before the offset: 11.45pm with offset 1 becomes 00.45
    // and is still Pm. How much is cut from the description depends on it.
    DayHalf half;
};

class PageTimeConversion : public ::testing::TestWithParam<PageTimeCase> {};

TEST_P(PageTimeConversion, GivesTwoHourDigitsWithTheOffset)
{
    const PageTimeCase& c = GetParam();
    for (int offset = 0; offset < 3; ++offset) {
        const PageTime time = convertPageTime(c.pageTime, offset);
        EXPECT_EQ(time.time, QString::fromUtf16(c.byOffset[offset])) << "offset " << offset;
        EXPECT_EQ(time.half, c.half);
    }
}

// A pm hour gets 12 added, except that 12 stays 12, and an am 12 becomes 0. The offset comes after
// that and the sum wraps at 24, so 10.45pm with offset 2 is 22 + 2 = 24, written 00.45. A marker
// counts in small letters directly after two minute characters: in 7.5pm those two are 5p, no
// marker is left, the offset is ignored and the result is 07.5p. An hour above twelve is not
// refused.
INSTANTIATE_TEST_SUITE_P(
    InternationalConverter, PageTimeConversion,
    ::testing::Values(
        PageTimeCase{
            "quarterPastMidnight", u"12.15am", {u"00.15", u"01.15", u"02.15"}, DayHalf::Am},
        PageTimeCase{"morning", u"9.05am", {u"09.05", u"10.05", u"11.05"}, DayHalf::Am},
        PageTimeCase{"beforeNoon", u"11.30am", {u"11.30", u"12.30", u"13.30"}, DayHalf::Am},
        PageTimeCase{"noon", u"12.00pm", {u"12.00", u"13.00", u"14.00"}, DayHalf::Pm},
        PageTimeCase{"evening", u"7.30pm", {u"19.30", u"20.30", u"21.30"}, DayHalf::Pm},
        PageTimeCase{"lateEvening", u"10.45pm", {u"22.45", u"23.45", u"00.45"}, DayHalf::Pm},
        PageTimeCase{
            "pastMidnightByOffset", u"11.45pm", {u"23.45", u"00.45", u"01.45"}, DayHalf::Pm},
        PageTimeCase{"noMarkerNoOffset", u"19.30", {u"19.30", u"19.30", u"19.30"}, DayHalf::None},
        PageTimeCase{"capitalMarker", u"7.30 PM", {u"07.30", u"07.30", u"07.30"}, DayHalf::None},
        PageTimeCase{
            "blankBeforeMarker", u"7.30 pm", {u"07.30", u"07.30", u"07.30"}, DayHalf::None},
        PageTimeCase{"pmHourAboveTwelve", u"13.00pm", {u"02.00", u"03.00", u"04.00"}, DayHalf::Pm},
        PageTimeCase{"singleDigitMinute", u"7.5pm", {u"07.5p", u"07.5p", u"07.5p"}, DayHalf::None}),
    qem::test::rowName);

TEST(InternationalConverter, HourThatIsNoNumberIsAConversionError)
{
    // The hour is the text before the dot. 1930 has no dot and .30pm has nothing before it, so
    // both fail on an empty string, while x7.30pm fails on x7.
    for (const auto& [text, rejected] :
         {std::pair{u"1930", u""}, std::pair{u".30pm", u""}, std::pair{u"x7.30pm", u"x7"}}) {
        try {
            convertPageTime(text, 0);
            // ADD_FAILURE does not leave the test, so the texts after this one are still tried.
            ADD_FAILURE() << "no error for " << QString::fromUtf16(text).toStdString();
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.message(),
                      u"'"_qs + QString::fromUtf16(rejected) + u"' is not a valid integer value");
        }
    }
}

struct InternationalPageCase {
    const char* name;
    QStringList page;
    QStringList titles;
    QStringList infos;
    QStringList dayFile; // after its header line
    // Shows how far the page was consumed: 1 means that the table's end line alone remains, 0 that
    // the whole page went.
    qsizetype linesLeft;
};

class InternationalPage : public ::testing::TestWithParam<InternationalPageCase> {};

// The offset is 0, so the times show the twelve-hour conversion alone. The title strip and the
// date line are expected even from a page that yields no programme.
TEST_P(InternationalPage, TakesRowsByPosition)
{
    const InternationalPageCase& c = GetParam();
    ConverterSlot slot;
    slot.setPage(c.page);

    convert(slot, 0);

    EXPECT_EQ(slot.titles.lines(), c.titles);
    EXPECT_EQ(slot.infos.lines(), c.infos);
    EXPECT_EQ(slot.dayFile.lines(), withHeader(u"15.6.1998"_qs, c.dayFile));
    EXPECT_EQ(slot.page.count(), c.linesLeft);
    EXPECT_EQ(slot.titleStrip, u"MTV, 15.6.1998"_qs);
}

// Tabs become stars first; then an am description loses three characters and a pm one two, so
// three tabs before def leave one star in the evening row. A time without a marker gets a title
// and no information line. Without its start tag a bold text loses its first two characters, so
// xx7.30pm reads as 7.30pm; without its end tag it is empty. A page without the table's end runs
// no round and keeps its eight row lines.
INSTANTIATE_TEST_SUITE_P(
    InternationalConverter, InternationalPage,
    ::testing::Values(
        InternationalPageCase{"noMarkerWritesNoInformationLine",
                              QStringList{tableMarker} +
                                  row(u"<B>19.30</B>"_qs, u"<B>Uutiset</B>"_qs, u"  News"_qs) +
                                  row(u"<B>8.00pm</B>"_qs, u"<B>Sport</B>"_qs, u"  Goals"_qs) +
                                  QStringList{u"</TABLE>"_qs},
                              {u"19.30 Uutiset"_qs, u"20.00 Sport"_qs},
                              {u"Goals"_qs},
                              {u"19.30 Uutiset"_qs, u"20.00 Sport"_qs, u"Goals"_qs},
                              1},
        InternationalPageCase{"tabsBecomeStarsBeforeTheDayHalfCut",
                              QStringList{tableMarker} +
                                  row(u"<B>9.00am</B>"_qs, u"<B>A</B>"_qs, u"\t\t\tabc"_qs) +
                                  row(u"<B>9.00pm</B>"_qs, u"<B>B</B>"_qs, u"\t\t\tdef\tg"_qs) +
                                  QStringList{u"</TABLE>"_qs},
                              {u"09.00 A"_qs, u"21.00 B"_qs},
                              {u"abc"_qs, u"*def*g"_qs},
                              {u"09.00 A"_qs, u"abc"_qs, u"21.00 B"_qs, u"*def*g"_qs},
                              1},
        InternationalPageCase{"boldCutsWithoutMarkers",
                              QStringList{tableMarker} +
                                  row(u"xx7.30pm</B>"_qs, u"<B>No end"_qs, u"--Info"_qs) +
                                  QStringList{u"</TABLE>"_qs},
                              {u"19.30 "_qs},
                              {u"Info"_qs},
                              {u"19.30 "_qs, u"Info"_qs},
                              1},
        InternationalPageCase{"headEndsAtTheLastTableMarker",
                              QStringList{u"<BODY>"_qs, tableMarker} +
                                  row(u"<B>1.00am</B>"_qs, u"<B>Head</B>"_qs, u"---x"_qs) +
                                  QStringList{u"</TABLE>"_qs, u"<P>"_qs + tableMarker} +
                                  row(u"<B>2.00am</B>"_qs, u"<B>Body</B>"_qs, u"---y"_qs) +
                                  QStringList{u"</TABLE>"_qs, u"</BODY>"_qs},
                              {u"02.00 Body"_qs},
                              {u"y"_qs},
                              {u"02.00 Body"_qs, u"y"_qs},
                              2},
        InternationalPageCase{
            "tableWithoutRows", {tableMarker, u"</TABLE>"_qs, u"</BODY>"_qs}, {}, {}, {}, 2},
        InternationalPageCase{"noTableMarkerDropsThePage",
                              row(u"<B>1.00am</B>"_qs, u"<B>A</B>"_qs, u"---x"_qs) +
                                  QStringList{u"</TABLE>"_qs},
                              {},
                              {},
                              {},
                              0},
        InternationalPageCase{"noTableEndRunsNoRound",
                              QStringList{tableMarker} +
                                  row(u"<B>1.00am</B>"_qs, u"<B>A</B>"_qs, u"---x"_qs),
                              {},
                              {},
                              {},
                              8}),
    qem::test::rowName);

// The second row has seven lines, so its round takes the table's end line as the eighth. The third
// round removes the BODY end tag and reads the HTML end tag as a time; there is no bold text in
// it, so the hour is empty and the conversion throws. What the first two rounds wrote stays.
TEST(InternationalConverter, BrokenRowStopsWithTheRowsBeforeItConverted)
{
    ConverterSlot slot;
    // The second row lacks a line, so the rounds run past the table into the page's end.
    QStringList second = row(u"<B>8.00pm</B>"_qs, u"<B>B</B>"_qs, u"  b"_qs);
    // The closing line goes, so the time, title and description of this row keep their positions
    // and it is still converted.
    second.removeLast();
    slot.setPage(QStringList{tableMarker} + row(u"<B>7.00pm</B>"_qs, u"<B>A</B>"_qs, u"  a"_qs) +
                 second + QStringList{u"</TABLE>"_qs, u"</BODY>"_qs, u"</HTML>"_qs});

    try {
        convert(slot, 0);
        FAIL() << "no conversion error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.message(), u"'' is not a valid integer value"_qs);
    }
    EXPECT_EQ(slot.titleStrip, u"MTV, 15.6.1998"_qs);
    EXPECT_EQ(slot.titles.lines(), (QStringList{u"19.00 A"_qs, u"20.00 B"_qs}));
    EXPECT_EQ(slot.infos.lines(), (QStringList{u"a"_qs, u"b"_qs}));
    EXPECT_EQ(slot.dayFile.lines(),
              (QStringList{u"15.6.1998"_qs, u"19.00 A"_qs, u"a"_qs, u"20.00 B"_qs, u"b"_qs}));
    EXPECT_EQ(slot.pageLines(), QStringList{u"</HTML>"_qs}) << "read as the third row's time";
}
