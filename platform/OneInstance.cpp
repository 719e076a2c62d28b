// The single-copy lock and the raise request between two copies.
#include "platform/OneInstance.h"

#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

#include <unistd.h>

namespace qem {
namespace {
constexpr QByteArrayView raiseRequest = "raise\n";
// A running copy takes its lock a moment before it listens; a later copy waits this long for it.
constexpr int connectWindowMs = 1000;
constexpr int writeTimeoutMs = 1000;
} // namespace

QString defaultInstanceName()
{
    const QString file = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return file + u'-' + QString::number(::getuid());
}

OneInstance::OneInstance(QObject* parent)
    : QObject(parent)
    , name_(defaultInstanceName())
{
}

OneInstance::~OneInstance() = default;

QString OneInstance::lockFilePath() const
{
    return tempFolder() + name_ + u".lock";
}
QString OneInstance::serverPath() const
{
    return tempFolder() + name_ + u".socket";
}

bool OneInstance::isPrimary() const
{
    return lock_ && lock_->isLocked();
}

bool OneInstance::tryBecomePrimary()
{
    if (isPrimary())
        return true;
    auto lock = std::make_unique<QLockFile>(lockFilePath());
    // Age alone never makes the lock stale: the running copy holds it for its whole life. A lock
    // whose process has ended is still recognised as stale and taken over.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        sendRaiseRequest();
        return false;
    }
    lock_ = std::move(lock);
    listen();
    return true;
}

void OneInstance::listen()
{
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Holding the lock, any socket file left at the path belongs to a copy that has ended.
    QLocalServer::removeServer(serverPath());
    if (!server_->listen(serverPath())) {
        qWarning("QEM: cannot listen for a second copy at %s: %s", qPrintable(serverPath()),
                 qPrintable(server_->errorString()));
        return;
    }
    connect(server_, &QLocalServer::newConnection, this, &OneInstance::acceptConnections);
}

void OneInstance::acceptConnections()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequests(*socket); });
        // A copy that wrote and left at once may have its request waiting already.
        readRequests(*socket);
    }
}

void OneInstance::readRequests(QLocalSocket& socket)
{
    while (socket.canReadLine()) {
        if (socket.readLine() == raiseRequest)
            emit raiseRequested();
    }
}

bool OneInstance::sendRaiseRequest() const
{
    QLocalSocket socket;
    const QDeadlineTimer deadline(connectWindowMs);
    while (true) {
        socket.connectToServer(serverPath());
        if (socket.waitForConnected(100))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    socket.write(raiseRequest.data(), raiseRequest.size());
    const bool written = socket.waitForBytesWritten(writeTimeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(writeTimeoutMs);
    return written;
}

} // namespace qem
