// The settings file's private-profile rules, on bytes and on a real file.
#include "platform/IniFile.h"
#include "platform/Errors.h"
#include "tests/Printers.h"
#include "tests/TableRows.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qem;

// Every case type here is this file's own.
namespace {

namespace {
// Checks the settings file's rules at two levels: functions that find or replace a value in a byte
// array, and the IniFile class that applies them to a file on disk. Reading is checked against one
// shared sample; writing is checked by comparing whole byte arrays, so lines that should stay
// untouched are covered too. The file tests use a temporary folder each.
const QByteArray sample = "; comment line\r\n"
                          "[KANAVAT]\r\n"
                          "kayt\xD6SS\xC4 = 1111\r\n"
                          "\r\n"
                          "[Weppi]\r\n"
                          "ProxyIP=  \"127.0.0.1\"  \r\n"
                          "ProxyPort='8080'\r\n"
                          "Odd=\"half\r\n"
                          "Flashi=1\n"
                          "Extra=keep me\r\n"
                          "Empty=\r\n"
                          "\r\n"
                          "[H\xE4lytys]\r\n"
                          "\xC4\xE4niFile=C:\\x.wav\r\n";
}

struct ReadCase {
    const char* name;
    const char16_t* section;
    const char16_t* key;
    const char16_t* value;
    // Tells an empty value from a missing key, as both read as empty text.
    bool present = true;
};
class IniRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniRead, FindsAndTrims)
{
    const auto& c = GetParam();
    EXPECT_EQ(ini::readValue(sample, QStringView(c.section), QStringView(c.key)),
              QString::fromUtf16(c.value));
    // Only this lookup can tell that Empty exists while Timeout does not.
    EXPECT_EQ(ini::findValue(sample, QStringView(c.section), QStringView(c.key)).has_value(),
              c.present);
}

// Blanks around a value go first, then one matching pair of quotes; a lone quote stays, as in
// "half. Section and key ignore case beyond ASCII as well: Kaytössä finds the key stored with
// capital Ö and Ä.
INSTANTIATE_TEST_SUITE_P(
    Ini, IniRead,
    ::testing::Values(ReadCase{"caseInsensitiveNames", u"Kanavat", u"Kaytössä", u"1111"},
                      ReadCase{"doubleQuotesAndBlanks", u"weppi", u"proxyip", u"127.0.0.1"},
                      ReadCase{"singleQuotes", u"Weppi", u"ProxyPort", u"8080"},
                      ReadCase{"unpairedQuoteKept", u"Weppi", u"Odd", u"\"half"},
                      ReadCase{"lfLine", u"Weppi", u"Flashi", u"1"},
                      ReadCase{"cp1252Names", u"Hälytys", u"ÄäniFile", u"C:\\x.wav"},
                      ReadCase{"emptyValue", u"Weppi", u"Empty", u""},
                      ReadCase{"missingKey", u"Weppi", u"Timeout", u"", false},
                      ReadCase{"missingSection", u"Muut", u"StartTray", u"", false},
                      ReadCase{"keyOfOtherSection", u"Kanavat", u"ProxyIP", u"", false}),
    qem::test::rowName);

TEST(Ini, ReadsAtMost1023Characters)
{
    // Longer than the limit, so the value is cut to 1023 characters rather than refused.
    const QByteArray file = "[s]\r\nk=" + QByteArray(2000, 'v') + "\r\n";
    EXPECT_EQ(ini::readValue(file, u"s", u"k").size(), 1023);
}

struct WriteCase {
    const char* name;
    QByteArray before;
    const char16_t* section;
    const char16_t* key;
    const char16_t* value;
    QByteArray after;
};
class IniWrite : public ::testing::TestWithParam<WriteCase> {};

// Comparing the complete result shows stray changes to line ends, blanks or neighbouring keys.
TEST_P(IniWrite, ChangesOnlyTheKey)
{
    const auto& c = GetParam();
    EXPECT_EQ(
        ini::withValue(c.before, QStringView(c.section), QStringView(c.key), QStringView(c.value)),
        c.after);
}

// A replaced line is written anew with the caller's spelling of the key, no blanks around the
// equals sign and a CRLF, whatever ended it before: "x = old" becomes "X=new". A new key goes
// after the section's last filled line, ahead of the blank line that parts it from the next
// section. A missing section is added at the end, after closing an unfinished last line. When a
// section name occurs twice, the first one is used.
INSTANTIATE_TEST_SUITE_P(
    Ini, IniWrite,
    ::testing::Values(
        WriteCase{"replaceInPlace", "[a]\r\nx = old\r\ny=2\r\n", u"A", u"X", u"new",
                  "[a]\r\nX=new\r\ny=2\r\n"},
        WriteCase{"replaceLfLineWithCrLf", "[a]\nx=old\ny=2\n", u"a", u"x", u"new",
                  "[a]\nx=new\r\ny=2\n"},
        WriteCase{"replaceCrLineWithCrLf", "[a]\rx=old\ry=2\r", u"a", u"x", u"new",
                  "[a]\rx=new\r\ny=2\r"},
        WriteCase{"replaceLastLineWithoutEnd", "[a]\nx=old", u"a", u"x", u"new", "[a]\nx=new\r\n"},
        WriteCase{"appendAfterLfLine", "[a]\nx=1\n[b]\n", u"a", u"y", u"2",
                  "[a]\nx=1\ny=2\r\n[b]\n"},
        WriteCase{"appendToSection", "[a]\r\nx=1\r\n\r\n[b]\r\nz=3\n", u"a", u"y", u"2",
                  "[a]\r\nx=1\r\ny=2\r\n\r\n[b]\r\nz=3\n"},
        WriteCase{"appendToEmptySection", "[a]\r\n[b]\r\n", u"a", u"y", u"2",
                  "[a]\r\ny=2\r\n[b]\r\n"},
        WriteCase{"appendSection", "; c\r\n[a]\r\nx=1", u"Muut", u"StartTray", u"0",
                  "; c\r\n[a]\r\nx=1\r\n[Muut]\r\nStartTray=0\r\n"},
        WriteCase{"emptyFile", "", u"Hälytys", u"Ääni", u"1", "[H\xE4lytys]\r\n\xC4\xE4ni=1\r\n"},
        WriteCase{"sameNameLaterSectionUntouched", "[a]\r\n[b]\r\nx=1\r\n[a]\r\n", u"a", u"x", u"2",
                  "[a]\r\nx=2\r\n[b]\r\nx=1\r\n[a]\r\n"}),
    qem::test::rowName);

TEST(IniFile, EachWriteReplacesTheFileAndKeepsOtherLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"QEM.ini"_qs);
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(sample);
    }
    IniFile ini(path);
    ini.writeString(u"Weppi", u"Flashi", u"0");
    // The sample has no such section, so this write has to add one at the end of the file.
    ini.writeString(u"Muut", u"SmallTray", u"1");
    EXPECT_EQ(ini.readString(u"weppi", u"flashi"), u"0"_qs);
    EXPECT_EQ(ini.readString(u"Muut", u"SmallTray"), u"1"_qs);
    EXPECT_EQ(ini.readString(u"Weppi", u"Extra"), u"keep me"_qs);
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    // The blanks around this equals sign survive because only the line of a written key is
    // rebuilt.
    EXPECT_TRUE(bytes.startsWith("; comment line\r\n[KANAVAT]\r\nkayt\xD6SS\xC4 = 1111\r\n"));
    EXPECT_TRUE(bytes.endsWith("[Muut]\r\nSmallTray=1\r\n"));
}

TEST(IniFile, MissingFileReadsEmptyAndIsCreatedByAWrite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"QEM.ini"_qs);
    IniFile ini(path);
    // Reading a file that does not exist counts as reading a missing key and raises nothing.
    EXPECT_EQ(ini.readString(u"Muut", u"StartTray"), u""_qs);
    ini.writeString(u"Kanavat", u"Kaytössä", u"10000000000000");
    EXPECT_EQ(ini.readString(u"Kanavat", u"Kaytössä"), u"10000000000000"_qs);
}

TEST(IniFile, FileInAMissingFolderRaisesUnableToWrite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"gone/QEM.ini"_qs);
    // A write creates a missing file but not a missing folder; the failure is raised to the caller
    // instead of being dropped.
    EXPECT_THROW(IniFile(path).writeString(u"a", u"x", u"2"), EIniFileException);
}

} // namespace
