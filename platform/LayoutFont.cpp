// Layout fonts.
#include "platform/LayoutFont.h"

#include <QStringList>

namespace qem {
namespace {
// Builds fonts from a family name and style flags. Both public functions start from the family
// list made here, which Qt tries in order, and differ in whether the size is in pixels or points.
QFont familyFont(const QString& family, bool bold, bool italic)
{
    QFont font;
    font.setFamilies({family, u"Liberation Sans"_qs, u"Arial"_qs});
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
} // namespace

QFont layoutFont(const QString& family, int pixelSize, bool bold, bool italic)
{
    QFont font = familyFont(family, bold, italic);
    font.setPixelSize(pixelSize);
    return font;
}

QFont layoutFontPoints(const QString& family, int pointSize, bool bold)
{
    QFont font = familyFont(family, bold, false);
    font.setPointSize(pointSize);
    return font;
}

} // namespace qem
