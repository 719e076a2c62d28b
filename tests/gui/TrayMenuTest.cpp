// The main window in the tray: hiding on minimise with the tray option, staying there whatever
// the window manager says of the hidden window, the menu's items and where it opens, the page
// each item shows, the end of the program from the tray, and the start in the tray.
#include "tests/TableRows.h"
#include "tests/gui/FormFixture.h"

#include "platform/TrayIcon.h"
#include "shell/MuutUnit.h"
#include "shell/Startup.h"
#include "shell/WeekCalendar.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QTimer>
#include <QWindow>

using namespace qem;

namespace {

using qem::test::PrintTo;

// Drives the main form through hiding, restoring, menu use and closing, with the tray forced to be
// available and the popup menu caught by a hook instead of being opened. Most tests begin with
// minimiseIntoTheTray, then trigger a menu item, report a mouse event or change the window's
// state, and let the event loop run before they look at the form. The hook leaves the menu and its
// position in two members that the mouse button tests read. The table-driven classes derive from
// this fixture, so they share its set-up, its clean-up and its helpers.
class TrayMenuTest : public FormTest {
protected:
    void SetUp() override
    {
        // Forced before the base set-up runs, so whatever that builds already finds a tray,
        // whether or not the machine running the tests has one.
        TrayIcon::setSystemTrayAvailableForTesting(true);
        FormTest::SetUp();
        // Stands in for opening the menu: it notes which menu was asked for and where, and returns
        // null, so no item is handed back and the test is not held up by an open menu.
        setPopupMenuHookForTesting([this](QMenu& menu, QPoint at) {
            openedMenu = &menu;
            openedAt = at;
            return nullptr;
        });
    }
    void TearDown() override
    {
        // The reverse order of SetUp: the forced tray stays in place until the base class has
        // finished, and nullopt then takes the override away for the tests that follow.
        FormTest::TearDown();
        TrayIcon::setSystemTrayAvailableForTesting(std::nullopt);
    }

    // The ASSERT needs a function returning void. When it fails it leaves only this helper, so the
    // calling test still runs on after the failure is recorded.
    void minimiseIntoTheTray()
    {
        // The option has to be on before the minimise, since it decides between the tray and the
        // taskbar. The events are then processed so that the hiding has happened by the time it is
        // checked.
        form->SmallCheck->setChecked(true);
        form->showMinimized();
        QApplication::processEvents();
        ASSERT_FALSE(form->isVisible());
    }

    // Back on the screen, where it was, and out of the tray.
    void expectBroughtBackTo(const QRect& before) const
    {
        EXPECT_TRUE(form->isVisible());
        EXPECT_FALSE(form->isMinimized());
        EXPECT_EQ(form->geometry(), before);
        EXPECT_FALSE(form->Tray->isActive());
        EXPECT_FALSE(form->Tray->isApplicationHidden());
    }

    // The day view as the start-up leaves it on a Monday with TV1 selected.
    void startOnAMonday()
    {
        const QDate today(1998, 6, 15);
        // Noon on the fixed date, whatever day the tests run. The lambda holds its own copy of the
        // date because it is called after this function has returned.
        setClockForTesting([today] { return QDateTime(today, QTime(12, 0)); });
        // The week's dates, the selected date and the weekday are all set before notebokClick, so
        // that the click handler already works on the Monday.
        form->WeekDates->setLines(weekDatesOf(today));
        form->SelectedDate = dateText(today);
        form->SelectedWeekday = weekdayNumber(today);
        form->notebok->setTabIndex(0);
        form->notebokClick();
    }

    // Stays null until the hook runs, which is how a test sees that no menu was opened.
    QMenu* openedMenu = nullptr;
    QPoint openedAt;
};

TEST_F(TrayMenuTest, MenuItemsInTheirOrder)
{
    const QList<QAction*> items = form->PopupMenu1->actions();
    QStringList captions;
    QStringList names;
    for (QAction* item : items) {
        // A separator has no caption to compare, so a dash stands for it. Its object name is still
        // listed, which keeps both lists at six entries in the same order.
        captions << (item->isSeparator() ? u"-"_qs : item->text());
        names << item->objectName();
    }
    EXPECT_EQ(captions, (QStringList{u"&QEM"_qs, u"&Hälytykset..."_qs, u"&Asetukset..."_qs, u"-"_qs,
                                     u"Tietoja..."_qs, u"&Sulje"_qs}));
    EXPECT_EQ(names, (QStringList{u"QEM2"_qs, u"Hlytykset1"_qs, u"Asetukset2"_qs, u"N5"_qs,
                                  u"Ohjelmasta1"_qs, u"Sulje1"_qs}));
    EXPECT_EQ(form->Tray->popupMenu(), form->PopupMenu1);
    EXPECT_EQ(form->Tray->hint(), u"QEM"_qs);
    EXPECT_FALSE(form->Tray->icon().isNull()) << "the window's own icon";
    EXPECT_FALSE(form->Tray->isActive());
}

TEST_F(TrayMenuTest, MinimisingWithTheTrayOptionHidesIntoTheTray)
{
    minimiseIntoTheTray();
    EXPECT_TRUE(form->Tray->isActive());
    EXPECT_TRUE(form->Tray->isApplicationHidden());
}

TEST_F(TrayMenuTest, MinimisingWithoutTheTrayOptionGoesToTheTaskbar)
{
    // Set explicitly, so the test does not lean on the form's default.
    form->SmallCheck->setChecked(false);
    form->showMinimized();
    QApplication::processEvents();

    // Qt counts a minimised window as visible. This is what tells a window in the taskbar from one
    // hidden in the tray, where isVisible is false.
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->isMinimized());
    EXPECT_FALSE(form->Tray->isActive());
}

TEST_F(TrayMenuTest, QemBringsTheWindowBackWhereItWasAndRemovesTheIcon)
{
    // Taken before the minimise, as the restored window must come back to exactly this rectangle.
    const QRect before = form->geometry();
    minimiseIntoTheTray();

    form->QEM2->trigger();
    QApplication::processEvents();

    expectBroughtBackTo(before);
}

TEST_F(TrayMenuTest, RestoringAppliesTheChosenSchemeAgain)
{
    minimiseIntoTheTray();
    form->ColorComb->setEditText(u"Vihreä"_qs); // as a load would, colouring nothing
    // Makes sure the heading does not have the scheme's colour yet. Otherwise the check after the
    // restore would pass even if nothing had been coloured.
    ASSERT_NE(form->HeadLabel1->startColor(), QColor(46, 92, 92));

    form->QEM1Click();
    QApplication::processEvents();

    EXPECT_EQ(form->HeadLabel1->startColor(), QColor(46, 92, 92));
}

// The news of a window manager that takes the minimised state off a window once it is
// withdrawn, as xfwm4 does: the offscreen platform reports the state set on its window back as
// the window system's, as xcb reports the window manager's. Returns once the news, and what it
// set off, has been handled.
void windowManagerDropsMinimised(QWidget& window)
{
    QWindow* handle = window.windowHandle();
    ASSERT_NE(handle, nullptr);
    // Set on the QWindow and not on the widget, so the widget learns of it as a change from
    // outside and not as a request of its own.
    handle->setWindowStates(Qt::WindowNoState);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

// One way out of the tray. The lambdas in the table capture nothing, so they convert to this plain
// function pointer.
struct RestorePathRow {
    const char* name;
    void (*restore)(TForm1&);
};
class TrayWithdrawnNews : public TrayMenuTest,
                          public ::testing::WithParamInterface<RestorePathRow> {};

// Two stages: the window manager's news must leave the window hidden and the icon active, and only
// then does the row's restore path bring it back to its old rectangle.
TEST_P(TrayWithdrawnNews, WindowStaysInTheTrayUntilARestorePath)
{
    const QRect before = form->geometry();
    minimiseIntoTheTray();

    windowManagerDropsMinimised(*form);
    EXPECT_FALSE(form->isVisible()) << "taken for a restore";
    EXPECT_TRUE(form->Tray->isActive());
    EXPECT_TRUE(form->Tray->isApplicationHidden());

    GetParam().restore(*form);
    QApplication::processEvents();
    expectBroughtBackTo(before);
}

INSTANTIATE_TEST_SUITE_P(
    TrayMenu, TrayWithdrawnNews,
    ::testing::Values(RestorePathRow{"qemItem", [](TForm1& f) { f.QEM2->trigger(); }},
                      // A later copy restores a minimised window by its state.
                      RestorePathRow{"secondCopy", [](TForm1& f) { bringForward(f); }}),
    qem::test::rowName);

struct PressRow {
    const char* name;
    Qt::MouseButton button;
    bool menuOpens;
};
class TrayMenuPress : public TrayMenuTest, public ::testing::WithParamInterface<PressRow> {};

// The press carries no position, so the menu's place has to come from the move reported before it.
// That move must therefore come first: (1200, 790) goes into TrayMouseX and TrayMouseY, and the
// menu opens there.
TEST_P(TrayMenuPress, LeftAndRightOpenTheMenuWhereThePointerLastMoved)
{
    minimiseIntoTheTray();
    form->Tray->reportMouseMove(QPoint(1200, 790));
    form->Tray->reportButtonPress(GetParam().button);

    EXPECT_EQ(form->TrayMouseX, 1200);
    EXPECT_EQ(form->TrayMouseY, 790);
    // For the middle button this expects the pointer to be null still. The position is checked
    // only when a menu was opened, as it holds nothing of interest otherwise.
    EXPECT_EQ(openedMenu != nullptr, GetParam().menuOpens);
    if (GetParam().menuOpens) {
        EXPECT_EQ(openedMenu, form->PopupMenu1);
        EXPECT_EQ(openedAt, QPoint(1200, 790));
    }
}

INSTANTIATE_TEST_SUITE_P(TrayMenu, TrayMenuPress,
                         ::testing::Values(PressRow{"left", Qt::LeftButton, true},
                                           PressRow{"right", Qt::RightButton, true},
                                           PressRow{"middle", Qt::MiddleButton, false}),
                         qem::test::rowName);

// Pointers to members let one test body serve all the items: item is the handler to call, page the
// panel that must then be showing, and title the heading expected above it.
struct PageRow {
    const char* name;
    void (TForm1::*item)();
    SimplePanel* TForm1::*page;
    const char16_t* title;
};
class TrayMenuPage : public TrayMenuTest, public ::testing::WithParamInterface<PageRow> {};

// Besides restoring the window, the item must leave the channel alone: tab 1 and TV2, chosen
// before the minimise, are still selected afterwards.
TEST_P(TrayMenuPage, RestoresAndShowsItsPageWithTheTabKept)
{
    const PageRow& row = GetParam();
    startOnAMonday();
    form->notebok->setTabIndex(1); // TV2, with the CNN tab free to be chosen
    form->notebokClick();
    minimiseIntoTheTray();

    (form.get()->*row.item)();
    QApplication::processEvents();

    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->Tray->isActive());
    EXPECT_EQ(form->notebok->tabIndex(), 1);
    EXPECT_EQ(form->SelectedChannel, u"TV2"_qs);
    EXPECT_EQ(form->HeadLabel1->caption(), QString::fromUtf16(row.title));
    // Goes through all six panels, so a page left showing beside the right one fails too. The
    // panel's name is added to the message to tell which one it was.
    for (SimplePanel* page :
         {form->LMDSimplePanel4, form->LMDSimplePanel5, form->LMDSimplePanel6,
          form->LMDSimplePanel7, form->LMDSimplePanel11, form->LMDSimplePanel12})
        EXPECT_EQ(page->isVisible(), page == form.get()->*row.page)
            << page->objectName().toStdString();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(TrayMenu, TrayMenuPage,
                         ::testing::Values(PageRow{"halytykset", &TForm1::Nythlytykset1Click,
                                                   &TForm1::LMDSimplePanel7, u"Hälytykset"},
                                           PageRow{"asetukset", &TForm1::Asetukset1Click,
                                                   &TForm1::LMDSimplePanel4, u"Asetukset"},
                                           PageRow{"tietoja", &TForm1::Ohjelmasta1Click,
                                                   &TForm1::LMDSimplePanel5,
                                                   u"Tietoja ohjelmasta"}),
                         qem::test::rowName);

TEST_F(TrayMenuTest, WithNoTabSelectedTheDayViewAndTheFetchWaitForATab)
{
    startOnAMonday();
    form->Button9Click();           // the settings page is showing
    // An index beyond the tabs ends as -1, which the next line confirms before the test relies on
    // it.
    form->notebok->setTabIndex(14); // past the last channel: no tab selected
    ASSERT_EQ(form->notebok->tabIndex(), -1);

    // Neither handler may act without a selected tab: the settings page opened by Button9Click
    // stays, and Button1 remains enabled.
    form->Button1Click();
    form->Tiistai1Click();
    EXPECT_TRUE(form->LMDSimplePanel4->isVisible()) << "the page shown before stays";
    EXPECT_TRUE(form->Button1->isEnabled()) << "no fetch started";

    // A mouse click on the tab itself, not a call of the handler, so this also covers the way from
    // no selection back to a channel.
    click(form->notebok, form->notebok->tabRect(1).center());
    EXPECT_EQ(form->notebok->tabIndex(), 1);
    EXPECT_EQ(form->SelectedChannel, u"TV2"_qs);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
}

TEST_F(TrayMenuTest, SuljeFromTheTrayEndsTheMessageLoop)
{
    minimiseIntoTheTray();
    bool closed = false;
    // The window is already hidden in the tray, so this flag shows that the item was triggered and
    // that closing did not bring the window up again.
    QObject::connect(form->Sulje1, &QAction::triggered, [&] { closed = !form->isVisible(); });
    // Should the loop not end, this ends it with another code instead of hanging the test.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    // A zero timer fires once exec is running. Triggered before that, the item would have no loop
    // to end.
    QTimer::singleShot(0, [this] { form->Sulje1->trigger(); });

    // The code tells the two endings apart: 0 comes from the menu item, 99 from the five-second
    // timer above.
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(closed);
}

struct TrayStartRow {
    const char* name;
    QByteArray smallTray; // the tray option as QEM.ini holds it
};
class TrayStartTest : public TrayMenuTest, public ::testing::WithParamInterface<TrayStartRow> {};

TEST_P(TrayStartTest, StartInTheTrayComesBackColouredAtTheFirstRestore)
{
    // Written before LoadSettings reads it. The section name holds ä as the single byte E4, and
    // the hex escape ends there because the next letter, l, is not a hex digit.
    writeFileAtomically(
        settingsFilePath(),
        QByteArray("[Ulkoasu]\r\nVaritys=Lila\r\nMFPituus=719\r\nMFKorkeus=434\r\n"
                   "Splitter=184\r\n[Weppi]\r\nTimeout=120\r\n[H\xE4lytys]\r\nEMin=0\r\n"
                   "[Muut]\r\nStartTray=1\r\nSmallTray=" +
                   GetParam().smallTray + "\r\n"));
    // A form of the test's own beside the fixture's, as the start-up has to be followed from its
    // beginning with these settings.
    TForm1 started;
    LoadSettings(started);
    ASSERT_EQ(startMainWindow(started), StartPlace::Tray);
    QApplication::processEvents();
    EXPECT_FALSE(started.isVisible());
    EXPECT_TRUE(started.Tray->isActive());
    // The scheme named in the settings is not applied to a window that has not been shown. The
    // same colour is expected after the first restore below, so this also keeps that check from
    // passing by chance.
    EXPECT_NE(started.HeadLabel1->startColor(), QColor(84, 84, 171)) << "never shown yet";

    started.QEM1Click();
    QApplication::processEvents();

    EXPECT_TRUE(started.isVisible());
    EXPECT_FALSE(started.Tray->isActive());
    EXPECT_FALSE(started.Tray->isApplicationHidden());
    EXPECT_EQ(started.HeadLabel1->startColor(), QColor(84, 84, 171));
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
}

// Both rows expect the same outcome: with StartTray=1 the program starts in the tray whether the
// minimise option is off or on.
INSTANTIATE_TEST_SUITE_P(TrayMenu, TrayStartTest,
                         ::testing::Values(TrayStartRow{"trayOptionOff", "0"},
                                           TrayStartRow{"trayOptionOn", "1"}),
                         qem::test::rowName);

} // namespace
