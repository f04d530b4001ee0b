#pragma once

// The KV24-SQZ settings page: the family's register tree page with the transformer ratios, two
// overcurrent, two cut-off and two earth-fault stages, external protection, reclosing, load shedding,
// the installation place and the names of inputs and outputs. Page scripts mark a stage's tree node as
// working; the earth-fault pick-up current takes the number type of the hardware variant (the first
// character of the type code), and on variants 1 and 2 the earth-fault pages draw their
// directional sector. Guarded by the settings password (key 1).

#include "KV61/KV61Forms/ufrm61_DBTreePage.h"
#include "uKV24_SQ_Scheme.h"

#include <QList>
#include <QPointer>
#include <memory>

class TGroupBox;
class TJvStandardPage;
class TKVEdit;
class TKVSpinEdit;
class TStringList;
class TfrmKV61_Circle;
class TKV24_SQZ_AssignDetector;
class TKV24_SQZ_ConfigTargets;
class TKV24_SQZ_SettingsTargets;

class TKV24_SQZ_frmSettings : public Tfrm61_DBTreePage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV24_SQZ_frmSettings(QObject* AOwner = nullptr);
    ~TKV24_SQZ_frmSettings() override;

    // --- the family page's hooks ---
    void FirstActive() override;
    int GetKVPasswordKey() override;
    bool UsePassword() override { return true; }
    void UpdateActiveFields() override;
    void AfterReadActiveRegs() override;
    void AfterReadAllRegs() override;
    void Init(TKV61Common_Info* Info) override;

    // The device object's emulated type code changed: the earth-fault currents are kept under the
    // variant now set.
    void VirtualSpecEvent(QObject* Sender);

    // The default page scripts, line by line.
    static QStringList DefaultScripts();
    // The common start of every page script: it marks a page's tree node with the page's result.
    static QStringList CommonScript();

    // The number type "F_ZNZ_I<k>" of a variant code (k 1 for codes 0 and 1, 2, 3); other codes change
    // nothing. False when the edit's register or the type is missing.
    bool Apply_Num_Type_By_Code(TKVSpinEdit* Edit, int Code);
    // Redraws the sector of circle N (every circle for 0) from its page's angle edits.
    void UpdateDiagCircles(int N);
    void Assigh_MTZ_Chart_Hint(QObject* Sender);

    // The characteristic chart of the stage whose chart button (Sender, its Tag the stage) was pressed.
    void Show_MTZ_ChartView(QObject* Sender);
    // The six scheme buttons: the button's Tag chooses the scheme of the active page's stage.
    void btnScheme_MTZ1Click(QObject* Sender);
    // Fills PaintInfo from the active page for a scheme Tag (1 MTZ, 2 TO, 3 ZNZ, other: none); false for a
    // Tag of 0 or less.
    bool PreparePaintInfo(int Tag);
    // Line 1 of the functions of Target, stage Index, in mode "Block" of the settings targets; "" when
    // the list has fewer lines or there are no targets.
    QString Translate_DI_Block(const QString& Target, int Index) const;
    // The station and feeder texts in the relay's character set, cut or blank-padded to the register.
    TBytes WriteInfoStrFunc(QObject* Sender, const TMBReg& Reg, bool& IsChange);
    // "<" + the translation of "Unassigned" + ">".
    QString UnassignedText();
    // The target lists of the window this page is on (not owned; nullptr before the window goes). The
    // settings targets get this page's assignment detector as their link-work-bit procedure.
    void SetTargets(TKV24_SQZ_SettingsTargets* Settings, TKV24_SQZ_ConfigTargets* Config);
    TKV24_SQZ_SettingsTargets* SettingsTargets() const { return fSettingsTargets; }
    TKV24_SQZ_AssignDetector* AssignDetector() const { return fAssignDetector; }
    // Reads the configuration targets; FillTargetsEvent shows them once they are in.
    void FillTargets();
    // The active page's target ("jvpg_MTZ1" -> "MTZ") is filled alone into its memos, then the whole
    // list is filled again for the schemes' input names.
    Q_INVOKABLE void FillTargetsEvent(QObject* Sender);
    // "jvpg_MTZ1" -> "MTZ", "jvpg_APV" -> "APV"; "" without "_" or nothing after it.
    static QString TargetOfPageName(const QString& PageName);
    TKV24_SQ_Scheme* Scheme() const { return fScheme; }

    TSchemePaintInfo PaintInfo;

    TJvStandardPage* PageByName(const QString& Name) const;
    TTreeNode* NodeByText(const QString& Text) const;
    int FCode1() const { return fCode1; }
    int LastCode() const { return fLastCode; }
    const QList<TfrmKV61_Circle*>& DiagCircles() const { return fDiagCircles; }
    const QList<TKVSpinEdit*>& ZNZ_Num_Edits() const { return fZNZNumEdits; }

    // The page scripts, replaced at Init by the stored "sthPages.Strings" of this page.
    TStringList* sthPages;
    TKVEdit* edtStation = nullptr;
    TKVEdit* edtFider = nullptr;

private:
    void CreatePages();
    void CreateStagePage(TJvStandardPage* Page, const QString& Stage, int N);
    void Load_ZNZ_Num_Types();
    void Check_SpecInfo_for_ZNZ();
    void Add_ZNZ_Objects();
    void Delete_ZNZ_Page();
    void AssignEventsToControls();
    void UpdateMinMax_ZNZ_Bounds();
    void UpdateDiagCircleEvent(QObject* Sender);
    void CustomValueChange(QObject* Sender);
    void Save_ZNZ_Num_Values();
    void Load_ZNZ_Num_Values();
    QString ZNZKey(const TKVSpinEdit* Edit) const;
    bool IsEmulated() const;

    std::unique_ptr<TStringList> fPages;
    QList<TfrmKV61_Circle*> fDiagCircles; // owned by their groups
    QList<TKVSpinEdit*> fZNZNumEdits;
    int fCode1 = 0;
    int fLastCode = 0;
    QPointer<TKV24_SQ_Scheme> fScheme; // made at the first scheme request, owned by the page
    TKV24_SQZ_SettingsTargets* fSettingsTargets = nullptr;
    QPointer<TKV24_SQZ_ConfigTargets> fConfigTargets;
    TKV24_SQZ_AssignDetector* fAssignDetector = nullptr; // a child of the page
};
