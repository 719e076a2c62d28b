// The alarm list's printed document: its page layout, its fonts and the writing of the list.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace qem {

class PageDocument;
struct PageSetup;

// The only source the print page can print.
inline constexpr char16_t alarmListSource[] = u"Hälytyslista";

// Margins, border lines, header "&l&i&rSivu &p", footer "&l&d&r&t" and the document title.
PageSetup alarmListPageSetup();

// Arial, bold: the body font of the window layout.
QFont alarmListBodyFont();

// Arial, bold and italic, 11 points: set for the header and the footer on every new page.
QFont alarmListHeaderFont();

// Writes each entry as its four lines in 10 points: the first two bold, the other two regular.
void writeAlarmList(PageDocument& document, const QStringList& entries);

} // namespace qem
