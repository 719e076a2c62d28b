// The application-wide cursor on Qt's override cursor, kept to a single level.
#include "platform/ScreenCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace qem {

void setScreenCursor(Qt::CursorShape shape)
{
    // Qt stacks override cursors; a reset that runs twice must not leave one behind.
    if (shape == Qt::ArrowCursor) {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    } else if (QGuiApplication::overrideCursor()) {
        QGuiApplication::changeOverrideCursor(QCursor(shape));
    } else {
        QGuiApplication::setOverrideCursor(QCursor(shape));
    }
}

Qt::CursorShape screenCursor()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

} // namespace qem
