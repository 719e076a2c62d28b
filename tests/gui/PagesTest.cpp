// Switching between the six pages with the page buttons, and the layout rule on resizing.
#include "tests/TableRows.h"
#include "tests/gui/FormFixture.h"

#include "platform/ExplorerButton.h"
#include "platform/GifAnimator.h"
#include "platform/HeadLabel.h"
#include "platform/ListBox.h"
#include "platform/SimplePanel.h"
#include "platform/TabStrip.h"

#include <QPlainTextEdit>
#include <QSplitter>

using namespace qem;

// Drives the main window through its public controls and compares what is shown with table rows.
// One parameterised test clicks a page button and checks that its page alone is visible while the
// selected tab and date stay put. Another test clicks on with the fetch controls disabled. The
// resize test sets the outer window size, lets the layout settle and then measures the parts,
// deriving most sizes from one visible page.
struct PageRow {
    const char* name;
    const char16_t* button;
    const char16_t* page;
    const char16_t* title;
};

class PageButtonTest : public FormTest, public ::testing::WithParamInterface<PageRow> {};

TEST_P(PageButtonTest, ShowsItsPageAloneUnderItsTitle)
{
    const PageRow& row = GetParam();
    // Tab and date get known values before the click, so finding the same values afterwards shows
    // that changing pages touches neither.
    form->notebok->setTabIndex(4);
    form->SelectedDate = u"16.6.1998"_qs;

    qobject_cast<ExplorerButton*>(form->findComponent(row.button))->click();

    EXPECT_EQ(form->HeadLabel1->caption(), QString::fromUtf16(row.title));
    // LMDSimplePanel6 is in no row's page column, so it has to be hidden after each of the five
    // buttons.
    for (const char16_t* name : {u"LMDSimplePanel4", u"LMDSimplePanel5", u"LMDSimplePanel6",
                                 u"LMDSimplePanel7", u"LMDSimplePanel11", u"LMDSimplePanel12"}) {
        auto* page = qobject_cast<QWidget*>(form->findComponent(name));
        // The names are compared as string views because comparing the char16_t pointers would
        // compare addresses, not text.
        EXPECT_EQ(page->isVisible(), QStringView(name) == QStringView(row.page))
            << QString::fromUtf16(name).toStdString();
    }
    EXPECT_TRUE(form->LMDSimplePanel8->isVisible()) << "the work area is never switched";
    EXPECT_EQ(form->notebok->tabIndex(), 4);
    EXPECT_EQ(form->SelectedDate, u"16.6.1998"_qs);
    EXPECT_TRUE(failures.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PageButtonTest,
    ::testing::Values(PageRow{"Search", u"Button4", u"LMDSimplePanel11",
                              u"Etsintä tallennetuista tiedoista"},
                      PageRow{"Print", u"Button7", u"LMDSimplePanel12", u"Tulostaminen"},
                      PageRow{"Alarms", u"Button8", u"LMDSimplePanel7", u"Hälytykset"},
                      PageRow{"Settings", u"Button9", u"LMDSimplePanel4", u"Asetukset"},
                      PageRow{"About", u"Button10", u"LMDSimplePanel5", u"Tietoja ohjelmasta"}),
    qem::test::rowName);

TEST_F(FormTest, PageButtonsWorkWhileTheFetchControlsAreDisabled)
{
    // As in a fetch under way: the fetch controls and the tabs are off, the bottom bar is not.
    form->notebok->setEnabled(false);
    form->Button4->setEnabled(false);
    form->Button9->click();
    EXPECT_TRUE(form->LMDSimplePanel4->isVisible());
    form->Button10->click();
    EXPECT_TRUE(form->LMDSimplePanel5->isVisible());
    // The second switch also has to hide the page that the first one showed.
    EXPECT_FALSE(form->LMDSimplePanel4->isVisible());
}

struct ResizeRow {
    const char* name;
    QSize size;
    int titleWidth;
    int statusWidth;
    int animLeft;
    int splitTop; // -1 where the lower pane's own minimum decides
};

class ResizeTest : public FormTest, public ::testing::WithParamInterface<ResizeRow> {};

TEST_P(ResizeTest, FollowsTheWindowWidthAndThePageSizes)
{
    const ResizeRow& row = GetParam();
    form->setOuterSize(row.size);
    QApplication::processEvents();
    // Stops here if the size was not taken, since the expected numbers hold for this size only.
    ASSERT_EQ(form->frameGeometry().size(), row.size);

    EXPECT_EQ(form->HeadLabel1->width(), row.titleWidth);
    EXPECT_EQ(form->HeadLabel2->width(), row.statusWidth);
    EXPECT_EQ(form->Anim->x(), row.animLeft);

    // The about and search pages are hidden, yet sized like the visible page.
    const QSize page = form->LMDSimplePanel6->size();
    ASSERT_EQ(form->LMDSimplePanel5->size(), page);
    ASSERT_EQ(form->LMDSimplePanel11->size(), page);
    EXPECT_EQ(page, form->size() - QSize(127, 52));
    EXPECT_EQ(form->Memo1->size(), page - QSize(15, 15));
    EXPECT_EQ(form->ListBox10->size(), QSize(page.width() - 15, page.height() - 144));
    EXPECT_EQ(form->Memo3->width(), page.width() - 15);
    // The list starts at y 64 and is 144 lower than the page, so it ends 80 above the page's
    // bottom; the detail box starts at list height plus 70, 6 pixels below the list.
    EXPECT_EQ(form->Memo3->y(), form->ListBox10->height() + 70);
    EXPECT_EQ(form->Memo3->x(), 8);
    EXPECT_EQ(form->ListBox10->pos(), QPoint(8, 64));
    if (row.splitTop >= 0) {
        EXPECT_EQ(form->Splitter->sizes().value(0), row.splitTop) << "the split stays put";
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, ResizeTest,
                         ::testing::Values(ResizeRow{"Minimum", {558, 270}, 558, 418, 524, -1},
                                           ResizeRow{"Design", {719, 434}, 719, 579, 685, 184},
                                           ResizeRow{"Large", {1000, 700}, 1000, 860, 966, 184}),
                         qem::test::rowName);
