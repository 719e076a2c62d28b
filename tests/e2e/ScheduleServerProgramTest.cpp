// The qem-schedule-server program as scripts and end-to-end tests start it: it tells its port
// on the first line and answers the client through its proxy setting.
#include "platform/Errors.h"
#include "platform/HttpClient.h"
#include "tests/Printers.h"
#include "tests/TableRows.h"

#include <QBuffer>
#include <QProcess>

#include <gtest/gtest.h>

using namespace qem;

namespace {

using qem::test::PrintTo;

// The options follow "--port 0" on the command line. The failure text must equal the exception's
// message exactly.
struct ProgramCase {
    const char* name;
    QStringList options;
    const char16_t* failure; // empty: the page arrives
};

class ServerProgramTest : public ::testing::TestWithParam<ProgramCase> {
protected:
    // Runs after a failed ASSERT too, so a server that would go on serving doesn't outlive its
    // test.
    void TearDown() override
    {
        program.kill();
        program.waitForFinished();
    }
    QProcess program;
};

} // namespace

TEST_P(ServerProgramTest, TellsItsPortAndAnswersThroughTheProxySetting)
{
    program.start(QStringLiteral(QEM_BINARY_DIR "/tools/schedule-server/qem-schedule-server"),
                  QStringList{u"--port"_qs, u"0"_qs} + GetParam().options);
    ASSERT_TRUE(program.waitForStarted());
    // One read may bring only part of a line, so this loops until the newline is there. The ten
    // seconds bound each wait, not the whole loop.
    while (!program.canReadLine())
        ASSERT_TRUE(program.waitForReadyRead(10000));
    const QByteArray line = program.readLine();
    ASSERT_TRUE(line.startsWith("port ") && line.endsWith('\n')) << line.toStdString();
    // "port " is five characters: "port 40123\n" leaves "40123\n", and trimming drops the newline.
    const QByteArray port = line.mid(5).trimmed();

    HttpClient client;
    client.setProxy(u"127.0.0.1"_qs);
    client.setProxyPort(QString::fromLatin1(port));
    // Names under .invalid never resolve, so the page can only arrive through the proxy set above.
    client.setURL(u"http://international.schedules.invalid/tv/schedules/cnn.html"_qs);
    QBuffer page;
    page.open(QIODevice::WriteOnly);
    client.setRcvdStream(&page);
    QString failure;
    try {
        client.Get();
    } catch (const EHttpException& e) {
        failure = e.message();
    }
    // Checks both ways: an unexpected exception shows its message here, and an expected one that
    // never came shows as an empty string.
    EXPECT_EQ(failure, QString::fromUtf16(GetParam().failure));
    if (failure.isEmpty()) {
        EXPECT_TRUE(page.data().contains("<TABLE CELLPADDING=0 CELLSPACING=3 BORDER=0>"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    ScheduleServerProgram, ServerProgramTest,
    ::testing::Values(ProgramCase{"Pages", {}, u""},
                      ProgramCase{"Chunked", {u"--chunks"_qs, u"100,200"_qs}, u""},
                      ProgramCase{
                          "ErrorStatus", {u"--status"_qs, u"503"_qs}, u"Service Unavailable"}),
    qem::test::rowName);
