// The framework's default handler: every handler bound to a signal runs inside guard(), which
// shows a failure in a message box and lets the program go on.
#pragma once

#include <QString>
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

// Wraps a handler for a signal connection.
template <typename Fn>
auto guard(Fn fn)
{
    return [fn = std::move(fn)](auto&&... args) noexcept {
        runGuarded([&] { fn(std::forward<decltype(args)>(args)...); });
    };
}

} // namespace qem
