// The printed lines of an alarm entry.
#include "alarms/AlarmPrintText.h"

#include <array>

namespace qem {
namespace {

constexpr int leadingFields = 4; // time, channel, weekday name, title

struct PrintFields {
    std::array<QString, leadingFields> leading; // empty where no TAB is left
    QString information;
};

PrintFields splitEntry(QStringView entry)
{
    PrintFields fields;
    qsizetype from = 0;
    for (QString& field : fields.leading) {
        const qsizetype tab = entry.indexOf(u'\t', from);
        if (tab < 0)
            break;
        field = entry.mid(from, tab - from).toString();
        from = tab + 1;
    }
    fields.information = entry.mid(from).toString();
    return fields;
}

} // namespace

QStringList alarmEntryPrintLines(QStringView entry)
{
    const PrintFields f = splitEntry(entry);
    const QString& time = f.leading[0];
    const QString& channel = f.leading[1];
    const QString& weekday = f.leading[2];
    const QString& title = f.leading[3];
    return {weekday + u' ' + u" / " + channel + u' ', time + u' ' + u' ' + title + u' ',
            f.information, QString()};
}

} // namespace qem
