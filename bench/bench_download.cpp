// One day page from the stand-in server on loopback: our HTTP client against curl --http1.0,
// side by side. The server runs in a thread of its own. The client's GET in this process
// against curl's own transfer time (-w %{time_total}, its process start left out); 100 GETs in
// this process against one curl process fetching the same 100 URLs; and, with comparable
// overheads, the client as a process of its own (this program started with
// --fetch COUNT URL FILE) against one curl process per GET.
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
#include <optional>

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

// Runs the program to its end; its standard output, or nothing when it failed.
std::optional<QByteArray> runProcess(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

void runProcess(benchmark::State& state, const QString& program, const QStringList& arguments)
{
    if (!runProcess(program, arguments))
        state.SkipWithError("the process failed");
}

// curl as the fetcher would be: one HTTP/1.0 GET per URL into the file, each GET's own
// transfer time on a line of its output.
QStringList curlArguments(const QString& file, int gets)
{
    QStringList arguments{u"--http1.0"_qs, u"-s"_qs, u"-w"_qs, u"%{time_total}\\n"_qs};
    for (int i = 0; i < gets; ++i)
        arguments << u"-o"_qs << file << directUrl();
    return arguments;
}

// The sum of curl's transfer times in seconds; negative when its output says nothing.
double totalTransferSeconds(const QByteArray& output)
{
    double sum = 0;
    int lines = 0;
    for (const QByteArray& line : output.split('\n')) {
        bool ok = false;
        const double seconds = line.toDouble(&ok);
        if (ok) {
            sum += seconds;
            ++lines;
        }
    }
    return lines > 0 ? sum : -1;
}

// Runs curl once; the sum of its transfer times in seconds, negative when it failed.
double curlTransferSeconds(const QStringList& arguments)
{
    const std::optional<QByteArray> output = runProcess(u"curl"_qs, arguments);
    return output ? totalTransferSeconds(*output) : -1;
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

// One curl process per iteration; the time is curl's own for the GET, without its start.
static void CurlGetTransferTime(benchmark::State& state)
{
    QTemporaryDir temp;
    const QStringList arguments = curlArguments(temp.filePath(u"tmp1"_qs), 1);
    for (auto _ : state) {
        const double seconds = curlTransferSeconds(arguments);
        if (seconds < 0) {
            state.SkipWithError("curl failed");
            break;
        }
        state.SetIterationTime(seconds);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CurlGetTransferTime)->Unit(benchmark::kMicrosecond)->UseManualTime();

constexpr int manyGets = 100;

static void ClientGetManyInProcess(benchmark::State& state)
{
    QTemporaryDir temp;
    qem::HttpClient client(nullptr, u"Http1"_qs);
    client.setURL(directUrl());
    for (auto _ : state)
        for (int i = 0; i < manyGets; ++i)
            fetchInto(client, temp.filePath(u"tmp1"_qs));
    state.SetItemsProcessed(state.iterations() * manyGets);
}
BENCHMARK(ClientGetManyInProcess)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One curl process fetching the 100 URLs, timed whole; curl's own transfer times, summed, are
// the counter transfer_us.
static void CurlGetManyInOneProcess(benchmark::State& state)
{
    QTemporaryDir temp;
    const QStringList arguments = curlArguments(temp.filePath(u"tmp1"_qs), manyGets);
    double transferSeconds = 0;
    for (auto _ : state) {
        const double seconds = curlTransferSeconds(arguments);
        if (seconds < 0) {
            state.SkipWithError("curl failed");
            break;
        }
        transferSeconds += seconds;
    }
    state.counters["transfer_us"] =
        benchmark::Counter(transferSeconds * 1e6, benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * manyGets);
}
BENCHMARK(CurlGetManyInOneProcess)->Unit(benchmark::kMicrosecond)->UseRealTime();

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

static void ClientGetManyAsProcess(benchmark::State& state)
{
    clientAsProcess(state, manyGets);
}
BENCHMARK(ClientGetManyAsProcess)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One curl process per GET, process start included.
static void CurlGetAsProcess(benchmark::State& state)
{
    QTemporaryDir temp;
    const QStringList arguments = curlArguments(temp.filePath(u"tmp1"_qs), 1);
    for (auto _ : state)
        runProcess(state, u"curl"_qs, arguments);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CurlGetAsProcess)->Unit(benchmark::kMicrosecond)->UseRealTime();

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
