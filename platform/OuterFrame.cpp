// Measuring the desktop's window frame and keeping the outer sizes across it.
#include "platform/OuterFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdint>
#include <cstring>

namespace qem {
namespace {

// X11 events after which the frame may be known or changed. The window manager reparents the
// window into its frame and announces the frame's extents in a property, possibly after the
// window is mapped, and Qt tells the widget nothing of the property's arrival.
constexpr std::uint8_t reparentNotify = 21;
constexpr std::uint8_t configureNotify = 22;
constexpr std::uint8_t propertyNotify = 28;

// The window an X11 event is about, by the event layouts of the X protocol.
std::uint32_t windowOfXEvent(const void* event, std::uint8_t type)
{
    std::uint32_t window = 0;
    const auto* bytes = static_cast<const unsigned char*>(event);
    std::memcpy(&window, bytes + (type == propertyNotify ? 4 : 8), sizeof window);
    return window;
}

constexpr Qt::WindowStates outOfNormalStates =
    Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

} // namespace

OuterFrame::OuterFrame(QWidget& window)
    : QObject(&window)
    , window_(window)
    , normalOuter_(window.size())
    , normalPos_(window.pos())
    , sizeFollowed_(window.size())
{
    // A size the window manager gives in the normal state is that state's once nothing has
    // followed it for a while: on the way into or out of a maximise the window manager may
    // resize the window before it tells of the state, or pass through the normal state.
    settle_.setSingleShot(true);
    settle_.setInterval(400);
    connect(&settle_, &QTimer::timeout, this, [this] {
        if (settledInNormalState())
            noteNormalState();
    });
    window_.installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

OuterFrame::~OuterFrame()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

QSize OuterFrame::outerSize() const
{
    return window_.size().grownBy(frame_);
}

void OuterFrame::setOuterSize(QSize size)
{
    normalOuter_ = size;
    // Out of the normal state only the size is noted: the window manager decides what a
    // maximised window comes back to.
    if (managed_ || (window_.windowState() & outOfNormalStates))
        return;
    window_.resize(size.shrunkBy(normalFrame_));
    sizeFollowed_ = window_.size();
    noteNormalState(); // within the minimum
}

void OuterFrame::setOuterMinimumSize(QSize size)
{
    minimum_ = size;
    window_.setMinimumSize(size.shrunkBy(normalFrame_));
}

bool OuterFrame::takeFrame()
{
    // Only a window on the screen has its frame: while it is hidden, minimised or not yet
    // mapped, the frame it had last stays its sizes' frame.
    QWindow* handle = window_.windowHandle();
    if (!handle || !window_.isVisible() || !handle->isExposed())
        return false;
    const QMargins now = handle->frameMargins();
    if (now != frame_) {
        frame_ = now;
        emit frameChanged();
    }
    return true;
}

void OuterFrame::measure()
{
    if (!takeFrame())
        return;
    // The first frame comes with no state to wait for.
    if (normalFrame_.isNull())
        follow();
    else
        followSoon();
}

void OuterFrame::followSoon()
{
    // A window manager may resize the window and draw its frame anew before it tells of the
    // state it does that for: decide once Qt has taken in what came with them.
    if (followPending_)
        return;
    followPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            followPending_ = false;
            follow();
        },
        Qt::QueuedConnection);
}

void OuterFrame::follow()
{
    if (!takeFrame())
        return;
    const QMargins now = frame_;
    const bool resizedElsewhere = window_.size() != sizeFollowed_;
    sizeFollowed_ = window_.size();
    if (window_.windowState() & outOfNormalStates) {
        // Maximised or full screen the window has what the window manager gives it, frame or
        // none; the normal state's sizes wait for its return.
        manage(now);
        return;
    }
    if (managed_) {
        // Back in the normal state the window manager restores the window itself, and the
        // frame it drew out of that state may still be the one Qt reports. A frame of its own
        // around the restored client area is the normal state's from now on.
        const bool restored = window_.size() == normalOuter_.shrunkBy(normalFrame_);
        if (now != normalFrame_ && (now == frameManaged_ || !restored))
            return;
        managed_ = false;
        if (now != normalFrame_)
            takeNormalFrame(now);
        settle_.start();
        return;
    }
    if (now == normalFrame_) {
        if (resizedElsewhere)
            settle_.start();
        return;
    }
    if (resizedElsewhere && !normalFrame_.isNull()) {
        // A frame drawn anew with a size the window manager gave: a state of its own that Qt
        // has no name for, such as a maximise in one direction.
        manage(now);
        return;
    }
    followNormalFrame(now);
    sizeFollowed_ = window_.size();
}

void OuterFrame::manage(QMargins now)
{
    managed_ = true;
    frameManaged_ = now;
    settle_.stop();
}

bool OuterFrame::settledInNormalState() const
{
    return !managed_ && !(window_.windowState() & outOfNormalStates) && frame_ == normalFrame_;
}

QSize OuterFrame::normalOuterSize() const
{
    return settledInNormalState() ? window_.size().grownBy(normalFrame_) : normalOuter_;
}

QPoint OuterFrame::normalOuterPos() const
{
    return settledInNormalState() ? window_.pos() : normalPos_;
}

void OuterFrame::noteNormalState()
{
    normalOuter_ = window_.size().grownBy(normalFrame_);
    normalPos_ = window_.pos();
}

void OuterFrame::takeNormalFrame(QMargins now)
{
    normalFrame_ = now;
    if (minimum_.isValid())
        window_.setMinimumSize(minimum_.shrunkBy(now));
}

void OuterFrame::followNormalFrame(QMargins now)
{
    // The frame arrived, or changed on its own: the client area follows it.
    const QSize client = window_.size().grownBy(normalFrame_).shrunkBy(now);
    // A minimum above the client area as it is would resize the window by itself.
    const QSize minimum = minimum_.isValid() ? minimum_.shrunkBy(now) : QSize();
    const bool minimumFirst = minimum.isValid() && minimum.width() <= window_.width() &&
                              minimum.height() <= window_.height();
    if (minimumFirst)
        takeNormalFrame(now);
    // Until Qt hears where the window manager put the client, it holds the position the first
    // showing asked for the frame, and a plain resize would send that as the client's.
    QWindow* handle = window_.windowHandle();
    if (firstPlace_ && handle && handle->position() == *firstPlace_)
        window_.setGeometry(QRect(*firstPlace_ + QPoint(now.left(), now.top()), client));
    else
        window_.resize(client);
    firstPlace_.reset();
    if (!minimumFirst)
        takeNormalFrame(now);
    noteNormalState();
}

void OuterFrame::measureSoon()
{
    // A native event is seen before Qt handles it: measure after that, once for a burst.
    if (measurePending_)
        return;
    measurePending_ = true;
    QTimer::singleShot(0, this, [this] {
        measurePending_ = false;
        measure();
    });
}

void OuterFrame::watchWindowHandle()
{
    // The window system's window exists from the first showing; its exposure tells that the
    // window is on the screen.
    QWindow* handle = window_.windowHandle();
    if (!handle || handle == handle_)
        return;
    handle_ = handle;
    handle->installEventFilter(this);
}

bool OuterFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Qt's own events come after it has taken in the window system's news: measure at once.
    if (watched == handle_ && event->type() == QEvent::Expose)
        measure();
    if (watched == &window_) {
        switch (event->type()) {
        case QEvent::WinIdChange:
            watchWindowHandle();
            break;
        case QEvent::Show:
            watchWindowHandle();
            // The first showing places the frame where the window was moved to.
            if (normalFrame_.isNull() && window_.testAttribute(Qt::WA_Moved) && handle_)
                firstPlace_ = handle_->position();
            measure();
            break;
        case QEvent::Move:
            measure();
            // Qt tells of a resize before the move that came with it: a move alone is the
            // normal state's at once, while a resize may start a maximise not yet told of.
            if (settledInNormalState() && window_.size() == sizeFollowed_)
                normalPos_ = window_.pos();
            break;
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            measure();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool OuterFrame::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t" || !window_.internalWinId())
        return false;
    const std::uint8_t type = *static_cast<const std::uint8_t*>(message) & 0x7f;
    if (type != reparentNotify && type != configureNotify && type != propertyNotify)
        return false;
    if (windowOfXEvent(message, type) == std::uint32_t(window_.internalWinId()))
        measureSoon();
    return false;
}

} // namespace qem
