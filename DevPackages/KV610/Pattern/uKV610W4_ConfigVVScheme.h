#pragma once

// The breaker-control scheme of models W4 and W5: the LNb group and enable gates, then the off-command,
// set and block gates and the latch placed by the emergency box's height, the text boxes at the panel's
// right edge, and no control-circuit path (the block gate's output is the final output).

#include "uKV610LNb_ConfigVVScheme.h"

namespace KV610Pattern {

// The text boxes' entries index the frame's texts: 0 at the off command, 1 and 2 at the emergency trip, 3 at
// the latch and 4 at the block gate's output. A box is 70 wide at W - 90, or wider to the left for a
// wider text.
TVVSchemeLayout LayoutVVSchemeW4(const TVVSchemeInput& In);

} // namespace KV610Pattern
