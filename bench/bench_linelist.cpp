// Loading a day file and a page into their line lists.
#include "platform/LineList.h"
#include "platform/PageBuffer.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

BENCHMARK_MAIN();
