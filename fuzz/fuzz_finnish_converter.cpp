// The Finnish family's converter over any page: it fails only with a conversion error and then
// leaves the lists empty and the page untouched; otherwise the day file is its header, the titles
// and the informations, and the same page always converts the same.
#include "fuzz/ConverterRun.h"
#include "platform/Errors.h"
#include "schedule/ChannelTable.h"
#include "schedule/FinnishConverter.h"
#include "shell/WeekCalendar.h"

#include <QRegularExpression>

using namespace qem;
using fuzz::ConverterRun;

namespace {

QString convert(ConverterRun& run, const QByteArray& page, const QString& channel,
                const QString& dayName)
{
    fuzz::loadPage(run.page, page);
    try {
        return convertFinnishPage(run.page, run.titles, run.infos, run.dayFile, channel, dayName,
                                  run.showTitleStrip());
    } catch (const EConvertError&) {
        run.failed = true;
        return {};
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    fuzz::setFuzzedToday(in);
    const QString channel = channelName(in.ConsumeIntegralInRange(0, 7));
    const QString dayName = qem::dayName(in.ConsumeIntegralInRange(1, 7));
    const QByteArray page = fuzz::frontBytes(in);

    ConverterRun run;
    const QString date = convert(run, page, channel, dayName);
    if (run.failed) {
        FUZZ_CHECK(run.titles.isEmpty() && run.infos.isEmpty() && run.dayFile.isEmpty());
        FUZZ_CHECK(run.titleStrips.isEmpty());
        PageBuffer loaded;
        fuzz::loadPage(loaded, page);
        FUZZ_CHECK(fuzz::pageLines(run.page) == fuzz::pageLines(loaded));
    } else {
        static const QRegularExpression pageDate(u"^-?\\d+\\.-?\\d+\\.\\d{4}$"_qs);
        FUZZ_CHECK(pageDate.match(date).hasMatch());
        FUZZ_CHECK(run.titleStrips == QStringList{channel + u", " + dayName + u' ' + date});
        FUZZ_CHECK(run.dayFile.count() == 1 + run.titles.count() + run.infos.count());
        FUZZ_CHECK(run.dayFile.at(0) == dayName + u", " + date);
        FUZZ_CHECK(run.infos.count() >= run.titles.count());
        for (const QString& title : run.titles.lines())
            FUZZ_CHECK(title.size() > 2 && fuzz::isPageText(title));
        for (const QString& info : run.infos.lines())
            FUZZ_CHECK(!info.contains(u'\r') && !info.contains(u'\n'));
    }

    ConverterRun again;
    FUZZ_CHECK(convert(again, page, channel, dayName) == date);
    FUZZ_CHECK(again.sameOutcome(run));
    return 0;
}
