#pragma once

// The KV61-JR model's register map: the pattern's class over the model's record.

#include "uKV610LNb_ModBusMap.h"

using TKV61JR_ModBusMap = TKV610Pattern_ModBusMap;
