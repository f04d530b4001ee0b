#pragma once

// The KV610-VS6 settings window's own units: the TZ channel, whose stages keep the threshold of the side
// the relay was made for, and the APV and UROV pages in three boxes over the model's masks.

#include "Exception.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "TStrings.h"
#include "uAppErrorForm.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610LNb_SettingsChanels.h"
#include "uKV610LNb_SettingsPages.h"
#include "uKV610Pattern_AppointRules.h"
#include "uKV610Pattern_Model.h"

namespace KV610VS6 {

// The TZ stages: the 7th character of the device code (INFO_COD) chooses the high-side threshold (IsrH,
// mask 1), the low-side one (IsrL, mask 2) or both; a code shorter than 8 characters chooses nothing and
// says so.
class TfrmTZSettingsChanel : public KV610Pattern::TSettingsChanel
{
public:
    explicit TfrmTZSettingsChanel(QObject* AOwner = nullptr) : KV610Pattern::TSettingsChanel(AOwner) {}

    void InitDMInfo(Tdm* DM) override
    {
        QStringList masks = ChanelRegMaskAr();
        const int stage = DM->IndexInList;
        if (stage != 0 && stage != 1) throw Exception(QStringLiteral("TZ index out of range"));
        const QString spec = DevInfo() ? DevInfo()->Spec() : QString();
        if (spec.size() < 8) {
            TfrmAppError::AddError(KV610AppointRules::LangText(734));
        } else {
            constexpr int cIsrH = 1, cIsrL = 2;
            int removed = -1;
            switch (spec[6].unicode()) {
            case u'1': removed = cIsrL; break;
            case u'2': removed = stage == 0 ? cIsrH : cIsrL; break;
            case u'3': removed = cIsrH; break;
            default: break;
            }
            if (removed >= 0 && removed < masks.size()) masks[removed].clear();
        }
        TStringList* names = DM->DBAutoFill->RegNameList();
        names->Clear();
        for (const QString& mask : masks)
            if (!mask.isEmpty()) names->Add(ExpandRegMask(mask, DM->GroupIndex, stage));
    }
};

inline QStringList APVRegs()
{
    const TKV610SettingsFunc* f = KV610Pattern::ModelVS6().SettingsFunc("APV");
    return f ? f->Masks : QStringList();
}

inline QStringList UROVRegs()
{
    const TKV610SettingsFunc* f = KV610Pattern::ModelVS6().SettingsFunc("UROV");
    return f ? f->Masks : QStringList();
}

// The masks (1-based) of APVRegs: 1 BlocI, 2 Ibl, 3-10 the DF starts, 11-18 and 19-22 the protection
// starts, 23 and 24 the flags, 25 Treadi, 26 TR1K, 27 TR2K.
class TfrmAPVSettingsPage : public KV610Pattern::TSettingsBoxPage
{
public:
    explicit TfrmAPVSettingsPage(QObject* AOwner = nullptr)
        : KV610Pattern::TSettingsBoxPage(&APVRegs,
                                         {{0, 0, -1, {25, 26, 23, 27, 1, 2}, 5},
                                          {1, 3, 10, {}, 5},
                                          {2, 0, -1, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24}, 7}},
                                         AOwner)
    {}
};

// The masks of UROVRegs: 1 BlocI, 2 Ibl, 3 Tsr, 4-11 the DF starts, 12-19 and 20-25 the protection
// starts, 26 the flag.
class TfrmUROVSettingsPage : public KV610Pattern::TSettingsBoxPage
{
public:
    explicit TfrmUROVSettingsPage(QObject* AOwner = nullptr)
        : KV610Pattern::TSettingsBoxPage(&UROVRegs, {{0, 0, -1, {1, 26, 2, 3}, 10}, {1, 4, 11, {}, 5}, {2, 12, 25, {}, 5}},
                                         AOwner)
    {}
};

} // namespace KV610VS6
