#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

class Exception;

// Exceptions never unwind through Qt's event loop. Every slot, timer, event override and handler
// call that can throw runs inside Guarded(), which hands the error to the application's handler:
// by default a message box through the message-box service (the platform's ShowException).
using TExceptionHandler = std::function<void(const Exception& e)>;

// Replaces the application's handler (nullptr restores the default) and returns the previous one.
TExceptionHandler SetApplicationExceptionHandler(TExceptionHandler handler);
// Passes the current exception (call inside a catch block) or a given one to the handler.
void HandleException(const Exception& e);
void HandleCurrentException() noexcept;
// The default handler: the message, with a full stop added, in an error box captioned with the
// application's title.
void ShowException(const Exception& e);
// The title the error boxes carry (the application name unless set).
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

template <class F> void Guarded(F&& f) noexcept
{
    try {
        std::forward<F>(f)();
    } catch (...) {
        HandleCurrentException();
    }
}

namespace ExceptionGuard_impl {

// The slot with the signal's arguments when it takes them, else without any. A function template of
// its own, so that the branch not taken depends on its parameters and is never compiled.
template <class F, class... A> void CallSlot(const F& f, A&&... args)
{
    if constexpr (std::is_invocable_v<const F&, A...>)
        f(std::forward<A>(args)...);
    else
        f();
}

} // namespace ExceptionGuard_impl

// Wraps a callable for Qt's connect(): the slot runs guarded. A callable that takes no arguments
// may be connected to a signal that has some.
template <class F> auto GuardedSlot(F f)
{
    return [f = std::move(f)](auto&&... args) {
        Guarded([&] { ExceptionGuard_impl::CallSlot(f, std::forward<decltype(args)>(args)...); });
    };
}
