// The seconds a tick of the alarm clock compares.
#include "alarms/AlarmSeconds.h"

#include <algorithm>

namespace qem {

SecondsToCompare secondsToCompare(const std::optional<QDateTime>& lastCompared,
                                  const QDateTime& tickSecond)
{
    if (!lastCompared || tickSecond <= *lastCompared)
        return {tickSecond, tickSecond};
    const QDateTime oldest = tickSecond.addSecs(-longestLookBackSeconds);
    return {std::max(lastCompared->addSecs(1), oldest), tickSecond};
}

QDateTime wholeSecond(const QDateTime& time)
{
    return time.addMSecs(-time.time().msec());
}

} // namespace qem
