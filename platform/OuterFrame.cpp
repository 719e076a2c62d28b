// Measuring the desktop's window frame and keeping the outer sizes across it.
#include "platform/OuterFrame.h"

#include <QCoreApplication>
#include <QEvent>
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

} // namespace

OuterFrame::OuterFrame(QWidget& window)
    : QObject(&window)
    , window_(window)
{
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
    window_.resize(size.shrunkBy(frame_));
}

void OuterFrame::setOuterMinimumSize(QSize size)
{
    minimum_ = size;
    window_.setMinimumSize(size.shrunkBy(frame_));
}

void OuterFrame::measure()
{
    // Only a window on the screen has its frame: while it is hidden, minimised or not yet
    // mapped, the frame it had last stays its sizes' frame.
    QWindow* handle = window_.windowHandle();
    if (!handle || !window_.isVisible() || !handle->isExposed())
        return;
    const QMargins now = handle->frameMargins();
    if (now == frame_)
        return;
    const QSize outer = outerSize();
    frame_ = now;
    if (minimum_.isValid())
        window_.setMinimumSize(minimum_.shrunkBy(frame_));
    window_.resize(outer.shrunkBy(frame_));
    emit frameChanged();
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
            measure();
            break;
        case QEvent::Move:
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
