// The fixture of the end-to-end tests: a folder of the program's own (itself, tiedot/, a
// temporary folder) and a private X display under a window manager.
#pragma once

#include "tests/e2e/XDisplay.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace qem::test {

// The main window as xdotool's search finds it by title.
inline const QString mainWindowTitle = u"^QEM - TV Ohjelmatiedot$"_qs;
// Splash wait, window creation and the program's first paint; the end with its save. Generous
// for a loaded machine.
constexpr int startMs = 15000;
constexpr int endMs = 10000;

// A file's bytes; empty when it cannot be read.
QByteArray fileBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);

class ProgramFolder : public ::testing::Test {
protected:
    // The tools on the PATH the test drives the display with, besides Xvfb and the window
    // manager; wmctrl closes windows.
    explicit ProgramFolder(QStringList tools = {u"xdotool"_qs},
                           WindowManager manager = WindowManager::Openbox)
        : tools_(std::move(tools) << u"wmctrl"_qs)
        , manager_(manager)
    {
    }

    void SetUp() override;
    // Ends every run of the program that a test left running.
    void TearDown() override;

    QString program() const { return folder.filePath(u"qem"_qs); }
    QString file(const QString& name) const { return folder.filePath(name); }

    // Starts the program from its folder on the display.
    void startProgram(QProcess& run) const;
    // The same in a run of the fixture's own; prepare sets the process up before it starts.
    QProcess& start(const std::function<void(QProcess&)>& prepare = {});

    std::unique_ptr<XDisplay> display;
    QTemporaryDir folder;

private:
    std::vector<std::unique_ptr<QProcess>> runs_;
    QStringList tools_;
    WindowManager manager_;
};

} // namespace qem::test
