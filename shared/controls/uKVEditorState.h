#pragma once

#include "Graphics.h"

class TControl;

// The looks every register editor shares: bold while the shown value differs from the device's, and
// the error state for a device value outside the type's range or list (a warning colour and the value
// as a shown hint; the value itself is never refused).
namespace KVEditorState {

constexpr TColor RGBColor(int r, int g, int b)
{
    return TColor(r | (g << 8) | (b << 16));
}

constexpr TColor ErrorColor = RGBColor(252, 160, 158);
constexpr TColor BitOffColor = RGBColor(218, 206, 253);
constexpr TColor BitOnColor = RGBColor(220, 239, 214);

void SetBold(TControl* Control, bool Bold);
void SetError(TControl* Control, const QString& Hint);
void ClearError(TControl* Control);

} // namespace KVEditorState
