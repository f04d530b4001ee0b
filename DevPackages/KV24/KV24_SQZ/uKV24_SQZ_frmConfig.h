#pragma once

// The KV24-SQZ configuration page: the family's register tree page with the input functions, the five
// output relays and seven LEDs (their working modes reshape the page: editors shown, logic diagram kept
// per mode, time diagram), the oscillograph start conditions, the load-log start time and the breaker
// resource counters. It answers the device object's question which functions act on which output or
// input, and tells the export of captions which registers an output's assignment buttons stand for.
// Guarded by the configuration password (key 2).

#include "KV61/KV61Forms/Units/uKV61_ConfigTargets.h"
#include "KV61/KV61Forms/ufrm61_DBTreePage.h"
#include "DateUtils.h"
#include "uKV24_SQZ_CfgKLAssigns.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

class TButton;
class TConfigStorage;
class TDateTimePicker;
class TGroupBox;
class TJvStandardPage;
class TKV24_SQZ_TimeDiagram;
class TMemo;
class TPanel;
class TStrStrDictionary;

class TKV24_SQZ_frmConfig : public Tfrm61_DBTreePage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV24_SQZ_frmConfig(QObject* AOwner = nullptr);
    ~TKV24_SQZ_frmConfig() override;

    // --- the family page's hooks ---
    void FirstActive() override;
    void KVAccess(bool Value) override;
    bool IsChange() override;
    int GetKVPasswordKey() override;
    void UpdateActiveFields() override;
    bool UsePassword() override { return true; }
    void WriteToDevActiveRegs() override;
    void AfterReadActiveRegs() override;
    void AfterReadAllRegs() override;
    void CollectChildRegNames(TWinControl* Parent, TStrings* List) override;
    void Init(TKV61Common_Info* Info) override;

    // The device object's target-functions hook: which outputs (KL<n>) or inputs act for Target.
    QStringList GetTargetFunctions(const QString& Target, KV61::TTargetFuncMode Mode, int Channel, int Index);
    // The window's configuration targets (not owned): the answers above take the relay's values from them
    // once read, so the settings page needs no visit of this page first.
    void SetConfigTargets(TKV61_ConfigTargets* Targets) { fConfigTargets = Targets; }
    // The export of captions' extra function: an assignment button adds the registers and bits its dialogs
    // bind (every item of the page's work combo), False for any other control.
    bool AddRegNamesToDicFunc(int PageTag, QObject* Control, const TMBRegs* Regs, TStrStrDictionary* Dictionary,
                              const QString& Value);
    // The dialog type a button opens (Index: the work combo's item, negative for its current one).
    TKLType KLTypeFor(QObject* Sender, int Tag, int Index);
    // Creates the assignment dialog for the button (nullptr for no type).
    TKV24_SQZ_CfgKLAssigns* CreateKLSettingsForm(QObject* Sender, int Tag, int Index,
                                                 const TKLRegNameProc& NameProc, bool Adjust, bool Design,
                                                 bool Access);
    // An assignment button: the dialog, shown modally and freed afterwards.
    void ChangeKLSettings(QObject* Sender);
    // A work or mode combo changed: the page's diagram is kept under its old name and reloaded under the
    // new one.
    void DoComboChange(QObject* Sender);

    // --- load-log start time ---
    void UpdateLoadLogTimeControls();
    void WriteLoadLogTime();
    void CheckLoadLogTime();
    void ShowApplyLoadLogTimeMsg();
    void GetMemoLinesOfLoadLog();

    TJvStandardPage* PageByTag(int Tag) const;
    int ActiveTag() const;
    bool IsActiveUpdate() const { return fIsActiveUpdate; }
    QString ActiveType() const { return fActiveType; }
    const QList<TKV24_SQZ_TimeDiagram*>& TimeDiagrams() const { return fTimeDiagrams; }
    TConfigStorage* CfgStorage() const { return fCfgStorage.get(); }

    QString DefWorkModeTitle, TimeChartTitle, DiagChartTitle, BtnSettingsMask, BtnDeshuntTitle, BtnResetTitle;

    TJvStandardPage* jvpg_LoadLog = nullptr;
    TGroupBox* gbxLoadLog = nullptr;
    TMemo* meLoadLog = nullptr;
    TPanel* pnlLoadLogDate = nullptr;
    TPanel* pnlLoadLogTime = nullptr;
    TDateTimePicker* dtpLoadLogDate = nullptr;
    TDateTimePicker* dtpLoadLogTime = nullptr;
    TButton* btnLoadLogToday = nullptr;
    TButton* btnLoadLogNow = nullptr;
    TButton* btnStartLoadLog = nullptr;

private:
    void CreatePages();
    void CreateOutputPage(TJvStandardPage* Page, const QString& X, int N, bool HasWork, bool HasMode);
    void CreateLoadLogPage(TJvStandardPage* Page);
    void FillTimeDiagrams();
    void AssignEventsToControls();
    void ReadLangTexts();
    void PageChanged(QObject* Sender);
    // "KL" or "VD" for the tag, with its highest channel; False for a page of neither.
    bool SetActiveType(int Tag);
    void ShowTimeDiagram(int Index, bool ModeZero);
    bool OnLoadLogPage() const;

    std::unique_ptr<TConfigStorage> fCfgStorage;
    QPointer<TKV61_ConfigTargets> fConfigTargets;
    // The letter holding register Name with a value: the configuration targets', else the page's.
    const TMBLetter* ValueLetter(const QString& Name) const;
    QList<TKV24_SQZ_TimeDiagram*> fTimeDiagrams; // owned by the page as components
    QString fActiveType;
    int fMaxTag = 0;
    TDateTime fLoadLogDate = 0;
    TDateTime fLoadLogTime = 0;
    bool fIsActiveUpdate = false;
    bool fLoadLogWritten = false;
};
