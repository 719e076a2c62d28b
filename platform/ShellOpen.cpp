// Opening a file as the shell does.
#include "platform/ShellOpen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace qem {
namespace {

std::function<void(const QString&)>& hook()
{
    static std::function<void(const QString&)> h;
    return h;
}

// The file as given, or the program of that name on the search path.
QString locate(const QString& file)
{
    if (QFileInfo(file).isFile())
        return QFileInfo(file).absoluteFilePath();
    if (!file.contains(u'/'))
        return QStandardPaths::findExecutable(file);
    return {};
}

} // namespace

void shellOpen(const QString& file)
{
    if (hook()) {
        hook()(file);
        return;
    }
    if (file.isEmpty())
        return;
    const QString path = locate(file);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).isExecutable()) {
        // The path is the program itself: no shell reads it and no blank splits it.
        QProcess::startDetached(path, {});
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void setShellOpenHookForTesting(std::function<void(const QString&)> h)
{
    hook() = std::move(h);
}

} // namespace qem
