#include "uKV610LNb_frmDIStatus.h"

#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"

namespace KV610Pattern {

TKV610LNb_DIStatus::TKV610LNb_DIStatus(QObject* AOwner) : TfrmMeasIOStatus(AOwner, TTileKind::DI)
{
    SetName(QStringLiteral("frmDIStatus"));
    SetCaption(QStringLiteral("DI"));
    GroupRegNameMask = QStringLiteral("MEAS_DI%.2d");
    GroupCaptionMask = QStringLiteral("DI%.2d - DI%.2d");
}

void TKV610LNb_DIStatus::Init(TKV610_RootInfo* Info)
{
    fInfo = Info;
    if (!Info) return;
    TfrmMeasIOStatus::Init(Info);
    // A type code without an input digit gives -1: no groups.
    SetDIKLCount(Info->DICount());
}

void TKV610LNb_DIStatus::FirstInit()
{
    if (fInfo) SetDIKLCount(fInfo->DICount());
}

} // namespace KV610Pattern
