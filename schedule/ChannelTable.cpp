// The channel table, the work slots and the fetch rows.
#include "schedule/ChannelTable.h"

namespace qem {

using F = SourceFamily;

// Turns a tab index or a channel name into what a download needs: the family, the work slot, the
// host and the page path. A row's position is also its tab index, so the order matters: the first
// four rows are the basic channels, and the last three are the tabs the day view enables only for
// today's weekday. fetchRow narrows the table to one fetcher's family, while serverHost and the
// path builders give the two parts of the address.
const std::array<Channel, channelCount> ChannelTable = {{
    {u"TV1", F::Finnish, true, 1, u"tmp1", u"t01", 0, 1},
    {u"TV2", F::Finnish, true, 1, u"tmp1", u"t02", 0, 1},
    {u"MTV3", F::Finnish, true, 2, u"tmp2", u"t03", 0, 2},
    {u"Nelonen", F::Finnish, true, 2, u"tmp2", u"t05", 0, 2},
    {u"Canal+", F::Finnish, false, 3, u"tmp3", u"t06", 0, 3},
    {u"Canal+ Gold", F::Finnish, false, 3, u"tmp3", u"t07", 0, 3},
    {u"TV1000", F::Finnish, false, 4, u"tmp4", u"t11", 0, 4},
    {u"TV1000 Cinema", F::Finnish, false, 4, u"tmp4", u"t12", 0, 4},
    {u"SVT 1", F::Swedish, false, 1, u"tmp1", u"1", 0, 1},
    {u"SVT 2", F::Swedish, false, 1, u"tmp2", u"2", 0, 1},
    {u"SVT Europa", F::Finnish, false, 1, u"tmp1", u"t04", 0, 2},
    {u"MTV", F::International, false, 2, u"tmp2", u"mtv.html", 1, 2},
    {u"Eurosport", F::International, false, 3, u"tmp3", u"sky_eurosport.html", 2, 3},
    {u"CNN", F::International, false, 2, u"tmp2", u"cnn.html", 0, 3},
}};

// Slot n works on the lists 2n - 1 and 2n, so slot 3 has "5" and "6". Numbers start at 1: slot n
// stands at index n - 1.
const std::array<WorkSlot, 4> WorkSlots = {{
    {1, u"1", u"2", u"1"},
    {2, u"3", u"4", u"2"},
    {3, u"5", u"6", u"3"},
    {4, u"7", u"8", u"4"},
}};

QString channelName(int index)
{
    // The array's operator[] checks no range, so the -1 that channelIndex gives for an unknown
    // name has to stop here.
    if (index < 0 || index >= channelCount)
        return {};
    return QString::fromUtf16(ChannelTable[index].name);
}

int channelIndex(QStringView name)
{
    for (int i = 0; i < channelCount; ++i)
        if (name == QStringView(ChannelTable[i].name))
            return i;
    return -1;
}

QString serverHost(SourceFamily family)
{
    switch (family) {
    case F::Finnish:
        return u"finnish.schedules.invalid"_qs;
    case F::Swedish:
        return u"swedish.schedules.invalid"_qs;
    case F::International:
        return u"international.schedules.invalid"_qs;
    }
    return {};
}

namespace {
// The rows in the order the fetchers hold them.
constexpr int rowOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 10, 8, 9, 11, 13, 12};
} // namespace

std::optional<FetchRow> fetchRow(SourceFamily fetcher, QStringView name)
{
    for (int index : rowOrder) {
        const Channel& c = ChannelTable[index];
        // The family must match as well as the name: "SVT Europa" is a Finnish row, so the Swedish
        // fetcher gets none for it.
        if (c.family == fetcher && name == QStringView(c.name))
            return FetchRow{c.name, c.family, c.pageCode, c.workSlot, c.tempFile, c.hourOffset};
    }
    return std::nullopt;
}

namespace {
struct DayPage {
    const char16_t* dayName;
    const char16_t* finnish;
    const char16_t* swedish;
};
constexpr DayPage dayPages[] = {
    {u"Maanantai", u"1.html", u"man.html"},   {u"Tiistai", u"2.html", u"tis.html"},
    {u"Keskiviikko", u"3.html", u"ons.html"}, {u"Torstai", u"4.html", u"tor.html"},
    {u"Perjantai", u"5.html", u"fre.html"},   {u"Lauantai", u"6.html", u"lor.html"},
    {u"Sunnuntai", u"7.html", u"son.html"},
};
} // namespace

QString finnishDayPage(QStringView dayName)
{
    for (const DayPage& p : dayPages)
        if (dayName == QStringView(p.dayName))
            return QString::fromUtf16(p.finnish);
    return {};
}

QString swedishDayPage(QStringView dayName)
{
    for (const DayPage& p : dayPages)
        if (dayName == QStringView(p.dayName))
            return QString::fromUtf16(p.swedish);
    return {};
}

QString finnishPagePath(QStringView pageCode, int weekNumber, QStringView dayPage)
{
    // Code "t01", week 27 and "1.html" give "/ohjelmatiedot/t01/98/27/1.html"; the week number
    // gets no leading zero.
    return u"/ohjelmatiedot/"_qs + pageCode + u"/98/"_qs + QString::number(weekNumber) + u'/' +
           dayPage;
}

QString swedishPagePath(QStringView channelDigit, QStringView dayPage)
{
    // Digit and day page join without a slash: "1" and "man.html" give "/tabl/v42/1man.html".
    return u"/tabl/v42/"_qs + channelDigit + dayPage;
}

QString internationalPagePath(QStringView pageName)
{
    return u"/tv/schedules/"_qs + pageName;
}

std::optional<SourceFamily> familyOfTab(int tabIndex)
{
    // A negative index, as with no tab selected, gives no family, and Button1Click then fetches
    // nothing.
    if (tabIndex < 0 || tabIndex >= channelCount)
        return std::nullopt;
    return ChannelTable[tabIndex].family;
}

} // namespace qem
