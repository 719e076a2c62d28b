// The stand-in servers' programmes: a believable day of programmes for any channel and date,
// the same every time it is asked for.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

namespace qem {

struct Programme {
    QTime start; // on the clock the channel's page writes
    QString title;
    QString description;
};

// The channel's programmes of the day in order of their start; 15 to 40 of them, from the
// morning (or midnight, for the round-the-clock channels) to the night. Channel names are
// those of the channel table.
QList<Programme> dayProgrammes(QStringView channel, QDate date);

} // namespace qem
