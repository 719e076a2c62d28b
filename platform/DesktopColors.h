// The desktop colours a ColorRef refers to, taken from the application's palette.
#pragma once

#include "platform/ColorRef.h"

#include <QColor>

class QPalette;

namespace qem {

// The colour c stands for under the application's current palette.
QColor resolveColor(ColorRef c);
QColor resolveColor(ColorRef c, const QPalette& palette);

} // namespace qem
