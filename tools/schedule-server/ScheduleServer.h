// The stand-in schedule server: the three families' pages on 127.0.0.1, to direct requests and
// to requests that take it for a proxy, with behaviours tests can set (slow, chunked, an error
// status, no answer at all, or an answer broken on purpose).
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class QTcpServer;
class QTcpSocket;

namespace qem {

class ServerExchange;

// Ways an answer can go wrong on purpose.
enum class AnswerFault {
    None,
    ResetInBody, // half the body, then the connection reset (RST)
    ShortBody,   // the body, announced longer than it is, then a clean close
    NotHttp,     // bytes that are no HTTP answer, then a clean close
    EndlessBody, // a head without length and a body that never ends
};

struct ServerBehaviour {
    int status = 0;                   // 0: the path's page, or 404; else this status for every path
    QByteArray reasonPhrase{};        // with status; empty gives the usual phrase
    std::optional<QByteArray> body{}; // this body for every path instead of its page
    int answerDelayMs = 0;            // wait this long before the answer starts
    QList<int> chunkSizes{};          // send the body in pieces of these sizes, the rest at once
    int chunkDelayMs = 0;             // pause between pieces
    bool chunksOnRelease = false;     // each piece after the first waits for releaseChunk()
    bool neverAnswer = false;         // read the request, keep the connection, say nothing
    AnswerFault fault = AnswerFault::None;
    std::optional<QByteArray> rawAnswer{}; // these bytes as the whole answer, then a clean close
};

struct ReceivedRequest {
    QByteArray method;
    QByteArray target;  // an absolute URI when the client came through its proxy setting
    QByteArray version; // "HTTP/1.0"
    QByteArray host;
    QList<QByteArray> headerNames; // in small letters
};

// The usual reason phrase of a status: "Not Found" for 404.
QByteArray standardReasonPhrase(int status);

class ScheduleServer : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScheduleServer)
public:
    explicit ScheduleServer(QObject* parent = nullptr);
    ~ScheduleServer() override;

    // Listens on 127.0.0.1 only; port 0 picks a free port.
    bool listen(quint16 port = 0);
    quint16 port() const;
    QString errorString() const;

    const ServerBehaviour& behaviour() const { return behaviour_; }
    // Applies to requests that arrive from now on.
    void setBehaviour(ServerBehaviour behaviour) { behaviour_ = std::move(behaviour); }

    // Sends the next piece on every answer that waits for one.
    void releaseChunk();

    const QList<ReceivedRequest>& requests() const { return requests_; }
    void clearRequests() { requests_.clear(); }

signals:
    void requestReceived();

private:
    friend class ServerExchange;
    void accept();
    void record(ReceivedRequest request);

    std::unique_ptr<QTcpServer> server_;
    ServerBehaviour behaviour_;
    QList<ReceivedRequest> requests_;
    QList<QPointer<ServerExchange>> exchanges_;
};

} // namespace qem
