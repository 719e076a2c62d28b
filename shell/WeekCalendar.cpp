// The week calendar.
#include "shell/WeekCalendar.h"

#include "platform/Clock.h"

namespace qem {

quint16 WeekNumber(const QDateTime& when)
{
    const QDate date = when.date();
    const QDate newYear(date.year(), 1, 1);
    const int w = weekdayNumber(newYear) - 1;
    const qint64 d = newYear.daysTo(date);
    const qint64 n = (w + d) / 7;
    // In 1998, 1 January is a Thursday, so w is 4: Saturday the 3rd gives (4 + 2) / 7 = 0 and so
    // 53, Sunday the 4th (4 + 3) / 7 = 1 and so 2.
    return n == 0 ? 53 : quint16(n + 1);
}

QString weekSideBarCaption(const QDateTime& when)
{
    return u"Viikko "_qs + QString::number(WeekNumber(when));
}

QStringList weekDatesOf(QDate today)
{
    QStringList dates;
    const int weekday = weekdayNumber(today);
    // Today falls at i == weekday: on a Wednesday (4) the offsets run from -3 to 4.
    for (int i = 1; i <= 8; ++i)
        dates.append(dateText(today.addDays(i - weekday)));
    return dates;
}

QString dayName(int weekdayNumber)
{
    static const std::array<const char16_t*, 7> names = {u"Sunnuntai",   u"Maanantai", u"Tiistai",
                                                         u"Keskiviikko", u"Torstai",   u"Perjantai",
                                                         u"Lauantai"};
    if (weekdayNumber < 1 || weekdayNumber > 7)
        return {};
    return QString::fromUtf16(names[weekdayNumber - 1]);
}

// Sunday takes index 7, the Sunday ending the week, not index 0, the one before Monday.
const std::array<DayMenuItem, 7> dayMenuItems = {{
    {u"Maanantai1", u"&Maanantai", 2, 1},
    {u"Tiistai1", u"&Tiistai", 3, 2},
    {u"Keskiviikko1", u"&Keskiviikko", 4, 3},
    {u"torstai1", u"T&orstai", 5, 4},
    {u"Perjantai1", u"&Perjantai", 6, 5},
    {u"Lauantai1", u"&Lauantai", 7, 6},
    {u"Sunnuntai1", u"&Sunnuntai", 1, 7},
}};

int dayMenuItemOfWeekday(int weekdayNumber)
{
    for (int i = 0; i < int(dayMenuItems.size()); ++i)
        if (dayMenuItems[i].weekday == weekdayNumber)
            return i;
    // Reached only for numbers outside 1 to 7; check before indexing with it.
    return -1;
}

int pastDayItemCount(int todayWeekday)
{
    // Wednesday (4) gives 2; Sunday (1) would give -1, hence its own case.
    return todayWeekday == 1 ? 6 : todayWeekday - 2;
}

} // namespace qem
