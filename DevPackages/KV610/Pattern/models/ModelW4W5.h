#pragma once

// The record shared by models W4 and W5, made once per model: W5 is W4 without the DO, DT and DN
// protections (its input and relay tables lack their masks and its map decodes no measurement register
// of no type).

#include "KV610/Pattern/uKV610Pattern_Model.h"

namespace KV610Pattern {
TKV610PatternModel MakeModelW4W5(bool WithDODTDN);
} // namespace KV610Pattern
