// The short-answer server: plain sockets on its own thread, so it answers while the test waits
// without running an event loop.
#include "tests/e2e/ShortAnswerServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qem::test {

ShortAnswerServer::ShortAnswerServer(QByteArray body, int announcedLength, After after)
    : after_(after)
{
    answer_ = "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: ";
    answer_.append(QByteArray::number(announcedLength)).append("\r\n\r\n").append(body);
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return;
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

ShortAnswerServer::~ShortAnswerServer()
{
    stopping_ = true;
    if (thread_.joinable())
        thread_.join();
    if (listener_ >= 0)
        ::close(listener_);
}

void ShortAnswerServer::serve()
{
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, 100) <= 0)
            continue;
        const int peer = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0)
            continue;
        answer(peer);
        ::close(peer);
    }
}

void ShortAnswerServer::answer(int peer)
{
    // The request head ends with an empty line; nothing else of it matters here.
    QByteArray request;
    char chunk[1024];
    for (pollfd reading{peer, POLLIN, 0};
         !request.contains("\r\n\r\n") && ::poll(&reading, 1, 2000) > 0;) {
        const ssize_t got = ::read(peer, chunk, sizeof chunk);
        if (got <= 0)
            return;
        request.append(chunk, got);
    }
    for (qsizetype sent = 0; sent < answer_.size();) {
        const ssize_t put =
            ::send(peer, answer_.constData() + sent, answer_.size() - sent, MSG_NOSIGNAL);
        if (put <= 0)
            return;
        sent += put;
    }
    ++answered_;
    // The client is left waiting for the rest until it gives up and closes.
    if (after_ == After::StayOpen)
        for (pollfd reading{peer, POLLIN, 0}; !stopping_;)
            if (::poll(&reading, 1, 100) > 0 && ::read(peer, chunk, sizeof chunk) <= 0)
                return;
}

} // namespace qem::test
