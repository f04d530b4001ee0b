/*
 * Widens the base class's page and decodes the type code again after the base's first activation.
 */
#include "uKV61_RK5frmInfo.h"

#include "ExtCtrls.h"

TKV61_RK5frmInfo::TKV61_RK5frmInfo(QObject* AOwner) : TKV61_RK5_frmDevInfo(AOwner)
{
    SetBounds(0, 0, 696, 493);
    pnlMain->SetWidth(679);
    SetListWidths(679, 665, 329, 330);
}

void TKV61_RK5frmInfo::FirstActive()
{
    TKV61_RK5_frmDevInfo::FirstActive();
    // Runs without a device object too, when the base skips decoding.
    DecodeSpecification();
}

void TKV61_RK5frmInfo::DecodeSpecification()
{
    TKV61_RK5_frmDevInfo::DecodeSpecification();
}
