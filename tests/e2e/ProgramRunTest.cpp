// The real program started from a folder of its own on a private X display: the start without
// QEM.ini, a second copy while one runs, then the first closed and its save, and a fetch of a page
// cut short.
#include "tests/Printers.h"
#include "tests/e2e/ShortAnswerServer.h"
#include "tests/e2e/XDisplay.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

using qem::test::ShortAnswerServer;
using qem::test::XDisplay;

namespace {

const QString mainWindowTitle = u"^QEM - TV Ohjelmatiedot$"_qs;
// Splash wait, window creation and the program's first paint; generous for a loaded machine.
constexpr int startMs = 15000;
constexpr int endMs = 10000;

// Every number present, so the load raises no box that would wait for an answer.
const QByteArray settings = "; demo\r\n"
                            "[Kanavat]\r\n"
                            "Kayt\xF6ss\xE4=1111\r\n"
                            "[Ulkoasu]\r\n"
                            "Varitys=Vihre\xE4\r\n"
                            "MFPituus=700\r\n"
                            "MFKorkeus=420\r\n"
                            "Splitter=150\r\n"
                            "[Weppi]\r\n"
                            "Timeout=60\r\n"
                            "[H\xE4lytys]\r\n"
                            "EMin=5\r\n";
// The centres of the top bar's fetch and abort buttons in the main window.
constexpr int fetchButtonX = 14;
constexpr int abortButtonX = 64;
constexpr int topBarButtonY = 13;
const QByteArray alarms = "20:00\tTV1\tMaanantai\tUutiset\tTietoa\r\n";

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class ProgramRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(u"xdotool"_qs).isEmpty())
            GTEST_SKIP() << "xdotool is missing";
        display = std::make_unique<XDisplay>();
        if (!display->isRunning())
            GTEST_SKIP() << "Xvfb is missing or did not start";
        if (!display->startWindowManager())
            GTEST_SKIP() << "openbox is missing or did not start";
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkdir(u"tiedot"_qs));
        ASSERT_TRUE(QDir(folder.path()).mkdir(u"tmp"_qs));
        // The program finds its files beside itself.
        ASSERT_TRUE(QFile::copy(QStringLiteral(QEM_BINARY_DIR "/qem"), program()));
    }

    void TearDown() override
    {
        for (auto& run : runs) {
            if (run->state() != QProcess::NotRunning) {
                run->kill();
                run->waitForFinished(3000);
            }
        }
    }

    QString program() const { return folder.filePath(u"qem"_qs); }
    QString file(const QString& name) const { return folder.filePath(name); }

    QProcess& start()
    {
        auto run = std::make_unique<QProcess>();
        QProcessEnvironment env = display->environment();
        // The single-copy lock lives in the temporary folder: one of this test's own keeps
        // other tests' and a user's copies apart.
        env.insert(u"TMPDIR"_qs, file(u"tmp"_qs));
        run->setProcessEnvironment(env);
        run->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run->start(program(), {});
        EXPECT_TRUE(run->waitForStarted(5000));
        runs.push_back(std::move(run));
        return *runs.back();
    }

    static void expectCleanEnd(QProcess& run)
    {
        ASSERT_TRUE(run.waitForFinished(endMs)) << "the program did not end";
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.exitCode(), 0);
    }

    std::unique_ptr<XDisplay> display;
    QTemporaryDir folder;
    std::vector<std::unique_ptr<QProcess>> runs;
};

TEST_F(ProgramRun, WithoutSettingsFileShowsTheBoxAndEndsWritingNothing)
{
    writeBytes(file(u"QEM.ALS"_qs), alarms);
    QProcess& run = start();

    const QString box = display->waitForWindow(u"^Virhe$"_qs, startMs);
    ASSERT_FALSE(box.isEmpty()) << "no box titled Virhe";
    EXPECT_EQ(run.state(), QProcess::Running) << "the box waits for its answer";
    display->xdotool({u"windowactivate"_qs, u"--sync"_qs, box});
    display->xdotool({u"key"_qs, u"Return"_qs});

    expectCleanEnd(run);
    EXPECT_FALSE(QFile::exists(file(u"QEM.ini"_qs)));
    EXPECT_EQ(fileBytes(file(u"QEM.ALS"_qs)), alarms);
    QStringList files = QDir(folder.path()).entryList(QDir::Files);
    files.sort();
    EXPECT_EQ(files, (QStringList{u"QEM.ALS"_qs, u"qem"_qs}));
}

TEST_F(ProgramRun, SecondCopyRestoresTheFirstAndEndsWritingNothing)
{
    writeBytes(file(u"QEM.ini"_qs), settings);
    writeBytes(file(u"QEM.ALS"_qs), alarms);
    QProcess& first = start();
    const QString window = display->waitForWindow(mainWindowTitle, startMs);
    ASSERT_FALSE(window.isEmpty()) << "the first copy's window did not come up";
    display->xdotool({u"windowminimize"_qs, u"--sync"_qs, window});
    ASSERT_TRUE(display->xdotool({u"search"_qs, u"--onlyvisible"_qs, u"--name"_qs, mainWindowTitle})
                    .isEmpty())
        << "still on the screen";

    QProcess& second = start();
    expectCleanEnd(second);
    EXPECT_EQ(display->waitForWindow(mainWindowTitle, endMs), window)
        << "the running copy was not restored";
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_EQ(fileBytes(file(u"QEM.ini"_qs)), settings);
    EXPECT_EQ(fileBytes(file(u"QEM.ALS"_qs)), alarms);

    display->closeWindow(window);
    expectCleanEnd(first);
    const QByteArray saved = fileBytes(file(u"QEM.ini"_qs));
    EXPECT_TRUE(saved.startsWith("; demo\r\n[Kanavat]\r\nKayt\xF6ss\xE4=11110000000000\r\n"))
        << saved.toStdString();
    EXPECT_TRUE(saved.contains("\r\nMFPituus=700\r\nMFKorkeus=420\r\nSplitter=150\r\n"));
    EXPECT_TRUE(saved.contains("\r\nVaritys=Vihre\xE4\r\n"));
    EXPECT_TRUE(saved.contains("\r\nStartTray=0\r\n"));
    EXPECT_EQ(fileBytes(file(u"QEM.ALS"_qs)), alarms);
}

} // namespace

// A page cut short of its Content-Length fails the fetch with the default handler's box, whether
// the server closes (the client finds the page short) or leaves the client waiting (the user
// aborts), and the program still ends cleanly after it; in the sanitizer build that end is checked
// for leaks too (scripts/leakcheck runs these many times).
struct ShortPageCase {
    const char* name;
    ShortAnswerServer::After after;
};

void PrintTo(const ShortPageCase& c, std::ostream* os)
{
    *os << c.name;
}

class ShortPageRun : public ProgramRun, public ::testing::WithParamInterface<ShortPageCase> {
protected:
    void clickTopBarButton(const QString& window, int x) const
    {
        display->xdotool({u"windowactivate"_qs, u"--sync"_qs, window});
        display->xdotool({u"mousemove"_qs, u"--window"_qs, window, QString::number(x),
                          QString::number(topBarButtonY), u"click"_qs, u"1"_qs});
    }
};

TEST_P(ShortPageRun, FailsTheFetchAndTheProgramEndsCleanly)
{
    ShortAnswerServer server("<html>\r\n<body>\r\n", 1000, GetParam().after);
    ASSERT_NE(server.port(), 0);
    QByteArray throughServer = settings;
    const QByteArray proxy =
        "[Weppi]\r\nProxyIP=127.0.0.1\r\nProxyPort=" + QByteArray::number(server.port()) + "\r\n";
    throughServer.replace("[Weppi]\r\n", proxy);
    writeBytes(file(u"QEM.ini"_qs), throughServer);
    QProcess& run = start();
    const QString window = display->waitForWindow(mainWindowTitle, startMs);
    ASSERT_FALSE(window.isEmpty()) << "the window did not come up";

    clickTopBarButton(window, fetchButtonX);
    if (GetParam().after == ShortAnswerServer::After::StayOpen) {
        for (QDeadlineTimer deadline(startMs); server.answered() == 0 && !deadline.hasExpired();)
            QThread::msleep(50);
        clickTopBarButton(window, abortButtonX);
    }
    const QString box = display->waitForWindow(u"^QEM$"_qs, startMs);
    ASSERT_FALSE(box.isEmpty()) << "the cut page passed for a whole one";
    EXPECT_EQ(server.answered(), 1);
    display->xdotool({u"windowactivate"_qs, u"--sync"_qs, box});
    display->xdotool({u"key"_qs, u"Return"_qs});

    display->closeWindow(window);
    expectCleanEnd(run);
}

INSTANTIATE_TEST_SUITE_P(
    CutPages, ShortPageRun,
    ::testing::Values(ShortPageCase{"ServerCloses", ShortAnswerServer::After::Close},
                      ShortPageCase{"UserAborts", ShortAnswerServer::After::StayOpen}),
    [](const auto& info) { return std::string(info.param.name); });
