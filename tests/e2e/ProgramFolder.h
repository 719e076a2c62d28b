// The fixture of the end-to-end tests: a folder of the program's own (itself, tiedot/, a
// temporary folder) and a private X display under a window manager.
#pragma once

#include "tests/e2e/XDisplay.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace qem::test {

// The main window as xdotool's search finds it by title.
inline const QString mainWindowTitle = u"^QEM - TV Ohjelmatiedot$"_qs;
// Splash wait, window creation and the program's first paint; the end with its save. Generous
// for a loaded machine.
constexpr int startMs = 15000;
constexpr int endMs = 10000;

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

    QString program() const { return folder.filePath(u"qem"_qs); }
    QString file(const QString& name) const { return folder.filePath(name); }

    // Starts the program from its folder on the display.
    void startProgram(QProcess& run) const;

    std::unique_ptr<XDisplay> display;
    QTemporaryDir folder;

private:
    QStringList tools_;
    WindowManager manager_;
};

} // namespace qem::test
