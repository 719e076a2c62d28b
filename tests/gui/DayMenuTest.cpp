// The day menu: each item selects its date of the current week, enables the international tabs
// only on today's weekday, and shows the day; the day button opens the menu below itself.
#include "tests/TableRows.h"
#include "tests/gui/FormFixture.h"

#include "platform/CoolMenu.h"
#include "platform/ExplorerButton.h"
#include "platform/HeadLabel.h"
#include "platform/LineList.h"
#include "platform/ListBox.h"
#include "platform/TabStrip.h"
#include "shell/WeekCalendar.h"

#include <QAction>

using namespace qem;

namespace {

// Fixes the clock and sets the fields that a day choice reads. The dates, the selected day and the
// clock must come from the same day, or a choice would look up a date of another week.
class DayMenuTest : public FormTest {
protected:
    // As the start-up leaves the window on that day.
    void startOn(QDate today)
    {
        setClockForTesting([today] { return QDateTime(today, QTime(12, 0)); });
        // The choice takes its date from this list. The week runs from Monday to Sunday, and a
        // Sunday already counts to the next one: 14.6.1998 gives 15.6. to 21.6.
        form->WeekDates->setLines(weekDatesOf(today));
        form->SelectedDate = dateText(today);
        form->SelectedWeekday = weekdayNumber(today);
        form->notebok->setTabIndex(0);
    }

    bool internationalTabsEnabled() const
    {
        // The three international tabs must agree, so the state of the first stands for all.
        // EXPECT is used because ASSERT can't stand in a function that returns a value.
        const bool mtv = form->notebok->isTabEnabled(11);
        EXPECT_EQ(form->notebok->isTabEnabled(12), mtv);
        EXPECT_EQ(form->notebok->isTabEnabled(13), mtv);
        return mtv;
    }
};

// A choice made on a given day. Weekdays count from 1 for Sunday to 7 for Saturday, and item is
// the component name under which the menu action is found.
struct DayChoiceRow {
    const char* name;
    QDate today;
    void (TForm1::*handler)();
    const char16_t* item;
    const char16_t* date;
    int weekday;
    const char16_t* dayName;
    bool international;
};

class DayChoiceTest : public DayMenuTest, public ::testing::WithParamInterface<DayChoiceRow> {};

TEST_P(DayChoiceTest, SelectsTheDateOfItsWeekdayAndShowsIt)
{
    const DayChoiceRow& row = GetParam();
    startOn(row.today);
    // Opens another page first, so that the visible day view at the end is the work of the choice.
    form->Button9Click();

    (form.get()->*row.handler)();

    EXPECT_EQ(form->SelectedDate, QString::fromUtf16(row.date));
    EXPECT_EQ(form->SelectedWeekday, row.weekday);
    EXPECT_EQ(form->SelectedDayName, QString::fromUtf16(row.dayName));
    EXPECT_TRUE(qobject_cast<QAction*>(form->findComponent(row.item))->isChecked());
    EXPECT_EQ(internationalTabsEnabled(), row.international);
    // No day file is written in this test, so the heading is the text for a day not fetched, which
    // carries both the day name and the date.
    EXPECT_EQ(form->HeadLabel1->caption(), u"TV1 - Valitun päivän tietoja ei ole haettu ("_qs +
                                               QString::fromUtf16(row.dayName) + u' ' +
                                               QString::fromUtf16(row.date) + u')');
    EXPECT_TRUE(form->LMDSimplePanel6->isVisible());
}

// The international tabs follow the weekday number and not the date: on Sunday 14.6. the Sunday
// item selects 21.6., a week ahead, and the tabs are still enabled because both are weekday 1. On
// Saturday 20.6. the next day is weekday 1 against 7, so they are disabled.
INSTANTIATE_TEST_SUITE_P(
    DayMenu, DayChoiceTest,
    ::testing::Values(
        DayChoiceRow{"SundayChoosesTheFollowingSunday", QDate(1998, 6, 14),
                     &TForm1::Sunnuntai1Click, u"Sunnuntai1", u"21.6.1998", 1, u"Sunnuntai", true},
        DayChoiceRow{"SundayChoosesTheComingMonday", QDate(1998, 6, 14), &TForm1::Maanantai1Click,
                     u"Maanantai1", u"15.6.1998", 2, u"Maanantai", false},
        DayChoiceRow{"MondayChoosesToday", QDate(1998, 6, 15), &TForm1::Maanantai1Click,
                     u"Maanantai1", u"15.6.1998", 2, u"Maanantai", true},
        DayChoiceRow{"MondayChoosesThursday", QDate(1998, 6, 15), &TForm1::torstai1Click,
                     u"torstai1", u"18.6.1998", 5, u"Torstai", false},
        DayChoiceRow{"SaturdayChoosesToday", QDate(1998, 6, 20), &TForm1::Lauantai1Click,
                     u"Lauantai1", u"20.6.1998", 7, u"Lauantai", true},
        DayChoiceRow{"SaturdayChoosesTomorrow", QDate(1998, 6, 20), &TForm1::Sunnuntai1Click,
                     u"Sunnuntai1", u"21.6.1998", 1, u"Sunnuntai", false},
        DayChoiceRow{"SaturdayChoosesAPastWednesday", QDate(1998, 6, 20),
                     &TForm1::Keskiviikko1Click, u"Keskiviikko1", u"17.6.1998", 4, u"Keskiviikko",
                     false},
        DayChoiceRow{"TuesdayChoosesFriday", QDate(1998, 6, 16), &TForm1::Perjantai1Click,
                     u"Perjantai1", u"19.6.1998", 6, u"Perjantai", false},
        DayChoiceRow{"TuesdayChoosesToday", QDate(1998, 6, 16), &TForm1::Tiistai1Click, u"Tiistai1",
                     u"16.6.1998", 3, u"Tiistai", true}),
    qem::test::rowName);

TEST_F(DayMenuTest, ADisabledInternationalTabStaysSelectedAndShowsTheNewDay)
{
    startOn(QDate(1998, 6, 15));
    // The first line has no weekday name, and the heading below takes it over as it stands after
    // the channel.
    writeDayFile(u"MTV-16.6.1998.QEM"_qs, {u"16.6.1998"_qs, u"10.00 Hits"_qs, u"Videoita"_qs});
    form->notebok->setTabIndex(11);
    form->Tiistai1Click();

    EXPECT_FALSE(internationalTabsEnabled());
    EXPECT_EQ(form->notebok->tabIndex(), 11);
    EXPECT_EQ(form->HeadLabel1->caption(), u"MTV, 16.6.1998"_qs);
    EXPECT_EQ(form->Ohjelmat->lines(), QStringList{u"10.00 Hits"_qs});

    // Back on today's weekday the tabs are enabled again, so the disabling isn't final.
    form->Maanantai1Click();
    EXPECT_TRUE(internationalTabsEnabled());
}

TEST_F(DayMenuTest, TheClockIsReadAtEachChoice)
{
    startOn(QDate(1998, 6, 15));
    // Past midnight the week stays the start's, but today's weekday is Tuesday now.
    setClockForTesting([] { return QDateTime(QDate(1998, 6, 16), QTime(0, 5)); });
    // The date still comes from the week list set at the start, while the tabs are judged by the
    // new clock: Tuesday is chosen and it is Tuesday now.
    form->Tiistai1Click();
    EXPECT_EQ(form->SelectedDate, u"16.6.1998"_qs);
    EXPECT_TRUE(internationalTabsEnabled());
}

TEST_F(DayMenuTest, BeforeTheWeekIsKnownAChoiceFailsWithAListError)
{
    // The clock is set without startOn, so the week list stays empty. Monday is read at index 1,
    // which is the number in the message.
    setClockForTesting([] { return QDateTime(QDate(1998, 6, 15), QTime(12, 0)); });
    form->Maanantai1->trigger();
    EXPECT_EQ(failures, QStringList{u"List index out of bounds (1)"_qs});
}

TEST_F(DayMenuTest, DayButtonOpensTheMenuBelowItselfAndRunsTheChosenItem)
{
    startOn(QDate(1998, 6, 15));
    // A known window position makes the menu's place on the screen checkable; the events are
    // processed so that the move has taken effect.
    form->move(200, 100);
    QApplication::processEvents();
    QMenu* shown = nullptr;
    QPoint at;
    // The hook stands in for the open menu: it notes which menu was asked for and where, and
    // returns the item as if the user had picked it.
    setPopupMenuHookForTesting([&](QMenu& menu, QPoint screenPos) {
        shown = &menu;
        at = screenPos;
        return form->Keskiviikko1;
    });

    form->Button5->click();

    EXPECT_EQ(shown, form->DayPopup);
    // The first check holds the offset from the window's frame, the second the sum: 200 + 112 =
    // 312 and 100 + 51 = 151.
    EXPECT_EQ(at, form->frameGeometry().topLeft() + QPoint(112, 51));
    EXPECT_EQ(at, QPoint(312, 151));
    EXPECT_EQ(form->SelectedWeekday, 4);
    EXPECT_EQ(form->SelectedDate, u"17.6.1998"_qs);
    EXPECT_TRUE(form->Keskiviikko1->isChecked());
}

TEST_F(DayMenuTest, ADisabledItemCannotBeChosen)
{
    startOn(QDate(1998, 6, 17));
    form->Maanantai1->setEnabled(false);
    // The hook returns the disabled item all the same, so it is the code behind the menu that must
    // refuse it. The selected date then stays on Wednesday, without an error.
    setPopupMenuHookForTesting([&](QMenu&, QPoint) { return form->Maanantai1; });
    form->Button5Click();
    EXPECT_EQ(form->SelectedDate, u"17.6.1998"_qs);
    EXPECT_TRUE(failures.isEmpty());
}

TEST_F(DayMenuTest, SideBarRunsFromBlackAtItsBottomToTheFaceColourAtItsTop)
{
    const QColor face(128, 128, 192);
    form->CoolMenu1->setSideBarTo(face);
    form->CoolMenu1->setSideBarCaption(u"Viikko 25"_qs);
    // The menu is never opened here, so it has to be given its size before the bar is drawn.
    form->DayPopup->resize(form->DayPopup->sizeHint());
    const QImage bar = form->DayPopup->renderSideBar();

    const int frame = form->DayPopup->style()->pixelMetric(QStyle::PM_MenuPanelWidth);
    // Both samples lie just inside the menu's frame, one pixel from its left edge, to measure the
    // bar and not the border.
    const QColor bottom = bar.pixelColor(frame + 1, bar.height() - frame - 1);
    const QColor top = bar.pixelColor(frame + 1, frame);
    // The limits leave room for the colour steps, as the outermost rows needn't hit the end
    // colours exactly.
    EXPECT_LT(bottom.lightness(), 20);
    EXPECT_NEAR(top.red(), face.red(), 8);
    EXPECT_NEAR(top.blue(), face.blue(), 8);
    EXPECT_GE(form->DayPopup->contentsMargins().left(), CoolMenu::sideBarWidth)
        << "the items stand beside the bar";

    // The caption's white letters stand somewhere in the bar.
    bool white = false;
    // The face colour has a lightness of (192 + 128) / 2 = 160 and the bar runs from black up to
    // it, so a value over 240 can't come from the background and must be the caption.
    for (int y = 0; y < bar.height() && !white; ++y)
        for (int x = frame; x < frame + CoolMenu::sideBarWidth && !white; ++x)
            white = bar.pixelColor(x, y).lightness() > 240;
    EXPECT_TRUE(white);
}

} // namespace
