#include "KeyState.h"

#include <QGuiApplication>

#include <utility>

namespace KeyState {

namespace KeyState_impl {

TModifierSource& Source()
{
    static TModifierSource source;
    return source;
}

} // namespace KeyState_impl

Qt::KeyboardModifiers HeldModifiers()
{
    const TModifierSource& source = KeyState_impl::Source();
    return source ? source() : QGuiApplication::queryKeyboardModifiers();
}

TModifierSource SetModifierSource(TModifierSource Source)
{
    return std::exchange(KeyState_impl::Source(), std::move(Source));
}

} // namespace KeyState
