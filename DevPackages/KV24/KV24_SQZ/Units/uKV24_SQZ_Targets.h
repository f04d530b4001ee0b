#pragma once

// The KV24-SQZ target lists. The settings targets hold, per protection function and stage, the outputs
// and inputs acting for it (asked from the device object's target-functions hook), shown in the settings
// pages' memos; the configuration targets read the assignment registers those answers rest on. A device
// window makes one of each and its pages reach them through it, so two open windows never share them.

#include "KV61/KV61Forms/Units/uKV61_ConfigTargets.h"
#include "KV61/KV61Forms/Units/uKV61_Targets.h"

#include <QPointer>

class TKV61Common_Info;

class TKV24_SQZ_SettingsTargets : public KV61::TKV61_TargetsList
{
public:
    explicit TKV24_SQZ_SettingsTargets(TKV61Common_Info* Info = nullptr);

    void SetInfo(TKV61Common_Info* Info);
    void SetLinkWorkBitsProc(const KV61::TGetLinkWorkBitNumbers& Proc) { GetLinkWorkBitNumbers = Proc; }
    // Only the target Name is filled; "" fills every target.
    void SetUserTargets(const QString& Name) { fUserTarget = Name; }
    QString UserTargets() const { return fUserTarget; }
    // Rebuilds the list: target -> stage ("0" without stages) -> mode list -> entries. Every mode list
    // starts with its bracketed caption, so its entries are lines 1 on. A target is present (empty) when
    // nothing acts for it, so its memo is cleared when shown.
    void FillSettingsTargets();

    // The mode lists' names.
    static QString ModeName(KV61::TTargetFuncMode Mode);

private:
    void FillTarget(const QString& Target, int Stages);

    QPointer<TKV61Common_Info> fInfo;
    QString fUserTarget;
};

class TKV24_SQZ_ConfigTargets : public TKV61_ConfigTargets
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV24_SQZ_ConfigTargets(QObject* AOwner = nullptr);
};
