#pragma once

// The KV610-VS5 information page: the family page unchanged, as for every KV610-pattern model.

#include "uKV610LNb_frmInfo.h"

namespace KV610VS5 {
using TfrmInfo = KV610Pattern::TfrmInfo;
} // namespace KV610VS5
