// The printed lines of an alarm entry.
#include "alarms/AlarmPrintText.h"

#include "alarms/AlarmEntry.h"

namespace qem {

QStringList alarmEntryPrintLines(QStringView entry)
{
    const AlarmFields f = splitAlarmEntry(entry);
    return {f.weekdayName + u' ' + u" / " + f.channel + u' ', f.time + u' ' + u' ' + f.title + u' ',
            f.information, QString()};
}

} // namespace qem
