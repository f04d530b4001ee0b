#include "uKV610LNb_frmKLStatus.h"

#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"

namespace KV610Pattern {

TKV610LNb_frmKLStatus::TKV610LNb_frmKLStatus(QObject* AOwner) : TfrmMeasIOStatus(AOwner, TTileKind::KL)
{
    SetName(QStringLiteral("frmKLStatus"));
    SetCaption(QStringLiteral("KL"));
    GroupRegNameMask = QStringLiteral("MEAS_KL%.2d");
    GroupCaptionMask = QStringLiteral("KL%.2d - KL%.2d");
}

void TKV610LNb_frmKLStatus::Init(TKV610_RootInfo* Info)
{
    fInfo = Info;
    if (!Info) return;
    TfrmMeasIOStatus::Init(Info);
    SetDIKLCount(Info->KLCount());
}

void TKV610LNb_frmKLStatus::FirstInit()
{
    if (fInfo) SetDIKLCount(fInfo->KLCount());
}

} // namespace KV610Pattern
