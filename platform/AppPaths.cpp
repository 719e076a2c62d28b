// The program's folders.
#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QDir>

namespace qem {
namespace {
// Builds the program's paths on two base folders, each replaceable by an override kept in a
// function-local static. The overrides are read at each call, so a change takes effect at once.
// Folders end in a slash, so names can be appended directly.
QString& folderOverride()
{
    static QString folder;
    return folder;
}
QString& tempOverride()
{
    static QString folder;
    return folder;
}
QString withSlash(QString folder)
{
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}
} // namespace

QString executableFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return withSlash(QCoreApplication::applicationDirPath());
}

void setExecutableFolderForTesting(const QString& folder)
{
    // An empty text must stay empty: withSlash would make it "/", which would count as an
    // override.
    folderOverride() = folder.isEmpty() ? QString() : withSlash(folder);
}

QString settingsFilePath()
{
    return executableFolder() + u"QEM.ini";
}
QString alarmListFilePath()
{
    return executableFolder() + u"QEM.ALS";
}
QString dayFileFolder()
{
    return executableFolder() + u"tiedot/";
}

QString tempFolder()
{
    if (!tempOverride().isEmpty())
        return tempOverride();
    return withSlash(QDir::tempPath());
}

void setTempFolderForTesting(const QString& folder)
{
    tempOverride() = folder.isEmpty() ? QString() : withSlash(folder);
}

} // namespace qem
