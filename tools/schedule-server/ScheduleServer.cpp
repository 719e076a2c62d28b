// The stand-in schedule server and its answer to one connection.
#include "tools/schedule-server/ScheduleServer.h"

#include "platform/Clock.h"
#include "tools/schedule-server/PageRoutes.h"
#include "tools/schedule-server/RequestHead.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <sys/socket.h>

namespace qem {

// Accepts loopback connections and gives each one an exchange, which gathers bytes until the
// request head is complete, records the request, and answers as the server's behaviour says. The
// work runs in socket signals and timers, so an exchange keeps its progress in fields between
// callbacks. An exchange is a child of the server and deletes itself once its socket disconnects;
// the server's own list holds weak pointers that turn null by themselves.
QByteArray standardReasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 503:
        return "Service Unavailable";
    default:
        return "Unknown";
    }
}

namespace {

// Bounds what is buffered while the blank line is still to come; beyond it the client gets a 400.
constexpr qsizetype longestHead = 64 * 1024;

QByteArray errorPage(int status, const QByteArray& reason)
{
    const QByteArray title = QByteArray::number(status) + ' ' + reason;
    return "<HTML><HEAD><TITLE>" + title + "</TITLE></HEAD><BODY><H1>" + reason +
           "</H1></BODY></HTML>\r\n";
}

// Bytes no HTTP client takes for an answer: not even "HTTP/" or a line end among them.
QByteArray notHttpAnswer()
{
    QByteArray bytes(512, Qt::Uninitialized);
    // The fixed seed makes the bytes the same on every call.
    quint32 state = 0x2545F491;
    for (char& byte : bytes) {
        state = state * 1664525 + 1013904223;
        // The set high bit keeps every byte at 0x80 or above, so no ASCII letter, CR or LF can
        // appear.
        byte = char(0x80 | (state >> 24));
    }
    return bytes;
}

// Sizes of zero or less are skipped and the rest becomes a last piece: 10 bytes with sizes 4, 0, 3
// give pieces of 4, 3 and 3. An empty body gives no pieces.
QList<QByteArray> piecesOf(const QByteArray& body, const QList<int>& sizes)
{
    QList<QByteArray> pieces;
    qsizetype at = 0;
    for (int size : sizes) {
        if (size <= 0 || at >= body.size())
            continue;
        pieces.append(body.mid(at, size));
        at += pieces.last().size();
    }
    if (at < body.size())
        pieces.append(body.mid(at));
    return pieces;
}

} // namespace

// One connection: reads one request head, answers it as the server's behaviour says, closes.
class ServerExchange : public QObject {
public:
    ServerExchange(QTcpSocket* socket, ScheduleServer& server)
        : QObject(&server)
        , server_(server)
        , socket_(socket)
    {
        // Taken over from the QTcpServer, so the socket is destroyed together with this exchange.
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this] { readRequest(); });
        connect(socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    }

    // A release that comes while no piece is waiting is lost, not saved up for later.
    void release()
    {
        if (waitingForRelease_)
            sendNextPiece();
    }

private:
    void readRequest()
    {
        // One request per connection: whatever follows the head is drained and dropped.
        if (answered_) {
            socket_->readAll();
            return;
        }
        buffer_ += socket_->readAll();
        const qsizetype length = requestHeadLength(buffer_);
        if (length < 0) {
            if (buffer_.size() > longestHead)
                answerAtOnce(400);
            return;
        }
        answered_ = true;
        const auto head = parseRequestHead(QByteArrayView(buffer_).first(length));
        if (!head) {
            answerAtOnce(400);
            return;
        }
        // Recording emits requestReceived, so a directly connected slot that calls setBehaviour
        // still shapes this answer. The copy taken next shields the answer from later changes.
        server_.record({head->method, head->target, head->version, head->host, head->headerNames});
        behaviour_ = server_.behaviour();
        if (behaviour_.neverAnswer)
            return;
        prepareAnswer(*head);
        if (behaviour_.answerDelayMs > 0)
            QTimer::singleShot(behaviour_.answerDelayMs, this, [this] { startAnswer(); });
        else
            startAnswer();
    }

    void prepareAnswer(const RequestHead& head)
    {
        // A method other than GET outranks a set status, which outranks a set body, which outranks
        // the path's page. page stays empty unless the status becomes 200.
        std::optional<QByteArray> page;
        if (head.method != "GET")
            status_ = 501;
        else if (behaviour_.status != 0)
            status_ = behaviour_.status;
        else if ((page = behaviour_.body ? behaviour_.body : pageOf(head)))
            status_ = 200;
        else
            status_ = 404;
        // The set phrase belongs to the set status alone: a POST while 503 is set gets 501 with
        // its standard phrase.
        const bool ownPhrase = status_ == behaviour_.status && !behaviour_.reasonPhrase.isEmpty();
        reason_ = ownPhrase ? behaviour_.reasonPhrase : standardReasonPhrase(status_);
        // A set body also goes out with an error status, in place of the generated error page.
        body_ = page ? *page : behaviour_.body.value_or(errorPage(status_, reason_));
    }

    static std::optional<QByteArray> pageOf(const RequestHead& head)
    {
        return schedulePage(QString::fromLatin1(targetPath(head.target)), now());
    }

    // Both callers get here before the request is recorded or the behaviour copied, so a bad head
    // leaves no entry in requests() and its 400 has no delay, fault or chunks.
    void answerAtOnce(int status)
    {
        answered_ = true;
        status_ = status;
        reason_ = standardReasonPhrase(status);
        body_ = errorPage(status_, reason_);
        behaviour_ = {};
        startAnswer();
    }

    void startAnswer()
    {
        // Raw bytes come before any fault or chunk setting; disconnectFromHost still sends what is
        // queued before it closes.
        if (behaviour_.rawAnswer) {
            socket_->write(*behaviour_.rawAnswer);
            socket_->disconnectFromHost();
            return;
        }
        switch (behaviour_.fault) {
        case AnswerFault::None:
            writeHead(body_.size());
            break;
        case AnswerFault::NotHttp:
            socket_->write(notHttpAnswer());
            socket_->disconnectFromHost();
            return;
        case AnswerFault::EndlessBody:
            writeHead(std::nullopt);
            // Each write that drains the queue tops it up again.
            connect(socket_, &QTcpSocket::bytesWritten, this, [this] { sendEndlessBody(); });
            sendEndlessBody();
            return;
        case AnswerFault::ResetInBody:
            // The head announces the full length, so a 1001-byte body stops after 500 bytes.
            writeHead(body_.size());
            socket_->write(body_.first(body_.size() / 2));
            socket_->flush();
            // Let the half body reach the client before the reset.
            QTimer::singleShot(10, this, [this] { resetConnection(); });
            return;
        case AnswerFault::ShortBody:
            // Goes on to the normal sending below, so chunk settings apply to a short body too.
            writeHead(body_.size() + 100);
            break;
        }
        pieces_ = piecesOf(body_, behaviour_.chunkSizes);
        sendNextPiece();
    }

    // Without a length the body runs until the connection closes.
    void writeHead(std::optional<qsizetype> contentLength)
    {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(status_) + ' ' + reason_ +
                          "\r\nServer: qem-schedule-server"
                          "\r\nContent-Type: text/html; charset=windows-1252\r\n";
        if (contentLength)
            head += "Content-Length: " + QByteArray::number(*contentLength) + "\r\n";
        socket_->write(head + "Connection: close\r\n\r\n");
    }

    // Keeps a few blocks queued until the client goes away.
    void sendEndlessBody()
    {
        static const QByteArray block(64 * 1024, 'x');
        // Without the state check the loop would never end after a disconnect, since failed writes
        // leave the queue empty.
        while (socket_->state() == QAbstractSocket::ConnectedState &&
               socket_->bytesToWrite() < 4 * block.size())
            socket_->write(block);
    }

    // A close with a zero linger time sends RST instead of FIN.
    void resetConnection()
    {
        // Must be set before abort, which closes the descriptor.
        const linger noLinger{1, 0};
        ::setsockopt(int(socket_->socketDescriptor()), SOL_SOCKET, SO_LINGER, &noLinger,
                     sizeof noLinger);
        socket_->abort();
    }

    // Sends one piece, then closes, waits for release, waits for the timer or goes straight on, in
    // that order of precedence. With three pieces and chunksOnRelease, the first goes at once and
    // two releases finish the answer.
    void sendNextPiece()
    {
        waitingForRelease_ = false;
        // Reached with an empty body; otherwise the connection is closed right after the last
        // piece.
        if (pieces_.isEmpty()) {
            socket_->disconnectFromHost();
            return;
        }
        socket_->write(pieces_.takeFirst());
        socket_->flush();
        if (pieces_.isEmpty())
            socket_->disconnectFromHost();
        else if (behaviour_.chunksOnRelease)
            waitingForRelease_ = true;
        else if (behaviour_.chunkDelayMs > 0)
            QTimer::singleShot(behaviour_.chunkDelayMs, this, [this] { sendNextPiece(); });
        else
            sendNextPiece();
    }

    ScheduleServer& server_;
    QTcpSocket* socket_;
    QByteArray buffer_;
    bool answered_ = false;
    ServerBehaviour behaviour_;
    int status_ = 0;
    QByteArray reason_;
    QByteArray body_;
    QList<QByteArray> pieces_;
    bool waitingForRelease_ = false;
};

ScheduleServer::ScheduleServer(QObject* parent)
    : QObject(parent)
    , server_(std::make_unique<QTcpServer>())
{
    connect(server_.get(), &QTcpServer::newConnection, this, &ScheduleServer::accept);
}

ScheduleServer::~ScheduleServer() = default;

bool ScheduleServer::listen(quint16 port)
{
    return server_->listen(QHostAddress::LocalHost, port);
}

quint16 ScheduleServer::port() const
{
    return server_->serverPort();
}

QString ScheduleServer::errorString() const
{
    return server_->errorString();
}

void ScheduleServer::releaseChunk()
{
    // Works on a copy, because sending can close sockets and run slots that change the list.
    const auto exchanges = exchanges_;
    for (const QPointer<ServerExchange>& e : exchanges)
        if (e)
            e->release();
}

void ScheduleServer::accept()
{
    // Sweeps out exchanges that have since been deleted, so the list does not grow with past
    // connections.
    exchanges_.removeAll(nullptr);
    while (QTcpSocket* socket = server_->nextPendingConnection())
        exchanges_.append(new ServerExchange(socket, *this));
}

void ScheduleServer::record(ReceivedRequest request)
{
    // Stored before the signal, so a slot already finds the request in requests().
    requests_.append(std::move(request));
    emit requestReceived();
}

} // namespace qem
