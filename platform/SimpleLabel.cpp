// The self-sizing label.
#include "platform/SimpleLabel.h"

namespace qem {

// Each setter here ends in fit(), which resizes the label only while autoSize_ is on.
SimpleLabel::SimpleLabel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void SimpleLabel::setAutoSize(bool on)
{
    autoSize_ = on;
    fit();
}

void SimpleLabel::setMultiLine(bool on)
{
    setWordWrap(on);
    fit();
}

void SimpleLabel::setCaption(const QString& text)
{
    setText(text);
    fit();
}

void SimpleLabel::setLabelWidth(int width)
{
    // Width first, because fit() works out the wrapped height from it; without wrapping, sizeHint
    // replaces this width.
    resize(width, height());
    fit();
}

void SimpleLabel::fit()
{
    if (!autoSize_)
        return;
    if (wordWrap())
        resize(width(), heightForWidth(width()));
    else
        resize(sizeHint());
}

} // namespace qem
