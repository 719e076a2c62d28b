// Whole-file text reading and atomic writing.
#include "platform/TextFile.h"

#include "platform/Cp1252.h"
#include "platform/Errors.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace qem {

QStringList splitLines(QStringView text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start).toString());
        if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(text.mid(start).toString());
    return lines;
}

QByteArray joinLinesCrLf(const QStringList& lines)
{
    QByteArray bytes;
    qsizetype total = 0;
    for (const QString& line : lines)
        total += line.size() + 2;
    bytes.reserve(total);
    for (const QString& line : lines) {
        bytes += encodeCp1252(line);
        bytes += "\r\n";
    }
    return bytes;
}

QByteArray readFileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError::cannotOpen(path);
    return file.readAll();
}

void writeFileAtomically(const QString& path, QByteArrayView bytes)
{
    // No file name holds a NUL; the file system would take the name only up to it and write
    // another file.
    if (path.contains(QChar(0)))
        throw EFCreateError::cannotCreate(path);
    // A read-only file is not to be replaced, although its folder would allow the rename.
    const QFileInfo info(path);
    if (info.exists() && (!info.isFile() || !info.isWritable()))
        throw EFCreateError::cannotCreate(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw EFCreateError::cannotCreate(path);
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.commit())
        throw EFCreateError::cannotCreate(path);
}

} // namespace qem
