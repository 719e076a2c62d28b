// The search's passes over the day files and the texts it shows.
#include "alarms/SearchPasses.h"

#include "platform/Cp1252.h"
#include "platform/Cp1252Case.h"
#include "platform/FileListBox.h"
#include "platform/FolderReader.h"
#include "platform/LineList.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace qem {
namespace {

// The lines of a day file's bytes in order, divided by CR LF, CR or LF, without an empty last
// line after a final line end. Each kind of line end is looked for once over the file.
class ByteLines {
public:
    explicit ByteLines(QByteArrayView bytes)
        : bytes_(bytes)
    {
    }
    // The next line, or false when the bytes are used up.
    bool next(QByteArrayView& line)
    {
        const qsizetype size = bytes_.size();
        if (at_ >= size)
            return false;
        const qsizetype end = std::min(nextOf('\r', nextCr_), nextOf('\n', nextLf_));
        line = bytes_.sliced(at_, end - at_);
        at_ = end + (end + 1 < size && bytes_[end] == '\r' && bytes_[end + 1] == '\n' ? 2 : 1);
        return true;
    }

private:
    qsizetype nextOf(char c, qsizetype& cached) const
    {
        if (cached < at_) {
            const void* hit = std::memchr(bytes_.data() + at_, c, size_t(bytes_.size() - at_));
            cached = hit ? static_cast<const char*>(hit) - bytes_.data() : bytes_.size();
        }
        return cached;
    }

    QByteArrayView bytes_;
    qsizetype at_ = 0;
    qsizetype nextCr_ = -1;
    qsizetype nextLf_ = -1;
};

// A tested line that matched, by its position after the header.
struct Hit {
    qsizetype position;
    QByteArrayView line;
};

// Lines after the header that the passes use up: two per pass, as far as there are lines.
qsizetype linesUsedUp(SearchTarget target, qsizetype linesAfterHeader)
{
    if (target == SearchTarget::Neither)
        return 0;
    return std::min<qsizetype>(2 * qsizetype(passCount(linesAfterHeader)), linesAfterHeader);
}

// Characters cut from a day file's name: the point before the year, the year and ".QEM".
constexpr qsizetype cutFromName = 9;

} // namespace

SearchTarget searchTargetNamed(QStringView text)
{
    if (text == QStringView(titlesChoice))
        return SearchTarget::Titles;
    if (text == QStringView(informationChoice))
        return SearchTarget::Information;
    return SearchTarget::Neither;
}

SearchChannels searchChannelsNamed(QStringView text)
{
    if (text == QStringView(basicChannelsChoice))
        return SearchChannels::Basic;
    if (text == QStringView(allChannelsChoice))
        return SearchChannels::All;
    return SearchChannels::Neither;
}

QStringList dayFileMasks(SearchChannels channels)
{
    switch (channels) {
    case SearchChannels::Basic:
        return {u"TV1-*.QEM"_qs, u"TV2-*.QEM"_qs, u"MTV3-*.QEM"_qs, u"Nelonen-*.QEM"_qs};
    case SearchChannels::All:
        return {u"*.QEM"_qs};
    case SearchChannels::Neither:
        break;
    }
    return {};
}

QString searchStatusText(QStringView word)
{
    return u"Etsitään hakusanalla \""_qs + word + u"\"...";
}

int passCount(qsizetype linesAfterHeader)
{
    // c × 0.5 − 1 is whole for an even c; for c = 2k + 1 it is k − 0.5, which goes to the even
    // one of k − 1 and k.
    const qsizetype c = linesAfterHeader;
    qsizetype n = 0;
    if (c % 2 == 0) {
        n = (c - 2) / 2;
    } else {
        const qsizetype k = (c - 1) / 2;
        n = k % 2 == 0 ? k : k - 1;
    }
    return n < 0 ? 0 : int(n + 1);
}

std::optional<QByteArray> foldedSearchWord(QStringView word)
{
    if (word.isEmpty())
        return std::nullopt;
    const std::optional<QByteArray> bytes = encodeCp1252Exactly(word);
    if (!bytes)
        return std::nullopt;
    return foldCp1252Case(*bytes);
}

bool lineMatches(QByteArrayView foldedWord, QByteArrayView line)
{
    const qsizetype m = foldedWord.size();
    if (m == 0 || line.size() < m)
        return false;
    const auto& small = cp1252SmallLetters();
    const auto* word = reinterpret_cast<const unsigned char*>(foldedWord.data());
    const auto* text = reinterpret_cast<const unsigned char*>(line.data());
    const qsizetype lastStart = line.size() - m;
    for (qsizetype i = 0; i <= lastStart; ++i) {
        if (small[text[i]] != word[0])
            continue;
        qsizetype k = 1;
        while (k < m && small[text[i + k]] == word[k])
            ++k;
        if (k == m)
            return true;
    }
    return false;
}

QString resultLine(QStringView fileName, QStringView line)
{
    return copy(fileName, 1, fileName.size() - cutFromName) + u':' + line;
}

ResultDetail resultDetail(QStringView resultLine)
{
    const qsizetype p = pos(u":", resultLine);
    return {copy(resultLine, 1, p - 1), copyFrom(resultLine, p + 1)};
}

void searchDayFileBytes(QByteArrayView bytes, QStringView fileName, SearchTarget target,
                        const std::optional<QByteArray>& foldedWord, const ResultSink& found)
{
    // Titles stand at the even positions after the header, information at the odd ones; which
    // of them the passes reach is known only once the lines are counted.
    const qsizetype parity = target == SearchTarget::Titles ? 0 : 1;
    const bool testing = foldedWord && target != SearchTarget::Neither;
    std::vector<Hit> hits;
    ByteLines lines(bytes);
    QByteArrayView line;
    lines.next(line); // the header line
    qsizetype position = 0;
    for (; lines.next(line); ++position)
        if (testing && position % 2 == parity && lineMatches(*foldedWord, line))
            hits.push_back({position, line});

    const qsizetype passes = passCount(position);
    for (const Hit& hit : hits)
        if (hit.position / 2 < passes)
            found(resultLine(fileName, decodeCp1252(hit.line)));
}

QStringList scratchLinesLeft(QByteArrayView bytes, SearchTarget target)
{
    QStringList lines = splitLines(decodeCp1252(bytes));
    if (!lines.isEmpty())
        lines.removeFirst(); // the header line
    return lines.mid(linesUsedUp(target, lines.size()));
}

void gatherDayFiles(SearchChannels channels, const QString& dayFolder, FileListBox& fileList,
                    LineList& names)
{
    names.clear();
    const QStringList masks = dayFileMasks(channels);
    if (masks.isEmpty())
        return;
    fileList.setDirectory(dayFolder);
    for (const QString& mask : masks) {
        fileList.setMask(mask);
        for (const QString& name : fileList.items())
            names.append(name);
    }
}

QStringList searchDayFiles(const QString& dayFolder, const QStringList& names, SearchTarget target,
                           QStringView word, const ResultSink& found)
{
    const std::optional<QByteArray> foldedWord = foldedSearchWord(word);
    FolderReader folder(dayFolder);
    QByteArrayView bytes;
    for (const QString& name : names) {
        bytes = folder.read(name);
        searchDayFileBytes(bytes, name, target, foldedWord, found);
    }
    return names.isEmpty() ? QStringList() : scratchLinesLeft(bytes, target);
}

} // namespace qem
