// The HTTP client of one work slot: a synchronous GET that keeps the event loop running while
// it waits, through an optional HTTP proxy, writing the page into a receive stream as it comes.
#pragma once

#include <QIODevice>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QEventLoop;
class QUrl;

namespace qem {

class CurlTransfer;
struct TransferRequest;
struct TransferResult;

class HttpClient : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HttpClient)
public:
    explicit HttpClient(QObject* parent = nullptr, const QString& name = {});
    ~HttpClient() override;

    const QString& URL() const { return url_; }
    void setURL(const QString& url) { url_ = url; }

    // Proxy host and port, taken when a request starts; an empty host connects directly.
    const QString& Proxy() const { return proxy_; }
    void setProxy(const QString& host) { proxy_ = host; }
    const QString& ProxyPort() const { return proxyPort_; }
    void setProxyPort(const QString& port) { proxyPort_ = port; }

    // Where the page's bytes go as they arrive; not owned. nullptr detaches it, after which
    // nothing more is written into the old stream.
    QIODevice* RcvdStream() const { return stream_; }
    void setRcvdStream(QIODevice* stream) { stream_ = stream; }

    // Page bytes received in the current request; 0 when a request starts.
    qint64 RcvdCount() const { return rcvdCount_; }

    // Runs one HTTP/1.0 GET of URL to its end, processing events meanwhile. Raises
    // EHttpException with the reason phrase for a status of 400 or more, and for an abort, a
    // failed name lookup or connection, an answer cut short (in its head too), an answer that
    // is no HTTP and a body longer than maxAnswerBody with the texts below; EWriteError when
    // the receive stream does not take all of a chunk.
    void Get();

    // Ends the waiting request with the abort error; an idle client is left as it is.
    void Abort();

    bool isWaiting() const { return transfer_ != nullptr; }

    // A schedule page is a few kilobytes; an answer that goes on past this is no page.
    static constexpr qint64 maxAnswerBody = 16 * 1024 * 1024;

    static QString abortedText();
    static QString lookupFailedText();
    static QString invalidAnswerText();
    static QString tooLargeText();
    // The socket error's text followed by " (Error #" number ")".
    static QString socketErrorText(int errorNumber);

signals:
    // After each chunk of page data; RcvdCount() already includes it.
    void OnDocData(qem::HttpClient* client, const QByteArray& chunk);

private:
    TransferRequest requestFor(const QUrl& url) const;
    void receive(const QByteArray& chunk);
    void stopWaiting();
    void throwIfFailed(const TransferResult& result) const;

    QString url_;
    QString proxy_;
    QString proxyPort_ = QStringLiteral("80");
    QPointer<QIODevice> stream_;
    qint64 rcvdCount_ = 0;
    std::unique_ptr<CurlTransfer> transfer_;
    QEventLoop* loop_ = nullptr; // the waiting Get's own loop
    bool aborted_ = false;
    bool streamFailed_ = false;
};

} // namespace qem
