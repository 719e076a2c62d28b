// The real program started from a folder of its own on a private X display: the start without
// QEM.ini, a second copy while one runs, a QEM.ini missing numbers, the end by the close box or
// by a termination signal and its save, a save that fails, a signal ignored by whoever started
// the program, a signal before the message loop, which ends the start writing nothing, and a
// fetch of a page cut short.
#include "tests/Printers.h"
#include "tests/TableRows.h"
#include "tests/e2e/ProgramFolder.h"
#include "tests/e2e/ShortAnswerServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

using qem::test::endMs;
using qem::test::fileBytes;
using qem::test::mainWindowTitle;
using qem::test::ProgramFolder;
using qem::test::ShortAnswerServer;
using qem::test::startMs;
using qem::test::writeBytes;

namespace {

using qem::test::PrintTo;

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
// The list is read with LF line ends and written with CR LF: a file in this form shows whether
// it was written.
const QByteArray alarmsLf = "20:00\tTV1\tMaanantai\tUutiset\tTietoa\n";

class ProgramRun : public ProgramFolder {
protected:
    static void expectCleanEnd(QProcess& run)
    {
        ASSERT_TRUE(run.waitForFinished(endMs)) << "the program did not end";
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.exitCode(), 0);
    }

    // What the save at the end of a run started from `settings` writes.
    void expectSavedAsAtANormalEnd(const QByteArray& startTray) const
    {
        const QByteArray saved = fileBytes(file(u"QEM.ini"_qs));
        EXPECT_TRUE(saved.startsWith("; demo\r\n[Kanavat]\r\nKayt\xF6ss\xE4=11110000000000\r\n"))
            << saved.toStdString();
        EXPECT_TRUE(saved.contains("\r\nMFPituus=700\r\nMFKorkeus=420\r\nSplitter=150\r\n"));
        EXPECT_TRUE(saved.contains("\r\nVaritys=Vihre\xE4\r\n"));
        EXPECT_TRUE(saved.contains(QByteArray("\r\nStartTray=" + startTray + "\r\n")));
        EXPECT_EQ(fileBytes(file(u"QEM.ALS"_qs)), alarms);
    }

    static void send(QProcess& run, int signal)
    {
        // An ended run has no id, and kill(0) would signal the test's whole process group.
        const qint64 pid = run.processId();
        ASSERT_GT(pid, 0) << "the program has already ended";
        ::kill(static_cast<pid_t>(pid), signal);
    }
};

TEST_F(ProgramRun, WithoutSettingsFileShowsTheBoxAndEndsWritingNothing)
{
    writeBytes(file(u"QEM.ALS"_qs), alarms);
    QProcess& run = start();

    const QString box = display->waitForWindow(u"^Virhe$"_qs, startMs);
    ASSERT_FALSE(box.isEmpty()) << "no box titled Virhe";
    EXPECT_EQ(run.state(), QProcess::Running) << "the box waits for its answer";
    display->closeWindow(box);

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
    expectSavedAsAtANormalEnd("0");
}

// Each missing number shows its box at the start; the save at the end adds the keys with the
// window's size, so the next start shows none.
TEST_F(ProgramRun, MissingWindowSizeIsShownOnceAndSavedForTheNextStart)
{
    QByteArray withoutSize = settings;
    withoutSize.replace("MFPituus=700\r\nMFKorkeus=420\r\n", "");
    writeBytes(file(u"QEM.ini"_qs), withoutSize);
    const QString box = u"^QEM$"_qs;

    QProcess& first = start();
    QStringList answered;
    for (QDeadlineTimer deadline(startMs); answered.size() < 2 && !deadline.hasExpired();) {
        const QString id = display->waitForWindow(box, 200);
        if (!id.isEmpty() && !answered.contains(id)) {
            answered.append(id);
            display->closeWindow(id);
        }
    }
    EXPECT_EQ(answered.size(), 2) << "one box for each missing number";
    QString window = display->waitForWindow(mainWindowTitle, startMs);
    ASSERT_FALSE(window.isEmpty()) << "the main window did not come up";
    display->closeWindow(window);
    expectCleanEnd(first);
    const QByteArray saved = fileBytes(file(u"QEM.ini"_qs));
    EXPECT_TRUE(QRegularExpression(u"\r\nSplitter=150\r\nMFPituus=\\d+\r\nMFKorkeus=\\d+\r\n"_qs)
                    .match(QString::fromLatin1(saved))
                    .hasMatch())
        << saved.toStdString();

    QProcess& second = start();
    // The load runs before the main window shows: the first window up is a box or that window.
    window = display->waitForWindow(u"^QEM( - TV Ohjelmatiedot)?$"_qs, startMs);
    ASSERT_FALSE(window.isEmpty()) << "no window came up";
    ASSERT_EQ(display->xdotool({u"getwindowname"_qs, window}), u"QEM - TV Ohjelmatiedot"_qs)
        << "a box at the second start";
    display->closeWindow(window);
    expectCleanEnd(second);
}

struct EndCase {
    const char* name;
    std::vector<int> endSignals; // none: the close box
    QByteArray startTray;
};
class ProgramEnd : public ProgramRun, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ProgramEnd, SavesTheSettingsAndTheAlarmListAsTheCloseBoxDoes)
{
    const EndCase& c = GetParam();
    writeBytes(file(u"QEM.ini"_qs), settings + "[Muut]\r\nStartTray=" + c.startTray + "\r\n");
    writeBytes(file(u"QEM.ALS"_qs), alarmsLf);
    QProcess& run = start();
    // Without a notification area the start in the tray leaves the window minimised.
    const QString window = c.startTray == "1"
                               ? display->waitForMinimizedWindow(mainWindowTitle, startMs)
                               : display->waitForWindow(mainWindowTitle, startMs);
    ASSERT_FALSE(window.isEmpty()) << "the main window did not come up";

    if (c.endSignals.empty())
        display->closeWindow(window);
    for (const int signal : c.endSignals)
        send(run, signal);
    expectCleanEnd(run);
    expectSavedAsAtANormalEnd(c.startTray);
}

INSTANTIATE_TEST_SUITE_P(
    Ending, ProgramEnd,
    ::testing::Values(EndCase{"closeBox", {}, "0"}, EndCase{"term", {SIGTERM}, "0"},
                      EndCase{"hup", {SIGHUP}, "0"}, EndCase{"int", {SIGINT}, "0"},
                      // The second comes while the first one's close and save run.
                      EndCase{"termTwice", {SIGTERM, SIGTERM}, "0"},
                      EndCase{"termInTray", {SIGTERM}, "1"}, EndCase{"hupInTray", {SIGHUP}, "1"}),
    qem::test::rowName);

// A save at the end that fails (QEM.ini read-only) shows its box and writes the error to standard
// error; an end request while the box waits closes it and ends the program, so a logout or a
// shutdown never waits on it. The save itself ended at its first key, as before.
struct SaveFailureCase {
    const char* name;
    bool closeBoxFirst; // else a termination signal ends the run
};
class ProgramSaveFailure : public ProgramRun,
                           public ::testing::WithParamInterface<SaveFailureCase> {};

TEST_P(ProgramSaveFailure, AnEndRequestClosesTheBoxOfTheFailedSaveAndEndsTheProgram)
{
    writeBytes(file(u"QEM.ini"_qs), settings);
    writeBytes(file(u"QEM.ALS"_qs), alarmsLf);
    ASSERT_TRUE(QFile::setPermissions(file(u"QEM.ini"_qs),
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QString errors = file(u"tmp/errors.txt"_qs);
    QProcess& run = start([path = QFile::encodeName(errors)](QProcess& process) {
        // The fixture forwards the channel; the program's own descriptor goes to the file.
        process.setChildProcessModifier([path] {
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(fd, STDERR_FILENO);
            ::close(fd);
        });
    });
    const QString window = display->waitForWindow(mainWindowTitle, startMs);
    ASSERT_FALSE(window.isEmpty()) << "the main window did not come up";

    if (GetParam().closeBoxFirst)
        display->closeWindow(window);
    else
        send(run, SIGTERM);
    ASSERT_FALSE(display->waitForWindow(u"^QEM$"_qs, startMs).isEmpty()) << "no box of the save";
    EXPECT_EQ(run.state(), QProcess::Running) << "the box waits for its answer";

    send(run, SIGTERM);
    expectCleanEnd(run);
    EXPECT_TRUE(fileBytes(errors).contains(
        QByteArray("QEM: Unable to write to " + file(u"QEM.ini"_qs).toUtf8() + ".\n")))
        << fileBytes(errors).toStdString();
    EXPECT_EQ(fileBytes(file(u"QEM.ini"_qs)), settings);
    EXPECT_EQ(fileBytes(file(u"QEM.ALS"_qs)), alarmsLf) << "the save went on past its failure";
}

INSTANTIATE_TEST_SUITE_P(Ending, ProgramSaveFailure,
                         ::testing::Values(SaveFailureCase{"afterTerm", false},
                                           SaveFailureCase{"afterCloseBox", true}),
                         qem::test::rowName);

// A signal ignored by whoever started the program (nohup: SIGHUP; a script's background job:
// SIGINT) stays ignored, and a termination signal still ends the program with its save.
struct IgnoredCase {
    const char* name;
    int signal;
};
class ProgramIgnoredSignal : public ProgramRun, public ::testing::WithParamInterface<IgnoredCase> {
protected:
    // The signal mask on the line of /proc/<pid>/status that starts with field.
    static quint64 signalMask(const QProcess& run, const char* field)
    {
        const QByteArray status =
            fileBytes(u"/proc/"_qs + QString::number(run.processId()) + u"/status"_qs);
        for (const QByteArray& line : status.split('\n'))
            if (line.startsWith(field))
                return line.mid(qstrlen(field)).trimmed().toULongLong(nullptr, 16);
        return 0;
    }
    static quint64 bit(int signal) { return quint64(1) << (signal - 1); }
};

TEST_P(ProgramIgnoredSignal, StaysIgnoredAndTheTerminationSignalStillEndsTheProgram)
{
    const int ignored = GetParam().signal;
    writeBytes(file(u"QEM.ini"_qs), settings + "[Muut]\r\nStartTray=0\r\n");
    writeBytes(file(u"QEM.ALS"_qs), alarmsLf);
    QProcess& run = start([ignored](QProcess& process) {
        process.setChildProcessModifier([ignored] { ::signal(ignored, SIG_IGN); });
    });
    ASSERT_FALSE(display->waitForWindow(mainWindowTitle, startMs).isEmpty())
        << "the main window did not come up";

    EXPECT_TRUE(signalMask(run, "SigIgn:") & bit(ignored)) << "no longer ignored";
    EXPECT_TRUE(signalMask(run, "SigCgt:") & bit(SIGTERM)) << "SIGTERM is not caught";
    send(run, ignored);
    EXPECT_FALSE(run.waitForFinished(1000)) << "ended by the ignored signal";

    send(run, SIGTERM);
    expectCleanEnd(run);
    expectSavedAsAtANormalEnd("0");
}

INSTANTIATE_TEST_SUITE_P(Starting, ProgramIgnoredSignal,
                         ::testing::Values(IgnoredCase{"hupUnderNohup", SIGHUP},
                                           IgnoredCase{"intInTheBackground", SIGINT}),
                         qem::test::rowName);

struct EarlyCase {
    const char* name;
    bool withSettings;
    QStringList window; // finds the window on the screen when the signal comes
};
class ProgramEarlyEnd : public ProgramRun, public ::testing::WithParamInterface<EarlyCase> {};

TEST_P(ProgramEarlyEnd, ASignalBeforeTheMessageLoopEndsTheStartWritingNothing)
{
    const EarlyCase& c = GetParam();
    if (c.withSettings)
        writeBytes(file(u"QEM.ini"_qs), settings);
    writeBytes(file(u"QEM.ALS"_qs), alarmsLf);
    const QStringList filesBefore = QDir(folder.path()).entryList(QDir::Files);
    QProcess& run = start();
    ASSERT_FALSE(display->waitForWindowMatching(c.window, startMs).isEmpty())
        << "no window " << c.window.join(u' ').toStdString();

    // Held still while it is looked at, so the signal comes where the program was seen.
    send(run, SIGSTOP);
    EXPECT_TRUE(display->findWindow(mainWindowTitle).isEmpty()) << "the start had gone on";
    send(run, SIGTERM);
    send(run, SIGCONT);

    expectCleanEnd(run);
    EXPECT_EQ(fileBytes(file(u"QEM.ini"_qs)), c.withSettings ? settings : QByteArray());
    EXPECT_EQ(fileBytes(file(u"QEM.ALS"_qs)), alarmsLf);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), filesBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Starting, ProgramEarlyEnd,
    // The splash has no title of its own; before the main window it is the program's only one.
    ::testing::Values(EarlyCase{"duringSplash", true, {u"--class"_qs, u"^qem$"_qs}},
                      EarlyCase{"missingSettingsBox", false, {u"--name"_qs, u"^Virhe$"_qs}}),
    qem::test::rowName);

// A page cut short of its Content-Length fails the fetch with the default handler's box, whether
// the server closes (the client finds the page short) or leaves the client waiting (the user
// aborts), and the program still ends cleanly after it; in the sanitizer build that end is checked
// for leaks too (scripts/leakcheck runs these many times).
struct ShortPageCase {
    const char* name;
    ShortAnswerServer::After after;
};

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
    display->closeWindow(box);

    display->closeWindow(window);
    expectCleanEnd(run);
}

INSTANTIATE_TEST_SUITE_P(
    CutPages, ShortPageRun,
    ::testing::Values(ShortPageCase{"ServerCloses", ShortAnswerServer::After::Close},
                      ShortPageCase{"UserAborts", ShortAnswerServer::After::StayOpen}),
    qem::test::rowName);

} // namespace
