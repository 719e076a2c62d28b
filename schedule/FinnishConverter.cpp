// The Finnish family's page converter: fixed markers at fixed columns, no HTML parsing.
#include "schedule/FinnishConverter.h"

#include "platform/Clock.h"
#include "platform/LineList.h"
#include "platform/PageBuffer.h"
#include "platform/Text.h"
#include "schedule/PageLines.h"

#include <optional>

namespace qem {
namespace {

// The text between "<TITLE>" and "</TITLE>" of the page's title line.
QString pageTitle(QStringView line)
{
    const QString beforeEnd = copy(line, 1, pos(u"</TITLE>", line) - 1);
    return copyFrom(beforeEnd, pos(u"<TITLE>", beforeEnd) + 7);
}

struct YearCut {
    QString text; // the title up to and including the year
    QString year; // the year the page date is written with
};

// Dates of this week's years or of the next year, which the pages of our time carry, are read
// like the 1998 dates the page layout was made for; otherwise no page of ours could be stored and
// found again under its date. The week's Sunday may lie in the old year: early in January the
// week fetch asks for its Monday too. The earliest year in the title is the page's date.
std::optional<YearCut> cutAfterCurrentYear(QStringView title)
{
    std::optional<YearCut> cut;
    qsizetype earliest = 0;
    const int thisYear = today().year();
    const int weekStartYear = today().addDays(1 - weekdayNumber(today())).year();
    for (int year = weekStartYear; year <= thisYear + 1; ++year) {
        const QString digits = QString::number(year);
        const qsizetype p = pos(QString(u'.' + digits), title);
        if (p > 0 && (earliest == 0 || p < earliest)) {
            earliest = p;
            cut = YearCut{copy(title, 1, p + digits.size()), digits};
        }
    }
    return cut;
}

// ".1998" first, then ".98", which wins when both occur.
std::optional<YearCut> cutAfterYear(QStringView title)
{
    std::optional<YearCut> cut;
    if (const qsizetype p = pos(u".1998", title))
        cut = YearCut{copy(title, 1, p + 4), u"1998"_qs};
    if (const qsizetype p = pos(u".98", title))
        cut = YearCut{copy(title, 1, p + 2), u"1998"_qs};
    return cut ? cut : cutAfterCurrentYear(title);
}

// Day and month of the last word of the cut, without leading zeros, and the year.
QString pageDate(QStringView title)
{
    const std::optional<YearCut> cut = cutAfterYear(title);
    QString d = cut ? cut->text : QString();
    const QString year = cut ? cut->year : QString();
    d = d.mid(d.lastIndexOf(u' ') + 1);
    const int day = strToInt(copy(d, 1, pos(u".", d) - 1));
    d = copyFrom(d, pos(u".", d) + 1);
    const int month = strToInt(copy(d, 1, pos(u".", d) - 1));
    return QString::number(day) + u'.' + QString::number(month) + u'.' + year;
}

// A page with no "<DL>" line has no programme list: all of it is head.
qsizetype headLineCount(const PageBuffer& page)
{
    const qsizetype last =
        lastLineWhere(page, [](const QString& line) { return line.startsWith(u"<DL>"); });
    return last >= 0 ? last + 1 : page.count();
}

// Start time and title of a programme line, after "<DT>" and the bold tag, up to its "</B>".
QString programmeTitle(QStringView line)
{
    const qsizetype end = pos(u"</B>", line);
    return end >= 9 ? copy(line, 8, end - 8) : QString();
}

// count lines, each as its text before "<P>" and one blank. Past the page's end every line reads
// empty, so those rounds all give the same blanks: one shared text serves them.
QString takeInformation(PageBuffer& page, qsizetype count, QString& pastEndBlanks)
{
    if (page.count() == 0) {
        if (pastEndBlanks.size() != count)
            pastEndBlanks = QString(count, u' ');
        return pastEndBlanks;
    }
    QString info;
    for (qsizetype taken = 0; taken < count; ++taken) {
        if (page.count() == 0) {
            info += QString(count - taken, u' ');
            break;
        }
        const QString line = page.line(0);
        info += copy(line, 1, pos(u"<P>", line) - 1) + u' ';
        page.removeLine(0);
    }
    return info;
}

} // namespace

QString convertFinnishPage(PageBuffer& page, LineList& titles, LineList& infos, LineList& dayFile,
                           QStringView channel, QStringView dayName,
                           const std::function<void(const QString&)>& showTitleStrip)
{
    dayFile.clear();
    titles.clear();
    infos.clear();

    const QString date = pageDate(pageTitle(page.line(1)));
    showTitleStrip(channel + u", " + dayName + u' ' + date);
    dayFile.append(dayName + u", " + date);

    dropFrontLines(page, headLineCount(page));
    const qsizetype rounds = page.count() / 2;
    InformationCount informationCount(u"<DT>"_qs);
    QString pastEndBlanks;
    for (qsizetype round = 0; round < rounds; ++round) {
        const QString title = programmeTitle(page.line(0));
        if (title.size() > 2) {
            dayFile.append(title);
            titles.append(title);
        }
        page.removeLine(0);
        const QString info = takeInformation(page, informationCount.next(page), pastEndBlanks);
        infos.append(info);
        dayFile.append(info);
    }
    return date;
}

} // namespace qem
