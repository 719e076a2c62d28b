// The Finnish family's page converter: page date, head, rounds and the lists it leaves.
#include "schedule/FinnishConverter.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "tests/Printers.h"
#include "tests/TableRows.h"
#include "tests/unit/ConverterSlot.h"

#include <gtest/gtest.h>

using namespace qem;

namespace {
// Runs the Finnish page converter on a slot's page buffer and checks the returned date, the title
// strip, the title and information lists and the day file. Conversion first finds the date in the
// page's title, then drops the head, then takes programmes from the front in a number of rounds
// fixed beforehand. The page buffer is consumed on the way, so what remains in it is checked too.
// The accepted years depend on the clock, which some tests replace and must put back.
QString convert(ConverterSlot& slot)
{
    return convertFinnishPage(slot.page, slot.titles, slot.infos, slot.dayFile, u"TV1",
                              u"Maanantai", slot.showTitleStrip());
}
} // namespace

TEST(FinnishConverter, ConvertsADayPage)
{
    ConverterSlot slot;
    slot.loadPage("finnish-tv1.html");

    EXPECT_EQ(convert(slot), u"15.6.1998"_qs);

    EXPECT_EQ(slot.titleStrip, u"TV1, Maanantai 15.6.1998"_qs);
    // Entities such as &auml; pass through unconverted; only the markup around the title goes.
    const QStringList titles{u"18.00 Uutiset"_qs, u"18.15 K&auml;rppi: Pieni paketti"_qs,
                             u"19.30 Sää"_qs};
    // Five entries for three titles: rounds after the last programme still add information, here
    // two blanks each.
    const QStringList infos{u"<DD>Päivän tapahtumat kotimaasta ja maailmalta. "_qs,
                            u"<DD>Saksalainen rikossarja. <DD>Uusinta. "_qs,
                            u"<DD>Sääennuste. <DD><I>Tekstitys</I> "_qs, u"  "_qs, u"  "_qs};
    EXPECT_EQ(slot.titles.lines(), titles);
    EXPECT_EQ(slot.infos.lines(), infos);
    // The day file holds its header, then title and information in turn. Rounds without a title
    // add only their information, which is why the last two entries follow each other.
    EXPECT_EQ(slot.dayFile.lines(),
              (QStringList{u"Maanantai, 15.6.1998"_qs, titles[0], infos[0], titles[1], infos[1],
                           titles[2], infos[2], infos[3], infos[4]}));
    EXPECT_EQ(slot.page.count(), 0);
}

struct FinnishDateCase {
    const char* name;
    QStringList head; // the page's first lines
    QString pageDate; // empty when the title names no date
    // Empty for a page that converts; the test chooses its branch by this field.
    QString error;
};

class FinnishPageDate : public ::testing::TestWithParam<FinnishDateCase> {
protected:
    // The clock is fixed because the years a title may name follow from today. With 2026 as the
    // current year, 2026 and 2027 are read and 2025 is refused, while 1998 is read regardless and
    // may be shortened: 05.06.98 gives 5.6.1998, but 21.12.26 fails.
    void SetUp() override
    {
        setClockForTesting([] { return QDateTime(QDate(2026, 12, 21), QTime(12, 0)); });
    }
    // An empty function removes the replacement, so later tests do not inherit the fixed date.
    void TearDown() override { setClockForTesting({}); }
};

// The title must end in its closing tag and stand below line zero. The date starts after a blank:
// TV1-15.6.1998 takes TV1-15 for the day and fails on it. Where no date is found, the number
// conversion fails on an empty text, which explains the error most failing rows expect.
TEST_P(FinnishPageDate, ReadsTheTitleOrLeavesEverythingAsItWas)
{
    const FinnishDateCase& c = GetParam();
    ConverterSlot slot;
    // A minimal programme part follows the head, so a page with a readable date has something to
    // convert.
    const QStringList page = c.head + QStringList{u"<DL>"_qs, u"<DT><B>18.00 Uutiset</B>"_qs};
    slot.setPage(page);

    if (c.error.isEmpty()) {
        EXPECT_EQ(convert(slot), c.pageDate);
        EXPECT_EQ(slot.titleStrip, u"TV1, Maanantai "_qs + c.pageDate);
        // The day file's header has a comma after the weekday; the title strip has none.
        EXPECT_EQ(slot.dayFile.at(0), u"Maanantai, "_qs + c.pageDate);
        return;
    }
    // Caught by hand instead of with EXPECT_THROW because the message is compared too.
    try {
        convert(slot);
        FAIL() << "no conversion error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.message(), c.error);
    }
    // The slot starts with one old line in each list, so empty lists show that they are cleared
    // before the date is read. The page and the title strip are changed only after the date is
    // known, and so survive the failure.
    EXPECT_TRUE(slot.dayFile.isEmpty());
    EXPECT_TRUE(slot.titles.isEmpty());
    EXPECT_TRUE(slot.infos.isEmpty());
    EXPECT_EQ(slot.pageLines(), page);
    EXPECT_EQ(slot.titleStrip, u"(earlier title)"_qs);
}

// Today is 21.12.2026 in these rows.
INSTANTIATE_TEST_SUITE_P(
    FinnishConverter, FinnishPageDate,
    ::testing::Values(
        FinnishDateCase{"fourDigitYear",
                        {u"<HTML>"_qs, u"<TITLE>TV1 Maanantai 15.6.1998</TITLE>"_qs},
                        u"15.6.1998"_qs,
                        {}},
        FinnishDateCase{"twoDigitYearAndLeadingZeros",
                        {u"<HTML>"_qs, u"<HEAD><TITLE>TV1 05.06.98</TITLE></HEAD>"_qs},
                        u"5.6.1998"_qs,
                        {}},
        FinnishDateCase{"cutAfterTheFirst98WhenBothOccur",
                        {u"<HTML>"_qs, u"<TITLE>TV1 16.6.1998 / 15.6.98</TITLE>"_qs},
                        u"15.6.1998"_qs,
                        {}},
        FinnishDateCase{"noTitleTagTakesTheTitleFromItsSeventhCharacter",
                        {u"<HTML>"_qs, u"<HEAD>1.7.1998</TITLE>"_qs},
                        u"1.7.1998"_qs,
                        {}},
        FinnishDateCase{"yearOfToday",
                        {u"<HTML>"_qs, u"<TITLE>TV1 Maanantai 21.12.2026</TITLE>"_qs},
                        u"21.12.2026"_qs,
                        {}},
        FinnishDateCase{"followingYear",
                        {u"<HTML>"_qs, u"<TITLE>TV1 Sunnuntai 03.01.2027</TITLE>"_qs},
                        u"3.1.2027"_qs,
                        {}},
        FinnishDateCase{"earlierOfTwoYears",
                        {u"<HTML>"_qs, u"<TITLE>TV1 1.1.2027 ja 31.12.2026</TITLE>"_qs},
                        u"1.1.2027"_qs,
                        {}},
        FinnishDateCase{"noDate",
                        {u"<HTML>"_qs, u"<TITLE>TV1 Maanantai</TITLE>"_qs},
                        {},
                        u"'' is not a valid integer value"_qs},
        FinnishDateCase{"noTitleEnd",
                        {u"<HTML>"_qs, u"<TITLE>TV1 Maanantai 15.6.1998"_qs},
                        {},
                        u"'' is not a valid integer value"_qs},
        FinnishDateCase{"titleOnLineZero",
                        {u"<HTML><TITLE>TV1 Maanantai 15.6.1998</TITLE>"_qs, u"<BODY>"_qs},
                        {},
                        u"'' is not a valid integer value"_qs},
        FinnishDateCase{"earlierYear",
                        {u"<HTML>"_qs, u"<TITLE>TV1 Maanantai 15.6.2025</TITLE>"_qs},
                        {},
                        u"'' is not a valid integer value"_qs},
        FinnishDateCase{"twoDigitYearOfToday",
                        {u"<HTML>"_qs, u"<TITLE>TV1 21.12.26</TITLE>"_qs},
                        {},
                        u"'' is not a valid integer value"_qs},
        FinnishDateCase{"noBlankBeforeTheDate",
                        {u"<HTML>"_qs, u"<TITLE>TV1-15.6.1998</TITLE>"_qs},
                        {},
                        u"'TV1-15' is not a valid integer value"_qs},
        FinnishDateCase{"monthInWords",
                        {u"<HTML>"_qs, u"<TITLE>TV1 15.kesä.1998</TITLE>"_qs},
                        {},
                        u"'kesä' is not a valid integer value"_qs},
        FinnishDateCase{"noMonth",
                        {u"<HTML>"_qs, u"<TITLE>TV1 15.1998</TITLE>"_qs},
                        {},
                        u"'' is not a valid integer value"_qs}),
    qem::test::rowName);

// One page body with the lists it must give. The information list may be longer than the title
// list, since a round adds information even when it finds no title.
struct FinnishRoundsCase {
    const char* name;
    QStringList body; // the lines after the title line
    QStringList titles;
    QStringList infos;
    QStringList dayFile; // after its header line
};

class FinnishRounds : public ::testing::TestWithParam<FinnishRoundsCase> {};

TEST_P(FinnishRounds, TakeProgrammesByPosition)
{
    const FinnishRoundsCase& c = GetParam();
    ConverterSlot slot;
    // Two fixed lines give every row a readable date, so the rows differ only in how their body is
    // taken.
    slot.setPage(QStringList{u"<HTML>"_qs, u"<TITLE>TV1 15.6.1998</TITLE>"_qs} + c.body);

    convert(slot);

    EXPECT_EQ(slot.titles.lines(), c.titles);
    EXPECT_EQ(slot.infos.lines(), c.infos);
    // The header is put back here, which lets the rows list programme lines alone.
    EXPECT_EQ(slot.dayFile.lines(), withHeader(u"Maanantai, 15.6.1998"_qs, c.dayFile));
}

// There are half as many rounds as lines after the last DL line. A round uses up the front line,
// as a title if it qualifies, then takes the information lines up to the next programme line. Each
// gives its text before the first <P> plus a blank, or just the blank without a <P>. With no next
// programme the previous count is carried on, even past the end: in the row with 18.30 Sää, eight
// lines make four rounds and the count of 2 gives "a  ", then two entries of two blanks. If
// nothing was counted yet, all remaining lines are taken.
INSTANTIATE_TEST_SUITE_P(
    FinnishConverter, FinnishRounds,
    ::testing::Values(
        FinnishRoundsCase{"headEndsAfterTheLastDL",
                          {u"<DL>"_qs, u"<DT><B>06.00 Aamu</B>"_qs, u"<DL>"_qs,
                           u"<DT><B>07.00 Päivä</B>"_qs, u"x<P>"_qs},
                          {u"07.00 Päivä"_qs},
                          {u"x "_qs},
                          {u"07.00 Päivä"_qs, u"x "_qs}},
        FinnishRoundsCase{
            "noDLLineDropsTheWholePage", {u"<DT><B>06.00 Aamu</B>"_qs, u"a<P>"_qs}, {}, {}, {}},
        FinnishRoundsCase{"titleNeedsCloseBFromTheNinthCharacterAndThreeCharacters",
                          {u"<DL>"_qs, u"<DT><B>18.00 Uutiset"_qs, u"a<P>"_qs, u"<DT><B>ab</B>"_qs,
                           u"b<P>"_qs, u"<DT></B>18.30 Sää</B>"_qs, u"c<P>"_qs,
                           u"<DT><B>abc</B>"_qs, u"d<P>"_qs},
                          {u"abc"_qs},
                          {u"a "_qs, u"b "_qs, u"c "_qs, u"d "_qs},
                          {u"a "_qs, u"b "_qs, u"c "_qs, u"abc"_qs, u"d "_qs}},
        FinnishRoundsCase{"twoProgrammeLinesInARowCarryCountZero",
                          {u"<DL>"_qs, u"<DT><B>18.00 Uutiset</B>"_qs, u"<DT><B>18.15 Sää</B>"_qs,
                           u"<DD>Ennuste<P>"_qs, u"</DL>"_qs},
                          {u"18.00 Uutiset"_qs, u"18.15 Sää"_qs},
                          {u""_qs, u""_qs},
                          {u"18.00 Uutiset"_qs, u""_qs, u"18.15 Sää"_qs, u""_qs}},
        FinnishRoundsCase{"countCarriedToTheLastProgrammeAndPastTheEnd",
                          {u"<DL>"_qs, u"<DT><B>18.00 Uutiset</B>"_qs, u"Uutiset.<P>Lisää<P>"_qs,
                           u"Ilman kappaletta"_qs, u"<DT><B>18.30 Sää</B>"_qs, u"a<P>"_qs, u"b"_qs,
                           u"</DL>"_qs, u"</BODY>"_qs},
                          {u"18.00 Uutiset"_qs, u"18.30 Sää"_qs},
                          {u"Uutiset.  "_qs, u"a  "_qs, u"  "_qs, u"  "_qs},
                          {u"18.00 Uutiset"_qs, u"Uutiset.  "_qs, u"18.30 Sää"_qs, u"a  "_qs,
                           u"  "_qs, u"  "_qs}},
        FinnishRoundsCase{
            "singleProgrammeTakesAllRemainingLines",
            {u"<DL>"_qs, u"<DT><B>18.00 Uutiset</B>"_qs, u"a<P>"_qs, u"b"_qs, u"c"_qs},
            {u"18.00 Uutiset"_qs},
            {u"a   "_qs, u"   "_qs},
            {u"18.00 Uutiset"_qs, u"a   "_qs, u"   "_qs}},
        FinnishRoundsCase{"noProgrammeLeavesInformationLinesAlone",
                          {u"<DL>"_qs, u"</DL>"_qs, u"</BODY>"_qs},
                          {},
                          {u" "_qs},
                          {u" "_qs}}),
    qem::test::rowName);

class FinnishRoundCount : public ::testing::TestWithParam<int> {};

// Guards against looping until the page is empty: with every line a programme, that would give 40
// titles instead of 20.
TEST_P(FinnishRoundCount, IsHalfTheLinesAfterTheHead)
{
    ConverterSlot slot;
    QStringList page{u"<HTML>"_qs, u"<TITLE>TV1 15.6.1998</TITLE>"_qs, u"<DL>"_qs};
    // Neighbouring programme lines leave no information between them, so the count is zero and
    // each round removes exactly one line.
    for (int i = 0; i < GetParam(); ++i)
        page.append(u"<DT><B>18.%1 Ohjelma</B>"_qs.arg(i, 2, 10, QChar(u'0')));
    slot.setPage(page);

    convert(slot);

    EXPECT_EQ(slot.titles.count(), 20);
    EXPECT_EQ(slot.infos.count(), 20);
    EXPECT_EQ(slot.page.count(), GetParam() - 20) << "each round takes one line here";
}

// The lambda builds the names 40Lines and 41Lines, as a plain integer parameter has no name field
// to use.
INSTANTIATE_TEST_SUITE_P(FinnishConverter, FinnishRoundCount, ::testing::Values(40, 41),
                         [](const auto& info) { return std::to_string(info.param) + "Lines"; });

// On New Year's Day the week began in the old year, and the week fetch asks for its Monday too.
TEST(FinnishConverter, ReadsTheOldYearOfThisWeeksFirstDays)
{
    // 1.1.2027 is a Friday, so its week's Monday is 28.12.2026. Taking the earliest accepted year
    // from today's date alone would refuse that page.
    setClockForTesting([] { return QDateTime(QDate(2027, 1, 1), QTime(10, 0)); });
    ConverterSlot slot;
    slot.setPage({u"<HTML>"_qs, u"<TITLE>TV1 Maanantai 28.12.2026</TITLE>"_qs, u"<DL>"_qs});
    const QString pageDate = convert(slot);
    // The replaced clock would stay in force for later tests, and this test has no fixture to
    // restore it.
    setClockForTesting({});
    EXPECT_EQ(pageDate, u"28.12.2026"_qs);
}
