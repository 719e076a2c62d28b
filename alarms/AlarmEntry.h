// Alarm entries as plain text: the five TAB-separated fields, the entry built from a programme,
// the trigger text, the weekday rule, the scan for the next entry to fire, and the pop-up's
// wording.
#pragma once

#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

namespace qem {

struct AlarmFields {
    QString time;        // "20.15" as the listing writes it
    QString channel;     // a channel name
    QString weekdayName; // "Maanantai" .. "Sunnuntai"
    QString title;
    QString information;
};

// The entry line of the programme with title line titleLine ("20.15 Uutiset") and information
// line infoLine: an information line of 2 characters or fewer gives the title once more.
QString makeAlarmEntry(QStringView titleLine, QStringView infoLine, const QString& channel,
                       const QString& weekdayName);

// The fields from the left, each up to the next TAB; the information is all after the fourth.
// Where no TAB is left the fields are empty and the information is the text after the last TAB.
AlarmFields splitAlarmEntry(QStringView entry);

// The clock text an entry fires at: its start time minus the warning minutes, seconds "00".
// Empty when the time cannot be read (no ".", or no whole numbers around it).
QString triggerText(QStringView entry, int warningMinutes);

// 1 = Sunday .. 7 = Saturday for the seven Finnish day names; 0 for any other text.
int weekdayNumberOfName(QStringView name);

// "HH:mm:ss" on the 24-hour clock.
QString clockText(QTime time);

// What one tick compares the entries with.
struct AlarmMoment {
    QString clock;      // the tick's clock text
    int warningMinutes; // minutes before the start
    int weekday;        // today's weekday number
};

// The entry fires when its trigger text is the clock text and its day name is today's.
bool alarmFires(QStringView entry, const AlarmMoment& at);

// Index of the first entry that fires at the moment; -1 when none does.
int firstFiringAlarm(const QStringList& entries, const AlarmMoment& at);

// The pop-up's texts for one alarm.
struct AlarmNotice {
    QString channel;      // label1
    QString timeAndTitle; // label2
    QString caption;      // the window's caption, which rotates on its taskbar button
    QString information;  // Desc
};
AlarmNotice alarmNotice(const AlarmFields& fields);

// The caption after one rotation step: its first character moved to its end.
QString rotatedCaption(const QString& caption);

// Desc as a show writes it: at most its first 150 characters, then "...".
QString shownInformation(const QString& text);

} // namespace qem
