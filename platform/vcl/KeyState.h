#pragma once

// The modifier keys held right now, read through one replaceable source: the offscreen platform holds
// no key, so tests set the state they need.

#include <Qt>

#include <functional>

namespace KeyState {

using TModifierSource = std::function<Qt::KeyboardModifiers()>;

// The held modifiers: the installed source's answer, else the window system's.
Qt::KeyboardModifiers HeldModifiers();
// Installs Source (empty: back to the window system); returns the one it replaces.
TModifierSource SetModifierSource(TModifierSource Source);

} // namespace KeyState
