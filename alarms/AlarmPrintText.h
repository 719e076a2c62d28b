// The printed lines of an alarm entry.
#pragma once

#include <QString>
#include <QStringList>

namespace qem {

// The four lines an alarm entry prints as: weekday name and channel, time and title,
// information, and an empty line. The fields are read from the left up to each TAB; those for
// which no TAB is left are empty, and the information is what follows the last TAB used.
QStringList alarmEntryPrintLines(QStringView entry);

} // namespace qem
