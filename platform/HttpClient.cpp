// The synchronous HTTP client: one libcurl transfer, waited for in a local event loop.
#include "platform/HttpClient.h"

#include "platform/Cp1252.h"
#include "platform/CurlTransfer.h"
#include "platform/Errors.h"

#include <QEventLoop>
#include <QIODevice>
#include <QUrl>

#include <cerrno>
#include <cstring>

namespace qem {
namespace {

// Names under ".invalid" never resolve (RFC 6761), so they are refused here without asking a
// name server: the schedule servers' fixed names stay on this machine.
bool isReservedInvalidName(QString host)
{
    if (host.endsWith(u'.'))
        host.chop(1);
    host = host.toLower();
    return host == u"invalid" || host.endsWith(u".invalid");
}

// The proxy as libcurl takes it: always an HTTP proxy, whatever scheme the typed host names.
QByteArray proxyAddress(const QString& host)
{
    const bool ipv6 = host.contains(u':') && !host.startsWith(u'[');
    return "http://" + (ipv6 ? u'[' + host + u']' : host).toUtf8();
}

// The text of a transfer that ended without an answer to show.
QString transferFailureText(const TransferResult& result)
{
    switch (result.code) {
    case CURLE_OK:
        // libcurl takes a close inside the head for the end of an answer without a body.
        if (!result.headEnded)
            return HttpClient::socketErrorText(ECONNRESET);
        return {};
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return HttpClient::lookupFailedText();
    case CURLE_UNSUPPORTED_PROTOCOL: // also an answer in HTTP/0.9, which has no status line
        if (!result.connected)
            break;
        [[fallthrough]];
    case CURLE_WEIRD_SERVER_REPLY:
        return HttpClient::invalidAnswerText();
    case CURLE_FILESIZE_EXCEEDED:
        return HttpClient::tooLargeText();
    // A connection closed before the answer was whole: as the peer's reset.
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
        return HttpClient::socketErrorText(ECONNRESET);
    case CURLE_OPERATION_TIMEDOUT:
        return HttpClient::socketErrorText(result.osErrno ? int(result.osErrno) : ETIMEDOUT);
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        if (result.osErrno)
            return HttpClient::socketErrorText(int(result.osErrno));
        break;
    default:
        break;
    }
    return QString::fromUtf8(curl_easy_strerror(result.code)) + u" (Error #"_qs +
           QString::number(int(result.code)) + u')';
}

} // namespace

HttpClient::HttpClient(QObject* parent, const QString& name)
    : QObject(parent)
{
    setObjectName(name);
}

HttpClient::~HttpClient()
{
    // A Get still waiting returns with the abort error without touching us again.
    if (loop_)
        loop_->quit();
}

QString HttpClient::abortedText()
{
    return u"Connection aborted on request"_qs;
}

QString HttpClient::lookupFailedText()
{
    return u"can't resolve hostname to IP address"_qs;
}

QString HttpClient::invalidAnswerText()
{
    return u"Invalid answer from the server"_qs;
}

QString HttpClient::tooLargeText()
{
    return u"Answer too large"_qs;
}

QString HttpClient::socketErrorText(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber)) + u" (Error #"_qs +
           QString::number(errorNumber) + u')';
}

TransferRequest HttpClient::requestFor(const QUrl& url) const
{
    TransferRequest request{url.toEncoded(), {}, 0, maxAnswerBody};
    if (proxy_.isEmpty())
        return request;
    // The settings page copies the port unchecked: a text that is no port number is port 0,
    // to which no connection can be made, so none is tried.
    bool ok = false;
    const quint16 port = proxyPort_.trimmed().toUShort(&ok);
    if (!ok || port == 0)
        throw EHttpException(socketErrorText(ECONNREFUSED));
    request.proxy = proxyAddress(proxy_);
    request.proxyPort = port;
    return request;
}

void HttpClient::Get()
{
    if (transfer_)
        throw EHttpException(u"HTTP client busy: a request is already waiting"_qs);
    rcvdCount_ = 0;
    aborted_ = false;
    streamFailed_ = false;

    const QUrl url(url_);
    if (isReservedInvalidName(proxy_.isEmpty() ? url.host() : proxy_))
        throw EHttpException(lookupFailedText());

    const QPointer<HttpClient> alive(this);
    QEventLoop loop;
    transfer_ = std::make_unique<CurlTransfer>(
        requestFor(url), [this](const QByteArray& chunk) { receive(chunk); },
        [&loop] { loop.quit(); });
    transfer_->start();
    loop_ = &loop;
    if (transfer_->isRunning())
        loop.exec();
    if (!alive)
        throw EHttpException(abortedText());
    loop_ = nullptr;
    const std::unique_ptr<CurlTransfer> transfer = std::move(transfer_);
    // The loop was ended from outside, as by the application's quit: the page is not whole.
    if (transfer->isRunning()) {
        transfer->cancel();
        aborted_ = true;
    }
    throwIfFailed(transfer->result());
}

void HttpClient::Abort()
{
    if (!transfer_ || !transfer_->isRunning())
        return;
    aborted_ = true;
    stopWaiting();
}

void HttpClient::stopWaiting()
{
    transfer_->cancel();
    if (loop_)
        loop_->quit();
}

void HttpClient::receive(const QByteArray& chunk)
{
    // A page that cannot be stored whole must not pass for a received page.
    if (stream_ && stream_->write(chunk) != chunk.size()) {
        streamFailed_ = true;
        stopWaiting();
        return;
    }
    rcvdCount_ += chunk.size();
    emit OnDocData(this, chunk);
}

void HttpClient::throwIfFailed(const TransferResult& result) const
{
    if (streamFailed_)
        throw EWriteError::streamWriteError();
    if (aborted_)
        throw EHttpException(abortedText());
    if (result.bodyTooLarge)
        throw EHttpException(tooLargeText());
    if (result.status >= 400)
        throw EHttpException(decodeCp1252(result.reasonPhrase));
    if (const QString failure = transferFailureText(result); !failure.isEmpty())
        throw EHttpException(failure);
}

} // namespace qem
