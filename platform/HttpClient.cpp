// The synchronous HTTP client on QNetworkAccessManager.
#include "platform/HttpClient.h"

#include "platform/Errors.h"

#include <QEventLoop>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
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

QNetworkProxy proxyOf(const QString& host, const QString& portText)
{
    if (host.isEmpty())
        return QNetworkProxy(QNetworkProxy::NoProxy);
    // The settings page copies the port unchecked: a text that is no port number gives 0,
    // and the connection to the proxy then fails.
    bool ok = false;
    const quint16 port = portText.trimmed().toUShort(&ok);
    return QNetworkProxy(QNetworkProxy::HttpProxy, host, ok ? port : 0);
}

// The socket error behind a failed connection, as the system numbers it.
int socketErrorNumber(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::ProxyConnectionRefusedError:
        return ECONNREFUSED;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ProxyConnectionClosedError:
        return ECONNRESET;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
        return ETIMEDOUT;
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
        return ENETUNREACH;
    default:
        return 0;
    }
}

} // namespace

HttpClient::HttpClient(QObject* parent, const QString& name)
    : QObject(parent)
    , manager_(std::make_unique<QNetworkAccessManager>())
{
    setObjectName(name);
}

HttpClient::~HttpClient()
{
    if (reply_)
        reply_->abort();
}

QString HttpClient::abortedText()
{
    return u"Connection aborted on request"_qs;
}

QString HttpClient::lookupFailedText()
{
    return u"can't resolve hostname to IP address"_qs;
}

QString HttpClient::socketErrorText(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber)) + u" (Error #"_qs +
           QString::number(errorNumber) + u')';
}

void HttpClient::Get()
{
    if (reply_)
        throw EHttpException(u"HTTP client busy: a request is already waiting"_qs);
    rcvdCount_ = 0;
    aborted_ = false;
    streamError_.clear();

    const QUrl url(url_);
    if (isReservedInvalidName(proxy_.isEmpty() ? url.host() : proxy_))
        throw EHttpException(lookupFailedText());

    manager_->setProxy(proxyOf(proxy_, proxyPort_));
    QNetworkRequest request(url);
    // The manager has no cache, so nothing is ever read from one; asking for AlwaysNetwork
    // would add no-cache headers, which this client does not send.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);

    std::unique_ptr<QNetworkReply> reply(manager_->get(request));
    reply_ = reply.get();
    QEventLoop loop;
    connect(reply.get(), &QNetworkReply::readyRead, this, &HttpClient::takeData);
    connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    // The loop was left from outside, as the program ends: the page is not whole, so it must
    // not pass for a received one.
    if (!reply->isFinished() && !aborted_) {
        aborted_ = true;
        reply->abort();
    }
    if (!aborted_)
        takeData();
    reply_ = nullptr;
    throwIfFailed(*reply);
}

void HttpClient::Abort()
{
    if (!reply_ || reply_->isFinished())
        return;
    aborted_ = true;
    reply_->abort();
}

void HttpClient::takeData()
{
    if (!reply_ || aborted_)
        return;
    const QByteArray chunk = reply_->readAll();
    if (chunk.isEmpty())
        return;
    // A page that cannot be stored whole must not pass for a received page.
    if (stream_ && stream_->write(chunk) != chunk.size()) {
        streamError_ = u"Cannot write the received data: "_qs + stream_->errorString();
        aborted_ = true;
        reply_->abort();
        return;
    }
    rcvdCount_ += chunk.size();
    emit OnDocData(this, chunk);
}

void HttpClient::throwIfFailed(QNetworkReply& reply) const
{
    if (!streamError_.isEmpty())
        throw EHttpException(streamError_);
    if (aborted_)
        throw EHttpException(abortedText());
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400)
        throw EHttpException(QString::fromLatin1(
            reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray()));
    const QNetworkReply::NetworkError error = reply.error();
    if (error == QNetworkReply::NoError)
        return;
    if (error == QNetworkReply::HostNotFoundError || error == QNetworkReply::ProxyNotFoundError)
        throw EHttpException(lookupFailedText());
    if (error == QNetworkReply::OperationCanceledError)
        throw EHttpException(abortedText());
    if (const int number = socketErrorNumber(error))
        throw EHttpException(socketErrorText(number));
    throw EHttpException(reply.errorString() + u" (Error #"_qs + QString::number(int(error)) +
                         u')');
}

} // namespace qem
