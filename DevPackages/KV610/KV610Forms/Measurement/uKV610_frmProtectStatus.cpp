/*
 * Lays out the protection table with its acknowledgement button and polls the registers behind it.
 * Init binds the device; each KVUpdate then builds the name list afresh from DBAutoFill and passes
 * it to DBLetter in one call. Button clicks write through the same DBLetter, to the register that
 * polling leaves out.
 */
#include "KV610/KV610Forms/Measurement/uKV610_frmProtectStatus.h"

#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "StdCtrls.h"
#include "TMBLib.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uMBLetters.h"

#include <QScrollBar>
#include <QTableWidget>

namespace {
constexpr int cColCount = 4;
constexpr int cRowCount = 25;
constexpr int cRowHeight = 22;
} // namespace

TfrmProtectStatus::TfrmProtectStatus(QObject* AOwner) : TKV61_frmProtectStatus(AOwner)
{
    // The qualifier is needed because this class has a method of the same name, which hides the
    // base field.
    TKV61_frmProtectStatus::KvitRegName = QStringLiteral("TU_Kvit");
    SetClientWidth(250);
    SetClientHeight(574);

    pnlBtn->SetAlign(alTop);
    pnlBtn->SetHeight(28);
    btnKvit = new TButton(this);
    btnKvit->SetName(QStringLiteral("btnKvit"));
    btnKvit->SetParent(pnlBtn);
    btnKvit->SetCaption(QStringLiteral("Квитировать"));
    btnKvit->SetWidth(85);
    btnKvit->SetHeight(22);
    btnKvit->SetAlign(alRight);
    btnKvit->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { btnKvitClick(); }); }));

    grd->SetColCount(cColCount);
    grd->SetRowCount(cRowCount);
    grd->SetFixedRows(1);
    grd->SetFixedCols(0);
    grd->SetDefaultRowHeight(cRowHeight);
    // The scroll bar's width is set aside first so that four equal columns fit beside it: with a
    // 250 wide client area and a 14 wide bar each gets 59.
    const int scroll = grd->Table()->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < cColCount; ++c)
        grd->SetColWidths(c, (ClientWidth() - scroll) / cColCount);
    const char* header[cColCount] = {"Защита", "Пуск", "Работа", "Квит."};
    for (int c = 0; c < cColCount; ++c)
        grd->SetCells(c, 0, QString::fromUtf8(header[c]));
    // Lamp cells, all but the header row and the name column, start with image 0.
    for (int c = 1; c < cColCount; ++c)
        for (int r = 1; r < cRowCount; ++r)
            grd->AddImageIdx(c, r, 0);
    // Dragging the edge changes the height only.
    setFixedWidth(Width());
}

void TfrmProtectStatus::Init(TKV610_RootInfo* Info)
{
    InitForm(Info ? Info->GetClient() : nullptr, Info ? Info->GetMBTypeInfo() : nullptr,
             Info ? Info->GetDevDBCon() : nullptr);
}

QStringList TfrmProtectStatus::PollRegNames() const
{
    TStringList names;
    // The masks are expanded in a copy, so the fill list keeps them for the next poll.
    names.Assign(*DBAutoFill->RegNameList());
    TMBLib::RegNameListDecode(&names, QStringLiteral("%"), QStringLiteral("|"));
    QStringList result;
    // Filtering comes after the expansion, so a mask that also covers the acknowledgement register
    // cannot bring it back in.
    for (int i = 0; i < names.Count(); ++i)
        if (names.Strings(i) != KvitRegName()) result << names.Strings(i);
    return result;
}

void TfrmProtectStatus::KVUpdate()
{
    if (!isVisible() || !DBLetter->Client()) return;
    const QStringList names = PollRegNames();
    // With nothing left to poll, no read is sent and the counter stays.
    if (names.isEmpty()) return;
    ++fReadCount;
    DBLetter->ReadRegsByName(names);
}

void TfrmProtectStatus::btnKvitClick()
{
    if (!DBLetter->Regs()->GetItemByName(KvitRegName())) return;
    TBytes data(2, '\0');
    data[0] = char(0xFF);
    DBLetter->WriteRegByName(KvitRegName(), 0, data);
}

void TfrmProtectStatus::UpdatePropValue(const QString& Name, QString& Value)
{
    if (DB_KV610Forms)
        DB_KV610Forms->UpdateFormPropValue(this, QStringLiteral("frmProtectStatus"), QStringLiteral("-"), Name, Value);
}
