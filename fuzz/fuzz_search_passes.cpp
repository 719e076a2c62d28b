// The search's passes over any day file: the lines tested are those at the positions the pass
// count gives, a line matches when the word folded from A-Z to a-z occurs in it folded alike, the
// results come in line order as "name without its last 9 characters:line", and a result splits
// back into its origin and its line.
#include "alarms/SearchPasses.h"
#include "fuzz/FuzzCheck.h"
#include "platform/TextFile.h"

#include <cmath>

using namespace qem;

namespace {

QString foldedAToZ(const QString& text)
{
    QString folded = text;
    for (QChar& c : folded) {
        if (c.unicode() >= 'A' && c.unicode() <= 'Z')
            c = QChar(c.unicode() + 32);
    }
    return folded;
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
    Expected e;
    e.scratch = after;
    if (target == SearchTarget::Neither)
        return e;
    for (int pass = 0; pass < passes; ++pass) {
        const qsizetype at = 2 * pass + (target == SearchTarget::Information ? 1 : 0);
        const QString line = at < after.size() ? after[at] : QString();
        if (!word.isEmpty() && foldedAToZ(line).contains(foldedAToZ(word)))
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
    const QString word = fuzz::oneOf(in, {u"uutiset"_qs, u"ELOKUVA"_qs, u"Ä"_qs, u" "_qs}, 6);
    const QStringList lines = splitLines(decodeCp1252(fuzz::frontBytes(in)));

    QStringList found;
    const QStringList scratch = searchDayFileLines(
        lines, fileName, target, word, [&found](const QString& result) { found.append(result); });
    const Expected expected = expectedSearch(lines, fileName, target, word);
    FUZZ_CHECK(found == expected.results);
    FUZZ_CHECK(scratch == expected.scratch);
    FUZZ_CHECK(passCount(lines.size()) == passesFor(lines.size()));

    const QString folded = foldLettersAToZ(word);
    FUZZ_CHECK(folded == foldedAToZ(word) && foldLettersAToZ(folded) == folded);
    for (const QString& line : lines) {
        FUZZ_CHECK(lineMatches(folded, line) ==
                   (!word.isEmpty() && foldedAToZ(line).contains(folded)));
        const ResultDetail detail = resultDetail(resultLine(fileName, line));
        if (!fileName.contains(u':')) {
            FUZZ_CHECK(detail.origin == fileName.left(qMax<qsizetype>(0, fileName.size() - 9)));
            FUZZ_CHECK(detail.text == line);
        }
    }
    return 0;
}
