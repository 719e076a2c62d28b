// Pictures and texts from the resources.
#include "platform/Resources.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace qem {

// Draws SVG files into pixmaps and icons and reads texts, answering a missing file with an empty
// result instead of an error.
QPixmap svgPixmap(const QString& path, QSize size)
{
    if (!QFile::exists(path))
        return {};
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QPixmap pixmap(size);
    // A new pixmap has undefined content, so what the picture leaves uncovered must be cleared.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

QIcon svgIcon(const QString& path)
{
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64}) {
        const QPixmap pixmap = svgPixmap(path, QSize(side, side));
        // One failed size gives up the whole icon, so it is never partly filled.
        if (pixmap.isNull())
            return {};
        icon.addPixmap(pixmap);
    }
    return icon;
}

QString resourceText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace qem
