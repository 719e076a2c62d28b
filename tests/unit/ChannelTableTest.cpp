// The channel table, the fetch rows, the addresses and the composed-name lookup.
#include "schedule/ChannelTable.h"
#include "platform/ComponentLookup.h"
#include "tests/Printers.h"
#include "tests/TableRows.h"

#include <gtest/gtest.h>

using namespace qem;

// Every case type here is this file's own.
namespace {

// Pins the channel table's exact names and positions, and the fetch row each family and channel
// pair leads to. The same channels' tab families, day view lists and page addresses are checked
// with literal values, so reordering the table or changing an address shows up here. The last test
// covers the lookup of components by composed name. The tests share no state and can run in any
// order.
TEST(ChannelTable, NamesAreExactAndWhole)
{
    EXPECT_EQ(channelName(5), u"Canal+ Gold"_qs);
    EXPECT_EQ(channelIndex(u"MTV"), 11);
    EXPECT_EQ(channelIndex(u"MTV3"), 2);
    EXPECT_EQ(channelIndex(u"mtv3"), -1);
    EXPECT_EQ(channelIndex(u"TV1000"), 6);
    // A row is found by family and channel together: MTV has an International row, yet asking for
    // it as Finnish gives an empty result.
    EXPECT_FALSE(fetchRow(SourceFamily::Finnish, u"MTV"));
    EXPECT_FALSE(fetchRow(SourceFamily::International, u"MTV3"));
    EXPECT_FALSE(fetchRow(SourceFamily::Finnish, u"SVT 1"));
}

struct RowCase {
    const char* name;
    SourceFamily family;
    const char16_t* channel;
    const char16_t* pageCode;
    int slot;
    const char16_t* tempFile;
    int hourOffset;
};
class FetchRows : public ::testing::TestWithParam<RowCase> {};
TEST_P(FetchRows, ChooseSlotAndFile)
{
    const auto& c = GetParam();
    const auto row = fetchRow(c.family, QStringView(c.channel));
    // Must stop the test here, since the lines below dereference the row.
    ASSERT_TRUE(row);
    // Wrapping both sides in QStringView compares characters; two bare char16_t pointers would
    // compare as addresses.
    EXPECT_EQ(QStringView(row->pageCode), QStringView(c.pageCode));
    EXPECT_EQ(row->workSlot, c.slot);
    EXPECT_EQ(QStringView(row->tempFile), QStringView(c.tempFile));
    EXPECT_EQ(row->hourOffset, c.hourOffset);
}
// Slot and temporary file are listed separately because they need not agree: SVT 2 works in slot 1
// but uses tmp2.
INSTANTIATE_TEST_SUITE_P(
    ChannelTable, FetchRows,
    ::testing::Values(
        RowCase{"TV1", SourceFamily::Finnish, u"TV1", u"t01", 1, u"tmp1", 0},
        RowCase{"Nelonen", SourceFamily::Finnish, u"Nelonen", u"t05", 2, u"tmp2", 0},
        RowCase{"SvtEuropa", SourceFamily::Finnish, u"SVT Europa", u"t04", 1, u"tmp1", 0},
        RowCase{"Cinema", SourceFamily::Finnish, u"TV1000 Cinema", u"t12", 4, u"tmp4", 0},
        RowCase{"Svt2", SourceFamily::Swedish, u"SVT 2", u"2", 1, u"tmp2", 0},
        RowCase{"Mtv", SourceFamily::International, u"MTV", u"mtv.html", 2, u"tmp2", 1},
        RowCase{"Eurosport", SourceFamily::International, u"Eurosport", u"sky_eurosport.html", 3,
                u"tmp3", 2},
        RowCase{"Cnn", SourceFamily::International, u"CNN", u"cnn.html", 2, u"tmp2", 0}),
    qem::test::rowName);

TEST(ChannelTable, FamiliesBasicChannelsAndDayViewLists)
{
    // Indexed by channel, so it needs at least channelCount entries or the loop reads past its
    // end. The numbering restarts at index 8.
    const int dayViewList[] = {1, 1, 2, 2, 3, 3, 4, 4, 1, 1, 2, 2, 3, 3};
    for (int i = 0; i < channelCount; ++i) {
        EXPECT_EQ(ChannelTable[i].dayViewList, dayViewList[i]) << i;
        // Holds only while the basic channels stand together at the front of the table.
        EXPECT_EQ(ChannelTable[i].basic, i < basicChannelCount) << i;
    }
    EXPECT_EQ(familyOfTab(10), SourceFamily::Finnish);
    EXPECT_EQ(familyOfTab(9), SourceFamily::Swedish);
    EXPECT_EQ(familyOfTab(13), SourceFamily::International);
    // Tabs just outside 0 to 13 give an empty result, not a default family.
    EXPECT_FALSE(familyOfTab(-1));
    EXPECT_FALSE(familyOfTab(14));
}

TEST(ChannelTable, PagePaths)
{
    EXPECT_EQ(finnishPagePath(u"t01", 25, finnishDayPage(u"Tiistai")),
              u"/ohjelmatiedot/t01/98/25/2.html"_qs);
    EXPECT_EQ(finnishPagePath(u"t05", 5, finnishDayPage(u"Sunnuntai")),
              u"/ohjelmatiedot/t05/98/5/7.html"_qs);
    // Day names match by exact case: the small first letter yields no day page, so the path ends
    // at the slash.
    EXPECT_EQ(finnishPagePath(u"t01", 5, finnishDayPage(u"maanantai")),
              u"/ohjelmatiedot/t01/98/5/"_qs);
    // Page code and day page are joined without a separator: 2 and Lauantai give 2lor.html.
    EXPECT_EQ(swedishPagePath(u"2", swedishDayPage(u"Lauantai")), u"/tabl/v42/2lor.html"_qs);
    EXPECT_EQ(swedishPagePath(u"1", swedishDayPage(u"Sunnuntai")), u"/tabl/v42/1son.html"_qs);
    EXPECT_EQ(internationalPagePath(u"cnn.html"), u"/tv/schedules/cnn.html"_qs);
}

TEST(ComponentLookup, FoldsOnlyAsciiLettersAndTakesTheFirstCreated)
{
    QObject root;
    QList<QObject*> components;
    for (const char16_t* name : {u"ListBox3", u"TextEdit1", u"Textedit3", u"listbox3", u"Ä1"}) {
        // The root object owns each component; the list holds bare pointers in creation order.
        components.append(new QObject(&root));
        components.last()->setObjectName(QString::fromUtf16(name));
    }
    // Listbox3 folds to the same name as entries 0 and 3, and the earlier one wins.
    EXPECT_EQ(findComponent(components, composedName(u"Listbox", u"3")), components[0]);
    EXPECT_EQ(findComponent(components, composedName(u"Textedit", u"1")), components[1]);
    EXPECT_EQ(findComponent(components, u"TEXTEDIT3"), components[2]);
    EXPECT_EQ(findComponent(components, u"ä1"), nullptr);
    EXPECT_EQ(findComponent(components, u"Listbox9"), nullptr);
}

} // namespace
