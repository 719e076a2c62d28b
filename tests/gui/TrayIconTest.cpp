// The tray icon's own behaviour: activity, hiding the application and bringing it back, the
// minimise and restore reports, and what a press on the icon does.
#include "platform/TrayIcon.h"
#include "platform/PopupMenus.h"
#include "tests/Printers.h"
#include "tests/TableRows.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace qem;

namespace {

using qem::test::PrintTo;

// How often the signal has been emitted since this call.
template <typename Signal>
std::shared_ptr<int> emissions(TrayIcon& tray, Signal signal)
{
    // The counter is shared by the caller and the connected lambda, so it lives as long as either
    // of them. An emission after the test has dropped its pointer, for instance during teardown,
    // still has a valid counter to write to.
    auto count = std::make_shared<int>(0);
    QObject::connect(&tray, signal, [count] { ++*count; });
    return count;
}

class TrayIconTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The answer is forced so that the tests do not depend on whether the machine has a
        // notification area. Tests that need the other case set it to false themselves, and
        // TearDown withdraws either value.
        TrayIcon::setSystemTrayAvailableForTesting(true);
        main.resize(300, 200);
        main.show();
        QApplication::processEvents();
        // The hook takes the place of opening the menu and only records which menu was asked for
        // and where. It captures this, so TearDown has to remove it before the fixture is gone.
        setPopupMenuHookForTesting([this](QMenu& menu, QPoint at) {
            openedMenu = &menu;
            openedAt = at;
            return nullptr;
        });
    }
    void TearDown() override
    {
        setPopupMenuHookForTesting({});
        TrayIcon::setSystemTrayAvailableForTesting(std::nullopt);
    }

    QWidget main;
    // Declared after main, so it is destroyed first and never outlives the window it was given.
    // The optional lets a test end the icon early with reset(), and in_place builds it where it
    // stands, since a QObject cannot be copied or moved. It is built before SetUp runs, thus
    // before the notification area is forced.
    std::optional<TrayIcon> tray{std::in_place, main};
    QMenu menu;
    QMenu* openedMenu = nullptr;
    QPoint openedAt;
};

TEST_F(TrayIconTest, StartsInactiveWithNothingPressed)
{
    EXPECT_FALSE(tray->isActive());
    EXPECT_FALSE(tray->isApplicationHidden());
    EXPECT_TRUE(tray->autoPopup());
    EXPECT_EQ(tray->lastMousePosition(), QPoint(0, 0));
    EXPECT_EQ(tray->lastButton(), Qt::NoButton);
}

struct MinimiseRow {
    const char* name;
    bool active;
};
class TrayMinimise : public TrayIconTest, public ::testing::WithParamInterface<MinimiseRow> {};

TEST_P(TrayMinimise, HidesOnlyWhileActiveAndReportsEitherWay)
{
    tray->setActive(GetParam().active);
    const auto minimized = emissions(*tray, &TrayIcon::applicationMinimized);
    // Records whether the window was already hidden at the moment of the signal. Looking only
    // after the events would not tell which came first.
    bool hiddenWhenReported = false;
    QObject::connect(&*tray, &TrayIcon::applicationMinimized,
                     [&] { hiddenWhenReported = !main.isVisible(); });

    main.showMinimized();
    QApplication::processEvents();

    EXPECT_EQ(*minimized, 1);
    EXPECT_EQ(hiddenWhenReported, GetParam().active) << "hidden before the report";
    // Qt counts a minimised window as visible, so in the inactive row the window is still visible,
    // merely minimised, while in the active row it is truly hidden.
    EXPECT_EQ(main.isVisible(), !GetParam().active);
    EXPECT_EQ(tray->isApplicationHidden(), GetParam().active);
}

INSTANTIATE_TEST_SUITE_P(TrayIcon, TrayMinimise,
                         ::testing::Values(MinimiseRow{"active", true},
                                           MinimiseRow{"inactive", false}),
                         qem::test::rowName);

TEST_F(TrayIconTest, HidingClosesOtherWindowsAndKeepsTheProgramRunning)
{
    QWidget other;
    other.show();
    // The quit rule is global to the application. It must be on to begin with, or the later
    // expectations that it goes off and comes back would prove nothing.
    ASSERT_TRUE(QGuiApplication::quitOnLastWindowClosed());

    tray->hideApplication();

    EXPECT_FALSE(main.isVisible());
    EXPECT_FALSE(other.isVisible());
    EXPECT_TRUE(tray->isApplicationHidden());
    EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed())
        << "closing a window while hidden must not end the program";

    tray->restoreApplication();
    EXPECT_FALSE(main.isVisible()) << "the restore waits for the message loop";
    // restoreApplication() only queues the work, so the window and the quit rule may be looked at
    // only after the events have run.
    QApplication::processEvents();
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(main.isMinimized());
    EXPECT_FALSE(tray->isApplicationHidden());
    EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed());
}

TEST_F(TrayIconTest, EndingWhileHiddenPutsTheQuitRuleBack)
{
    tray->hideApplication();
    // The icon ends without a restore, so its destructor has to put the rule back. Otherwise
    // closing the last window would no longer end the program.
    tray.reset();
    EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed());
}

TEST_F(TrayIconTest, RestoringAHiddenMinimisedWindowShowsItNormal)
{
    tray->setActive(true);
    // Taken before minimising, so the last expectation shows that the restored window returns to
    // its old place and size.
    const QRect before = main.geometry();
    main.showMinimized();
    QApplication::processEvents();
    ASSERT_FALSE(main.isVisible());

    tray->restoreApplication();
    QApplication::processEvents();

    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(main.isMinimized());
    EXPECT_EQ(main.geometry(), before);
}

TEST_F(TrayIconTest, WithoutNotificationAreaTheApplicationStaysOnTheTaskbar)
{
    TrayIcon::setSystemTrayAvailableForTesting(false);
    // A window that was never shown, as in a start straight into the tray. hideApplication() must
    // then show it minimised, since with no notification area there would be nothing left to bring
    // it back with.
    QWidget neverShown;
    TrayIcon startTray(neverShown);
    startTray.setActive(true);

    startTray.hideApplication();

    // The hidden state counts as set even though the window stays on the taskbar, so it is not the
    // same as the window being invisible.
    EXPECT_TRUE(startTray.isApplicationHidden());
    EXPECT_TRUE(neverShown.isVisible()) << "minimised, so the taskbar can bring it back";
    EXPECT_TRUE(neverShown.isMinimized());
}

TEST_F(TrayIconTest, RestoreWhileActiveBringsTheApplicationBackThenReports)
{
    // With no notification area the minimised window stays on the taskbar although the icon is
    // active, and that is what makes a restore from there possible.
    TrayIcon::setSystemTrayAvailableForTesting(false);
    tray->setActive(true);
    main.showMinimized();
    QApplication::processEvents();
    ASSERT_TRUE(tray->isApplicationHidden());
    // Connected after minimising, so only the restore that follows is counted.
    const auto restored = emissions(*tray, &TrayIcon::applicationRestored);

    main.showNormal(); // from the taskbar
    QApplication::processEvents();

    EXPECT_EQ(*restored, 1);
    EXPECT_FALSE(tray->isApplicationHidden());
}

// menuOpens and clicks exclude each other in the rows: a press either opens the menu or is
// reported as a click, never both.
struct PressRow {
    const char* name;
    Qt::MouseButton button;
    bool autoPopup;
    bool menuOpens;
    int clicks;
};
class TrayPress : public TrayIconTest, public ::testing::WithParamInterface<PressRow> {};

TEST_P(TrayPress, RightOpensTheMenuWhereThePointerLastMovedOthersReportAClick)
{
    const PressRow& row = GetParam();
    tray->setPopupMenu(&menu);
    tray->setAutoPopup(row.autoPopup);
    const auto clicked = emissions(*tray, &TrayIcon::clicked);
    const auto moved = emissions(*tray, &TrayIcon::mouseMoved);

    // A press carries no position of its own. The menu opens where the last move was reported, so
    // the move has to come first.
    tray->reportMouseMove(QPoint(612, 780));
    tray->reportButtonPress(row.button);

    EXPECT_EQ(*moved, 1);
    EXPECT_EQ(tray->lastMousePosition(), QPoint(612, 780));
    EXPECT_EQ(tray->lastButton(), row.button);
    EXPECT_EQ(*clicked, row.clicks);
    EXPECT_EQ(openedMenu != nullptr, row.menuOpens);
    if (row.menuOpens) {
        EXPECT_EQ(openedMenu, &menu);
        EXPECT_EQ(openedAt, QPoint(612, 780));
    }
}

// Only the right button with autoPopup on opens the menu. With autoPopup off, the right button is
// reported as a click like the others, although a menu is set.
INSTANTIATE_TEST_SUITE_P(TrayIcon, TrayPress,
                         ::testing::Values(PressRow{"left", Qt::LeftButton, true, false, 1},
                                           PressRow{"middle", Qt::MiddleButton, true, false, 1},
                                           PressRow{"right", Qt::RightButton, true, true, 0},
                                           PressRow{"rightWithoutAutoPopup", Qt::RightButton, false,
                                                    false, 1}),
                         qem::test::rowName);

struct ActivationRow {
    const char* name;
    QSystemTrayIcon::ActivationReason reason;
    Qt::MouseButton button; // NoButton: nothing reported
};
class TrayActivation : public TrayIconTest, public ::testing::WithParamInterface<ActivationRow> {};

TEST_P(TrayActivation, ReportsThePointerThenThePressFromTheMessageLoop)
{
    const ActivationRow& row = GetParam();
    // The icon is found as a child object of the tray, and it exists although setActive() has not
    // been called.
    auto* icon = tray->findChild<QSystemTrayIcon*>();
    ASSERT_NE(icon, nullptr);
    const auto moved = emissions(*tray, &TrayIcon::mouseMoved);

    // Emitted by hand in place of a real press on the icon. The button must still be unset
    // straight afterwards, so the tray may only queue the press and handle it once events are
    // processed.
    emit icon->activated(row.reason);
    EXPECT_EQ(tray->lastButton(), Qt::NoButton) << "handled after the icon's own event";
    QApplication::processEvents();

    EXPECT_EQ(tray->lastButton(), row.button);
    // One activation gives one move and one press, but a reason that is not reported gives
    // neither, so doubleClick expects 0 moves.
    EXPECT_EQ(*moved, row.button == Qt::NoButton ? 0 : 1);
    if (row.button != Qt::NoButton) {
        // The activation signal brings only a reason and no position, so the place reported is
        // where the pointer stands when the press is handled.
        EXPECT_EQ(tray->lastMousePosition(), QCursor::pos());
    }
}

INSTANTIATE_TEST_SUITE_P(
    TrayIcon, TrayActivation,
    ::testing::Values(ActivationRow{"trigger", QSystemTrayIcon::Trigger, Qt::LeftButton},
                      ActivationRow{"context", QSystemTrayIcon::Context, Qt::RightButton},
                      ActivationRow{"middle", QSystemTrayIcon::MiddleClick, Qt::MiddleButton},
                      ActivationRow{"doubleClick", QSystemTrayIcon::DoubleClick, Qt::NoButton}),
    qem::test::rowName);

} // namespace
