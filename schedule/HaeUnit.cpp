// The fetchers and the converters' glue: the work slot's components found by their composed
// names, the converter's algorithm over them, and the end of the fetch around it.
#include "schedule/HaeUnit.h"

#include "platform/ComponentLookup.h"
#include "platform/Errors.h"
#include "platform/HeadLabel.h"
#include "platform/LineList.h"
#include "platform/ListBox.h"
#include "platform/PageBuffer.h"
#include "platform/TabStrip.h"
#include "schedule/ChannelTable.h"
#include "schedule/DayFile.h"
#include "schedule/FinnishConverter.h"
#include "schedule/InternationalConverter.h"
#include "schedule/PageDownload.h"
#include "schedule/SwedishConverter.h"
#include "shell/Main.h"

namespace qem {
namespace {

// A work slot's components as a converter finds them.
struct ConverterSlot {
    // The members are references, so what a converter writes goes straight into the form's
    // components, and a slot must not outlive the form.
    LineList& titles;
    LineList& infos;
    LineList& dayFile;
    PageBuffer& page;
};

template <typename T>
T& component(const TForm1& form, QStringView prefix, QStringView number)
{
    const QString name = composedName(prefix, number);
    // The cast gives null both for a missing component and for one of another type, so either case
    // ends in the exception and callers need no null test.
    if (auto* found = qobject_cast<T*>(form.findComponent(name)))
        return *found;
    // Only the slot tables compose names, so this is a fault of ours, not of the page.
    throw Exception(u"No component "_qs + name);
}

// a1 and a2 each number a list box, while a3 numbers both the day file and the page buffer. The
// braces fill the members in declaration order; the first three share a type, so a swap would
// still compile.
ConverterSlot converterSlot(const TForm1& form, const QString& a1, const QString& a2,
                            const QString& a3)
{
    return {component<LineList>(form, u"Listbox", a1), component<LineList>(form, u"Listbox", a2),
            component<LineList>(form, u"Strings", a3),
            component<PageBuffer>(form, u"Textedit", a3)};
}

QString selectedTabCaption(const TForm1& form)
{
    return form.notebok->tabCaption(form.notebok->tabIndex());
}

// The returned function holds the form by reference, so it may be called only while the form
// exists; the converters call it before they return.
std::function<void(const QString&)> titleStrip(TForm1& form)
{
    return [&form](const QString& text) { form.HeadLabel1->setCaption(text); };
}

void replaceLines(ListBox& view, const LineList& lines)
{
    view.clear();
    view.addItems(lines.lines());
}

// The converter's end: the listing shown right after the countdown stops, the day file stored
// right before the flashing starts.
void endConversion(TForm1& form, const ConverterSlot& slot, std::function<void()> storeListing)
{
    // The listing step captures form and slot by reference, so it must run while the caller's slot
    // is alive. The storing step is passed on as it came and may be empty.
    form.endOfFetchReset({.showListing =
                              [&] {
                                  replaceLines(*form.Ohjelmat, slot.titles);
                                  replaceLines(*form.OhjelmaInfot, slot.infos);
                              },
                          .storeListing = std::move(storeListing)});
}

// Entry i belongs to work slot i + 1: slot 3, at index 2, has ListBox5 for titles and ListBox6 for
// information. The names in WorkSlots must lead to the same components, or the converter would
// read another page buffer than the download filled.
std::array<SlotParts, 4> workSlots(const TForm1& form)
{
    return {{{form.Http1.get(), form.TextEdit1.get(), form.ListBox1.get(), form.ListBox2.get()},
             {form.Http2.get(), form.TextEdit2.get(), form.ListBox3.get(), form.ListBox4.get()},
             {form.Http3.get(), form.Textedit3.get(), form.ListBox5.get(), form.ListBox6.get()},
             {form.Http4.get(), form.Textedit4.get(), form.ListBox7.get(), form.ListBox8.get()}}};
}

void fetch(TForm1& form, SourceFamily family)
{
    // A row comes back only after its page was loaded into the buffer; a failed download leaves by
    // exception, so no converter runs after it.
    const std::optional<FetchRow> row =
        fetchSchedulePage(family, form.SelectedChannel, form.SelectedDayName, workSlots(form));
    if (!row)
        return;
    const WorkSlot& slot = WorkSlots[row->workSlot - 1];
    const QString a1 = QString::fromUtf16(slot.titleListArg);
    const QString a2 = QString::fromUtf16(slot.infoListArg);
    const QString a3 = QString::fromUtf16(slot.slotArg);
    switch (family) {
    case SourceFamily::Finnish:
        ConvertFinnishPage(form, a1, a2, a3);
        break;
    case SourceFamily::Swedish:
        ConvertSwedishPage(form, a1, a2, a3);
        break;
    case SourceFamily::International:
        ConvertInternationalPage(form, a1, a2, a3, row->hourOffset);
        break;
    }
}

} // namespace

void FetchFinnish(TForm1& form)
{
    fetch(form, SourceFamily::Finnish);
}

void FetchSwedish(TForm1& form)
{
    fetch(form, SourceFamily::Swedish);
}

void FetchInternational(TForm1& form)
{
    fetch(form, SourceFamily::International);
}

void ConvertFinnishPage(TForm1& form, const QString& a1, const QString& a2, const QString& a3)
{
    // All four components are found before the converter empties its first list, so a failed
    // lookup leaves the lists as they were.
    const ConverterSlot slot = converterSlot(form, a1, a2, a3);
    const QString channel = selectedTabCaption(form);
    const QString pageDate = convertFinnishPage(slot.page, slot.titles, slot.infos, slot.dayFile,
                                                channel, form.SelectedDayName, titleStrip(form));
    endConversion(form, slot, [&] { saveDayFile(slot.dayFile, channel, pageDate); });
}

void ConvertInternationalPage(TForm1& form, const QString& a1, const QString& a2, const QString& a3,
                              int HourOffset)
{
    const ConverterSlot slot = converterSlot(form, a1, a2, a3);
    const QString channel = selectedTabCaption(form);
    // One copy of the selected date serves the header line, the title strip and the day file's
    // storing, so these cannot differ.
    const QString date = form.SelectedDate;
    convertInternationalPage(slot.page, slot.titles, slot.infos, slot.dayFile, channel, date,
                             HourOffset, titleStrip(form));
    endConversion(form, slot, [&] { saveDayFile(slot.dayFile, channel, date); });
}

void ConvertSwedishPage(TForm1& form, const QString& a1, const QString& a2, const QString& a3)
{
    const ConverterSlot slot = converterSlot(form, a1, a2, a3);
    convertSwedishPage(slot.page, slot.titles, slot.infos, selectedTabCaption(form),
                       form.SelectedDayName, titleStrip(form));
    // This family's converter fills no day file, so the storing step is an empty function and
    // slot.dayFile keeps what it held.
    endConversion(form, slot, {});
}

} // namespace qem
