// Desktop colour references resolved through the palette.
#include "platform/DesktopColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace qem {
namespace {
// The palette roles Qt fills from the desktop's button highlight, face and shadow colours and
// its window background.
QPalette::ColorRole roleOf(SystemColor c)
{
    switch (c) {
    case SystemColor::ButtonHighlight:
        return QPalette::Light;
    case SystemColor::ButtonFace:
        return QPalette::Button;
    case SystemColor::ButtonShadow:
        return QPalette::Dark;
    case SystemColor::WindowBackground:
        return QPalette::Base;
    }
    return QPalette::Button;
}
} // namespace

QColor resolveColor(ColorRef c, const QPalette& palette)
{
    if (c.isSystem())
        return palette.color(QPalette::Active, roleOf(c.systemColor()));
    return QColor(c.red(), c.green(), c.blue());
}

QColor resolveColor(ColorRef c)
{
    return resolveColor(c, QGuiApplication::palette());
}

} // namespace qem
