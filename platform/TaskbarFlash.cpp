// Taskbar flashing on QApplication::alert.
#include "platform/TaskbarFlash.h"

#include <QApplication>

namespace qem {
namespace {

// Shorter than the 400 ms between flash ticks, so each tick shows as one change of highlight.
constexpr int flashMilliseconds = 200;

int flashes = 0;

} // namespace

bool isApplicationActive()
{
    return QApplication::activeWindow() != nullptr;
}

void flashWindow(QWidget& window)
{
    ++flashes;
    QApplication::alert(&window, flashMilliseconds);
}

int flashWindowCount()
{
    return flashes;
}

} // namespace qem
