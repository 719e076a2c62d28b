// The window's pictures and texts from the Qt resources; a missing resource gives an empty one.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace qem {

// The SVG at path drawn into size; a null pixmap when there is no such resource.
QPixmap svgPixmap(const QString& path, QSize size);

// The application icon drawn at the usual icon sizes; an empty icon when missing.
QIcon svgIcon(const QString& path);

// The UTF-8 text at path; "" when missing.
QString resourceText(const QString& path);

} // namespace qem
