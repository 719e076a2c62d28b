// The day and channel pages of the three stand-in schedule servers, laid out line by line as
// QEM's converters read them, in CP1252 with CR LF line ends.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

namespace qem {

// A Finnish-family day page: the title on the second line names the channel, the Finnish
// weekday and the date as d.M.yyyy; after the "<DL>" line each programme is a "<DT><B>" line
// with its start and title and one information line ended by "<P>".
QByteArray finnishSchedulePage(QStringView channel, QDate date);

// A Swedish-family day page: the title on the third line ends in the day and month as two
// words, eight head lines, then per programme a "<p><b>" line and one line of plain text.
QByteArray swedishSchedulePage(QStringView channel, QDate date);

// An international-family page of the day: after the table marker line, eight lines per
// programme with the start in the 12-hour form, ended by a line that begins with "</TABLE>".
QByteArray internationalSchedulePage(QStringView channel, QDate date);

} // namespace qem
