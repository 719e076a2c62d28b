// Day files: the stored listing of one channel for one date, tiedot/<channel>-<date>.QEM.
#pragma once

#include <QString>

namespace qem {

class LineList;

// The executable's folder, "tiedot/", the channel name, "-", the date text and ".QEM". The
// channel keeps its blanks and "+" ("Canal+ Gold-5.7.1998.QEM").
QString dayFilePath(QStringView channel, QStringView dateText);

// Writes the day-file list under dayFilePath(channel, dateText), CR LF after every line, replacing
// an existing file whole. Raises EFCreateError ("Cannot create file %s") when the file cannot be
// created: no tiedot folder, or a channel or date text that holds a path separator, which must
// never lead the file into another folder.
void saveDayFile(const LineList& dayFile, QStringView channel, QStringView dateText);

} // namespace qem
