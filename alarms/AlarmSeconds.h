// The seconds one tick of the alarm clock compares, so that a late tick skips none.
#pragma once

#include <QDateTime>

#include <optional>

namespace qem {

// The seconds from first to last, in order; none when first is later than last.
struct SecondsToCompare {
    QDateTime first;
    QDateTime last;
};

// The longest look back: the tick's own second and the 59 before it, so a wake-up from a suspend
// or a clock set forward does not fire an hour of stale alarms at once.
inline constexpr int longestLookBackSeconds = 59;

// What a tick at tickSecond compares after lastCompared: every second after it up to the tick's
// own, within the longest look back. The first tick, and a tick not later than the last compared
// second (the clock was set back), compare their own second only and go on from it.
SecondsToCompare secondsToCompare(const std::optional<QDateTime>& lastCompared,
                                  const QDateTime& tickSecond);

// The time with its milliseconds dropped.
QDateTime wholeSecond(const QDateTime& time);

} // namespace qem
