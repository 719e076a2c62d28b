// Painting of the heading strip.
#include "platform/HeadLabel.h"

#include "platform/LayoutFont.h"

#include <QPainter>

namespace qem {

// Keeps two texts, their fonts, a left margin and a fill colour, and draws them afresh in
// paintEvent. The setters store their value and schedule a repaint, so several changes in a row
// can share one.
HeadLabel::HeadLabel(QWidget* parent)
    : QWidget(parent)
    , startColor_(128, 128, 128)
    , captionFont_(layoutFont(u"Arial"_qs, 15, true))
    , subCaptionFont_(layoutFontPoints(u"Arial"_qs, 10, true))
{
}

void HeadLabel::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void HeadLabel::setSubCaption(const QString& text)
{
    subCaption_ = text;
    update();
}

void HeadLabel::setStartColor(const QColor& color)
{
    startColor_ = color;
    update();
}

void HeadLabel::setLeftSpacing(int pixels)
{
    leftSpacing_ = pixels;
    update();
}

void HeadLabel::setCaptionFont(const QFont& font)
{
    captionFont_ = font;
    update();
}

void HeadLabel::setSubCaptionFont(const QFont& font)
{
    subCaptionFont_ = font;
    update();
}

void HeadLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The fill must come first, as it covers the whole widget and would hide text already drawn.
    p.fillRect(rect(), startColor_);
    p.setPen(Qt::white);
    p.setFont(captionFont_);
    p.drawText(rect().adjusted(leftSpacing_, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, caption_);
    if (subCaption_.isEmpty())
        return;
    // Drawn whole, never shortened: it may run over the caption's end.
    p.setFont(subCaptionFont_);
    // In a strip 300 pixels wide this leaves 276; the text ends there, and a longer one grows to
    // the left.
    const QRect r = rect().adjusted(0, 0, -subCaptionRightSpacing, 0);
    p.drawText(r, Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, subCaption_);
}

} // namespace qem
