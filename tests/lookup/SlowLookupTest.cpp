// A waiting GET ended while the proxy's name is still being looked up: by the abort (the abort
// button and the time-out's end), by the client's destruction and by an end request, which
// leaves every local loop. Each takes effect at once, not when the lookup is over.
#include "tests/lookup/SlowLookup.h"
#include "platform/Errors.h"
#include "platform/HttpClient.h"
#include "tests/Printers.h"
#include "tests/TableRows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace qem;
using namespace std::chrono_literals;

namespace {

using qem::test::PrintTo;

struct EndCase {
    const char* name;
    void (*end)(std::unique_ptr<HttpClient>& client);
};

class SlowLookupTest : public ::testing::TestWithParam<EndCase> {
protected:
    void SetUp() override
    {
        // Else the name below would go to a real name server.
        ASSERT_TRUE(test::slowLookupInPlace());
    }
    void TearDown() override
    {
        // No resolver thread may stay behind, blocked or leaking.
        EXPECT_TRUE(test::releaseSlowLookups(10s));
    }
};

} // namespace

TEST_P(SlowLookupTest, EndsTheGetWithoutWaitingForTheLookup)
{
    auto client = std::make_unique<HttpClient>(nullptr, u"Http1"_qs);
    client->setURL(u"http://international.schedules.invalid/tv/schedules/cnn.html"_qs);
    client->setProxy(QString::fromLatin1(test::slowLookupName));
    client->setProxyPort(u"8080"_qs);

    const int lookupsBefore = test::slowLookupsBegun();
    QElapsedTimer sinceEnd;
    qint64 returnedAfterMs = -1;
    QString failure = u"<returned normally>"_qs;
    QTimer lookupBegun;
    lookupBegun.setInterval(5);
    QObject::connect(&lookupBegun, &QTimer::timeout, [&] {
        if (test::slowLookupsBegun() == lookupsBefore)
            return;
        lookupBegun.stop();
        sinceEnd.start();
        GetParam().end(client);
    });
    QTimer::singleShot(0, &lookupBegun, [&] {
        lookupBegun.start();
        try {
            client->Get();
        } catch (const EHttpException& e) {
            failure = e.message();
        }
        if (sinceEnd.isValid())
            returnedAfterMs = sinceEnd.elapsed();
        QCoreApplication::exit(0);
    });
    // Ends a wait that never reaches the lookup, with a code of its own.
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    stuck.start(test::slowLookupTime + 10s);

    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(failure, u"Connection aborted on request"_qs);
    ASSERT_GE(returnedAfterMs, 0) << "the lookup never began";
    // A bound for correctness, far below the lookup's own time.
    EXPECT_LT(returnedAfterMs, 5000);
}

INSTANTIATE_TEST_SUITE_P(
    HttpClient, SlowLookupTest,
    ::testing::Values(
        EndCase{"Abort", [](std::unique_ptr<HttpClient>& client) { client->Abort(); }},
        EndCase{"Destruction", [](std::unique_ptr<HttpClient>& client) { client.reset(); }},
        EndCase{"EndRequest", [](std::unique_ptr<HttpClient>&) { QCoreApplication::exit(0); }}),
    qem::test::rowName);
