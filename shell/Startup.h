// The program's start-up sequence: splash, the three lasting windows, a normal start or a start
// hidden in the tray, the message loop, and the save at its end.
#pragma once

#include <QMetaObject>

class QWidget;

namespace qem {

class EndRequests;
class TForm1;

// Runs the whole program inside the QApplication that main() made; the process's exit code,
// 0 on every path (a second copy and a start without QEM.ini end early, writing no file).
int runProgram();

// Where the main window is when the message loop starts.
enum class StartPlace {
    Shown, // a normal start: the window on the screen
    Tray,  // StartTray "1": hidden, to be restored from the tray
};

// StartTray in Muut of QEM.ini: only the exact text "1" starts in the tray.
StartPlace startPlaceFromSettings();

// Puts the main window where the start-up leaves it: shown at its first showing, or hidden for
// the tray. The tray icon itself arrives with the tray; until then the window stays hidden.
StartPlace startMainWindow(TForm1& form);

// The first showing of the main window: at the position the settings restored, else centred on
// the screen at its current size.
void showAtFirstShowing(TForm1& window);

// While the message loop runs, a termination signal ends the program as "&Sulje" does, so the
// destroy handler saves as at a normal end; a modal window or a download waiting in a loop of
// its own is left for it. Only the first request acts. The session manager's quit needs none
// of this: Qt closes the windows and ends the loop itself.
QMetaObject::Connection closeOnEndRequests(EndRequests& ends, TForm1& form);

// While the message loop runs, the session manager's commit request saves QEM.ini and QEM.ALS
// as the end does, and the program goes on. A failure is written to standard error at once and
// shown in the default handler's box from the message loop.
QMetaObject::Connection saveOnCommitRequests(EndRequests& ends, TForm1& form);

// The save once the message loop has ended. A failure is written to standard error and shown in
// the default handler's box; an end request while the box waits closes it, and the program ends.
void saveAtTheEnd(EndRequests& ends, TForm1& form);

// Another copy was started: the running copy's window is restored if it is minimised, else
// raised and activated.
void bringForward(QWidget& window);

} // namespace qem
