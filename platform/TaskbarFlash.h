// Flashing the taskbar button of a window once, and whether the program is the foreground one.
#pragma once

class QWidget;

namespace qem {

// True while one of the program's windows is the active, foreground window.
bool isApplicationActive();

// Asks the desktop to highlight the window's taskbar button briefly.
void flashWindow(QWidget& window);

// How many flashes were asked for since the program started; tests compare counts.
int flashWindowCount();

} // namespace qem
