// The program's week: week numbers (Sunday to Saturday weeks, not ISO), the dates of the
// current week, the day menu's items and which of them lie in the past.
#pragma once

#include <QDateTime>
#include <QStringList>

#include <array>

namespace qem {

// n whole Sunday-to-Saturday weeks from the Sunday on or before 1 January to the date: 53 when
// n is 0, else n + 1.
quint16 WeekNumber(const QDateTime& when);

// "Viikko " and the week number.
QString weekSideBarCaption(const QDateTime& when);

// The eight date texts from the Sunday on or before today to the following Sunday.
QStringList weekDatesOf(QDate today);

// Finnish weekday names by weekday number (1 = Sunday).
QString dayName(int weekdayNumber);

// The day menu's items, Monday first.
struct DayMenuItem {
    const char16_t* name;    // component name, "Maanantai1"
    const char16_t* caption; // "&Maanantai"
    int weekday;             // weekday number
    int weekDatesIndex;      // index into the week's dates
};
extern const std::array<DayMenuItem, 7> dayMenuItems;

// Index into dayMenuItems of the item standing for the weekday number.
int dayMenuItemOfWeekday(int weekdayNumber);

// How many of the day menu's items, from Monday on, lie before today in the Monday-to-Sunday
// week: on a Sunday the six of Monday to Saturday.
int pastDayItemCount(int todayWeekday);

} // namespace qem
