// Screen-centred window placement.
#include "platform/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace qem {

// Centres a window on its screen, keeping its corner from going left of or above the screen's own
// when it is too large. An 800 pixel window on a 1920 pixel screen that begins at x 1920 lands at
// 1920 + 560 = 2480.
QPoint screenCentredPosition(QSize outer, QRect screen)
{
    const int x = qMax(0, (screen.width() - outer.width()) / 2);
    const int y = qMax(0, (screen.height() - outer.height()) / 2);
    return screen.topLeft() + QPoint(x, y);
}

void centreOnScreen(QWidget& window)
{
    centreOnScreen(window, window.frameGeometry().size());
}

void centreOnScreen(QWidget& window, QSize outer)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window.move(screenCentredPosition(outer, screen->geometry()));
}

} // namespace qem
