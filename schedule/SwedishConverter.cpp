// The Swedish family's page converter: fixed markers at fixed columns, no HTML parsing.
#include "schedule/SwedishConverter.h"

#include "platform/LineList.h"
#include "platform/PageBuffer.h"
#include "platform/Text.h"
#include "schedule/PageLines.h"

namespace qem {
namespace {

constexpr qsizetype headLines = 8;

QString afterFirstBlank(const QString& text)
{
    const qsizetype blank = pos(u" ", text);
    return blank > 0 ? copyFrom(text, blank + 1) : text;
}

// The page's own wording of its date: of the title "w1 w2 w3 w4" after the opening title tag,
// w3.w4.
QString pageDayText(QStringView line)
{
    const qsizetype end = pos(u"</TITLE>", line);
    QString t = end >= 9 ? copy(line, 8, end - 8) : QString();
    t = afterFirstBlank(afterFirstBlank(t));
    const qsizetype blank = pos(u" ", t);
    return copy(t, 1, blank - 1) + u'.' + copyFrom(t, blank + 1);
}

// Start time and title of a programme line, after the paragraph and bold tags, up to its "</b>".
QString programmeTitle(QStringView line)
{
    const qsizetype end = pos(u"</b>", line);
    return end >= 8 ? copy(line, 7, end - 7) : QString();
}

// count whole lines joined without separator. Past the page's end they are all empty.
QString takeInformation(PageBuffer& page, qsizetype count)
{
    QString info;
    for (qsizetype taken = 0; taken < count && page.count() > 0; ++taken) {
        info += page.line(0);
        page.removeLine(0);
    }
    return info;
}

} // namespace

void convertSwedishPage(PageBuffer& page, LineList& titles, LineList& infos, QStringView channel,
                        QStringView dayName,
                        const std::function<void(const QString&)>& showTitleStrip)
{
    titles.clear();
    infos.clear();

    showTitleStrip(channel + u", " + dayName + u' ' + pageDayText(page.line(2)));

    dropFrontLines(page, headLines);
    const qsizetype rounds = page.count();
    InformationCount informationCount(u"<p><"_qs);
    for (qsizetype round = 0; round < rounds; ++round) {
        const QString title = programmeTitle(page.line(0));
        if (title.size() > 2)
            titles.append(title);
        page.removeLine(0);
        infos.append(takeInformation(page, informationCount.next(page)));
    }
}

} // namespace qem
