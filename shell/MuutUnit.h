// The settings file QEM.ini and the alarm list file QEM.ALS loaded into the main window and saved
// from it, and the day-menu items of the week's past days disabled.
#pragma once

#include <QString>
#include <QStringView>

namespace qem {

class TForm1;

// Reads QEM.ini key by key into the settings page, the window's size, position and split and the
// channel tabs, and QEM.ALS into the alarm list when it exists. A step that fails (a number that
// is none, a channel string too long, an unreadable alarm list) is shown by the default handler
// and noted in settingsNotLoaded; the load goes on with the next step.
void LoadSettings(TForm1& form);

// Writes the settings back key by key, each key its own atomic update of QEM.ini, then the alarm
// list into QEM.ALS. Skipped keys, and keys the load could not read that the file holds, keep
// what the file holds; one the load could not read because it was missing is written with the
// value in use. The first write that fails ends the save with its error.
void SaveSettings(TForm1& form);

// Disables the day-menu items of the days before today in the Monday-to-Sunday week.
void DisablePastDays(TForm1& form);

// The name a setting goes by in settingsNotLoaded: "Section/Key".
QString settingName(QStringView section, QStringView key);
// The alarm list file's entry in settingsNotLoaded.
inline constexpr QStringView alarmListSetting = u"QEM.ALS";

} // namespace qem
