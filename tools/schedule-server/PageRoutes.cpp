// Request paths of the three stand-in servers.
#include "tools/schedule-server/PageRoutes.h"

#include "platform/Clock.h"
#include "schedule/ChannelTable.h"
#include "shell/WeekCalendar.h"
#include "tools/schedule-server/SchedulePages.h"

#include <QRegularExpression>

namespace qem {
namespace {

// The channel of the family whose page code, channel digit or page name is code.
std::optional<QString> channelOf(SourceFamily family, QStringView code)
{
    // The code must match exactly, and the first match in table order wins.
    for (const Channel& c : ChannelTable)
        if (c.family == family && code == QStringView(c.pageCode))
            return QString::fromUtf16(c.name);
    return std::nullopt;
}

QDate sundayOnOrBefore(QDate day)
{
    // Sunday is weekday 1 and stays put; Wednesday 14.1.1998 is weekday 4 and moves back three
    // days to 11.1.
    return day.addDays(1 - weekdayNumber(day));
}

int swedishDayIndex(QStringView page)
{
    static const char16_t* pages[] = {u"man", u"tis", u"ons", u"tor", u"fre", u"lor", u"son"};
    for (int i = 0; i < 7; ++i)
        if (page == QStringView(pages[i]))
            return i + 1;
    // The route pattern admits only the seven names above, so schedulePage does not get here.
    return 0;
}

std::optional<QByteArray> finnishPage(const QRegularExpressionMatch& m, QDate today)
{
    const auto channel = channelOf(SourceFamily::Finnish, m.capturedView(1));
    const auto sunday = weekSunday(m.capturedView(2).toInt(), today);
    if (!channel || !sunday)
        return std::nullopt;
    // Page 1 is the day after the Sunday and page 7 the next Sunday: for the week starting
    // 11.1.1998 they give 12.1. and 18.1.
    return finnishSchedulePage(*channel, sunday->addDays(m.capturedView(3).toInt()));
}

std::optional<QByteArray> swedishPage(const QRegularExpressionMatch& m, QDate today)
{
    const auto channel = channelOf(SourceFamily::Swedish, m.capturedView(1));
    if (!channel)
        return std::nullopt;
    // When today is a Sunday, "man" is tomorrow and "son" is a week ahead.
    return swedishSchedulePage(*channel,
                               sundayOnOrBefore(today).addDays(swedishDayIndex(m.capturedView(2))));
}

} // namespace

std::optional<QDate> weekSunday(int weekNumber, QDate today)
{
    const QDate thisWeek = sundayOnOrBefore(today);
    // The current week is tried first, so it wins when two of the weeks share a number. On
    // 31.12.2000 both this week and the one before contain days numbered 53, and this week's
    // Sunday is returned.
    for (int offset : {0, -7, 7}) {
        const QDate sunday = thisWeek.addDays(offset);
        // Each day asks: the week across New Year carries two numbers, 53 and 54 in 2000.
        for (int i = 0; i < 7; ++i)
            if (WeekNumber(QDateTime(sunday.addDays(i), QTime(12, 0))) == weekNumber)
                return sunday;
    }
    return std::nullopt;
}

std::optional<QByteArray> schedulePage(QStringView path, const QDateTime& now)
{
    // The patterns are compiled once, on first use, and anchored at both ends, so a longer path
    // around a known one does not match.
    static const QRegularExpression finnish(
        u"^/ohjelmatiedot/(t\\d\\d)/98/([1-9]\\d?)/([1-7])\\.html$"_qs);
    static const QRegularExpression swedish(
        u"^/tabl/v42/(\\d)(man|tis|ons|tor|fre|lor|son)\\.html$"_qs);
    static const QRegularExpression international(u"^/tv/schedules/([a-z_]+\\.html)$"_qs);
    const QDate today = now.date();
    // The captured views point into path, which stays alive for the whole call. A path of the
    // right form with an unknown channel or week ends here with nothing.
    if (const auto m = finnish.match(path); m.hasMatch())
        return finnishPage(m, today);
    if (const auto m = swedish.match(path); m.hasMatch())
        return swedishPage(m, today);
    if (const auto m = international.match(path); m.hasMatch()) {
        // The captured page name includes its ".html" ending, and the table's page code must too.
        if (const auto channel = channelOf(SourceFamily::International, m.capturedView(1)))
            return internationalSchedulePage(*channel, today);
    }
    return std::nullopt;
}

} // namespace qem
