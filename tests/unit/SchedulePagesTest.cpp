// The stand-in servers' pages, read line by line the way QEM's three converters read them: every
// channel and day page must give one clean title line and information line per programme.
#include "platform/Clock.h"
#include "platform/Cp1252.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "schedule/ChannelTable.h"
#include "shell/WeekCalendar.h"
#include "tests/Printers.h"
#include "tests/TableRows.h"
#include "tools/schedule-server/PageRoutes.h"
#include "tools/schedule-server/ProgrammeCatalog.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace qem;
using qem::test::PrintTo;

namespace {

using qem::test::PrintTo;

// What a converter makes of a page.
struct Listing {
    QString dayText; // the date the title names, as the converter cuts it
    QStringList titles;
    QStringList infos;
    // The international reader clears this until it meets the table's end; the other two leave it
    // alone.
    bool tableEnded = true; // international: the rounds stopped at the table's end
};

QStringList pageLines(const QByteArray& bytes)
{
    return splitLines(decodeCp1252(bytes));
}

bool startsWith4(const QString& line, QStringView marker)
{
    // Only four characters are compared, so a longer marker would never match.
    return copy(line, 1, 4) == marker;
}

// The number of lines up to the next programme line; the previous count when there is none.
qsizetype informationCount(const QStringList& lines, qsizetype from, QStringView marker,
                           qsizetype previous)
{
    // The last programme has no marker behind it and gets the count of the one before: if that had
    // one information line and the last has two, the second is left out.
    for (qsizetype i = from; i < lines.size(); ++i)
        if (startsWith4(lines[i], marker))
            return i - from;
    return previous;
}

// Takes the day from the page's second line, drops everything through the last DL line and then
// reads in rounds: one title line, then the information lines up to the next DT line. Reads past
// the end give empty strings, since value() does not fail on a bad index.
Listing readFinnish(const QStringList& page)
{
    Listing out;
    QString t = page.value(1);
    // pos counts from 1 and gives 0 for text that is not found, hence the test before the cut. The
    // 7 added below is the length of the opening tag.
    t = pos(u"</TITLE>", t) ? copy(t, 1, pos(u"</TITLE>", t) - 1) : QString();
    out.dayText = copyFrom(t, pos(u"<TITLE>", t) + 7);
    qsizetype head = -1;
    for (qsizetype i = 0; i < page.size(); ++i)
        if (startsWith4(page[i], u"<DL>"))
            head = i;
    const QStringList lines = page.mid(head + 1);
    // Half the lines is the right number of rounds when programmes have one information line and
    // at most one line follows them: 20 programmes and one closing line are 41 lines and 20
    // rounds, while two closing lines would give a 21st round and an information entry too many.
    const qsizetype rounds = lines.size() / 2;
    qsizetype at = 0, count = 0;
    for (qsizetype r = 0; r < rounds; ++r) {
        const QString s = lines.value(at++);
        const qsizetype end = pos(u"</B>", s);
        // The tags before the title fill seven characters, so it starts at the eighth: with the
        // closing tag at 18 it has 18 - 8 = 10 characters.
        const QString title = end >= 9 ? copy(s, 8, end - 8) : QString();
        if (title.size() > 2)
            out.titles.append(title);
        count = informationCount(lines, at, u"<DT>", count);
        QString info;
        for (qsizetype i = 0; i < count; ++i) {
            const QString line = lines.value(at++);
            // A blank follows each information line, the last one too, which is why the Finnish
            // test passes a blank as infoEnd.
            info += (pos(u"<P>", line) ? copy(line, 1, pos(u"<P>", line) - 1) : QString()) + u' ';
        }
        out.infos.append(info);
    }
    return out;
}

// The title is on the third line and the programmes start on the ninth. One round per line is more
// than there are programmes; rounds past the end find no title but still append an empty
// information entry.
Listing readSwedish(const QStringList& page)
{
    Listing out;
    const QString s = page.value(2);
    const qsizetype end = pos(u"</TITLE>", s);
    QString t = end >= 9 ? copy(s, 8, end - 8) : QString();
    // Drops the first two words: "A B 17 6." becomes "17 6.", and the next line puts a dot in
    // place of the blank, giving "17.6.".
    for (int i = 0; i < 2; ++i)
        if (pos(u" ", t))
            t = copyFrom(t, pos(u" ", t) + 1);
    out.dayText = copy(t, 1, pos(u" ", t) - 1) + u'.' + copyFrom(t, pos(u" ", t) + 1);
    const QStringList lines = page.mid(8);
    qsizetype at = 0, count = 0;
    for (qsizetype r = 0; r < lines.size(); ++r) {
        const QString line = lines.value(at++);
        const qsizetype close = pos(u"</b>", line);
        const QString title = close >= 8 ? copy(line, 7, close - 7) : QString();
        if (title.size() > 2)
            out.titles.append(title);
        count = informationCount(lines, at, u"<p><", count);
        QString info;
        for (qsizetype i = 0; i < count; ++i)
            info += lines.value(at++);
        out.infos.append(info);
    }
    return out;
}

// Without the opening tag pos is 0 and the cut starts at the third character. Without the closing
// tag the result is empty, and an hour taken from it does not convert.
QString boldCut(const QString& line)
{
    const QString rest = copyFrom(line, pos(u"<B>", line) + 3);
    return pos(u"</B>", rest) ? copy(rest, 1, pos(u"</B>", rest) - 1) : QString();
}

Listing readInternational(const QStringList& page, int hourOffset)
{
    const QString tableMarker = u"<TABLE CELLPADDING=0 CELLSPACING=3 BORDER=0>"_qs;
    Listing out;
    qsizetype head = -1;
    for (qsizetype i = 0; i < page.size(); ++i)
        if (page[i].contains(tableMarker))
            head = i;
    const QStringList lines = page.mid(head + 1);
    qsizetype last = -1;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].contains(u"</TABLE>"))
            last = i;
    out.tableEnded = false;
    qsizetype at = 0;
    // The bound is far above the rounds needed: 15 rows put the table's end at index 120. The
    // check at the top of the sixteenth round ends the loop, but only if each row has exactly
    // eight lines; otherwise the index can step over the end line.
    for (qsizetype r = 0; r <= last; ++r) {
        if (copy(lines.value(at), 1, 8) == u"</TABLE>") {
            out.tableEnded = true;
            break;
        }
        const QString time = boldCut(lines.value(at + 1));
        const qsizetype q = pos(u".", time);
        // The marker must follow two minute characters directly: in 7.30pm the dot is at 2 and the
        // marker is read from 5.
        const QString marker = copy(time, q + 3, 2);
        int hour = strToInt(copy(time, 1, q - 1));
        if (marker == u"pm") {
            // 7 gives 19, 12 gives 24 and then 12, and 13 gives 25 and then 2. The offset has to
            // come after these tests, because a 24 reached through the offset means midnight, not
            // noon.
            hour += 12;
            if (hour > 24)
                hour -= 23;
            if (hour == 24)
                hour = 12;
            hour += hourOffset;
        } else if (marker == u"am") {
            if (hour == 12)
                hour = 0;
            hour += hourOffset;
        }
        // Brings an hour moved past midnight back into the day: 23 + 2 = 25 becomes 1.
        if (hour > 23)
            hour -= 24;
        QString clock = QString::number(hour) + u'.' + copy(time, q + 1, 2);
        // A dot in second place means a one-digit hour.
        if (pos(u".", clock) == 2)
            clock.prepend(u'0');
        out.titles.append(clock + u' ' + boldCut(lines.value(at + 5)));
        const QString description = QString(lines.value(at + 6)).replace(u'\t', u'*');
        // Three characters go from a morning description and two from an afternoon one. Without a
        // marker nothing is appended, which leaves infos shorter than titles.
        if (marker == u"am")
            out.infos.append(copyFrom(description, 4));
        else if (marker == u"pm")
            out.infos.append(copyFrom(description, 3));
        at += 8;
    }
    return out;
}

// A start and a title as the listings write them, with nothing of the page's markup.
const QRegularExpression cleanTitle(u"^\\d\\d\\.[0-5]\\d [^<>&*\\t]+$"_qs);
// The star is barred because the international reader turns tabs into stars, so a tab left inside
// a text would show up as one.
const QRegularExpression cleanText(u"^[^<>&*\\t ][^<>&*\\t]*$"_qs);

// The listing holds the day's programmes as the server drew them, and nothing of the markup.
void expectListing(const Listing& listing, const QList<Programme>& day, int hourOffset,
                   QStringView infoEnd)
{
    EXPECT_GE(day.size(), 15);
    EXPECT_LE(day.size(), 40);
    // A failed ASSERT leaves this helper, not the calling test, and so keeps the indexing below
    // within both lists. The information entries may outnumber the programmes, as the Swedish
    // rounds add empty ones.
    ASSERT_EQ(listing.titles.size(), day.size());
    ASSERT_GE(listing.infos.size(), day.size());
    for (qsizetype i = 0; i < day.size(); ++i) {
        // QTime wraps at midnight as the reader's hour does: 23.45 and one hour more is 00.45.
        const QTime start = day[i].start.addSecs(3600 * hourOffset);
        EXPECT_EQ(listing.titles[i], start.toString(u"hh.mm"_qs) + u' ' + day[i].title);
        EXPECT_EQ(listing.infos[i], day[i].description + infoEnd);
        EXPECT_TRUE(cleanTitle.match(listing.titles[i]).hasMatch())
            << listing.titles[i].toStdString();
        EXPECT_TRUE(cleanText.match(day[i].description).hasMatch())
            << day[i].description.toStdString();
    }
}

QString swedishChannel(QStringView digit)
{
    return u"SVT "_qs + digit;
}

QDate sundayOnOrBefore(QDate d)
{
    // Sunday is weekday 1, so a Sunday stays as it is and a Saturday, 7, goes back six days.
    return d.addDays(1 - weekdayNumber(d));
}

struct ClockCase {
    const char* name;
    QDateTime now;
};
class ServerPages : public ::testing::TestWithParam<ClockCase> {};

} // namespace

TEST_P(ServerPages, FinnishDayPagesReadAsTheirWeeksListings)
{
    const QDateTime now = GetParam().now;
    const QDate sunday = sundayOnOrBefore(now.date());
    for (const Channel& c : ChannelTable) {
        if (c.family != SourceFamily::Finnish)
            continue;
        // Page 1 is the Monday after the base Sunday, so page 7 is the Sunday that follows.
        for (int day = 1; day <= 7; ++day) {
            SCOPED_TRACE(QStringView(c.name).toString().toStdString() + " " + std::to_string(day));
            const auto page =
                schedulePage(finnishPagePath(c.pageCode, WeekNumber(now),
                                             QString(QString::number(day) + u".html")),
                             now);
            ASSERT_TRUE(page);
            const QStringList lines = pageLines(*page);
            const Listing listing = readFinnish(lines);
            const QDate date = sunday.addDays(day);
            // The converter takes the last word before the year: the date, with a year it
            // accepts, and no earlier ".98" to cut at.
            EXPECT_TRUE(listing.dayText.endsWith(u' ' + dateText(date)));
            // Days before today cannot be chosen; a week begun in the old year keeps its year.
            if (date >= now.date()) {
                EXPECT_GE(date.year(), now.date().year());
                EXPECT_LE(date.year(), now.date().year() + 1);
            }
            EXPECT_FALSE(listing.dayText.contains(u".98"));
            const QList<Programme> day = dayProgrammes(QStringView(c.name), date);
            expectListing(listing, day, 0, u" ");
            EXPECT_EQ(listing.infos.size(), day.size()) << "a round past the last programme";
        }
    }
}

TEST_P(ServerPages, SwedishDayPagesReadAsTheirWeeksListings)
{
    const QDateTime now = GetParam().now;
    const QDate sunday = sundayOnOrBefore(now.date());
    for (const char16_t* digit : {u"1", u"2"}) {
        int day = 1;
        for (const char16_t* dayPage : {u"man.html", u"tis.html", u"ons.html", u"tor.html",
                                        u"fre.html", u"lor.html", u"son.html"}) {
            SCOPED_TRACE(QStringView(dayPage).toString().toStdString());
            const auto page = schedulePage(swedishPagePath(digit, dayPage), now);
            ASSERT_TRUE(page);
            const QStringList lines = pageLines(*page);
            const Listing listing = readSwedish(lines);
            // The counter moves with the list of page names, which must therefore stay in order
            // from Monday to Sunday.
            const QDate date = sunday.addDays(day++);
            EXPECT_EQ(listing.dayText,
                      QString::number(date.day()) + u'.' + QString::number(date.month()) + u'.');
            const QList<Programme> day = dayProgrammes(swedishChannel(digit), date);
            expectListing(listing, day, 0, u"");
            // The rounds run once per line; those after the programmes find nothing.
            for (qsizetype i = day.size(); i < listing.infos.size(); ++i)
                EXPECT_EQ(listing.infos[i], QString());
        }
    }
}

TEST_P(ServerPages, InternationalPagesReadAsTodaysListings)
{
    const QDateTime now = GetParam().now;
    for (const Channel& c : ChannelTable) {
        if (c.family != SourceFamily::International)
            continue;
        SCOPED_TRACE(QStringView(c.name).toString().toStdString());
        // The path names no day, so the page is compared with today's programmes, moved by the
        // channel's hour offset.
        const auto page = schedulePage(internationalPagePath(c.pageCode), now);
        ASSERT_TRUE(page);
        const QStringList lines = pageLines(*page);
        const Listing listing = readInternational(lines, c.hourOffset);
        EXPECT_TRUE(listing.tableEnded);
        ASSERT_EQ(listing.infos.size(), listing.titles.size()) << "a time without am or pm";
        expectListing(listing, dayProgrammes(QStringView(c.name), now.date()), c.hourOffset, u"");
        EXPECT_TRUE(lines.value(1).contains(QString::number(now.date().year())));
    }
}

TEST_P(ServerPages, FinnishPagesSpeakFinnishInCp1252)
{
    const QDateTime now = GetParam().now;
    const auto page = schedulePage(finnishPagePath(u"t01", WeekNumber(now), u"3.html"), now);
    ASSERT_TRUE(page);
    // In cp1252 this letter is the single byte E4, where UTF-8 would write C3 A4, so the encoding
    // is checked before anything decodes the page.
    EXPECT_TRUE(page->contains('\xE4')); // ä
    const Listing listing = readFinnish(pageLines(*page));
    EXPECT_TRUE(listing.infos.join(QString()).contains(u'ä') ||
                listing.titles.join(QString()).contains(u'ö'));
}

// Sunday at midnight opens a new week, whose pages run from 22 to 28 June. From 28 December 2026,
// page 5 falls on 1 January 2027. On New Year's Day pages 1 to 4 lie in the old year, before
// today, and skip the year check. For the last clock page 7 is 31 December 2000.
INSTANTIATE_TEST_SUITE_P(
    SchedulePages, ServerPages,
    ::testing::Values(ClockCase{"Wednesday", QDateTime(QDate(2026, 6, 17), QTime(10, 0))},
                      ClockCase{"Sunday", QDateTime(QDate(2026, 6, 21), QTime(0, 0))},
                      ClockCase{"WeekIntoNewYear", QDateTime(QDate(2026, 12, 28), QTime(9, 30))},
                      ClockCase{"NewYearsDay", QDateTime(QDate(2027, 1, 1), QTime(10, 0))},
                      ClockCase{"LeapYearEnd", QDateTime(QDate(2000, 12, 30), QTime(23, 59))}),
    qem::test::rowName);

TEST(SchedulePages, SameDayGivesTheSamePageAndChannelsDiffer)
{
    const QDateTime now(QDate(2026, 6, 17), QTime(10, 0));
    const auto tv1 = schedulePage(u"/ohjelmatiedot/t01/98/25/3.html", now);
    // The page may depend on the date but not on the time of day, so an hour later it must be the
    // same.
    EXPECT_EQ(tv1, schedulePage(u"/ohjelmatiedot/t01/98/25/3.html", now.addSecs(3600)));
    EXPECT_NE(tv1, schedulePage(u"/ohjelmatiedot/t02/98/25/3.html", now));
    // The next week's number serves the next week.
    const auto next = schedulePage(u"/ohjelmatiedot/t01/98/26/1.html", now);
    ASSERT_TRUE(next);
    EXPECT_TRUE(readFinnish(pageLines(*next)).dayText.endsWith(u" 22.6.2026"));
}

struct MissingCase {
    const char* name;
    const char16_t* path;
};
class MissingPages : public ::testing::TestWithParam<MissingCase> {};

TEST_P(MissingPages, AreNotFound)
{
    EXPECT_FALSE(
        schedulePage(QStringView(GetParam().path), QDateTime(QDate(2026, 6, 17), QTime(10, 0))));
}

// The clock stands in week 25, so week 30 is out of reach. The two paths that stop before the day
// are what PageAddressTest expects for an unknown day name.
INSTANTIATE_TEST_SUITE_P(
    SchedulePages, MissingPages,
    ::testing::Values(MissingCase{"Root", u"/"},
                      MissingCase{"NoSuchPageCode", u"/ohjelmatiedot/t08/98/25/1.html"},
                      MissingCase{"NoSuchDay", u"/ohjelmatiedot/t01/98/25/8.html"},
                      MissingCase{"EmptyDayPage", u"/ohjelmatiedot/t01/98/25/"},
                      MissingCase{"OtherYearFolder", u"/ohjelmatiedot/t01/99/25/1.html"},
                      MissingCase{"WeekFarAway", u"/ohjelmatiedot/t01/98/30/1.html"},
                      MissingCase{"LeadingZeroWeek", u"/ohjelmatiedot/t01/98/05/1.html"},
                      MissingCase{"NoSuchSwedishChannel", u"/tabl/v42/3man.html"},
                      MissingCase{"SwedishWithoutDay", u"/tabl/v42/1"},
                      MissingCase{"NoSuchInternationalPage", u"/tv/schedules/bbc.html"}),
    qem::test::rowName);

struct WeekCase {
    const char* name;
    int weekNumber;
    QDate today;
    QDate sunday; // invalid: none
};
class WeekSundayTest : public ::testing::TestWithParam<WeekCase> {};

TEST_P(WeekSundayTest, FindsTheWeekNearToday)
{
    const auto& c = GetParam();
    const auto sunday = weekSunday(c.weekNumber, c.today);
    // No result is compared as an invalid QDate, which is how a case says that no week should be
    // found.
    EXPECT_EQ(sunday.value_or(QDate()), c.sunday);
}

// The weeks next to the current one are found, but from 17 June week 27 is two weeks ahead and is
// not. On 2 January 2001 both 53 and 54 lead to 31 December 2000, the Sunday that opens the week
// of that day.
INSTANTIATE_TEST_SUITE_P(
    SchedulePages, WeekSundayTest,
    ::testing::Values(WeekCase{"ThisWeek", 25, QDate(2026, 6, 17), QDate(2026, 6, 14)},
                      WeekCase{"LastWeek", 24, QDate(2026, 6, 17), QDate(2026, 6, 7)},
                      WeekCase{"NextWeek", 26, QDate(2026, 6, 20), QDate(2026, 6, 21)},
                      WeekCase{"TooFar", 27, QDate(2026, 6, 17), QDate()},
                      WeekCase{"Week53AcrossNewYear", 53, QDate(2001, 1, 2), QDate(2000, 12, 31)},
                      WeekCase{"Week54AcrossNewYear", 54, QDate(2001, 1, 2), QDate(2000, 12, 31)},
                      WeekCase{"AfterWeek53", 2, QDate(2001, 1, 2), QDate(2001, 1, 7)}),
    qem::test::rowName);
