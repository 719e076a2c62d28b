// The day view's reading of a day file.
#include "schedule/DayListing.h"

#include "platform/LineList.h"

namespace qem {

// Words the day view's two headings and moves programmes from the front of a day file's lines into
// separate title and information lists.
QString dayViewHeading(QStringView caption, QStringView headerLine)
{
    return caption + u", " + headerLine;
}

QString noDayDataHeading(QStringView caption, QStringView dayName, QStringView date)
{
    return caption + u" - Valitun päivän tietoja ei ole haettu (" + dayName + u' ' + date + u')';
}

ProgrammeLines takeProgrammePairs(LineList& lines)
{
    ProgrammeLines taken;
    // Fixed before the loop shortens the list; of 5 lines, 2 pairs can go and the fifth stays.
    const qsizetype pairs = lines.count() / 2;
    for (qsizetype i = 0; i < pairs; ++i) {
        if (lines.at(0).size() <= 2)
            break;
        taken.titles.append(lines.at(0));
        taken.infos.append(lines.at(1));
        lines.removeAt(0);
        lines.removeAt(0);
    }
    return taken;
}

} // namespace qem
