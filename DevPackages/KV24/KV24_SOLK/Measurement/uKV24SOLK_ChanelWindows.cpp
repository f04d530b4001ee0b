/*
 * Builds three status windows that differ in register, indicator type, images and number of
 * channels. Each constructor defines a small row factory and passes it to AddColumn with a range
 * of channel numbers, and the factory calls MakeRow for the common part. A channel's number fixes
 * its caption, its component name and the bit it shows, so the ranges decide which bits are
 * visible. Captions are loaded at the end, once the rows exist.
 */
#include "uKV24SOLK_ChanelWindows.h"

#include "StdCtrls.h"
#include "TKVRegImage.h"
#include "uKVLib.h"
#include "uLanguage.h"

namespace uKV24SOLK_ChanelWindows_impl {

QString ChanelName(const char* Prefix, int Number)
{
    // Two digits with a leading zero: prefix "DI" and number 5 give "DI 05".
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(Prefix)).arg(Number, 2, 10, QLatin1Char('0'));
}

// A row on bit Number - 1 of RegName.
template <class TIndicator, class TRow = TKV24SOLK_ChanelFrame>
TRow* MakeRow(TKV24SOLK_frmStatus* Form, const char* Prefix, const QString& RegName, int Number)
{
    // Created without a parent because the row does not exist yet; the row's constructor receives
    // it on the line that makes the row.
    auto* indicator = new TIndicator(nullptr);
    indicator->SetRegName(RegName);
    // Channels count from 1 and bits from 0, so channel 1 shows bit 0 and channel 15 shows bit 14.
    indicator->SetIOIndex(Number - 1);
    auto* row = new TRow(Form, indicator);
    // Same digits as the caption but without the space, as in "frmDI05"; the number keeps row
    // names distinct within a window.
    row->SetName(QStringLiteral("frm%1%2").arg(QString::fromLatin1(Prefix)).arg(Number, 2, 10, QLatin1Char('0')));
    row->lbl->SetCaption(ChanelName(Prefix, Number));
    return row;
}

} // namespace uKV24SOLK_ChanelWindows_impl

using namespace uKV24SOLK_ChanelWindows_impl;

TKV24_SOLK_DIStatus::TKV24_SOLK_DIStatus(QObject* AOwner) : TKV24SOLK_frmStatus(AOwner)
{
    SetName(QStringLiteral("KV24_SOLK_DIStatus"));
    SetCaption(QStringLiteral("Состояние DI"));
    ChanelWidth = 100;
    const auto row = [this](int n) -> TKV24SOLK_ChanelFrame* {
        TKV24SOLK_ChanelFrame* f = MakeRow<TKVRegDI>(this, "DI", QStringLiteral("STATE_DIs"), n);
        f->img->SetOnResourceName(QStringLiteral("LedRed"));
        f->img->SetOffResourceName(QStringLiteral("LedOff"));
        return f;
    };
    AddColumn(1, 8, row);
    // The second column is one row shorter: channels 9 to 15 are bits 8 to 14, and bit 15 has no
    // row.
    AddColumn(9, 15, row);
    KV24::LoadSOLKFormCaptions(this, QStringLiteral("DIStatus"));
}

TKV24_SOLK_frmKLStatus::TKV24_SOLK_frmKLStatus(QObject* AOwner) : TKV24SOLK_frmStatus(AOwner)
{
    SetName(QStringLiteral("KV24_SOLK_frmKLStatus"));
    SetCaption(QStringLiteral("Состояние KL"));
    ChanelWidth = 150;
    const auto row = [this](int n) -> TKV24SOLK_ChanelFrame* {
        TKV24SOLK_ChanelFrame* f = MakeRow<TKVRegKL>(this, "KL", QStringLiteral("STATE_KLs"), n);
        f->img->SetOnResourceName(QStringLiteral("KLOn"));
        f->img->SetOffResourceName(QStringLiteral("KLOff"));
        // The left edge is kept and only the top and size change, to 25 by 26.
        f->img->SetBounds(f->img->Left(), 0, 25, 26);
        return f;
    };
    AddColumn(1, 4, row);
    // Nine channels, so bits 0 to 8 of STATE_KLs are shown, four in the first column and five in
    // the second.
    AddColumn(5, 9, row);
    KV24::LoadSOLKFormCaptions(this, QStringLiteral("KLStatus"));
}

bool TKV24_SOLK_frmVDStatus::IsGreen(int Number)
{
    // Takes the channel number, not the bit index: channel 6 is green and is bit 5. Other numbers
    // give red.
    return Number == 6 || Number == 7 || Number == 9 || Number == 12;
}

TKV24_SOLK_frmVDStatus::TKV24_SOLK_frmVDStatus(QObject* AOwner) : TKV24SOLK_frmStatus(AOwner)
{
    SetName(QStringLiteral("KV24_SOLK_frmVDStatus"));
    SetCaption(QStringLiteral("Состояние VD"));
    ChanelWidth = 250;
    const auto row = [this](int n) -> TKV24SOLK_ChanelFrame* {
        auto* f = MakeRow<TKVRegVD, TKV24SOLK_VDChanelFrame>(this, "VD", QStringLiteral("STATE_VDs"), n);
        // The cast holds because MakeRow was told to create a TKVRegVD for this row; changing the
        // template argument above means changing it here as well.
        static_cast<TKVRegVD*>(f->img)->SetVDColor(IsGreen(n) ? TKVRegVD::VDGreen : TKVRegVD::VDRed);
        return f;
    };
    AddColumn(1, 8, row);
    AddColumn(9, 15, row);
    KV24::LoadSOLKFormCaptions(this, QStringLiteral("VDStatus"));
}
