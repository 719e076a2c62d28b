// Fonts by the family and size the window layouts name, with a metric-compatible fallback.
#pragma once

#include <QFont>
#include <QString>

namespace qem {

// family at pixelSize pixels; "MS Sans Serif" and "Arial" fall back to Liberation Sans, whose
// widths match the layouts, before fontconfig's own choice.
QFont layoutFont(const QString& family, int pixelSize, bool bold = false, bool italic = false);

// The same at a size in points.
QFont layoutFontPoints(const QString& family, int pointSize, bool bold = false);

} // namespace qem
