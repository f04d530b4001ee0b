#pragma once

// The panel status window of a measurement page: one panel per output or input (lamp, title and the
// functions assigned to it), flowing left to right. It reads its registers when the status queue gives
// it the turn, and a double click on a panel's memo opens that channel's configuration page.

#include "Forms.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIO.h"
#include "KV61/KV61Forms/Units/uKV61_Targets.h"
#include "uBasicLib.h"
#include "uKVDevInfo.h"

#include <QList>
#include <QPointer>
#include <functional>

class TDBMBRegsAutoFill;
class TFlowPanel;
class TKV61Common_Info;
class TMBClient;
class TMBLetter;
class TMBLetterAutoFill;
class TPanel;

class TKV61_MeasIOForm : public TForm, public IUpdateStatus, public IMDIMeasurment
{
    Q_OBJECT
    Q_INTERFACES(IUpdateStatus IMDIMeasurment)
public:
    explicit TKV61_MeasIOForm(QObject* AOwner = nullptr);
    ~TKV61_MeasIOForm() override;

    TFlowPanel* flpPanels;
    TDBMBRegsAutoFill* DBAutoFill;
    TMBLetterAutoFill* DBLetter;
    // Asked at every step of the status cycle; without it every step is allowed (a model window hands
    // the steps to its status queue here).
    TUpdateStatusEvent OnUpdateStatus;

    void Init(TKV61Common_Info* Info, KV61::TKV61_TargetsList* SourceTargets, const QString& TargetKey,
              const QString& RegNameMask, const QString& BitRegName);
    void AddPanels(int PanelWidth, int PanelHeight, int Count);
    void SetClientSize(int Count, int RowCount);
    TPanel* GetPanel(int Index) const; // from 0
    void ToggleVisibility(int Index);
    int PanelCount() const { return int(Panels.size()); }
    // 0 begins an update of every memo's lines, 1 clears them, 2 ends the update.
    void UpdateMemoLines(int Kind);
    QString GetTranslation(const QString& Text) const;
    bool EnableKVUpdate() { return UpdateStatus(TUpdateStatusKind::usShow); }
    void DBLetterReadAllRegs(TMBLetter* Sender);
    void OnEditDblClick(QObject* Sender);
    // The client's queue reset drops this window's outstanding read: OnDiscarded lets the queue move on.
    void WatchClientQueue(TMBClient* Client, const std::function<void()>& OnDiscarded);

    KV61::TKV61_TargetsList* SourceTargets() const { return FSourceTargets; }
    QString TargetKey() const { return FTargetKey; }
    bool IsBusy() const { return fIsBusy; }
    TKV61Common_Info* Info() const { return fInfo.data(); }

    // IUpdateStatus
    bool IsUpdatePossible() override;
    void PostUpdateStatusMessage() override;
    // IMDIMeasurment
    void KVUpdate() override;
    void KVAutoUpdate() override { KVUpdate(); }

    // Title "<key><n>" and register of panel Index (from 1); both empty for Index <= 0.
    virtual void GetRegNameAndTitle(int Index, QString& Title, QString& RegName);
    virtual QString GetBitRegName(int Index);
    virtual int KeyOfEditDblClick(int Index) { return Index; }

protected:
    virtual void InitRegList() {}
    virtual void AfterReadAllRegs();
    virtual bool UpdateStatus(TUpdateStatusKind Kind);
    virtual void ProcessRegsAfterRead() {}
    virtual TPanel* AddPanel(int Index);
    virtual QString GetImageResourceNames(int) { return QString(); }
    virtual bool IgnoreResName(int) { return false; }
    virtual TKVRegImageClass GetRegImageClass() { return KVRegImageClass<TKVRegVD>(); }
    virtual QString GetFormCaptionAndHint() { return QString(); }
    virtual void FillTargets() {}
    virtual void AddPanelsDef() { AddPanels(100, 200, 4); }
    virtual void SetClientSizeDef(int Count) { SetClientSize(Count, 1); }
    virtual void FirstActive() {}

    bool event(QEvent* e) override;
    void showEvent(QShowEvent* event) override;

    int FPanelWidth = 0;
    int FPanelHeight = 0;
    bool WasActive = false;
    bool fIsBusy = false;
    QPointer<TKV61Common_Info> fInfo;
    QList<TPanel*> Panels;
    QString FTargetKey;
    QString FRegNameMask;
    QString FBitRegName;
    KV61::TKV61_TargetsList* FSourceTargets = nullptr; // not owned
    KV61::TTranslationFunc FTransFunc;

private:
    void EndTurnWithoutReply();

    QPointer<TMBClient> fWatched;
};

// The panel frame on Panel, or nullptr.
TKV61_frmMeasIO* GetMeasIO(QObject* Panel);
