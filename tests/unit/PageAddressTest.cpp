// Schedule page addresses: day pages, week folders and the families' servers.
#include "schedule/PageAddress.h"
#include "tests/Printers.h"
#include "tests/TableRows.h"

#include <gtest/gtest.h>

using namespace qem;
using qem::test::PrintTo;

namespace {
// Noon unless a case sets the time, as the two cases around Sunday midnight do.
QDateTime at(int y, int m, int d, int h = 12, int min = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s));
}
} // namespace

struct AddressCase {
    const char* name;
    // Handed to fetchRow with the channel name. SVT Europa is looked up under the Finnish family,
    // unlike SVT 1 and SVT 2.
    SourceFamily fetcher;
    const char16_t* channel;
    // Matched with its capital letter: maanantai counts as unknown, and the address then stops
    // where the day part would begin.
    const char16_t* dayName;
    QDateTime when;
    const char16_t* address;
};
class PageAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(PageAddressTest, FollowsTheFamilysScheme)
{
    const auto& c = GetParam();
    const auto row = fetchRow(c.fetcher, QStringView(c.channel));
    // The row is dereferenced next, so a channel that is not found has to end the case here.
    ASSERT_TRUE(row);
    EXPECT_EQ(pageAddress(*row, QStringView(c.dayName), c.when), QString::fromUtf16(c.address));
}

// The Finnish folder 98 stays even for dates in 2026. Its week folder changes on Sunday: 20 June
// 2026 at 23:59:59 is still week 25, and one second later it is week 26. The day pages count from
// 1 for Monday to 7 for Sunday. The Swedish folder is v42 although the date lies in week 25, and
// the day is a three-letter name after the channel's digit. The international address carries no
// day, so a Monday and a Sunday asked for a week later give the same page.
INSTANTIATE_TEST_SUITE_P(
    PageAddress, PageAddressTest,
    ::testing::Values(
        AddressCase{"Tv1TuesdayWeek25", SourceFamily::Finnish, u"TV1", u"Tiistai", at(1998, 6, 15),
                    u"http://finnish.schedules.invalid/ohjelmatiedot/t01/98/25/2.html"},
        AddressCase{"Week5HasNoLeadingZero", SourceFamily::Finnish, u"TV2", u"Maanantai",
                    at(1998, 1, 28),
                    u"http://finnish.schedules.invalid/ohjelmatiedot/t02/98/5/1.html"},
        AddressCase{"NelonenSunday", SourceFamily::Finnish, u"Nelonen", u"Sunnuntai",
                    at(2026, 6, 17),
                    u"http://finnish.schedules.invalid/ohjelmatiedot/t05/98/25/7.html"},
        AddressCase{"SvtEuropaIsFinnish", SourceFamily::Finnish, u"SVT Europa", u"Perjantai",
                    at(2026, 6, 17),
                    u"http://finnish.schedules.invalid/ohjelmatiedot/t04/98/25/5.html"},
        AddressCase{"LastSecondOfTheWeek", SourceFamily::Finnish, u"TV1", u"Maanantai",
                    at(2026, 6, 20, 23, 59, 59),
                    u"http://finnish.schedules.invalid/ohjelmatiedot/t01/98/25/1.html"},
        AddressCase{"NewWeekAtSundayMidnight", SourceFamily::Finnish, u"TV1", u"Maanantai",
                    at(2026, 6, 21, 0, 0, 0),
                    u"http://finnish.schedules.invalid/ohjelmatiedot/t01/98/26/1.html"},
        AddressCase{"UnknownDayEndsWithTheWeekFolder", SourceFamily::Finnish, u"TV1", u"maanantai",
                    at(1998, 6, 15), u"http://finnish.schedules.invalid/ohjelmatiedot/t01/98/25/"},
        AddressCase{"Svt1Wednesday", SourceFamily::Swedish, u"SVT 1", u"Keskiviikko",
                    at(1998, 6, 15), u"http://swedish.schedules.invalid/tabl/v42/1ons.html"},
        AddressCase{"Svt2Saturday", SourceFamily::Swedish, u"SVT 2", u"Lauantai", at(1998, 6, 15),
                    u"http://swedish.schedules.invalid/tabl/v42/2lor.html"},
        AddressCase{"SwedishSunday", SourceFamily::Swedish, u"SVT 1", u"Sunnuntai", at(1998, 6, 15),
                    u"http://swedish.schedules.invalid/tabl/v42/1son.html"},
        AddressCase{"UnknownDayEndsWithTheDigit", SourceFamily::Swedish, u"SVT 2", u"",
                    at(1998, 6, 15), u"http://swedish.schedules.invalid/tabl/v42/2"},
        AddressCase{"CnnOnMonday", SourceFamily::International, u"CNN", u"Maanantai",
                    at(1998, 6, 15),
                    u"http://international.schedules.invalid/tv/schedules/cnn.html"},
        AddressCase{"CnnOnSundayNextWeek", SourceFamily::International, u"CNN", u"Sunnuntai",
                    at(1998, 6, 22),
                    u"http://international.schedules.invalid/tv/schedules/cnn.html"},
        AddressCase{"Eurosport", SourceFamily::International, u"Eurosport", u"Tiistai",
                    at(1998, 6, 15),
                    u"http://international.schedules.invalid/tv/schedules/sky_eurosport.html"}),
    qem::test::rowName);
