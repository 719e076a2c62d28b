// Reading and writing whole text files: CP1252 bytes, CR LF written, CR, LF or CR LF read.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

namespace qem {

// Splits text into lines at CR LF, CR or LF; a line end at the very end gives no empty last line.
QStringList splitLines(QStringView text);

// Lines joined with CR LF after every one of them, encoded in CP1252.
QByteArray joinLinesCrLf(const QStringList& lines);

// Reads the whole file; raises EFOpenError with the path when it cannot be opened.
QByteArray readFileBytes(const QString& path);

// Replaces the file whole through a sibling and a rename, so an interrupted write never leaves
// half a file; raises EFCreateError with the path when the file cannot be written, a path
// holding a NUL included.
void writeFileAtomically(const QString& path, QByteArrayView bytes);

} // namespace qem
