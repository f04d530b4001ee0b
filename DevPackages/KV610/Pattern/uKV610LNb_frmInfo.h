#pragma once

// The information page of the KV610-pattern models is the family page unchanged; it keeps the family
// class, whose name keys its stored texts.

#include "KV610/KV610Forms/Units/ufrmDevInfo.h"

namespace KV610Pattern {
using TfrmInfo = TfrmDevInfo;
} // namespace KV610Pattern
