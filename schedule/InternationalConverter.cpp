// The international family's page converter: rows of eight lines, text between bold markers.
#include "schedule/InternationalConverter.h"

#include "platform/LineList.h"
#include "platform/PageBuffer.h"
#include "platform/Text.h"
#include "schedule/PageLines.h"

namespace qem {
namespace {

constexpr auto tableMarker = u"<TABLE CELLPADDING=0 CELLSPACING=3 BORDER=0>";
constexpr auto tableEnd = u"</TABLE>";

// The text after the first "<B>" (or from the third character) up to its first "</B>".
QString boldText(QStringView line)
{
    const QString after = copyFrom(line, pos(u"<B>", line) + 3);
    const qsizetype end = pos(u"</B>", after);
    return end > 0 ? copy(after, 1, end - 1) : QString();
}

DayHalf dayHalf(QStringView marker)
{
    if (marker == u"am")
        return DayHalf::Am;
    if (marker == u"pm")
        return DayHalf::Pm;
    return DayHalf::None;
}

int hourIn24(int hour, DayHalf half, int hourOffset)
{
    if (half == DayHalf::Pm) {
        hour += 12;
        if (hour > 24)
            hour -= 23;
        if (hour == 24)
            hour = 12;
        hour += hourOffset;
    } else if (half == DayHalf::Am) {
        if (hour == 12)
            hour = 0;
        hour += hourOffset;
    }
    if (hour > 23)
        hour -= 24;
    return hour;
}

// A page without the table marker has no table: all of it is head.
qsizetype headLineCount(const PageBuffer& page)
{
    const qsizetype last =
        lastLineWhere(page, [](const QString& line) { return line.contains(tableMarker); });
    return last >= 0 ? last + 1 : page.count();
}

// The description line with its TABs as "*", less what stands before the text by day half.
QString information(QString description, DayHalf half)
{
    description.replace(u'\t', u'*');
    return copyFrom(description, half == DayHalf::Am ? 4 : 3);
}

} // namespace

PageTime convertPageTime(QStringView timeText, int hourOffset)
{
    const qsizetype dot = pos(u".", timeText);
    const DayHalf half = dayHalf(copy(timeText, dot + 3, 2));
    const int hour = hourIn24(strToInt(copy(timeText, 1, dot - 1)), half, hourOffset);
    QString time = QString::number(hour) + u'.' + copy(timeText, dot + 1, 2);
    if (pos(u".", time) == 2)
        time.prepend(u'0');
    return {time, half};
}

void convertInternationalPage(PageBuffer& page, LineList& titles, LineList& infos,
                              LineList& dayFile, QStringView channel, QStringView selectedDate,
                              int hourOffset,
                              const std::function<void(const QString&)>& showTitleStrip)
{
    dayFile.clear();
    titles.clear();
    infos.clear();

    dropFrontLines(page, headLineCount(page));
    // No table end after the head: no round, as the rows could not be told from what follows.
    const qsizetype rounds =
        lastLineWhere(page, [](const QString& line) { return line.contains(tableEnd); }) + 1;
    dayFile.append(selectedDate.toString());
    showTitleStrip(channel + u", " + selectedDate);

    for (qsizetype round = 0; round < rounds; ++round) {
        if (page.line(0).startsWith(tableEnd))
            break;
        page.removeLine(0);
        const PageTime time = convertPageTime(boldText(page.line(0)), hourOffset);
        dropFrontLines(page, 4);
        const QString titleLine = time.time + u' ' + boldText(page.line(0));
        titles.append(titleLine);
        dayFile.append(titleLine);
        page.removeLine(0);
        if (time.half != DayHalf::None) {
            const QString info = information(page.line(0), time.half);
            infos.append(info);
            dayFile.append(info);
        }
        dropFrontLines(page, 2);
    }
}

} // namespace qem
