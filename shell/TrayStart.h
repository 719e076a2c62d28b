// A start hidden in the tray.
#pragma once

namespace qem {

class TForm1;

// The tray icon is made active and the application hidden into the tray; the main window is
// first shown, and its colour scheme first applied, when it is restored from there. It is
// centred beforehand unless the settings placed it, as a first showing would be.
void startInTray(TForm1& form);

} // namespace qem
