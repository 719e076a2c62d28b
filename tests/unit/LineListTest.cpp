// Line lists and the page buffer over text files.
#include "platform/LineList.h"
#include "platform/Errors.h"
#include "platform/PageBuffer.h"
#include "tests/Printers.h"
#include "tests/TableRows.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qem;

// Every case type here is this file's own.
namespace {

namespace {
// Writes the bytes without text translation, so line ends reach the file as given. The name is
// fixed and opening for writing truncates, so a second call in the same directory replaces the
// first file. The QFile closes on return, before the caller opens the path.
QString writeFile(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(u"f.txt"_qs);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}
QByteArray readFile(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
} // namespace

struct SplitCase {
    const char* name;
    QByteArray bytes;
    QStringList lines;
};
class LineListLoad : public ::testing::TestWithParam<SplitCase> {};

TEST_P(LineListLoad, SplitsAtEveryKindOfLineEnd)
{
    QTemporaryDir dir;
    LineList list;
    list.loadFromFile(writeFile(dir, GetParam().bytes));
    EXPECT_EQ(list.lines(), GetParam().lines);
}

// CR LF is one line end, and a lone CR or LF is one too. In the mixed case CR LF ends a, LF ends
// an empty line, CR ends b, the next CR ends another empty line, and c needs no end. A line end at
// the very end of the file adds no further line.
INSTANTIATE_TEST_SUITE_P(LineList, LineListLoad,
                         ::testing::Values(SplitCase{"crlf", "a\r\nb\r\n", {u"a"_qs, u"b"_qs}},
                                           SplitCase{"lf", "a\nb", {u"a"_qs, u"b"_qs}},
                                           SplitCase{"cr", "a\rb\r", {u"a"_qs, u"b"_qs}},
                                           SplitCase{"mixed",
                                                     "a\r\n\nb\r\rc",
                                                     {u"a"_qs, u""_qs, u"b"_qs, u""_qs, u"c"_qs}},
                                           SplitCase{"emptyLines", "\r\n\r\n", {u""_qs, u""_qs}},
                                           SplitCase{"empty", "", {}},
                                           SplitCase{"cp1252", "H\xE4lytys", {u"Hälytys"_qs}}),
                         qem::test::rowName);

TEST(LineList, SavesCrLfAfterEveryLineAndReplacesTheFile)
{
    QTemporaryDir dir;
    // The old file's 500 bytes are more than the 41 written below, so a save that did not truncate
    // would leave x characters behind the text.
    const QString path = writeFile(dir, QByteArray(500, 'x'));
    LineList list;
    list.append(u"Maanantai, 15.6.1998"_qs);
    list.append(u""_qs);
    list.append(u"18.00 Uutiset ä"_qs);
    list.saveToFile(path);
    EXPECT_EQ(readFile(path), QByteArray("Maanantai, 15.6.1998\r\n\r\n18.00 Uutiset \xE4\r\n"));
}

TEST(LineList, IndexAndFileErrorsUseThePlatformWording)
{
    LineList list;
    list.append(u"a"_qs);
    EXPECT_EQ(list.at(0), u"a"_qs);
    try {
        list.at(1);
        FAIL();
    } catch (const EListError& e) {
        EXPECT_EQ(e.message(), u"List index out of bounds (1)"_qs);
    }
    EXPECT_THROW(list.removeAt(-1), EListError);
    list.removeAt(0);
    EXPECT_TRUE(list.isEmpty());

    // The directory does not exist, so opening fails here and creating fails below; saving makes
    // no directories.
    try {
        list.loadFromFile(u"/nonexistent/x.QEM"_qs);
        FAIL();
    } catch (const EFOpenError& e) {
        EXPECT_EQ(e.message(), u"Cannot open file /nonexistent/x.QEM"_qs);
    }
    try {
        list.saveToFile(u"/nonexistent/x.QEM"_qs);
        FAIL();
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.message(), u"Cannot create file /nonexistent/x.QEM"_qs);
    }
}

TEST(PageBuffer, CountsReadsAndDeletesWithinItsLimits)
{
    QTemporaryDir dir;
    PageBuffer page;
    page.loadFromFile(writeFile(dir, ""));
    EXPECT_EQ(page.count(), 0);
    EXPECT_EQ(page.line(0), u""_qs);

    page.loadFromFile(writeFile(dir, "one\r\ntwo\r\n\r\n"));
    EXPECT_EQ(page.count(), 2) << "an empty last line is not counted";
    EXPECT_EQ(page.line(1), u"two"_qs);
    EXPECT_EQ(page.line(5), u""_qs);
    // An index past the end is ignored here and reads as an empty line above, whereas LineList
    // throws EListError.
    page.removeLine(9);
    EXPECT_EQ(page.count(), 2);
    page.removeLine(0);
    EXPECT_EQ(page.line(0), u"two"_qs);
    page.removeLine(1);
    page.removeLine(0);
    EXPECT_EQ(page.count(), 0);

    page.loadFromFile(writeFile(dir, QByteArray(5000, 'a') + "\r\nb"));
    EXPECT_EQ(page.line(0).size(), PageBuffer::maxLineChars);
    EXPECT_EQ(page.line(1), u"b"_qs);
}

TEST(PageBuffer, LoadsAtMost64000Characters)
{
    QTemporaryDir dir;
    QByteArray bytes;
    for (int i = 0; i < 10000; ++i)
        bytes += "123456789\n"; // 100,000 characters
    PageBuffer page;
    // Line ends count towards the limit: at ten characters a line, 64,000 / 10 = 6,400 lines fit,
    // the last of them whole.
    page.loadFromFile(writeFile(dir, bytes));
    EXPECT_EQ(page.count(), 6400);
    EXPECT_EQ(page.line(6399), u"123456789"_qs);
    EXPECT_EQ(page.line(6400), u""_qs);
}

} // namespace
