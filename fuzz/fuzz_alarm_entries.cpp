// Alarm entries and their trigger texts: the five fields split and join back, an entry built
// from a programme gives its fields back, a valid start time triggers that many minutes earlier
// on the 24-hour clock, and an entry fires at its own trigger text on its own weekday only.
#include "alarms/AlarmEntry.h"
#include "fuzz/FuzzCheck.h"
#include "platform/TextFile.h"
#include "shell/WeekCalendar.h"

#include <QRegularExpression>

using namespace qem;

namespace {

// The fields as the entry's TABs divide it: with fewer than four TABs the fields before the
// information are those there are, the rest empty, and the information is the last part.
AlarmFields fieldsByTabs(const QString& entry)
{
    QStringList parts = entry.split(u'\t');
    QStringList fields(4);
    const qsizetype before = qMin<qsizetype>(4, parts.size() - 1);
    for (qsizetype i = 0; i < before; ++i)
        fields[i] = parts[i];
    const QString information = parts.mid(before).join(u'\t');
    return {fields[0], fields[1], fields[2], fields[3], information};
}

bool sameFields(const AlarmFields& a, const AlarmFields& b)
{
    return a.time == b.time && a.channel == b.channel && a.weekdayName == b.weekdayName &&
           a.title == b.title && a.information == b.information;
}

// A start time of one or two hour digits 0..23, "." and two minute digits, read as a QTime.
std::optional<QTime> startTimeOf(const QString& entry)
{
    static const QRegularExpression time(u"^(\\d{1,2})\\.(\\d\\d)"_qs);
    const QRegularExpressionMatch m = time.match(entry);
    if (!m.hasMatch())
        return std::nullopt;
    const QTime t(m.captured(1).toInt(), m.captured(2).toInt());
    return t.isValid() ? std::optional(t) : std::nullopt;
}

void checkEntry(const QString& entry, int warningMinutes, int today)
{
    FUZZ_CHECK(sameFields(splitAlarmEntry(entry), fieldsByTabs(entry)));

    const QString trigger = triggerText(entry, warningMinutes);
    if (const auto start = startTimeOf(entry)) {
        FUZZ_CHECK(trigger == clockText(start->addSecs(-60 * warningMinutes)).chopped(2) + u"00");
    }
    if (trigger.isEmpty())
        return;
    FUZZ_CHECK(trigger.endsWith(u":00"));
    const int weekday = weekdayNumberOfName(splitAlarmEntry(entry).weekdayName);
    FUZZ_CHECK(alarmFires(entry, {trigger, warningMinutes, today}) ==
               (weekday != 0 && weekday == today));
    FUZZ_CHECK(!alarmFires(entry, {trigger.chopped(1) + u'1', warningMinutes, today}));
}

void checkEntryOfProgramme(const QString& titleLine, const QString& infoLine,
                           const QString& channel, const QString& weekdayName)
{
    if (titleLine.contains(u'\t') || infoLine.contains(u'\t') || channel.contains(u'\t') ||
        weekdayName.contains(u'\t'))
        return;
    const qsizetype blank = titleLine.indexOf(u' ');
    const QString time = blank < 0 ? QString() : titleLine.left(blank);
    const QString title = titleLine.mid(blank + 1);
    const QString information = infoLine.size() > 2 ? infoLine : title;
    const AlarmFields f =
        splitAlarmEntry(makeAlarmEntry(titleLine, infoLine, channel, weekdayName));
    FUZZ_CHECK(sameFields(f, {time, channel, weekdayName, title, information}));
}

void checkCaptionAndInformation(const QString& text)
{
    // A caption goes round once in as many steps as it has characters.
    if (text.size() <= 200) {
        QString caption = text;
        for (qsizetype i = 0; i < text.size(); ++i)
            caption = rotatedCaption(caption);
        FUZZ_CHECK(caption == text);
    }
    const QString shown = shownInformation(text);
    FUZZ_CHECK(shown == text.left(150) + u"...");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const int warningMinutes = in.ConsumeIntegralInRange(0, 59);
    const int today = in.ConsumeIntegralInRange(1, 7);
    const QString channel = fuzz::oneOf(in, {u"TV1"_qs, u"Canal+ Gold"_qs, u"CNN"_qs});
    const QString weekdayName = fuzz::oneOf(in, {dayName(1), dayName(4), dayName(7)});
    // The input is an alarm list file: one entry per line.
    const QStringList entries = splitLines(decodeCp1252(fuzz::frontBytes(in)));

    for (const QString& entry : entries) {
        checkEntry(entry, warningMinutes, today);
        checkCaptionAndInformation(entry);
    }
    for (qsizetype i = 0; i + 1 < entries.size(); i += 2)
        checkEntryOfProgramme(entries[i], entries[i + 1], channel, weekdayName);

    // The list is stored as it stands and fires its first entry due.
    FUZZ_CHECK(splitLines(decodeCp1252(joinLinesCrLf(entries))) == entries);
    if (!entries.isEmpty()) {
        const AlarmMoment at{triggerText(entries.back(), warningMinutes), warningMinutes, today};
        const int first = firstFiringAlarm(entries, at);
        FUZZ_CHECK(first >= -1 && first < entries.size());
        for (int i = 0; i < (first < 0 ? entries.size() : first); ++i)
            FUZZ_CHECK(!alarmFires(entries[i], at));
        FUZZ_CHECK(first < 0 || alarmFires(entries[first], at));
    }
    return 0;
}
