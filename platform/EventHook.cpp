// The event hook's filter.
#include "platform/EventHook.h"

namespace qem {

// Calls a stored function when one object gets an event of one type, working as an event filter on
// it.
EventHook* EventHook::install(QObject& target, QEvent::Type type, Handler handler)
{
    return new EventHook(target, type, std::move(handler));
}

EventHook::EventHook(QObject& target, QEvent::Type type, Handler handler)
    : QObject(&target)
    , target_(target)
    , type_(type)
    , handler_(std::move(handler))
{
    // Every event sent to target passes through the filter, so eventFilter checks the type itself.
    target.installEventFilter(this);
}

bool EventHook::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &target_ && event->type() == type_)
        handler_(*event);
    return false;
}

} // namespace qem
