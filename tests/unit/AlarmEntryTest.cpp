// Alarm entries as text: the entry built from a programme, its fields, the trigger text, the
// weekday rule, the scan for the next entry to fire, and the pop-up's wording.
#include "alarms/AlarmEntry.h"
#include "tests/Printers.h"
#include "tests/TableRows.h"

#include <gtest/gtest.h>

using namespace qem;

namespace {
// Checks the functions that treat an alarm as one line of text, with time, channel, weekday name,
// title and information parted by tabs. The tables cover making such a line, splitting it and
// working out its trigger time; the firing tests then bring the trigger text and the weekday
// together against a given moment. The helper here builds lines with a fixed channel and
// information, so a row varies only what matters to it. The last tests cover the pop-up's texts,
// its rotating caption and the shortened information.
QString entry(const QString& time, const QString& day, const QString& title = u"Uutiset"_qs)
{
    return time + u"\tTV1\t" + day + u'\t' + title + u"\tSää ja urheilu";
}
} // namespace

struct AlarmMakeCase {
    const char* name;
    const char16_t* titleLine;
    const char16_t* infoLine;
    const char16_t* expected;
};

class MakeAlarmEntryTest : public ::testing::TestWithParam<AlarmMakeCase> {};

TEST_P(MakeAlarmEntryTest, JoinsTheFiveFieldsWithTabs)
{
    const AlarmMakeCase& c = GetParam();
    EXPECT_EQ(makeAlarmEntry(c.titleLine, c.infoLine, u"MTV3"_qs, u"Tiistai"_qs),
              QString::fromUtf16(c.expected));
}

// The first blank ends the time and the rest is the title, later blanks included: "20.15 Uutiset
// ja sää" gives "20.15" and "Uutiset ja sää". Without a blank the time is empty and the whole line
// is the title. Information shorter than three characters gives way to the title, so "ab" becomes
// "Aamu" while "abc" stays.
INSTANTIATE_TEST_SUITE_P(
    AlarmEntry, MakeAlarmEntryTest,
    ::testing::Values(AlarmMakeCase{"TimeAndTitle", u"20.15 Uutiset ja sää", u"Kotimaa, ulkomaat.",
                                    u"20.15\tMTV3\tTiistai\tUutiset ja sää\tKotimaa, ulkomaat."},
                      AlarmMakeCase{"NoBlankGivesNoTime", u"Yöohjelmaa", u"Kuvaus",
                                    u"\tMTV3\tTiistai\tYöohjelmaa\tKuvaus"},
                      AlarmMakeCase{"TwoCharacterInfoGivesTheTitle", u"7.00 Aamu", u"ab",
                                    u"7.00\tMTV3\tTiistai\tAamu\tAamu"},
                      AlarmMakeCase{"EmptyInfoGivesTheTitle", u"7.00 Aamu", u"",
                                    u"7.00\tMTV3\tTiistai\tAamu\tAamu"},
                      AlarmMakeCase{"ThreeCharacterInfoStays", u"7.00 Aamu", u"abc",
                                    u"7.00\tMTV3\tTiistai\tAamu\tabc"}),
    qem::test::rowName);

struct AlarmSplitCase {
    const char* name;
    const char16_t* line;
    QStringList fields; // time, channel, weekday name, title, information
};

class SplitAlarmEntryTest : public ::testing::TestWithParam<AlarmSplitCase> {};

TEST_P(SplitAlarmEntryTest, TakesTheFieldsFromTheLeft)
{
    const AlarmSplitCase& c = GetParam();
    const AlarmFields f = splitAlarmEntry(c.line);
    // The order must match that of the table's lists. QString() in a row also matches an empty
    // field that is not null, as Qt's comparison treats the two alike.
    EXPECT_EQ((QStringList{f.time, f.channel, f.weekdayName, f.title, f.information}), c.fields);
}

// Each of the first four tabs ends one field, and whatever is left over is the information. With
// two tabs only time and channel are ended, so "Maanantai" lands in the information and not in the
// weekday. Tabs after the fourth stay in the information.
INSTANTIATE_TEST_SUITE_P(
    AlarmEntry, SplitAlarmEntryTest,
    ::testing::Values(
        AlarmSplitCase{"FiveFields",
                       u"20.15\tTV1\tMaanantai\tUutiset\tSää",
                       {u"20.15"_qs, u"TV1"_qs, u"Maanantai"_qs, u"Uutiset"_qs, u"Sää"_qs}},
        AlarmSplitCase{
            "InformationKeepsFurtherTabs",
            u"20.15\tTV1\tMaanantai\tUutiset\tSää\tja urheilu",
            {u"20.15"_qs, u"TV1"_qs, u"Maanantai"_qs, u"Uutiset"_qs, u"Sää\tja urheilu"_qs}},
        AlarmSplitCase{
            "EmptyFields", u"\t\t\t\t", {QString(), QString(), QString(), QString(), QString()}},
        AlarmSplitCase{"TwoTabsLeaveTheRestEmpty",
                       u"20.15\tTV1\tMaanantai",
                       {u"20.15"_qs, u"TV1"_qs, QString(), QString(), u"Maanantai"_qs}},
        AlarmSplitCase{"NoTabIsAllInformation",
                       u"20.15 Uutiset",
                       {QString(), QString(), QString(), QString(), u"20.15 Uutiset"_qs}}),
    qem::test::rowName);

struct AlarmTriggerCase {
    const char* name;
    const char16_t* time;
    int warningMinutes;
    const char16_t* expected; // "" for an entry that cannot fire
};

class TriggerTextTest : public ::testing::TestWithParam<AlarmTriggerCase> {};

TEST_P(TriggerTextTest, IsTheStartMinusTheWarningMinutes)
{
    const AlarmTriggerCase& c = GetParam();
    // The time is tested inside a whole entry because the character after it matters: in "20.5"
    // the two places for the minutes take "5" and the tab, which is not a number.
    EXPECT_EQ(triggerText(entry(QString::fromUtf16(c.time), u"Maanantai"_qs), c.warningMinutes),
              QString::fromUtf16(c.expected));
}

// Minutes below zero borrow an hour: 20.05 less 10 gives 19:55, and 0.05 goes round to 23:55. Only
// going below zero wraps the hour, so 24.15 less 10 stays 24:05, while 24.05 borrows and becomes
// 23:55. An hour that is no number gives an empty text when it has to be borrowed from.
INSTANTIATE_TEST_SUITE_P(
    AlarmEntry, TriggerTextTest,
    ::testing::Values(AlarmTriggerCase{"TenMinutesEarly", u"20.15", 10, u"20:05:00"},
                      AlarmTriggerCase{"BorrowsAnHour", u"20.05", 10, u"19:55:00"},
                      AlarmTriggerCase{"NoWarningOneHourDigit", u"6.30", 0, u"06:30:00"},
                      AlarmTriggerCase{"NoWarningTwoHourDigits", u"06.30", 0, u"06:30:00"},
                      AlarmTriggerCase{"ExactlyOnTheHour", u"08.10", 10, u"08:00:00"},
                      AlarmTriggerCase{"OneMinuteDigitIsPadded", u"9.15", 10, u"09:05:00"},
                      AlarmTriggerCase{"BeforeMidnightWrapsTo23", u"0.05", 10, u"23:55:00"},
                      AlarmTriggerCase{"MostMinutesEarly", u"0.00", 59, u"23:01:00"},
                      AlarmTriggerCase{"Hour24ComesBackBelow24", u"24.05", 10, u"23:55:00"},
                      AlarmTriggerCase{"Hour24StaysAbove23", u"24.15", 10, u"24:05:00"},
                      AlarmTriggerCase{"NoDot", u"2015", 10, u""},
                      AlarmTriggerCase{"MinutesNotANumber", u"20.x5", 0, u""},
                      AlarmTriggerCase{"OneMinuteDigitTakesTheTab", u"20.5", 0, u""},
                      AlarmTriggerCase{"HourNotANumberWhenBorrowing", u"klo.05", 10, u""}),
    qem::test::rowName);

// The week starts at Sunday with 1 and ends at Saturday with 7; 0 means no such name. The match is
// exact, so a small first letter or a trailing blank is enough to miss.
TEST(AlarmEntry, WeekdayNumbersOfTheSevenNamesOnly)
{
    const char16_t* names[] = {u"Sunnuntai", u"Maanantai", u"Tiistai", u"Keskiviikko",
                               u"Torstai",   u"Perjantai", u"Lauantai"};
    for (int weekday = 1; weekday <= 7; ++weekday)
        EXPECT_EQ(weekdayNumberOfName(names[weekday - 1]), weekday);
    EXPECT_EQ(weekdayNumberOfName(u"maanantai"), 0);
    EXPECT_EQ(weekdayNumberOfName(u"Maanantai "), 0);
    EXPECT_EQ(weekdayNumberOfName(u""), 0);
}

// The same form as the trigger text, leading zeros included. The two could not be matched as text
// if one of them dropped a zero.
TEST(AlarmEntry, ClockTextHasTwoDigitsEach)
{
    EXPECT_EQ(clockText(QTime(7, 5, 3)), u"07:05:03"_qs);
    EXPECT_EQ(clockText(QTime(23, 59, 59)), u"23:59:59"_qs);
}

struct AlarmFiresCase {
    const char* name;
    const char16_t* time;
    const char16_t* day;
    const char16_t* clock;
    int weekday;
    bool fires;
};

class AlarmFiresTest : public ::testing::TestWithParam<AlarmFiresCase> {};

TEST_P(AlarmFiresTest, OnTheTriggerSecondOfItsWeekday)
{
    const AlarmFiresCase& c = GetParam();
    // The moment holds the clock text, the warning minutes and the weekday number. With 10 minutes
    // of warning a 20.15 programme is due at 20:05:00.
    const AlarmMoment at{QString::fromUtf16(c.clock), 10, c.weekday};
    EXPECT_EQ(alarmFires(entry(QString::fromUtf16(c.time), QString::fromUtf16(c.day)), at),
              c.fires);
}

// An entry fires in a single second: 20:05:01 is already too late. Wrapping past midnight does not
// move the weekday, so 0.05 on Tiistai matches 23:55:00 on weekday 3 and not on 2. In the last row
// the trigger text and the clock are both empty, and that must not count as a match.
INSTANTIATE_TEST_SUITE_P(
    AlarmEntry, AlarmFiresTest,
    ::testing::Values(
        AlarmFiresCase{"TriggerSecond", u"20.15", u"Maanantai", u"20:05:00", 2, true},
        AlarmFiresCase{"OneSecondLate", u"20.15", u"Maanantai", u"20:05:01", 2, false},
        AlarmFiresCase{"OneMinuteEarly", u"20.15", u"Maanantai", u"20:04:00", 2, false},
        AlarmFiresCase{"OtherWeekday", u"20.15", u"Tiistai", u"20:05:00", 2, false},
        AlarmFiresCase{"ItsWeekday", u"20.15", u"Tiistai", u"20:05:00", 3, true},
        AlarmFiresCase{"Sunday", u"20.15", u"Sunnuntai", u"20:05:00", 1, true},
        AlarmFiresCase{"UnknownDayName", u"20.15", u"Maanantaina", u"20:05:00", 2, false},
        AlarmFiresCase{"WrapsOnItsOwnDay", u"0.05", u"Tiistai", u"23:55:00", 3, true},
        AlarmFiresCase{"NotTheDayBefore", u"0.05", u"Tiistai", u"23:55:00", 2, false},
        AlarmFiresCase{"UnreadableTimeNeverMatches", u"klo", u"Maanantai", u"", 2, false}),
    qem::test::rowName);

// The first entry has another time and the second another weekday, so index 2 is the first match;
// the equal entry after it is not reached. The first two alone, or an empty list, give -1.
TEST(AlarmEntry, FirstFiringAlarmIsTheFirstInListOrder)
{
    const AlarmMoment at{u"20:05:00"_qs, 10, 2};
    const QStringList entries = {
        entry(u"21.00"_qs, u"Maanantai"_qs), entry(u"20.15"_qs, u"Tiistai"_qs),
        entry(u"20.15"_qs, u"Maanantai"_qs, u"A"_qs), entry(u"20.15"_qs, u"Maanantai"_qs, u"B"_qs)};
    EXPECT_EQ(firstFiringAlarm(entries, at), 2);
    EXPECT_EQ(firstFiringAlarm(entries.mid(0, 2), at), -1);
    EXPECT_EQ(firstFiringAlarm({}, at), -1);
}

// The blanks are part of the result. The caption is the channel with its blank, a colon and a
// blank, the time and title with their blank, and two blanks more, which makes three at the end.
TEST(AlarmEntry, NoticeWordsTheAlarm)
{
    const AlarmNotice n =
        alarmNotice({u"20.15"_qs, u"Nelonen"_qs, u"Maanantai"_qs, u"Uutiset"_qs, u"Sää"_qs});
    EXPECT_EQ(n.channel, u"Nelonen "_qs);
    EXPECT_EQ(n.timeAndTitle, u"20.15 Uutiset "_qs);
    EXPECT_EQ(n.caption, u"Nelonen : 20.15 Uutiset   "_qs);
    EXPECT_EQ(n.information, u"Sää..."_qs);
}

// Each step moves the first character to the end. The caption has 22 characters and one step is
// taken before the loop, so the loop's 21 make it whole again, and no earlier step may show the
// original.
TEST(AlarmEntry, RotationComesBackAfterOneStepPerCharacter)
{
    const QString caption = u"TV1 : 20.15 Uutiset   "_qs;
    QString rotated = rotatedCaption(caption);
    EXPECT_EQ(rotated, u"V1 : 20.15 Uutiset   T"_qs);
    for (qsizetype step = 1; step < caption.size(); ++step) {
        EXPECT_NE(rotated, caption) << step;
        rotated = rotatedCaption(rotated);
    }
    EXPECT_EQ(rotated, caption);
    EXPECT_EQ(rotatedCaption(QString()), QString());
}

TEST(AlarmEntry, ShownInformationKeeps150CharactersAndAddsDots)
{
    // 160 letters and three dots make 163 characters. The cut at 150 falls among the letters, so
    // the dots in the result are newly added ones.
    const QString long163 = QString(160, u'x') + u"...";
    EXPECT_EQ(shownInformation(long163), QString(150, u'x') + u"...");
    // The dots are added even when the text is short and already ends in dots, hence six here, and
    // even to an empty text.
    EXPECT_EQ(shownInformation(u"Sää..."_qs), u"Sää......"_qs);
    EXPECT_EQ(shownInformation(QString()), u"..."_qs);
}
