// The stand-in server's reading of request heads: origin-form and proxy-form targets.
#include "tools/schedule-server/RequestHead.h"
#include "tests/Printers.h"
#include "tests/TableRows.h"

#include <gtest/gtest.h>

using namespace qem;
using qem::test::PrintTo;

struct TargetCase {
    const char* name;
    const char* target;
    const char* path;
};
class TargetPathTest : public ::testing::TestWithParam<TargetCase> {};

TEST_P(TargetPathTest, TakesThePathAlone)
{
    EXPECT_EQ(targetPath(GetParam().target), QByteArray(GetParam().path));
}

// A target sent to a proxy carries scheme and host, one sent to the server itself starts with the
// path, and both must lead to the same page. The query goes from the question mark on, and a
// target without a path gives a single slash.
INSTANTIATE_TEST_SUITE_P(
    RequestHead, TargetPathTest,
    ::testing::Values(TargetCase{"Origin", "/tabl/v42/2lor.html", "/tabl/v42/2lor.html"},
                      TargetCase{"OriginWithQuery", "/tv/schedules/cnn.html?x=1",
                                 "/tv/schedules/cnn.html"},
                      TargetCase{"Absolute", "http://swedish.schedules.invalid/tabl/v42/1man.html",
                                 "/tabl/v42/1man.html"},
                      TargetCase{"AbsoluteWithPort", "http://127.0.0.1:8080/a/b?c", "/a/b"},
                      TargetCase{"AbsoluteWithoutPath", "http://host.invalid", "/"}),
    qem::test::rowName);

TEST(RequestHead, ReadsTheRequestLineAndHostOnceTheHeadIsComplete)
{
    // Breaks off inside the host name, before the blank line that ends a head, so there is no
    // length to give yet.
    const QByteArray partial = "GET http://finnish.schedules.invalid/x HTTP/1.1\r\nHost: fin";
    EXPECT_EQ(requestHeadLength(partial), -1);
    // The head's length includes its blank line, so just the four bytes of "rest" fall outside it.
    const QByteArray whole = partial + "nish.schedules.invalid\r\nAccept: */*\r\n\r\nrest";
    ASSERT_EQ(requestHeadLength(whole), whole.size() - 4);
    const auto head = parseRequestHead(QByteArrayView(whole).first(whole.size() - 4));
    ASSERT_TRUE(head);
    EXPECT_EQ(head->method, QByteArray("GET"));
    EXPECT_EQ(head->target, QByteArray("http://finnish.schedules.invalid/x"));
    EXPECT_EQ(head->host, QByteArray("finnish.schedules.invalid"));
    // A request line without a version is refused, and so is one that names a protocol other than
    // HTTP.
    EXPECT_FALSE(parseRequestHead("GET /x\r\n\r\n"));
    EXPECT_FALSE(parseRequestHead("GET /x FTP/1.0\r\n\r\n"));
}
