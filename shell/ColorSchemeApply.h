// Painting one colour scheme into the main window, the alarm pop-up and the credits window.
#pragma once

#include "platform/ColorRef.h"

#include <QStringList>

namespace qem {

class TForm1;

// Sets the scheme's targets one after another in a fixed order; nothing is hidden, moved or
// saved. The scheme is kept on the form so its desktop colours can be looked up again. The
// alarm pop-up ("Form3") and the credits window ("Form5") are found among the top-level
// windows; a window or component that does not exist is passed over.
void ApplyColorScheme(TForm1& form, ColorRef Light, ColorRef Face, ColorRef Shadow,
                      ColorRef Window);

// The controls that take the window colour as their background, in the order they are set.
const QStringList& windowColorControls();

} // namespace qem
