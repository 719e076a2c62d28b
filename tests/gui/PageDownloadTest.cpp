// Downloading a schedule page into its work slot through the stand-in server, as the fetchers
// do: which slot and file a row uses, the temporary file's life, failures that load nothing.
#include "schedule/PageDownload.h"
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "platform/Cp1252.h"
#include "platform/Errors.h"
#include "platform/HttpClient.h"
#include "platform/LineList.h"
#include "platform/PageBuffer.h"
#include "platform/TextFile.h"
#include "tests/Printers.h"
#include "tools/schedule-server/PageRoutes.h"
#include "tools/schedule-server/ScheduleServer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace qem;

namespace {

// The four work slots of the main window, with the proxy the fetch control sets.
struct Slots {
    // Fills each slot with old contents, so that a test can tell three outcomes apart: newly
    // loaded, emptied, and never touched.
    explicit Slots(quint16 proxyPort)
    {
        for (int i = 0; i < 4; ++i) {
            const QString n = QString::number(i + 1);
            clients[i] = std::make_unique<HttpClient>(nullptr, u"Http"_qs + n);
            // Requests go to the local server as their proxy, so the .invalid host names in the
            // addresses need not be resolved.
            clients[i]->setProxy(u"127.0.0.1"_qs);
            clients[i]->setProxyPort(QString::number(proxyPort));
            pages[i] = std::make_unique<PageBuffer>(nullptr, u"TextEdit"_qs + n);
            titles[i] =
                std::make_unique<LineList>(nullptr, u"ListBox"_qs + QString::number(2 * i + 1));
            // The two lists of a slot have neighbouring numbers: for i = 2 the titles are ListBox5
            // and the information ListBox6.
            infos[i] =
                std::make_unique<LineList>(nullptr, u"ListBox"_qs + QString::number(2 * i + 2));
            titles[i]->append(u"old title"_qs);
            infos[i]->append(u"old information"_qs);
            pages[i]->setText(u"old page");
        }
    }
    // Hands out plain pointers. The Slots object keeps ownership and must outlive their use.
    std::array<SlotParts, 4> parts() const
    {
        std::array<SlotParts, 4> p;
        for (int i = 0; i < 4; ++i)
            p[i] = {clients[i].get(), pages[i].get(), titles[i].get(), infos[i].get()};
        return p;
    }
    std::array<std::unique_ptr<HttpClient>, 4> clients;
    std::array<std::unique_ptr<PageBuffer>, 4> pages;
    std::array<std::unique_ptr<LineList>, 4> titles;
    std::array<std::unique_ptr<LineList>, 4> infos;
};

QStringList bufferLines(const PageBuffer& page)
{
    QStringList lines;
    for (qsizetype i = 0; i < page.count(); ++i)
        lines.append(page.line(i));
    return lines;
}

class PageDownloadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setNow(QDateTime(QDate(2026, 6, 16), QTime(18, 0))); // a Tuesday of week 25
        ASSERT_TRUE(temp.isValid());
        setTempFolderForTesting(temp.path());
        // The server must be listening before the slots are made, because they take its port
        // number.
        ASSERT_TRUE(server.listen());
        work = std::make_unique<Slots>(server.port());
    }
    void TearDown() override
    {
        setClockForTesting({});
        setTempFolderForTesting({});
    }
    void setNow(QDateTime when)
    {
        // The time is captured by value, so the clock stands still until the next setNow. Pages a
        // test builds with now() therefore match those served for the same moment.
        setClockForTesting([when] { return when; });
    }
    std::optional<FetchRow> fetch(SourceFamily family, QStringView channel, QStringView day)
    {
        return fetchSchedulePage(family, channel, day, work->parts());
    }
    // Turns a thrown Exception into its message. An empty string means that nothing was thrown,
    // which is also the result for a channel without a row, so callers check the loaded page or
    // address as well.
    QString failureOf(SourceFamily family, QStringView channel, QStringView day)
    {
        try {
            fetch(family, channel, day);
        } catch (const Exception& e) {
            return e.message();
        }
        return {};
    }
    QByteArray tempFile(const char16_t* name) const
    {
        return readFileBytes(temp.filePath(QString::fromUtf16(name)));
    }

    QTemporaryDir temp;
    ScheduleServer server;
    std::unique_ptr<Slots> work;
};

} // namespace

TEST_F(PageDownloadTest, Tv1TuesdayLandsInSlotOneThroughTmp1)
{
    const auto row = fetch(SourceFamily::Finnish, u"TV1", u"Tiistai");
    ASSERT_TRUE(row);
    // Work slots count from 1 and the arrays from 0, so slot 1 is clients[0] and pages[0].
    EXPECT_EQ(row->workSlot, 1);
    // With the clock on Tuesday of week 25, the address ends in 25 for the week folder and 2 for
    // the day.
    const QString address = u"http://finnish.schedules.invalid/ohjelmatiedot/t01/98/25/2.html"_qs;
    EXPECT_EQ(work->clients[0]->URL(), address);
    ASSERT_EQ(server.requests().size(), 1);
    // A request sent through a proxy names the full address, not just the path, so the target
    // equals the whole URL.
    EXPECT_EQ(server.requests()[0].target, address.toLatin1());

    const auto page = schedulePage(u"/ohjelmatiedot/t01/98/25/2.html", now());
    ASSERT_TRUE(page);
    EXPECT_EQ(tempFile(u"tmp1"), *page);
    // The file keeps the bytes as received, while the buffer holds them decoded from Cp1252 and
    // split into lines.
    EXPECT_EQ(bufferLines(*work->pages[0]), splitLines(decodeCp1252(*page)));
    EXPECT_TRUE(work->titles[0]->isEmpty());
    EXPECT_TRUE(work->infos[0]->isEmpty());
    EXPECT_EQ(work->clients[0]->RcvdStream(), nullptr);
    EXPECT_EQ(work->pages[1]->line(0), u"old page"_qs);
}

TEST_F(PageDownloadTest, Svt2SaturdayGoesThroughHttp1IntoTmp2)
{
    const auto row = fetch(SourceFamily::Swedish, u"SVT 2", u"Lauantai");
    ASSERT_TRUE(row);
    EXPECT_EQ(work->clients[0]->URL(), u"http://swedish.schedules.invalid/tabl/v42/2lor.html"_qs);
    // File and slot numbers can differ: this row uses the first client and the first page buffer,
    // yet writes tmp2.
    EXPECT_EQ(tempFile(u"tmp2"), schedulePage(u"/tabl/v42/2lor.html", now()));
    EXPECT_FALSE(QFile::exists(temp.filePath(u"tmp1"_qs)));
    EXPECT_EQ(work->pages[0]->line(2).left(7), u"<TITLE>"_qs);
    EXPECT_EQ(work->pages[1]->line(0), u"old page"_qs);
    EXPECT_EQ(work->clients[1]->URL(), QString());
}

TEST_F(PageDownloadTest, TheWeekFolderIsTakenFromTheClockAtEachFetch)
{
    // The last second of Saturday. One second later it is Sunday and the folder changes from 25 to
    // 26, although both fetches ask for the same day and so end in 7.html.
    setNow(QDateTime(QDate(2026, 6, 20), QTime(23, 59, 59)));
    ASSERT_EQ(failureOf(SourceFamily::Finnish, u"MTV3", u"Sunnuntai"), QString());
    EXPECT_TRUE(work->clients[1]->URL().endsWith(u"/t03/98/25/7.html"));
    setNow(QDateTime(QDate(2026, 6, 21), QTime(0, 0)));
    ASSERT_EQ(failureOf(SourceFamily::Finnish, u"MTV3", u"Sunnuntai"), QString());
    EXPECT_TRUE(work->clients[1]->URL().endsWith(u"/t03/98/26/7.html"));
}

TEST_F(PageDownloadTest, NotFoundFailsAndTheNextFetchSucceeds)
{
    server.setBehaviour({.status = 404});
    EXPECT_EQ(failureOf(SourceFamily::Finnish, u"TV2", u"Torstai"), u"Not Found"_qs);
    // The old page is gone even though the fetch failed, so a failure does not leave the previous
    // schedule on view.
    EXPECT_EQ(work->pages[0]->count(), 0);
    EXPECT_EQ(work->clients[0]->RcvdStream(), nullptr);
    // The temporary file stays behind after the failure, and the next fetch has to replace its
    // contents.
    EXPECT_TRUE(QFile::exists(temp.filePath(u"tmp1"_qs)));

    server.setBehaviour({});
    ASSERT_EQ(failureOf(SourceFamily::Finnish, u"TV2", u"Torstai"), QString());
    EXPECT_EQ(tempFile(u"tmp1"), schedulePage(u"/ohjelmatiedot/t02/98/25/4.html", now()));
    EXPECT_GT(work->pages[0]->count(), 30);
}

TEST_F(PageDownloadTest, AbortWhileWaitingLoadsNothing)
{
    // With no answer coming, the abort below is what ends the fetch.
    server.setBehaviour({.neverAnswer = true});
    HttpClient& http3 = *work->clients[2];
    // As the abort button does: abort, then detach the stream.
    QTimer::singleShot(0, &http3, [&] {
        http3.Abort();
        http3.setRcvdStream(nullptr);
    });
    EXPECT_EQ(failureOf(SourceFamily::International, u"Eurosport", u"Maanantai"),
              u"Connection aborted on request"_qs);
    EXPECT_EQ(work->pages[2]->count(), 0);
    EXPECT_TRUE(work->titles[2]->isEmpty());
    EXPECT_EQ(tempFile(u"tmp3"), QByteArray());
}

TEST_F(PageDownloadTest, AShorterPageLeavesNoTraceOfTheLongerOne)
{
    // CNN and MTV share tmp2 and the second page buffer. Were the file not cut to the new length,
    // 4993 of the 5000 old bytes would follow the 7 new ones.
    server.setBehaviour({.body = QByteArray(5000, 'L')});
    ASSERT_EQ(failureOf(SourceFamily::International, u"CNN", u"Tiistai"), QString());
    server.setBehaviour({.body = QByteArray("short\r\n")});
    ASSERT_EQ(failureOf(SourceFamily::International, u"MTV", u"Tiistai"), QString());
    EXPECT_EQ(tempFile(u"tmp2"), QByteArray("short\r\n"));
    EXPECT_EQ(bufferLines(*work->pages[1]), QStringList{u"short"_qs});
}

TEST_F(PageDownloadTest, AChannelWithoutARowDoesNothing)
{
    // MTV is a channel of the international family and MTV3 of the Finnish one, so a row is found
    // by family and name together, not by name alone.
    EXPECT_FALSE(fetch(SourceFamily::Finnish, u"MTV", u"Maanantai"));
    EXPECT_FALSE(fetch(SourceFamily::International, u"MTV3", u"Maanantai"));
    EXPECT_FALSE(fetch(SourceFamily::Swedish, u"SVT Europa", u"Maanantai"));
    EXPECT_TRUE(server.requests().isEmpty());
    for (int i = 0; i < 4; ++i) {
        // The old contents are still there, so a slot is not emptied before a row has been found.
        EXPECT_EQ(work->pages[i]->line(0), u"old page"_qs);
        EXPECT_EQ(work->titles[i]->count(), 1);
        EXPECT_EQ(work->clients[i]->URL(), QString());
    }
}

TEST_F(PageDownloadTest, AFileThatCannotBeCreatedStopsBeforeTheRequest)
{
    // The folder itself does not exist, so tmp3 cannot be created in it.
    const QString missing = temp.filePath(u"missing"_qs);
    setTempFolderForTesting(missing);
    EXPECT_EQ(failureOf(SourceFamily::Finnish, u"Canal+", u"Maanantai"),
              u"Cannot create file "_qs + missing + u"/tmp3"_qs);
    EXPECT_TRUE(server.requests().isEmpty());
    // The slot has already been emptied when creating the file fails, but no request has gone out.
    EXPECT_EQ(work->pages[2]->count(), 0);
    EXPECT_TRUE(work->titles[2]->isEmpty());
    EXPECT_TRUE(work->infos[2]->isEmpty());
    EXPECT_EQ(work->clients[2]->RcvdStream(), nullptr);
}
