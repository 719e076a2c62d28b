// The single-byte Windows-1252 code page of every text file the program reads and writes.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace qem {

QString decodeCp1252(QByteArrayView bytes);

// Characters the code page cannot hold are written as "?".
QByteArray encodeCp1252(QStringView text);

// None when the text holds a character the code page cannot hold.
std::optional<QByteArray> encodeCp1252Exactly(QStringView text);

} // namespace qem
