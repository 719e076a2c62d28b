// One HTTP/1.0 GET on libcurl's multi interface, driven by this thread's Qt event loop: socket
// notifiers and a timer stand in for curl's own wait, so every callback runs on the caller's
// thread and nothing is shared with another one.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <curl/curl.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QSocketNotifier;

namespace qem {

struct TransferRequest {
    QByteArray url;
    QByteArray proxy; // "http://host"; empty: connect directly
    long proxyPort = 0;
    qint64 maxBody = 0; // a longer body ends the transfer with bodyTooLarge
};

struct TransferResult {
    CURLcode code = CURLE_OK;
    long osErrno = 0;
    long status = 0;
    QByteArray reasonPhrase; // as the status line has it
    bool connected = false;  // a connection to the server or proxy was made
    bool headEnded = false;  // the empty line after the last head's fields came
    bool bodyTooLarge = false;
};

class CurlTransfer : public QObject {
    Q_DISABLE_COPY_MOVE(CurlTransfer)
public:
    using BodyHandler = std::function<void(const QByteArray&)>;
    using DoneHandler = std::function<void()>;

    // onBody gets the body bytes of each wake-up, onDone runs once when the transfer has ended
    // by itself; neither runs inside a libcurl call, so both may cancel().
    CurlTransfer(const TransferRequest& request, BodyHandler onBody, DoneHandler onDone);
    ~CurlTransfer() override;

    // Starts the request; the first step runs from the event loop.
    void start();

    // Drops the connection or name lookup; no handler runs afterwards.
    void cancel();

    bool isRunning() const { return running_; }
    const TransferResult& result() const { return result_; }

private:
    struct Watch;

    static int onSocket(CURL* easy, curl_socket_t socket, int what, void* self, void* socketData);
    static int onTimer(CURLM* multi, long timeoutMs, void* self);
    static size_t onBodyBytes(char* data, size_t size, size_t count, void* self);
    static size_t onHeaderLine(char* data, size_t size, size_t count, void* self);

    void watch(curl_socket_t socket, int what);
    void act(curl_socket_t socket, int events);
    void deliverBody();
    void collectEnd();
    void detach();
    void freeHandles();

    CURLM* multi_ = nullptr;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    bool running_ = false;
    TransferResult result_;
    QByteArray pending_;
    qint64 bodyBytes_ = 0;
    qint64 maxBody_ = 0;
    BodyHandler onBody_;
    DoneHandler onDone_;
    QTimer timer_;
    std::map<curl_socket_t, std::unique_ptr<Watch>> watches_;
    // Notifiers curl is done with: disabled, freed with the transfer, never inside their own
    // activation.
    std::vector<std::unique_ptr<Watch>> retired_;
};

} // namespace qem
