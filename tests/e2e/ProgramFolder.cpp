// The folder and display the end-to-end tests run the program in.
#include "tests/e2e/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace qem::test {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void ProgramFolder::SetUp()
{
    for (const QString& tool : tools_)
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool.toStdString() << " is missing";
    display = std::make_unique<XDisplay>();
    if (!display->isRunning())
        GTEST_SKIP() << "Xvfb is missing or did not start";
    if (!display->startWindowManager(manager_))
        GTEST_SKIP() << "the window manager is missing or did not start";
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"tiedot"_qs));
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"tmp"_qs));
    // The program finds its files beside itself.
    ASSERT_TRUE(QFile::copy(QStringLiteral(QEM_BINARY_DIR "/qem"), program()));
}

void ProgramFolder::TearDown()
{
    for (auto& run : runs_) {
        if (run->state() != QProcess::NotRunning) {
            run->kill();
            run->waitForFinished(3000);
        }
    }
}

QProcess& ProgramFolder::start(const std::function<void(QProcess&)>& prepare)
{
    auto run = std::make_unique<QProcess>();
    if (prepare)
        prepare(*run);
    startProgram(*run);
    runs_.push_back(std::move(run));
    return *runs_.back();
}

void ProgramFolder::startProgram(QProcess& run) const
{
    QProcessEnvironment env = display->environment();
    // The single-copy lock lives in the temporary folder: one of this test's own keeps other
    // tests' and a user's copies apart.
    env.insert(u"TMPDIR"_qs, file(u"tmp"_qs));
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(program(), {});
    EXPECT_TRUE(run.waitForStarted(5000));
}

} // namespace qem::test
