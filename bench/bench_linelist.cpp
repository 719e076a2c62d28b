// Loading a day file and a page into their line lists.
#include "platform/LineList.h"
#include "platform/PageBuffer.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {
QString writeListing(const QTemporaryDir& dir, int programmes)
{
    const QString path = dir.filePath(QStringLiteral("TV1-21.12.2026.QEM"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("Maanantai, 21.12.2026\r\n");
    for (int i = 0; i < programmes; ++i)
        f.write(
            "18.00 Uutiset ja s\xE4\xE4\r\nP\xE4iv\xE4n tapahtumat kotimaasta ja maailmalta. \r\n");
    return path;
}
} // namespace

static void LineListLoad(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = writeListing(dir, int(state.range(0)));
    qem::LineList list;
    for (auto _ : state) {
        list.loadFromFile(path);
        benchmark::DoNotOptimize(list.count());
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(LineListLoad)->Arg(40)->Arg(1000);

static void PageBufferLoadAndConsume(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = writeListing(dir, 1000); // over the 64,000-character limit
    qem::PageBuffer page;
    for (auto _ : state) {
        page.loadFromFile(path);
        while (page.count() > 0)
            page.removeLine(0);
    }
}
BENCHMARK(PageBufferLoadAndConsume);

// A page of range(0) MB: the load keeps 64,000 characters of it, so the process's peak memory
// (peak_rss_MB, the whole run's so far) must not grow with the page.
static void PageBufferLoadOfLargePage(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tmp1"));
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        const QByteArray line = QByteArray(98, 'x') + "\r\n";
        const QByteArray mb = line.repeated(1024 * 1024 / line.size());
        for (int i = 0; i < state.range(0); ++i)
            f.write(mb);
    }
    qem::PageBuffer page;
    for (auto _ : state) {
        page.loadFromFile(path);
        benchmark::DoNotOptimize(page.count());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(PageBufferLoadOfLargePage)->Arg(1)->Arg(100);

BENCHMARK_MAIN();
