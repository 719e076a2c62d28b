// The search of stored listings over plain data: the passes by position, the case rule, the
// boxes' exact choices, the masks of the channel sets, and the search over small day files.
#include "alarms/SearchPasses.h"
#include "platform/Errors.h"
#include "platform/FileListBox.h"
#include "platform/LineList.h"
#include "platform/TextFile.h"
#include "tests/Printers.h"
#include "tests/TableRows.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qem;

namespace {

// Searches a day file made in memory and returns the result lines in the order the callback
// received them. With the default file name every result begins with "TV1-15.6:", which the
// expectations below rely on. The word is folded here because searchDayFileBytes takes it folded,
// while searchDayFiles takes it as typed.
QStringList search(const QStringList& lines, SearchTarget target, const QString& word,
                   const QString& fileName = u"TV1-15.6.1998.QEM"_qs)
{
    // The lines as the program stores them.
    QStringList found;
    searchDayFileBytes(joinLinesCrLf(lines), fileName, target, foldedSearchWord(word),
                       [&](const QString& r) { found.append(r); });
    return found;
}

} // namespace

// Lines after the header, each holding "x" and its position, so every tested line matches; the
// passes leave the same lines in the scratch lines whichever kind they test.
struct PassRow {
    const char* name;
    int linesAfterHeader;
    QList<int> titlePositions;
    QList<int> informationPositions;
    // Positions no pass reaches. A pass takes two lines, a title and its information, so a line is
    // left only where the pass count was rounded down, as with 3 and 7 lines.
    QList<int> leftPositions;
};

class PassTest : public ::testing::TestWithParam<PassRow> {};

// The header holds an "x" as well, so testing it by mistake would give an extra result. Each row
// is checked through the results and through the lines the passes leave behind.
TEST_P(PassTest, TestsLinesStrictlyByPosition)
{
    const PassRow& row = GetParam();
    // A negative count stands for an empty file, without even its header line.
    QStringList lines;
    if (row.linesAfterHeader >= 0)
        lines.append(u"Maanantai, 15.6.1998 x"_qs);
    for (int i = 0; i < row.linesAfterHeader; ++i)
        lines.append(u"x"_qs + QString::number(i));
    // Turns positions into the lines made above: {0, 2} with "TV1-15.6:" gives "TV1-15.6:x0" and
    // "TV1-15.6:x2". Scratch lines carry no channel or day, so they are compared with an empty
    // prefix.
    const auto expected = [](const QList<int>& positions, const QString& before) {
        QStringList results;
        for (int p : positions)
            results.append(before + u'x' + QString::number(p));
        return results;
    };

    EXPECT_EQ(search(lines, SearchTarget::Titles, u"x"_qs),
              expected(row.titlePositions, u"TV1-15.6:"_qs));
    EXPECT_EQ(search(lines, SearchTarget::Information, u"x"_qs),
              expected(row.informationPositions, u"TV1-15.6:"_qs));
    EXPECT_EQ(search(lines, SearchTarget::Neither, u"x"_qs), QStringList());

    const QByteArray bytes = joinLinesCrLf(lines);
    const QStringList left = expected(row.leftPositions, {});
    EXPECT_EQ(scratchLinesLeft(bytes, SearchTarget::Titles), left);
    EXPECT_EQ(scratchLinesLeft(bytes, SearchTarget::Information), left);
    // With neither kind chosen no lines are used up, so all but the header remain: x0, x1 and x2
    // for three lines, where the real targets leave only x2.
    EXPECT_EQ(scratchLinesLeft(bytes, SearchTarget::Neither),
              lines.isEmpty() ? QStringList() : lines.mid(1));
}

INSTANTIATE_TEST_SUITE_P(
    Passes, PassTest,
    ::testing::Values(PassRow{"EmptyFile", -1, {}, {}, {}}, PassRow{"HeaderOnly", 0, {}, {}, {}},
                      PassRow{"One", 1, {0}, {}, {}}, PassRow{"Two", 2, {0}, {1}, {}},
                      PassRow{"Three", 3, {0}, {1}, {2}}, PassRow{"Four", 4, {0, 2}, {1, 3}, {}},
                      PassRow{"Five", 5, {0, 2, 4}, {1, 3}, {}},
                      PassRow{"Six", 6, {0, 2, 4}, {1, 3, 5}, {}},
                      PassRow{"Seven", 7, {0, 2, 4}, {1, 3, 5}, {6}},
                      PassRow{"Nine", 9, {0, 2, 4, 6, 8}, {1, 3, 5, 7}, {}}),
    qem::test::rowName);

// Line ends as a file may hold them; every line holding "x" is tested where its position says.
struct LineEndRow {
    const char* name;
    QByteArray bytes;
    QStringList titles;
    QStringList information;
};

class LineEndTest : public ::testing::TestWithParam<LineEndRow> {};

TEST_P(LineEndTest, DividesTheBytesAsTheScratchLinesDo)
{
    const LineEndRow& row = GetParam();
    for (const auto& [target, expected] : {std::pair{SearchTarget::Titles, row.titles},
                                           std::pair{SearchTarget::Information, row.information}}) {
        QStringList found;
        // The nine characters dropped are "TV1-15.6:", so the rows can list bare lines.
        searchDayFileBytes(row.bytes, u"TV1-15.6.1998.QEM", target, foldedSearchWord(u"x"),
                           [&](const QString& r) { found.append(r.mid(9)); });
        EXPECT_EQ(found, expected);
    }
}

// In CrBeforeCrLf the first CR ends x0 and the CR LF ends an empty line, so x2 is the last of
// three lines and gets no pass. This also shows that the final line end adds no empty line: a
// fourth line would bring a second pass and test x2. In LfBeforeCr the LF and the CR are two ends,
// so the empty line takes position 0 and x1 becomes information.
INSTANTIATE_TEST_SUITE_P(
    Bytes, LineEndTest,
    ::testing::Values(
        LineEndRow{"NoFinalLineEnd", "h\r\nx0\r\nx1", {u"x0"_qs}, {u"x1"_qs}},
        LineEndRow{"CrAlone", "h\rx0\rx1\r", {u"x0"_qs}, {u"x1"_qs}},
        LineEndRow{"CrBeforeCrLf", "h\rx0\r\r\nx2\r\n", {u"x0"_qs}, {}},
        LineEndRow{"LfBeforeCr", "h\n\rx1\n", {}, {u"x1"_qs}},
        LineEndRow{"EmptyLinesCount", "h\n\nx1\n\nx3\n", {}, {u"x1"_qs, u"x3"_qs}},
        LineEndRow{"MixedEnds", "h\nx0\rx1\r\nx2\nx3", {u"x0"_qs, u"x2"_qs}, {u"x1"_qs, u"x3"_qs}},
        LineEndRow{"HeaderWithoutLineEnd", "x header", {}, {}}),
    qem::test::rowName);

// The odd counts tell this rounding from others. Rounding halves away from zero would turn −0.5,
// 0.5 and 2.5 into −1, 1 and 3 and change the results for c = 1, 3 and 7; cutting the fraction off
// would change those for 5 and 9, where 1.5 and 3.5 must go up.
TEST(PassCountTest, RoundsHalfToEven)
{
    // c × 0.5 − 1: −1, −0.5, 0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5 → passes n + 1, none below 0.
    const int expected[] = {0, 1, 1, 1, 2, 3, 3, 3, 4, 5};
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(passCount(c), expected[c]) << "c = " << c;
    EXPECT_EQ(passCount(80), 40);
}

struct MatchRow {
    const char* name;
    const char16_t* word;
    const char16_t* line;
    bool matches;
};

class MatchTest : public ::testing::TestWithParam<MatchRow> {};

// The line stands alone below the header, at position 0, and a single line gets one pass, so a
// missing result comes from the comparison and not from the position.
TEST_P(MatchTest, FoldsEveryLetterOfTheCodePage)
{
    const MatchRow& row = GetParam();
    const QString line = QString::fromUtf16(row.line);
    const QStringList found =
        search({u"header"_qs, line}, SearchTarget::Titles, QString::fromUtf16(row.word));
    // Folding serves the comparison only: the result must keep the line in its stored letters.
    EXPECT_EQ(found, row.matches ? QStringList{u"TV1-15.6:"_qs + line} : QStringList());
}

// CP1252 puts ä 0x20 above Ä, but × (0xD7) and ÷ (0xF7) are that far apart too and must stay
// distinct, while ÿ (0xFF) and Ÿ (0x9F) are a pair at another distance, so folding by one fixed
// shift would fail these rows. Ω is not on the page; a word holding it finds nothing, not even a
// "?".
INSTANTIATE_TEST_SUITE_P(
    Words, MatchTest,
    ::testing::Values(
        MatchRow{"SmallFindsCapitals", u"uutiset", u"18.00 UUTISET", true},
        MatchRow{"SmallFindsCapitalFirst", u"uutiset", u"18.00 Uutiset", true},
        MatchRow{"CapitalsFindSmall", u"UUTISET", u"18.00 uutiset", true},
        MatchRow{"PartOfAWord", u"tiset", u"18.00 Uutiset", true},
        MatchRow{"SmallADiaeresisFindsCapital", u"ääni", u"21.00 Ääni ja vimma", true},
        MatchRow{"CapitalADiaeresisFindsSmall", u"SÄÄ", u"21.00 sää", true},
        MatchRow{"SmallODiaeresisFindsCapital", u"ö-studio", u"22.00 Ö-STUDIO", true},
        MatchRow{"CapitalODiaeresisFindsSmall", u"YÖ", u"1.00 yöelokuva", true},
        MatchRow{"SmallARingFindsCapital", u"åland", u"12.00 ÅLAND", true},
        MatchRow{"CapitalARingFindsSmall", u"Åsa", u"Åsa ja åsa", true},
        MatchRow{"EAcuteBothWays", u"CAFÉ", u"Café Éclair", true},
        MatchRow{"SCaronBothWays", u"šakki", u"ŠAKKI", true},
        MatchRow{"YDiaeresisAtTheEndsOfThePage", u"ÿ", u"Ÿ", true},
        MatchRow{"CapitalYDiaeresisFindsSmall", u"Ÿ", u"ÿ", true},
        MatchRow{"OeAndZCaron", u"œž", u"ŒŽ", true},
        MatchRow{"ADiaeresisIsNoA", u"saa", u"21.00 Sää", false},
        MatchRow{"SharpSHasNoCapital", u"ß", u"Straße", true},
        MatchRow{"SharpSIsNoDoubleS", u"strasse", u"Straße", false},
        MatchRow{"MicroHasNoCapital", u"µ", u"5 µm", true},
        MatchRow{"FHookHasNoCapital", u"ƒ", u"ƒ-sarja", true},
        MatchRow{"FHookIsNoF", u"f", u"ƒ-sarja", false},
        MatchRow{"TimesIsNoLetter", u"×", u"2 ÷ 3", false},
        MatchRow{"DivideIsNoLetter", u"÷", u"2 × 3", false},
        MatchRow{"OutsideThePageMatchesNothing", u"Ω", u"?", false},
        MatchRow{"PartlyOutsideThePage", u"uutiset Ω", u"Uutiset ? Uutiset Ω", false},
        MatchRow{"QuestionMarkIsItself", u"?", u"Mitä?", true},
        MatchRow{"TrailingBlankNeedsABlank", u"uutiset ", u"18.00 Uutiset", false},
        MatchRow{"TrailingBlankFollowedByBlank", u"uutiset ", u"18.00 Uutiset ja sää", true},
        MatchRow{"LeadingBlankKept", u" uutiset", u"18.00 TV-uutiset", false},
        MatchRow{"EmptyWordMatchesNothing", u"", u"18.00 Uutiset", false},
        MatchRow{"EmptyWordNotEvenEmptyLine", u"", u"", false},
        MatchRow{"NotARunOfCharacters", u"uutiset sää", u"Uutiset ja sää", false}),
    qem::test::rowName);

// Nine characters are cut from the end of the file name, the length of ".1998.QEM": the 17 of
// "TV1-15.6.1998.QEM" become the 8 of "TV1-15.6". A name of nine or fewer leaves nothing before
// the colon, and one of ten leaves its first character.
TEST(ResultLineTest, NamesTheChannelAndDayAndKeepsTheLineAsStored)
{
    EXPECT_EQ(resultLine(u"TV1-15.6.1998.QEM", u"20.00 Elokuva: Nimi"),
              u"TV1-15.6:20.00 Elokuva: Nimi"_qs);
    EXPECT_EQ(resultLine(u"Canal+ Gold-5.7.1998.QEM", u"x"), u"Canal+ Gold-5.7:x"_qs);
    EXPECT_EQ(resultLine(u"abcde.QEM", u"x"), u":x"_qs) << "9 characters";
    EXPECT_EQ(resultLine(u"a.QEM", u"x"), u":x"_qs);
    EXPECT_EQ(resultLine(u"0abcde.QEM", u"x"), u"0:x"_qs);
}

// The second colon, in "Elokuva: Nimi", stays in the text. Either side may be empty, and the
// dividing colon belongs to neither.
TEST(ResultLineTest, DetailSplitsAtTheFirstColon)
{
    const ResultDetail detail = resultDetail(u"TV1-15.6:20.00 Elokuva: Nimi");
    EXPECT_EQ(detail.origin, u"TV1-15.6"_qs);
    EXPECT_EQ(detail.text, u"20.00 Elokuva: Nimi"_qs);

    const ResultDetail bare = resultDetail(u":x");
    EXPECT_EQ(bare.origin, QString());
    EXPECT_EQ(bare.text, u"x"_qs);

    const ResultDetail ending = resultDetail(u"TV1-15.6:");
    EXPECT_EQ(ending.origin, u"TV1-15.6"_qs);
    EXPECT_EQ(ending.text, QString());
}

TEST(SearchStatusTest, QuotesTheWordAsTyped)
{
    EXPECT_EQ(searchStatusText(u" Sää "), u"Etsitään hakusanalla \" Sää \"..."_qs);
    EXPECT_EQ(searchStatusText(u""), u"Etsitään hakusanalla \"\"..."_qs);
}

// One text with the answer expected from both boxes. A choice of one box must give Neither in the
// other, so no row expects two real choices.
struct ChoiceRow {
    const char* name;
    const char16_t* text;
    SearchTarget target;
    SearchChannels channels;
};

class ChoiceTest : public ::testing::TestWithParam<ChoiceRow> {};

TEST_P(ChoiceTest, ComparesTheTextExactly)
{
    const ChoiceRow& row = GetParam();
    EXPECT_EQ(searchTargetNamed(QString::fromUtf16(row.text)), row.target);
    EXPECT_EQ(searchChannelsNamed(QString::fromUtf16(row.text)), row.channels);
}

constexpr auto noTarget = SearchTarget::Neither;
constexpr auto noChannels = SearchChannels::Neither;

// The refused texts, apart from the empty one, are valid choices changed in one respect: letter
// case, a for ä, or a blank at the end. The folding used for search words must therefore not be
// applied here.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ChoiceTest,
    ::testing::Values(ChoiceRow{"Titles", u"Ohjelmien otsikot", SearchTarget::Titles, noChannels},
                      ChoiceRow{"Information", u"Ohjelmien lisätiedot", SearchTarget::Information,
                                noChannels},
                      ChoiceRow{"Basic", u"Suomen peruskanavat", noTarget, SearchChannels::Basic},
                      ChoiceRow{"All", u"Kaikki kanavat", noTarget, SearchChannels::All},
                      ChoiceRow{"SmallFirstLetter", u"ohjelmien otsikot", noTarget, noChannels},
                      ChoiceRow{"CapitalADiaeresis", u"Ohjelmien lisÄtiedot", noTarget, noChannels},
                      ChoiceRow{"PlainA", u"Ohjelmien lisatiedot", noTarget, noChannels},
                      ChoiceRow{"TrailingBlank", u"Kaikki kanavat ", noTarget, noChannels},
                      ChoiceRow{"Capitals", u"SUOMEN PERUSKANAVAT", noTarget, noChannels},
                      ChoiceRow{"Empty", u"", noTarget, noChannels}),
    qem::test::rowName);

struct MaskRow {
    const char* name;
    const char16_t* pattern;
    const char16_t* fileName;
    bool matches;
};

class MaskTest : public ::testing::TestWithParam<MaskRow> {};

TEST_P(MaskTest, StarStandsForAnyRun)
{
    const MaskRow& row = GetParam();
    EXPECT_EQ(matchesFileMask(QString::fromUtf16(row.pattern), QString::fromUtf16(row.fileName)),
              row.matches);
}

// The hyphen in "TV1-*.QEM" keeps TV1000 out. In PiecesMayNotOverlap the text around the star
// needs nine characters and the name has eight, so its one hyphen cannot serve both pieces. Read
// as a regular expression, "Canal+-" would accept "Canall-" and refuse the real name, hence the
// two plus rows.
INSTANTIATE_TEST_SUITE_P(
    Masks, MaskTest,
    ::testing::Values(MaskRow{"Channel", u"TV1-*.QEM", u"TV1-15.6.1998.QEM", true},
                      MaskRow{"OtherChannelWithThePrefix", u"TV1-*.QEM", u"TV1000-1.6.1998.QEM",
                              false},
                      MaskRow{"EmptyRun", u"TV1-*.QEM", u"TV1-.QEM", true},
                      MaskRow{"PiecesMayNotOverlap", u"TV1-*-.QEM", u"TV1-.QEM", false},
                      MaskRow{"LettersEitherCase", u"TV1-*.QEM", u"tv1-15.6.1998.qem", true},
                      MaskRow{"ExtensionMustEnd", u"*.QEM", u"TV1-15.6.1998.QEM.bak", false},
                      MaskRow{"AnyName", u"*.QEM", u".QEM", true},
                      MaskRow{"PlusIsPlain", u"Canal+-*.QEM", u"Canal+-1.6.1998.QEM", true},
                      MaskRow{"PlusIsNoRepeat", u"Canal+-*.QEM", u"Canall-1.6.1998.QEM", false},
                      MaskRow{"MiddleStars", u"*-*.QEM", u"SVT 1-1.6.1998.QEM", true},
                      MaskRow{"NoStar", u"TV1.QEM", u"TV1.QEM", true}),
    qem::test::rowName);

// A tiedot folder with day files written as the program writes them, or with other line ends.
class DayFolderTest : public ::testing::Test {
protected:
    // Google Test builds a new fixture for each test, so each starts with its own empty tiedot
    // folder; a fatal failure here keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkdir(u"tiedot"_qs));
    }
    // The closing slash is needed: file names are joined straight onto this text.
    QString folder() const { return root.path() + u"/tiedot/"_qs; }
    // A failed open ends only this helper, not the calling test, though that test is marked as
    // failed. The local QFile closes on return, so the bytes are on disk before a search reads
    // them.
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(folder() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Does not clear the fixture's lists first, so a second call in one test also checks that
    // gatherDayFiles drops the earlier names.
    QStringList gather(SearchChannels channels)
    {
        gatherDayFiles(channels, folder(), fileList, names);
        return names.lines();
    }
    QStringList searchAll(const QStringList& fileNames, SearchTarget target, const QString& word)
    {
        QStringList found;
        searchDayFiles(folder(), fileNames, target, word,
                       [&](const QString& r) { found.append(r); });
        return found;
    }

    QTemporaryDir root;
    FileListBox fileList;
    LineList names;
};

TEST_F(DayFolderTest, BasicChannelsComeChannelByChannelEachSortedAsText)
{
    for (const char16_t* name :
         {u"Nelonen-1.6.1998.QEM", u"TV2-1.6.1998.QEM", u"TV1-2.6.1998.QEM", u"TV1-10.6.1998.QEM",
          u"MTV3-1.6.1998.QEM", u"TV1000-1.6.1998.QEM", u"Canal+-1.6.1998.QEM", u"MTV-1.6.1998.QEM",
          u"TV1-3.6.1998.txt", u"tv1-4.6.1998.qem"})
        write(QString::fromUtf16(name), "h\r\n");
    // Fits the TV1 mask but is a folder, so it must not be listed; the hidden file below fits
    // "*.QEM" and must be missing from All.
    ASSERT_TRUE(QDir(folder()).mkdir(u"TV1-folder.QEM"_qs));
    write(u".TV1-hidden.QEM"_qs, "h\r\n");
    names.append(u"left from the last search"_qs);

    EXPECT_EQ(
        gather(SearchChannels::Basic),
        (QStringList{u"TV1-10.6.1998.QEM"_qs, u"TV1-2.6.1998.QEM"_qs, u"tv1-4.6.1998.qem"_qs,
                     u"TV2-1.6.1998.QEM"_qs, u"MTV3-1.6.1998.QEM"_qs, u"Nelonen-1.6.1998.QEM"_qs}));
    EXPECT_EQ(
        gather(SearchChannels::All),
        (QStringList{u"Canal+-1.6.1998.QEM"_qs, u"MTV-1.6.1998.QEM"_qs, u"MTV3-1.6.1998.QEM"_qs,
                     u"Nelonen-1.6.1998.QEM"_qs, u"TV1-10.6.1998.QEM"_qs, u"TV1-2.6.1998.QEM"_qs,
                     u"tv1-4.6.1998.qem"_qs, u"TV1000-1.6.1998.QEM"_qs, u"TV2-1.6.1998.QEM"_qs}));
    // The list still holds the nine names of the call before, so the empty result shows that
    // Neither clears it too.
    EXPECT_EQ(gather(SearchChannels::Neither), QStringList());
}

// A missing folder counts as one without day files: no exception, just an empty list.
TEST_F(DayFolderTest, NoFolderGathersNothing)
{
    ASSERT_TRUE(QDir(folder()).removeRecursively());
    EXPECT_EQ(gather(SearchChannels::Basic), QStringList());
    EXPECT_EQ(gather(SearchChannels::All), QStringList());
}

TEST_F(DayFolderTest, ReadsCp1252AndEveryLineEndAndSkipsTheHeader)
{
    // "Päivän" in CP1252, one file per line-end convention, the header holding the word too.
    write(u"TV1-15.6.1998.QEM"_qs,
          "Maanantai, 15.6.1998 P\xE4iv\xE4n\r\n18.00 P\xE4iv\xE4n uutiset\r\nTiedot.\r\n");
    write(u"TV2-15.6.1998.QEM"_qs, "P\xE4iv\xE4n\r19.00 Ohjelma\rP\xE4IV\xC4N s\xE4\xE4\r");
    // Three lines follow the header, so a single pass tests the 20.00 line as a title and the next
    // as information, and no pass reaches 20.30. The last line also lacks a line end.
    write(u"MTV3-15.6.1998.QEM"_qs,
          "P\xE4iv\xE4n\n20.00 P\xC4IV\xC4N\np\xE4iv\xE4n\n20.30 P\xC4IV\xC4N");

    const QStringList files = gather(SearchChannels::Basic);
    const QStringList titles{u"TV1-15.6:18.00 Päivän uutiset"_qs, u"MTV3-15.6:20.00 PÄIVÄN"_qs};
    EXPECT_EQ(searchAll(files, SearchTarget::Titles, u"PÄIVÄN"_qs), titles)
        << "MTV3's 20.30 stands at an untested position";
    EXPECT_EQ(searchAll(files, SearchTarget::Titles, u"päivän"_qs), titles);
    EXPECT_EQ(searchAll(files, SearchTarget::Information, u"päivän"_qs),
              (QStringList{u"TV2-15.6:PäIVÄN sää"_qs, u"MTV3-15.6:päivän"_qs}));
    EXPECT_EQ(searchAll(files, SearchTarget::Information, u"SÄÄ"_qs),
              (QStringList{u"TV2-15.6:PäIVÄN sää"_qs}));
}

// Results go to the callback as they are found, so the one from the first file survives the
// exception. The third file holds a match too, and its absence shows that the search stops at the
// failure.
TEST_F(DayFolderTest, UnreadableFileEndsTheSearchAfterTheEarlierResults)
{
    write(u"TV1-1.6.1998.QEM"_qs, "h\r\n18.00 Uutiset\r\ni\r\n");
    write(u"TV2-1.6.1998.QEM"_qs, "h\r\n18.00 Uutiset\r\ni\r\n");
    QStringList found;
    try {
        // Gathering would leave out the second name, which was never written, so the list is given
        // by hand.
        searchDayFiles(
            folder(), {u"TV1-1.6.1998.QEM"_qs, u"TV1-2.6.1998.QEM"_qs, u"TV2-1.6.1998.QEM"_qs},
            SearchTarget::Titles, u"uutiset"_qs, [&](const QString& r) { found.append(r); });
        FAIL() << "the removed file was read";
    } catch (const EFOpenError& e) {
        EXPECT_EQ(e.message(), u"Cannot open file "_qs + folder() + u"TV1-2.6.1998.QEM");
    }
    EXPECT_EQ(found, QStringList{u"TV1-1.6:18.00 Uutiset"_qs});
}
