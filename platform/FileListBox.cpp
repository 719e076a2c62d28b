// Listing a folder's files by mask.
#include "platform/FileListBox.h"

#include <QFile>

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>
#include <vector>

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

bool isAscii(const QString& name)
{
    return std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// Names in ASCII fold by A–Z alone, so their folded keys are made once instead of in every
// comparison; any other name sorts by the full comparison.
void sortByName(QStringList& names)
{
    if (!std::all_of(names.begin(), names.end(), isAscii)) {
        std::sort(names.begin(), names.end(), nameBefore);
        return;
    }
    struct Keyed {
        QByteArray key;
        QString name;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(names.size()));
    for (QString& name : names)
        keyed.push_back({name.toLatin1().toLower(), std::move(name)});
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        const int folded = a.key.compare(b.key);
        return folded != 0 ? folded < 0 : QString::compare(a.name, b.name, Qt::CaseSensitive) < 0;
    });
    for (qsizetype i = 0; i < names.size(); ++i)
        names[i] = std::move(keyed[size_t(i)].name);
}

// The pattern's pieces between the stars: the first must open the name, the last must close
// it, and the others follow in order, each at its earliest place.
bool matchesPieces(const QList<QStringView>& pieces, QStringView name)
{
    if (pieces.size() == 1)
        return name.size() == pieces.front().size() && pieceAt(name, 0, pieces.front());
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

} // namespace

bool matchesFileMask(QStringView pattern, QStringView name)
{
    return matchesPieces(pattern.split(u'*'), name);
}

QStringList listOrdinaryFiles(const QString& folder)
{
    // The entry's own type where the file system gives it, so that no file costs a stat; a link
    // counts when it leads to an ordinary file. Dot files are hidden; sockets, fifos, devices and
    // broken links are system files.
    QStringList names;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        bool ordinary = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat info {};
            ordinary =
                ::fstatat(::dirfd(dir), entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode);
        }
        if (ordinary)
            names.append(QFile::decodeName(entry->d_name));
    }
    ::closedir(dir);
    return names;
}

QStringList namesMatchingMask(const QStringList& names, QStringView pattern)
{
    const QList<QStringView> pieces = pattern.split(u'*');
    QStringList matching;
    for (const QString& name : names)
        if (matchesPieces(pieces, name))
            matching.append(name);
    sortByName(matching);
    return matching;
}

FileListBox::FileListBox(QObject* parent)
    : QObject(parent)
{
}

void FileListBox::setDirectory(const QString& folder)
{
    directory_ = folder;
    inDirectory_ = listOrdinaryFiles(folder);
    items_ = namesMatchingMask(inDirectory_, mask_);
}

void FileListBox::setMask(const QString& mask)
{
    mask_ = mask;
    items_ = namesMatchingMask(inDirectory_, mask_);
}

} // namespace qem
