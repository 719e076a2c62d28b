// The Swedish family's converter over any page: it never fails, runs one round per line after
// the eight head lines, and the same page always converts the same.
#include "fuzz/ConverterRun.h"
#include "schedule/ChannelTable.h"
#include "schedule/SwedishConverter.h"
#include "shell/WeekCalendar.h"

using namespace qem;
using fuzz::ConverterRun;

namespace {

// Converts the fuzzed page, checks what the run collected against a separate load of the same
// bytes, then repeats the conversion in a fresh run and compares the outcomes. No exception is
// caught here, so one thrown by the converter ends the fuzz run.
void convert(ConverterRun& run, const QByteArray& page, const QString& channel,
             const QString& dayName)
{
    fuzz::loadPage(run.page, page);
    convertSwedishPage(run.page, run.titles, run.infos, channel, dayName, run.showTitleStrip());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const QString channel = channelName(in.ConsumeIntegralInRange(8, 9));
    const QString dayName = qem::dayName(in.ConsumeIntegralInRange(1, 7));
    const QByteArray page = fuzz::frontBytes(in);

    ConverterRun run;
    // The conversion must leave run.page empty, so the line count checked below comes from this
    // second copy.
    PageBuffer loaded;
    fuzz::loadPage(loaded, page);
    convert(run, page, channel, dayName);

    FUZZ_CHECK(run.titleStrips.size() == 1);
    FUZZ_CHECK(run.titleStrips[0].startsWith(channel + u", " + dayName + u' '));
    // A page of 11 lines gives 3 informations; one of 8 or fewer gives none.
    FUZZ_CHECK(run.infos.count() == qMax<qsizetype>(0, loaded.count() - 8));
    FUZZ_CHECK(run.titles.count() <= run.infos.count());
    // The converter is not handed the day file, so its one line must still be there.
    FUZZ_CHECK(run.dayFile.lines() == QStringList{u"(earlier line)"_qs});
    FUZZ_CHECK(run.page.count() == 0);
    for (const QString& title : run.titles.lines())
        FUZZ_CHECK(title.size() > 2 && fuzz::isPageText(title));

    ConverterRun again;
    convert(again, page, channel, dayName);
    FUZZ_CHECK(again.sameOutcome(run));
    return 0;
}
