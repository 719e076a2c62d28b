// Page layouts of the stand-in schedule servers.
#include "tools/schedule-server/SchedulePages.h"

#include "platform/Clock.h"
#include "platform/TextFile.h"
#include "shell/WeekCalendar.h"
#include "tools/schedule-server/ProgrammeCatalog.h"

#include <QLocale>
#include <QStringList>

namespace qem {
namespace {

// Builds the three families' day pages as lists of lines, one builder per family. Each builder
// writes its head lines, adds a fixed number of lines for each entry of dayProgrammes, closes the
// page and hands the list to pageBytes. The small helpers turn times, dates and channel names into
// the family's own spelling. Because the readers go by line position, adding, splitting or merging
// a line changes the format even where a browser would show the same page.
QString twoDigits(int n)
{
    // Pads only: 5 becomes "05", 12 stays as it is.
    return QString::number(n).rightJustified(2, u'0');
}

// 18.05, as Finnish and Swedish listings write a start.
QString clockText(QTime t)
{
    return twoDigits(t.hour()) + u'.' + twoDigits(t.minute());
}

// 7.30pm, 12.15am.
QString twelveHourText(QTime t)
{
    // Hours 0 and 12 both leave remainder 0 and must show as 12: 0:15 gives "12.15am", 12:00 gives
    // "12.00pm", 19:30 gives "7.30pm".
    const int hour = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    return QString::number(hour) + u'.' + twoDigits(t.minute()) +
           (t.hour() < 12 ? u"am"_qs : u"pm"_qs);
}

QString swedishDayName(QDate date)
{
    // QDate numbers Monday 1 to Sunday 7, so the table starts with Monday and the index is one
    // less.
    static const char16_t* names[] = {u"måndag", u"tisdag", u"onsdag", u"torsdag",
                                      u"fredag", u"lördag", u"söndag"};
    return QString::fromUtf16(names[date.dayOfWeek() - 1]);
}

QString swedishMonthName(QDate date)
{
    static const char16_t* names[] = {u"januari",   u"februari", u"mars",     u"april",
                                      u"maj",       u"juni",     u"juli",     u"augusti",
                                      u"september", u"oktober",  u"november", u"december"};
    return QString::fromUtf16(names[date.month() - 1]);
}

// The Swedish server's own name for a channel: "SVT 1" is SVT1.
QString swedishChannelLabel(QStringView channel)
{
    QString label = channel.toString();
    label.remove(u' ');
    return label;
}

// Two channels carry a longer name on these pages; every other name passes through unchanged.
QString internationalChannelLabel(QStringView channel)
{
    if (channel == u"MTV")
        return u"MTV Europe"_qs;
    if (channel == u"CNN")
        return u"CNN International"_qs;
    return channel.toString();
}

QByteArray pageBytes(const QStringList& lines)
{
    return joinLinesCrLf(lines);
}

} // namespace

QByteArray finnishSchedulePage(QStringView channel, QDate date)
{
    const QString day = dayName(weekdayNumber(date)) + u' ' + dateText(date);
    QStringList lines{
        u"<HTML>"_qs,
        u"<HEAD><TITLE>"_qs + channel + u' ' + day + u"</TITLE></HEAD>"_qs,
        u"<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\">"_qs,
        u"<H1>"_qs + channel + u"</H1>"_qs,
        u"<H2>Päivän ohjelmat: "_qs + day + u"</H2>"_qs,
        u"<DL>"_qs,
    };
    // Exactly two lines per programme: start with title, then the information line. On a day
    // without programmes the closing tags below land on the "<DL>" line.
    for (const Programme& p : dayProgrammes(channel, date)) {
        lines.append(u"<DT><B>"_qs + clockText(p.start) + u' ' + p.title + u"</B>"_qs);
        lines.append(p.description + u"<P>"_qs);
    }
    // The list closes on its last line: a further line would be read as one more programme.
    lines.last() += u"</DL></BODY></HTML>"_qs;
    return pageBytes(lines);
}

QByteArray swedishSchedulePage(QStringView channel, QDate date)
{
    // The label is for display only; the catalogue is still asked with the channel name as it came
    // in.
    const QString label = swedishChannelLabel(channel);
    // Each comma ends one page line, so the title and the h2 are single lines although they take
    // two here. For Monday 5 January the title ends in "måndag 5 1." and the heading in "måndag 5
    // januari".
    QStringList lines{
        u"<HTML>"_qs,
        u"<HEAD>"_qs,
        u"<TITLE>"_qs + label + u' ' + swedishDayName(date) + u' ' + QString::number(date.day()) +
            u' ' + QString::number(date.month()) + u".</TITLE>"_qs,
        u"<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">"_qs,
        u"</HEAD>"_qs,
        u"<BODY BGCOLOR=\"#FFFFFF\">"_qs,
        u"<h1>"_qs + label + u"</h1>"_qs,
        u"<h2>Tablå för "_qs + swedishDayName(date) + u' ' + QString::number(date.day()) + u' ' +
            swedishMonthName(date) + u"</h2>"_qs,
    };
    for (const Programme& p : dayProgrammes(channel, date)) {
        lines.append(u"<p><b>"_qs + clockText(p.start) + u' ' + p.title + u"</b>"_qs);
        lines.append(p.description);
    }
    // Unlike the Finnish page, the closing tags get a line of their own after the last
    // description.
    lines.append(u"</body></html>"_qs);
    return pageBytes(lines);
}

QByteArray internationalSchedulePage(QStringView channel, QDate date)
{
    const QString label = internationalChannelLabel(channel);
    // The locale is fixed so that the day reads "Monday 5 January 2026" whatever language the
    // system is set to.
    const QString day =
        QLocale(QLocale::English, QLocale::UnitedKingdom).toString(date, u"dddd d MMMM yyyy"_qs);
    QStringList lines{
        u"<HTML>"_qs,
        u"<HEAD><TITLE>"_qs + label + u": schedule for "_qs + day + u"</TITLE></HEAD>"_qs,
        u"<BODY BGCOLOR=\"#FFFFFF\">"_qs,
        u"<H2>"_qs + label + u"</H2>"_qs,
        u"<P>Schedule for "_qs + day + u".</P>"_qs,
        u"<TABLE CELLPADDING=0 CELLSPACING=3 BORDER=0>"_qs,
    };
    for (const Programme& p : dayProgrammes(channel, date)) {
        // The converter drops three characters of a morning description and two of an
        // afternoon one, so the indent carries them.
        const bool morning = p.start.hour() < 12;
        // From here to the "</FONT>" line each programme takes eight lines, one per append; the
        // blank spacer cell counts as one of them.
        lines.append(u"<TR>"_qs);
        lines.append(u"<TD VALIGN=TOP><B>"_qs + twelveHourText(p.start) + u"</B></TD>"_qs);
        lines.append(u"<TD WIDTH=10>&nbsp;</TD>"_qs);
        lines.append(u"<TD VALIGN=TOP>"_qs);
        lines.append(u"<FONT FACE=\"Arial\" SIZE=2>"_qs);
        lines.append(u"<B>"_qs + p.title + u"</B><BR>"_qs);
        // The switch falls at noon: a start at 11:59 gets three tabs, one at 12:00 gets two.
        lines.append((morning ? u"\t\t\t"_qs : u"\t\t"_qs) + p.description);
        lines.append(u"</FONT></TD></TR>"_qs);
    }
    // This must start its own line, since it is what ends the run of eight-line groups.
    lines.append(u"</TABLE>"_qs);
    lines.append(u"<P>Schedules are subject to change.</P>"_qs);
    lines.append(u"</BODY>"_qs);
    lines.append(u"</HTML>"_qs);
    return pageBytes(lines);
}

} // namespace qem
