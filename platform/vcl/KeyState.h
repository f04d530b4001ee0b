#pragma once

#include "Keys.h"

#include <functional>

// Whether a modifier key (VK_SHIFT, VK_CONTROL, VK_MENU) is down at this moment, read from the keyboard
// rather than from an event. The source is replaceable because a test platform cannot hold keys.
using TKeyStateSource = std::function<bool(TKeyCode Key)>;
// Installs a source (an empty one restores the keyboard) and returns the previous one.
TKeyStateSource SetKeyStateSource(TKeyStateSource source);
bool IsKeyDown(TKeyCode Key);
