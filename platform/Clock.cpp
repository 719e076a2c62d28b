// The injectable clock and the date text.
#include "platform/Clock.h"

namespace qem {
namespace {
// Keeps one replaceable time source, asked afresh at each now(). today() goes through now(), so a
// test's source moves both.
std::function<QDateTime()>& clockSource()
{
    static std::function<QDateTime()> source;
    return source;
}
} // namespace

QDateTime now()
{
    const auto& source = clockSource();
    return source ? source() : QDateTime::currentDateTime();
}

QDate today()
{
    return now().date();
}

void setClockForTesting(std::function<QDateTime()> source)
{
    clockSource() = std::move(source);
}

int weekdayNumber(QDate date)
{
    // Qt counts Monday 1 to Sunday 7: Sunday gives 7 % 7 + 1 = 1, Saturday 6 + 1 = 7.
    return date.dayOfWeek() % 7 + 1;
}

QString dateText(QDate date)
{
    return QString::number(date.day()) + u'.' + QString::number(date.month()) + u'.' +
           QString::number(date.year());
}

} // namespace qem
