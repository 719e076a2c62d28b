// The end requests: a self-pipe for the termination signals; the session manager's commit request.
#include "platform/EndRequests.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QtGlobal>

#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

namespace qem {
namespace {

constexpr std::array endSignals{SIGTERM, SIGHUP, SIGINT};
std::array<struct sigaction, endSignals.size()> previousActions{};
// Which of them the handler took over; the others were ignored at the start and stay so.
std::array<bool, endSignals.size()> caught{};

struct Pipe {
    int readEnd = -1;
    int writeEnd = -1;
};

// Made once and never closed: a handler still running on another thread must never write into
// a descriptor that has been handed to some other file meanwhile.
const Pipe& signalPipe()
{
    static const Pipe pipe = [] {
        int ends[2];
        if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0)
            return Pipe{};
        return Pipe{ends[0], ends[1]};
    }();
    return pipe;
}

// Set before the handler is installed, read only by it.
volatile sig_atomic_t handlerWriteEnd = -1;

extern "C" void onEndSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe has a request waiting already.
    [[maybe_unused]] const ssize_t written = ::write(handlerWriteEnd, &byte, 1);
    errno = savedErrno;
}

bool handlersInstalled = false;

bool ignores(const struct sigaction& action)
{
    return !(action.sa_flags & SA_SIGINFO) && action.sa_handler == SIG_IGN;
}

void restoreHandlers()
{
    for (std::size_t i = 0; i < endSignals.size(); ++i) {
        if (caught[i])
            ::sigaction(endSignals[i], &previousActions[i], nullptr);
        caught[i] = false;
    }
    handlersInstalled = false;
}

} // namespace

void catchEndSignals()
{
    if (handlersInstalled)
        return;
    const Pipe& pipe = signalPipe();
    if (pipe.readEnd < 0) {
        qWarning("QEM: no pipe for the end signals: %s", std::strerror(errno));
        return;
    }
    handlerWriteEnd = pipe.writeEnd;
    struct sigaction action = {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls go on: a file being saved must not fail because a signal came.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < endSignals.size(); ++i) {
        // Whoever started us with a signal ignored (nohup, a script's background job) meant it
        // to go unheard.
        caught[i] = ::sigaction(endSignals[i], nullptr, &previousActions[i]) == 0 &&
                    !ignores(previousActions[i]) &&
                    ::sigaction(endSignals[i], &action, nullptr) == 0;
    }
    handlersInstalled = true;
}

EndRequests::EndRequests()
    : notifier_(nullptr)
{
#if QT_CONFIG(sessionmanager)
    // A checkpoint, or a logout that may still be cancelled: the session's real end comes as
    // Qt's quit, which closes the windows and ends the message loop by itself.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(
            app, &QGuiApplication::commitDataRequest, this, [this] { emit commitDataRequested(); },
            Qt::DirectConnection);
#endif
    catchEndSignals();
    if (!handlersInstalled)
        return;
    notifier_ = new QSocketNotifier(signalPipe().readEnd, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &EndRequests::onPipeReadable);
}

EndRequests::~EndRequests()
{
    if (!handlersInstalled)
        return;
    restoreHandlers();
    takePending();
}

bool EndRequests::takePending()
{
    const int readEnd = signalPipe().readEnd;
    if (readEnd < 0)
        return false;
    bool any = false;
    char bytes[64];
    ssize_t got = 0;
    while ((got = ::read(readEnd, bytes, sizeof bytes)) > 0 || (got < 0 && errno == EINTR))
        any = any || got > 0;
    return any;
}

bool EndRequests::hasCome()
{
    if (takePending())
        come_ = true;
    return come_;
}

bool EndRequests::sleepUnlessRequested(std::chrono::milliseconds wait)
{
    const QDeadlineTimer deadline(wait);
    pollfd readable{signalPipe().readEnd, POLLIN, 0};
    while (!hasCome()) {
        const qint64 left = deadline.remainingTime();
        if (left <= 0)
            return true;
        // A signal interrupts the wait; the loop then finds its byte.
        ::poll(&readable, 1, static_cast<int>(left));
    }
    return false;
}

void EndRequests::onPipeReadable()
{
    if (!takePending())
        return;
    come_ = true;
    emit requested();
}

} // namespace qem
