// Reading a folder's files with plain system calls: thousands of small files cost more in
// QFile and in walking the folder's path for each than in reading them.
#include "platform/FolderReader.h"

#include "platform/Errors.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace qem {
namespace {

// The next read gets at least this much room.
constexpr qsizetype readChunk = 64 * 1024;

} // namespace

FolderReader::FolderReader(const QString& folder)
    : folder_(folder)
    , folderFd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
}

FolderReader::~FolderReader()
{
    if (folderFd_ >= 0)
        ::close(folderFd_);
}

QByteArrayView FolderReader::read(const QString& name)
{
    // Without the folder open, the whole path fails or finds the file the same way.
    const int fd =
        folderFd_ >= 0
            ? ::openat(folderFd_, QFile::encodeName(name).constData(), O_RDONLY | O_CLOEXEC)
            : ::open(QFile::encodeName(folder_ + name).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw EFOpenError::cannotOpen(folder_ + name);
    qsizetype size = 0;
    for (;;) {
        if (buffer_.size() < size + readChunk)
            buffer_.resize(size + readChunk);
        const ssize_t got = ::read(fd, buffer_.data() + size, size_t(buffer_.size() - size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            throw EFOpenError::cannotOpen(folder_ + name);
        }
        if (got == 0)
            break;
        size += got;
    }
    ::close(fd);
    return QByteArrayView(buffer_.constData(), size);
}

} // namespace qem
