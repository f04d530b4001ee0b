#pragma once

// The KV610-GYD information page: the family page unchanged, as for every KV610-pattern model.

#include "uKV610LNb_frmInfo.h"

namespace KV610GYD {
using TfrmInfo = KV610Pattern::TfrmInfo;
} // namespace KV610GYD
