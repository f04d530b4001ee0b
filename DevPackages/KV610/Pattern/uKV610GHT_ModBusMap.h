#pragma once

// The KV610-GHT model's register map: the pattern's class over the model's record.

#include "uKV610LNb_ModBusMap.h"

using TKV610GHT_ModBusMap = TKV610Pattern_ModBusMap;
