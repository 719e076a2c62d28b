// Line lists over whole text files.
#include "platform/LineList.h"

#include "platform/Cp1252.h"
#include "platform/Errors.h"
#include "platform/TextFile.h"

namespace qem {

// Holds a text file's lines in memory: loading decodes the bytes and splits them, saving joins the
// lines and writes them in one call.
LineList::LineList(QObject* parent, const QString& name)
    : QObject(parent)
{
    setObjectName(name);
}

void LineList::checkIndex(qsizetype index) const
{
    if (index < 0 || index >= lines_.size())
        throw EListError::indexOutOfBounds(index);
}

const QString& LineList::at(qsizetype index) const
{
    checkIndex(index);
    return lines_[index];
}

void LineList::removeAt(qsizetype index)
{
    checkIndex(index);
    lines_.removeAt(index);
}

void LineList::loadFromFile(const QString& path)
{
    // The new list is complete before it is assigned, so a read that throws leaves the old lines
    // in place.
    lines_ = splitLines(decodeCp1252(readFileBytes(path)));
}

void LineList::saveToFile(const QString& path) const
{
    writeFileAtomically(path, joinLinesCrLf(lines_));
}

} // namespace qem
