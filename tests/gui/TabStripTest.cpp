// The channel tabs' selection rule, and how a click reaches the day view.
#include "tests/TableRows.h"
#include "tests/gui/FormFixture.h"

#include "platform/CheckListBox.h"
#include "platform/Errors.h"
#include "platform/HeadLabel.h"
#include "platform/TabStrip.h"

using namespace qem;

// A strip of four tabs with tab 1 hidden and tab 2 disabled.
struct SelectionRow {
    const char* name;
    // Selected while the four tabs are still visible and enabled, so a row can start on tab 1 or
    // 2, which could not be chosen afterwards.
    int selectedBefore;
    int asked;
    int selectedAfter;
};

class SelectionRuleTest : public ::testing::TestWithParam<SelectionRow> {};

TEST_P(SelectionRuleTest, SelectsOnlyAVisibleEnabledTab)
{
    TabStrip strip;
    for (const char16_t* caption : {u"A", u"B", u"C", u"D"})
        strip.addTab(QString::fromUtf16(caption));
    strip.setTabIndex(GetParam().selectedBefore);
    strip.setTabVisible(1, false);
    strip.setTabEnabled(2, false);
    // Hiding or disabling the selected tab must not move the selection. The rows that start on tab
    // 1 or 2 depend on this.
    ASSERT_EQ(strip.tabIndex(), GetParam().selectedBefore) << "hiding and disabling keep it";

    strip.setTabIndex(GetParam().asked);
    EXPECT_EQ(strip.tabIndex(), GetParam().selectedAfter);
}

// A hidden or disabled tab is refused and the old selection stays, so 0 asked for 1 remains 0. An
// index outside the tabs is not refused but clears the selection: with four tabs, 4, 15 and -1 all
// give -1.
INSTANTIATE_TEST_SUITE_P(Tabs, SelectionRuleTest,
                         ::testing::Values(SelectionRow{"VisibleEnabled", 0, 3, 3},
                                           SelectionRow{"HiddenIsRefused", 0, 1, 0},
                                           SelectionRow{"DisabledIsRefused", 3, 2, 3},
                                           SelectionRow{"HiddenButAlreadySelected", 1, 1, 1},
                                           SelectionRow{"DisabledButAlreadySelected", 2, 2, 2},
                                           SelectionRow{"PastTheEndSelectsNone", 0, 4, -1},
                                           SelectionRow{"FarPastTheEndSelectsNone", 0, 15, -1},
                                           SelectionRow{"NegativeSelectsNone", 3, -1, -1},
                                           SelectionRow{"FromNoneToAVisibleTab", -1, 0, 0}),
                         qem::test::rowName);

// Unlike setTabIndex, which takes an index outside the tabs as no selection, these calls throw.
// With one tab only index 0 exists, so 1 is the first one past the end.
TEST(TabStrip, IndexOperationsOutsideTheTabsAreListErrors)
{
    TabStrip strip;
    strip.addTab(u"A"_qs);
    EXPECT_THROW(strip.setTabVisible(1, false), EListError);
    EXPECT_THROW(strip.setTabEnabled(-1, false), EListError);
    EXPECT_THROW(strip.tabCaption(1), EListError);
}

TEST_F(FormTest, WithTV1HiddenTheFirstTabIsRefusedAndCNNStaysSelected)
{
    // Unticking the first channel in the list hides its tab, so the request for tab 0 is refused
    // and the selection stays at 13, the CNN tab.
    form->Valitutlist->item(0)->setCheckState(Qt::Unchecked);
    form->notebok->setTabIndex(0);
    EXPECT_EQ(form->notebok->tabIndex(), 13);
}

TEST_F(FormTest, ClickingATabSelectsItAndShowsItsDay)
{
    form->SelectedDate = u"15.6.1998"_qs;
    form->SelectedWeekday = 2;
    form->Button9Click();

    const QRect mtv3 = form->notebok->tabRect(2);
    // tabRect() is empty for a tab that is not in view, and the centre of an empty rectangle would
    // send the click somewhere else.
    ASSERT_FALSE(mtv3.isEmpty());
    click(form->notebok, mtv3.center());

    EXPECT_EQ(form->notebok->tabIndex(), 2);
    EXPECT_EQ(form->SelectedChannel, u"MTV3"_qs);
    EXPECT_TRUE(form->LMDSimplePanel6->isVisible());
    EXPECT_TRUE(form->HeadLabel1->caption().startsWith(u"MTV3 - "_qs));
}

TEST_F(FormTest, ClickingADisabledTabDoesNothing)
{
    // The selection is first moved away from the tab to be clicked, so a click that wrongly got
    // through would change it. SelectedChannel must still be empty at the end, so neither this
    // call nor the click may open a channel.
    form->notebok->setTabIndex(0);
    form->notebok->setTabEnabled(12, false);
    click(form->notebok, form->notebok->tabRect(12).center());
    EXPECT_EQ(form->notebok->tabIndex(), 0);
    EXPECT_EQ(form->SelectedChannel, QString());
}

TEST_F(FormTest, TabsThatDoNotFitScrollIntoView)
{
    form->setOuterSize({558, 270});
    // Lets the resize reach the strip before its rectangles are read.
    QApplication::processEvents();
    TabStrip& tabs = *form->notebok;
    ASSERT_TRUE(tabs.tabRect(13).isEmpty()) << "CNN lies below the strip's end";
    for (int i = 0; i < 14; ++i) {
        // The scroll arrows take the bottom 16 pixels of the strip, and the click lands 4 pixels
        // from the right end of that row. Fourteen clicks are as many as there are tabs, and the
        // last tab must still be in view after them, so scrolling may not run past the end.
        const QRect arrows(0, tabs.height() - 16, tabs.width(), 16);
        click(&tabs, QPoint(arrows.right() - 4, arrows.center().y()));
    }
    EXPECT_FALSE(tabs.tabRect(13).isEmpty());
    EXPECT_TRUE(tabs.tabRect(0).isEmpty());
    // The last tab has to end above the arrow row, or the arrows would cover it.
    EXPECT_LE(tabs.tabRect(13).bottom(), tabs.height() - 16);
}
