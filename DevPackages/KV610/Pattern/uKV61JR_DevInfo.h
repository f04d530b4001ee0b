#pragma once

// The KV61-JR model's descriptor: the pattern's class over the model's record.

#include "uKV610LNb_DevInfo.h"

using TKV61JR_DevInfo = TKV610Pattern_DevInfo;
