// The international family's converter over any page: it fails only with a conversion error,
// after the title strip; the day file is its header, the title lines and the informations; a
// page time with "am" or "pm" becomes a 24-hour time; the same page always converts the same.
#include "fuzz/ConverterRun.h"
#include "platform/Errors.h"
#include "schedule/ChannelTable.h"
#include "schedule/InternationalConverter.h"

using namespace qem;
using fuzz::ConverterRun;

namespace {

const int internationalChannels[] = {11, 12, 13}; // MTV, Eurosport, CNN

void convert(ConverterRun& run, const QByteArray& page, const Channel& channel, const QString& date)
{
    fuzz::loadPage(run.page, page);
    try {
        convertInternationalPage(run.page, run.titles, run.infos, run.dayFile,
                                 QString::fromUtf16(channel.name), date, channel.hourOffset,
                                 run.showTitleStrip());
    } catch (const EConvertError&) {
        run.failed = true;
    }
}

// 1..12 with a day half and two minute digits, shifted by the channel's hours.
void checkPageTime(FuzzedDataProvider& in, int hourOffset)
{
    const int hour = in.ConsumeIntegralInRange(1, 12);
    const int minute = in.ConsumeIntegralInRange(0, 59);
    const bool pm = in.ConsumeBool();
    const QString text = QString::number(hour) + u'.' +
                         QString::number(minute).rightJustified(2, u'0') + (pm ? u"pm" : u"am");
    const PageTime t = convertPageTime(text, hourOffset);
    const int expected = (hour % 12 + (pm ? 12 : 0) + hourOffset) % 24;
    FUZZ_CHECK(t.half == (pm ? DayHalf::Pm : DayHalf::Am));
    FUZZ_CHECK(t.time == QString::number(expected).rightJustified(2, u'0') + u'.' +
                             QString::number(minute).rightJustified(2, u'0'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const Channel& channel = ChannelTable[internationalChannels[in.ConsumeIntegralInRange(0, 2)]];
    checkPageTime(in, channel.hourOffset);
    const QString date = fuzz::oneOf(in, {u"15.6.1998"_qs, u"21.12.2026"_qs, u"15.06.1998"_qs});
    const QByteArray page = fuzz::frontBytes(in);

    ConverterRun run;
    convert(run, page, channel, date);
    FUZZ_CHECK(run.titleStrips == QStringList{QString::fromUtf16(channel.name) + u", " + date});
    FUZZ_CHECK(run.dayFile.count() == 1 + run.titles.count() + run.infos.count());
    FUZZ_CHECK(run.dayFile.at(0) == date);
    FUZZ_CHECK(run.infos.count() <= run.titles.count());
    for (const QString& title : run.titles.lines())
        FUZZ_CHECK(title.contains(u' ') && !title.contains(u'\r') && !title.contains(u'\n'));
    for (const QString& info : run.infos.lines())
        FUZZ_CHECK(fuzz::isPageText(info) && !info.contains(u'\t'));

    ConverterRun again;
    convert(again, page, channel, date);
    FUZZ_CHECK(again.sameOutcome(run));
    return 0;
}
