// Text operations counted from 1, as the listings' rules are written.
#pragma once

#include <QString>

namespace qem {

// Position of the first occurrence of needle in text, from 1; 0 when there is none.
qsizetype pos(QStringView needle, QStringView text);

// count characters of text from position index (1-based). Before 1 starts at 1, past the end
// gives "", a negative count gives "" and a count past the end stops at the end.
QString copy(QStringView text, qsizetype index, qsizetype count);

// Everything of text from position index (1-based) to its end.
QString copyFrom(QStringView text, qsizetype index);

// A decimal whole number: optional sign, digits, no blanks, 32-bit range. Anything else, the
// empty text included, raises EConvertError.
int strToInt(QStringView text);

} // namespace qem
