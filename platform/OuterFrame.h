// A top-level window's sizes as outer sizes, frame included: the frame the desktop draws is
// measured once the window is mapped (none, as on a bare X server, counts as zero) and, in the
// normal state, the client area follows it, so the outer size and the outer minimum stay what
// they were set to. A maximised or full-screen window keeps what the window manager gives it.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QTimer>

#include <optional>

class QWidget;
class QWindow;

namespace qem {

class OuterFrame : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OuterFrame)
public:
    // Belongs to window, which it watches for as long as both live.
    explicit OuterFrame(QWidget& window);
    ~OuterFrame() override;

    // The frame as last measured while the window was shown, in whatever state it was; zero
    // before its first showing.
    QMargins frame() const { return frame_; }
    // The outer size as the window is drawn now.
    QSize outerSize() const;
    // The outer size of the normal state: while the window is maximised, full screen or
    // minimised, the size it had before and returns to.
    QSize normalOuterSize() const;
    // The outer position of the normal state, likewise: where the window was before.
    QPoint normalOuterPos() const;
    // Both set sizes of the normal state.
    void setOuterSize(QSize size);
    void setOuterMinimumSize(QSize size);

    // Takes the frame the desktop draws now. Once Qt has taken in the rest of the window
    // system's news, a frame that differs from the last one of the normal state has the client
    // area and its minimum set anew, so that the outer sizes stay.
    void measure();

signals:
    // The frame as drawn changed, so the outer size did without a resize of the client area.
    void frameChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    bool takeFrame();
    void followSoon();
    void follow();
    void manage(QMargins now);
    void noteNormalState();
    bool settledInNormalState() const;
    void takeNormalFrame(QMargins now);
    void followNormalFrame(QMargins now);
    void measureSoon();
    void watchWindowHandle();

    QWidget& window_;
    QPointer<QWindow> handle_;
    QMargins frame_;
    // The frame of the normal state, which the outer sizes of that state are kept across.
    QMargins normalFrame_;
    // The outer size and position of the normal state as last settled.
    QSize normalOuter_;
    QPoint normalPos_;
    QTimer settle_;
    QSize minimum_;
    // The client size as last followed: a change since then came from elsewhere.
    QSize sizeFollowed_;
    // In a state of the window manager's (maximised, full screen, minimised), and the frame it
    // drew there; back in the normal state, until the normal frame is drawn again.
    bool managed_ = false;
    QMargins frameManaged_;
    // Where the first showing asked the frame to be, until the frame is known.
    std::optional<QPoint> firstPlace_;
    bool measurePending_ = false;
    bool followPending_ = false;
};

} // namespace qem
