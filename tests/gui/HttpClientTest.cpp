// The HTTP client against the in-process stand-in server on loopback: one HTTP/1.0 request per
// GET, statuses, broken answers, the body's bound, abort, proxy, byte counts per chunk, the
// receive stream, and the failures to reach a server.
#include "platform/HttpClient.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "tests/Printers.h"
#include "tests/TableRows.h"
#include "tools/schedule-server/PageRoutes.h"
#include "tools/schedule-server/ScheduleServer.h"

#include <QBuffer>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

using namespace qem;
using qem::test::PrintTo;

namespace {

// The text of the failure Get() raised; empty when it returned normally.
QString failureOf(HttpClient& client)
{
    // An exception without text is given a marker, so that it cannot pass for a normal return. The
    // client is not touched after Get() has ended: one test deletes it while Get() is still
    // running, and the reference is dangling by then.
    try {
        client.Get();
    } catch (const Exception& e) {
        return e.message().isEmpty() ? u"<empty failure text>"_qs : e.message();
    }
    return {};
}

// A loopback port on which nothing listens: bound and never listening, so that no other
// test's server, in this process or another, can be given it meanwhile.
class ClosedPort {
public:
    // Port 0 lets the system choose a free port, and the refusal to share the address keeps it
    // from being bound a second time.
    ClosedPort() { socket_.bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress); }
    quint16 port() const { return socket_.localPort(); }

private:
    // Holds the port for as long as the object lives, so the object must outlast the Get() that is
    // meant to be refused.
    QTcpSocket socket_;
};

// Joins a client to a server in the same process. Get() waits in an event loop, which also lets
// the server answer and the timers fire, so no thread is needed. A test sets the server's
// behaviour and the URL first, runs Get() through failureOf, then compares the buffer, the byte
// count and the requests the server saw.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The schedule pages depend on the date. With a fixed clock the page sent and the page a
        // test works out afterwards from now() are the same bytes.
        setClockForTesting([] { return QDateTime(QDate(2026, 6, 16), QTime(18, 0)); });
        ASSERT_TRUE(server.listen());
        buffer.open(QIODevice::WriteOnly);
        // The stream stays the property of the test; the client only writes to it.
        client.setRcvdStream(&buffer);
    }
    void TearDown() override { setClockForTesting({}); }

    QString direct(QStringView path) const
    {
        return u"http://127.0.0.1:"_qs + QString::number(server.port()) + path;
    }
    // Lets a test ask for hosts under .invalid, a domain reserved so that it never resolves: the
    // client connects to the loopback server, and the made-up name travels only inside the
    // request.
    void throughServerAsProxy()
    {
        client.setProxy(u"127.0.0.1"_qs);
        client.setProxyPort(QString::number(server.port()));
    }

    ScheduleServer server;
    HttpClient client{nullptr, u"Http1"_qs};
    QBuffer buffer;
};

} // namespace

TEST_F(HttpClientTest, WritesThePageIntoTheStreamAndCountsIt)
{
    client.setURL(direct(u"/tv/schedules/cnn.html"));
    EXPECT_EQ(failureOf(client), QString());
    // Built by the same function that makes the server's pages. The optional is checked before it
    // is dereferenced, since a path without a page gives none.
    const auto page = schedulePage(u"/tv/schedules/cnn.html", now());
    ASSERT_TRUE(page);
    EXPECT_EQ(buffer.data(), *page);
    // Counts the body alone, without the status line and headers.
    EXPECT_EQ(client.RcvdCount(), page->size());
    EXPECT_FALSE(client.isWaiting());
    // The default, as this test sets no proxy port.
    EXPECT_EQ(client.ProxyPort(), u"80"_qs);
}

struct StatusCase {
    const char* name;
    int status;
    QByteArray reason;
    const char16_t* failure; // empty: Get returns normally
};
class HttpStatusTest : public HttpClientTest, public ::testing::WithParamInterface<StatusCase> {};

// The status alone decides between failure and success, and the text is whatever phrase the server
// sent, not one looked up from the number.
TEST_P(HttpStatusTest, FailsFrom400OnWithTheReasonPhrase)
{
    const auto& c = GetParam();
    server.setBehaviour({.status = c.status, .reasonPhrase = c.reason});
    client.setURL(direct(u"/tv/schedules/cnn.html"));
    EXPECT_EQ(failureOf(client), QString::fromUtf16(c.failure));
    // A redirection is not followed: one request only.
    EXPECT_EQ(server.requests().size(), 1);
}

// The pair 399 and 400 marks the boundary. In the Finnish phrase the single byte F6 must arrive as
// ö, so the status line is read as an 8-bit text and not as UTF-8.
INSTANTIATE_TEST_SUITE_P(
    HttpClient, HttpStatusTest,
    ::testing::Values(StatusCase{"NotFound", 404, "Not Found", u"Not Found"},
                      StatusCase{"ServersOwnPhrase", 500, "Database Gone Fishing",
                                 u"Database Gone Fishing"},
                      StatusCase{"BadRequest", 400, "Bad Request", u"Bad Request"},
                      StatusCase{"PhraseInCp1252", 404, "Ei l\xF6ydy", u"Ei löydy"},
                      StatusCase{"RedirectIsNoFailure", 302, "Found", u""},
                      StatusCase{"Below400", 399, "Odd", u""}),
    qem::test::rowName);

// One kind of answer with the outcome it must have. bodyWritten is separate from failure because a
// failed Get() may still have put bytes into the stream.
struct AnswerCase {
    const char* name;
    ServerBehaviour behaviour;
    const char16_t* failure; // empty: Get returns normally
    bool bodyWritten;
};
class OneRequestTest : public HttpClientTest, public ::testing::WithParamInterface<AnswerCase> {};

// A broken answer must not lead to a second attempt, so the number of requests is checked along
// with the failure.
TEST_P(OneRequestTest, SendsOneHttp10RequestWhateverTheAnswer)
{
    const auto& c = GetParam();
    server.setBehaviour(c.behaviour);
    throughServerAsProxy();
    client.setURL(u"http://international.schedules.invalid/tv/schedules/cnn.html"_qs);
    EXPECT_EQ(failureOf(client), QString::fromUtf16(c.failure));
    ASSERT_EQ(server.requests().size(), 1);
    const ReceivedRequest& request = server.requests()[0];
    EXPECT_EQ(request.method, QByteArray("GET"));
    EXPECT_EQ(request.version, QByteArray("HTTP/1.0"));
    EXPECT_EQ(request.host, QByteArray("international.schedules.invalid"));
    // The client does not offer to take compressed bodies, so a server has no ground to send one,
    // and what arrives can go into the stream unchanged.
    EXPECT_FALSE(request.headerNames.contains("accept-encoding"));
    EXPECT_EQ(buffer.data().isEmpty(), !c.bodyWritten);
    // Holds after failures too: the count tells what was really written, not what the answer's
    // length announced.
    EXPECT_EQ(client.RcvdCount(), buffer.data().size());
    EXPECT_FALSE(client.isWaiting());
}

// A body shorter than its announced length is reported like a reset connection, and the part that
// came stays in the stream. The page of a 404 is written as well, while an answer that is not HTTP
// writes nothing.
INSTANTIATE_TEST_SUITE_P(HttpClient, OneRequestTest,
                         ::testing::Values(AnswerCase{"Page", {}, u"", true},
                                           AnswerCase{
                                               "NotFound", {.status = 404}, u"Not Found", true},
                                           AnswerCase{"ResetInTheBody",
                                                      {.fault = AnswerFault::ResetInBody},
                                                      u"Connection reset by peer (Error #104)",
                                                      true},
                                           AnswerCase{"BodyShorterThanItsLength",
                                                      {.fault = AnswerFault::ShortBody},
                                                      u"Connection reset by peer (Error #104)",
                                                      true},
                                           AnswerCase{"NotHttp",
                                                      {.fault = AnswerFault::NotHttp},
                                                      u"Invalid answer from the server",
                                                      false}),
                         qem::test::rowName);

// Answers that end before the empty line that ends their head: cut short like a body cut short,
// unless the status already says the page is not there.
struct CutHeadCase {
    const char* name;
    QByteArray answer;
    const char16_t* failure; // empty: Get returns normally
    QByteArray body{};       // what the stream was given
};
class CutHeadTest : public HttpClientTest, public ::testing::WithParamInterface<CutHeadCase> {};

// The server sends these bytes exactly as given and ends the answer, so each row decides where the
// head breaks off.
TEST_P(CutHeadTest, FailsAsAConnectionResetUnlessTheHeadEnded)
{
    const auto& c = GetParam();
    server.setBehaviour({.rawAnswer = c.answer});
    throughServerAsProxy();
    client.setURL(u"http://international.schedules.invalid/tv/schedules/cnn.html"_qs);
    EXPECT_EQ(failureOf(client), QString::fromUtf16(c.failure));
    EXPECT_EQ(buffer.data(), c.body);
    EXPECT_EQ(server.requests().size(), 1);
}

// Only an empty line ends the head. Once it has come, an empty body without an announced length is
// a normal answer; before it, even a complete 200 line counts as a cut connection. A readable 404
// line wins over the cut, so its phrase is reported. Bare line feeds count as line ends like CR
// LF.
INSTANTIATE_TEST_SUITE_P(
    HttpClient, CutHeadTest,
    ::testing::Values(
        CutHeadCase{"StatusLineOnly", "HTTP/1.0 200 OK\r\n",
                    u"Connection reset by peer (Error #104)"},
        CutHeadCase{"OneHeaderLine", "HTTP/1.0 200 OK\r\nServer: x\r\n",
                    u"Connection reset by peer (Error #104)"},
        CutHeadCase{"InAHeaderLine", "HTTP/1.0 200 OK\r\nServer: x\r\nContent-Ty",
                    u"Connection reset by peer (Error #104)"},
        CutHeadCase{"InTheStatusLine", "HTTP/1.0 200 O", u"Connection reset by peer (Error #104)"},
        CutHeadCase{"BetweenCrAndLf", "HTTP/1.0 200 OK\r\nServer: x\r",
                    u"Connection reset by peer (Error #104)"},
        CutHeadCase{"NotFoundSaysSoFirst", "HTTP/1.0 404 Not Found\r\nServer: x\r\n", u"Not Found"},
        CutHeadCase{"WholeHeadWithoutBody", "HTTP/1.0 200 OK\r\nServer: x\r\n\r\n", u""},
        CutHeadCase{"WholeHeadOfBareLineFeeds", "HTTP/1.0 200 OK\nServer: x\n\npage\n", u"",
                    "page\n"}),
    qem::test::rowName);

struct BodyBoundCase {
    const char* name;
    ServerBehaviour behaviour;
    const char16_t* failure;
};
class BodyBoundTest : public HttpClientTest, public ::testing::WithParamInterface<BodyBoundCase> {};

// The limit is inclusive: a body of exactly maxAnswerBody bytes succeeds and one byte more fails.
TEST_P(BodyBoundTest, TakesSixteenMebibytesAndNoMore)
{
    const auto& c = GetParam();
    server.setBehaviour(c.behaviour);
    client.setURL(direct(u"/tv/schedules/cnn.html"));
    EXPECT_EQ(failureOf(client), QString::fromUtf16(c.failure));
    // Not an equality, because the row past the limit leaves open how much was written before the
    // failure; it only may not be more than the limit.
    EXPECT_LE(client.RcvdCount(), HttpClient::maxAnswerBody);
    EXPECT_EQ(client.RcvdCount(), buffer.data().size());
    EXPECT_EQ(server.requests().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    HttpClient, BodyBoundTest,
    ::testing::Values(
        BodyBoundCase{"AtTheBound", {.body = QByteArray(HttpClient::maxAnswerBody, 'x')}, u""},
        BodyBoundCase{"OneBytePast",
                      {.body = QByteArray(HttpClient::maxAnswerBody + 1, 'x')},
                      u"Answer too large"}),
    qem::test::rowName);

// Without a limit this Get() would never return. The lower limit below shows that the data went to
// the stream while arriving and was not held back until the end of the answer.
TEST_F(HttpClientTest, ANeverEndingBodyIsWrittenUpToTheBound)
{
    server.setBehaviour({.fault = AnswerFault::EndlessBody});
    client.setURL(direct(u"/tv/schedules/cnn.html"));
    EXPECT_EQ(failureOf(client), u"Answer too large"_qs);
    // The body is written as it comes, so the stream holds nearly all of the bound.
    EXPECT_LE(buffer.data().size(), HttpClient::maxAnswerBody);
    // The mebibyte of tolerance leaves open how large the last piece was that no longer fitted.
    EXPECT_GT(buffer.data().size(), HttpClient::maxAnswerBody - 1024 * 1024);
    EXPECT_EQ(client.RcvdCount(), buffer.data().size());
}

// The two moments at which a waiting client can be deleted: from outside, or from within a signal
// it is just sending.
struct DestroyedCase {
    const char* name;
    bool byItsOwnDataEvent; // else by a timer while nothing arrives
};
class DestroyedWhileWaitingTest : public HttpClientTest,
                                  public ::testing::WithParamInterface<DestroyedCase> {};

TEST_P(DestroyedWhileWaitingTest, EndsTheGetWithTheAbortError)
{
    // Without a parent or other owner, since the handler below deletes it. After that neither the
    // test nor failureOf may use it again.
    auto* doomed = new HttpClient;
    doomed->setURL(direct(u"/tv/schedules/cnn.html"));
    if (GetParam().byItsOwnDataEvent) {
        // The single chunk arrives and nothing releases the rest, so Get() is still waiting when
        // the handler deletes the client.
        server.setBehaviour({.chunkSizes = {300}, .chunksOnRelease = true});
        // The server is the context object, so the connection's receiver is not the client that is
        // being destroyed during the call.
        QObject::connect(doomed, &HttpClient::OnDocData, &server, [&] { delete doomed; });
    } else {
        server.setBehaviour({.neverAnswer = true});
        // The zero timer lets the server finish its own signal first; the deletion then runs from
        // the event loop in which Get() is waiting.
        QObject::connect(&server, &ScheduleServer::requestReceived, &server,
                         [&] { QTimer::singleShot(0, &server, [&] { delete doomed; }); });
    }
    // Get() still has to leave by its exception although its object is gone, so after waking it
    // may not read its own members.
    EXPECT_EQ(failureOf(*doomed), u"Connection aborted on request"_qs);
}

INSTANTIATE_TEST_SUITE_P(HttpClient, DestroyedWhileWaitingTest,
                         ::testing::Values(DestroyedCase{"ByATimer", false},
                                           DestroyedCase{"ByItsOwnDataEvent", true}),
                         qem::test::rowName);

// The timer is set before Get() starts and fires in the event loop that Get() runs, possibly
// before the request has gone out. A direct call to Abort() here would meet an idle client.
TEST_F(HttpClientTest, AbortFromAZeroTimerEndsTheWaitingGet)
{
    server.setBehaviour({.neverAnswer = true});
    client.setURL(direct(u"/tv/schedules/cnn.html"));
    QTimer::singleShot(0, &client, [this] { client.Abort(); });
    EXPECT_EQ(failureOf(client), u"Connection aborted on request"_qs);
    EXPECT_FALSE(client.isWaiting());
}

// The later moment: the request has reached the server, which never answers. The timer puts the
// abort after the server's handler, and the single request shows that aborting does not cause a
// retry.
TEST_F(HttpClientTest, AbortAfterTheRequestArrivedEndsTheWaitingGet)
{
    server.setBehaviour({.neverAnswer = true});
    QObject::connect(&server, &ScheduleServer::requestReceived, &client,
                     [this] { QTimer::singleShot(0, &client, [this] { client.Abort(); }); });
    client.setURL(direct(u"/tv/schedules/cnn.html"));
    EXPECT_EQ(failureOf(client), u"Connection aborted on request"_qs);
    EXPECT_EQ(server.requests().size(), 1);
}

// An abort is not remembered: called before Get(), it does not cancel the coming request, and
// called afterwards it leaves the count and the stream as they were.
TEST_F(HttpClientTest, AbortOfAnIdleClientChangesNothing)
{
    client.setURL(direct(u"/tv/schedules/mtv.html"));
    client.Abort();
    EXPECT_EQ(failureOf(client), QString());
    client.Abort();
    EXPECT_EQ(client.RcvdCount(), buffer.data().size());
    EXPECT_EQ(client.RcvdStream(), &buffer);
}

// A proxy needs to know where to pass the request on, so the request line carries the full address
// with scheme and host, not just the path.
TEST_F(HttpClientTest, ThroughTheProxySettingTheRequestCarriesTheWholeAddress)
{
    throughServerAsProxy();
    const QString address = u"http://finnish.schedules.invalid/ohjelmatiedot/t01/98/25/2.html"_qs;
    client.setURL(address);
    EXPECT_EQ(failureOf(client), QString());
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].target, address.toLatin1());
    EXPECT_EQ(server.requests()[0].host, QByteArray("finnish.schedules.invalid"));
    // No cache option is on, so a caching proxy may answer from its cache; nothing asks the
    // proxy to keep the connection either.
    for (const char* name : {"cache-control", "pragma", "proxy-connection", "connection"})
        EXPECT_FALSE(server.requests()[0].headerNames.contains(name)) << name;
    // The right side is an optional; if there were no page for this path, it would differ from any
    // buffer, even an empty one.
    EXPECT_EQ(buffer.data(), schedulePage(u"/ohjelmatiedot/t01/98/25/2.html", now()));
}

TEST_F(HttpClientTest, CountsBytesAfterEachChunkAndFromZeroInEachRequest)
{
    // The server holds the second chunk until it is released. Sent without a pause, 300 and 450
    // bytes could arrive as one piece of 750.
    server.setBehaviour(
        {.body = QByteArray(750, 'x'), .chunkSizes = {300, 450}, .chunksOnRelease = true});
    QList<qint64> counts;
    QList<qsizetype> chunks;
    QObject::connect(&client, &HttpClient::OnDocData, &client,
                     [&](HttpClient* sender, const QByteArray& chunk) {
                         // Read inside the signal, so the count must already include the chunk
                         // being reported: 300 at the first, 750 at the second.
                         counts.append(sender->RcvdCount());
                         chunks.append(chunk.size());
                         server.releaseChunk();
                     });
    client.setURL(direct(u"/any"));
    EXPECT_EQ(failureOf(client), QString());
    EXPECT_EQ(counts, (QList<qint64>{300, 750}));
    EXPECT_EQ(chunks, (QList<qsizetype>{300, 450}));

    // The same client runs a second request. Its first count is 300 again; a count carried over
    // would give 1050.
    counts.clear();
    EXPECT_EQ(failureOf(client), QString());
    EXPECT_EQ(counts.value(0), 300);
}

// The two chunks use different letters, so the buffer shows which one was written. The first is
// there in full although its own signal detaches the stream, so writing comes before the signal.
// Counting goes on without a stream, up to 750.
TEST_F(HttpClientTest, ADetachedStreamReceivesNothingMore)
{
    server.setBehaviour({.body = QByteArray(300, 'a') + QByteArray(450, 'b'),
                         .chunkSizes = {300, 450},
                         .chunksOnRelease = true});
    QObject::connect(&client, &HttpClient::OnDocData, &client, [&] {
        client.setRcvdStream(nullptr);
        server.releaseChunk();
    });
    client.setURL(direct(u"/any"));
    EXPECT_EQ(failureOf(client), QString());
    EXPECT_EQ(buffer.data(), QByteArray(300, 'a'));
    EXPECT_EQ(client.RcvdCount(), 750);
}

// A buffer opened only for reading refuses the write. The client must turn that into a failure, or
// a page would seem fetched while nothing was stored.
TEST_F(HttpClientTest, AStreamThatRefusesTheDataFailsTheGet)
{
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    client.setRcvdStream(&readOnly);
    client.setURL(direct(u"/tv/schedules/cnn.html"));
    EXPECT_EQ(failureOf(client), u"Stream write error"_qs);
}

// A way of not reaching any server. With closedServerPort set, urlHost is ignored and the URL
// points at the closed port; proxyPort null puts that same port behind the proxy instead.
struct UnreachableCase {
    const char* name;
    bool closedServerPort;     // URL on a port nobody listens on
    const char16_t* urlHost;   // else this host
    const char16_t* proxy;     // empty: direct
    const char16_t* proxyPort; // nullptr: a closed port
    const char16_t* failure;
};
class UnreachableTest : public HttpClientTest,
                        public ::testing::WithParamInterface<UnreachableCase> {};

TEST_P(UnreachableTest, FailsWithTheClientsText)
{
    const auto& c = GetParam();
    // Kept in a local for the whole test: were it destroyed before Get(), another program could be
    // given the port.
    const ClosedPort closedPort;
    const quint16 closed = closedPort.port();
    const QString host = c.closedServerPort ? u"127.0.0.1:"_qs + QString::number(closed)
                                            : QString::fromUtf16(c.urlHost);
    client.setURL(u"http://"_qs + host + u"/tv/schedules/cnn.html"_qs);
    client.setProxy(QString::fromUtf16(c.proxy));
    client.setProxyPort(c.proxyPort ? QString::fromUtf16(c.proxyPort) : QString::number(closed));
    EXPECT_EQ(failureOf(client), QString::fromUtf16(c.failure));
    // The fixture's server is listening all the while, so an empty list shows that no row reached
    // it by another way.
    EXPECT_TRUE(server.requests().isEmpty());
}

// With a proxy set, only the proxy's name is resolved: RefusedProxy fails as refused although the
// host in its URL cannot be resolved, and InvalidProxyName fails on the proxy's own name.
INSTANTIATE_TEST_SUITE_P(
    HttpClient, UnreachableTest,
    ::testing::Values(UnreachableCase{"RefusedConnection", true, u"", u"", u"80",
                                      u"Connection refused (Error #111)"},
                      UnreachableCase{"RefusedProxy", false, u"finnish.schedules.invalid",
                                      u"127.0.0.1", nullptr, u"Connection refused (Error #111)"},
                      UnreachableCase{"ProxyPortNotANumber", false, u"finnish.schedules.invalid",
                                      u"127.0.0.1", u"eighty", u"Connection refused (Error #111)"},
                      UnreachableCase{"InvalidNameWithoutProxy", false,
                                      u"finnish.schedules.invalid", u"", u"80",
                                      u"can't resolve hostname to IP address"},
                      UnreachableCase{"InvalidProxyName", false, u"finnish.schedules.invalid",
                                      u"proxy.invalid", u"80",
                                      u"can't resolve hostname to IP address"}),
    qem::test::rowName);
