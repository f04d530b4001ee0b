#pragma once

// The KV24-SOLK settings page: the family's register tree page with the transfer timers and the
// installation place (shown, not edited), guarded by the settings password (key 1).

#include "KV61/KV61Forms/Units/uKV61_Types.h"
#include "KV61/KV61Forms/ufrm61_DBTreePage.h"

#include <memory>

class TKVEdit;
class TKVSpinEdit;

class TKV24_SOLK_frmSettings : public Tfrm61_DBTreePage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV24_SOLK_frmSettings(QObject* AOwner = nullptr);

    bool UsePassword() override { return true; }
    int GetKVPasswordKey() override;
    void Init(TKV61Common_Info* Info) override;
    // The device object's target functions joined with ",".
    QString GetTargetFuncStr(const QString& Target, KV61::TTargetFuncMode Mode, int Channel, int Index) const;
    // The family's name of the target mode; empty for a mode out of range.
    static QString GetTargetFuncModeName(KV61::TTargetFuncMode Mode);
    // The model shows no function targets.
    void FillTargets() {}
    void ShowTargetsInMemos() {}
    void UnassignedTranslation() {}

    // The page scripts, replaced by the stored "sthPages.Strings" of this page.
    TStringList* sthPages;
    TKVEdit* edStation = nullptr;
    TKVEdit* edFider = nullptr;

private:
    std::unique_ptr<TStringList> fPages;
};
