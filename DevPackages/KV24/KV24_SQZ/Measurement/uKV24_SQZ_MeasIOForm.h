#pragma once

// The status windows of the KV24-SQZ measurement page: the inputs (DI), the output relays with the
// deshunting output (KL) and the LEDs (VD), each a row of the family's indicator panels on one bit
// register, refreshed through the package's status queue. A double click on a panel opens the
// configuration page where that channel is assigned.

#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Measurement/uKV61_MeasIOForm.h"

class TKV24_SQZ_MeasIOForm : public TKV61_MeasIOForm
{
    Q_OBJECT
public:
    explicit TKV24_SQZ_MeasIOForm(QObject* AOwner = nullptr);
    // The family's window with the table's target key, register mask and bit register.
    virtual void Init(TKV61Common_Info* Info, KV61::TKV61_TargetsList* SourceTargets) = 0;

protected:
    bool UpdateStatus(TUpdateStatusKind Kind) override;
};

class TKV24_SQZ_DI_MeasIOForm : public TKV24_SQZ_MeasIOForm
{
    Q_OBJECT
public:
    explicit TKV24_SQZ_DI_MeasIOForm(QObject* AOwner = nullptr);
    void Init(TKV61Common_Info* Info, KV61::TKV61_TargetsList* SourceTargets) override;
    int KeyOfEditDblClick(int) override { return 0; }

protected:
    void AddPanelsDef() override { AddPanels(150, 200, 4); }
    TKVRegImageClass GetRegImageClass() override { return KVRegImageClass<TKVRegDI>(); }
};

class TKV24_SQZ_KL_MeasIOForm : public TKV24_SQZ_MeasIOForm
{
    Q_OBJECT
public:
    explicit TKV24_SQZ_KL_MeasIOForm(QObject* AOwner = nullptr);
    void Init(TKV61Common_Info* Info, KV61::TKV61_TargetsList* SourceTargets) override;
    // Panels 1 to 4 open their relay's page, panel 5 none, the deshunting panel the page of key 5.
    int KeyOfEditDblClick(int Index) override { return Index <= 4 ? Index : Index == 5 ? -1 : 5; }
    // Panel 6 is the deshunting output on "Status_KL_D".
    void GetRegNameAndTitle(int Index, QString& Title, QString& RegName) override;

protected:
    void AddPanelsDef() override { AddPanels(150, 200, 6); }
    TKVRegImageClass GetRegImageClass() override { return KVRegImageClass<TKVRegKL>(); }
    QString GetFormCaptionAndHint() override;
};

class TKV24_SQZ_VD_MeasIOForm : public TKV24_SQZ_MeasIOForm
{
    Q_OBJECT
public:
    explicit TKV24_SQZ_VD_MeasIOForm(QObject* AOwner = nullptr);
    void Init(TKV61Common_Info* Info, KV61::TKV61_TargetsList* SourceTargets) override;
    int KeyOfEditDblClick(int Index) override { return Index <= 7 ? Index : -1; }

protected:
    void AddPanelsDef() override { AddPanels(150, 200, 8); }
    TKVRegImageClass GetRegImageClass() override { return KVRegImageClass<TKVRegVD>(); }
    // The eighth LED is green, the others red.
    QString GetImageResourceNames(int Index) override
    {
        return Index == 8 ? QStringLiteral("|LedGreen") : QStringLiteral("|LedRed");
    }
};
