// The three page converters over full pages of 16,000 to 64,000 characters: time per page should
// grow linearly with its size.
#include "platform/LineList.h"
#include "platform/PageBuffer.h"
#include "schedule/FinnishConverter.h"
#include "schedule/InternationalConverter.h"
#include "schedule/SwedishConverter.h"

#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

// Head lines, then the programme's lines again and again while the page has room, then the tail.
QString buildPage(const QStringList& head, const QStringList& programme, const QStringList& tail,
                  qsizetype size)
{
    QStringList lines = head;
    // The length of head and tail as joined, separators included. A programme block then adds its
    // own joined length plus one more CR LF, the 2 below, so chars stays the exact length of the
    // final page.
    qsizetype chars = (head + tail).join(u"\r\n").size();
    const qsizetype programmeChars = programme.join(u"\r\n").size() + 2;
    while (chars + programmeChars <= size) {
        lines += programme;
        chars += programmeChars;
    }
    lines += tail;
    return lines.join(u"\r\n");
}

QString finnishPage(qsizetype size)
{
    return buildPage({u"<HTML>"_qs, u"<HEAD><TITLE>TV1 Maanantai 15.6.1998</TITLE></HEAD>"_qs,
                      u"<BODY>"_qs, u"<DL>"_qs},
                     {u"<DT><B>18.00 Uutiset ja s\u00e4\u00e4</B>"_qs,
                      u"<DD>P\u00e4iv\u00e4n tapahtumat kotimaasta ja maailmalta.<P>"_qs,
                      u"<DD>Uusinta.<P>"_qs},
                     {u"</DL>"_qs, u"</BODY>"_qs, u"</HTML>"_qs}, size);
}

// One programme whose information runs on for the whole page: every round past the page's end
// takes that many lines again.
QString finnishLongTailPage(qsizetype size)
{
    return buildPage({u"<HTML>"_qs, u"<TITLE>TV1 15.6.1998</TITLE>"_qs, u"<DL>"_qs,
                      u"<DT><B>18.00 Uutiset</B>"_qs},
                     {u"x"_qs}, {u"<DT><B>23.00 Loppu</B>"_qs}, size);
}

QString internationalPage(qsizetype size)
{
    // A round is eight lines and 149 characters, so a page of 16,000 holds 106 programmes. The
    // description carries two leading tabs and one between words.
    return buildPage({u"<HTML><HEAD><TITLE>MTV Europe</TITLE></HEAD>"_qs, u"<BODY>"_qs,
                      u"<TABLE CELLPADDING=0 CELLSPACING=3 BORDER=0>"_qs},
                     {u"<TR>"_qs, u"<TD><B>7.30pm</B></TD>"_qs, u"<TD WIDTH=10>"_qs, u"</TD>"_qs,
                      u"<TD>"_qs, u"<FONT><B>Top Selection</B></FONT>"_qs,
                      u"\t\tThe week's top\tten videos, counted down.</TD>"_qs, u"</TR>"_qs},
                     {u"</TABLE>"_qs, u"</BODY></HTML>"_qs}, size);
}

QString swedishPage(qsizetype size)
{
    // The information is broken over two lines and its paragraph closes only on the second, unlike
    // the Finnish page, where each DD is whole on its line.
    return buildPage({u"<HTML>"_qs, u"<HEAD>"_qs, u"<TITLE>SVT1 tabl\u00e5 15 juni</TITLE>"_qs,
                      u"</HEAD>"_qs, u"<BODY>"_qs, u"<H1>SVT1</H1>"_qs, u"<p>Svensk tid</p>"_qs,
                      u"<hr>"_qs},
                     {u"<p><b>18.00 Rapport</b>"_qs, u"Nyheter fr\u00e5n Sverige "_qs,
                      u"och v\u00e4rlden.</p>"_qs},
                     {u"</BODY>"_qs, u"</HTML>"_qs}, size);
}

struct Slot {
    // One Slot serves all iterations of a run, so the lists go into the next conversion as the
    // last one left them.
    qem::PageBuffer page;
    qem::LineList titles, infos, dayFile;
};

const auto ignoreTitleStrip = [](const QString&) {};

// The text is built once by the caller, before the timed loop starts.
template <typename Convert>
void runConversions(benchmark::State& state, const QString& text, Convert convert)
{
    Slot slot;
    for (auto _ : state) {
        // Each conversion gets the full text again, whatever the one before did to the page; the
        // clock stands still meanwhile, so only convert is measured.
        state.PauseTiming();
        slot.page.setText(text);
        state.ResumeTiming();
        convert(slot);
        benchmark::DoNotOptimize(slot.infos.count());
    }
    // The fit takes the length the page really has, not the size asked for. The byte rate below
    // counts one byte per character.
    state.SetComplexityN(text.size());
    state.SetBytesProcessed(state.iterations() * text.size());
    state.counters["programmes"] = double(slot.titles.count());
}

} // namespace

static void FinnishConverter(benchmark::State& state)
{
    runConversions(state, finnishPage(state.range(0)), [](Slot& s) {
        qem::convertFinnishPage(s.page, s.titles, s.infos, s.dayFile, u"TV1", u"Maanantai",
                                ignoreTitleStrip);
    });
}

static void FinnishConverterLongTail(benchmark::State& state)
{
    runConversions(state, finnishLongTailPage(state.range(0)), [](Slot& s) {
        qem::convertFinnishPage(s.page, s.titles, s.infos, s.dayFile, u"TV1", u"Maanantai",
                                ignoreTitleStrip);
    });
}

static void InternationalConverter(benchmark::State& state)
{
    runConversions(state, internationalPage(state.range(0)), [](Slot& s) {
        qem::convertInternationalPage(s.page, s.titles, s.infos, s.dayFile, u"MTV", u"15.6.1998", 1,
                                      ignoreTitleStrip);
    });
}

static void SwedishConverter(benchmark::State& state)
{
    runConversions(state, swedishPage(state.range(0)), [](Slot& s) {
        // This converter takes no day file list, so the slot's dayFile stays empty here.
        qem::convertSwedishPage(s.page, s.titles, s.infos, u"SVT 1", u"Maanantai",
                                ignoreTitleStrip);
    });
}

// Starts with Arg because it is written after an arrow. The linear fit needs the several sizes; it
// reports a coefficient and its error and fails no run.
#define PAGE_SIZES Arg(16000)->Arg(32000)->Arg(64000)->Complexity(benchmark::oN)
BENCHMARK(FinnishConverter)->PAGE_SIZES;
BENCHMARK(FinnishConverterLongTail)->PAGE_SIZES;
BENCHMARK(InternationalConverter)->PAGE_SIZES;
BENCHMARK(SwedishConverter)->PAGE_SIZES;

// The main made here creates no QCoreApplication, so code measured in this program has to work
// without one.
BENCHMARK_MAIN();
