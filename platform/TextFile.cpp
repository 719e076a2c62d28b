// Whole-file text reading and atomic writing.
#include "platform/TextFile.h"

#include "platform/Cp1252.h"
#include "platform/Errors.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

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

namespace {

// Read-only is the owner's missing write bit, whoever runs the program: rights that pass over
// it (root's) must not replace a file or fill a folder its owner has locked.
bool isReadOnly(const QFileInfo& info)
{
    return info.exists() && !info.permission(QFileDevice::WriteOwner);
}

// The replacement takes the mode of the file it replaces, and its owner where the system lets
// this process give it away (root; otherwise at least the group, when the process is in it).
void keepModeAndOwner(QSaveFile& replacement, const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat old {};
    const int fd = replacement.handle();
    if (fd < 0 || ::stat(QFile::encodeName(path).constData(), &old) != 0)
        return;
    // The owner first: a change of owner clears the set-id bits that the mode then restores.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, uid_t(-1), old.st_gid) != 0) {
        // Not permitted: the replacement stays this process's own.
    }
    if (::fchmod(fd, old.st_mode & 07777) != 0) {
        // The mode the new file was made with stands.
    }
#else
    Q_UNUSED(replacement);
    Q_UNUSED(path);
#endif
}

} // namespace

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
    const QFileInfo info(path);
    if (info.exists() && (!info.isFile() || !info.isWritable() || isReadOnly(info)))
        throw EFCreateError::cannotCreate(path);
    if (isReadOnly(QFileInfo(info.absolutePath())))
        throw EFCreateError::cannotCreate(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw EFCreateError::cannotCreate(path);
    if (info.exists())
        keepModeAndOwner(file, info.absoluteFilePath());
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.commit())
        throw EFCreateError::cannotCreate(path);
}

} // namespace qem
