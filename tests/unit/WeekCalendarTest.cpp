// Week numbers, the week's dates and the past days.
#include "shell/WeekCalendar.h"
#include "tests/Printers.h"

#include <gtest/gtest.h>

using namespace qem;

// Every case type here is this file's own.
namespace {

// Checks the calendar rules behind the side bar and the day menu: week numbers, the dates of a
// week, the past days and the day names. Two kinds of week meet here. Week numbers and week dates
// start on Sunday, while past days are counted in a week from Monday to Sunday. Weekday numbers
// run from 1 for Sunday to 7 for Saturday in both.
struct WeekCase {
    int y, m, d;
    int expected;
};
class WeekNumberTest : public ::testing::TestWithParam<WeekCase> {};

TEST_P(WeekNumberTest, CountsSundayToSaturdayWeeks)
{
    const auto& c = GetParam();
    // The last minute of the day shows that the time does not push the date into the next week.
    EXPECT_EQ(WeekNumber(QDateTime(QDate(c.y, c.m, c.d), QTime(23, 59))), c.expected)
        << c.d << "." << c.m << "." << c.y;
}

// The week of 1 January is numbered 53, not 1, and the next Sunday starts week 2, even when the
// year itself begins on a Sunday as in 1995. The year 2000 begins on a Saturday and has 366 days,
// so its last Sunday reaches 54.
INSTANTIATE_TEST_SUITE_P(
    WeekCalendar, WeekNumberTest,
    ::testing::Values(WeekCase{1998, 1, 1, 53}, WeekCase{1998, 1, 3, 53}, WeekCase{1998, 1, 4, 2},
                      WeekCase{1998, 1, 5, 2}, WeekCase{1998, 1, 10, 2}, WeekCase{1998, 1, 11, 3},
                      WeekCase{1998, 1, 14, 3}, WeekCase{1998, 3, 15, 12},
                      WeekCase{1998, 3, 16, 12}, WeekCase{1998, 6, 15, 25},
                      WeekCase{1998, 12, 26, 52}, WeekCase{1998, 12, 27, 53},
                      WeekCase{1998, 12, 31, 53}, WeekCase{1995, 1, 1, 53},
                      WeekCase{1995, 1, 7, 53}, WeekCase{1995, 1, 8, 2}, WeekCase{1995, 12, 24, 52},
                      WeekCase{1995, 12, 31, 53}, WeekCase{2000, 1, 1, 53}, WeekCase{2000, 1, 2, 2},
                      WeekCase{2000, 12, 24, 53}, WeekCase{2000, 12, 31, 54},
                      WeekCase{2026, 12, 21, 52}),
    [](const auto& info) {
        const auto& c = info.param;
        return std::to_string(c.y) + "_" + std::to_string(c.m) + "_" + std::to_string(c.d);
    });

TEST(WeekCalendar, SideBarCaption)
{
    EXPECT_EQ(weekSideBarCaption(QDateTime(QDate(1998, 1, 14), QTime())), u"Viikko 3"_qs);
    EXPECT_EQ(weekSideBarCaption(QDateTime(QDate(2027, 1, 1), QTime())), u"Viikko 53"_qs);
}

TEST(WeekCalendar, WeekDatesRunFromSundayToSunday)
{
    // Eight dates, since both Sundays are included; 14.1.1998 is a Wednesday.
    EXPECT_EQ(weekDatesOf(QDate(1998, 1, 14)),
              (QStringList{u"11.1.1998"_qs, u"12.1.1998"_qs, u"13.1.1998"_qs, u"14.1.1998"_qs,
                           u"15.1.1998"_qs, u"16.1.1998"_qs, u"17.1.1998"_qs, u"18.1.1998"_qs}));
    // A Sunday opens its own week and does not close the one before.
    const QStringList sunday = weekDatesOf(QDate(1998, 1, 18));
    EXPECT_EQ(sunday.first(), u"18.1.1998"_qs);
    EXPECT_EQ(sunday.last(), u"25.1.1998"_qs);
    EXPECT_EQ(weekDatesOf(QDate(2026, 12, 31)).last(), u"3.1.2027"_qs);
}

TEST(WeekCalendar, PastDaysOfTheMondayToSundayWeek)
{
    // On Sunday six days are past, on Monday none. The first element only fills index 0.
    const int expected[] = {0, 6, 0, 1, 2, 3, 4, 5}; // by weekday number 1..7
    for (int weekday = 1; weekday <= 7; ++weekday)
        EXPECT_EQ(pastDayItemCount(weekday), expected[weekday]) << weekday;
}

TEST(WeekCalendar, DayMenuItemsAndNames)
{
    EXPECT_EQ(dayName(1), u"Sunnuntai"_qs);
    EXPECT_EQ(dayName(5), u"Torstai"_qs);
    EXPECT_EQ(dayName(0), u""_qs);
    EXPECT_EQ(QString::fromUtf16(dayMenuItems[dayMenuItemOfWeekday(1)].name), u"Sunnuntai1"_qs);
    // The menu's Sunday is the one that ends the week, the last of the eight week dates.
    EXPECT_EQ(dayMenuItems[dayMenuItemOfWeekday(1)].weekDatesIndex, 7);
    EXPECT_EQ(QString::fromUtf16(dayMenuItems[dayMenuItemOfWeekday(5)].caption), u"T&orstai"_qs);
}

} // namespace
