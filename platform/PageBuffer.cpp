// The page buffer. Converters delete from the front line by line, so the front is an offset
// rather than a shift of the whole list, which keeps a conversion linear in the page size.
#include "platform/PageBuffer.h"

#include "platform/Cp1252.h"
#include "platform/Errors.h"
#include "platform/TextFile.h"

#include <QFile>

namespace qem {
namespace {

constexpr qsizetype readChunk = 16 * 1024;

// A page may be far larger than what is kept: reading stops at the limit, so memory stays small
// whatever the server sent. One byte is one character in the page's code page.
QByteArray readAtMost(QIODevice& device, qsizetype limit)
{
    QByteArray bytes;
    while (bytes.size() < limit) {
        const QByteArray chunk = device.read(qMin(readChunk, limit - bytes.size()));
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    return bytes;
}

} // namespace

PageBuffer::PageBuffer(QObject* parent, const QString& name)
    : QObject(parent)
{
    setObjectName(name);
}

void PageBuffer::clear()
{
    lines_.clear();
    first_ = 0;
}

void PageBuffer::loadFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError::cannotOpen(path);
    loadFromDevice(file);
}

void PageBuffer::loadFromDevice(QIODevice& device)
{
    setText(decodeCp1252(readAtMost(device, maxFileChars)));
}

void PageBuffer::setText(QStringView text)
{
    lines_ = splitLines(text.first(qMin(text.size(), maxFileChars)));
    first_ = 0;
}

qsizetype PageBuffer::count() const
{
    qsizetype n = lines_.size() - first_;
    if (n > 0 && lines_.last().isEmpty())
        --n;
    return n;
}

QString PageBuffer::line(qsizetype index) const
{
    if (index < 0 || first_ + index >= lines_.size())
        return {};
    return lines_[first_ + index].left(maxLineChars);
}

void PageBuffer::removeLine(qsizetype index)
{
    if (index < 0 || first_ + index >= lines_.size())
        return;
    if (index == 0)
        ++first_;
    else
        lines_.removeAt(first_ + index);
}

} // namespace qem
