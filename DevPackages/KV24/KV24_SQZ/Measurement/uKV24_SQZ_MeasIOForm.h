#pragma once

// The status windows of the KV24-SQZ measurement page: the inputs (DI), the output relays with the
// deshunting output (KL) and the LEDs (VD), each a row of the family's indicator panels on one bit
// register, refreshed through the package's status queue. Under every indicator the protection
// functions assigned to it, read again after every read of the states and within the same turn of the
// queue. A double click on a panel opens the configuration page where that channel is assigned.

#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Measurement/uKV61_MeasIOForm.h"
#include "Units/uKV24_SQZ_BackTargets.h"

#include <memory>

class TKV24_SQZ_AssignDetector;
class TKV61_RegList;
class TStrings;

class TKV24_SQZ_MeasIOForm : public TKV61_MeasIOForm
{
    Q_OBJECT
public:
    explicit TKV24_SQZ_MeasIOForm(QObject* AOwner = nullptr);
    ~TKV24_SQZ_MeasIOForm() override;
    // The family's window with the table's target key, register mask and bit register.
    virtual void Init(TKV61Common_Info* Info, KV61::TKV61_TargetsList* SourceTargets) = 0;

    // What is assigned to each indicator, by target key and number.
    TKV24_SQZ_BackTargets* BackTargets() const { return fBackTargets.get(); }
    // The memo lines of the panel that target Key, number Index belongs to; nullptr for another window's
    // key or a number without a panel.
    virtual TStrings* GetLinesContainer(const QString& Key, const QString& Index);
    // Every memo cleared, then each indicator's assignments written under it.
    void ShowBackTargets();

protected:
    bool UpdateStatus(TUpdateStatusKind Kind) override;
    void AfterReadAllRegs() override;
    // Starts reading what the back targets are made from; TargetsFilled ends it.
    void FillTargets() override = 0;
    void TargetsFilled();
    // A window whose assignments come from the detector: its sources and counts.
    void CreateDetector(TKV61Common_Info* Info, const KV61::TAssignSourceTypeArray& Sources,
                        const KV61::TCountArray& Counts);
    void DetectAssignments();
    bool TargetsReadActive() const;

    std::unique_ptr<TKV24_SQZ_BackTargets> fBackTargets;
    TKV24_SQZ_AssignDetector* fAssignDetector = nullptr; // a child of the window
    TKV61_RegList* fTargetRegs = nullptr;                 // a child of the window

private:
    void EndTargetsTurn();

    bool fAwaitTargets = false;
};

class TKV24_SQZ_DI_MeasIOForm : public TKV24_SQZ_MeasIOForm
{
    Q_OBJECT
public:
    explicit TKV24_SQZ_DI_MeasIOForm(QObject* AOwner = nullptr);
    void Init(TKV61Common_Info* Info, KV61::TKV61_TargetsList* SourceTargets) override;
    int KeyOfEditDblClick(int) override { return 0; }

protected:
    void FillTargets() override;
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
    // The detector files the deshunting relay under "Deshunt": its memo is the last panel's.
    TStrings* GetLinesContainer(const QString& Key, const QString& Index) override;

protected:
    void FillTargets() override { DetectAssignments(); }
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
    void FillTargets() override { DetectAssignments(); }
    void AddPanelsDef() override { AddPanels(150, 200, 8); }
    TKVRegImageClass GetRegImageClass() override { return KVRegImageClass<TKVRegVD>(); }
    // The eighth LED is green, the others red.
    QString GetImageResourceNames(int Index) override
    {
        return Index == 8 ? QStringLiteral("|LedGreen") : QStringLiteral("|LedRed");
    }
};
