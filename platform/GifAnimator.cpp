// The animated picture.
#include "platform/GifAnimator.h"

#include <QPainter>

namespace qem {

// Paints one pixmap of a list in the middle of the widget, while a timer moves the index on
// through setFrameIndex, which asks for the repaint.
GifAnimator::GifAnimator(QWidget* parent)
    : QWidget(parent)
{
    timer_.setInterval(100);
    connect(&timer_, &QTimer::timeout, this, &GifAnimator::step);
}

void GifAnimator::setFrames(QList<QPixmap> frames)
{
    frames_ = std::move(frames);
    update();
}

void GifAnimator::setAnimate(bool on)
{
    if (on)
        timer_.start();
    else
        timer_.stop();
}

void GifAnimator::setFrameIndex(int index)
{
    frameIndex_ = index;
    update();
}

void GifAnimator::step()
{
    if (frames_.isEmpty())
        return;
    // After the last frame comes the first: with 4 frames, index 3 gives (3 + 1) % 4 = 0.
    setFrameIndex((frameIndex_ + 1) % int(frames_.size()));
}

void GifAnimator::paintEvent(QPaintEvent*)
{
    // Also covers an empty list and an index left over from a longer one.
    if (frameIndex_ < 0 || frameIndex_ >= frames_.size())
        return;
    QPainter p(this);
    const QPixmap& frame = frames_[frameIndex_];
    p.drawPixmap((width() - frame.width()) / 2, (height() - frame.height()) / 2, frame);
}

} // namespace qem
