// Every page the stand-in server gives, for each channel and each day of the week, through the
// real converter of its family: none fails, each lists programmes, and the Finnish page dates
// name the day asked for.
#include "platform/Clock.h"
#include "platform/Cp1252.h"
#include "platform/Errors.h"
#include "platform/LineList.h"
#include "platform/PageBuffer.h"
#include "schedule/ChannelTable.h"
#include "schedule/FinnishConverter.h"
#include "schedule/InternationalConverter.h"
#include "schedule/PageAddress.h"
#include "schedule/SwedishConverter.h"
#include "shell/WeekCalendar.h"
#include "tests/Printers.h"
#include "tests/TableRows.h"
#include "tools/schedule-server/PageRoutes.h"

#include <gtest/gtest.h>

using namespace qem;

namespace {

using qem::test::PrintTo;

struct ClockCase {
    const char* name;
    QDateTime now;
};

class ServerPagesConvert : public ::testing::TestWithParam<ClockCase> {
protected:
    void SetUp() override
    {
        // The time is copied into the function, which gives the same moment at each call, so the
        // week dates, the page path and the page cannot fall on different days.
        setClockForTesting([when = GetParam().now] { return when; });
    }
    // An empty function takes the place of the fixed time, so that time does not outlast the test.
    void TearDown() override { setClockForTesting({}); }
};

} // namespace

TEST_P(ServerPagesConvert, EveryChannelAndDayConvertsWithoutError)
{
    const QStringList weekDates = weekDatesOf(today());
    for (int tab = 0; tab < channelCount; ++tab) {
        const SourceFamily family = *familyOfTab(tab);
        const std::optional<FetchRow> row = fetchRow(family, channelName(tab));
        ASSERT_TRUE(row);
        for (const DayMenuItem& day : dayMenuItems) {
            const QString name = dayName(day.weekday);
            const QString date = weekDates.at(day.weekDatesIndex);
            // Names the channel and day in any failure of this round, since the loops run through
            // all the pages within one test.
            SCOPED_TRACE(channelName(tab).toStdString() + ", " + name.toStdString());
            const auto bytes = schedulePage(pagePath(*row, name, now()), now());
            ASSERT_TRUE(bytes);
            PageBuffer page;
            page.setText(decodeCp1252(*bytes));
            // New for each page, so lines from an earlier one cannot make the checks below pass.
            LineList titles, infos, dayFile;
            QString heading;
            const auto showHeading = [&](const QString& text) { heading = text; };
            const QString channel = channelName(tab);
            try {
                switch (family) {
                // The date returned is checked against the week's date for this day. The
                // International converter takes that date as input instead, and the Swedish one is
                // given only the day's name.
                case SourceFamily::Finnish:
                    EXPECT_EQ(convertFinnishPage(page, titles, infos, dayFile, channel, name,
                                                 showHeading),
                              date);
                    break;
                case SourceFamily::Swedish:
                    convertSwedishPage(page, titles, infos, channel, name, showHeading);
                    break;
                case SourceFamily::International:
                    convertInternationalPage(page, titles, infos, dayFile, channel, date,
                                             row->hourOffset, showHeading);
                    break;
                }
            } catch (const Exception& e) {
                // Records the failure without ending the test and goes on to the next day, so one
                // run can report several failing pages.
                ADD_FAILURE() << e.message().toStdString();
                continue;
            }
            EXPECT_TRUE(heading.startsWith(channel + u", "));
            EXPECT_FALSE(titles.isEmpty());
            // More information lines than titles are allowed: the Swedish converter adds one for
            // each line after the head, empty ones included.
            EXPECT_GE(infos.count(), titles.count());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    ServerPages, ServerPagesConvert,
    ::testing::Values(ClockCase{"MidJuneTuesday", QDateTime(QDate(2026, 6, 16), QTime(18, 0))},
                      ClockCase{"SundayMidnight", QDateTime(QDate(2026, 6, 21), QTime(0, 0))},
                      ClockCase{"WeekIntoNewYear", QDateTime(QDate(2026, 12, 28), QTime(9, 30))},
                      ClockCase{"NewYearsDay", QDateTime(QDate(2027, 1, 1), QTime(10, 0))}),
    qem::test::rowName);
