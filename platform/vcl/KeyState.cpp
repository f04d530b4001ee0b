#include "KeyState.h"

#include <QGuiApplication>

namespace KeyState_impl {
TKeyStateSource& Source()
{
    static TKeyStateSource source;
    return source;
}
} // namespace KeyState_impl

TKeyStateSource SetKeyStateSource(TKeyStateSource source)
{
    return std::exchange(KeyState_impl::Source(), std::move(source));
}

bool IsKeyDown(TKeyCode Key)
{
    if (const TKeyStateSource& source = KeyState_impl::Source()) return source(Key);
    const Qt::KeyboardModifiers down = QGuiApplication::queryKeyboardModifiers();
    switch (Key) {
    case VK_SHIFT: return down.testFlag(Qt::ShiftModifier);
    case VK_CONTROL: return down.testFlag(Qt::ControlModifier);
    case VK_MENU: return down.testFlag(Qt::AltModifier);
    default: return false;
    }
}
