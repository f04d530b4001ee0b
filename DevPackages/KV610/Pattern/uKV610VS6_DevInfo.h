#pragma once

// The KV610-VS6 descriptor: the pattern's over the model's record and map.

#include "uKV610LNb_DevInfo.h"

using TKV610VS6_DevInfo = TKV610Pattern_DevInfo;
