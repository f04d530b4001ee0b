#pragma once

// The KV610-VS5 TZ settings channel: the KV610-VS6 one (the thresholds of each stage by the 7th character
// of the device code, the short code reported).

#include "uKV610VS6_Settings.h"

namespace KV610VS5 {
using TfrmTZSettingsChanel = KV610VS6::TfrmTZSettingsChanel;
} // namespace KV610VS5
