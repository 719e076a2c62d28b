// The search's passes over the day files and the texts it shows.
#include "alarms/SearchPasses.h"

#include "platform/Cp1252.h"
#include "platform/FileListBox.h"
#include "platform/LineList.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace qem {
namespace {

// The scratch lines with the two operations the passes use; deleting line 0 only moves the front.
class ScratchLines {
public:
    explicit ScratchLines(const QStringList& lines)
        : lines_(lines)
    {
    }
    QStringView line0() const
    {
        return first_ < lines_.size() ? QStringView(lines_[first_]) : QStringView();
    }
    void deleteLine0()
    {
        if (first_ < lines_.size())
            ++first_;
    }
    qsizetype count() const { return lines_.size() - first_; }
    QStringList remaining() const { return lines_.mid(first_); }

private:
    const QStringList& lines_;
    qsizetype first_ = 0;
};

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

QString foldLettersAToZ(QStringView text)
{
    QString folded = text.toString();
    for (QChar& c : folded)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return folded;
}

bool lineMatches(QStringView foldedWord, QStringView line)
{
    if (foldedWord.isEmpty())
        return false;
    return foldLettersAToZ(line).contains(foldedWord, Qt::CaseSensitive);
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

QStringList searchDayFileLines(const QStringList& lines, QStringView fileName, SearchTarget target,
                               QStringView word, const ResultSink& found)
{
    const QString foldedWord = foldLettersAToZ(word);
    ScratchLines scratch(lines);
    const auto test = [&](QStringView line) {
        if (lineMatches(foldedWord, line))
            found(resultLine(fileName, line));
    };

    scratch.deleteLine0(); // the header line
    const int passes = passCount(scratch.count());
    for (int pass = 0; pass < passes; ++pass) {
        switch (target) {
        case SearchTarget::Titles:
            test(scratch.line0());
            scratch.deleteLine0();
            scratch.deleteLine0();
            break;
        case SearchTarget::Information:
            scratch.deleteLine0();
            test(scratch.line0());
            scratch.deleteLine0();
            break;
        case SearchTarget::Neither:
            break;
        }
    }
    return scratch.remaining();
}

void gatherDayFiles(SearchChannels channels, const QString& dayFolder, FileListBox& fileList,
                    LineList& names)
{
    names.clear();
    for (const QString& mask : dayFileMasks(channels)) {
        fileList.setMask(dayFolder + mask);
        for (const QString& name : fileList.items())
            names.append(name);
    }
}

QStringList searchDayFiles(const QString& dayFolder, const QStringList& names, SearchTarget target,
                           QStringView word, const ResultSink& found)
{
    QStringList scratch;
    for (const QString& name : names) {
        scratch = splitLines(decodeCp1252(readFileBytes(dayFolder + name)));
        scratch = searchDayFileLines(scratch, name, target, word, found);
    }
    return scratch;
}

} // namespace qem
