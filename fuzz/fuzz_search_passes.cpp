// The search's passes over any day file: the lines tested are those at the positions the pass
// count gives, a line matches when the word in CP1252 small letters occurs in it folded alike (a
// word the code page cannot hold matches nothing), the results come in line order as "name
// without its last 9 characters:line", and a result splits back into its origin and its line.
#include "alarms/SearchPasses.h"
#include "fuzz/FuzzCheck.h"
#include "platform/TextFile.h"

#include <cmath>

using namespace qem;

namespace {

// The small letter of each CP1252 capital, worked out on the decoded text.
QString foldedCp1252(const QString& text)
{
    QString folded = text;
    for (QChar& c : folded) {
        const char16_t u = c.unicode();
        if ((u >= u'A' && u <= u'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7))
            c = QChar(u + 32);
        else if (u == 0x160 || u == 0x152 || u == 0x17D)
            c = QChar(u + 1);
        else if (u == 0x178)
            c = QChar(0xFF);
    }
    return folded;
}

bool fitsCp1252(const QString& word)
{
    return decodeCp1252(encodeCp1252(word)) == word;
}

// c × 0.5 − 1 to the nearest whole number, halves to the even one, plus one; none below 0.
int passesFor(qsizetype linesAfterHeader)
{
    const double n = std::nearbyint(double(linesAfterHeader) * 0.5 - 1.0);
    return n < 0 ? 0 : int(n) + 1;
}

struct Expected {
    QStringList results;
    QStringList scratch;
};

Expected expectedSearch(const QStringList& lines, const QString& fileName, SearchTarget target,
                        const QString& word)
{
    const QStringList after = lines.mid(1);
    const int passes = passesFor(after.size());
    const bool searchable = !word.isEmpty() && fitsCp1252(word);
    Expected e;
    e.scratch = after;
    if (target == SearchTarget::Neither)
        return e;
    for (int pass = 0; pass < passes; ++pass) {
        const qsizetype at = 2 * pass + (target == SearchTarget::Information ? 1 : 0);
        const QString line = at < after.size() ? after[at] : QString();
        if (searchable && foldedCp1252(line).contains(foldedCp1252(word)))
            e.results.append(fileName.left(qMax<qsizetype>(0, fileName.size() - 9)) + u':' + line);
    }
    e.scratch = after.mid(2 * passes);
    return e;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const SearchTarget target = searchTargetNamed(
        fuzz::oneOf(in, {QString::fromUtf16(titlesChoice), QString::fromUtf16(informationChoice)}));
    const QString fileName =
        fuzz::oneOf(in, {u"TV1-15.6.1998.QEM"_qs, u"Canal+ Gold-5.7.2026.QEM"_qs, u"X.QEM"_qs}, 20);
    const QString word = fuzz::oneOf(
        in, {u"uutiset"_qs, u"ELOKUVA"_qs, u"ääni"_qs, u"Ö-STUDIO"_qs, u"Łódź"_qs, u" "_qs}, 6);
    const QByteArray bytes = fuzz::frontBytes(in);
    const QStringList lines = splitLines(decodeCp1252(bytes));

    const std::optional<QByteArray> folded = foldedSearchWord(word);
    FUZZ_CHECK(folded.has_value() == (!word.isEmpty() && fitsCp1252(word)));
    if (folded)
        FUZZ_CHECK(*folded == encodeCp1252(foldedCp1252(word)));

    QStringList found;
    searchDayFileBytes(bytes, fileName, target, folded,
                       [&found](const QString& result) { found.append(result); });
    const Expected expected = expectedSearch(lines, fileName, target, word);
    FUZZ_CHECK(found == expected.results);
    FUZZ_CHECK(scratchLinesLeft(bytes, target) == expected.scratch);
    FUZZ_CHECK(passCount(lines.size()) == passesFor(lines.size()));

    for (const QString& line : lines) {
        if (folded)
            FUZZ_CHECK(lineMatches(*folded, encodeCp1252(foldedCp1252(line))) ==
                       foldedCp1252(line).contains(foldedCp1252(word)));
        const ResultDetail detail = resultDetail(resultLine(fileName, line));
        if (!fileName.contains(u':')) {
            FUZZ_CHECK(detail.origin == fileName.left(qMax<qsizetype>(0, fileName.size() - 9)));
            FUZZ_CHECK(detail.text == line);
        }
    }
    return 0;
}
