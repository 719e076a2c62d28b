// Placing a window in the middle of the screen, the way a layout's "centred on the screen" asks.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace qem {

// Top-left corner of a window of outer size on screen: each coordinate the screen's extent minus
// the window's, halved without remainder and at least 0.
QPoint screenCentredPosition(QSize outer, QRect screen);

// Moves a top-level window to the centre of its screen (the primary one when it has none yet).
void centreOnScreen(QWidget& window);
// The same for a window whose outer size is known better than its frame geometry tells.
void centreOnScreen(QWidget& window, QSize outer);

} // namespace qem
