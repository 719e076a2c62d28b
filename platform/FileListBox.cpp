// Listing a folder's files by mask.
#include "platform/FileListBox.h"

#include <QDir>

#include <algorithm>

namespace qem {
namespace {

bool sameLetter(QChar a, QChar b)
{
    return a == b || a.toCaseFolded() == b.toCaseFolded();
}

// Whether the literal piece stands in name at position at.
bool pieceAt(QStringView name, qsizetype at, QStringView piece)
{
    if (at + piece.size() > name.size())
        return false;
    for (qsizetype i = 0; i < piece.size(); ++i)
        if (!sameLetter(name[at + i], piece[i]))
            return false;
    return true;
}

// Case-insensitive first, so "a" and "A" sit together; the exact text decides between those two.
bool nameBefore(const QString& a, const QString& b)
{
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

} // namespace

bool matchesFileMask(QStringView pattern, QStringView name)
{
    // The pieces between the stars: the first must open the name, the last must close it, and
    // the others follow in order, each at its earliest place.
    const QList<QStringView> pieces = pattern.split(u'*');
    if (pieces.size() == 1)
        return name.size() == pattern.size() && pieceAt(name, 0, pattern);
    const QStringView first = pieces.front();
    const QStringView last = pieces.back();
    if (first.size() + last.size() > name.size() || !pieceAt(name, 0, first) ||
        !pieceAt(name, name.size() - last.size(), last))
        return false;
    qsizetype at = first.size();
    const qsizetype end = name.size() - last.size();
    for (qsizetype p = 1; p + 1 < pieces.size(); ++p) {
        const QStringView piece = pieces[p];
        while (at + piece.size() <= end && !pieceAt(name, at, piece))
            ++at;
        if (at + piece.size() > end)
            return false;
        at += piece.size();
    }
    return true;
}

QStringList listFilesByMask(const QString& folder, QStringView pattern)
{
    // Without QDir::Hidden and QDir::System: dot files, sockets, fifos and broken links stay out.
    const QDir dir(folder);
    QStringList names;
    if (!dir.exists())
        return names;
    for (const QString& name : dir.entryList(QDir::Files, QDir::Unsorted))
        if (matchesFileMask(pattern, name))
            names.append(name);
    std::sort(names.begin(), names.end(), nameBefore);
    return names;
}

FileListBox::FileListBox(QObject* parent)
    : QObject(parent)
{
}

void FileListBox::setMask(const QString& mask)
{
    mask_ = mask;
    const qsizetype slash = mask.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QStringLiteral(".") : mask.left(slash + 1);
    items_ = listFilesByMask(folder, QStringView(mask).mid(slash + 1));
}

} // namespace qem
