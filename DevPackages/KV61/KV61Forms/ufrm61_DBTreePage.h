#pragma once

// The tree page bound to the registers of a KV61 or KV24 device: every settings, configuration and
// paged measurement view of these device windows. It fills a register group from the model database,
// keeps one register container per page, reads everything once and then only the page on screen,
// writes the registers whose controls changed and reads them back, keeps the Save button in step and
// asks for the device password before a guarded page may be edited.

#include "KV61/KV61Forms/Units/uKV61_Types.h"
#include "KV61/KV61Forms/Units/uRegsListContainer.h"
#include "KV61/KV61Forms/ufrm61_TreePage.h"

#include "Events.h"
#include "TMBClient.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QObject;
class TDBMBRegsAutoFill;
class TFDConnection;
class TKV61Common_Info;
class TKV61_Password;
class TMBLetter;
class TMBLetterAutoFill;
class TMBReg;
class TMBRegs;
class TMBRegTypeNumber;
class TMBTypeInfo;
class TQueryList;
class TStrStrDictionary;
class TStringList;
class TWinControl;

// Called for a control that writes no register while export captions are collected: the page's Tag,
// the control, the group's registers, the dictionary and the caption; True when it added something.
using TExportCaptionFunc = std::function<bool(int Tag, QObject* Control, const TMBRegs* Regs,
                                              TStrStrDictionary* Dic, const QString& Value)>;

class Tfrm61_DBTreePage : public Tfrm61_TreePage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit Tfrm61_DBTreePage(QObject* AOwner = nullptr);
    ~Tfrm61_DBTreePage() override;

    TDBMBRegsAutoFill* DBAutoFill;
    TMBLetterAutoFill* DBLetter;

    // Called after every value change of a control of the active page.
    TNotifyEvent OnCustomValueChange;
    TNotifyEvent OnFirstActive;
    // Whether Init loads the page options.
    bool LoadOptionsList = true;
    // Suppresses the handling of completed reads and the save-status update.
    bool DisableEvents = false;
    // Captions of the top-level tree nodes: lines of an initial node text, "=" and the caption.
    TStringList* sthCaptions;
    // The page's options, from the storage at Init.
    TQueryList* OptionsList;
    // The page list's proxy for descendants that build pages at run time.
    std::shared_ptr<IPageListProxy> PageListProxy;
    // Controls of the active page with their registers, for saving or loading control values.
    TStringList* RegObjList;

    // --- hooks of the descendants, continuing the tree page's order ---
    QString GetTranslation(const QString& Text) override;
    void UpdateActiveFields() override;
    bool AddPageForPasswordCheck() override;
    virtual void WriteToDevActiveRegs();
    virtual bool NeedByteSwap() { return true; }
    virtual void AfterReadActiveRegs();
    virtual void AfterReadAllRegs();
    virtual void CollectChildRegNames(TWinControl* Parent, TStrings* List);
    virtual std::uint32_t GetSetRegValueFunc(TMBReg* Reg, std::uint32_t Value, bool Reading);
    virtual void CreateGroupsForAllPages() {}
    virtual void CreateRunTimeComponents() {}
    virtual QString GetTabName();
    virtual void Init(TKV61Common_Info* Info);

    // --- the page frame ---
    void FirstActive() override;
    void FirstActiveEx(const QString& PageName);
    void KVUpdate() override;
    bool IsChange() override;
    void SaveChange() override;

    bool WasActive() const { return fWasActive; }
    bool IsBusy() const { return fIsBusy; }
    bool DataSaved() const { return fDataSaved; }
    TNotifyEventList* EventList() { return &fEventList; }
    TKV61Common_Info* Info() const;
    QString ActivePagePath() const { return fActivePagePath; }
    QString ActivePageName() const { return fActivePageName; }
    int RegWriteCount() const { return fRegWriteCount; }
    // Flags a descendant keeps for the save under way; a finished or new save clears them.
    std::uint32_t CustomFlags() const { return fCustomFlags; }
    void SetCustomFlags(std::uint32_t Value) { fCustomFlags = Value; }
    TRegsListContainers* Containers() { return &fRLContainers; }
    TRegsListContainer* ContainerOf(const QObject* Page) const;

    void MarkCurrentPage();
    void MakePagesScrollable();
    void LoadActivePage(const QString& PageName);
    void SaveActivePage();
    // The owned component named PageName, else the first page; with DoFindMatch a page is also shown
    // through its tree node.
    QObject* ActivatePageByName(const QString& PageName, bool DoFindMatch);
    const TMBRegPtrList* GetRegsListByPage(const QObject* Page) const;
    void WriteBinValuesByRegNames(const QStringList& RegNames);
    void WriteBinValuesByRegNames(const QString& RegNames, const QString& Delimiters);
    // The bytes a text register gets from a register edit: the text cut to the register's bytes, in the
    // device's character coding, blank-padded; empty (IsChange False) for any other sender or no text.
    static TBytes GetWriteInfoBytes(QObject* Sender, const TMBReg* Reg, bool& IsChange, int Encoding);
    TMBRegTypeNumber* AddRegTypeNumber(const QString& TypeName);
    TMBRegTypeNumber* AssignTypeNameOfTypeNumReg(TMBReg* Reg, const QString& TypeName);
    // Captions of the registers of Node's page (Node nullptr: the selected node) into Dic.
    void AddExportCaptionsDef(TTreeNode* Node, TStrStrDictionary* Dic, const QString& Value);
    void AddExportCaptions(TTreeNode* Node, TStrStrDictionary* Dic, const QString& Value,
                           const TExportCaptionFunc& ExtraFunc, int ExtraFuncOption);
    // Every page's registers captioned "tab sheet|top node|group|leaf node".
    void CollectExportCaptions(TStrStrDictionary* Dic, const QString& TabSheetCaption,
                               const QString& GroupName, bool DoClear, const TExportCaptionFunc& ExtraFunc,
                               bool OnlyExtraFunc);
    bool CheckPasswordWithDialog(bool ReadPassword, const std::function<void(TKVPassword*)>& AfterPasswordCheck);
    // Tells Host the outcome of the page's password check (message WM_KV61_PSWD_CHECK), then runs
    // AfterProc when access is granted; a page without a password object does neither.
    void CheckPasswordWithDlgAndMessage(QObject* Host, const std::function<void()>& AfterProc);
    void AssignOnChangeEvents();

    // --- reading and writing ---
    void ReadAllRegsOnActivePage();
    int GetChanelID();
    void UpdateSaveStatus();
    void ClearSaveStatus();
    void AddRegAsHiFirst(const QString& RegName);
    bool IsRegHiFirst(const QString& RegName) const;
    void WriteBinValues(const QString& RegName);
    bool WriteBinValuesByPageName(const QString& PageName);
    void LoadPagesForBinValues();
    void AddLangTranslations();
    void LoadActivePageName();
    void SaveActivePageName();
    void FillAllRegNames();
    void FillPageRegNames();
    void ResetPageRegNames(QObject* Page, TWinControl* Parent, TStrings* List, bool DoFind, bool DoClear);
    void InitPageWithRegNames(QObject* Page, TMBLetter* Letter, const QStringList& RegNames, bool DoFind,
                              bool DoClear);
    void AddChangedRegsFast(QObject* Page);
    // The channel of the active page is set on the auto-fill and its group reads everything.
    void ResolveActiveRegs();
    void AddTreeViewNodesFast();
    void AddTreeViewPages();
    void DoLoadOptionsList(TKV61Common_Info* Info);
    // --- control values ---
    void AddActiveKVControls(bool OnlyChanged);
    void UpdateValuesOfKVControls(bool DoSave);
    void SaveValuesOfKVControls();
    void LoadValuesOfKVControls();
    void AddRegNamesFromPage(TWinControl* Page, TStrStrDictionary* Dic, const QString& Value,
                             const TExportCaptionFunc& ExtraFunc);
    void AddRegNamesAndCaptionsFromPage(TWinControl* Page, TStrStrDictionary* Dic,
                                        const QStringList& Captions, const QString& Value,
                                        const TExportCaptionFunc& ExtraFunc);
    // The wait thread of a save, stopped when the save ends.
    void SetWaitingThread(QObject* Thread) { fWaitingThread = Thread; }

    // --- station and feeder names ---
    void FillUserInfoRecs();
    KV61::TUserInfoRec* GetUserInfoRecPtr(std::uint32_t Address);
    int NeedUpdateUserInfoCount() const;
    void ClearUserInfoStatus();
    void UpdateUserDevInfoInMainApp();
    void SetClientWriteEvent(bool On);
    void OnUserInfoWrite(TMBClient* Client, TServerReply Reply, std::uint8_t Function, std::uint32_t Address,
                         const TBytes& Data, TLetterOwner UserData);

    // --- handlers ---
    void DBLetterReadAllRegs(TMBLetter* Sender);
    void DBLetterReadActiveRegs(TMBLetter* Sender);
    void DBLetterExeptionAnswer(TMBLetter* Sender, std::uint8_t MBFunction);
    void DBLetterNoneAnswer(TMBLetter* Sender, std::uint8_t MBFunction);
    void OnWriteRegSaveEvent(TMBLetter* Letter, TMBReg* Reg);
    void OnValueChange(QObject* Sender);
    void SaveChangeEvent(QObject* Sender);
    void btnLoadClick(QObject* Sender);
    void FrameExit(QObject* Sender);
    void pgPageListChange(QObject* Sender);

protected:
    void InitFrame(TMBClient* Client, TMBTypeInfo* TypeInfo, TFDConnection* Connection);
    QString ActivePathSection() { return GetTabName(); }
    void UpdateButtons();
    void LoadFormCaptions();
    TKV61_Password* PagePassword();

private:
    TJvStandardPage* ActiveStdPage() const;
    TRegsListContainer* ActiveContainer() const;
    QString Storage(const QString& Section, const QString& Key) const;

    void AddRegNamesOfPage(TWinControl* Page, TStrStrDictionary* Dic, const QString& Value,
                           const TExportCaptionFunc& ExtraFunc, bool SkipRegister);

    std::unique_ptr<TStringList> fTemp;
    std::unique_ptr<TStringList> fCaptions;
    std::unique_ptr<TQueryList> fOptionsList;
    std::unique_ptr<TStringList> fRegObjList;
    QPointer<QObject> fWaitingThread;
    bool fOnlyExtraFunc = false;
    std::unique_ptr<TStringList> fPagesForBinValues;
    std::unique_ptr<TStringList> fHiFirstRegList;
    TRegsListContainers fRLContainers;
    TNotifyEventList fEventList;
    std::vector<KV61::TUserInfoRec> fUserInfoRecs;
    TRegsListContainer* fActiveCont = nullptr;
    QPointer<TKV61Common_Info> fInfo;
    QPointer<TMBClient> fWriteClient;
    QString fActivePageName;
    QString fActivePagePath;
    int fRegWriteCount = 0;
    std::uint32_t fCustomFlags = 0;
    bool fWasActive = false;
    bool fIsBusy = false;
    bool fUseActivePage = false;
    bool fDataSaved = true;
};

namespace KV61 {

// Page1's password check, then Page2's (when given), then AfterProc; each granted check posts
// WM_KV61_PSWD_CHECK to Host. A refused check stops the chain.
void CheckPasswordForPages(Tfrm61_DBTreePage* Page1, Tfrm61_DBTreePage* Page2, QObject* Host,
                           const std::function<void()>& AfterProc);

// Adds Control's register (a bit register's bit as "name@bit") to Dic with Value, unless the key is
// there; False when the control writes no register. AddBitSuffix not empty: "name&bit" instead.
bool AddRegNameAndBitNumByControl(QObject* Control, const TMBRegs* Regs, TStrStrDictionary* Dic,
                                  const QString& Value, const QString& AddBitSuffix, bool SkipRegister);

} // namespace KV61
