// Day files: their path under tiedot/ and the save that replaces them whole.
#include "schedule/DayFile.h"
#include "platform/AppPaths.h"
#include "platform/Errors.h"
#include "platform/LineList.h"
#include "tests/Printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qem;

namespace {
// Saves a small list of lines as a day file in a temporary folder and reads the raw bytes back.
// The fixture points the executable folder at that temporary folder, from which the day file paths
// are then built, so SetUp has to run before a path is asked for. Failure cases check both the
// exception text and what is left on disk.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

class DayFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setExecutableFolderForTesting(folder.path());
        lines.append(u"Maanantai, 5.7.1998"_qs);
        lines.append(u"18.00 Uutiset"_qs);
        lines.append(u"Päivän uutiset. "_qs);
    }
    // The override outlives the fixture object, while the temporary folder is deleted with it, so
    // it has to be cleared here.
    void TearDown() override { setExecutableFolderForTesting({}); }
    QString tiedot() const { return folder.path() + u"/tiedot/"_qs; }

    QTemporaryDir folder;
    LineList lines;
};
} // namespace

TEST_F(DayFileTest, PathKeepsTheChannelNameAsItStands)
{
    EXPECT_EQ(dayFilePath(u"Canal+ Gold", u"5.7.1998"), tiedot() + u"Canal+ Gold-5.7.1998.QEM");
    EXPECT_EQ(dayFilePath(u"TV1", u"21.12.2026"), tiedot() + u"TV1-21.12.2026.QEM");
}

TEST_F(DayFileTest, SaveWritesCrLfAfterEveryLineAndReplacesTheFileWhole)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"tiedot"_qs));
    const QString path = tiedot() + u"Canal+ Gold-5.7.1998.QEM";
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old content is far longer than the 54 bytes saved next; writing over it without
    // truncating would leave x characters at the end.
    old.write(QByteArray(1000, 'x'));
    old.close();

    saveDayFile(lines, u"Canal+ Gold", u"5.7.1998");

    EXPECT_EQ(readFile(path),
              QByteArray("Maanantai, 5.7.1998\r\n18.00 Uutiset\r\nP\xE4iv\xE4n uutiset. \r\n"));
    // Also fails if the save leaves a helper file beside the finished one.
    EXPECT_EQ(QDir(tiedot()).entryList(QDir::Files), QStringList{u"Canal+ Gold-5.7.1998.QEM"_qs});
}

TEST_F(DayFileTest, MissingFolderCannotBeCreated)
{
    try {
        saveDayFile(lines, u"TV1", u"15.6.1998");
        FAIL() << "saved without a tiedot folder";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.message(), u"Cannot create file "_qs + tiedot() + u"TV1-15.6.1998.QEM");
    }
    EXPECT_FALSE(QDir(tiedot()).exists()) << "the folder is never created";
}

TEST_F(DayFileTest, DateThatNoFileNameCanHoldNeverReachesAnotherFile)
{
    // With this folder in place the path for 15/6/1998 could really be opened, as 1998.QEM inside
    // it, so the refusal cannot come from a missing folder.
    ASSERT_TRUE(QDir(folder.path()).mkpath(u"tiedot/TV1-15/6"_qs));
    // A NUL would cut the name short: TV1-15.6 instead of the file asked for.
    const QString withNul = u"15.6"_qs + QChar(0) + u".1998";
    for (const QString& date : {u"15/6/1998"_qs, u"15\\6\\1998"_qs, withNul}) {
        try {
            saveDayFile(lines, u"TV1", date);
            ADD_FAILURE() << "saved under " << date.toStdString();
        } catch (const EFCreateError& e) {
            EXPECT_EQ(e.message(), u"Cannot create file "_qs + dayFilePath(u"TV1", date));
        }
    }
    EXPECT_FALSE(QFile::exists(tiedot() + u"TV1-15/6/1998.QEM"));
    // Lists only the folder's own files, which would show a shortened TV1-15.6; the nested path
    // needs the separate check above.
    EXPECT_EQ(QDir(tiedot()).entryList(QDir::Files), QStringList{});
}
