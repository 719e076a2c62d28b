// The framework's default handler: every handler bound to a signal runs inside guard(), which
// shows a failure in a message box and lets the program go on.
#pragma once

#include <QString>
#include <concepts>
#include <functional>
#include <utility>

namespace qem {

// The text the default handler shows: a "." is added when the last character sorts after ".".
QString defaultHandlerText(const QString& message);

// Who shows the text; the UI installs the message box, tests install a recorder.
using ErrorPresenter = std::function<void(const QString& text)>;
void setErrorPresenter(ErrorPresenter presenter);

// Shows the failure that is being handled (call only inside a catch block).
void handleCurrentException();

// Runs fn and hands any failure to the default handler.
template <typename Fn>
void runGuarded(Fn&& fn) noexcept
{
    try {
        std::forward<Fn>(fn)();
    } catch (...) {
        handleCurrentException();
    }
}

// Wraps a handler for a signal connection. The wrapper accepts only the arguments its handler
// does, so Qt hands it no more of the signal's arguments than the handler takes: a private
// signal's trailing tag, which a queued connection passes as a null pointer, is never bound.
template <typename Fn>
auto guard(Fn fn)
{
    return [fn = std::move(fn)]<typename... Args>(
        Args && ... args) noexcept requires std::invocable<const Fn&, Args...>
    {
        runGuarded([&] { fn(std::forward<Args>(args)...); });
    };
}

} // namespace qem
