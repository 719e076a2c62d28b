// Page addresses and temporary file paths of the fetch rows.
#include "schedule/PageAddress.h"

#include "platform/AppPaths.h"
#include "shell/WeekCalendar.h"

namespace qem {

QString pagePath(const FetchRow& row, QStringView dayName, const QDateTime& when)
{
    const QStringView code(row.pageCode);
    switch (row.family) {
    case SourceFamily::Finnish:
        // The moment matters to the Finnish path alone. The international path ignores the day
        // name as well, so there one page code gives the same path on each day.
        return finnishPagePath(code, WeekNumber(when), finnishDayPage(dayName));
    case SourceFamily::Swedish:
        return swedishPagePath(code, swedishDayPage(dayName));
    case SourceFamily::International:
        return internationalPagePath(code);
    }
    // Not reached for the three families above; it gives the function a result for any other value
    // of the type.
    return {};
}

QString pageAddress(const FetchRow& row, QStringView dayName, const QDateTime& when)
{
    return u"http://"_qs + serverHost(row.family) + pagePath(row, dayName, when);
}

QString temporaryFilePath(const FetchRow& row)
{
    return tempFolder() + QStringView(row.tempFile);
}

} // namespace qem
