// The scrolling text panel.
#include "platform/SecretPanel.h"

#include "platform/DesktopColors.h"

#include <QPainter>

namespace qem {

// Scrolls centred lines of text upwards, one pixel every 30 ms while active. The timer drives
// scrollStep, which advances offset_, and paintEvent draws each line at its place less that
// offset. New lines and a new activation begin again from the top.
SecretPanel::SecretPanel(QWidget* parent)
    : QWidget(parent)
{
    // paintEvent fills the whole widget itself, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    timer_.setInterval(30);
    connect(&timer_, &QTimer::timeout, this, &SecretPanel::scrollStep);
}

void SecretPanel::setLines(const QStringList& lines)
{
    lines_ = lines;
    offset_ = 0;
    update();
}

void SecretPanel::setActive(bool active)
{
    if (active == isActive())
        return;
    if (active) {
        offset_ = 0;
        timer_.start();
    } else {
        timer_.stop();
    }
    update();
}

void SecretPanel::setColor(ColorRef c)
{
    color_ = c;
    update();
}

int SecretPanel::lineHeight() const
{
    return fontMetrics().height();
}

int SecretPanel::cycleLength() const
{
    return static_cast<int>(lines_.size()) * lineHeight();
}

void SecretPanel::scrollStep()
{
    ++offset_;
    // Ten lines of 15 pixels run from 0 to 149 and then jump back to 0; without lines the offset
    // stays 0.
    if (offset_ >= cycleLength())
        offset_ = 0;
    update();
}

void SecretPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), resolveColor(color_));
    p.setPen(palette().color(QPalette::WindowText));
    const int h = lineHeight();
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const int top = static_cast<int>(i) * h - offset_;
        if (top + h <= 0 || top >= height())
            continue;
        p.drawText(QRect(0, top, width(), h), Qt::AlignHCenter | Qt::AlignTop, lines_[i]);
    }
}

} // namespace qem
