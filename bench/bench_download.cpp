// One day page from the stand-in server on loopback: our HTTP client against curl. The server
// runs in a thread of its own. Raw, the client's GET in this process; with comparable
// overheads, the client as a process of its own (this program started with
// --fetch COUNT URL FILE) against one curl process per GET, and many GETs in one process each.
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/HttpClient.h"
#include "shell/WeekCalendar.h"
#include "tools/schedule-server/ScheduleServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The stand-in server on its own thread, so that the client's GET waits on a real peer.
class ServerThread {
public:
    ServerThread()
    {
        anchor_.moveToThread(&thread_);
        thread_.start();
        QMetaObject::invokeMethod(
            &anchor_,
            [this] {
                server_ = new qem::ScheduleServer;
                server_->listen();
                port_ = server_->port();
            },
            Qt::BlockingQueuedConnection);
    }
    ~ServerThread()
    {
        QMetaObject::invokeMethod(
            &anchor_, [this] { delete server_; }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    quint16 port() const { return port_; }

private:
    QThread thread_;
    QObject anchor_;
    qem::ScheduleServer* server_ = nullptr;
    quint16 port_ = 0;
};

ServerThread* server = nullptr;

QString dayPagePath()
{
    return u"/ohjelmatiedot/t01/98/"_qs + QString::number(qem::WeekNumber(qem::now())) +
           u"/2.html"_qs;
}

QString directUrl()
{
    return u"http://127.0.0.1:"_qs + QString::number(server->port()) + dayPagePath();
}

// As a fetcher does: a file created anew, the client writing into it, the file closed.
qint64 fetchInto(qem::HttpClient& client, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw qem::EFCreateError::cannotCreate(path);
    client.setRcvdStream(&file);
    client.Get();
    client.setRcvdStream(nullptr);
    return client.RcvdCount();
}

void runProcess(benchmark::State& state, const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        state.SkipWithError("the process failed");
}

} // namespace

static void ClientGetInProcess(benchmark::State& state)
{
    QTemporaryDir temp;
    qem::HttpClient client(nullptr, u"Http1"_qs);
    client.setURL(directUrl());
    qint64 bytes = 0;
    for (auto _ : state)
        bytes += fetchInto(client, temp.filePath(u"tmp1"_qs));
    state.SetBytesProcessed(bytes);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ClientGetInProcess)->Unit(benchmark::kMicrosecond)->UseRealTime();

static void ClientGetInProcessThroughProxy(benchmark::State& state)
{
    QTemporaryDir temp;
    qem::HttpClient client(nullptr, u"Http1"_qs);
    client.setProxy(u"127.0.0.1"_qs);
    client.setProxyPort(QString::number(server->port()));
    client.setURL(u"http://finnish.schedules.invalid"_qs + dayPagePath());
    qint64 bytes = 0;
    for (auto _ : state)
        bytes += fetchInto(client, temp.filePath(u"tmp1"_qs));
    state.SetBytesProcessed(bytes);
}
BENCHMARK(ClientGetInProcessThroughProxy)->Unit(benchmark::kMicrosecond)->UseRealTime();

constexpr int manyGets = 100;

void clientAsProcess(benchmark::State& state, int gets)
{
    QTemporaryDir temp;
    const QStringList arguments{u"--fetch"_qs, QString::number(gets), directUrl(),
                                temp.filePath(u"tmp1"_qs)};
    for (auto _ : state)
        runProcess(state, QCoreApplication::applicationFilePath(), arguments);
    state.SetItemsProcessed(state.iterations() * gets);
}

static void ClientGetAsProcess(benchmark::State& state)
{
    clientAsProcess(state, 1);
}
BENCHMARK(ClientGetAsProcess)->Unit(benchmark::kMicrosecond)->UseRealTime();

static void ClientGetManyInOneProcess(benchmark::State& state)
{
    clientAsProcess(state, manyGets);
}
BENCHMARK(ClientGetManyInOneProcess)->Unit(benchmark::kMicrosecond)->UseRealTime();

static void CurlGet(benchmark::State& state)
{
    const QStringList arguments{u"-s"_qs, u"-o"_qs, u"/dev/null"_qs, directUrl()};
    for (auto _ : state)
        runProcess(state, u"curl"_qs, arguments);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CurlGet)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Many GETs in one curl process: its cost per GET without the process start.
static void CurlGetManyInOneProcess(benchmark::State& state)
{
    QStringList arguments{u"-s"_qs};
    for (int i = 0; i < manyGets; ++i)
        arguments << u"-o"_qs << u"/dev/null"_qs << directUrl();
    for (auto _ : state)
        runProcess(state, u"curl"_qs, arguments);
    state.SetItemsProcessed(state.iterations() * manyGets);
}
BENCHMARK(CurlGetManyInOneProcess)->Unit(benchmark::kMicrosecond)->UseRealTime();

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "--fetch") == 0) {
        QCoreApplication app(argc, argv);
        qem::HttpClient client;
        client.setURL(QString::fromLocal8Bit(argv[3]));
        try {
            for (int i = std::atoi(argv[2]); i > 0; --i)
                fetchInto(client, QString::fromLocal8Bit(argv[4]));
        } catch (const qem::Exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
        return 0;
    }
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    ServerThread thread;
    server = &thread;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    server = nullptr;
    return 0;
}
