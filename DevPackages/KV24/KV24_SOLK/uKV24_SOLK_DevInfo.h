#pragma once

// The KV24-SOLK descriptor: the family's descriptor making the model's device objects and windows.

#include "KV61/KV61Forms/Units/uKV61_DevInfo.h"

class TKV24_SOLK_DevInfo : public TKV61Common_DevInfo
{
public:
    explicit TKV24_SOLK_DevInfo(bool IsEmul);
};
