// The alarm page and its two menus: the heading and tab stops, adding the selected programme,
// the menus' enabling and selection, remove, empty, and showing the alarm list's channel.
#include "tests/TableRows.h"
#include "tests/gui/FormFixture.h"

#include "platform/ListTabStops.h"
#include "shell/WeekCalendar.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTextEdit>

using namespace qem;

namespace {

// Base fixture for the alarm page tests: the clock and its timer stand still on a known Monday,
// and right clicks go through real Qt events while a hook answers in place of the open menu. The
// parameterised fixtures below derive from it, so a change to the fixed date reaches their
// expected day names and headings too.
class AlarmListTest : public FormTest {
protected:
    // Monday 15 June 1998 at noon, the day menu on today, as the start-up leaves it.
    void SetUp() override
    {
        FormTest::SetUp();
        // Several tests run the event loop, where a running timer could tick between two steps and
        // change the form.
        form->Timer1->stop();
        const QDate today(1998, 6, 15);
        // The day is captured by value because the clock function is still called after SetUp has
        // returned.
        setClockForTesting([today] { return QDateTime(today, QTime(12, 0)); });
        // The form was already built before the clock was fixed, so its week, date and weekday are
        // set again here to agree with it.
        form->WeekDates->setLines(weekDatesOf(today));
        form->SelectedDate = dateText(today);
        form->SelectedWeekday = weekdayNumber(today);
    }

    // Fills the two lists directly, without a day file. Row n of the information belongs to row n
    // of the titles; the lists may differ in length, which the test of a programme without
    // information uses.
    void showProgrammes(int tab, const QStringList& titles, const QStringList& infos)
    {
        form->notebok->setTabIndex(tab);
        form->Ohjelmat->clear();
        form->Ohjelmat->addItems(titles);
        form->OhjelmaInfot->clear();
        form->OhjelmaInfot->addItems(infos);
    }

    // A right click over a list or the detail view as the window system delivers it: the
    // press, then the context menu event. The hook answers for the menu that opens.
    QMenu* rightClick(QAbstractScrollArea* area, QPoint at, const QString& choose = {})
    {
        // Stays null when the events open no menu, so comparing the result with an expected menu
        // also proves that one opened.
        QMenu* opened = nullptr;
        // The hook runs while the context menu event below is being handled. It returns the item
        // to choose, or null for a menu closed without a choice.
        setPopupMenuHookForTesting([&](QMenu& menu, QPoint) -> QAction* {
            opened = &menu;
            // The names are taken as the menu opens, before the chosen item acts and changes what
            // is enabled. Clearing first keeps an earlier click's names out.
            enabledWhenOpened.clear();
            for (QAction* item : menu.actions()) {
                if (!item->isSeparator() && item->isEnabled())
                    enabledWhenOpened << item->objectName();
            }
            // The item is matched by its object name and returned even when it is disabled, which
            // lets a test check that choosing a disabled item has no effect.
            for (QAction* item : menu.actions()) {
                if (item->objectName() == choose)
                    return item;
            }
            return nullptr;
        });
        // A scroll area receives its mouse input through the viewport, so the position is in
        // viewport coordinates, the same as those rowCentre() returns.
        QWidget* viewport = area->viewport();
        const QPoint global = viewport->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(global), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        // The press must really arrive, since that is where a list would move its selection; the
        // tests check that it stays.
        QApplication::sendEvent(viewport, &press);
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, global);
        QApplication::sendEvent(viewport, &menuEvent);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(global),
                            Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &release);
        // The hook refers to this call's local variables and must be gone before they are.
        setPopupMenuHookForTesting({});
        return opened;
    }

    // The row must exist, as its item is used unchecked, and the list must be laid out for the
    // rectangle to be right. That is why callers run the event loop after switching pages.
    QPoint rowCentre(ListBox* list, int row) const
    {
        return list->visualItemRect(list->item(row)).center();
    }

    // Object names of the enabled items, separators left out, in menu order, from the last menu
    // that rightClick() opened.
    QStringList enabledWhenOpened;
};

} // namespace

TEST_F(AlarmListTest, PageHasItsHeadingOverAListWithTabStops)
{
    EXPECT_EQ(form->HeadLabel3->caption(),
              u"Aika             Kanava        Päivä            Ohjelma"_qs);
    EXPECT_EQ(form->HeadLabel3->captionFont().pixelSize(), 15);
    EXPECT_TRUE(form->HeadLabel3->captionFont().bold());
    EXPECT_EQ(form->HeadLabel3->leftSpacing(), 7);
    EXPECT_EQ(form->LMDSimplePanel3->height(), 24);
    // The tab stops belong to the list's item delegate. The assertion ends the test before a
    // delegate of another type is used through a null pointer.
    auto* stops = qobject_cast<TabStopDelegate*>(form->AlarmList->itemDelegate());
    ASSERT_NE(stops, nullptr);
    EXPECT_EQ(stops->tabWidth(), 55);
}

// Draws a list of its own and measures where the final X of the rows ends. Row 0 has no tab and
// serves as the zero point, so margins and the shape of the letter cancel out in the differences.
TEST_F(FormTest, TabStopsPutEachFieldAtTheNextStop)
{
    ListBox list;
    setListTabWidth(list, 40);
    list.addItems(
        {u"X"_qs, u"\tX"_qs, u"\t\tX"_qs, u"wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww\tX"_qs});
    list.resize(600, 120);
    list.show();
    QApplication::processEvents();
    const QImage image = list.viewport()->grab().toImage();
    // Where the row's last dark column is: the right edge of its final X.
    const auto lastInk = [&](int row) {
        // Scans from the right edge towards the left, so the first dark column found belongs to
        // the last letter. The limit of 100 passes over the pale pixels of smoothed text.
        const QRect r = list.visualItemRect(list.item(row));
        for (int x = r.right(); x >= r.left(); --x) {
            for (int y = r.top(); y <= r.bottom(); ++y) {
                if (qGray(image.pixel(x, y)) < 100)
                    return x;
            }
        }
        // A row without dark pixels gives -1, which makes the differences below fail to match.
        return -1;
    };
    const int stop = dialogUnitsToPixels(list.font(), 40);
    // Also keeps the division below away from a zero stop.
    ASSERT_GT(stop, 20);
    EXPECT_EQ(lastInk(1) - lastInk(0), stop);
    EXPECT_EQ(lastInk(2) - lastInk(0), 2 * stop);
    // The factor has to match the number of letters in the last row above.
    const int longField = QFontMetrics(list.font()).horizontalAdvance(u"w"_qs) * 36;
    // Integer division finds the last stop at or before the field's end, and one more gives the
    // stop after it. With a stop of 70 and a field of 360 pixels, 360 / 70 is 5, so the X moves by
    // 6 * 70 = 420.
    EXPECT_EQ(lastInk(3) - lastInk(0), (longField / stop + 1) * stop)
        << "a field longer than its column pushes the next to the following stop";
}

// One case: a weekday counted from Sunday as 1, a title line and its information as the lists hold
// them, and the alarm entry they should give. The name becomes part of the test's name.
struct AlarmAddRow {
    const char* name;
    int weekday;
    const char16_t* title;
    const char16_t* info;
    const char16_t* entry;
};

class AlarmAddTest : public AlarmListTest, public ::testing::WithParamInterface<AlarmAddRow> {};

TEST_P(AlarmAddTest, AppendsTheSelectedProgrammeAsAnEntry)
{
    const AlarmAddRow& row = GetParam();
    // An earlier entry with the selection on it shows that the new one goes to the end and leaves
    // the selection alone.
    form->AlarmList->appendLine(u"earlier"_qs);
    form->AlarmList->setCurrentRow(0);
    // Tab 2 is MTV3 in the expected entries. The programme under test is in row 1, so taking row 0
    // by mistake would show.
    showProgrammes(2, {u"6.00 Aamu"_qs, QString::fromUtf16(row.title)},
                   {u"aamun tietoa"_qs, QString::fromUtf16(row.info)});
    form->Ohjelmat->setCurrentRow(1);
    // The weekday comes from the form and not from the clock: 3 gives Tiistai although the fixed
    // date is a Monday.
    form->SelectedWeekday = row.weekday;

    form->lis1Click();

    EXPECT_EQ(form->AlarmList->lines(),
              (QStringList{u"earlier"_qs, QString::fromUtf16(row.entry)}));
    EXPECT_EQ(form->AlarmList->currentRow(), 0) << "the alarm list's selection stays";
    EXPECT_EQ(form->SelectedDayName, dayName(row.weekday));
}

// The title line is split at its first blank: "20.15 Uutiset ja sää" gives the time 20.15 and the
// rest as title. Without a blank the time field stays empty and the entry starts with a tab.
// Information of two characters, "ab", is replaced by the title, while the three of "abc" are
// kept.
INSTANTIATE_TEST_SUITE_P(
    AlarmList, AlarmAddTest,
    ::testing::Values(AlarmAddRow{"TimeTitleInformation", 2, u"20.15 Uutiset ja sää",
                                  u"Päivän uutiset.",
                                  u"20.15\tMTV3\tMaanantai\tUutiset ja sää\tPäivän uutiset."},
                      AlarmAddRow{"NoBlankNoTime", 2, u"Yöohjelmaa", u"Jatkuu aamuun.",
                                  u"\tMTV3\tMaanantai\tYöohjelmaa\tJatkuu aamuun."},
                      AlarmAddRow{"ShortInformationGivesTheTitle", 2, u"21.00 Elokuva", u"ab",
                                  u"21.00\tMTV3\tMaanantai\tElokuva\tElokuva"},
                      AlarmAddRow{"DayShownNotToday", 3, u"21.00 Elokuva", u"abc",
                                  u"21.00\tMTV3\tTiistai\tElokuva\tabc"},
                      AlarmAddRow{"Sunday", 1, u"9.30 Kirkko", u"Jumalanpalvelus",
                                  u"9.30\tMTV3\tSunnuntai\tKirkko\tJumalanpalvelus"}),
    qem::test::rowName);

TEST_F(AlarmListTest, ProgrammeMenuAddsTheClickedProgrammeWithoutMovingTheSelection)
{
    // After the heading line, the file has two lines for a programme: time and title, then
    // information.
    writeDayFile(u"TV2-15.6.1998.QEM"_qs,
                 {u"Maanantai, 15.6.1998"_qs, u"18.00 Uutiset"_qs, u"Päivän tapahtumat."_qs,
                  u"19.30 Sarja"_qs, u"Jakso 4."_qs});
    form->notebok->setTabIndex(1);
    form->notebokClick();
    QApplication::processEvents();

    // The hook returns the add item although it is disabled here, so the empty alarm list shows
    // that it did not act.
    rightClick(form->Ohjelmat, rowCentre(form->Ohjelmat, 0), u"Lishlytyksiin1"_qs);
    EXPECT_EQ(enabledWhenOpened, QStringList{u"Nythlytyslista1"_qs}) << "nothing selected yet";
    EXPECT_TRUE(form->AlarmList->lines().isEmpty());

    // From here on row 1 is selected while the right clicks land on row 0. The entry added is that
    // of row 1: the menu works on the selection, not on the row under the pointer.
    click(form->Ohjelmat->viewport(), rowCentre(form->Ohjelmat, 1));
    ASSERT_EQ(form->Ohjelmat->currentRow(), 1);
    // Adding the same programme twice gives two equal entries; duplicates are kept.
    for (int i = 0; i < 2; ++i) {
        QMenu* menu =
            rightClick(form->Ohjelmat, rowCentre(form->Ohjelmat, 0), u"Lishlytyksiin1"_qs);
        EXPECT_EQ(menu, form->AdvPopMenu2);
    }

    EXPECT_EQ(enabledWhenOpened, (QStringList{u"Lishlytyksiin1"_qs, u"Nythlytyslista1"_qs}));
    EXPECT_EQ(form->Ohjelmat->currentRow(), 1) << "a right click does not select";
    const QString added = u"19.30\tTV2\tMaanantai\tSarja\tJakso 4."_qs;
    EXPECT_EQ(form->AlarmList->lines(), (QStringList{added, added}));
    EXPECT_TRUE(form->LMDSimplePanel6->isVisible()) << "the day view stays on show";
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u' ').toStdString();
}

TEST_F(AlarmListTest, AddWithoutItsInformationLineFailsWithTheListError)
{
    // Row 1 has a title but no information, so reading the information for the selected row goes
    // past the end of its list.
    showProgrammes(0, {u"6.00 Aamu"_qs, u"7.00 Päivä"_qs}, {u"aamun tietoa"_qs});
    form->Ohjelmat->setCurrentRow(1);
    form->SelectedWeekday = 4;

    form->Lishlytyksiin1->trigger();

    EXPECT_EQ(failures, QStringList{u"List index out of bounds (1)"_qs});
    EXPECT_TRUE(form->AlarmList->lines().isEmpty());
    // The day name is already set when the information is read, so it changes even though no entry
    // is added.
    EXPECT_EQ(form->SelectedDayName, u"Keskiviikko"_qs);
}

TEST_F(AlarmListTest, AlarmMenuOverTheDetailViewActsOnTheAlarmList)
{
    form->AlarmList->addItems({u"a"_qs, u"b"_qs, u"c"_qs});
    form->Button8Click();
    QApplication::processEvents();
    // The entry is selected while the alarm page is open. The selection must outlast the return to
    // the day view, because the menu opened there removes the selected entry, "b".
    click(form->AlarmList->viewport(), rowCentre(form->AlarmList, 1));
    form->notebokClick();
    ASSERT_TRUE(form->OhjelmaTiedot->isVisible());

    QMenu* menu = rightClick(form->OhjelmaTiedot, QPoint(10, 10), u"Poistalistasta1"_qs);
    EXPECT_EQ(menu, form->AdvPopMenu3);
    EXPECT_EQ(enabledWhenOpened,
              (QStringList{u"Poistalistasta1"_qs, u"Tyhjennlista1"_qs, u"Testihlytys1"_qs}));
    EXPECT_EQ(form->AlarmList->lines(), (QStringList{u"a"_qs, u"c"_qs}));

    rightClick(form->OhjelmaTiedot, QPoint(10, 10), u"Tyhjennlista1"_qs);
    EXPECT_EQ(enabledWhenOpened, QStringList{u"Tyhjennlista1"_qs})
        << "the removal left no entry selected";
    EXPECT_TRUE(form->AlarmList->lines().isEmpty());
    EXPECT_TRUE(form->LMDSimplePanel6->isVisible());
}

TEST_F(AlarmListTest, RightClickOnTheAlarmListKeepsItsSelection)
{
    form->AlarmList->addItems({u"a"_qs, u"b"_qs, u"c"_qs});
    form->Button8Click();
    QApplication::processEvents();
    click(form->AlarmList->viewport(), rowCentre(form->AlarmList, 2));

    rightClick(form->AlarmList, rowCentre(form->AlarmList, 0), u"Poistalistasta1"_qs);

    EXPECT_EQ(form->AlarmList->lines(), (QStringList{u"a"_qs, u"b"_qs}));
}

// One case: the day button's handler to call, then the tab and heading expected after the alarm
// list has been asked for.
struct AlarmShowListRow {
    const char* name;
    void (TForm1::*chooseDay)();
    int tab;
    const char16_t* heading;
};

class ShowAlarmListTest : public AlarmListTest,
                          public ::testing::WithParamInterface<AlarmShowListRow> {};

TEST_P(ShowAlarmListTest, AsksForTheMtvTabAndShowsTheDay)
{
    const AlarmShowListRow& row = GetParam();
    // Starts on MTV3 and leaves the day view, so both the tab change and the return to the day
    // view come from the menu item.
    form->notebok->setTabIndex(2);
    (form.get()->*row.chooseDay)();
    form->Button9Click();

    form->Nythlytyslista1->trigger();

    EXPECT_EQ(form->notebok->tabIndex(), row.tab);
    // No day file is written for this test, hence the heading that says nothing has been fetched
    // for the day.
    EXPECT_EQ(form->HeadLabel1->caption(), QString::fromUtf16(row.heading));
    EXPECT_TRUE(form->LMDSimplePanel6->isVisible());
}

// The fixed date is Monday 15 June. Choosing Monday is choosing today and moves from tab 2 to tab
// 11, MTV; choosing Tuesday stays on tab 2.
INSTANTIATE_TEST_SUITE_P(
    AlarmList, ShowAlarmListTest,
    ::testing::Values(
        AlarmShowListRow{"TodayShowsMtv", &TForm1::Maanantai1Click, 11,
                         u"MTV - Valitun päivän tietoja ei ole haettu (Maanantai 15.6.1998)"},
        AlarmShowListRow{"OtherDayStaysOnItsChannel", &TForm1::Tiistai1Click, 2,
                         u"MTV3 - Valitun päivän tietoja ei ole haettu (Tiistai 16.6.1998)"}),
    qem::test::rowName);
