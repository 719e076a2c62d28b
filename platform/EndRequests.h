// Requests from outside to end the program: SIGTERM, SIGHUP and SIGINT (a logout, a shutdown, a
// service manager, Ctrl+C); and the session manager's request to commit the data, which ends
// nothing.
#pragma once

#include <QObject>

#include <chrono>

class QSocketNotifier;

namespace qem {

// From here on the three signals only leave a request in a pipe, for the EndRequests object
// that reads it later; called first thing in main(), so that no moment of the start is left
// to the signals' default end. A signal ignored at this moment stays ignored. An EndRequests
// object calls it itself.
void catchEndSignals();

// While an object lives, the three signals no longer end the process by themselves: the signal
// handler only writes a byte to a pipe, which is read on the window thread in whatever event
// loop runs then, a modal window's or a download's own included. One object at a time.
class EndRequests : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EndRequests)
public:
    EndRequests();
    // Gives the signals it caught back what they did before catchEndSignals(); requests not
    // read yet are dropped.
    ~EndRequests() override;

    // Whether a request has come, a signal not read by any event loop yet included.
    bool hasCome();

    // A blocking wait of the thread that processes nothing, but ends early when a request
    // comes; false then.
    bool sleepUnlessRequested(std::chrono::milliseconds wait);

signals:
    // A termination signal came.
    void requested();
    // The session manager asks for the data to be saved now (a checkpoint, or a logout that
    // another program may still cancel); emitted inside its call, so the files are written
    // before it is told that they are. The program goes on.
    void commitDataRequested();

private:
    bool takePending();
    void onPipeReadable();

    QSocketNotifier* notifier_;
    bool come_ = false;
};

} // namespace qem
