/*
 * Adds relay states, family captions and command routing to the KV61 remote-control window. States
 * set through SetKLStatus decide what a relay button sends next, and button presses end in the
 * virtual SendComandKL and SendComandQ overloads that a model overrides.
 */
#include "KV610/KV610Forms/Measurement/uKV610_frmTU.h"

#include "KV610/KV610Forms/Units/uKV610_Const.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "ButtonGroup.h"
#include "SysUtils.h"
#include "uBasicLib.h"
#include "uKVLib.h"
#include "uKVLibRoutines.h"
#include "uLanguage.h"

#include <algorithm>

TKV610_frmTU::TKV610_frmTU(QObject* AOwner) : TKV61_frmTU(AOwner)
{
    SetName(QStringLiteral("KV610_frmTU"));
}

void TKV610_frmTU::Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon)
{
    // The base goes first, so the family captions are applied last.
    TKV61_frmTU::Init(MBClient, MBTypeInfo, DBCon);
    LoadOffOnCaptions(btnQGroup);
}

void TKV610_frmTU::LoadOffOnCaptions(TButtonGroup* Group)
{
    // The family's breaker captions come from its forms database.
    if (!Group || !TKV610_RootInfo::DB_KV610_Connected()) return;
    const QString items = TLang::LangReadStr(KV610::cFormsDevName, QStringLiteral("frmTU"),
                                             QStringLiteral("btnQGroupCaptions"), QStringLiteral("Items"),
                                             ProgLanguage, DB_KV610Forms->DBCon, true, QString());
    if (items.isEmpty()) return;
    const QStringList parts = items.split(u'|');
    // The first part goes to button 0, the next to button 1; surplus parts are ignored and buttons
    // without a part keep their caption.
    for (int i = 0; i < parts.size() && i < Group->Count(); ++i) Group->Item(i)->SetCaption(parts[i]);
}

void TKV610_frmTU::InitKV610(TKV610_RootInfo* Info)
{
    Init(Info ? Info->GetClient() : nullptr, Info ? Info->GetMBTypeInfo() : nullptr,
         Info ? Info->GetDevDBCon() : nullptr);
}

void TKV610_frmTU::GetKLColRowCount(int& Cols, int& Rows)
{
    const int count = std::max(0, KLCount());
    // Seven relays give 5 columns and (7 + 4) / 5 = 2 rows, three give 3 and 1; with none there is
    // still 1 column but 0 rows.
    Cols = std::min(5, std::max(1, count));
    Rows = (count + 4) / 5;
}

void TKV610_frmTU::CheckKLNumber(int Number) const
{
    if (Number < 1 || Number > KLCount())
        throw Exception(QStringLiteral("KL с таким номером нет. (%1)").arg(Number));
}

bool TKV610_frmTU::GetKLStatus(int Number)
{
    CheckKLNumber(Number);
    // A valid relay whose state was never set lies beyond the vector and reads as off.
    return Number <= fKLStatus.size() && fKLStatus[Number - 1];
}

void TKV610_frmTU::SetKLStatus(int Number, bool Value)
{
    CheckKLNumber(Number);
    if (fKLStatus.size() < KLCount()) fKLStatus.resize(KLCount());
    fKLStatus[Number - 1] = Value;
}

void TKV610_frmTU::ShowQStatus(TQStatus Value)
{
    // An unchanged state is still loaded while no picture is set, so the first call always shows
    // one.
    if (Value == QStatus() && !QImgResName().isEmpty()) return;
    ++fQImageLoads;
    SetQStatus(Value);
}

void TKV610_frmTU::SendComandKL(int Number, bool)
{
    // The cast selects the overload that takes a byte; a plain int would fit bool and uint8_t
    // equally well and the call would be ambiguous.
    SendComandKL(Number, std::uint8_t(GetKLStatus(Number) ? 0 : 255));
}

void TKV610_frmTU::SendComandQ(int Index, bool State)
{
    // Button 0 switches the breaker off, button 1 on.
    SendComandQ(Index == 1, State);
}
