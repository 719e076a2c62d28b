// The private X display of the end-to-end tests.
#include "tests/e2e/XDisplay.h"

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QThread>

namespace qem::test {

XDisplay::XDisplay()
{
    if (QStandardPaths::findExecutable(u"Xvfb"_qs).isEmpty())
        return;
    server_ = std::make_unique<QProcess>();
    // -displayfd 1: Xvfb picks a free display and writes its number on standard output.
    server_->start(u"Xvfb"_qs, {u"-displayfd"_qs, u"1"_qs, u"-screen"_qs, u"0"_qs,
                                u"1024x768x24"_qs, u"-nolisten"_qs, u"tcp"_qs});
    if (!server_->waitForStarted(5000))
        return;
    QByteArray out;
    QDeadlineTimer deadline(10000);
    while (!out.contains('\n') && !deadline.hasExpired() && server_->waitForReadyRead(500))
        out += server_->readAllStandardOutput();
    if (out.contains('\n'))
        name_ = u":"_qs + QString::fromLatin1(out.trimmed());
}

XDisplay::~XDisplay()
{
    if (server_) {
        server_->terminate();
        server_->waitForFinished(3000);
    }
}

QProcessEnvironment XDisplay::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DISPLAY"_qs, name_);
    env.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
    return env;
}

QString XDisplay::xdotool(const QStringList& args, int timeoutMs) const
{
    QProcess p;
    p.setProcessEnvironment(environment());
    p.start(u"xdotool"_qs, args);
    p.waitForFinished(timeoutMs);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

QString XDisplay::waitForWindow(const QString& title, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const QString ids =
            xdotool({u"search"_qs, u"--onlyvisible"_qs, u"--name"_qs, title}, 2000);
        if (!ids.isEmpty())
            return ids.split(u'\n').first();
        QThread::msleep(100);
    }
    return {};
}

} // namespace qem::test
