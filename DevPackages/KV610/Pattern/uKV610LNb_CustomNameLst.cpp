/*
 * Describes the name registers twice over: RegNames gives compact masks with their index ranges,
 * and Items arranges the single registers into captioned list entries that refer back to those
 * masks by position. The two must be changed together. Where a model has its own tables,
 * TableItems builds the entries from them instead of from these masks.
 */
#include "uKV610LNb_CustomNameLst.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "uKVControlsLib.h"
#include "uKV610Pattern_Model.h"

namespace KV610Pattern {

TfrmCustomNamePage::TfrmCustomNamePage(QObject* AOwner) : TKV610LNb_MaskPage(AOwner)
{
    SetName(QStringLiteral("frmCustomNamePage"));
    CntrlWidth = 120;
}

// The write covers the controls under pnlMain, so an editor put elsewhere on the page would not
// take part. The page is updated after the write has been issued.
void TfrmCustomNamePage::SaveChange()
{
    TKVControlsLib::WriteToDevAllKVControls(pnlMain);
    KVUpdate();
}

TfrmCustomNameLst::TfrmCustomNameLst(QObject* AOwner)
    : TKV610LNb_MaskList(QStringLiteral("TfrmCustomNameLst"), new TfrmCustomNamePage, AOwner)
{
    SetName(QStringLiteral("frmCustomNameLst"));
    btnOffAll->SetCaption(QStringLiteral("Очистить все"));
}

// The fields after the name are the first index, the last index and, where given, the digit count:
// "DI%|1|44|2" stands for DI01 to DI44, "DF%|1|8" for DF1 to DF8. Items picks masks by position,
// so a new one inserted in the middle shifts the numbers used there.
QStringList TfrmCustomNameLst::RegNames()
{
    return {QStringLiteral("UseNameAlg_DI%|1|44|2"),
            QStringLiteral("UseNameAlg_KL%|1|40|2"),
            QStringLiteral("UseNameAlg_DF%|1|8"),
            QStringLiteral("UseNameAlg_OZ%|1|8"),
            QStringLiteral("UseNameAlg_ZNZ%|1|8"),
            QStringLiteral("UseNameAlg_OBR%|1|2"),
            QStringLiteral("UseNameAlg_ZN%|1|2"),
            QStringLiteral("UseNameAlg_UROV%|1|2"),
            QStringLiteral("UseNameAlg_ACHR%|1|2"),
            QStringLiteral("UseNameAlg_APV%|1|2"),
            QStringLiteral("UseNameAlg_CAPV%|1|2"),
            QStringLiteral("SET_STATION"),
            QStringLiteral("SET_LINK"),
            QStringLiteral("UseNameAlg_KC"),
            QStringLiteral("UseNameAlg_KC_KON")};
}

std::vector<TKV610ListItem> TfrmCustomNameLst::Items() const
{
    const QStringList masks = RegNames();
    auto all = [&](int Mask, const char* Name, int Count, const char* Key) {
        return TKV610ListItem{{masks[Mask]}, QLatin1String(Key), {IndexedNames(QLatin1String(Name), 1, Count)}};
    };
    // Splits a long range into four equal groups: with Step 11, k = 1 gives 12 to 22 and k = 3
    // ends at 44. Four times Step must equal the mask's last index, or the groups and the mask
    // would cover different registers.
    auto four = [&](int Mask, const char* Name, int Step, const char* Key) {
        TKV610ListItem item{{masks[Mask]}, QLatin1String(Key), {}};
        for (int k = 0; k < 4; ++k) item.Groups << IndexedNames(QLatin1String(Name), k * Step + 1, (k + 1) * Step);
        return item;
    };
    return {
        four(0, "UseNameAlg_DI%.2d", 11, "DIGroupCaption"),
        four(1, "UseNameAlg_KL%.2d", 10, "KLGroupCaption"),
        all(2, "UseNameAlg_DF%d", 8, "DFGroupCaption"),
        all(3, "UseNameAlg_OZ%d", 8, "OZGroupCaption"),
        all(4, "UseNameAlg_ZNZ%d", 8, "ZNZGroupCaption"),
        all(5, "UseNameAlg_OBR%d", 2, "OBRGroupCaption"),
        all(6, "UseNameAlg_ZN%d", 2, "ZNGroupCaption"),
        all(7, "UseNameAlg_UROV%d", 2, "UROVGroupCaption"),
        all(8, "UseNameAlg_ACHR%d", 2, "ACRGroupCaption"),
        all(9, "UseNameAlg_APV%d", 2, "APVGroupCaption"),
        all(10, "UseNameAlg_CAPV%d", 2, "CAPVGroupCaption"),
        {{masks[11], masks[12]}, QStringLiteral("LocationGroupCaption"), {{masks[11], masks[12]}}},
        {{masks[13], masks[14]}, QStringLiteral("KCGroupCaption"), {{masks[13], masks[14]}}},
    };
}

// Without model tables the result is empty; otherwise the entries keep the order of the tables'
// Names.
std::vector<TKV610BuiltItem> TfrmCustomNameLst::TableItems() const
{
    std::vector<TKV610BuiltItem> out;
    if (!Tables()) return out;
    for (const TKV610NameItem& item : Tables()->Names) out.push_back(BuildNameItem(Tables()->NameMasks, item));
    return out;
}

} // namespace KV610Pattern
