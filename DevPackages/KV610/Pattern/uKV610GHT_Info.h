#pragma once

// The KV610-GHT model's device object: the pattern's class over the model's record.

#include "uKV610LNb_Info.h"

using TKV610GHT_Info = TKV610Pattern_Info;
