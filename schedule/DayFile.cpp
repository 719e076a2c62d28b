// Day-file path and save.
#include "schedule/DayFile.h"

#include "platform/AppPaths.h"
#include "platform/Errors.h"
#include "platform/LineList.h"

namespace qem {
namespace {
// Builds a day file's path from the channel and date texts and writes the listing there, unless
// either text holds a slash or a backslash.
bool holdsPathSeparator(QStringView text)
{
    return text.contains(u'/') || text.contains(u'\\');
}
} // namespace

QString dayFilePath(QStringView channel, QStringView dateText)
{
    return dayFileFolder() + channel + u'-' + dateText + u".QEM";
}

void saveDayFile(const LineList& dayFile, QStringView channel, QStringView dateText)
{
    const QString path = dayFilePath(channel, dateText);
    // Checked before anything is written; the path is built first only so that the error can name
    // it.
    if (holdsPathSeparator(channel) || holdsPathSeparator(dateText))
        throw EFCreateError::cannotCreate(path);
    dayFile.saveToFile(path);
}

} // namespace qem
