// Which page a request path names on the stand-in schedule servers, for the week of the moment.
#pragma once

#include <QByteArray>
#include <QDateTime>

#include <optional>

namespace qem {

// The page for the path (no query), or nothing when no server has it. Finnish day pages
// "1.html" to "7.html" are Monday to the following Sunday of the week whose number the path
// names (this week, or the one before or after it), Swedish day pages those of this week,
// and the international pages show today.
std::optional<QByteArray> schedulePage(QStringView path, const QDateTime& now);

// The Sunday that starts the Sunday-to-Saturday week numbered weekNumber, looked for in the
// week of today and the weeks on either side of it.
std::optional<QDate> weekSunday(int weekNumber, QDate today);

} // namespace qem
