// Painting of the bevelled panel.
#include "platform/BevelPanel.h"

#include <QPainter>

namespace qem {
namespace {
// Fills the panel with its colour and draws the bevel's lines over it. The setters only store a
// value and ask for a repaint with update(), so paintEvent works from the stored members alone.
// Changing the bevel also sets the contents margins to bevelWidth().
void drawEdge(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    // Drawn second, so the shared top-right and bottom-left corner pixels take this colour.
    p.setPen(bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}
} // namespace

// border_ copies color_, which relies on the header declaring color_ first. The palette is read
// only here, so later palette changes do not reach these colours.
BevelPanel::BevelPanel(QWidget* parent, Bevel bevel)
    : QWidget(parent)
    , bevel_(bevel)
    , color_(palette().color(QPalette::Button))
    , border_(color_)
    , light_(palette().color(QPalette::Light))
    , shadow_(palette().color(QPalette::Dark)) {
    // bevel_ already holds this value; the call is needed for the contents margins.
    setBevel(bevel);
}

int BevelPanel::bevelWidth() const {
    switch (bevel_) {
    case Bevel::None:
        return 0;
    case Bevel::RaisedInner:
    case Bevel::LoweredFrame:
        return 1;
    case Bevel::DoubleRaised:
        return 3;
    }
    return 0;
}

void BevelPanel::setBevel(Bevel bevel) {
    // Must precede bevelWidth(), which reads bevel_.
    bevel_ = bevel;
    const int w = bevelWidth();
    setContentsMargins(w, w, w, w);
    update();
}

void BevelPanel::setColor(const QColor& color) {
    // border_ keeps its old colour, even if it matched until now.
    color_ = color;
    update();
}

void BevelPanel::setBorderColor(const QColor& color) {
    border_ = color;
    update();
}

void BevelPanel::setLightColor(const QColor& color) {
    light_ = color;
    update();
}

void BevelPanel::setShadowColor(const QColor& color) {
    shadow_ = color;
    update();
}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), color_);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    switch (bevel_) {
    case Bevel::None:
        break;
    case Bevel::RaisedInner:
        drawEdge(p, r, light_, shadow_);
        break;
    case Bevel::LoweredFrame:
        drawEdge(p, r, shadow_, light_);
        break;
    case Bevel::DoubleRaised:
        drawEdge(p, r, light_, shadow_);
        p.setPen(border_);
        p.drawRect(r.adjusted(1, 1, -1, -1));
        drawEdge(p, r.adjusted(2, 2, -2, -2), light_, shadow_);
        break;
    }
}

} // namespace qem
