// Where the program keeps its files: the executable's folder (replaceable by tests), the day
// files' folder inside it, and the temporary folder of the downloads.
#pragma once

#include <QString>

namespace qem {

// The folder of the executable, with a trailing "/".
QString executableFolder();
// Test code only: an empty text goes back to the real folder.
void setExecutableFolderForTesting(const QString& folder);

QString settingsFilePath();  // QEM.ini
QString alarmListFilePath(); // QEM.ALS
QString dayFileFolder();     // tiedot/, with a trailing "/"

// The temporary folder, with a trailing "/".
QString tempFolder();
void setTempFolderForTesting(const QString& folder);

} // namespace qem
