// The current date and time, replaceable by tests; and the date texts the program writes.
#pragma once

#include <QDateTime>
#include <functional>

namespace qem {

QDateTime now();
QDate today();

// Test code only: the clock answers with source() until reset with an empty function.
void setClockForTesting(std::function<QDateTime()> source);

// Weekday number as the program counts it: 1 = Sunday .. 7 = Saturday.
int weekdayNumber(QDate date);

// The short date format of the Finnish desktop, d.M.yyyy (5.6.1998), on every machine.
QString dateText(QDate date);

} // namespace qem
