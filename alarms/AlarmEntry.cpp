// Alarm entries as plain text.
#include "alarms/AlarmEntry.h"

#include "platform/Errors.h"
#include "platform/Text.h"
#include "shell/WeekCalendar.h"

namespace qem {
namespace {

// Keeps an alarm as one line of text and decides by comparing strings when it fires.
// makeAlarmEntry joins five fields with TABs and splitAlarmEntry takes them off in the same order.
// firstFiringAlarm asks alarmFires about the entries from the top, and alarmFires compares the
// trigger text with the clock text first and the weekday second. Text positions count from 1, and
// pos gives 0 when nothing is found.
constexpr QChar tab = u'\t';
constexpr qsizetype informationLimit = 150;

// Takes the text up to the first TAB of rest and leaves what follows it; with no TAB the field
// is empty and rest stays whole.
QString takeField(QString& rest)
{
    const qsizetype p = pos(QStringView(&tab, 1), rest);
    const QString field = copy(rest, 1, p - 1);
    rest = copyFrom(rest, p + 1);
    return field;
}

QString twoDigits(QString number)
{
    if (number.size() < 2)
        number.prepend(u'0');
    return number;
}

} // namespace

QString makeAlarmEntry(QStringView titleLine, QStringView infoLine, const QString& channel,
                       const QString& weekdayName)
{
    // In "20.15 Uutiset" the blank is at 6, so the time is characters 1 to 5 and the title starts
    // at 7. Channel, weekday and title must hold no TAB, or the fields shift when the entry is
    // split.
    const qsizetype blank = pos(u" ", titleLine);
    const QString time = copy(titleLine, 1, blank - 1);
    const QString title = copyFrom(titleLine, blank + 1);
    const QString information = infoLine.size() > 2 ? infoLine.toString() : title;
    return time + tab + channel + tab + weekdayName + tab + title + tab + information;
}

AlarmFields splitAlarmEntry(QStringView entry)
{
    QString rest = entry.toString();
    AlarmFields fields;
    fields.time = takeField(rest);
    fields.channel = takeField(rest);
    fields.weekdayName = takeField(rest);
    fields.title = takeField(rest);
    fields.information = rest;
    return fields;
}

QString triggerText(QStringView entry, int warningMinutes)
{
    const qsizetype p = pos(u".", entry);
    if (p == 0)
        return {};
    QString hours = copy(entry, 1, p - 1);
    QString minutes = copy(entry, p + 1, 2);
    try {
        // Ten minutes early, 20.15 gives 5 and so 20:05:00, while 20.05 gives -5, which becomes 55
        // with an hour borrowed: 19:55:00. One hour at most is borrowed, so the warning must not
        // exceed 60 minutes.
        const int m = strToInt(minutes) - warningMinutes;
        minutes = QString::number(m);
        if (m < 0) {
            minutes = QString::number(m + 60);
            // The weekday stays: 0.05 ten minutes early fires at 23:55 of its own day.
            const int h = strToInt(hours) - 1;
            hours = h < 0 ? u"23"_qs : QString::number(h);
        }
    } catch (const EConvertError&) {
        return {};
    }
    return twoDigits(hours) + u':' + twoDigits(minutes) + u":00";
}

int weekdayNumberOfName(QStringView name)
{
    for (int weekday = 1; weekday <= 7; ++weekday) {
        if (name == dayName(weekday))
            return weekday;
    }
    return 0;
}

QString clockText(QTime time)
{
    return time.toString(u"HH:mm:ss");
}

bool alarmFires(QStringView entry, const AlarmMoment& at)
{
    const QString trigger = triggerText(entry, at.warningMinutes);
    // An empty trigger is ruled out by itself, since an invalid time has an empty clock text too
    // and the two would match.
    if (trigger.isEmpty() || trigger != at.clock)
        return false;
    const int weekday = weekdayNumberOfName(splitAlarmEntry(entry).weekdayName);
    return weekday != 0 && weekday == at.weekday;
}

int firstFiringAlarm(const QStringList& entries, const AlarmMoment& at)
{
    for (int i = 0; i < entries.size(); ++i) {
        if (alarmFires(entries[i], at))
            return i;
    }
    return -1;
}

AlarmNotice alarmNotice(const AlarmFields& f)
{
    // The caption ends in three blanks, which keep its end apart from its start while it rotates.
    return {
        f.channel + u' ',
        f.time + u' ' + f.title + u' ',
        f.channel + u' ' + u": " + f.time + u' ' + f.title + u' ' + u"  ",
        f.information + u"...",
    };
}

QString rotatedCaption(const QString& caption)
{
    // front() needs at least one character.
    if (caption.isEmpty())
        return caption;
    return caption.mid(1) + caption.front();
}

QString shownInformation(const QString& text)
{
    return text.left(informationLimit) + u"...";
}

} // namespace qem
