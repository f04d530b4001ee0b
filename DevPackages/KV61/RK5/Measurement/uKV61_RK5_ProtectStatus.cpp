/*
 * Shows protection states in a grid whose layout is chosen by the device's firmware version and
 * read from the map's storage. The base class prepares the registers, layout and translated
 * captions; the derived window adds a column that shows the working setting group as text. Its
 * base Init() must run first, because the text type is looked up among the registers filled there.
 */
#include "uKV61_RK5_ProtectStatus.h"

#include "Grids.h"
#include "MBRegTypeItems.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "uCtrlUtilsRK5.h"
#include "uDBAutoFill.h"
#include "uKV61RK5_Info.h"
#include "uKV61RK5_ModBusMap.h"
#include "uKV61_LibRK5.h"
#include "Measurement/uKV61_RK5_StatusQueue.h"
#include "uLanguage.h"
#include "uMBLetters.h"
#include "QueryList.h"

TKV61_RK5_frmProtectBase::TKV61_RK5_frmProtectBase(QObject* AOwner, TStatusQueue* Queue)
    : TKV61_frmProtectStatus(AOwner), fQueue(Queue)
{
    fLayoutKeyFirst = true;
    DBAutoFill->SetChanelID(-1);
}

TStatusQueue* TKV61_RK5_frmProtectBase::Queue() const
{
    return fQueue ? fQueue.data() : RK5_Queue;
}

// Only the first character decides: "2.10" selects the ZPN layout, while "1.05" and an empty
// version take the ordinary one.
QString TKV61_RK5_frmProtectBase::LayoutKey(const QString& Version)
{
    return Version.startsWith(u'2') ? QStringLiteral("ProtectStatus_ZPN") : QStringLiteral("ProtectStatus");
}

void TKV61_RK5_frmProtectBase::Init(TKV61RK5_Info* Info)
{
    fInfoRK5 = Info;
    TKV61RK5_ModBusMap* map = Info ? Info->ModBusMap() : nullptr;
    InitForm(Info ? Info->Client : nullptr, map ? map->ti : nullptr, map ? map->DBCon : nullptr);
    fLayoutKey = LayoutKey(Info ? Info->POVers() : QString());
    // A missing or malformed layout gives an empty grid.
    LoadLayoutFromText(map ? map->GetStorageStrValue(QStringLiteral("frmMeasurement\\") + fLayoutKey) : QString());
    DBAutoFill->FillRegs();
    if (map && map->Lang) map->Lang->LangLoadFormClassCaptions(this);
    // Fills in the caption only if loading the language texts has left no hint, so a translated
    // hint is kept.
    if (Hint().isEmpty()) SetHint(Caption());
    if (Info) {
        // The client may call back after this window is gone; the guarded pointer then makes the
        // call do nothing.
        QPointer<TKV61_RK5_frmProtectBase> self = this;
        WatchClientQueue(Info->Client, [self] {
            if (self && self->Queue()) self->Queue()->ResetInProgress();
        });
    }
}

bool TKV61_RK5_frmProtectBase::UpdateStatus(TUpdateStatusKind Kind)
{
    TStatusQueue* q = Queue();
    return q && q->UpdateStatus(this, Kind);
}

// The device pointer is guarded as well; without a device the caption text stays untranslated.
QString TKV61_RK5_frmProtectBase::RowCaption(const QString& Caption)
{
    QPointer<TKV61RK5_Info> info = fInfoRK5;
    return KV61RK5::TranslateWithDigits(Caption, [info](const QString& S) {
        return info ? info->GetLangTranslation(S) : S;
    });
}

QString TKV61_RK5_frmProtectBase::ColCaption(const QString& Caption)
{
    return KV61_LibRK5 ? KV61_LibRK5->GetLangPropValue(QStringLiteral("-"), Caption) : Caption;
}

TKV61_RK5_ProtectStatus::TKV61_RK5_ProtectStatus(QObject* AOwner, TStatusQueue* Queue)
    : TKV61_RK5_frmProtectBase(AOwner, Queue)
{
    SetCaption(QStringLiteral("Состояние защит"));
    SetHint(QString());
}

void TKV61_RK5_ProtectStatus::Init(TKV61RK5_Info* Info)
{
    // Cleared first, so that bits handled during the base Init() cannot use a type from an earlier
    // device.
    WSG_Type = nullptr;
    TKV61_RK5_frmProtectBase::Init(Info);
    TMBReg* reg = DBLetter->Regs()->GetItemByName(QStringLiteral("Work_Set_Group"));
    TMBTypeInfo* ti = DBLetter->Regs()->MBTypeInfo();
    if (reg && ti && reg->RegType() == rtBin) WSG_Type = ti->TypeBins()->GetItemByName(reg->RegTypeName());
}

void TKV61_RK5_ProtectStatus::AddBitImage(int Col, int Row, bool Bit)
{
    // The setting-group column shows text, no picture.
    if (Col < 3) TKV61_RK5_frmProtectBase::AddBitImage(Col, Row, Bit);
}

void TKV61_RK5_ProtectStatus::HandleBitValue(int Col, int Row, bool Bit)
{
    if (Col < 3) {
        TKV61_RK5_frmProtectBase::HandleBitValue(Col, Row, Bit);
        return;
    }
    // Row 0 holds no value, so row 1 asks for item 0 of the type. Without a binary type the cell
    // is left unchanged.
    if (WSG_Type) grd->SetCells(Col, Row, WSG_Type->GetValue(Row - 1, Bit));
}
