// A termination signal while the program waits in the message loop or in a local loop of its
// own (a message box, the alarm pop-up, a download, the tray menu): the wait is left, the main
// window closed as "&Sulje" does, and the message loop returns 0 for the save. The session
// manager's quit is such a request too. A signal ignored at the start stays ignored.
#include "tests/gui/FormFixture.h"

#include "alarms/AlarmBox.h"
#include "platform/EndRequests.h"
#include "platform/Errors.h"
#include "platform/HttpClient.h"
#include "platform/MessageBoxes.h"
#include "shell/Startup.h"
#include "tools/schedule-server/ScheduleServer.h"

#include <QGuiApplication>
#include <QMenu>
#include <QTimer>

#include <csignal>
#include <functional>

#include <signal.h>

using namespace qem;

namespace {

struct WaitCase {
    const char* name;
    // Waits as the program would; the text of a failure it ended with, else "".
    std::function<QString(TForm1&, ScheduleServer&)> wait;
    const char16_t* failure;
};
void PrintTo(const WaitCase& c, std::ostream* os)
{
    *os << c.name;
}

class EndRequestTest : public FormTest, public ::testing::WithParamInterface<WaitCase> {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        ends = std::make_unique<EndRequests>();
        closeOnEndRequests(*ends, *form);
    }
    void TearDown() override
    {
        ends.reset();
        FormTest::TearDown();
    }

    std::unique_ptr<EndRequests> ends;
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
    bool returned = false;
    QString outcome;
    QTimer::singleShot(0, form.get(), [&] {
        // Comes once the wait below has begun.
        QTimer::singleShot(0, [] { std::raise(SIGTERM); });
        outcome = GetParam().wait(*form, server);
        returned = true;
    });
    // Should the loop not end, this ends it with another code instead of hanging the test.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });

    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(returned);
    EXPECT_FALSE(form->isVisible());
    // A download cut short must not pass for a whole page.
    EXPECT_EQ(outcome, QString::fromUtf16(GetParam().failure));
}

INSTANTIATE_TEST_SUITE_P(
    EndRequest, EndRequestTest,
    ::testing::Values(WaitCase{"messageLoop", noWait, u""}, WaitCase{"errorBox", errorBox, u""},
                      WaitCase{"alarmPopup", alarmPopup, u""},
                      WaitCase{"download", download, u"Connection aborted on request"},
                      WaitCase{"trayMenu", trayMenu, u""}),
    [](const auto& info) { return std::string(info.param.name); });

// A signal the program was started with ignored (nohup, a background job of a script) stays
// ignored, and every signal gets back exactly what it had; the others are still caught.
struct StartDisposition {
    const char* name;
    int signal;
    bool ignored; // else a handler of the starter's own
    int other;    // not ignored: still caught
};
void PrintTo(const StartDisposition& c, std::ostream* os)
{
    *os << c.name;
}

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
    [](const auto& info) { return std::string(info.param.name); });

TEST(EndRequestSession, TheSessionManagersQuitIsARequestReportedFromTheMessageLoop)
{
    EndRequests ends;
    int reported = 0;
    QObject::connect(&ends, &EndRequests::requested, [&] { ++reported; });
    // Qt gives no session manager to a program outside a session; the receiver never looks at
    // it, so a stand-in is handed over.
    alignas(std::max_align_t) std::byte standIn[64] = {};
    ASSERT_TRUE(QMetaObject::invokeMethod(qApp, "commitDataRequest", Qt::DirectConnection,
                                          QGenericArgument("QSessionManager&", standIn)));
    EXPECT_TRUE(ends.hasCome());
    EXPECT_EQ(reported, 0) << "reported inside the session manager's call";
    QCoreApplication::processEvents();
    EXPECT_EQ(reported, 1);
}
