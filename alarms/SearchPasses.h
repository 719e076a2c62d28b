// The search of stored listings as functions over plain data: the boxes' choices, the masks of
// the channel sets, the passes over one day file's lines, and the result lines.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qem {

class FileListBox;
class LineList;

// The search target box's choices, by its text compared exactly.
enum class SearchTarget { Titles, Information, Neither };
SearchTarget searchTargetNamed(QStringView text);
inline constexpr char16_t titlesChoice[] = u"Ohjelmien otsikot";
inline constexpr char16_t informationChoice[] = u"Ohjelmien lisätiedot";

// The channel box's choices, by its text compared exactly.
enum class SearchChannels { Basic, All, Neither };
SearchChannels searchChannelsNamed(QStringView text);
inline constexpr char16_t basicChannelsChoice[] = u"Suomen peruskanavat";
inline constexpr char16_t allChannelsChoice[] = u"Kaikki kanavat";

// The name patterns inside tiedot/, in the order they are listed: one per basic channel
// ("TV1-*.QEM" first), "*.QEM" for all channels, none for a text that is no choice.
QStringList dayFileMasks(SearchChannels channels);

// The status line while a search runs: Etsitään hakusanalla "word"...
QString searchStatusText(QStringView word);

// Passes over the lines after the header: c × 0.5 − 1 rounded half to even, plus one; none when
// that is negative. Two lines are used up per pass, so odd counts leave a line or test "".
int passCount(qsizetype linesAfterHeader);

// The word as the lines are searched for it: its CP1252 bytes in small letters. None for an empty
// word and for one holding a character the code page cannot hold: such a word matches no line.
std::optional<QByteArray> foldedSearchWord(QStringView word);

// Whether foldedWord occurs as a run in the line's bytes, both in small letters.
bool lineMatches(QByteArrayView foldedWord, QByteArrayView line);

// The day file's name without its last 9 characters (".1998.QEM"), ":" and the line as stored.
QString resultLine(QStringView fileName, QStringView line);

// A result line split at its first ":" into its origin (channel and day) and its matched line.
struct ResultDetail {
    QString origin;
    QString text;
};
ResultDetail resultDetail(QStringView resultLine);

using ResultSink = std::function<void(const QString& resultLine)>;

// Runs the passes over one day file's bytes as stored, header included, handing the result line
// of each match to found in line order. Lines are tested as bytes; only those that match are
// decoded.
void searchDayFileBytes(QByteArrayView bytes, QStringView fileName, SearchTarget target,
                        const std::optional<QByteArray>& foldedWord, const ResultSink& found);

// The scratch lines the passes leave of one day file: the lines after those they used up.
QStringList scratchLinesLeft(QByteArrayView bytes, SearchTarget target);

// Appends to names the day files of the channel set in dayFolder, mask by mask through the file
// list, which lists the folder once; names is emptied first.
void gatherDayFiles(SearchChannels channels, const QString& dayFolder, FileListBox& fileList,
                    LineList& names);

// Loads each named file of dayFolder whole and runs the passes over it, in the order of names.
// A file that cannot be read raises EFOpenError and ends the search there; matches of the files
// before it have been handed to found already. Returns the scratch lines of the last file.
QStringList searchDayFiles(const QString& dayFolder, const QStringList& names, SearchTarget target,
                           QStringView word, const ResultSink& found);

} // namespace qem
