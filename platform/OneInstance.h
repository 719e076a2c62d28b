// The single running copy: the first copy holds a lock named after the executable and listens
// for requests; a later copy finds the lock taken and asks the running copy to come forward.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

namespace qem {

// The executable's file name without its folder, and the user's id, so two users' copies do not
// meet: "qem-1000".
QString defaultInstanceName();

class OneInstance : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OneInstance)

public:
    explicit OneInstance(QObject* parent = nullptr);
    ~OneInstance() override;

    // True for the first copy, which keeps the lock and listens until it is destroyed. False for
    // a later copy, which has sent the running copy its raise request by the time this returns.
    // A lock left by a copy that no longer runs does not count.
    bool tryBecomePrimary();
    bool isPrimary() const;

    const QString& name() const { return name_; }
    // Test code only: a name of the test's own, so it never meets a running copy.
    void setNameForTesting(const QString& name) { name_ = name; }

    QString lockFilePath() const;
    QString serverPath() const;

signals:
    // A later copy was started; the running copy's main window should come forward.
    void raiseRequested();

private:
    void listen();
    void acceptConnections();
    void readRequests(QLocalSocket& socket);
    bool sendRaiseRequest() const;

    QString name_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
};

} // namespace qem
