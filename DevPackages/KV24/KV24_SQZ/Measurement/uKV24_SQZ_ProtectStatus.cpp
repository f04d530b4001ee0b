/*
 * Init has to let the family's set-up run first, because it then writes this window's caption,
 * hint and size over the result.
 */
#include "uKV24_SQZ_ProtectStatus.h"

#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "uProgSettings.h"

TKV24_SQZ_ProtectStatus::TKV24_SQZ_ProtectStatus(QObject* AOwner) : TKV61_ProtectionStatus(AOwner)
{
    SetName(QStringLiteral("frmProtectStatus"));
    SetCaption(QStringLiteral("Состояние защит"));
    SetClientWidth(563);
    SetClientHeight(186);
}

void TKV24_SQZ_ProtectStatus::Init(TKV61Common_Info* Info)
{
    TKV61_ProtectionStatus::Init(Info);
    SetCaption(QStringLiteral("Состояние защит"));
    SetHint(QStringLiteral("Состояние защит"));
    SetClientWidth(563);
    SetClientHeight(186);
}

QString TKV24_SQZ_ProtectStatus::GetStatusStr()
{
    // Without a device the text is empty; otherwise the key ends in ProgLanguage.Ident, so each
    // program language needs its own entry.
    return fInfo ? fInfo->GetStorageStrValue(QStringLiteral("ProtectStatus\\ProtectCaption.") + ProgLanguage.Ident)
                 : QString();
}
