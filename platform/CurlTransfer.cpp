// The GET on libcurl's multi interface, stepped by socket notifiers and a timer.
#include "platform/CurlTransfer.h"

#include <QPointer>
#include <QSocketNotifier>

#include <climits>
#include <new>

namespace qem {
namespace {

// libcurl's global state: set up before the first transfer, torn down at exit.
class CurlLibrary {
public:
    CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlLibrary() { curl_global_cleanup(); }
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;
};

void ensureCurlLibrary()
{
    // Built on the first call only, however many transfers follow; its destructor runs at program
    // exit.
    static const CurlLibrary library;
}

// "Not Found" of "HTTP/1.1 404 Not Found\r\n"; empty when the line has no phrase.
QByteArray reasonPhraseOf(QByteArrayView statusLine)
{
    QByteArrayView rest = statusLine.trimmed();
    const qsizetype afterVersion = rest.indexOf(' ');
    if (afterVersion < 0)
        return {};
    rest = rest.sliced(afterVersion + 1);
    const qsizetype afterStatus = rest.indexOf(' ');
    // "HTTP/1.1 404" has no second space once trimmed, so its phrase is empty.
    return afterStatus < 0 ? QByteArray() : rest.sliced(afterStatus + 1).toByteArray();
}

} // namespace

// The two notifiers of one socket; watch() switches them on and off as libcurl's interest changes.
struct CurlTransfer::Watch {
    std::unique_ptr<QSocketNotifier> read;
    std::unique_ptr<QSocketNotifier> write;
};

CurlTransfer::CurlTransfer(const TransferRequest& request, BodyHandler onBody, DoneHandler onDone)
    : maxBody_(request.maxBody)
    , onBody_(std::move(onBody))
    , onDone_(std::move(onDone))
{
    ensureCurlLibrary();
    multi_ = curl_multi_init();
    easy_ = curl_easy_init();
    headers_ = curl_slist_append(nullptr, "Proxy-Connection:");
    if (!multi_ || !easy_ || !headers_) {
        freeHandles();
        throw std::bad_alloc();
    }
    curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, &CurlTransfer::onSocket);
    curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, &CurlTransfer::onTimer);
    curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);

    curl_easy_setopt(easy_, CURLOPT_URL, request.url.constData());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http");
    // One request as the page servers expect it: HTTP/1.0, never repeated, no redirection
    // followed, no connection kept for the next fetch, nothing asked of caches or encodings.
    curl_easy_setopt(easy_, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_0));
    curl_easy_setopt(easy_, CURLOPT_HTTP09_ALLOWED, 0L);
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy_, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy_, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    // The settings decide the proxy, never the environment: "" means a direct connection.
    curl_easy_setopt(easy_, CURLOPT_PROXY, request.proxy.constData());
    curl_easy_setopt(easy_, CURLOPT_PROXYPORT, request.proxyPort);
    curl_easy_setopt(easy_, CURLOPT_NOPROXY, "");
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // An abort, the client's end or the program's end during a slow name lookup must not wait
    // for the resolver thread: it is left to finish by itself and frees its own data then.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(maxBody_));
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::onBodyBytes);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &CurlTransfer::onHeaderLine);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);

    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
}

CurlTransfer::~CurlTransfer()
{
    if (running_)
        detach();
    freeHandles();
}

// Also serves a half-built object, hence the null checks. The easy handle goes before the header
// list it points to, and a running transfer must be detached first.
void CurlTransfer::freeHandles()
{
    if (easy_)
        curl_easy_cleanup(easy_);
    if (multi_)
        curl_multi_cleanup(multi_);
    curl_slist_free_all(headers_);
    easy_ = nullptr;
    multi_ = nullptr;
    headers_ = nullptr;
}

void CurlTransfer::start()
{
    running_ = true;
    // Adding the handle makes libcurl ask for a timeout through onTimer; that timer brings about
    // the first step.
    const CURLMcode added = curl_multi_add_handle(multi_, easy_);
    if (added != CURLM_OK) {
        running_ = false;
        // onDone does not run for this failure: the caller sees isRunning() false and finds the
        // code in result().
        result_.code = CURLE_OUT_OF_MEMORY;
    }
}

void CurlTransfer::cancel()
{
    if (running_)
        detach();
}

void CurlTransfer::detach()
{
    // Cleared first, so that a notifier or timer firing later is ignored by act().
    running_ = false;
    timer_.stop();
    curl_multi_remove_handle(multi_, easy_);
}

int CurlTransfer::onSocket(CURL*, curl_socket_t socket, int what, void* self, void*)
{
    static_cast<CurlTransfer*>(self)->watch(socket, what);
    return 0;
}

int CurlTransfer::onTimer(CURLM*, long timeoutMs, void* self)
{
    QTimer& timer = static_cast<CurlTransfer*>(self)->timer_;
    // -1 from libcurl means no timer; 0 fires on the next pass of the event loop. A new value
    // replaces the pending one.
    if (timeoutMs < 0)
        timer.stop();
    else
        timer.start(int(std::min(timeoutMs, long(INT_MAX))));
    return 0;
}

size_t CurlTransfer::onBodyBytes(char* data, size_t size, size_t count, void* self)
{
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const qint64 length = qint64(size * count);
    // With a limit of 1000 and 900 bytes counted, 100 more are accepted, but a piece of 200 is
    // refused whole and ends the transfer.
    if (transfer.bodyBytes_ + length > transfer.maxBody_) {
        transfer.result_.bodyTooLarge = true;
        return CURL_WRITEFUNC_ERROR;
    }
    transfer.bodyBytes_ += length;
    // Only collected here, because this runs inside a libcurl call; deliverBody() hands the bytes
    // on afterwards.
    transfer.pending_.append(data, qsizetype(length));
    return size_t(length);
}

size_t CurlTransfer::onHeaderLine(char* data, size_t size, size_t count, void* self)
{
    const QByteArrayView line(data, qsizetype(size * count));
    TransferResult& result = static_cast<CurlTransfer*>(self)->result_;
    // A status line starts a head (another one after an interim 1xx answer); only its empty
    // line ends it. libcurl hands whole lines only, and none of a head cut short.
    if (line.startsWith("HTTP/")) {
        result.reasonPhrase = reasonPhraseOf(line);
        result.headEnded = false;
    } else if (line == "\r\n" || line == "\n") {
        result.headEnded = true;
    }
    return size * count;
}

void CurlTransfer::watch(curl_socket_t socket, int what)
{
    auto found = watches_.find(socket);
    if (what == CURL_POLL_REMOVE) {
        if (found == watches_.end())
            return;
        found->second->read->setEnabled(false);
        found->second->write->setEnabled(false);
        retired_.push_back(std::move(found->second));
        // A later connection may get the same descriptor number; with the entry gone it receives
        // new notifiers.
        watches_.erase(found);
        return;
    }
    if (found == watches_.end()) {
        auto w = std::make_unique<Watch>();
        w->read = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
        w->write = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Write);
        connect(w->read.get(), &QSocketNotifier::activated, this,
                [this, socket] { act(socket, CURL_CSELECT_IN); });
        connect(w->write.get(), &QSocketNotifier::activated, this,
                [this, socket] { act(socket, CURL_CSELECT_OUT); });
        found = watches_.emplace(socket, std::move(w)).first;
    }
    // Notifiers start out enabled, so both are set here for new and known sockets alike:
    // CURL_POLL_OUT leaves only the write one on.
    found->second->read->setEnabled(what == CURL_POLL_IN || what == CURL_POLL_INOUT);
    found->second->write->setEnabled(what == CURL_POLL_OUT || what == CURL_POLL_INOUT);
}

void CurlTransfer::act(curl_socket_t socket, int events)
{
    if (!running_)
        return;
    int stillRunning = 0;
    // May call any of the four static callbacks before it returns. The count is not used;
    // collectEnd() learns of the end from libcurl's messages.
    curl_multi_socket_action(multi_, socket, events, &stillRunning);
    // The handlers run outside libcurl: they may cancel, or even delete us.
    const QPointer<CurlTransfer> alive(this);
    // The body goes out before the end is looked for, so onDone comes after the last bytes.
    deliverBody();
    if (alive && running_)
        collectEnd();
}

void CurlTransfer::deliverBody()
{
    if (pending_.isEmpty())
        return;
    // Emptied before the handler runs; the chunk is a local, and no member is touched after the
    // call.
    const QByteArray chunk = std::exchange(pending_, QByteArray());
    onBody_(chunk);
}

void CurlTransfer::collectEnd()
{
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        // The message is valid only until the handle is removed, so everything is copied out
        // before detach().
        result_.code = message->data.result;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &result_.status);
        curl_easy_getinfo(easy_, CURLINFO_OS_ERRNO, &result_.osErrno);
        char* peer = nullptr;
        curl_easy_getinfo(easy_, CURLINFO_PRIMARY_IP, &peer);
        // libcurl gives an empty address when no connection was made.
        result_.connected = peer && *peer;
        // Detached before the handler, which therefore sees isRunning() false and may call
        // cancel() without effect.
        detach();
        onDone_();
        // The handler may have deleted this object, so the loop must not go on.
        return;
    }
}

} // namespace qem
