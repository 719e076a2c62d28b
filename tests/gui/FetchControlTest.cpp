// The fetch button against the stand-in schedule server, reached through the Proxy setting: the
// listing and day file of a fetch, the busy state a failure leaves, the abort, the countdown, the
// byte-count progress and the taskbar flashing.
#include "tests/TableRows.h"
#include "tests/gui/FetchFixture.h"

#include "platform/Cp1252.h"
#include "platform/HttpClient.h"
#include "platform/PageBuffer.h"
#include "platform/TaskbarFlash.h"
#include "schedule/ChannelTable.h"
#include "schedule/FinnishConverter.h"
#include "schedule/InternationalConverter.h"
#include "schedule/PageAddress.h"
#include "schedule/SwedishConverter.h"
#include "tools/schedule-server/PageRoutes.h"
#include "tools/schedule-server/ScheduleServer.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QTimer>

using namespace qem;

namespace {

using qem::test::PrintTo;

// The text as the failure list receives it, with the closing full stop; the exception message
// checked in EndRequestTest.cpp has none.
const QString abortedMessage = u"Connection aborted on request."_qs;

// What the family's converter makes of the page the server gives for the row, today.
struct Listing {
    // Filled through the callback handed to the converter, not by its return value.
    QString heading;
    QStringList titles;
    QStringList infos;
    // Stays empty for the Swedish family, whose converter takes no day-file list.
    QStringList dayFile;
};

// Builds the expected result without the form or the network: the page comes straight from the
// server's route code and goes through the same converter family. When there is no page for the
// row the listing comes back empty, so a caller has to check that it holds something before
// comparing.
Listing serverListing(const FetchRow& row, const QString& dayName, const QString& date)
{
    const auto bytes = schedulePage(pagePath(row, dayName, now()), now());
    if (!bytes)
        return {};
    PageBuffer page;
    // The route code gives bytes but the buffer takes text, so the code page is decoded first.
    page.setText(decodeCp1252(*bytes));
    LineList titles, infos, dayFile;
    Listing out;
    const auto heading = [&](const QString& text) { out.heading = text; };
    const QString channel = QString::fromUtf16(row.channel);
    // The signatures differ by family: the Finnish and Swedish converters take the day name, the
    // international one the date and the row's hour offset. Hence headings such as "TV1, Tiistai
    // 16.6.2026" beside "CNN, 16.6.2026".
    switch (row.family) {
    case SourceFamily::Finnish:
        convertFinnishPage(page, titles, infos, dayFile, channel, dayName, heading);
        break;
    case SourceFamily::Swedish:
        convertSwedishPage(page, titles, infos, channel, dayName, heading);
        break;
    case SourceFamily::International:
        convertInternationalPage(page, titles, infos, dayFile, channel, date, row.hourOffset,
                                 heading);
        break;
    }
    return {out.heading, titles.lines(), infos.lines(), dayFile.lines()};
}

// Sends the form's fetches to a local server by naming it as the proxy, so the addresses the
// program asks for stay as they are and no name has to be resolved. The server starts on an
// ordinary 200 answer with the day's page; a test that wants something else calls setBehaviour
// before the click.
class FetchControlTest : public FetchFormTest {
protected:
    void SetUp() override
    {
        // The base comes first because the lines below write to the form. If listening fails, the
        // fatal assertion also keeps the test body from running.
        FetchFormTest::SetUp();
        ASSERT_TRUE(server.listen()) << server.errorString().toStdString();
        form->ProxyIP->setText(u"127.0.0.1"_qs);
        form->ProxyPort->setText(QString::number(server.port()));
    }

    // Runs what while the client waits for the server's answer.
    void whileWaiting(std::function<void()> what)
    {
        // The connection lasts as long as the server, so the function runs at each request, not
        // just the first. What it captures by reference must still be alive then.
        QObject::connect(&server, &ScheduleServer::requestReceived, &server,
                         [what = std::move(what)] { what(); });
    }

    // Like a click that arrives while a download waits: a window message of its own.
    static void clickLater(QAbstractButton* button)
    {
        // The zero timer fires once control is back in the event loop, so the click does not run
        // nested inside the signal handler that asked for it. With the button as context, the
        // click is dropped if the button is gone.
        QTimer::singleShot(0, button, [button] { button->click(); });
    }

    QStringList storedFiles() const
    {
        // A missing folder gives an empty list too, so "nothing stored" holds whether or not the
        // folder was made.
        return QDir(folder.filePath(u"tiedot"_qs)).entryList(QDir::Files);
    }

    // Puts a marker line in the list. A conversion replaces it, so finding it afterwards shows
    // that the failed or aborted fetch left the listing alone.
    void keepEarlierListing()
    {
        form->Ohjelmat->clear();
        form->Ohjelmat->appendLine(u"(earlier title)"_qs);
    }

    ScheduleServer server;
};

struct FetchRowCase {
    const char* name;
    int tab;
    const char16_t* heading;
    // The bare file name, expected to be the sole file in the store after the fetch.
    const char16_t* dayFile; // nullptr: the family stores nothing
};

class SuccessfulFetch : public FetchControlTest,
                        public ::testing::WithParamInterface<FetchRowCase> {};

} // namespace

// The click returns when the fetch is over, so the results can be checked straight after it. The
// form's lists and the stored file are compared with a conversion made separately by
// serverListing.
TEST_P(SuccessfulFetch, EndsIdleWithTheListingShownAndTheDayStored)
{
    const FetchRowCase& c = GetParam();
    // Turned on so that the empty countdown and the stopped timer2 checked below show that the end
    // of the fetch cleared them, not that they were never started.
    form->TimeoutCheck->setChecked(true);
    form->FlashCheck->setChecked(true);
    selectTab(c.tab);

    form->Button1->click();

    EXPECT_EQ(failures, QStringList());
    const std::optional<FetchRow> row = fetchRow(*familyOfTab(c.tab), channelName(c.tab));
    ASSERT_TRUE(row);
    const Listing expected = serverListing(*row, u"Tiistai"_qs, u"16.6.2026"_qs);
    // Two empty lists would compare equal, so an empty expectation must stop the test here.
    ASSERT_FALSE(expected.titles.isEmpty());
    EXPECT_EQ(form->HeadLabel1->caption(), QString::fromUtf16(c.heading));
    // The converter makes both headings, so an error in it would cancel out between them; the
    // literal from the table pins each one.
    EXPECT_EQ(expected.heading, QString::fromUtf16(c.heading));
    EXPECT_EQ(form->Ohjelmat->lines(), expected.titles);
    EXPECT_EQ(form->OhjelmaInfot->lines(), expected.infos);
    EXPECT_EQ(windowState(), idleState);
    EXPECT_EQ(status(), QString());
    EXPECT_EQ(countdown(), QString());
    EXPECT_FALSE(form->timer2->isActive());
    EXPECT_TRUE(form->FlashTimer->isActive());
    if (c.dayFile) {
        ASSERT_EQ(storedFiles(), QStringList{QString::fromUtf16(c.dayFile)});
        // Compared as bytes, so line ends and encoding count as well as the text.
        EXPECT_EQ(readFileBytes(dayFilePath(QString::fromUtf16(c.dayFile))),
                  joinLinesCrLf(expected.dayFile));
    } else {
        EXPECT_EQ(storedFiles(), QStringList());
    }
}

// The tabs cover the three converter families. The Swedish row differs twice from the others: its
// heading ends at "16.6." without a year, and its null file name demands an empty store.
INSTANTIATE_TEST_SUITE_P(
    FetchControl, SuccessfulFetch,
    ::testing::Values(FetchRowCase{"Tv1", 0, u"TV1, Tiistai 16.6.2026", u"TV1-16.6.2026.QEM"},
                      FetchRowCase{"NelonenInSlotTwo", 3, u"Nelonen, Tiistai 16.6.2026",
                                   u"Nelonen-16.6.2026.QEM"},
                      FetchRowCase{"Tv1000CinemaInSlotFour", 7, u"TV1000 Cinema, Tiistai 16.6.2026",
                                   u"TV1000 Cinema-16.6.2026.QEM"},
                      FetchRowCase{"SvtEuropaByTheFinnishFetcher", 10,
                                   u"SVT Europa, Tiistai 16.6.2026", u"SVT Europa-16.6.2026.QEM"},
                      FetchRowCase{"Svt2StoresNothing", 9, u"SVT 2, Tiistai 16.6.", nullptr},
                      FetchRowCase{"EurosportInSlotThree", 12, u"Eurosport, 16.6.2026",
                                   u"Eurosport-16.6.2026.QEM"},
                      FetchRowCase{"Cnn", 13, u"CNN, 16.6.2026", u"CNN-16.6.2026.QEM"}),
    qem::test::rowName);

// A failed download does not reset the window: it stays busy until Button3 is clicked. That click
// finds nothing left to abort, so it resets the window without adding a message, and the next
// fetch then works.
TEST_F(FetchControlTest, NotFoundLeavesTheWindowBusyUntilTheAbortWithoutASecondMessage)
{
    server.setBehaviour({.status = 404});
    selectTab(0);
    keepEarlierListing();
    // Opens the settings page first, so the checks can tell that a failed fetch leaves that page
    // and its heading in place.
    form->Button9Click();

    form->Button1->click();

    EXPECT_EQ(failures, QStringList{u"Not Found."_qs});
    EXPECT_EQ(windowState(), busyState);
    EXPECT_EQ(status(), u"Haetaan tietoja..."_qs);
    EXPECT_EQ(form->Ohjelmat->lines(), QStringList{u"(earlier title)"_qs});
    EXPECT_TRUE(form->LMDSimplePanel6->isVisible());
    EXPECT_FALSE(form->LMDSimplePanel4->isVisible());
    EXPECT_EQ(form->HeadLabel1->caption(), u"Asetukset"_qs) << "the heading waits for a listing";
    EXPECT_EQ(storedFiles(), QStringList());

    form->Button3->click();

    EXPECT_EQ(failures.size(), 1);
    EXPECT_EQ(windowState(), idleState);
    EXPECT_EQ(status(), QString());

    // Back to the ordinary answer. The failure count of 1 below is still the 404 from before.
    server.setBehaviour({});
    form->Button1->click();
    EXPECT_EQ(failures.size(), 1);
    EXPECT_EQ(storedFiles(), QStringList{u"TV1-16.6.2026.QEM"_qs});
}

TEST_F(FetchControlTest, AnAnswerThatIsNoHttpFailsAtOnceAndStoresNothing)
{
    server.setBehaviour({.fault = AnswerFault::NotHttp});
    selectTab(0);
    keepEarlierListing();

    form->Button1->click();

    EXPECT_EQ(failures, QStringList{u"Invalid answer from the server."_qs});
    EXPECT_EQ(server.requests().size(), 1) << "the request is not sent again";
    // As after the 404, the error alone does not bring the window back to idle.
    EXPECT_EQ(windowState(), busyState);
    EXPECT_EQ(form->Ohjelmat->lines(), QStringList{u"(earlier title)"_qs});
    EXPECT_EQ(storedFiles(), QStringList());
}

namespace {

// Downloads that fail once the answer has begun: an answer cut inside its head, and a page
// file whose writes fail as on a full disk, for a page within the file's buffer (the failure
// comes at its close) and for a longer one (while it arrives).
struct KeptDayCase {
    const char* name;
    ServerBehaviour behaviour;
    // Makes tmp2, the file the page is received into, a link to /dev/full.
    bool pageFileOnAFullDisk;
    const char16_t* message;
};

class StoredDayKept : public FetchControlTest, public ::testing::WithParamInterface<KeptDayCase> {};

} // namespace

// The stored day must survive a download that breaks off after the answer has begun, and so must
// the listing already on screen.
TEST_P(StoredDayKept, AFailedDownloadLeavesTheDayFileByteForByte)
{
    const KeptDayCase& c = GetParam();
    const QString stored = dayFilePath(u"CNN-16.6.2026.QEM"_qs);
    const QByteArray listing = "CNN, 16.6.2026\r\n00:00 World News\r\n"
                               "The latest news from around the world.\r\n";
    // Must come before the tab is selected: selecting it shows the stored day, and those lines are
    // what the test later expects to find unchanged.
    writeFileAtomically(stored, listing);
    if (c.pageFileOnAFullDisk) {
        // /dev/full can be opened, but writing to it fails for lack of space. The link has to
        // exist before the fetch opens tmp2.
        ASSERT_TRUE(QFile::link(u"/dev/full"_qs, temp.filePath(u"tmp2"_qs)));
    }
    server.setBehaviour(c.behaviour);
    selectTab(13); // CNN: Http2 into tmp2
    const QStringList shown = form->Ohjelmat->lines();
    ASSERT_FALSE(shown.isEmpty());

    form->Button1->click();

    EXPECT_EQ(failures, QStringList{QString::fromUtf16(c.message)});
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(readFileBytes(stored), listing);
    EXPECT_EQ(storedFiles(), QStringList{u"CNN-16.6.2026.QEM"_qs});
    EXPECT_EQ(form->Ohjelmat->lines(), shown);
    EXPECT_EQ(windowState(), busyState);
    // The client must not go on pointing at the stream of a download that has ended.
    EXPECT_EQ(form->Http2->RcvdStream(), nullptr);
}

// The first row's head lacks the blank line that would end it. The default page of some 6 kB fits
// the 16 kB buffer, so nothing reaches the device until the close; 256 * 1024 = 262144 bytes
// overflow it, so the write fails while data still arrives.
INSTANTIATE_TEST_SUITE_P(
    FetchControl, StoredDayKept,
    ::testing::Values(KeptDayCase{"HeadCutShort",
                                  {.rawAnswer = "HTTP/1.0 200 OK\r\nServer: x\r\n"},
                                  false,
                                  u"Connection reset by peer (Error #104)"},
                      // The day's page, some 6 kB: QFile buffers 16 kB.
                      KeptDayCase{"PageWithinTheFileBuffer", {}, true, u"Stream write error."},
                      KeptDayCase{"PageBeyondTheFileBuffer",
                                  {.body = QByteArray(256 * 1024, 'x')},
                                  true,
                                  u"Stream write error."}),
    qem::test::rowName);

TEST_F(FetchControlTest, AbortDuringASlowAnswerConvertsNothing)
{
    // The server sends 300 bytes and holds the rest until releaseChunk, which this test does not
    // call. The download therefore cannot finish by itself, and the abort surely meets it halfway.
    server.setBehaviour({.chunkSizes = {300}, .chunksOnRelease = true});
    form->FlashCheck->setChecked(true);
    selectTab(4);
    keepEarlierListing();
    QString stateWhileWaiting, statusWhileWaiting;
    // Starts as true so that the check below fails if the handler is not reached at all.
    bool countdownRan = true;
    QObject::connect(form->Http3.get(), &HttpClient::OnDocData, form.get(), [&] {
        stateWhileWaiting = windowState();
        statusWhileWaiting = status();
        countdownRan = form->timer2->isActive() || !countdown().isEmpty();
        clickLater(form->Button3);
    });

    form->Button1->click();

    EXPECT_EQ(stateWhileWaiting, busyState);
    EXPECT_EQ(statusWhileWaiting, u"Haetaan tietoja..."_qs);
    EXPECT_FALSE(countdownRan) << "the time-out option is off";
    EXPECT_EQ(failures, QStringList{abortedMessage});
    EXPECT_EQ(windowState(), idleState);
    EXPECT_EQ(status(), QString());
    EXPECT_EQ(form->Ohjelmat->lines(), QStringList{u"(earlier title)"_qs});
    EXPECT_EQ(storedFiles(), QStringList());
    EXPECT_EQ(form->Http3->RcvdStream(), nullptr);
    // The abort goes through the same reset as a finished fetch, which sets the count to 9 and,
    // with the option on, starts the flashing.
    EXPECT_EQ(form->FlashCount, 9);
    EXPECT_TRUE(form->FlashTimer->isActive());
}

// Drives the countdown by calling its tick by hand while the client waits for an answer that does
// not come, so the test need not last 15 seconds.
TEST_F(FetchControlTest, TheCountdownCutsTheFetchOffAndTheMessageFollowsTheReset)
{
    server.setBehaviour({.neverAnswer = true});
    form->TimeoutCheck->setChecked(true);
    form->KSekunnit->setValue(15);
    QString statusAtMessage;
    // Takes the place of the fixture's presenter, so it has to fill the failure list itself; it
    // also notes the status text at the moment the message appears.
    setErrorPresenter([&](const QString& text) {
        failures.append(text);
        statusAtMessage = status();
    });
    QStringList countdowns;
    QString stateBeforeLastTick, stateAfterLastTick, countdownAfterLastTick;
    whileWaiting([&] {
        countdowns.append(countdown());
        // The entry above records "15.." before any tick; these 14 ticks add "14.." down to "1..",
        // 15 entries in all. The fifteenth tick, made after the loop, is the one that cuts the
        // fetch off.
        for (int tick = 1; tick < 15; ++tick) {
            form->Timer2Timer();
            countdowns.append(countdown());
            // The running countdown keeps its start; the time-out text reads the page anew.
            if (tick == 1)
                form->KSekunnit->setValue(30);
        }
        stateBeforeLastTick = windowState();
        form->Timer2Timer();
        stateAfterLastTick = windowState();
        countdownAfterLastTick = countdown();
    });
    selectTab(13);

    form->Button1->click();

    QStringList expected;
    for (int n = 15; n >= 1; --n)
        expected.append(QString::number(n) + u"..");
    EXPECT_EQ(countdowns, expected);
    EXPECT_EQ(stateBeforeLastTick, busyState);
    EXPECT_EQ(stateAfterLastTick, idleState);
    EXPECT_EQ(countdownAfterLastTick, QString());
    const QString timeOut =
        u"Haku keskeytetty: tietoja ei saatu halutussa ajassa (30 sekunnissa)"_qs;
    EXPECT_EQ(status(), timeOut);
    EXPECT_FALSE(form->timer2->isActive());
    // One message only: the time-out speaks through the status line, and the box comes from the
    // download that was cut off.
    EXPECT_EQ(failures, QStringList{abortedMessage});
    EXPECT_EQ(statusAtMessage, timeOut) << "the message box comes after the reset";
    EXPECT_EQ(storedFiles(), QStringList());
}

// The proxy fields are read when a fetch starts, so a change needs no restart or separate
// confirmation. The first fetch runs without a proxy and fails, the second with one and succeeds.
TEST_F(FetchControlTest, AProxyTypedOnTheSettingsPageTakesEffectWithTheNextFetch)
{
    form->ProxyIP->setText(QString());
    selectTab(0);

    form->Button1->click();

    // Without a proxy the client asks for the server's own name, which never resolves.
    EXPECT_EQ(failures, QStringList{u"can't resolve hostname to IP address."_qs});
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(windowState(), busyState);

    // Clears the busy state the failed fetch left before the next one is started.
    form->Button3->click();
    form->ProxyIP->setText(u"127.0.0.1"_qs);
    form->Button1->click();

    EXPECT_EQ(failures.size(), 1);
    ASSERT_EQ(server.requests().size(), 1);
    // Tab 0 fetches through Http1, yet the setting must have reached the other three clients too.
    for (const HttpClient* client :
         {form->Http1.get(), form->Http2.get(), form->Http3.get(), form->Http4.get()}) {
        EXPECT_EQ(client->Proxy(), u"127.0.0.1"_qs);
        EXPECT_EQ(client->ProxyPort(), QString::number(server.port()));
    }
    EXPECT_EQ(windowState(), idleState);
}

TEST_F(FetchControlTest, WithoutASelectedTabTheFetchButtonDoesNothing)
{
    // An index of -1 means no tab is selected, so there is no channel to fetch.
    form->notebok->setTabIndex(-1);
    form->Button9Click();

    form->Button1->click();

    EXPECT_EQ(failures, QStringList());
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(windowState(), idleState);
    EXPECT_EQ(status(), QString());
    // LMDSimplePanel4 is showing after this click, whereas the failed fetch in the 404 test leaves
    // LMDSimplePanel6 in front.
    EXPECT_TRUE(form->LMDSimplePanel4->isVisible());
}

namespace {

struct ProgressCase {
    const char* name;
    int tab;
    // The component name by which the test finds the client that serves this tab.
    const char16_t* client;
    bool progressOption;
};

class FetchProgress : public FetchControlTest,
                      public ::testing::WithParamInterface<ProgressCase> {};

} // namespace

// Each client has its own data handler, and the count shown must be that of the client at work.
// With the option off the text stays the same at each step.
TEST_P(FetchProgress, NamesTheBytesOfTheHandlersOwnClient)
{
    const ProgressCase& c = GetParam();
    // Sizes of single pieces: 300, then 450, then whatever remains of the page. The status shows
    // running totals, so the second reads 300 + 450 = 750.
    server.setBehaviour({.chunkSizes = {300, 450}, .chunksOnRelease = true});
    form->ProgCheck->setChecked(c.progressOption);
    auto* client = qobject_cast<HttpClient*>(form->findComponent(c.client));
    ASSERT_NE(client, nullptr);
    QStringList seen;
    // Slots run in the order they were connected, so this one sees the status after the form's
    // earlier handler has set it. Releasing the next piece here keeps the download going; without
    // it the fetch would wait on.
    QObject::connect(client, &HttpClient::OnDocData, form.get(), [&] {
        seen.append(status());
        server.releaseChunk();
    });
    selectTab(c.tab);

    form->Button1->click();

    EXPECT_EQ(failures, QStringList());
    ASSERT_EQ(seen.size(), 3);
    const auto progress = [&](qint64 bytes) {
        return c.progressOption ? u"Haetaan tietoja ("_qs + QString::number(bytes) + u"b)..."_qs
                                : u"Haetaan tietoja..."_qs;
    };
    // The last total is taken from the client, as the length of the page is not fixed by this
    // test.
    EXPECT_EQ(seen, (QStringList{progress(300), progress(750), progress(client->RcvdCount())}));
    EXPECT_EQ(status(), QString()) << "the converter's reset empties it";
}

INSTANTIATE_TEST_SUITE_P(FetchControl, FetchProgress,
                         ::testing::Values(ProgressCase{"Http1", 0, u"Http1", true},
                                           ProgressCase{"Http2", 2, u"Http2", true},
                                           ProgressCase{"Http3", 4, u"Http3", true},
                                           ProgressCase{"Http4", 6, u"Http4", true},
                                           ProgressCase{"OptionOff", 0, u"Http1", false}),
                         qem::test::rowName);

namespace {

struct FlashCase {
    const char* name;
    bool flashOption;
    bool applicationActive;
    int flashes;
};

// Needs no server, since the flashing is started by a reset and not by a download.
class TaskbarFlashing : public FetchFormTest, public ::testing::WithParamInterface<FlashCase> {};

} // namespace

TEST_P(TaskbarFlashing, RunsNineTicksAfterAResetAndFlashesOnlyInTheBackground)
{
    const FlashCase& c = GetParam();
    form->FlashCheck->setChecked(c.flashOption);

    // The abort after a failed download: a reset with nothing to abort.
    form->Button3Click();

    EXPECT_EQ(form->FlashCount, 9);
    // The reset sets the count to 9 whatever the option says; the option decides whether the timer
    // runs.
    ASSERT_EQ(form->FlashTimer->isActive(), c.flashOption);
    if (!c.flashOption)
        return;
    // Set after the reset and before the ticks. The count runs down in both cases, but a tick
    // flashes only while the application is not active.
    QApplication::setActiveWindow(c.applicationActive ? form.get() : nullptr);
    ASSERT_EQ(isApplicationActive(), c.applicationActive);
    // The counter is not reset for the test, so the growth is measured and not the value.
    const int before = flashWindowCount();
    // Eight ticks take the count from 9 to 1 with the timer still running; the ninth, below,
    // brings it to 0 and stops the timer.
    for (int tick = 1; tick < 9; ++tick)
        form->FlashTimerTimer();
    EXPECT_TRUE(form->FlashTimer->isActive());
    form->FlashTimerTimer();
    EXPECT_FALSE(form->FlashTimer->isActive());
    EXPECT_EQ(form->FlashCount, 0);
    EXPECT_EQ(flashWindowCount() - before, c.flashes);
}

INSTANTIATE_TEST_SUITE_P(FetchControl, TaskbarFlashing,
                         ::testing::Values(FlashCase{"InTheBackground", true, false, 9},
                                           FlashCase{"InTheForeground", true, true, 0},
                                           FlashCase{"OptionOff", false, false, 0}),
                         qem::test::rowName);
