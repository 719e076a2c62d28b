// How the day view reads a day file: its headings, and the programmes taken from the front of the
// file's lines in pairs of a title line and an information line.
#pragma once

#include <QString>
#include <QStringList>

namespace qem {

class LineList;

// caption, ", " and the day file's header line.
QString dayViewHeading(QStringView caption, QStringView headerLine);

// The heading when the day has not been fetched.
QString noDayDataHeading(QStringView caption, QStringView dayName, QStringView date);

struct ProgrammeLines {
    QStringList titles;
    QStringList infos;
};

// Takes up to count / 2 pairs (count as it is at the start) from the front of lines, stopping at
// a title line of 2 characters or fewer; what is not taken stays in lines.
ProgrammeLines takeProgrammePairs(LineList& lines);

} // namespace qem
