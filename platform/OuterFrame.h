// A top-level window's sizes as outer sizes, frame included: the frame the desktop draws is
// measured once the window is mapped (none, as on a bare X server, counts as zero) and the
// client area follows it, so the outer size and the outer minimum stay what they were set to.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QSize>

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

    // The frame as last measured while the window was shown; zero before its first showing.
    QMargins frame() const { return frame_; }
    QSize outerSize() const;
    void setOuterSize(QSize size);
    void setOuterMinimumSize(QSize size);

    // Takes the frame the desktop draws now; when it differs from the last one, the client area
    // and its minimum are set anew so that the outer sizes stay.
    void measure();

signals:
    void frameChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void measureSoon();
    void watchWindowHandle();

    QWidget& window_;
    QPointer<QWindow> handle_;
    QMargins frame_;
    QSize minimum_;
    bool measurePending_ = false;
};

} // namespace qem
