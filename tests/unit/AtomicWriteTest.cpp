// Replacing whole files: a read-only file or folder is refused whoever runs the program, and a
// replaced file keeps its mode and its owner. Every writer that replaces files goes through it.
#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/LineList.h"
#include "platform/TextFile.h"
#include "tests/Printers.h"
#include "tests/TableRows.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

using namespace qem;

// Every case type here is this file's own.
namespace {

// Runs three writers, for a settings key, a line list and a whole file, through the same four
// tests. Each test starts with a file of these known bytes in a temporary folder, changes the mode
// or the owner, calls the writer and looks at the file on disk again. Comparing with these bytes
// shows whether the file was left alone or really replaced.
const QByteArray before = "[a]\r\nx=1\r\n";

// The refusal differs by writer, as each reports the failure in its own words; the path follows it
// directly.
struct Writer {
    const char* name;
    std::function<void(const QString&)> write;
    const char16_t* refusal; // the message, before the path
};
class AtomicWrite : public ::testing::TestWithParam<Writer> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(u"QEM.ini"_qs);
        // Closed by its destructor at the end of SetUp, so the bytes are on disk before a test
        // reads them.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(before);
    }
    // A folder left at 0555 would keep its file from being deleted. The mode is put back here
    // because the temporary folder is removed only later, with the fixture.
    void TearDown() override { ::chmod(QFile::encodeName(dir.path()).constData(), 0700); }

    struct stat status() const
    {
        struct stat st {};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        return st;
    }
    QByteArray bytes() const
    {
        QFile f(path);
        // A file that cannot be opened reads as empty, which differs from the starting bytes and
        // so fails the check for an untouched file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void setMode(const QString& file, mode_t mode) const
    {
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), mode), 0);
    }
    void expectRefused() const
    {
        try {
            GetParam().write(path);
            FAIL() << "a read-only file was written";
        } catch (const Exception& e) {
            EXPECT_EQ(e.message(), QString::fromUtf16(GetParam().refusal) + path);
        }
        EXPECT_EQ(bytes(), before);
    }

    QTemporaryDir dir;
    QString path;
};

TEST_P(AtomicWrite, ReadOnlyFileIsRefusedAndKeepsItsMode)
{
    // Root may write to such a file as far as the system is concerned, so under root the refusal
    // has to come from the writer itself.
    setMode(path, 0444);
    expectRefused();
    EXPECT_EQ(status().st_mode & 07777, 0444u);
}

TEST_P(AtomicWrite, FileInReadOnlyFolderIsRefused)
{
    // The file stays writable here; only its folder is not.
    setMode(dir.path(), 0555);
    expectRefused();
}

TEST_P(AtomicWrite, ReplacementKeepsTheMode)
{
    setMode(path, 0640);
    GetParam().write(path);
    // Without this, a writer that did nothing would pass the mode check.
    EXPECT_NE(bytes(), before);
    EXPECT_EQ(status().st_mode & 07777, 0640u);
}

TEST_P(AtomicWrite, ReplacementKeepsTheOwnerWhereTheSystemPermits)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another owner";
    // Given as a number, so no account of that name is needed.
    constexpr uid_t nobody = 65534;
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), nobody, nobody), 0);
    GetParam().write(path);
    EXPECT_NE(bytes(), before);
    EXPECT_EQ(status().st_uid, nobody);
    EXPECT_EQ(status().st_gid, nobody);
}

INSTANTIATE_TEST_SUITE_P(Files, AtomicWrite,
                         ::testing::Values(Writer{"settingsKey",
                                                  [](const QString& path) {
                                                      // The key exists with the value 1, so writing 2
                                                      // changes the bytes.
                                                      IniFile(path).writeString(u"a", u"x", u"2");
                                                  },
                                                  u"Unable to write to "},
                                           Writer{"lineList",
                                                  [](const QString& path) {
                                                      LineList list;
                                                      list.append(u"rivi"_qs);
                                                      list.saveToFile(path);
                                                  },
                                                  u"Cannot create file "},
                                           Writer{"wholeFile",
                                                  [](const QString& path) {
                                                      writeFileAtomically(path, "20:00\tTV1\r\n");
                                                  },
                                                  u"Cannot create file "}),
                         qem::test::rowName);

} // namespace
