/*
 * Starts with the input register alone; PrepareRegNames may widen the list.
 */
#include "uKV610W4_ConfigKvit.h"

#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"

namespace KV610W4 {

TfrmConfigKvit::TfrmConfigKvit(QObject* AOwner) : TConfigFrame({QStringLiteral("UST_KVT_Input")}, -1, AOwner)
{
    SetName(QStringLiteral("frmConfigKvit"));
}

void TfrmConfigKvit::PrepareRegNames()
{
    // Version 101 is the first to add the bit; without device info the constructor's list stays.
    if (fDevInfo && fDevInfo->POVer.CPU > 100)
        SetNames({QStringLiteral("UST_KVT_Input"), QStringLiteral("UST_ResolutionTC[0]")});
}

} // namespace KV610W4
