// The single running copy: a second copy is refused and raises the first; locks of copies that
// have ended, and their socket files, do not block a new start.
#include "platform/OneInstance.h"
#include "platform/AppPaths.h"
#include "tests/Printers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

using namespace qem;

namespace {
// Runs the event loop until done() holds or ms milliseconds have passed. The condition is
// evaluated once more at the end, so a change made by the last round of events still counts.
bool processEventsUntil(const std::function<bool()>& done, int ms = 3000)
{
    const QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents returns at once when nothing is pending, so the short sleep keeps the loop
        // from using a whole core.
        QThread::msleep(2);
    }
    return done();
}

// The pid of a process that has already ended.
qint64 endedProcessId()
{
    QProcess process;
    process.start(u"/bin/true"_qs, {});
    process.waitForStarted();
    // Read between the two waits, because QProcess gives 0 as the id once it has seen the process
    // finish.
    const qint64 pid = process.processId();
    process.waitForFinished();
    return pid;
}

class OneInstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Set before a test makes its first copy, so that the copies work in this test's own
        // folder. TearDown clears the setting while dir still exists.
        setTempFolderForTesting(dir.path());
    }
    void TearDown() override { setTempFolderForTesting({}); }

    std::unique_ptr<OneInstance> copy()
    {
        auto c = std::make_unique<OneInstance>();
        // The shared name is what makes these objects copies of one another, although they live in
        // one process.
        c->setNameForTesting(u"qem-test"_qs);
        return c;
    }

    QTemporaryDir dir;
};
} // namespace

TEST(OneInstanceName, ExecutableFileAndUser)
{
    const QString name = defaultInstanceName();
    EXPECT_TRUE(
        name.startsWith(QFileInfo(QCoreApplication::applicationFilePath()).fileName() + u'-'));
    EXPECT_FALSE(name.contains(u'/'));
}

TEST_F(OneInstanceTest, SecondCopyIsRefusedAndRaisesTheFirst)
{
    auto first = copy();
    int raises = 0;
    QObject::connect(first.get(), &OneInstance::raiseRequested, [&raises] { ++raises; });
    ASSERT_TRUE(first->tryBecomePrimary());

    auto second = copy();
    EXPECT_FALSE(second->tryBecomePrimary());
    EXPECT_FALSE(second->isPrimary());
    // The request reaches the first copy through the event loop, so it has to run before the count
    // can change. The counter is not reset: the second copy takes it to 1, the third to 2.
    EXPECT_TRUE(processEventsUntil([&] { return raises == 1; }));

    auto third = copy();
    EXPECT_FALSE(third->tryBecomePrimary());
    EXPECT_TRUE(processEventsUntil([&] { return raises == 2; }));
}

TEST_F(OneInstanceTest, LockIsFreedWhenTheCopyEnds)
{
    // The temporary is destroyed at the end of this statement, so the next line succeeds only if
    // destruction frees the lock.
    ASSERT_TRUE(copy()->tryBecomePrimary());
    EXPECT_TRUE(copy()->tryBecomePrimary());
}

TEST_F(OneInstanceTest, OldLockOfARunningCopyStillCounts)
{
    auto first = copy();
    ASSERT_TRUE(first->tryBecomePrimary());
    // A copy that has run for an hour still holds its lock.
    QFile lock(first->lockFilePath());
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
    lock.close();
    EXPECT_FALSE(copy()->tryBecomePrimary());
}

TEST_F(OneInstanceTest, StaleLockAndSocketOfACrashedCopyAreTakenOver)
{
    auto probe = copy();
    {
        // The inner block closes both files, and so writes them out, before a copy tries to start.
        QFile lock(probe->lockFilePath());
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(endedProcessId()) + "\n" +
                   QCoreApplication::applicationName().toUtf8() + "\n" +
                   QSysInfo::machineHostName().toUtf8() + "\n");
        // An ordinary file occupies the path where the server has to listen.
        QFile socket(probe->serverPath());
        ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
    }

    auto first = copy();
    int raises = 0;
    QObject::connect(first.get(), &OneInstance::raiseRequested, [&raises] { ++raises; });
    ASSERT_TRUE(first->tryBecomePrimary());
    // Taking over is not enough: the new primary must also refuse the next copy and receive its
    // request.
    EXPECT_FALSE(copy()->tryBecomePrimary());
    EXPECT_TRUE(processEventsUntil([&] { return raises == 1; }));
}
