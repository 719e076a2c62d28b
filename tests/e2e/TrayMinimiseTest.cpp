// Minimising into the notification area with the tray option on: the real program on a private X
// display under a window manager, with trayer as the tray host. The window stays hidden, its icon
// in the tray, until one of the tray's own restore paths brings it back.
#include "tests/Printers.h"
#include "tests/TableRows.h"
#include "tests/e2e/ProgramFolder.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using qem::test::endMs;
using qem::test::mainWindowTitle;
using qem::test::ProgramFolder;
using qem::test::startMs;
using qem::test::WindowManager;

namespace {

using qem::test::PrintTo;

// A window manager that takes the hidden window for a restored one does so within a fraction of
// a second; this long a time in the tray shows it stays there.
constexpr int inTrayMs = 2000;

const QByteArray settings = "[Kanavat]\r\nKayt\xF6ss\xE4=1111\r\n[Weppi]\r\nTimeout=60\r\n"
                            "[Ulkoasu]\r\nMFPituus=719\r\nMFKorkeus=434\r\nSplitter=150\r\n"
                            "[H\xE4lytys]\r\nEMin=5\r\n[Muut]\r\nSmallTray=1\r\nStartTray=0\r\n";

// How the window is brought back.
enum class Restore {
    TrayMenu,   // a left press on the icon, then the menu's first item
    SecondCopy, // a second start of the program
};

struct TrayRow {
    const char* name;
    WindowManager manager;
    bool trayHost;
    Restore restore;
};

// Polls until the condition holds; false if it does not within timeoutMs.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
    return true;
}

// Polls for durationMs; false as soon as the condition fails.
bool holdsFor(const std::function<bool()>& condition, int durationMs)
{
    QDeadlineTimer deadline(durationMs);
    while (!deadline.hasExpired()) {
        if (!condition())
            return false;
        QThread::msleep(100);
    }
    return condition();
}

class TrayMinimise : public ProgramFolder, public ::testing::WithParamInterface<TrayRow> {
protected:
    TrayMinimise()
        : ProgramFolder({u"xdotool"_qs, u"xprop"_qs, u"xwininfo"_qs, u"trayer"_qs},
                        GetParam().manager)
    {
    }

    void SetUp() override
    {
        ProgramFolder::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        qem::test::writeBytes(file(u"QEM.ini"_qs), settings);
        if (GetParam().trayHost)
            startTrayHost();
    }

    void TearDown() override
    {
        ProgramFolder::TearDown();
        if (trayHost.state() != QProcess::NotRunning) {
            trayHost.terminate();
            trayHost.waitForFinished(3000);
        }
    }

    void startTrayHost()
    {
        trayHost.setProcessEnvironment(display->environment());
        trayHost.start(u"trayer"_qs, {u"--edge"_qs, u"bottom"_qs, u"--align"_qs, u"right"_qs,
                                      u"--widthtype"_qs, u"pixel"_qs, u"--width"_qs, u"100"_qs,
                                      u"--heighttype"_qs, u"pixel"_qs, u"--height"_qs, u"24"_qs});
        ASSERT_TRUE(trayHost.waitForStarted(5000));
        ASSERT_FALSE(
            display->waitForWindowMatching({u"--class"_qs, u"^trayer$"_qs}, startMs).isEmpty())
            << "the tray host did not come up";
    }

    bool isViewable(const QString& window) const
    {
        return display->run(u"xwininfo"_qs, {u"-id"_qs, window}).contains(u"IsViewable"_qs);
    }
    bool isIconic(const QString& window) const
    {
        return display->run(u"xprop"_qs, {u"-id"_qs, window, u"WM_STATE"_qs})
            .contains(u"Iconic"_qs);
    }

    // The program's icon as the tray host holds it, a window of the program's among the host's
    // own; "" when there is none.
    QString trayIcon() const
    {
        static const QRegularExpression iconLine(u"(0x[0-9a-f]+) [^\\n]*\\(\"qem\" "_qs);
        const QStringList hosts =
            display->xdotool({u"search"_qs, u"--class"_qs, u"^trayer$"_qs}).split(u'\n');
        for (const QString& host : hosts) {
            // xwininfo without a window would wait for one to be picked with the mouse.
            if (host.isEmpty())
                continue;
            const QRegularExpressionMatch m =
                iconLine.match(display->run(u"xwininfo"_qs, {u"-tree"_qs, u"-id"_qs, host}));
            if (m.hasMatch())
                return m.captured(1);
        }
        return {};
    }

    // The tray menu on the screen: a pop-up window of the program's that is not its icon; ""
    // when there is none.
    QString trayMenu(const QString& icon) const
    {
        const QStringList windows =
            display->xdotool({u"search"_qs, u"--onlyvisible"_qs, u"--class"_qs, u"^qem$"_qs})
                .split(u'\n');
        for (const QString& w : windows)
            if (!w.isEmpty() && w.toULong() != icon.toULong(nullptr, 16) &&
                display->run(u"xwininfo"_qs, {u"-id"_qs, w})
                    .contains(u"Override Redirect State: yes"_qs))
                return w;
        return {};
    }

    QRect geometryOf(const QString& window) const
    {
        const QString info = display->run(u"xwininfo"_qs, {u"-id"_qs, window});
        const auto number = [&info](const QString& label) {
            const QRegularExpressionMatch m =
                QRegularExpression(label + u":\\s*(-?\\d+)"_qs).match(info);
            return m.hasMatch() ? m.captured(1).toInt() : 0;
        };
        return QRect(number(u"Absolute upper-left X"_qs), number(u"Absolute upper-left Y"_qs),
                     number(u"Width"_qs), number(u"Height"_qs));
    }

    void click(QPoint at) const
    {
        display->xdotool({u"mousemove"_qs, QString::number(at.x()), QString::number(at.y()),
                          u"click"_qs, u"1"_qs});
    }

    void restoreBy(Restore restore)
    {
        if (restore == Restore::SecondCopy) {
            QProcess& second = start();
            ASSERT_TRUE(second.waitForFinished(startMs)) << "the second copy did not end";
            EXPECT_EQ(second.exitCode(), 0);
            return;
        }
        const QString icon = trayIcon();
        ASSERT_FALSE(icon.isEmpty());
        click(geometryOf(icon).center());
        QString menu;
        ASSERT_TRUE(waitUntil([&] { return !(menu = trayMenu(icon)).isEmpty(); }, endMs))
            << "the tray menu did not open";
        // "&QEM", the first of the menu's items.
        const QRect items = geometryOf(menu);
        click(QPoint(items.center().x(), items.top() + 11));
    }

    QProcess trayHost;
};

TEST_P(TrayMinimise, StaysHiddenUntilATrayRestorePath)
{
    const TrayRow& row = GetParam();
    QProcess& run = start();
    const QString window = display->waitForWindow(mainWindowTitle, startMs);
    ASSERT_FALSE(window.isEmpty()) << "the main window did not come up";

    display->xdotool({u"windowminimize"_qs, window});
    if (row.trayHost) {
        ASSERT_TRUE(waitUntil([&] { return !trayIcon().isEmpty() && !isViewable(window); }, endMs))
            << "not hidden into the tray";
        EXPECT_TRUE(
            holdsFor([&] { return !trayIcon().isEmpty() && !isViewable(window); }, inTrayMs))
            << "the window came back by itself, or its icon went";
    } else {
        // Nothing to hide into: the window stays minimised on the taskbar.
        ASSERT_TRUE(waitUntil([&] { return isIconic(window); }, endMs)) << "not minimised";
        EXPECT_TRUE(holdsFor([&] { return isIconic(window) && trayIcon().isEmpty(); }, inTrayMs));
    }

    restoreBy(row.restore);
    EXPECT_TRUE(waitUntil([&] { return isViewable(window); }, endMs)) << "not brought back";
    EXPECT_TRUE(waitUntil([&] { return trayIcon().isEmpty(); }, endMs)) << "the icon stayed";
    EXPECT_FALSE(isIconic(window));

    display->closeWindow(window);
    ASSERT_TRUE(run.waitForFinished(endMs)) << "the program did not end";
    EXPECT_EQ(run.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tray, TrayMinimise,
    ::testing::Values(TrayRow{"xfwm4TrayMenu", WindowManager::Xfwm4, true, Restore::TrayMenu},
                      TrayRow{"xfwm4SecondCopy", WindowManager::Xfwm4, true, Restore::SecondCopy},
                      TrayRow{"openboxTrayMenu", WindowManager::Openbox, true, Restore::TrayMenu},
                      TrayRow{"xfwm4WithoutTrayHost", WindowManager::Xfwm4, false,
                              Restore::SecondCopy}),
    qem::test::rowName);

} // namespace
