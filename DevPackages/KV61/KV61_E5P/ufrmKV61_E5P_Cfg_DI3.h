#pragma once

// The configuration and settings pages of the KV61-E5P relay are built at run time from the layout tables
// of the model database: CreateGroupFrame puts one TfrmKV61_E5P_Cfg_DI3 on a page whose name identifies a
// tab, and the frame fills itself with group boxes of register-bound controls, the buttons that open
// further groups in a dialog, and small buttons beside the characteristic combo boxes that open the
// characteristic chart. The frame reads and writes nothing itself: its controls are bound to the page's
// register group. The KV61-E58 frame (ufrmKV61_E58_Cfg_DI3.h) derives from this one.

#include "KV61/KV61Forms/Units/uCtrlGroups.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uRegsListContainer.h"

#include "Events.h"
#include "Forms.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

class QRegularExpression;
class TControl;
class TDBMBRegsAutoFill;
class TMBLetterAutoFill;
class TMBReg;
class TQueryList;
class TStringList;
class TStrings;
class TWinControl;
class TdmKV61_E5P_Config;

class TfrmKV61_E5P_Cfg_DI3;

// The builder of a page's frame: CreateGroupFrame or a model's variant of it.
using TCreateGroupFrameFunc = std::function<void(TdmKV61_E5P_Config* AConfig, TWinControl* APage,
                                                 TMBLetterAutoFill* ALetter, TCreateGroupRec& AGroupRec,
                                                 TStrings* AHiFirstList)>;

// Opens the characteristic chart of a stage: device name, characteristic ID, current and time settings,
// pre-fault current, caption, language, configuration module.
using TShowChartViewFunc = std::function<void(const QString& Section, int ChartID, double IMTZ, double TMTZ,
                                              double IBef, const QString& ACaption, const QString& ALang,
                                              TdmKV61_E5P_Config* AConfig)>;
void SetDefShowChartViewDialog(const TShowChartViewFunc& Func);
TShowChartViewFunc GetDefShowChartViewDialog();

class TfrmKV61_E5P_Cfg_DI3 : public TFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKV61_E5P_Cfg_DI3(QObject* AOwner = nullptr, TdmKV61_E5P_Config* AConfig = nullptr);
    ~TfrmKV61_E5P_Cfg_DI3() override;

    // Binds the auto-fill to the letter and the device; unaligned at 0, 0 with the model's frame size.
    virtual void Init();
    // Builds the groups of MinMaxID (low word the first group, high word the last) into the frame.
    void CreateGroups(int MinMaxID, int AButtonID, const TNotifyEvent& OnControlChange, const QString& Lang,
                      bool Access);
    void CreateGroupsForCustomParent(int MinMaxID, int AButtonID, TWinControl* Parent);
    void KVAccess(bool Value) { FAccess = Value; }
    void ReadAllRegs(QObject* Sender);
    void SetRegsContainer(TRegsListContainer* ACont) { FCont = ACont; }
    TControl* ComboTracker() const { return fComboTracker; }
    int AddButton(int) { return 0; }

    // The actions a dialog row may name in its ProcName.
    Q_INVOKABLE void MTZ_Char_Proc(QObject* Sender);
    Q_INVOKABLE void Run_APV_Proc(QObject* Sender);

    // A register mask of this page: the page-name parts, else the channel, put in place of "!".
    QString ApplyChannel(const QString& Mask, bool Translate = false) const;
    // The register must be in the frame's letter (else "RegName not found: " and the name); it gets the
    // page's format, and a bit register of a hi-first group goes into the hi-first list.
    void CheckRegName(const QString& Name, bool HasBits);
    // The caption of the frame's language, masks applied.
    QString GetLangCaption(const KV61::TLangRec& LangRec, bool Translate) const;

    TDBMBRegsAutoFill* DBAutoFill;
    TdmKV61_E5P_Config* dmConfig = nullptr;
    QPointer<TdmKV61_E5P_Config> ChildConfig;
    QPointer<TMBLetterAutoFill> DBLetter;
    // The controls the combo tracker governs, per build.
    QList<QPointer<TControl>>* CtlList = nullptr;
    std::vector<std::unique_ptr<QList<QPointer<TControl>>>> CtlObjList;

    std::function<void(TQueryList*, TMBReg*)> FHandleObjProc;
    TQueryList* FHandle_QList = nullptr;
    TQueryList* FCustomRegList = nullptr;
    TNotifyEventList* FEventList = nullptr;
    TStrings* FHiFirstList = nullptr;
    std::uint16_t FChannel = 0;
    KV61::TPageNameRec FPageNameRec;
    QString FLang;
    QString Filter;
    QString FrameParentName;
    bool FAccess = false;

    // The builder the group buttons hand to their dialog.
    TCreateGroupFrameFunc GroupFrameBuilder;

protected:
    // Per-model hooks of the KV61-E58 frame.
    virtual TdmKV61_E5P_Config* NewChildConfig(QObject* AOwner);
    virtual void RunCustomGroup(TCreateGroupRec& Rec, const QString& Caption);
    virtual int FrameHeight() const { return 800; }
    // Called for every register before its control is made; nullptr: no call.
    virtual bool UsesRegUpdateProc() const { return true; }
    virtual void RegUpdateProc(TMBReg* Reg);
    virtual void RegUpdateEventProc(TWinControl* Group, bool& Found);
    // Whether the channel sets are emptied between groups.
    virtual bool ClearChannelSetsPerGroup() const { return true; }
    // A combo box that may govern the other groups: "DI<n>_Options" of channel 4, 5 or 6, bit 4.
    bool IsTrackerCombo(TControl* Control) const;
    void JoinGovernedList(TWinControl* Group, TControl* Except);

    TControl* fComboTracker = nullptr;
    bool fTrackerInGroup = false;

private:
    void HandleGroupRow(int AButtonID);
    void FillRegNameArray();
    void AssignCorrectFormat(TMBReg* Reg);
    QString GetExpandedStr() const;
    void CreateGroupsByRecords();
    void CreateGroupForControls();
    void ApplyFontSizes(const KV61::TControlList& Controls);
    void AddButons_From_IDList(const KV61::TControlList& Controls);
    void SetControlsDisabledProp(const KV61::TControlList& Controls);
    // The register-name entry each made control belongs to (-1: none).
    QList<int> EntryIndexes(const KV61::TControlList& Controls) const;
    void CreateGroupButtons();
    void CreateGroupButton(int ButtonID, TLongRec Shift);
    void ShowButtonDialog(QObject* Sender);
    void Set_Char_Type_Hint(QObject* Control);
    void Set_Char_Type_Hint_Value(TControl* Control);
    bool LiesOnTreePage() const;
    // The value of the first control of Source Target Level's "I" or "T" setting: a spin edit's value, else -1.
    double StageValue(const QString& Letter) const;

    KV61::TGroupDataList GrpList;
    KV61::TGroupDataList BtnList;
    std::map<int, TSmallBound> BoundsDic;
    QPointer<TWinControl> AGroup;
    QPointer<TWinControl> FGroupParent;
    // Register name -> item ID, for items with a dialog button.
    QHash<QString, int> IDList;
    KV61::TSpecialChannels RegNameDisChs;
    QStringList RegNameArray;
    QStringList CaptionArray;
    KV61::TGroupInfoRec InfoRec;
    KV61::TGroupItemRec ItemRec;
    QList<int> fButtonIDs;
    TRegsListContainer* FCont = nullptr;
    TNotifyEvent FOnControlChange;
    QList<QPair<QPointer<TControl>, std::function<void(QObject*)>>> fCaptionKeepers;
};

// Builds APage's frame when the page's name identifies one tab with groups; nothing otherwise. The
// record's SpecialControl receives the frame's combo tracker.
void CreateGroupFrame(TdmKV61_E5P_Config* AConfig, TWinControl* APage, TMBLetterAutoFill* ALetter,
                      TCreateGroupRec& AGroupRec, TStrings* AHiFirstList);

// The same for a frame class of a model.
template <class TFrameClass> TfrmKV61_E5P_Cfg_DI3* NewGroupFrame(QObject* AOwner, TdmKV61_E5P_Config* AConfig)
{
    return new TFrameClass(AOwner, AConfig);
}
using TNewGroupFrameFunc = TfrmKV61_E5P_Cfg_DI3* (*)(QObject*, TdmKV61_E5P_Config*);
void CreateGroupFrameOfClass(TNewGroupFrameFunc NewFrame, const TCreateGroupFrameFunc& Builder,
                             TdmKV61_E5P_Config* AConfig, TWinControl* APage, TMBLetterAutoFill* ALetter,
                             TCreateGroupRec& AGroupRec, TStrings* AHiFirstList);

namespace KV61E5P {
// The unit's expressions, made once per package.
const QRegularExpression& DigitsRegEx();
const QRegularExpression& DIOptionsRegEx();
// The controls a combo tracker governs, from its Tag.
QList<QPointer<TControl>> GovernedControls(const TControl* Tracker);
// The register of a ZNZ number spin edit paired with its list combo (whose Tag names the spin edit).
TMBReg* ZNZNumberReg(const TControl* NumberEdit);
} // namespace KV61E5P
