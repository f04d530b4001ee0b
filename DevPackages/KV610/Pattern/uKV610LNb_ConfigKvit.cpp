/*
 * Starts with one register and, when the CPU version is above 410, adds a bit entry before
 * filling: 411 gives two editors, 410 or no device one.
 */
#include "uKV610LNb_ConfigKvit.h"

#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "TMBRegs.h"
#include "uMBLetters.h"

namespace KV610Pattern {

TfrmConfigKvit::TfrmConfigKvit(QObject* AOwner) : TConfigFrame({QStringLiteral("UST_KVT_Input")}, -1, AOwner)
{
    SetName(QStringLiteral("frmConfigKvit"));
}

void TfrmConfigKvit::PrepareRegNames()
{
    DBLetter->Regs()->Clear();
    if (fDevInfo && fDevInfo->POVer.CPU > 410)
        SetNames({QStringLiteral("UST_KVT_Input"), QStringLiteral("UST_ResolutionTC[0]")});
}

} // namespace KV610Pattern
