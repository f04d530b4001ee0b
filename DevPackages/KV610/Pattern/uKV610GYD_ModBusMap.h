#pragma once

// The KV610-GYD model's register map: the pattern's class over the model's record.

#include "uKV610LNb_ModBusMap.h"

using TKV610GYD_ModBusMap = TKV610Pattern_ModBusMap;
