// The private X display of the end-to-end tests.
#include "tests/e2e/XDisplay.h"

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QThread>

#include <csignal>

namespace qem::test {

namespace {
// How long the display, a session bus or a window manager may take to get ready. A loaded
// machine (CI runs the sanitizer build's suite in parallel) took more than ten seconds.
constexpr int readyMs = 30000;
} // namespace

// Failure is not thrown: name_ is set only when Xvfb has started and told its display number.
XDisplay::XDisplay()
{
    if (QStandardPaths::findExecutable(u"Xvfb"_qs).isEmpty())
        return;
    server_ = std::make_unique<QProcess>();
    // -displayfd 1: Xvfb picks a free display and writes its number on standard output.
    server_->start(u"Xvfb"_qs, {u"-displayfd"_qs, u"1"_qs, u"-screen"_qs, u"0"_qs,
                                u"1024x768x24"_qs, u"-nolisten"_qs, u"tcp"_qs});
    if (!server_->waitForStarted(5000))
        return;
    QByteArray out;
    QDeadlineTimer deadline(readyMs);
    while (!out.contains('\n') && !deadline.hasExpired() && server_->waitForReadyRead(500))
        out += server_->readAllStandardOutput();
    // The newline shows that the number arrived whole: "99\n" becomes ":99".
    if (out.contains('\n'))
        name_ = u":"_qs + QString::fromLatin1(out.trimmed());
}

namespace {

// Does nothing for a process that was never created. Otherwise it asks the process to end and
// gives it up to three seconds.
void stop(std::unique_ptr<QProcess>& process)
{
    if (process) {
        process->terminate();
        process->waitForFinished(3000);
    }
}

QString programOf(WindowManager manager)
{
    switch (manager) {
    case WindowManager::Openbox:
        return u"openbox"_qs;
    case WindowManager::Fluxbox:
        return u"fluxbox"_qs;
    case WindowManager::Xfwm4:
        return u"xfwm4"_qs;
    }
    return {};
}

QStringList argumentsOf(WindowManager manager)
{
    // Without a compositor xfwm4 maps and frames windows as on the desktops the tests stand for.
    return manager == WindowManager::Xfwm4 ? QStringList{u"--compositor=off"_qs} : QStringList{};
}

} // namespace

// Stops things in the reverse of their starting order, so the window manager doesn't lose its bus
// or its display while it still runs.
XDisplay::~XDisplay()
{
    pauseWindowManager(false); // a stopped process takes no termination
    stop(windowManager_);
    stop(sessionBus_);
    stop(server_);
}

// Built afresh on each call from the test's own environment. The bus address is in it only after
// startSessionBus() has succeeded, so a process given its environment earlier doesn't have it. The
// platform is forced to xcb so that Qt programs open on this display whatever the caller's session
// has set.
QProcessEnvironment XDisplay::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DISPLAY"_qs, name_);
    env.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
    if (!sessionBusAddress_.isEmpty())
        env.insert(u"DBUS_SESSION_BUS_ADDRESS"_qs, sessionBusAddress_);
    return env;
}

// Gives standard output only. A missing program, a timeout and a run that printed nothing can all
// come back as "", which the searches below take as "not found yet". A program still running at
// the timeout is killed when p goes out of scope.
QString XDisplay::run(const QString& program, const QStringList& args, int timeoutMs) const
{
    QProcess p;
    p.setProcessEnvironment(environment());
    p.start(program, args);
    p.waitForFinished(timeoutMs);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

QString XDisplay::xdotool(const QStringList& args, int timeoutMs) const
{
    return run(u"xdotool"_qs, args, timeoutMs);
}

bool XDisplay::startSessionBus()
{
    if (QStandardPaths::findExecutable(u"dbus-daemon"_qs).isEmpty())
        return false;
    sessionBus_ = std::make_unique<QProcess>();
    // With --nofork the daemon stays this object's child, so stop() can end it. It prints its
    // address on descriptor 1, which is read below.
    sessionBus_->start(u"dbus-daemon"_qs,
                       {u"--session"_qs, u"--nofork"_qs, u"--print-address=1"_qs});
    if (!sessionBus_->waitForStarted(5000))
        return false;
    QByteArray out;
    QDeadlineTimer deadline(readyMs);
    while (!out.contains('\n') && !deadline.hasExpired() && sessionBus_->waitForReadyRead(500))
        out += sessionBus_->readAllStandardOutput();
    sessionBusAddress_ = QString::fromLatin1(out.trimmed());
    return !sessionBusAddress_.isEmpty();
}

bool XDisplay::startWindowManager(WindowManager manager)
{
    const QString program = programOf(manager);
    // xprop is required as well, because the readiness check below asks through it.
    if (!isRunning() || QStandardPaths::findExecutable(program).isEmpty() ||
        QStandardPaths::findExecutable(u"xprop"_qs).isEmpty())
        return false;
    // The bus has to be up before environment() is called below, or xfwm4 would start without its
    // address.
    if (manager == WindowManager::Xfwm4 && !startSessionBus())
        return false;
    windowManager_ = std::make_unique<QProcess>();
    windowManager_->setProcessEnvironment(environment());
    windowManager_->start(program, argumentsOf(manager));
    if (!windowManager_->waitForStarted(5000))
        return false;
    // A window manager announces itself on the root window once it manages windows.
    QDeadlineTimer deadline(readyMs);
    while (!deadline.hasExpired()) {
        // Once the property is set, xprop prints a line such as "_NET_SUPPORTING_WM_CHECK(WINDOW):
        // window id # 0x20000b". Before that it has no "window id" in its answer.
        const QString check = run(u"xprop"_qs, {u"-root"_qs, u"_NET_SUPPORTING_WM_CHECK"_qs}, 2000);
        if (check.contains(u"window id"_qs))
            return true;
        QThread::msleep(100);
    }
    return false;
}

// While stopped, the window manager handles no requests; they queue until it continues. Continuing
// one that isn't stopped has no effect, so callers may pass false at any time.
void XDisplay::pauseWindowManager(bool paused) const
{
    // The state check matters: processId() is 0 when nothing runs, and kill() with 0 would signal
    // the test's whole process group.
    if (windowManager_ && windowManager_->state() == QProcess::Running)
        ::kill(pid_t(windowManager_->processId()), paused ? SIGSTOP : SIGCONT);
}

// wmctrl sends the request to the window manager, so one must be running and not paused. This
// returns without waiting for the window to go; -i makes wmctrl read the id as a number, not a
// title.
void XDisplay::closeWindow(const QString& id) const
{
    run(u"wmctrl"_qs, {u"-i"_qs, u"-c"_qs, id});
}

QString XDisplay::waitForWindow(const QString& title, int timeoutMs) const
{
    return waitForWindowMatching({u"--name"_qs, title}, timeoutMs);
}

// Finds mapped windows only, so a minimised or hidden one doesn't count. When several match, the
// first listed is taken.
QString XDisplay::waitForWindowMatching(const QStringList& searchArgs, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // The deadline is checked only between searches, so a slow last search can run up to two
        // seconds past it.
        const QString ids =
            xdotool(QStringList{u"search"_qs, u"--onlyvisible"_qs} + searchArgs, 2000);
        if (!ids.isEmpty())
            return ids.split(u'\n').first();
        QThread::msleep(100);
    }
    return {};
}

// Looks once, without --onlyvisible, so it also finds windows not mapped. Splitting "" still gives
// one empty element, so first() is valid when nothing matches.
QString XDisplay::findWindow(const QString& title) const
{
    return xdotool({u"search"_qs, u"--name"_qs, title}, 2000).split(u'\n').first();
}

QString XDisplay::waitForMinimizedWindow(const QString& title, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const QString id = findWindow(title);
        // Being unmapped isn't enough, since a window not yet shown is unmapped too; the Iconic
        // state is what marks it as minimised.
        if (!id.isEmpty() &&
            run(u"xprop"_qs, {u"-id"_qs, id, u"WM_STATE"_qs}, 2000).contains(u"Iconic"_qs))
            return id;
        QThread::msleep(100);
    }
    return {};
}

} // namespace qem::test
