#pragma once

// The modifier keys held right now, read through one replaceable source: the offscreen platform holds
// no key, so tests set the state they need.

#include "Keys.h"

#include <Qt>

#include <functional>

namespace KeyState {

using TModifierSource = std::function<Qt::KeyboardModifiers()>;

// The held modifiers: the installed source's answer, else the window system's.
Qt::KeyboardModifiers HeldModifiers();
// Installs Source (empty: back to the window system); returns the one it replaces.
TModifierSource SetModifierSource(TModifierSource Source);

} // namespace KeyState

// Whether a modifier key (VK_SHIFT, VK_CONTROL, VK_MENU) is down at this moment, read from the held
// modifiers rather than from an event; false for any other key.
bool IsKeyDown(TKeyCode Key);
