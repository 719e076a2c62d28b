// A private X display (Xvfb), with a window manager on request, for tests that run the real
// program and answer its windows with xdotool, as a person would.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

namespace qem::test {

// The window managers the tests run the program under; each draws its own frame and has its own
// idea of minimising and maximising.
enum class WindowManager { Openbox, Fluxbox, Xfwm4 };

class XDisplay {
public:
    XDisplay();
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    bool isRunning() const { return !name_.isEmpty(); }
    const QString& name() const { return name_; } // ":12"

    // Environment for a program that is to open its windows on this display.
    QProcessEnvironment environment() const;

    // Runs xdotool with args on this display; its standard output, trimmed.
    QString xdotool(const QStringList& args, int timeoutMs = 5000) const;
    // Runs any X client with args on this display; its standard output, trimmed.
    QString run(const QString& program, const QStringList& args, int timeoutMs = 5000) const;

    // Waits up to timeoutMs for a visible window whose title matches; its id or "".
    QString waitForWindow(const QString& title, int timeoutMs) const;
    // The same for a visible window that xdotool's search finds with these arguments
    // ({"--class", "^qem$"}: any window of the program, the untitled splash included).
    QString waitForWindowMatching(const QStringList& searchArgs, int timeoutMs) const;
    // Waits up to timeoutMs for a minimised window whose title matches; its id or "".
    QString waitForMinimizedWindow(const QString& title, int timeoutMs) const;
    // A window whose title matches, shown or not; "" when there is none.
    QString findWindow(const QString& title) const;

    // Starts the window manager on the display and waits until it manages windows; false when
    // it cannot. Closing, minimising and activating windows need it. Xfwm4 gets a session bus
    // of its own, which the programs started on the display share.
    bool startWindowManager(WindowManager manager = WindowManager::Openbox);
    // Holds the window manager still, or lets it go on: what programs ask of it meanwhile
    // waits, and its answers then come all at once, as from a desktop that answers late.
    void pauseWindowManager(bool paused) const;
    // Closes the window as its close box does: the window manager's close request by window id,
    // which neither focus nor a loaded machine can send astray. A message box with one button
    // takes it as that button.
    void closeWindow(const QString& id) const;

private:
    bool startSessionBus();

    std::unique_ptr<QProcess> server_;
    std::unique_ptr<QProcess> windowManager_;
    std::unique_ptr<QProcess> sessionBus_;
    QString name_;
    QString sessionBusAddress_;
};

} // namespace qem::test
