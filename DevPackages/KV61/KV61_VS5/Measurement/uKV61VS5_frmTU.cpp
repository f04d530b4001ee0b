#include "uKV61VS5_frmTU.h"

namespace KV61VS5 {

TfrmTUVS5::TfrmTUVS5(QObject* AOwner) : TfrmTURK5(AOwner)
{
    SetName(QStringLiteral("frmTUVS5"));
}

void TfrmTUVS5::btnOscilStartClick()
{
    // Also in emulation: the command goes to the register group, which stores it as the emulated data.
    WriteCommand(QStringLiteral("TU_Oscil_Start"), true);
}

} // namespace KV61VS5
