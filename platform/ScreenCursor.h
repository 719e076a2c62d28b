// The application-wide cursor as one state: each setting replaces the last, however often a
// handler sets it.
#pragma once

#include <Qt>

namespace qem {

// Qt::ArrowCursor is the default cursor: no application-wide cursor at all.
void setScreenCursor(Qt::CursorShape shape);
Qt::CursorShape screenCursor();

} // namespace qem
