#include "KV610/KV610Forms/Units/uKV610_frmMeasurment.h"

#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"

void TKV610_frmMeasurment::Init(TKV610_RootInfo* Info)
{
    fDevInfo = Info;
}

TKV610_RootInfo* TKV610_frmMeasurment::DevInfo() const
{
    return fDevInfo;
}
