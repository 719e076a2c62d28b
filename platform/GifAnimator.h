// An animated picture: a row of frames shown one after another while it animates.
#pragma once

#include <QList>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace qem {

class GifAnimator : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GifAnimator)
public:
    explicit GifAnimator(QWidget* parent = nullptr);

    void setFrames(QList<QPixmap> frames);
    qsizetype frameCount() const { return frames_.size(); }

    bool animate() const { return timer_.isActive(); }
    void setAnimate(bool on);

    int frameIndex() const { return frameIndex_; }
    // An index outside the frames shows nothing until the next step.
    void setFrameIndex(int index);

    int frameInterval() const { return timer_.interval(); }
    void setFrameInterval(int milliseconds) { timer_.setInterval(milliseconds); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void step();

    QList<QPixmap> frames_;
    int frameIndex_ = 0;
    QTimer timer_;
};

} // namespace qem
