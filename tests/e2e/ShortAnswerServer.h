// A loopback HTTP server on a thread of its own that answers every request with a body shorter
// than its Content-Length, then closes or keeps the connection until the client does, for the
// real program to download from.
#pragma once

#include <QByteArray>

#include <atomic>
#include <thread>

namespace qem::test {

class ShortAnswerServer {
public:
    // Listens on 127.0.0.1 at a free port; port() is 0 when it could not.
    enum class After { Close, StayOpen };
    ShortAnswerServer(QByteArray body, int announcedLength, After after);
    ~ShortAnswerServer();
    ShortAnswerServer(const ShortAnswerServer&) = delete;
    ShortAnswerServer& operator=(const ShortAnswerServer&) = delete;

    int port() const { return port_; }
    // Answers sent whole so far.
    int answered() const { return answered_; }

private:
    void serve();
    void answer(int peer);

    QByteArray answer_;
    After after_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::atomic<int> answered_ = 0;
    std::thread thread_;
};

} // namespace qem::test
