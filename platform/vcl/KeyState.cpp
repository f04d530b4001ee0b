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

bool IsKeyDown(TKeyCode Key)
{
    const Qt::KeyboardModifiers held = KeyState::HeldModifiers();
    switch (Key) {
    case VK_SHIFT: return held.testFlag(Qt::ShiftModifier);
    case VK_CONTROL: return held.testFlag(Qt::ControlModifier);
    case VK_MENU: return held.testFlag(Qt::AltModifier);
    default: return false;
    }
}
