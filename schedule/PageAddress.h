// The address of a schedule page: the family's server, and the page path from the fetch row,
// the selected day name and, for the Finnish family, the week number of the moment.
#pragma once

#include "schedule/ChannelTable.h"

#include <QDateTime>
#include <QString>

namespace qem {

// The page path below the row's server; the Finnish week folder is WeekNumber(when).
QString pagePath(const FetchRow& row, QStringView dayName, const QDateTime& when);

// "http://", the family's server and the page path.
QString pageAddress(const FetchRow& row, QStringView dayName, const QDateTime& when);

// The row's temporary file in the temporary folder.
QString temporaryFilePath(const FetchRow& row);

} // namespace qem
