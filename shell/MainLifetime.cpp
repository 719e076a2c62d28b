// The main window's creation handler, which refuses to run without the settings file and brings
// the window into its first state, and its destroy handler, which saves the settings.
#include "shell/Main.h"

#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "platform/CoolMenu.h"
#include "platform/LineList.h"
#include "platform/MessageBoxes.h"
#include "platform/TabStrip.h"
#include "shell/MuutUnit.h"
#include "shell/WeekCalendar.h"

#include <QFileInfo>

namespace qem {

bool TForm1::FormCreate()
{
    if (!QFileInfo(settingsFilePath()).isFile()) {
        showErrorBox(u"Virhe"_qs, u"Tiedosto \"qem.ini\" puuttuu"_qs);
        return false;
    }
    // The selected day and the week's calendar share one reading of the clock.
    const QDateTime moment = now();
    SelectedDate = dateText(moment.date());
    SelectedWeekday = weekdayNumber(moment.date());
    WeekDates->clear();
    CoolMenu1->setSideBarCaption(weekSideBarCaption(moment));
    for (const QString& date : weekDatesOf(moment.date()))
        WeekDates->append(date);
    LoadSettings(*this);
    WavFileExit();
    DisablePastDays(*this);
    // Refused while TV1 is not in use; the layout's tab then stays selected.
    notebok->setTabIndex(0);
    notebokClick();
    return true;
}

void TForm1::h()
{
    SaveSettings(*this);
}

} // namespace qem
