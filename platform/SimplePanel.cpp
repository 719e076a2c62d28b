// The bevelled panel's drawing.
#include "platform/SimplePanel.h"

#include "platform/DesktopColors.h"

#include <QEvent>
#include <QPainter>

namespace qem {
namespace {
// Draws the bevel from the outside in: outer edge, border band, inner edge. edgesOf turns the
// style into the two edges, and both paintEvent and bevelWidth use it, so the drawing and the
// contents margins agree. drawEdge and drawBand shrink the rectangle they are given, which leaves
// the next part its place. Setters that can alter the bevel's width go through bevelChanged; the
// colour setters just repaint.
enum class Edge { None, Raised, Lowered };

struct Edges {
    Edge outer;
    Edge inner;
};

Edges edgesOf(SimplePanel::BevelStyle style)
{
    switch (style) {
    case SimplePanel::BevelStyle::None:
        return {Edge::None, Edge::None};
    case SimplePanel::BevelStyle::RaisedInner:
        return {Edge::None, Edge::Raised};
    case SimplePanel::BevelStyle::LoweredFrame:
        return {Edge::Lowered, Edge::Raised};
    case SimplePanel::BevelStyle::DoubleRaised:
        return {Edge::Raised, Edge::Raised};
    }
    return {Edge::None, Edge::None};
}

// One pixel wide edge just inside r; r shrinks by it.
void drawEdge(QPainter& p, QRect& r, Edge edge, const QColor& light, const QColor& shadow)
{
    // An absent edge leaves r as it is, so the next part moves out into its place.
    if (edge == Edge::None || r.isEmpty())
        return;
    const QColor& topLeft = edge == Edge::Raised ? light : shadow;
    const QColor& bottomRight = edge == Edge::Raised ? shadow : light;
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    // Painted after the top and left, so this colour takes the top-right and bottom-left corners.
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
    r.adjust(1, 1, -1, -1);
}

void drawBand(QPainter& p, QRect& r, int width, const QColor& color)
{
    // One outline per pass, ending early once a small panel is used up.
    for (int i = 0; i < width && !r.isEmpty(); ++i) {
        p.setPen(color);
        // A one pixel pen reaches one pixel past the rectangle's width and height, hence the
        // smaller rectangle.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
}
} // namespace

SimplePanel::SimplePanel(QWidget* parent, BevelStyle style)
    : QWidget(parent)
{
    // The panel paints every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Through the setter, so the contents margins match the style from the start.
    setBevelStyle(style);
}

void SimplePanel::setColor(ColorRef c)
{
    color_ = c;
    update();
}

void SimplePanel::setBorderColor(ColorRef c)
{
    borderColor_ = c;
    update();
}

void SimplePanel::setLightColor(ColorRef c)
{
    lightColor_ = c;
    update();
}

void SimplePanel::setShadowColor(ColorRef c)
{
    shadowColor_ = c;
    update();
}

void SimplePanel::setBevelStyle(BevelStyle style)
{
    bevelStyle_ = style;
    bevelChanged();
}

void SimplePanel::setBorderWidth(int pixels)
{
    // A negative width would take pixels off the sum in bevelWidth.
    borderWidth_ = qMax(0, pixels);
    bevelChanged();
}

int SimplePanel::bevelWidth() const
{
    const Edges e = edgesOf(bevelStyle_);
    // A present edge counts as 1: LoweredFrame with a border of 3 gives 1 + 3 + 1 = 5.
    return (e.outer != Edge::None) + borderWidth_ + (e.inner != Edge::None);
}

void SimplePanel::bevelChanged()
{
    const int w = bevelWidth();
    setContentsMargins(w, w, w, w);
    update();
}

void SimplePanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Resolved at each paint, so a repaint is enough to pick up new desktop colours.
    const QColor light = resolveColor(lightColor_);
    const QColor shadow = resolveColor(shadowColor_);
    QRect r = rect();
    p.fillRect(r, resolveColor(color_));
    const Edges e = edgesOf(bevelStyle_);
    drawEdge(p, r, e.outer, light, shadow);
    drawBand(p, r, borderWidth_, resolveColor(borderColor_));
    drawEdge(p, r, e.inner, light, shadow);
}

void SimplePanel::changeEvent(QEvent* event)
{
    // Desktop colour references follow a change of the desktop's palette.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace qem
