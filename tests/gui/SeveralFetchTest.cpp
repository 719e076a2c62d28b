// The fetch of all channels and the week fetch against the stand-in schedule server: which basic
// channels and days are fetched in which order, what the window shows afterwards, a failure that
// ends the whole run, and the flash option the week fetch sets back.
#include "tests/TableRows.h"
#include "tests/gui/FetchFixture.h"

#include "schedule/ChannelTable.h"
#include "schedule/PageAddress.h"
#include "shell/WeekCalendar.h"
#include "tools/schedule-server/ScheduleServer.h"

#include <QAction>
#include <QTimer>

using namespace qem;

namespace {

using qem::test::PrintTo;

// A Sunday, and the Tuesday after it, of week 25: Monday to Sunday are 15.6. to 21.6.2026.
const QDate sunday(2026, 6, 14);
const QDate tuesday(2026, 6, 16);
// Monday comes first here, unlike in SelectedWeekday, where Sunday is 1. The names and the dates
// below match position by position.
const QStringList weekDays = {u"Maanantai"_qs, u"Tiistai"_qs,  u"Keskiviikko"_qs, u"Torstai"_qs,
                              u"Perjantai"_qs, u"Lauantai"_qs, u"Sunnuntai"_qs};
const QStringList weekDates = {u"15.6.2026"_qs, u"16.6.2026"_qs, u"17.6.2026"_qs, u"18.6.2026"_qs,
                               u"19.6.2026"_qs, u"20.6.2026"_qs, u"21.6.2026"_qs};

// Runs the real window against a local server and offers two independent records of a run: the
// requests the server received and the day files left on disk. Comparing both tells a page that
// was only asked for from one that was also stored.
class SeveralFetchTest : public FetchFormTest {
protected:
    void SetUp() override
    {
        FetchFormTest::SetUp();
        // The server has to listen before its port can be read and put in the proxy field below.
        ASSERT_TRUE(server.listen()) << server.errorString().toStdString();
        // The window's own proxy settings lead its downloads to the local server, so the page
        // addresses stay the real ones and can be recognised by pageOf.
        form->ProxyIP->setText(u"127.0.0.1"_qs);
        form->ProxyPort->setText(QString::number(server.port()));
        // Notes the state of the flash option at the moment each request arrives, since a look
        // after the run could not show that it had been switched off in between.
        QObject::connect(&server, &ScheduleServer::requestReceived, &server,
                         [this] { flashOptionAtRequests.append(form->FlashCheck->isChecked()); });
        startOn(tuesday);
    }

    // As the start-up leaves the window: today chosen and marked, the items of the days before
    // it disabled, the first tab shown.
    void startOn(QDate day)
    {
        // The day is captured by value because the clock function is still called after startOn
        // has returned. The fixed time keeps dates and page addresses the same on every run.
        setClockForTesting([day] { return QDateTime(day, QTime(18, 0)); });
        form->WeekDates->setLines(weekDatesOf(day));
        form->SelectedDate = dateText(day);
        form->SelectedWeekday = weekdayNumber(day);
        dayItem(dayMenuItemOfWeekday(form->SelectedWeekday))->setChecked(true);
        for (int item = 0; item < pastDayItemCount(form->SelectedWeekday); ++item)
            dayItem(item)->setEnabled(false);
        // The click handler is called directly and last, when the date, the weekday and the tab
        // are already in place for it.
        form->notebok->setTabIndex(0);
        form->notebokClick();
    }

    QAction* dayItem(int row) const
    {
        // The row is a position in the table of day menu items, not a weekday number; callers that
        // have a weekday convert it with dayMenuItemOfWeekday first.
        return qobject_cast<QAction*>(form->findComponent(dayMenuItems[row].name));
    }

    // As the settings load sets them: the channels checked in the list and only their tabs
    // shown; or, as the window is laid out, every tab shown whatever is checked.
    void useChannels(const QList<int>& inUse, bool tabsAsLaidOut = false)
    {
        // The tabs are set separately because setChecked does not touch them. With only channel 0
        // in use and tabsAsLaidOut true, channel 1 is unchecked but its tab is still shown, which
        // lets a test tell which of the two the fetch goes by.
        for (int channel = 0; channel < channelCount; ++channel) {
            form->Valitutlist->setChecked(channel, inUse.contains(channel));
            form->notebok->setTabVisible(channel, tabsAsLaidOut || inUse.contains(channel));
        }
    }

    // Fails the download of the request with this number, counted from 1; the others succeed.
    void failRequest(int number, bool byAbort)
    {
        // Has to be called before the run starts, because the behaviour is chosen anew as each
        // request arrives.
        QObject::connect(
            &server, &ScheduleServer::requestReceived, &server, [this, number, byAbort] {
                // The arriving request is already in the list, so number 3 matches when the size
                // is 3. Requests before and after it get the default behaviour. For an abort the
                // server stays silent, so that the download is still waiting when the click on
                // Button3 comes from the event loop.
                const bool failing = server.requests().size() == number;
                server.setBehaviour(!failing  ? ServerBehaviour{}
                                    : byAbort ? ServerBehaviour{.neverAnswer = true}
                                              : ServerBehaviour{.status = 404});
                // The abort is a click that arrives while the download waits.
                if (failing && byAbort)
                    QTimer::singleShot(0, form->Button3, [this] { form->Button3->click(); });
            });
    }

    // The pages asked for, each as its basic channel and Finnish day name.
    QStringList fetchedPages() const
    {
        // The server's order of arrival is kept, as the tests compare the sequence and not just
        // the set of pages.
        QStringList pages;
        for (const ReceivedRequest& request : server.requests())
            pages.append(pageOf(request.target));
        return pages;
    }

    static QString pageOf(const QByteArray& target)
    {
        // Works backwards by building the address of every basic channel and weekday until one
        // equals the target. The same fixed clock serves here and in the window, so the addresses
        // agree. A target that fits none is returned as it is and shows up in the failed
        // comparison.
        for (int channel = 0; channel < basicChannelCount; ++channel) {
            const auto row = fetchRow(SourceFamily::Finnish, channelName(channel));
            for (const QString& day : weekDays)
                if (pageAddress(*row, day, now()).toLatin1() == target)
                    return channelName(channel) + u' ' + day;
        }
        return QString::fromLatin1(target);
    }

    QStringList storedFiles() const
    {
        // Sorted because the files on disk carry no fetch order; dayFilesOf sorts its expected
        // names the same way.
        QStringList files = QDir(folder.filePath(u"tiedot"_qs)).entryList(QDir::Files);
        files.sort();
        return files;
    }

    ScheduleServer server;
    QList<bool> flashOptionAtRequests;
};

// The channels for each of the days, in the order the days and the channels are taken.
QStringList pagesOf(const QStringList& channels, const QStringList& days)
{
    // The days form the outer loop: TV1 and TV2 for Monday and Tuesday give TV1 Maanantai, TV2
    // Maanantai, TV1 Tiistai, TV2 Tiistai. An empty channel list gives no pages, whatever the
    // days.
    QStringList pages;
    for (const QString& day : days)
        for (const QString& channel : channels)
            pages.append(channel + u' ' + day);
    return pages;
}

QStringList dayFilesOf(const QStringList& channels, const QStringList& dates)
{
    // A day file is named after channel and date, as in TV1-18.6.2026.QEM. Sorting compares text,
    // so the result is in neither date nor fetch order.
    QStringList files;
    for (const QString& date : dates)
        for (const QString& channel : channels)
            files.append(channel + u'-' + date + u".QEM");
    files.sort();
    return files;
}

struct FetchAllRow {
    const char* name;
    QList<int> inUse;
    QStringList fetched; // channels, in order
    // The tab of the last channel fetched, or 13, where the test starts, when nothing is fetched.
    int tabAfter;
    bool tabsAsLaidOut = false;
};

class FetchOfAllChannels : public SeveralFetchTest,
                           public ::testing::WithParamInterface<FetchAllRow> {};

} // namespace

TEST_P(FetchOfAllChannels, FetchesTheBasicChannelsInUseForTheSelectedDay)
{
    const FetchAllRow& row = GetParam();
    form->FlashCheck->setChecked(true);
    // Starting on a tab that is no basic channel makes it visible whether the run moved the
    // selection.
    form->notebok->setTabIndex(13);
    useChannels(row.inUse, row.tabsAsLaidOut);
    // Thursday is chosen while the clock says Tuesday, so a fetch that used today's date would ask
    // for the wrong pages and store the wrong files.
    form->torstai1Click();
    form->Button9Click();

    // The click returns only when the whole run is over, so the checks need no waiting.
    form->Button2->click();

    EXPECT_EQ(failures, QStringList());
    EXPECT_EQ(fetchedPages(), pagesOf(row.fetched, {u"Torstai"_qs}));
    EXPECT_EQ(storedFiles(), dayFilesOf(row.fetched, {u"18.6.2026"_qs}));
    EXPECT_EQ(form->notebok->tabIndex(), row.tabAfter);
    EXPECT_EQ(form->SelectedDate, u"18.6.2026"_qs) << "the selected day stays";
    EXPECT_TRUE(form->torstai1->isChecked());
    // Button9Click came just before the fetch, yet the run has to end with this panel in view and
    // LMDSimplePanel4, which holds the settings groups, hidden.
    EXPECT_TRUE(form->LMDSimplePanel6->isVisible());
    EXPECT_FALSE(form->LMDSimplePanel4->isVisible());
    EXPECT_EQ(windowState(), idleState);
    EXPECT_TRUE(form->FlashCheck->isChecked()) << "the fetch of all channels leaves it alone";
    // The option alone starts no flashing; at least one page must have been fetched.
    EXPECT_EQ(form->FlashTimer->isActive(), !row.fetched.isEmpty());
    // The guard is needed because last() must not be called on an empty list.
    if (!row.fetched.isEmpty()) {
        EXPECT_EQ(form->HeadLabel1->caption(), row.fetched.last() + u", Torstai 18.6.2026"_qs);
        EXPECT_FALSE(form->Ohjelmat->lines().isEmpty());
    }
}

// Channels 0 to 3 are the basic ones. Checking 8 or 13 as well adds no request, and checking only
// those leaves the tab at 13. The row with the tabs as laid out shows all of them but still
// fetches TV1 alone, because only its box is checked.
INSTANTIATE_TEST_SUITE_P(
    SeveralFetch, FetchOfAllChannels,
    ::testing::Values(
        FetchAllRow{
            "AllFourInUse", {0, 1, 2, 3}, {u"TV1"_qs, u"TV2"_qs, u"MTV3"_qs, u"Nelonen"_qs}, 3},
        FetchAllRow{"Tv2NotInUseIsSkipped", {0, 2, 3}, {u"TV1"_qs, u"MTV3"_qs, u"Nelonen"_qs}, 3},
        FetchAllRow{"OnlyMtv3", {2}, {u"MTV3"_qs}, 2},
        FetchAllRow{"OtherChannelsTakeNoPart", {0, 8, 13}, {u"TV1"_qs}, 0},
        FetchAllRow{"TheCheckNotTheShownTabCounts", {0}, {u"TV1"_qs}, 0, true},
        FetchAllRow{"NoBasicChannelInUse", {8, 13}, {}, 13}),
    qem::test::rowName);

namespace {

// fetched lists the channels of a single day; the test multiplies them by the seven weekdays to
// get the pages and files of the run.
struct WeekRow {
    const char* name;
    QDate today;
    QList<int> inUse;
    bool flashOption;
    QStringList fetched; // channels of each day, in order
    int tabAfter;
    const char16_t* heading;
    bool internationalTabs;
};

class WeekFetch : public SeveralFetchTest, public ::testing::WithParamInterface<WeekRow> {};

} // namespace

TEST_P(WeekFetch, FetchesEachDayMondayToSundayAndEndsOnSunday)
{
    const WeekRow& row = GetParam();
    // SetUp has already started the window on Tuesday, so only a row with another day has to start
    // it again.
    if (row.today != tuesday)
        startOn(row.today);
    form->FlashCheck->setChecked(row.flashOption);
    form->notebok->setTabIndex(13);
    useChannels(row.inUse);
    form->Button9Click();

    form->Button6->click();

    EXPECT_EQ(failures, QStringList());
    // On Tuesday the menu item for Monday is disabled, but the week fetch still has to take
    // Monday.
    EXPECT_EQ(fetchedPages(), pagesOf(row.fetched, weekDays)) << "past days' items are disabled";
    EXPECT_EQ(storedFiles(), dayFilesOf(row.fetched, weekDates));
    EXPECT_EQ(form->HeadLabel2->caption(), u"Viikon tietojen haku valmis."_qs);
    EXPECT_TRUE(form->Sunnuntai1->isChecked());
    EXPECT_EQ(form->SelectedDate, u"21.6.2026"_qs);
    // Weekday numbers begin with Sunday as 1, although the run takes Sunday last.
    EXPECT_EQ(form->SelectedWeekday, 1);
    EXPECT_EQ(form->notebok->tabIndex(), row.tabAfter);
    EXPECT_EQ(form->HeadLabel1->caption(), QString::fromUtf16(row.heading));
    for (int tab : {11, 12, 13})
        EXPECT_EQ(form->notebok->isTabEnabled(tab), row.internationalTabs) << tab;
    EXPECT_TRUE(form->LMDSimplePanel6->isVisible());
    EXPECT_EQ(windowState(), idleState);
    // One entry per request, all false: two channels give 14 entries, and no channel gives an
    // empty list. The option is off during the downloads even when the user had it on.
    EXPECT_EQ(flashOptionAtRequests, QList<bool>(row.fetched.size() * 7, false));
    // The option is back at its starting value, but that must not start the flashing afterwards.
    EXPECT_EQ(form->FlashCheck->isChecked(), row.flashOption);
    EXPECT_FALSE(form->FlashTimer->isActive()) << "neither the downloads nor the end flash";
}

// Started on Sunday 14.6., the run covers 15.6. to 21.6., the same week as from Tuesday. With no
// basic channel in use it still steps on to Sunday, but the tab stays at 13, so the heading is
// that of CNN without data.
INSTANTIATE_TEST_SUITE_P(
    SeveralFetch, WeekFetch,
    ::testing::Values(
        WeekRow{"TwoBasicChannelsWithTheFlashOptionOn",
                tuesday,
                {0, 3, 12},
                true,
                {u"TV1"_qs, u"Nelonen"_qs},
                3,
                u"Nelonen, Sunnuntai 21.6.2026",
                false},
        WeekRow{
            "OnlyMtv3", tuesday, {2}, false, {u"MTV3"_qs}, 2, u"MTV3, Sunnuntai 21.6.2026", false},
        WeekRow{"OnASundayTheWeekThatFollows",
                sunday,
                {0},
                true,
                {u"TV1"_qs},
                0,
                u"TV1, Sunnuntai 21.6.2026",
                true},
        WeekRow{"NoBasicChannelInUseOnlyStepsThroughTheDays",
                tuesday,
                {8},
                true,
                {},
                13,
                u"CNN - Valitun päivän tietoja ei ole haettu (Sunnuntai 21.6.2026)",
                false}),
    qem::test::rowName);

// The option returns to its value from before the run, so a tick made in the middle is lost when
// the run ends.
TEST_F(SeveralFetchTest, WeekFetchSetsBackTheFlashOptionTheUserTickedOnTheWay)
{
    useChannels({0, 1});
    // The tick is made when the second of 14 requests arrives, two channels for seven days, so
    // there are downloads left to finish with the option on.
    QObject::connect(&server, &ScheduleServer::requestReceived, &server, [this] {
        if (server.requests().size() == 2)
            form->FlashCheck->setChecked(true);
    });

    form->Button6->click();

    EXPECT_EQ(failures, QStringList());
    EXPECT_EQ(server.requests().size(), 14);
    EXPECT_TRUE(form->FlashTimer->isActive()) << "the later downloads started the flashing";
    EXPECT_FALSE(form->FlashCheck->isChecked());
}

namespace {

// fetched includes the page that failed, because the server did receive the request; stored leaves
// it out, because no file was written for it.
struct FailureRow {
    const char* name;
    // A pointer to a member, so that one test body can press either fetch button on the form each
    // test creates.
    ExplorerButton* TForm1::*button;
    int failingRequest;
    bool byAbort;
    const char16_t* message;
    QStringList fetched; // channel and day
    QStringList stored;
    int tab;
    const char16_t* date;
    const char16_t* dayItem;
    const char16_t* heading;
    const char16_t* status;
    // Differs by kind of failure: after a 404 answer the busy state and its status text remain,
    // while an abort brings back the idle state with an empty status.
    bool busy;
    bool flashing;
};

class FailureInTheMiddle : public SeveralFetchTest,
                           public ::testing::WithParamInterface<FailureRow> {};

} // namespace

TEST_P(FailureInTheMiddle, EndsTheRunWithOneMessageAndTheFlashOptionAsAtTheStart)
{
    const FailureRow& row = GetParam();
    form->FlashCheck->setChecked(true);
    useChannels({0, 1, 2, 3});
    // Connected before the click, as the whole run takes place inside it.
    failRequest(row.failingRequest, row.byAbort);

    (form.get()->*row.button)->click();

    EXPECT_EQ(failures, QStringList{QString::fromUtf16(row.message)});
    EXPECT_EQ(fetchedPages(), row.fetched);
    // The row is const, so a copy is sorted. The abort row needs this, since it adds Wednesday's
    // files after a list that is already sorted.
    QStringList stored = row.stored;
    stored.sort();
    EXPECT_EQ(storedFiles(), stored);
    EXPECT_EQ(form->notebok->tabIndex(), row.tab);
    EXPECT_EQ(form->SelectedDate, QString::fromUtf16(row.date));
    EXPECT_TRUE(qobject_cast<QAction*>(form->findComponent(row.dayItem))->isChecked());
    // The run selects the channel and day before it downloads, so the heading already names the
    // failed page and says that its data has not been fetched.
    EXPECT_EQ(form->HeadLabel1->caption(), QString::fromUtf16(row.heading))
        << "what the day view loaded before the failed download";
    EXPECT_EQ(status(), QString::fromUtf16(row.status));
    EXPECT_EQ(windowState(), row.busy ? busyState : idleState);
    // Holds for both buttons: the week fetch has to give the option back when it fails as well as
    // when it completes.
    EXPECT_TRUE(form->FlashCheck->isChecked());
    EXPECT_EQ(form->FlashTimer->isActive(), row.flashing);
}

// With four channels a day, requests 1 to 8 cover Monday and Tuesday, and 9, 10 and 11 are TV1,
// TV2 and MTV3 on Wednesday. Aborting number 11 thus leaves ten files. Only the fetch of all
// channels ends flashing: it keeps the option on, and TV1 had succeeded before TV2 failed.
INSTANTIATE_TEST_SUITE_P(
    SeveralFetch, FailureInTheMiddle,
    ::testing::Values(
        FailureRow{"WeekFetchNotFoundAtTheThirdDownload",
                   &TForm1::Button6,
                   3,
                   false,
                   u"Not Found.",
                   {u"TV1 Maanantai"_qs, u"TV2 Maanantai"_qs, u"MTV3 Maanantai"_qs},
                   {u"TV1-15.6.2026.QEM"_qs, u"TV2-15.6.2026.QEM"_qs},
                   2,
                   u"15.6.2026",
                   u"Maanantai1",
                   u"MTV3 - Valitun päivän tietoja ei ole haettu (Maanantai 15.6.2026)",
                   u"Haetaan tietoja...",
                   true,
                   false},
        FailureRow{
            "WeekFetchAbortDuringWednesdayMtv3", &TForm1::Button6, 11, true,
            u"Connection aborted on request.",
            pagesOf({u"TV1"_qs, u"TV2"_qs, u"MTV3"_qs, u"Nelonen"_qs},
                    {u"Maanantai"_qs, u"Tiistai"_qs}) +
                QStringList{u"TV1 Keskiviikko"_qs, u"TV2 Keskiviikko"_qs, u"MTV3 Keskiviikko"_qs},
            dayFilesOf({u"TV1"_qs, u"TV2"_qs, u"MTV3"_qs, u"Nelonen"_qs},
                       {u"15.6.2026"_qs, u"16.6.2026"_qs}) +
                QStringList{u"TV1-17.6.2026.QEM"_qs, u"TV2-17.6.2026.QEM"_qs},
            2, u"17.6.2026", u"Keskiviikko1",
            u"MTV3 - Valitun päivän tietoja ei ole haettu (Keskiviikko 17.6.2026)", u"", false,
            false},
        FailureRow{"FetchOfAllChannelsNotFoundAtTv2",
                   &TForm1::Button2,
                   2,
                   false,
                   u"Not Found.",
                   {u"TV1 Tiistai"_qs, u"TV2 Tiistai"_qs},
                   {u"TV1-16.6.2026.QEM"_qs},
                   1,
                   u"16.6.2026",
                   u"Tiistai1",
                   u"TV2 - Valitun päivän tietoja ei ole haettu (Tiistai 16.6.2026)",
                   u"Haetaan tietoja...",
                   true,
                   true}),
    qem::test::rowName);
