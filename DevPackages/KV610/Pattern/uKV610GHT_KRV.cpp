/*
 * Sets up a frame over seven default setting names, which the model's record can replace, and
 * saves it through its flag register.
 */
#include "uKV610GHT_KRV.h"

#include "relays/uKV610LNb_KLListItems.h"
#include "uKV610Pattern_Model.h"

namespace KV610GHT {

TfrmKRV::TfrmKRV(QObject* AOwner)
    : TConfigFrame({QStringLiteral("UST_ToAI_KRV_Inom"), QStringLiteral("UST_ToAI_KRV_Imax"),
                    QStringLiteral("UST_ToAI_KRV_Nonom"), QStringLiteral("UST_ToAI_KRV_Nomax"),
                    QStringLiteral("UST_ToAI_KRV_Rc"), QStringLiteral("UST_ToAI_KRV_Rt"),
                    QStringLiteral("UST_ToAI_KRV_FL[0]")},
                   1, AOwner)
{
    SetName(QStringLiteral("frmKRV"));
}

// Without a model, or with an empty list in it, the constructor's names stay.
void TfrmKRV::PrepareRegNames()
{
    if (const TKV610PatternModel* model = KV610Pattern::PatternModelOf(fDevInfo); model && !model->ConfigKRVRegs.isEmpty())
        SetNames(model->ConfigKRVRegs);
}

void TfrmKRV::SaveAndConfirm()
{
    // Named without the bit index, as the register is written whole.
    SaveModeRegisterThenConfirm(QStringLiteral("UST_ToAI_KRV_FL"));
}

} // namespace KV610GHT
