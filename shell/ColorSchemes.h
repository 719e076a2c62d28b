// The named colour schemes: four colours each, "Normaali" made of the desktop's own colours.
#pragma once

#include "platform/ColorRef.h"

#include <QStringList>

#include <optional>

namespace qem {

struct ColorScheme {
    ColorRef light;  // light edge of raised bevels and of the tab strip's frame
    ColorRef face;   // surface of panels, tab strip, menu and preview background
    ColorRef shadow; // dark edge of bevels; background of the title strip and status line
    ColorRef window; // background of lists, memos, edit fields and combo boxes
};

// The names in the order the scheme chooser lists them: "Normaali", "Vihreä", "Lila".
QStringList colorSchemeNames();

// The scheme whose name equals name exactly, case and every letter; none for any other text.
std::optional<ColorScheme> colorSchemeNamed(QStringView name);

} // namespace qem
