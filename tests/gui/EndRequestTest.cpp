// A termination signal or the session manager's end of the session while the program waits in
// the message loop or in a local loop of its own (a message box, the alarm pop-up, a download,
// the tray menu): the wait is left, the main window closed as "&Sulje" does, and the message
// loop returns 0 for the save. A signal ignored at the start stays ignored. The session
// manager's commit request saves and ends nothing.
#include "tests/TableRows.h"
#include "tests/gui/FormFixture.h"

#include "alarms/AlarmBox.h"
#include "platform/EndRequests.h"
#include "platform/Errors.h"
#include "platform/HttpClient.h"
#include "platform/MessageBoxes.h"
#include "platform/SpinEdit.h"
#include "shell/Startup.h"
#include "tools/schedule-server/ScheduleServer.h"

#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>

#include <csignal>
#include <functional>
#include <tuple>

#include <signal.h>

using namespace qem;
using qem::test::PrintTo;

namespace {

using qem::test::PrintTo;

struct WaitCase {
    const char* name;
    // Waits as the program would; the text of a failure it ended with, else "".
    std::function<QString(TForm1&, ScheduleServer&)> wait;
    const char16_t* failure;
};

// How the request to end comes.
struct RequestCase {
    const char* name;
    void (*send)();
};

void terminationSignal()
{
    std::raise(SIGTERM);
}

// What Qt does when the session manager ends the session.
void sessionEnd()
{
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
}

class EndRequestFixture : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        ends = std::make_unique<EndRequests>();
        closeOnEndRequests(*ends, *form);
        saveOnCommitRequests(*ends, *form);
    }
    void TearDown() override
    {
        ends.reset();
        FormTest::TearDown();
    }

    std::unique_ptr<EndRequests> ends;
};

class EndRequestTest : public EndRequestFixture,
                       public ::testing::WithParamInterface<std::tuple<WaitCase, RequestCase>> {
protected:
    ScheduleServer server;
};

QString noWait(TForm1&, ScheduleServer&)
{
    return {};
}

QString errorBox(TForm1&, ScheduleServer&)
{
    showErrorBox(u"QEM"_qs, u"Connection refused (Error #111)"_qs);
    return {};
}

QString alarmPopup(TForm1& form, ScheduleServer&)
{
    TForm3 popup(form);
    popup.ShowModal();
    return {};
}

QString download(TForm1&, ScheduleServer& server)
{
    server.setBehaviour({.neverAnswer = true});
    if (!server.listen())
        return u"no server"_qs;
    HttpClient client(nullptr, u"Http1"_qs);
    client.setURL(u"http://127.0.0.1:"_qs + QString::number(server.port()) +
                  u"/tv/schedules/cnn.html"_qs);
    try {
        client.Get();
    } catch (const EHttpException& e) {
        return e.message();
    }
    return {};
}

QString trayMenu(TForm1& form, ScheduleServer&)
{
    trackPopupMenu(*form.PopupMenu1, QPoint(20, 20));
    return {};
}

} // namespace

TEST_P(EndRequestTest, LeavesTheWaitAndEndsTheMessageLoopAsSulje)
{
    const auto& [wait, request] = GetParam();
    bool returned = false;
    QString outcome;
    QTimer::singleShot(0, form.get(), [&] {
        // Comes once the wait below has begun.
        QTimer::singleShot(0, request.send);
        outcome = wait.wait(*form, server);
        returned = true;
    });
    // Should the loop not end, this ends it with another code instead of hanging the test.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });

    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(returned);
    EXPECT_FALSE(form->isVisible());
    // A download cut short must not pass for a whole page.
    EXPECT_EQ(outcome, QString::fromUtf16(wait.failure));
}

INSTANTIATE_TEST_SUITE_P(
    EndRequest, EndRequestTest,
    ::testing::Combine(
        ::testing::Values(WaitCase{"messageLoop", noWait, u""}, WaitCase{"errorBox", errorBox, u""},
                          WaitCase{"alarmPopup", alarmPopup, u""},
                          WaitCase{"download", download, u"Connection aborted on request"},
                          WaitCase{"trayMenu", trayMenu, u""}),
        ::testing::Values(RequestCase{"signal", terminationSignal},
                          RequestCase{"sessionEnd", sessionEnd})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + '_' + std::get<1>(info.param).name;
    });

// A signal the program was started with ignored (nohup, a background job of a script) stays
// ignored, and every signal gets back exactly what it had; the others are still caught.
struct StartDisposition {
    const char* name;
    int signal;
    bool ignored; // else a handler of the starter's own
    int other;    // not ignored: still caught
};

extern "C" void startersOwnHandler(int) {}

class EndSignalDisposition : public ::testing::TestWithParam<StartDisposition> {
protected:
    void SetUp() override
    {
        for (const int signal : {SIGTERM, SIGHUP, SIGINT})
            ASSERT_EQ(::sigaction(signal, nullptr, &before[signal]), 0);
    }
    void TearDown() override
    {
        for (const int signal : {SIGTERM, SIGHUP, SIGINT})
            ::sigaction(signal, &before[signal], nullptr);
    }
    static struct sigaction disposition(int signal)
    {
        struct sigaction now = {};
        ::sigaction(signal, nullptr, &now);
        return now;
    }

    struct sigaction before[NSIG] = {};
};

TEST_P(EndSignalDisposition, AnIgnoredSignalStaysIgnoredAndEachGetsBackWhatItHad)
{
    const StartDisposition& c = GetParam();
    struct sigaction atStart = {};
    atStart.sa_handler = c.ignored ? SIG_IGN : startersOwnHandler;
    atStart.sa_flags = c.ignored ? 0 : SA_NODEFER;
    sigemptyset(&atStart.sa_mask);
    ASSERT_EQ(::sigaction(c.signal, &atStart, nullptr), 0);
    {
        EndRequests ends;
        std::raise(c.signal);
        EXPECT_EQ(ends.hasCome(), !c.ignored);
        if (c.ignored) {
            EXPECT_EQ(disposition(c.signal).sa_handler, SIG_IGN);
        }
        std::raise(c.other);
        EXPECT_TRUE(ends.hasCome()) << "the other signal was not caught";
    }
    const struct sigaction after = disposition(c.signal);
    EXPECT_EQ(after.sa_handler, atStart.sa_handler);
    EXPECT_EQ(after.sa_flags & SA_NODEFER, atStart.sa_flags & SA_NODEFER);
}

INSTANTIATE_TEST_SUITE_P(
    EndSignals, EndSignalDisposition,
    ::testing::Values(StartDisposition{"hupIgnoredByNohup", SIGHUP, true, SIGTERM},
                      StartDisposition{"intIgnoredInTheBackground", SIGINT, true, SIGHUP},
                      StartDisposition{"termIgnored", SIGTERM, true, SIGINT},
                      StartDisposition{"intWithTheStartersHandler", SIGINT, false, SIGTERM}),
    qem::test::rowName);

// The session manager's commit request (a checkpoint, a logout not yet certain) writes QEM.ini
// and QEM.ALS as the end does and leaves the program running; a save that fails is reported in
// the default handler's box from the message loop, not inside the session manager's call.
struct CommitCase {
    const char* name;
    bool readOnly;
};

class CommitRequestTest : public EndRequestFixture,
                          public ::testing::WithParamInterface<CommitCase> {
protected:
    QString iniPath() const { return folder.filePath(u"QEM.ini"_qs); }
    QString alarmPath() const { return folder.filePath(u"QEM.ALS"_qs); }
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Qt gives no session manager to a program outside a session; the receivers never look at it,
// so a stand-in is handed over.
void commitDataRequest()
{
    alignas(std::max_align_t) std::byte standIn[64] = {};
    ASSERT_TRUE(QMetaObject::invokeMethod(qApp, "commitDataRequest", Qt::DirectConnection,
                                          QGenericArgument("QSessionManager&", standIn)));
}

TEST_P(CommitRequestTest, SavesAsTheEndDoesAndTheProgramGoesOn)
{
    const CommitCase& c = GetParam();
    const QByteArray stored = "[H\xE4lytys]\r\nEMin=5\r\n";
    {
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(stored);
    }
    if (c.readOnly) {
        ASSERT_TRUE(QFile::setPermissions(iniPath(), QFile::ReadOwner));
    }
    form->EMinuutit->setValue(33);
    form->AlarmList->appendLine(u"20:00\tTV1\tMaanantai\tUutiset\tTietoa"_qs);

    QStringList failuresInsideTheCall{u"not run"_qs};
    QByteArray iniAfterTheCall;
    QTimer::singleShot(0, form.get(), [&] {
        commitDataRequest();
        failuresInsideTheCall = failures;
        iniAfterTheCall = read(iniPath());
        // Whatever the commit queued has run by then; 7 tells that nothing ended the loop.
        QTimer::singleShot(0, [] { QCoreApplication::exit(7); });
    });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });

    EXPECT_EQ(QApplication::exec(), 7);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(ends->hasCome()) << "taken for an end request";
    EXPECT_EQ(failuresInsideTheCall, QStringList());
    if (c.readOnly) {
        EXPECT_EQ(failures, QStringList{u"Unable to write to "_qs + iniPath() + u'.'});
        EXPECT_EQ(read(iniPath()), stored);
        EXPECT_FALSE(QFile::exists(alarmPath()));
    } else {
        EXPECT_EQ(failures, QStringList());
        // Written before the session manager's call returned.
        EXPECT_TRUE(iniAfterTheCall.contains("\r\nEMin=33\r\n")) << iniAfterTheCall.toStdString();
        EXPECT_EQ(read(alarmPath()), "20:00\tTV1\tMaanantai\tUutiset\tTietoa\r\n");
    }
}

INSTANTIATE_TEST_SUITE_P(CommitRequest, CommitRequestTest,
                         ::testing::Values(CommitCase{"writable", false},
                                           CommitCase{"readOnly", true}),
                         qem::test::rowName);
