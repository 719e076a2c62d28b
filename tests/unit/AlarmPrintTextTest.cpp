// The four printed lines of an alarm entry, for whole entries and for lines short of TABs.
#include "alarms/AlarmPrintText.h"
#include "tests/Printers.h"
#include "tests/TableRows.h"

#include <gtest/gtest.h>

using namespace qem;

// Checks that one tab-separated entry becomes exactly four lines, the last of them empty. A row
// gives the first three and the test adds the fourth.
struct PrintLinesCase {
    const char* name;
    const char16_t* entry;
    const char16_t* weekdayLine;
    const char16_t* timeLine;
    const char16_t* information;
};

class AlarmPrintLinesTest : public ::testing::TestWithParam<PrintLinesCase> {};

TEST_P(AlarmPrintLinesTest, GivesWeekdayAndChannelTimeAndTitleInformationAndAnEmptyLine)
{
    const PrintLinesCase& c = GetParam();
    const QStringList expected{QString::fromUtf16(c.weekdayLine), QString::fromUtf16(c.timeLine),
                               QString::fromUtf16(c.information), QString()};
    EXPECT_EQ(alarmEntryPrintLines(c.entry), expected);
}

// The blanks and the slash are printed even around empty fields: weekday, "  / ", channel and a
// blank leave "  /  " when both are missing, and an empty time and title leave three blanks. Text
// after the last tab counts as information, so with three tabs "Aamu" is printed there and the
// title stays empty.
INSTANTIATE_TEST_SUITE_P(
    AlarmPrint, AlarmPrintLinesTest,
    ::testing::Values(
        PrintLinesCase{"wholeEntry", u"20.00\tTV1\tMaanantai\tUutiset\tSää", u"Maanantai  / TV1 ",
                       u"20.00  Uutiset ", u"Sää"},
        PrintLinesCase{"noTab", u"20.00 Uutiset", u"  /  ", u"   ", u"20.00 Uutiset"},
        PrintLinesCase{"emptyEntry", u"", u"  /  ", u"   ", u""},
        PrintLinesCase{"twoTabs", u"7.05\tTV2\tAamu", u"  / TV2 ", u"7.05   ", u"Aamu"},
        PrintLinesCase{"threeTabs", u"7.05\tTV2\tTiistai\tAamu", u"Tiistai  / TV2 ", u"7.05   ",
                       u"Aamu"},
        PrintLinesCase{"emptyFields", u"\t\t\t\t", u"  /  ", u"   ", u""},
        PrintLinesCase{"tabsInInformation", u"9.30\tMTV3\tTorstai\tSarja\tOsa 2\tuusinta",
                       u"Torstai  / MTV3 ", u"9.30  Sarja ", u"Osa 2\tuusinta"}),
    qem::test::rowName);
