// The fourteen channels, their source families, work slots and fetch rows: fixed for the life
// of the program.
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace qem {

enum class SourceFamily { Finnish, Swedish, International };

struct Channel {
    const char16_t* name; // tab caption and identity everywhere, compared whole and exactly
    SourceFamily family;
    bool basic;               // one of the BasicChannels
    int workSlot;             // 1..4, the slot that downloads and converts the page
    const char16_t* tempFile; // "tmp1".."tmp4"; "SVT 2" writes into another slot's file
    const char16_t* pageCode; // page code, channel digit or page name
    int hourOffset;           // international family only
    int dayViewList;          // the day-file list (Strings1..4) the day view borrows
};

constexpr int channelCount = 14;
extern const std::array<Channel, channelCount> ChannelTable;

// The first four channels.
constexpr int basicChannelCount = 4;

QString channelName(int index);
// Index of the channel with exactly this name; -1 when none.
int channelIndex(QStringView name);

// The family's schedule server, reached over HTTP on port 80.
QString serverHost(SourceFamily family);

// A work slot's components and the converter's three slot arguments.
struct WorkSlot {
    int number;
    const char16_t* titleListArg; // "1": ListBox1
    const char16_t* infoListArg;  // "2": ListBox2
    const char16_t* slotArg;      // "1": Strings1 and TextEdit1
};
extern const std::array<WorkSlot, 4> WorkSlots;

// A fetcher's row for one channel.
struct FetchRow {
    const char16_t* channel;
    SourceFamily family;
    const char16_t* pageCode;
    int workSlot; // its HTTP client, page buffer and slot arguments
    const char16_t* tempFile;
    int hourOffset;
};

// The fetcher's row whose channel equals name exactly.
std::optional<FetchRow> fetchRow(SourceFamily fetcher, QStringView name);

// Day pages by Finnish weekday name; any other name gives "".
QString finnishDayPage(QStringView dayName);
QString swedishDayPage(QStringView dayName);

// The page path below the family's server.
QString finnishPagePath(QStringView pageCode, int weekNumber, QStringView dayPage);
QString swedishPagePath(QStringView channelDigit, QStringView dayPage);
QString internationalPagePath(QStringView pageName);

// The family whose fetcher serves the tab index; none outside 0..13.
std::optional<SourceFamily> familyOfTab(int tabIndex);

} // namespace qem
