// The main window's outer size under a window manager: the real program on a private X display,
// its frame measured from outside as a person's desktop draws it, and the sizes it saves.
#include "tests/Printers.h"
#include "tests/e2e/ProgramFolder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

using qem::test::endMs;
using qem::test::mainWindowTitle;
using qem::test::ProgramFolder;
using qem::test::startMs;
using qem::test::WindowManager;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}
QT_END_NAMESPACE

namespace qem::test {
inline void PrintTo(WindowManager manager, std::ostream* os)
{
    *os << (manager == WindowManager::Openbox ? "openbox" : "fluxbox");
}
} // namespace qem::test

namespace {

// The display's screen: 1024 x 768.
constexpr QSize screen{1024, 768};

QByteArray settings(const QByteArray& place)
{
    return "[Kanavat]\r\nKayt\xF6ss\xE4=1111\r\n[Weppi]\r\nTimeout=60\r\n"
           "[Ulkoasu]\r\nSplitter=150\r\n" +
           place + "[H\xE4lytys]\r\nEMin=5\r\n";
}

class WindowFrame : public ProgramFolder {
protected:
    explicit WindowFrame(WindowManager manager = WindowManager::Openbox)
        : ProgramFolder({u"xdotool"_qs, u"xwininfo"_qs, u"xprop"_qs}, manager)
    {
    }
    void TearDown() override
    {
        if (display)
            display->pauseWindowManager(false);
        if (run.state() != QProcess::NotRunning) {
            run.kill();
            run.waitForFinished(3000);
        }
    }

    void writeSettings(const QByteArray& bytes) const
    {
        qem::test::writeBytes(file(u"QEM.ini"_qs), bytes);
    }
    QByteArray savedSettings() const { return qem::test::fileBytes(file(u"QEM.ini"_qs)); }

    // Starts the program and waits for its main window; its id.
    QString startWindow()
    {
        startProgram(run);
        return display->waitForWindow(mainWindowTitle, startMs);
    }
    void closeAndWaitForTheSave(const QString& window)
    {
        display->closeWindow(window);
        run.waitForFinished(endMs);
        ASSERT_EQ(run.state(), QProcess::NotRunning) << "the program did not end";
        EXPECT_EQ(run.exitCode(), 0);
    }

    // A number xwininfo gives; -1 when it gives none.
    static int field(const QString& info, const QString& label)
    {
        const QRegularExpressionMatch m =
            QRegularExpression(label + u":\\s*(-?\\d+)"_qs).match(info);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }
    // The window with the frame the window manager drew around it, in screen pixels.
    QRect outerGeometry(const QString& window) const
    {
        const QString info = display->run(u"xwininfo"_qs, {u"-id"_qs, window});
        const auto number = [&info](const QString& label) { return field(info, label); };
        const QRegularExpressionMatch extents =
            QRegularExpression(u"=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)"_qs)
                .match(display->run(u"xprop"_qs, {u"-id"_qs, window, u"_NET_FRAME_EXTENTS"_qs}));
        if (!extents.hasMatch())
            return {};
        const int left = extents.captured(1).toInt(), right = extents.captured(2).toInt();
        const int top = extents.captured(3).toInt(), bottom = extents.captured(4).toInt();
        return QRect(number(u"Absolute upper-left X"_qs) - left,
                     number(u"Absolute upper-left Y"_qs) - top, number(u"Width"_qs) + left + right,
                     number(u"Height"_qs) + top + bottom);
    }
    // The outer geometry once it is want, or the last one seen; the frame may come late.
    QRect settledOuterGeometry(const QString& window, const QRect& want) const
    {
        QRect seen;
        QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired() && (seen = outerGeometry(window)) != want)
            QThread::msleep(100);
        return seen;
    }

    // The part of the screen the window manager gives a maximised window.
    QRect workArea() const
    {
        const QRegularExpressionMatch m =
            QRegularExpression(u"=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)"_qs)
                .match(display->run(u"xprop"_qs, {u"-root"_qs, u"_NET_WORKAREA"_qs}));
        return m.hasMatch() ? QRect(m.captured(1).toInt(), m.captured(2).toInt(),
                                    m.captured(3).toInt(), m.captured(4).toInt())
                            : QRect(QPoint(0, 0), screen);
    }
    // As the window manager's maximise does it, title bar or menu.
    void maximise(const QString& window, bool on) const
    {
        display->run(u"wmctrl"_qs,
                     {u"-i"_qs, u"-r"_qs, window, u"-b"_qs,
                      (on ? u"add"_qs : u"remove"_qs) + u",maximized_vert,maximized_horz"_qs});
    }
    // Moves the window so that its frame's top-left is at place.
    void moveFrame(const QString& window, QPoint place) const
    {
        // xdotool places the client area, inside the frame.
        const QString info = display->run(u"xwininfo"_qs, {u"-id"_qs, window});
        const QPoint client = place - outerGeometry(window).topLeft() +
                              QPoint(field(info, u"Absolute upper-left X"_qs),
                                     field(info, u"Absolute upper-left Y"_qs));
        display->xdotool(
            {u"windowmove"_qs, window, QString::number(client.x()), QString::number(client.y())});
    }
    bool isMaximised(const QString& window) const
    {
        const QString state = display->run(u"xprop"_qs, {u"-id"_qs, window, u"_NET_WM_STATE"_qs});
        return state.contains(u"_NET_WM_STATE_MAXIMIZED_VERT"_qs) &&
               state.contains(u"_NET_WM_STATE_MAXIMIZED_HORZ"_qs);
    }
    // Waits until the window is maximised over the work area; false when it never was.
    bool waitUntilMaximised(const QString& window) const
    {
        const QRect area = workArea();
        QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired()) {
            if (isMaximised(window) && outerGeometry(window) == area)
                return true;
            QThread::msleep(100);
        }
        return false;
    }

    QProcess run;
};

TEST_F(WindowFrame, FirstShowingIsCentredAtTheOuterDesignSizeAndSavesIt)
{
    writeSettings(settings("MFPituus=719\r\nMFKorkeus=434\r\nSavePos=0\r\n"));
    const QString window = startWindow();
    ASSERT_FALSE(window.isEmpty()) << "the main window did not come up";

    const QRect centred(QPoint((screen.width() - 719) / 2, (screen.height() - 434) / 2),
                        QSize(719, 434));
    EXPECT_EQ(settledOuterGeometry(window, centred), centred);

    closeAndWaitForTheSave(window);
    EXPECT_TRUE(savedSettings().contains("\r\nMFPituus=719\r\nMFKorkeus=434\r\n"))
        << savedSettings().toStdString();
}

TEST_F(WindowFrame, SavedPlaceOpensThereAndTheMinimumIsTheOuterOne)
{
    writeSettings(settings("MFPituus=600\r\nMFKorkeus=350\r\nSavePos=1\r\nFormX=40\r\n"
                           "FormY=30\r\n"));
    const QString window = startWindow();
    ASSERT_FALSE(window.isEmpty()) << "the main window did not come up";
    EXPECT_EQ(settledOuterGeometry(window, QRect(40, 30, 600, 350)), QRect(40, 30, 600, 350));

    // As a person drags the frame smaller than the window allows.
    display->xdotool({u"windowsize"_qs, window, u"100"_qs, u"100"_qs});
    EXPECT_EQ(settledOuterGeometry(window, QRect(40, 30, 558, 270)), QRect(40, 30, 558, 270));

    closeAndWaitForTheSave(window);
    const QByteArray saved = savedSettings();
    EXPECT_TRUE(saved.contains("\r\nMFPituus=558\r\nMFKorkeus=270\r\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("\r\nFormX=40\r\nFormY=30\r\n")) << saved.toStdString();
}

// Maximised, the window has the window manager's size and frame; restored, it has its own outer
// size and place again, and those are saved, also by a window closed maximised. Fluxbox resizes
// the window before it tells of the state, and carries out a maximise one direction at a time.
class WindowFrameMaximise : public WindowFrame,
                            public ::testing::WithParamInterface<WindowManager> {
protected:
    WindowFrameMaximise()
        : WindowFrame(GetParam())
    {
    }
};

TEST_P(WindowFrameMaximise, KeepsTheNormalOuterSizeAndPlaceForTheReturnAndTheSave)
{
    writeSettings(settings("MFPituus=600\r\nMFKorkeus=350\r\nSavePos=1\r\nFormX=40\r\n"
                           "FormY=30\r\n"));
    const QString window = startWindow();
    ASSERT_FALSE(window.isEmpty()) << "the main window did not come up";
    ASSERT_EQ(settledOuterGeometry(window, QRect(40, 30, 600, 350)), QRect(40, 30, 600, 350));

    // As a person drags the frame elsewhere, and maximises it straight after.
    const QRect normal(200, 150, 600, 350);
    moveFrame(window, normal.topLeft());
    ASSERT_EQ(settledOuterGeometry(window, normal), normal);

    maximise(window, true);
    EXPECT_TRUE(waitUntilMaximised(window))
        << "not maximised over the work area: " << testing::PrintToString(outerGeometry(window));

    maximise(window, false);
    EXPECT_EQ(settledOuterGeometry(window, normal), normal);
    EXPECT_FALSE(isMaximised(window));

    maximise(window, true);
    EXPECT_TRUE(waitUntilMaximised(window));
    closeAndWaitForTheSave(window);
    const QByteArray saved = savedSettings();
    EXPECT_TRUE(saved.contains("\r\nMFPituus=600\r\nMFKorkeus=350\r\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("\r\nFormX=200\r\nFormY=150\r\n")) << saved.toStdString();
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, WindowFrameMaximise,
                         ::testing::Values(WindowManager::Openbox, WindowManager::Fluxbox),
                         [](const auto& info) { return testing::PrintToString(info.param); });

// Under fluxbox, with its own notification area: the first showing from the tray places the
// frame, not the client area, at the saved place, however late the window manager frames the
// window, and the place saved stays over repeated starts.
class WindowFrameUnderFluxbox : public WindowFrame {
protected:
    WindowFrameUnderFluxbox()
        : WindowFrame(WindowManager::Fluxbox)
    {
    }

    QStringList visibleProgramWindows() const
    {
        return display
            ->xdotool({u"search"_qs, u"--onlyvisible"_qs, u"--class"_qs, u"^qem$"_qs}, 2000)
            .split(u'\n', Qt::SkipEmptyParts);
    }
    QSize sizeOf(const QString& id) const
    {
        const QRegularExpressionMatch m =
            QRegularExpression(u"Geometry:\\s*(\\d+)x(\\d+)"_qs)
                .match(display->xdotool({u"getwindowgeometry"_qs, id}));
        return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
    }
    // The icon is the program's one small window.
    QString waitForTrayIcon() const
    {
        QDeadlineTimer deadline(startMs);
        while (!deadline.hasExpired()) {
            for (const QString& id : visibleProgramWindows()) {
                const QSize size = sizeOf(id);
                if (size.isValid() && size.width() <= 64 && size.height() <= 64)
                    return id;
            }
            QThread::msleep(100);
        }
        return {};
    }
    // A right press on the icon, again until the menu opens over everything, past the window
    // manager; the menu's id, or "".
    QString openTrayMenu(const QString& icon) const
    {
        QDeadlineTimer deadline(startMs);
        while (!deadline.hasExpired()) {
            display->xdotool(
                {u"mousemove"_qs, u"--window"_qs, icon, u"5"_qs, u"5"_qs, u"click"_qs, u"3"_qs});
            QDeadlineTimer opened(2000);
            while (!opened.hasExpired()) {
                for (const QString& id : visibleProgramWindows())
                    if (display->run(u"xwininfo"_qs, {u"-id"_qs, id})
                            .contains(u"Override Redirect State: yes"_qs))
                        return id;
                QThread::msleep(100);
            }
        }
        return {};
    }
    // Waits for the main window to exist, mapped or not; its id.
    QString waitForMainWindowCreated() const
    {
        QDeadlineTimer deadline(startMs);
        QString id;
        while ((id = display->findWindow(mainWindowTitle)).isEmpty() && !deadline.hasExpired())
            QThread::msleep(50);
        return id;
    }
};

TEST_F(WindowFrameUnderFluxbox, FirstShowingFromTheTrayPlacesTheFrameAtTheSavedPlace)
{
    writeSettings(settings("MFPituus=719\r\nMFKorkeus=434\r\nSavePos=1\r\nFormX=300\r\n"
                           "FormY=100\r\n") +
                  "[Muut]\r\nStartTray=1\r\nSmallTray=1\r\n");
    const QRect place(300, 100, 719, 434);
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        startProgram(run);
        const QString icon = waitForTrayIcon();
        ASSERT_FALSE(icon.isEmpty()) << "no icon in fluxbox's notification area";
        const QString menu = openTrayMenu(icon);
        ASSERT_FALSE(menu.isEmpty()) << "the tray menu did not open";

        // "&QEM" while the window manager is held: it frames the window only after the
        // program has shown it, as a busy desktop does.
        display->pauseWindowManager(true);
        display->xdotool(
            {u"mousemove"_qs, u"--window"_qs, menu, u"20"_qs, u"10"_qs, u"click"_qs, u"1"_qs});
        const QString created = waitForMainWindowCreated();
        display->pauseWindowManager(false);
        ASSERT_FALSE(created.isEmpty()) << "\"&QEM\" showed no window";

        const QString window = display->waitForWindow(mainWindowTitle, startMs);
        ASSERT_FALSE(window.isEmpty()) << "the main window did not come up";
        EXPECT_EQ(settledOuterGeometry(window, place), place);

        closeAndWaitForTheSave(window);
        const QByteArray saved = savedSettings();
        EXPECT_TRUE(saved.contains("\r\nFormX=300\r\nFormY=100\r\n")) << saved.toStdString();
        if (HasFailure())
            break;
    }
}

} // namespace
