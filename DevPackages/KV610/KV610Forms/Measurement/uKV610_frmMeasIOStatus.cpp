/*
 * Sets up the KV61 status tiles for inputs, relays or LEDs and controls when they are read. The
 * kind given to the constructor fixes the tile class and group size, Init binds the device, and
 * KVAutoUpdate then starts the reads.
 */
#include "KV610/KV610Forms/Measurement/uKV610_frmMeasIOStatus.h"

#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "uKVLib.h"
#include "uLanguage.h"
#include "uDBAutoFill.h"
#include "uMBLetters.h"

TfrmMeasIOStatus::TfrmMeasIOStatus(QObject* AOwner, TTileKind Kind) : TKV61_MeasIOStatus(AOwner)
{
    ChanelKind = Kind;
    fKeepWidthOnHide = true;
    if (KVLib && KVLib->Lang())
        KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KV610Forms"), QStringLiteral("frmMeasIOStatus"), this);
    // Both choices belong together: relays and LEDs come ten to a group, and any other kind is
    // treated as inputs, eleven to a group.
    switch (Kind) {
    case TTileKind::KL:
        ChanelClas = MeasIOChanelClass<TfrmMeasKLChanel>();
        fDIChanelInGroup = 10;
        break;
    case TTileKind::VD:
        ChanelClas = MeasIOChanelClass<TfrmMeasVDChanel>();
        fDIChanelInGroup = 10;
        break;
    default:
        ChanelClas = MeasIOChanelClass<TfrmMeasDIChanel>();
        fDIChanelInGroup = 11;
        break;
    }
}

void TfrmMeasIOStatus::Init(TKV610_RootInfo* Info)
{
    InitIOState(Info->GetClient(), Info->GetMBTypeInfo(), Info->GetDevDBCon());
}

void TfrmMeasIOStatus::KVAutoUpdate()
{
    if (!isVisible() || !fIsInit) return;
    // Skipped refreshes return before the counter, so fReadCount counts only the reads started.
    if (DIStatusLetter->RunActive() && !ReadsWhilePending) return;
    ++fReadCount;
    DIStatusLetter->ReadAllRegs();
}

void TfrmMeasIOStatus::UpdatePropValue(const QString& Name, QString& Value)
{
    if (DB_KV610Forms)
        DB_KV610Forms->UpdateFormPropValue(this, QStringLiteral("frmMeasIOStatus"), Caption(), Name, Value);
}
