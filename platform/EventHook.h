// Runs a function for one kind of event of an object before the object handles it, for events
// whose handlers live outside the object's class; the hook lives as long as the object.
#pragma once

#include <QEvent>
#include <QObject>

#include <functional>

namespace qem {

class EventHook : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EventHook)
public:
    using Handler = std::function<void(QEvent& event)>;

    // The hook becomes a child of target; the event still reaches target afterwards.
    static EventHook* install(QObject& target, QEvent::Type type, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EventHook(QObject& target, QEvent::Type type, Handler handler);

    QObject& target_;
    QEvent::Type type_;
    Handler handler_;
};

} // namespace qem
