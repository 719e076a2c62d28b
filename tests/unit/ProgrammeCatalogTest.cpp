// The stand-in servers' line-ups: every channel, every day of a year, within the page sizes
// the listings expect, in order of their start.
#include "tools/schedule-server/ProgrammeCatalog.h"
#include "schedule/ChannelTable.h"
#include "tests/Printers.h"

#include <gtest/gtest.h>

using namespace qem;

TEST(ProgrammeCatalog, EveryDayHoldsFifteenToFortyProgrammesInOrder)
{
    // The checks are ASSERTs, so the first bad day ends the test instead of repeating its failure
    // for the rest of the year.
    for (const Channel& c : ChannelTable) {
        const QStringView channel(c.name);
        for (QDate date(2026, 1, 1); date.year() == 2026; date = date.addDays(1)) {
            const QList<Programme> day = dayProgrammes(channel, date);
            ASSERT_GE(day.size(), 15)
                << channel.toString().toStdString() << " " << date.toString().toStdString();
            ASSERT_LE(day.size(), 40) << channel.toString().toStdString();
            // Strictly later, so two programmes of a day cannot share a start.
            for (qsizetype i = 1; i < day.size(); ++i)
                ASSERT_LT(day[i - 1].start, day[i].start) << channel.toString().toStdString();
        }
    }
}

TEST(ProgrammeCatalog, AFilmIsShownOnceADay)
{
    const QList<Programme> day = dayProgrammes(u"TV1000", QDate(2026, 6, 17));
    QStringList films;
    for (const Programme& p : day)
        if (p.title.startsWith(u"Elokuva: "))
            films.append(p.title);
    // At least five films are needed for the next check to mean something: an empty list has no
    // duplicates either.
    EXPECT_GE(films.size(), 5);
    // The set drops repeated titles, so equal sizes mean that no film occurs twice.
    EXPECT_EQ(films.size(), QSet<QString>(films.begin(), films.end()).size());
}
