#pragma once

// The KV610-GHT model's descriptor: the pattern's class over the model's record.

#include "uKV610LNb_DevInfo.h"

using TKV610GHT_DevInfo = TKV610Pattern_DevInfo;
