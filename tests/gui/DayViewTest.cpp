// The day view on stored day files: the heading, the programmes taken in pairs, the text for a
// day not fetched, and the failures of a file that cannot be read.
#include "tests/TableRows.h"
#include "tests/gui/FormFixture.h"

#include "platform/HeadLabel.h"
#include "platform/LineList.h"
#include "platform/ListBox.h"
#include "platform/SimplePanel.h"
#include "platform/TabStrip.h"

#include <QFile>
#include <QTextEdit>

#include <unistd.h>

using namespace qem;

namespace {

// Puts the window on Monday 15.6.1998 and opens a channel the way a tab click does. The day name
// is left unset on purpose of the checks: the view itself must fill it in from the weekday number.
class DayViewTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        form->SelectedDate = u"15.6.1998"_qs;
        form->SelectedWeekday = 2;
    }

    void showTab(int index)
    {
        form->notebok->setTabIndex(index);
        // A tab strip may end up on another index than the one asked for, as the last test shows
        // with 14. The click handler works on the selected tab, so a wrong index must stop here.
        ASSERT_EQ(form->notebok->tabIndex(), index);
        form->notebokClick();
    }

    // Leaves something in every list the day view empties.
    void fillEveryList()
    {
        // The lists are found by name and filled through their common type. Old content in them
        // lets the tests see that the view empties a list, which an untouched list would hide.
        for (const char16_t* name :
             {u"ListBox1", u"ListBox2", u"ListBox3", u"ListBox4", u"ListBox5", u"ListBox6",
              u"ListBox7", u"ListBox8", u"Strings1", u"Strings2", u"Strings3", u"Strings4"})
            qobject_cast<LineList*>(form->findComponent(name))->append(u"old"_qs);
        form->Ohjelmat->appendLine(u"old title"_qs);
        form->OhjelmaInfot->appendLine(u"old info"_qs);
        form->OhjelmaTiedot->setPlainText(u"old detail"_qs);
    }
};

} // namespace

// A stored day file and what the view makes of it. The first of the lines is the day's heading,
// the rest are titles and infos in turn. What stays behind in the borrowed list shows where the
// reading stopped.
struct DayFileRow {
    const char* name;
    int tab;
    const char16_t* fileName;
    QStringList lines;
    const char16_t* heading;
    QStringList titles;
    QStringList infos;
    const char16_t* dayList; // the list the view borrowed, with what it did not take
    QStringList notTaken;
};

class DayFileTest : public DayViewTest, public ::testing::WithParamInterface<DayFileRow> {};

TEST_P(DayFileTest, ShowsTheProgrammesTakenInPairs)
{
    const DayFileRow& row = GetParam();
    writeDayFile(QString::fromUtf16(row.fileName), row.lines);
    // The lists are filled and another page is opened beforehand, so that the emptied lists and
    // the visible day view are both results of the tab click.
    fillEveryList();
    form->Button9Click();

    showTab(row.tab);

    EXPECT_EQ(form->HeadLabel1->caption(), QString::fromUtf16(row.heading));
    EXPECT_EQ(form->Ohjelmat->lines(), row.titles);
    EXPECT_EQ(form->OhjelmaInfot->lines(), row.infos);
    // The view removes from the borrowed list what it shows, heading included, so the rest is
    // exactly the lines it didn't take.
    EXPECT_EQ(qobject_cast<LineList*>(form->findComponent(row.dayList))->lines(), row.notTaken);
    EXPECT_EQ(form->OhjelmaTiedot->toPlainText(), QString());
    // Three of the eight list boxes are looked at as a sample.
    for (const char16_t* slot : {u"ListBox1", u"ListBox4", u"ListBox8"})
        EXPECT_TRUE(qobject_cast<LineList*>(form->findComponent(slot))->isEmpty());
    EXPECT_TRUE(form->LMDSimplePanel6->isVisible());
    EXPECT_FALSE(form->LMDSimplePanel4->isVisible());
    EXPECT_EQ(form->SelectedChannel, form->notebok->tabCaption(row.tab));
    EXPECT_EQ(form->SelectedDayName, u"Maanantai"_qs);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u' ').toStdString();
}

// Reading goes on while a pair is left and its title has at least three characters: "abc" is
// listed, "ab" ends the list with everything after it. With three lines after the heading, one
// pair is taken and "8.00 Kaksi" stays behind. Nothing marks a line as title or info, so a missing
// info shifts all that follows: "8.00 Kaksi" becomes the info of "7.00 Yksi", and "info kaksi"
// becomes a title. The borrowed list depends on the channel, so each row names its own.
INSTANTIATE_TEST_SUITE_P(
    DayView, DayFileTest,
    ::testing::Values(
        DayFileRow{"TwoProgrammes",
                   0,
                   u"TV1-15.6.1998.QEM",
                   {u"Maanantai, 15.6.1998"_qs, u"7.00 Huomenta Suomi"_qs, u"Uutisia ja säätä."_qs,
                    u"21.30 Elokuva: Yö"_qs, u"Ohjaus: Aki Kaurismäki."_qs},
                   u"TV1, Maanantai, 15.6.1998",
                   {u"7.00 Huomenta Suomi"_qs, u"21.30 Elokuva: Yö"_qs},
                   {u"Uutisia ja säätä."_qs, u"Ohjaus: Aki Kaurismäki."_qs},
                   u"Strings1",
                   {}},
        DayFileRow{"HeaderOnly",
                   0,
                   u"TV1-15.6.1998.QEM",
                   {u"Maanantai, 15.6.1998"_qs},
                   u"TV1, Maanantai, 15.6.1998",
                   {},
                   {},
                   u"Strings1",
                   {}},
        DayFileRow{"ShortTitleEndsTheList",
                   3,
                   u"Nelonen-15.6.1998.QEM",
                   {u"Maanantai, 15.6.1998"_qs, u"8.00 Aamu"_qs, u"tietoa"_qs, u"ab"_qs, u"x"_qs,
                    u"9.00 Myöhemmin"_qs, u"ei näy"_qs},
                   u"Nelonen, Maanantai, 15.6.1998",
                   {u"8.00 Aamu"_qs},
                   {u"tietoa"_qs},
                   u"Strings2",
                   {u"ab"_qs, u"x"_qs, u"9.00 Myöhemmin"_qs, u"ei näy"_qs}},
        DayFileRow{"EmptyFirstTitleListsNothing",
                   0,
                   u"TV1-15.6.1998.QEM",
                   {u"Maanantai, 15.6.1998"_qs, u""_qs, u"info"_qs, u"9.00 Ohjelma"_qs, u"info"_qs},
                   u"TV1, Maanantai, 15.6.1998",
                   {},
                   {},
                   u"Strings1",
                   {u""_qs, u"info"_qs, u"9.00 Ohjelma"_qs, u"info"_qs}},
        DayFileRow{"ThreeCharacterTitleIsListed",
                   1,
                   u"TV2-15.6.1998.QEM",
                   {u"Maanantai, 15.6.1998"_qs, u"abc"_qs, u"i"_qs},
                   u"TV2, Maanantai, 15.6.1998",
                   {u"abc"_qs},
                   {u"i"_qs},
                   u"Strings1",
                   {}},
        DayFileRow{"OddLineCountDropsTheLastLine",
                   0,
                   u"TV1-15.6.1998.QEM",
                   {u"Maanantai, 15.6.1998"_qs, u"7.00 Yksi"_qs, u"i1"_qs, u"8.00 Kaksi"_qs},
                   u"TV1, Maanantai, 15.6.1998",
                   {u"7.00 Yksi"_qs},
                   {u"i1"_qs},
                   u"Strings1",
                   {u"8.00 Kaksi"_qs}},
        DayFileRow{"TitleWithoutInformationShiftsThePairs",
                   0,
                   u"TV1-15.6.1998.QEM",
                   {u"Maanantai, 15.6.1998"_qs, u"7.00 Yksi"_qs, u"8.00 Kaksi"_qs, u"info kaksi"_qs,
                    u"9.00 Kolme"_qs},
                   u"TV1, Maanantai, 15.6.1998",
                   {u"7.00 Yksi"_qs, u"info kaksi"_qs},
                   {u"8.00 Kaksi"_qs, u"9.00 Kolme"_qs},
                   u"Strings1",
                   {}},
        DayFileRow{"NameWithBlankBorrowsTheSecondList",
                   10,
                   u"SVT Europa-15.6.1998.QEM",
                   {u"15.6.1998"_qs, u"20.00 Rapport"_qs, u"Nyheter"_qs},
                   u"SVT Europa, 15.6.1998",
                   {u"20.00 Rapport"_qs},
                   {u"Nyheter"_qs},
                   u"Strings2",
                   {}},
        DayFileRow{"NameWithPlusBorrowsTheThirdList",
                   5,
                   u"Canal+ Gold-15.6.1998.QEM",
                   {u"Maanantai, 15.6.1998"_qs, u"22.00 Film"_qs, u"info"_qs},
                   u"Canal+ Gold, Maanantai, 15.6.1998",
                   {u"22.00 Film"_qs},
                   {u"info"_qs},
                   u"Strings3",
                   {}}),
    qem::test::rowName);

TEST_F(DayViewTest, DayNotFetchedSaysSoAndShowsEmptyLists)
{
    fillEveryList();
    // Opens another page than Button9Click does, so that leaving LMDSimplePanel7 is covered too.
    form->Button8Click();
    showTab(0);
    // The heading is built from the selected channel, weekday and date, as there is no file to
    // take a first line from.
    EXPECT_EQ(form->HeadLabel1->caption(),
              u"TV1 - Valitun päivän tietoja ei ole haettu (Maanantai 15.6.1998)"_qs);
    EXPECT_EQ(form->Ohjelmat->count(), 0);
    EXPECT_EQ(form->OhjelmaInfot->count(), 0);
    EXPECT_EQ(form->OhjelmaTiedot->toPlainText(), QString());
    EXPECT_TRUE(form->Strings1->isEmpty());
    EXPECT_TRUE(form->LMDSimplePanel6->isVisible());
    EXPECT_FALSE(form->LMDSimplePanel7->isVisible());
    EXPECT_TRUE(failures.isEmpty());
}

TEST_F(DayViewTest, FileOfAnotherDateOrChannelIsNotTaken)
{
    // Two near misses: the right channel on the next day, and a channel whose name begins with
    // "TV1" on the right day. A search by the beginning of the name alone would take the second.
    writeDayFile(u"TV1-16.6.1998.QEM"_qs, {u"Tiistai, 16.6.1998"_qs});
    writeDayFile(u"TV1000-15.6.1998.QEM"_qs, {u"Maanantai, 15.6.1998"_qs});
    showTab(0);
    EXPECT_EQ(form->HeadLabel1->caption(),
              u"TV1 - Valitun päivän tietoja ei ole haettu (Maanantai 15.6.1998)"_qs);
}

TEST_F(DayViewTest, WithoutTheDayFileFolderTheDayIsNotFetched)
{
    // A missing folder must count as a day not fetched and not as an error.
    ASSERT_TRUE(QDir(folder.path() + u"/tiedot"_qs).removeRecursively());
    // The weekday is set against the date on purpose: 15.6.1998 is a Monday, yet the heading says
    // Sunnuntai, so the name comes from SelectedWeekday and isn't worked out from the date.
    form->SelectedWeekday = 1;
    showTab(13);
    EXPECT_EQ(form->HeadLabel1->caption(),
              u"CNN - Valitun päivän tietoja ei ole haettu (Sunnuntai 15.6.1998)"_qs);
    EXPECT_TRUE(failures.isEmpty());
}

TEST_F(DayViewTest, EmptyDayFileFailsAndLeavesTheWindowUsable)
{
    // The file exists but has no lines. It therefore counts as fetched, and the view fails when it
    // reads the heading at index 0.
    writeDayFile(u"TV1-15.6.1998.QEM"_qs, {});
    fillEveryList();
    form->Button9Click();
    form->notebok->setTabIndex(0);
    // Through the tab's click, as the user would meet it.
    click(form->notebok, form->notebok->tabRect(0).center());

    EXPECT_EQ(failures, QStringList{u"List index out of bounds (0)"_qs});
    // These checks fix how far the view gets before the error: channel and day name are set and
    // the lists emptied, but the heading and the page are still those of the settings.
    EXPECT_EQ(form->HeadLabel1->caption(), u"Asetukset"_qs);
    EXPECT_TRUE(form->LMDSimplePanel4->isVisible()) << "the page switch is not made";
    EXPECT_EQ(form->Ohjelmat->count(), 0);
    EXPECT_EQ(form->OhjelmaTiedot->toPlainText(), QString());
    EXPECT_EQ(form->SelectedChannel, u"TV1"_qs);
    EXPECT_EQ(form->SelectedDayName, u"Maanantai"_qs);

    // The next click must work as usual after the failure. TV2 has no file here, so the view shows
    // the day as not fetched and makes the page switch.
    click(form->notebok, form->notebok->tabRect(1).center());
    EXPECT_EQ(form->SelectedChannel, u"TV2"_qs);
    EXPECT_TRUE(form->LMDSimplePanel6->isVisible());
}

TEST_F(DayViewTest, UnreadableDayFileFailsWithTheFileError)
{
    // Root may read a file whatever its permissions are, so the expected failure wouldn't come.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    writeDayFile(u"TV1-15.6.1998.QEM"_qs, {u"Maanantai, 15.6.1998"_qs});
    const QString path = dayFilePath(u"TV1-15.6.1998.QEM"_qs);
    // Takes away all permissions but leaves the file in its folder, so it is still found and the
    // failure comes from opening it.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
    form->notebok->setTabIndex(0);
    // The handler is called directly and not through a click, so the guard is needed to turn its
    // error into an entry in failures.
    runGuarded([&] { form->notebokClick(); });
    EXPECT_EQ(failures, QStringList{u"Cannot open file "_qs + path + u'.'});
}

TEST_F(DayViewTest, WithoutASelectedTabNothingHappens)
{
    fillEveryList();
    form->Button10Click();
    // A marker text: any heading set by the view would replace it.
    form->HeadLabel1->setCaption(u"ennen"_qs);
    // There is no tab 14, and asking for it leaves the strip without a selection, index -1. That
    // is the state the handler has to bear.
    form->notebok->setTabIndex(14);
    ASSERT_EQ(form->notebok->tabIndex(), -1);

    runGuarded([&] { form->notebokClick(); });

    EXPECT_TRUE(failures.isEmpty());
    EXPECT_EQ(form->HeadLabel1->caption(), u"ennen"_qs);
    // The old title is still there, so the handler returns before it empties the lists; the
    // channel stays unset and the page opened above stays in front.
    EXPECT_EQ(form->Ohjelmat->lines(), QStringList{u"old title"_qs});
    EXPECT_EQ(form->SelectedChannel, QString());
    EXPECT_TRUE(form->LMDSimplePanel5->isVisible());
}
