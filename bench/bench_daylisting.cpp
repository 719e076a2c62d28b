// Taking a day file's programmes from the front of its lines, as the day view does; the time per
// line should stay flat as the file grows.
#include "platform/LineList.h"
#include "schedule/DayListing.h"

#include <benchmark/benchmark.h>

static void TakeProgrammePairs(benchmark::State& state)
{
    QStringList lines;
    for (int i = 0; i < state.range(0); ++i) {
        lines.append(QStringLiteral("18.00 Uutiset ja sää"));
        lines.append(QStringLiteral("Päivän tapahtumat kotimaasta ja maailmalta."));
    }
    qem::LineList list;
    for (auto _ : state) {
        state.PauseTiming();
        list.setLines(lines);
        state.ResumeTiming();
        const qem::ProgrammeLines taken = qem::takeProgrammePairs(list);
        benchmark::DoNotOptimize(taken.titles.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(TakeProgrammePairs)->Arg(40)->Arg(1000)->Arg(20000);

BENCHMARK_MAIN();
