#pragma once

// The KV61-JR model's device object: the pattern's class over the model's record.

#include "uKV610LNb_Info.h"

using TKV61JR_Info = TKV610Pattern_Info;
