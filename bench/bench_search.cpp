// The search of stored listings over a folder of 2,000 day files of 40 programmes each: listing
// the files by mask, reading each whole and testing its title or information lines.
#include "alarms/SearchPasses.h"
#include "platform/FileListBox.h"
#include "platform/LineList.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Spread over the 12 channels, 2,000 files make 166 full dates and one last date with 8 channels.
constexpr int dayFileCount = 2000;
constexpr int programmesPerFile = 40;

const char16_t* const channels[] = {u"TV1",        u"TV2",         u"MTV3",      u"Nelonen",
                                    u"Canal+",     u"Canal+ Gold", u"TV1000",    u"TV1000 Cinema",
                                    u"SVT Europa", u"MTV",         u"Eurosport", u"CNN"};

QStringList dayFileLines(int file)
{
    QStringList lines{u"Maanantai, 15.6.1998"_qs};
    for (int p = 0; p < programmesPerFile; ++p) {
        // Three programmes an hour, from 6.10, 6.30 and 6.50 up to 19.10 for p = 39. The minutes
        // are 10, 30 or 50, so they need no padding.
        const QString time = QString::number(6 + p / 3) + u'.' + QString::number(10 + p % 3 * 20);
        // News falls on p = 0, 7, 14, 21, 28 and 35, which puts "Uutiset" in 6 of the 40 titles of
        // each file.
        lines.append(time + (p % 7 == 0 ? u" Uutiset ja sää"_qs : u" Elokuva: Päivän sankari"_qs) +
                     u' ' + QString::number(file));
        lines.append(u"Tänään ohjelmassa kotimaan ja ulkomaan tapahtumia, säätiedotus. "_qs);
    }
    return lines;
}

// One folder for the whole program run: writing 2,000 files is not what is measured.
const QString& dayFolder()
{
    // The static pointer keeps the folder until the program exits, when QTemporaryDir deletes it.
    static std::unique_ptr<QTemporaryDir> root = [] {
        auto dir = std::make_unique<QTemporaryDir>();
        QDir(dir->path()).mkdir(u"tiedot"_qs);
        const QString folder = dir->path() + u"/tiedot/"_qs;
        for (int i = 0; i < dayFileCount; ++i) {
            const QString channel = QString::fromUtf16(channels[i % std::size(channels)]);
            // The channel changes fastest and the date moves on after 12 files, so no name
            // repeats: i = 1999 gives date 166, which is 27.6.1998 on TV1000 Cinema.
            const int date = i / int(std::size(channels));
            const QString name = channel + u'-' + QString::number(1 + date % 28) + u'.' +
                                 QString::number(1 + date / 28) + u".1998.QEM";
            qem::writeFileAtomically(folder + name, qem::joinLinesCrLf(dayFileLines(i)));
        }
        return dir;
    }();
    static const QString folder = root->path() + u"/tiedot/"_qs;
    return folder;
}

void searchFolder(benchmark::State& state, qem::SearchChannels channels, qem::SearchTarget target,
                  const QString& word)
{
    // Fetched before the timed loop, so the writing done by the first call is not counted.
    const QString& folder = dayFolder();
    qem::FileListBox fileList;
    qem::LineList names;
    qsizetype found = 0;
    for (auto _ : state) {
        // Reset in each pass, so the results counter holds the hits of one pass, whatever the
        // number of iterations.
        found = 0;
        qem::gatherDayFiles(channels, folder, fileList, names);
        qem::searchDayFiles(folder, names.lines(), target, word, [&](const QString&) { ++found; });
        benchmark::DoNotOptimize(found);
    }
    state.counters["files"] = double(names.count());
    state.counters["results"] = double(found);
}

void SearchAllTitles(benchmark::State& state)
{
    searchFolder(state, qem::SearchChannels::All, qem::SearchTarget::Titles, u"uutiset"_qs);
}
// The word stands inside "säätiedotus" in every information line, so all 40 programmes of a file
// hold it.
void SearchAllInformation(benchmark::State& state)
{
    searchFolder(state, qem::SearchChannels::All, qem::SearchTarget::Information, u"sää"_qs);
}
void SearchBasicTitles(benchmark::State& state)
{
    searchFolder(state, qem::SearchChannels::Basic, qem::SearchTarget::Titles, u"uutiset"_qs);
}

} // namespace

BENCHMARK(SearchAllTitles)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchAllInformation)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchBasicTitles)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
