/*
 * Ties a tree of device pages to Modbus registers: it reads the registers of the page on show,
 * tracks edits and writes them back on a save. Init binds the letter to client, types and database
 * and loads the stored settings; FirstActive then prepares the page containers, and the first full
 * read switches later reads to the active page. Answers come back through callbacks, which release
 * fIsBusy and, during a save, work off the write count and the address list of the container in
 * fActiveCont. Stored texts and device data are reached through fInfo, which may be null.
 */
#include "KV61/KV61Forms/ufrm61_DBTreePage.h"

#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uJVUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/Units/uKV61_Messages.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "KV61/KV61Forms/Units/uKV61_Password.h"
#include "KV61/KV61Forms/Units/uStrDict.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "JvPageList.h"
#include "MBRegTypeCollections.h"
#include "MBRegTypeItems.h"
#include "Messages.h"
#include "ObjectHandles.h"
#include "QueryList.h"
#include "StdCtrls.h"
#include "TKVEdit.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "TMiscUtils.h"
#include "TStrings.h"
#include "TreeView.h"
#include "uDBAutoFill.h"
#include "uKVControlsLib.h"
#include "uKVLib.h"
#include "uKVPassword.h"
#include "uLanguage.h"
#include "uMBLetters.h"
#include "uWaitProcs.h"

#include <algorithm>

namespace {

// Loading and saving the last page's name must use the same key, or the choice is lost between
// sessions.
const QString ActiveTabSheetKey = QStringLiteral("ActiveTabSheet");

// Bracket of the tree page's update suppression.
class TUpdateSuppression
{
public:
    explicit TUpdateSuppression(Tfrm61_TreePage* Page) : fPage(Page) { fPage->DisableUpdatePage(); }
    ~TUpdateSuppression() { fPage->EnableUpdatePage(); }
    // A copy would enable updates a second time for a single disable, so the bracket cannot be
    // copied.
    TUpdateSuppression(const TUpdateSuppression&) = delete;
    TUpdateSuppression& operator=(const TUpdateSuppression&) = delete;

private:
    // Not owned; the page has to outlive the bracket, whose destructor calls it.
    Tfrm61_TreePage* fPage;
};

// The registers a write completion covers. A multiple-register write answers with the count it
// wrote (a big-endian word), not with the data; a single-register write echoes its two bytes.
std::uint32_t WrittenRegisters(std::uint8_t Function, const TBytes& Data)
{
    // The casts through uint8_t keep a byte of 0x80 or more from being sign-extended. The bytes
    // 0x01 0x02 give 1 * 256 + 2 = 258 registers.
    if (Function == 16 && Data.size() == 2)
        return (std::uint32_t(std::uint8_t(Data[0])) << 8) | std::uint8_t(Data[1]);
    // An echo of two bytes gives 1 register. Empty data gives 0, which leaves the address computed
    // by the caller unchanged.
    return std::uint32_t(Data.size() / 2);
}

} // namespace

Tfrm61_DBTreePage::Tfrm61_DBTreePage(QObject* AOwner)
    : Tfrm61_TreePage(AOwner), fTemp(std::make_unique<TStringList>()),
      fCaptions(std::make_unique<TStringList>()), fOptionsList(std::make_unique<TQueryList>()),
      fRegObjList(std::make_unique<TStringList>()), fPagesForBinValues(std::make_unique<TStringList>()),
      fHiFirstRegList(std::make_unique<TStringList>())
{
    SetName(QStringLiteral("frm61_DBTreePage"));
    // These are plain views of lists owned by the unique_ptr members: valid for the life of the
    // page and not to be deleted through these pointers.
    sthCaptions = fCaptions.get();
    OptionsList = fOptionsList.get();
    RegObjList = fRegObjList.get();
    SetBounds(Left(), Top(), 741, 477);
    // Sorting goes together with the duplicate rule, so that adding a register name again leaves
    // one entry.
    fHiFirstRegList->SetSorted(true);
    fHiFirstRegList->SetDuplicates(TDuplicates::dupIgnore);

    DBLetter = new TMBLetterAutoFill(this);
    DBLetter->SetName(QStringLiteral("DBLetter"));
    DBLetter->SetMaxHole(0);
    DBLetter->SetChanelID(0);
    DBLetter->OnReadAllRegs = [this](TMBLetter* Sender) { DBLetterReadAllRegs(Sender); };
    DBLetter->OnExeptionAnswer = [this](TMBLetter* Sender, std::uint8_t F) { DBLetterExeptionAnswer(Sender, F); };
    DBLetter->OnNoneAnswer = [this](TMBLetter* Sender, std::uint8_t F) { DBLetterNoneAnswer(Sender, F); };
    // A register write of the group counts towards the end of a save; the error of a write with no
    // save under way goes to the application's handler, never through the event loop.
    DBLetter->OnWriteReg = [this](TMBLetter* Sender, TMBReg* Reg) {
        Guarded([&] { OnWriteRegSaveEvent(Sender, Reg); });
    };

    DBAutoFill = new TDBMBRegsAutoFill(this);
    DBAutoFill->SetName(QStringLiteral("DBAutoFill"));
    DBAutoFill->SetMBLetter(DBLetter);
    // ResolveActiveRegs replaces this channel with the tag of the page on show before it reads.
    DBAutoFill->SetChanelID(-1);
    DBAutoFill->SetChanelIDMask(QStringLiteral("%d"));

    btnSave->SetOnClick(TNotifyEvent(this, &Tfrm61_DBTreePage::SaveChangeEvent));
    btnLoad->SetVisible(false);
    btnLoad->SetOnClick(TNotifyEvent(this, &Tfrm61_DBTreePage::btnLoadClick));
    pgPageList->SetOnChange(TNotifyEvent(this, &Tfrm61_DBTreePage::pgPageListChange));
}

// Out of line: the guarded pointer needs the complete class, which the header only declares.
TKV61Common_Info* Tfrm61_DBTreePage::Info() const { return fInfo; }

Tfrm61_DBTreePage::~Tfrm61_DBTreePage()
{
    // The client is not owned by the page, so a handler left in its write list could call into a
    // destroyed object.
    SetClientWriteEvent(false);
    // An exception that leaves a destructor ends the program, hence the guard around the storage
    // write.
    Guarded([this] { SaveActivePageName(); });
    // The callbacks capture this page, and the letter is not deleted in this body. They are
    // emptied here so that none runs once the members they use are gone.
    DBLetter->OnWriteReg = {};
    DBLetter->OnReadAllRegs = {};
    DBLetter->OnExeptionAnswer = {};
    DBLetter->OnNoneAnswer = {};
}

// ---------------------------------------------------------------------------------------------------
// Hooks

QString Tfrm61_DBTreePage::GetTranslation(const QString& Text)
{
    // Text without device info comes back unchanged. FirstActiveEx compares the result with the
    // original to tell whether there is a translation at all.
    return fInfo ? fInfo->GetLangTranslation(Text) : Text;
}

void Tfrm61_DBTreePage::UpdateActiveFields()
{
    Tfrm61_TreePage::UpdateActiveFields();
}

// Joins the page to the device's password. False means there was nothing to join: a key below 1,
// no device info or no password object, and in the last case the key is already stored in fInfo.
// Both password checks below open their dialog only on true.
bool Tfrm61_DBTreePage::AddPageForPasswordCheck()
{
    const int key = GetKVPasswordKey();
    if (key < 1 || !fInfo) return false;
    fInfo->KVPasswordKey = key;
    TKV61_Password* password = fInfo->GetKVPassword();
    if (!password) return false;
    password->AddPage(this);
    return true;
}

// Writes through the container SaveChange has chosen, not through whatever page is on show by now.
// Values pass through GetSetRegValueFunc, which here returns them as they are.
void Tfrm61_DBTreePage::WriteToDevActiveRegs()
{
    if (!fActiveCont) return;
    fActiveCont->WriteToDevAllControls(DBLetter, [this](TMBReg* Reg, std::uint32_t Value, bool Reading) {
        return GetSetRegValueFunc(Reg, Value, Reading);
    });
}

void Tfrm61_DBTreePage::CollectChildRegNames(TWinControl* Parent, TStrings* List)
{
    KV61::SaveChildRegNamesToList(Parent, List, QStringLiteral("RegName"), true);
}

std::uint32_t Tfrm61_DBTreePage::GetSetRegValueFunc(TMBReg*, std::uint32_t Value, bool)
{
    return Value;
}

QString Tfrm61_DBTreePage::GetTabName()
{
    return Name();
}

// ---------------------------------------------------------------------------------------------------
// Start

void Tfrm61_DBTreePage::InitFrame(TMBClient* Client, TMBTypeInfo* TypeInfo, TFDConnection* Connection)
{
    // Each of the three can be null: Init passes null for the client without device info, and for
    // the other two without a register map.
    DBAutoFill->SetDBConnection(Connection);
    DBLetter->SetClient(Client);
    DBLetter->Regs()->SetMBTypeInfo(TypeInfo);
}

// The result is empty without device info, which the loaders below treat as nothing to apply.
QString Tfrm61_DBTreePage::Storage(const QString& Section, const QString& Key) const
{
    return fInfo ? KV61::LoadStrFromStorage(fInfo, Section, Key, QChar()) : QString();
}

void Tfrm61_DBTreePage::Init(TKV61Common_Info* Info)
{
    // Has to be set before the loading steps, because Storage reads through it.
    fInfo = Info;
    TKV61_ModBusMap* map = Info ? Info->ModBusMap() : nullptr;
    InitFrame(Info ? Info->Client : nullptr, map ? map->ti : nullptr, map ? map->DBCon : nullptr);
    fActivePagePath = ActivePathSection() + QLatin1Char('\\') + ActiveTabSheetKey;
    LoadActivePageName();
    UpdateButtons();

    // While the bracket lives, pgPageListChange stops after the base handler, so building
    // components and setting texts does not start reads from the device.
    TUpdateSuppression bracket(this);
    if (LoadOptionsList) DoLoadOptionsList(Info);
    CreateRunTimeComponents();
    FillInitNodeNames();
    FillAllRegNames();
    LoadPagesForBinValues();
    // An owner named Main and a page named P1 give the section Main.P1; without an owner the
    // section is P1 alone.
    const QString common = Storage(Owner() ? Owner()->objectName() + QLatin1Char('.') + Name() : Name(),
                                   QStringLiteral("sthCommon.Strings"));
    if (!common.isEmpty()) sthCommon->SetText(common);
    LoadFormCaptions();
}

void Tfrm61_DBTreePage::LoadFormCaptions()
{
    if (!KVLib || !KVLib->Lang()) return;
    // The family's texts first, then those of the device's own package.
    KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KV61Forms"), QStringLiteral("-"), this);
    const QString alias = fInfo ? fInfo->AliasName() : QString();
    if (!alias.isEmpty()) KVLib->Lang()->LangLoadFormCaptions(alias, QStringLiteral("-"), this);
}

// Lets the save button take over the place of the hidden load button. With Save at 10 and Load at
// 100, 80 wide, the right edge is 180 and Save becomes 170 wide. It stays disabled until
// UpdateSaveStatus finds a changed value.
void Tfrm61_DBTreePage::UpdateButtons()
{
    const int right = btnLoad->Left() + btnLoad->Width();
    btnLoad->SetVisible(false);
    btnSave->SetWidth(right - btnSave->Left());
    btnSave->SetEnabled(false);
}

void Tfrm61_DBTreePage::FillAllRegNames()
{
    DBAutoFill->FillRegs();
}

void Tfrm61_DBTreePage::FillPageRegNames()
{
    // Gives the pages the containers that ContainerOf later looks up by object name.
    for (int i = 0; i < pgPageList->PageCount(); ++i)
        fRLContainers.AddContainerWithRegNames(pgPageList->Pages(i), DBLetter, true, false);
}

void Tfrm61_DBTreePage::LoadActivePageName()
{
    fActivePageName = Storage(ActivePathSection(), ActiveTabSheetKey);
}

void Tfrm61_DBTreePage::SaveActivePageName()
{
    // A page that was never activated has only loaded the stored name or none, so it must not
    // write it back.
    if (fInfo && fWasActive) KV61::SaveStrToStorage(fInfo, ActivePathSection(), ActiveTabSheetKey, fActivePageName);
}

void Tfrm61_DBTreePage::LoadPagesForBinValues()
{
    // The text holds lines of the form page=registers, such as P1=R1, R2, from which
    // WriteBinValuesByPageName takes the registers of a page. Clearing first keeps a repeated load
    // from mixing old and new lines.
    fPagesForBinValues->Clear();
    const QString text = Storage(QStringLiteral("PagesForBinValues"), Name());
    if (!text.isEmpty()) fPagesForBinValues->SetText(text);
}

void Tfrm61_DBTreePage::AddLangTranslations()
{
    if (!fInfo) return;
    const QString lang = KVLib ? KVLib->LangIdent() : QString();
    // For a page P and the language en the section is Translations.P.en, and ShortTrans.P.en for
    // the short texts. The flag passed along keeps the two kinds apart in fInfo.
    const QString full = Storage(QStringLiteral("Translations.") + Name() + QLatin1Char('.') + lang,
                                 QStringLiteral("Strings"));
    if (!full.isEmpty()) fInfo->AddLangTranslations(full, false);
    const QString shortText = Storage(QStringLiteral("ShortTrans.") + Name() + QLatin1Char('.') + lang,
                                      QStringLiteral("Strings"));
    if (!shortText.isEmpty()) fInfo->AddLangTranslations(shortText, true);
}

void Tfrm61_DBTreePage::FirstActive()
{
    // Links and groups come first, so that they exist when FirstActiveEx chooses a page. The
    // station and feeder registers are looked up last, after the page containers have been set up.
    ReplaceNodesTextAndSetLinks();
    CreateGroupsForAllPages();
    FirstActiveEx(QString());
    FillUserInfoRecs();
}

// Does its work once. fWasActive is set only near the end, so a call made while updates are
// disabled leaves it false and a later call can still complete the activation. An empty PageName
// selects the page remembered from storage.
void Tfrm61_DBTreePage::FirstActiveEx(const QString& PageName)
{
    if (fWasActive) return;
    Tfrm61_TreePage::FirstActive();
    if (UpdatePageDisabled()) return;
    {
        TUpdateSuppression bracket(this);
        FillPageRegNames();
        AddLangTranslations();
        if (fInfo) {
            // The first texts of the nodes in the device's language.
            TStringList captions;
            // Translations are collected first and applied in a second loop, so that this pass
            // reads only texts that have not been replaced yet.
            for (int i = 0; i < pgTreeView->Items()->Count(); ++i) {
                const QString text = pgTreeView->Items()->Item(i)->Text();
                const QString translated = GetTranslation(text);
                if (translated != text) captions.Add(text + QLatin1Char('=') + translated);
            }
            for (int i = 0; i < captions.Count(); ++i) {
                TTreeNode* node = GetNodeByInitName(captions.Names(i));
                if (node) node->SetText(captions.ValueFromIndex(i));
            }
        }
        // Runs after the translations, so it meets node texts that are already in the device's
        // language.
        if (sthCaptions->Count() > 0) ReplaceTextOfTreeNodes(sthCaptions);
        // The first read has to cover all registers of the letter; AfterReadAllRegs turns
        // page-wise reading on.
        fUseActivePage = false;
        LoadActivePage(PageName);
        AssignOnChangeEvents();
    }
    MarkCurrentPage();
    // Set before the event, so that a handler which calls KVUpdate gets a read instead of being
    // turned away.
    fWasActive = true;
    if (OnFirstActive.Assigned()) OnFirstActive(this);
}

// The name is taken from the argument, then from storage, then from the page of the first tree
// node. Only the last of these is put into fActivePageName. If no name results, ActivatePageByName
// falls back to the first page.
void Tfrm61_DBTreePage::LoadActivePage(const QString& PageName)
{
    QString name = PageName.isEmpty() ? fActivePageName : PageName;
    if (name.isEmpty() && pgTreeView->Items()->Count() > 0) {
        const int index = TJvPageListTreeView::PageIndexOf(pgTreeView->Items()->Item(0));
        if (index >= 0 && index < pgPageList->PageCount()) {
            name = pgPageList->Pages(index)->Name();
            fActivePageName = name;
        }
    }
    ActivatePageByName(name, true);
}

// The name is looked up among all components, and an unknown or empty one falls back to the first
// page, so the result is null only when the lookup fails and there are no pages. With DoFindMatch
// false nothing is activated and the call is a plain lookup.
QObject* Tfrm61_DBTreePage::ActivatePageByName(const QString& PageName, bool DoFindMatch)
{
    QObject* found = nullptr;
    if (!PageName.isEmpty()) found = FindComponent(PageName);
    if (!found && pgPageList->PageCount() > 0) found = pgPageList->Pages(0);
    auto* page = qobject_cast<TJvStandardPage*>(found);
    if (DoFindMatch && page) {
        const int index = page->PageIndex();
        // Selecting the node may already have switched the page, so the page is set directly only
        // if it is not active yet, for example when no node matches it.
        if (TTreeNode* node = FindMatchingNodeFast(index)) node->SetSelected(true);
        if (pgPageList->ActivePage() != page) pgPageList->SetActivePage(page);
    }
    return found;
}

// Only remembers the name; the destructor puts it into storage through SaveActivePageName. Without
// device info, register map or page the remembered name becomes empty.
void Tfrm61_DBTreePage::SaveActivePage()
{
    TJvStandardPage* page = ActiveStdPage();
    fActivePageName = fInfo && fInfo->ModBusMap() && page ? page->Name() : QString();
}

void Tfrm61_DBTreePage::MarkCurrentPage()
{
    if (IsPageMarked()) return;
    UpdateCurrentPage(true, true);
    MarkPageAsActive(true);
}

void Tfrm61_DBTreePage::MakePagesScrollable()
{
    for (int i = 0; i < pgPageList->PageCount(); ++i)
        KV61::PutChildrenInScrollableArea(pgPageList->Pages(i), 20);
}

TJvStandardPage* Tfrm61_DBTreePage::ActiveStdPage() const
{
    return pgPageList->ActivePage();
}

// Containers are keyed by object name, so a page renamed after its container was added is no
// longer found. Callers must expect null.
TRegsListContainer* Tfrm61_DBTreePage::ContainerOf(const QObject* Page) const
{
    return Page ? fRLContainers.GetContainer(Page->objectName()) : nullptr;
}

TRegsListContainer* Tfrm61_DBTreePage::ActiveContainer() const
{
    return ContainerOf(ActiveStdPage());
}

// The result points into the container and stays valid only as long as that container does; a page
// without one gives null, not an empty list.
const TMBRegPtrList* Tfrm61_DBTreePage::GetRegsListByPage(const QObject* Page) const
{
    TRegsListContainer* c = ContainerOf(Page);
    return c ? &c->RegsList : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Reading

void Tfrm61_DBTreePage::KVUpdate()
{
    // A refresh that falls into a running read or save is dropped, not queued; the next call tries
    // again.
    if (fWasActive && !fIsBusy) ReadAllRegsOnActivePage();
}

void Tfrm61_DBTreePage::ReadAllRegsOnActivePage()
{
    // The flag is normally released by the callback that brings the answer. The exits for an empty
    // list send no request and so get no answer, which is why they release it themselves.
    fIsBusy = true;
    if (fUseActivePage) {
        TRegsListContainer* c = ActiveContainer();
        // A register whose control holds an edit not saved yet is not read again: the refresh would
        // put the relay's value over the user's.
        TMBRegList regs = c ? c->RegsWithoutChange() : TMBRegList(); // the group sorts what it is given
        if (regs.isEmpty()) {
            fIsBusy = false;
            return;
        }
        DBLetter->ReadRegs(regs);
        return;
    }
    if (DBLetter->Regs()->Count() == 0) {
        fIsBusy = false;
        return;
    }
    DBLetter->ReadAllRegs();
}

void Tfrm61_DBTreePage::DBLetterReadAllRegs(TMBLetter*)
{
    if (DisableEvents) return;
    if (fWasActive) {
        // The flag still tells which kind of read was asked for, as AfterReadAllRegs changes it
        // only while handling this answer. The first answer therefore takes the full route and
        // later ones the page route.
        if (fUseActivePage)
            AfterReadActiveRegs();
        else
            AfterReadAllRegs();
    }
    fIsBusy = false;
}

void Tfrm61_DBTreePage::DBLetterReadActiveRegs(TMBLetter*)
{
    AfterReadActiveRegs();
}

// An error answer ends the wait just as data does, and so does a missing answer below. Otherwise
// KVUpdate would turn away later refreshes.
void Tfrm61_DBTreePage::DBLetterExeptionAnswer(TMBLetter*, std::uint8_t)
{
    fIsBusy = false;
}

void Tfrm61_DBTreePage::DBLetterNoneAnswer(TMBLetter*, std::uint8_t)
{
    fIsBusy = false;
}

void Tfrm61_DBTreePage::AfterReadAllRegs()
{
    UpdateSaveStatus();
    fUseActivePage = true;
    // The password dialog is offered only now that the first full read is in. The outcome is not
    // needed here: reading goes on either way.
    CheckPasswordWithDialog(true, nullptr);
}

void Tfrm61_DBTreePage::AfterReadActiveRegs()
{
    SetClientWriteEvent(false);
    UpdateSaveStatus();
    // The count is -1 while no container has been chosen for a write, so the test asks for more
    // than zero, not for non-zero. The main application is told only if a station or feeder name
    // is among the changed registers.
    if (NeedUpdateUserInfoCount() > 0) {
        UpdateUserDevInfoInMainApp();
        ClearUserInfoStatus();
    }
    ClearSaveStatus();
}

void Tfrm61_DBTreePage::btnLoadClick(QObject*)
{
    DisableEvents = true;
    KVUpdate();
    DisableEvents = false;
}

int Tfrm61_DBTreePage::GetChanelID()
{
    // The page's Tag serves as its channel number; without an active page the channel is 0.
    TJvStandardPage* page = ActiveStdPage();
    return page ? int(page->Tag()) : 0;
}

// ---------------------------------------------------------------------------------------------------
// Save status

bool Tfrm61_DBTreePage::IsChange()
{
    // A page without a container counts as unchanged, which keeps the save button disabled.
    TRegsListContainer* c = ActiveContainer();
    return c && c->IsValueChanged();
}

void Tfrm61_DBTreePage::UpdateSaveStatus()
{
    if (DisableEvents) return;
    btnSave->SetEnabled(IsChange());
    if (TJvStandardPage* page = ActiveStdPage()) ExecuteScriptDef(page->Name(), true, true);
    fIsBusy = false;
}

void Tfrm61_DBTreePage::AssignOnChangeEvents()
{
    // Only controls of the page on show are hooked, so this has to run again after a page switch;
    // pgPageListChange sees to that.
    if (TJvStandardPage* page = ActiveStdPage())
        KV61::AssignEventToChildren(page, QStringLiteral("OnChange"),
                                    TNotifyEvent(this, &Tfrm61_DBTreePage::OnValueChange));
}

void Tfrm61_DBTreePage::OnValueChange(QObject* Sender)
{
    // The button is brought up to date first, so a custom handler already finds the new state.
    UpdateSaveStatus();
    if (OnCustomValueChange.Assigned()) OnCustomValueChange(Sender);
}

void Tfrm61_DBTreePage::ClearSaveStatus()
{
    fDataSaved = true;
    fIsBusy = false;
    // The save paths and an ordinary page read both end here. Resetting the pointer after the stop
    // keeps a second call from stopping the same thread twice.
    if (fWaitingThread) StopLongTaskThread(fWaitingThread);
    fWaitingThread = nullptr;
    fCustomFlags = 0;
}

void Tfrm61_DBTreePage::pgPageListChange(QObject* Sender)
{
    // The base handler runs even while updates are suppressed. Behind the test, the bracket keeps
    // page changes caused by the steps below from running those steps again.
    Tfrm61_TreePage::pgPageListChange(Sender);
    if (UpdatePageDisabled()) return;
    TUpdateSuppression bracket(this);
    AssignOnChangeEvents();
    UpdateSaveStatus();
    MarkCurrentPage();
    SaveActivePage();
    if (fWasActive) ReadAllRegsOnActivePage();
}

void Tfrm61_DBTreePage::FrameExit(QObject*)
{
    SaveActivePage();
}

// ---------------------------------------------------------------------------------------------------
// Writing

void Tfrm61_DBTreePage::SaveChange()
{
    fRegWriteCount = 0;
    fCustomFlags = 0;
    // Stays fixed for the save, so answers are counted against the page that was saved even if
    // another page is opened meanwhile.
    fActiveCont = ActiveContainer();
    if (!fActiveCont) return;
    fDataSaved = false;
    if (fIsBusy) return;
    fIsBusy = true;
    // Counting, byte order and the write handler must be in place before the first write goes out;
    // a write sent earlier would be missing from the count, or its answer would not be seen.
    fActiveCont->EnableWriteCount = true;
    fActiveCont->NeedByteSwap = NeedByteSwap();
    SetClientWriteEvent(true);
    WriteToDevActiveRegs();
    // Nothing was written: the save is over at once.
    if (fActiveCont->WriteCount == 0) {
        SetClientWriteEvent(false);
        ClearSaveStatus();
    }
}

void Tfrm61_DBTreePage::SaveChangeEvent(QObject*)
{
    // Moves the focus away from the edit in use, so that a control which commits its text on
    // losing focus does so before the values are collected.
    if (!hasFocus()) setFocus();
    ClearUserInfoStatus();
    SaveChange();
}

// Counts finished writes against those the container has sent: with three writes the third answer
// disables the button and ends the counting. This does not end the save itself, which
// OnUserInfoWrite does. The exception for a missing container is caught by the guard set up in the
// constructor.
void Tfrm61_DBTreePage::OnWriteRegSaveEvent(TMBLetter*, TMBReg*)
{
    if (!fActiveCont) throw Exception(QStringLiteral("OnWriteRegSaveEvent: Active Container is not assigned"));
    ++fRegWriteCount;
    if (fRegWriteCount == fActiveCont->WriteCount) {
        btnSave->SetEnabled(false);
        fActiveCont->ClearWriteCount();
        fActiveCont->EnableWriteCount = false;
    }
}

void Tfrm61_DBTreePage::SetClientWriteEvent(bool On)
{
    // Removing first means that switching on twice still leaves a single handler. The client
    // registered with is remembered, because fInfo may be null or hold a different client when it
    // is time to remove the handler.
    if (fWriteClient) fWriteClient->OnWriteList.Remove(this);
    fWriteClient = nullptr;
    if (!On || !fInfo || !fInfo->Client) return;
    fWriteClient = fInfo->Client;
    fWriteClient->OnWriteList.Add(this, [this](TMBClient* C, TServerReply R, std::uint8_t F, std::uint32_t A,
                                               const TBytes& D, TLetterOwner O) {
        Guarded([&] { OnUserInfoWrite(C, R, F, A, D, O); });
    });
}

// Decides when a save is over. Address plus count is the first address past the written block: a
// start of 100 with 4 registers gives 104, so the container's entries have to be end addresses of
// this kind. The save lasts until the last entry is gone.
void Tfrm61_DBTreePage::OnUserInfoWrite(TMBClient*, TServerReply Reply, std::uint8_t Function,
                                        std::uint32_t Address, const TBytes& Data, TLetterOwner)
{
    if (Reply != srNormalReply || !fActiveCont) return;
    // A save without read-back still lasts until its last write is answered: a window that closes once
    // the save is over must not drop the writes still queued.
    fActiveCont->RemoveAddress(Address + WrittenRegisters(Function, Data));
    if (!fActiveCont->Addresses().isEmpty()) return;
    // When changed registers are read back, the save is not finished here: the handler stays
    // registered and fIsBusy stays set until the answer to that read.
    if (GetNeedRead() && DBLetter->ChekAllRegsResive() && !fActiveCont->ChangedRegsPtr().isEmpty()) {
        DBLetter->ReadRegsByArray(fActiveCont->ChangedRegsPtr());
        return;
    }
    SetClientWriteEvent(false);
    ClearSaveStatus();
}

// Turns the text of an edit into exactly as many bytes as the register holds. With another kind of
// sender, no register or an empty text, the result is empty and IsChange is false, so an empty
// edit does not blank the register.
TBytes Tfrm61_DBTreePage::GetWriteInfoBytes(QObject* Sender, const TMBReg* Reg, bool& IsChange, int Encoding)
{
    IsChange = false;
    auto* edit = qobject_cast<TKVEdit*>(Sender);
    if (!edit || !Reg || edit->Text().isEmpty()) return {};
    const int n = Reg->CountInByte();
    TBytes bytes;
    KV61::EncodeString(bytes, edit->Text().left(n), Encoding);
    // The text was cut to n characters, but an encoding with several bytes per character can still
    // give more than n bytes.
    if (int(bytes.size()) > n) bytes.resize(std::size_t(n));
    // The rest is filled with spaces: AB in a register of 6 bytes, encoded at one byte per
    // character, becomes the two letters and four spaces.
    while (int(bytes.size()) < n)
        bytes.push_back(32);
    IsChange = true;
    return bytes;
}

// ---------------------------------------------------------------------------------------------------
// Bit registers

void Tfrm61_DBTreePage::AddRegAsHiFirst(const QString& RegName)
{
    fHiFirstRegList->Add(RegName);
}

bool Tfrm61_DBTreePage::IsRegHiFirst(const QString& RegName) const
{
    return fHiFirstRegList->IndexOf(RegName) >= 0;
}

void Tfrm61_DBTreePage::WriteBinValues(const QString& RegName)
{
    fRegWriteCount = 0;
    fActiveCont = ActiveContainer();
    if (!fActiveCont) return;
    bool found = false;
    const std::uint32_t value = KV61::GetValueByRegName(this, DBLetter->Regs(), RegName, found);
    if (!found) return;
    TMBReg* reg = DBLetter->Regs()->GetItemByName(RegName);
    if (!reg) return;
    // Raised before the write, so that its answer already meets the full count. The exits above
    // come earlier, as an unknown register is neither counted nor sent.
    fActiveCont->IncWriteCount();
    TBytes bytes;
    // Modbus words travel high byte first: 0x1234 goes out as 0x12, 0x34. Bits above the lower
    // sixteen are dropped.
    bytes.append(char((value >> 8) & 0xFF));
    bytes.append(char(value & 0xFF));
    DBLetter->WriteReg(reg, 0, bytes);
}

void Tfrm61_DBTreePage::WriteBinValuesByRegNames(const QStringList& RegNames)
{
    TRegsListContainer* c = ActiveContainer();
    if (!c || RegNames.isEmpty()) return;
    // Counts left from an earlier write would keep the number of answers from matching, so the
    // group starts from a cleared count.
    c->ClearWriteCount();
    c->EnableWriteCount = true;
    for (const QString& name : RegNames)
        WriteBinValues(name.trimmed());
}

// Each character of Delimiters separates on its own, and empty pieces are dropped. With a comma
// and a space as delimiters, "R1, R2" gives R1 and R2 with no empty name between them.
void Tfrm61_DBTreePage::WriteBinValuesByRegNames(const QString& RegNames, const QString& Delimiters)
{
    QStringList names;
    QString current;
    for (QChar ch : RegNames) {
        if (Delimiters.contains(ch)) {
            if (!current.isEmpty()) names.append(current);
            current.clear();
        } else {
            current.append(ch);
        }
    }
    // The last name has no delimiter behind it and would be lost without this step.
    if (!current.isEmpty()) names.append(current);
    WriteBinValuesByRegNames(names);
}

// True means that a register list is stored for the page, not that the writes have succeeded. An
// empty name stands for the active page.
bool Tfrm61_DBTreePage::WriteBinValuesByPageName(const QString& PageName)
{
    QString name = PageName;
    if (name.isEmpty())
        if (TJvStandardPage* page = ActiveStdPage()) name = page->Name();
    const QString names = fPagesForBinValues->Values(name);
    if (names.isEmpty()) return false;
    WriteBinValuesByRegNames(names, QStringLiteral(", "));
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Station and feeder names

void Tfrm61_DBTreePage::FillUserInfoRecs()
{
    fUserInfoRecs.clear();
    for (const char* name : {"INFO_Station", "INFO_Fider"}) {
        TMBReg* reg = DBLetter->Regs()->GetItemByName(QString::fromLatin1(name));
        // A device without one of these registers gets a shorter list, so later code must not
        // count on two entries.
        if (!reg) continue;
        KV61::TUserInfoRec rec;
        rec.Reg = reg;
        rec.Lo = std::uint16_t(reg->Adress());
        // Hi is the last address of the register, included: address 200 with 8 registers gives
        // 207. A count of 0 is treated as 1, which makes Hi equal to Lo.
        rec.Hi = std::uint16_t(reg->Adress() + std::uint32_t(std::max(reg->GetRegsCount(), 1)) - 1);
        fUserInfoRecs.push_back(rec);
    }
}

// Only the last address of a record matches, not one inside its range. The pointer leads into
// fUserInfoRecs and is no longer valid after FillUserInfoRecs has run again.
KV61::TUserInfoRec* Tfrm61_DBTreePage::GetUserInfoRecPtr(std::uint32_t Address)
{
    for (KV61::TUserInfoRec& rec : fUserInfoRecs)
        if (rec.Hi == Address) return &rec;
    return nullptr;
}

int Tfrm61_DBTreePage::NeedUpdateUserInfoCount() const
{
    if (!fActiveCont) return -1;
    int count = 0;
    for (const TMBReg* reg : fActiveCont->ChangedRegsPtr()) {
        // Must use the same formula as Hi in FillUserInfoRecs, because the two are compared for
        // equality.
        const std::uint32_t last = reg->Adress() + std::uint32_t(std::max(reg->GetRegsCount(), 1)) - 1;
        for (const KV61::TUserInfoRec& rec : fUserInfoRecs)
            if (rec.Hi == last) {
                ++count;
                break;
            }
    }
    return count;
}

void Tfrm61_DBTreePage::ClearUserInfoStatus()
{
    for (KV61::TUserInfoRec& rec : fUserInfoRecs)
        rec.Status = 0;
}

void Tfrm61_DBTreePage::UpdateUserDevInfoInMainApp()
{
    if (fInfo) fInfo->UpdateUserInfo();
}

// ---------------------------------------------------------------------------------------------------
// Options, page containers and the tree from storage

void Tfrm61_DBTreePage::DoLoadOptionsList(TKV61Common_Info* Info)
{
    // Storage reads through fInfo, so the argument is taken over when none has been set; one
    // already set is kept.
    if (!fInfo) fInfo = Info;
    fOptionsList->Clear();
    const QString text = Storage(Name(), QStringLiteral("Options"));
    if (!text.isEmpty()) fOptionsList->ImportFromStrWithTabs(text, false);
}

void Tfrm61_DBTreePage::ResetPageRegNames(QObject* Page, TWinControl*, TStrings*, bool DoFind, bool DoClear)
{
    if (auto* page = qobject_cast<TWinControl*>(Page))
        fRLContainers.AddContainerWithRegNames(page, DBLetter, DoFind, DoClear);
}

void Tfrm61_DBTreePage::InitPageWithRegNames(QObject* Page, TMBLetter*, const QStringList& RegNames,
                                             bool DoFind, bool DoClear)
{
    if (!Page) return;
    fTemp->Clear();
    for (const QString& name : RegNames)
        fTemp->Add(name);
    QStringList names;
    for (int i = 0; i < fTemp->Count(); ++i)
        names << fTemp->Get(i);
    fRLContainers.AddContainer(Page->objectName(), DBLetter, &names, DoFind, DoClear);
}

void Tfrm61_DBTreePage::AddChangedRegsFast(QObject* Page)
{
    if (TRegsListContainer* c = ContainerOf(Page)) c->InitChangedRegsFast();
}

void Tfrm61_DBTreePage::ResolveActiveRegs()
{
    if (DBAutoFill->RegNameList()->Count() == 0) return;
    // Taken anew on each call, as the channel follows the page on show.
    DBAutoFill->SetChanelID(GetChanelID());
    if (TMBLetter* letter = DBAutoFill->MBLetter()) letter->ReadAllRegs();
}

void Tfrm61_DBTreePage::AddTreeViewNodesFast()
{
    // A tree that already has nodes is left alone. The options must have been loaded before, since
    // a missing LoadTreeView counts as 0 and leaves the tree empty.
    if (pgTreeView->Items()->Count() > 0 ||
        fOptionsList->GetIntValueByKey(QStringLiteral("LoadTreeView"), 0) == 0)
        return;
    const QString text = Storage(Name(), QStringLiteral("TreeView"));
    if (!text.isEmpty()) KV61::SetNodesText(pgTreeView, text);
}

void Tfrm61_DBTreePage::AddTreeViewPages()
{
    if (!PageListProxy) return;
    // Leaves in index order; the list is taken first, as adding pages does not touch the tree.
    QList<TTreeNode*> leaves;
    for (int i = 0; i < pgTreeView->Items()->Count(); ++i)
        if (TTreeNode* node = pgTreeView->Items()->Item(i); node && !node->HasChildren()) leaves.append(node);
    for (TTreeNode* leaf : leaves)
        PageListProxy->AddPage(leaf->Text(), leaf);
}

// ---------------------------------------------------------------------------------------------------
// Number types

TMBRegTypeNumber* Tfrm61_DBTreePage::AddRegTypeNumber(const QString& TypeName)
{
    TKV61_ModBusMap* map = fInfo ? fInfo->ModBusMap() : nullptr;
    if (!map || !map->ti) return nullptr;
    auto* number = dynamic_cast<TMBRegTypeNumber*>(DBAutoFill->LoadType(rtNum, TypeName, map->ti));
    if (number && number->Name() != TypeName) {
        // The model has no such type: the blank entry the load appended goes again.
        TMBRegTypeNumbers* numbers = map->ti->TypeNumbers();
        // Deletes only if the entry returned really is the last one, so that a type which was
        // there before is not removed.
        if (numbers->Count() > 0 && numbers->GetItem(numbers->Count() - 1) == number)
            numbers->Delete(numbers->Count() - 1);
        return nullptr;
    }
    return number;
}

// Looks for the type in the register's own type information, then in the device map, and at last
// has it loaded. The register gets the new type name only once a type is found, so a failed call,
// which returns null, leaves it as it was.
TMBRegTypeNumber* Tfrm61_DBTreePage::AssignTypeNameOfTypeNumReg(TMBReg* Reg, const QString& TypeName)
{
    if (!Reg || !Reg->TypeInfo()) return nullptr;
    TMBTypeInfo* own = Reg->TypeInfo();
    TMBRegTypeNumber* number = own->TypeNumbers()->GetItemByName(TypeName);
    if (Reg->RegTypeName() == TypeName && number) return number;
    TKV61_ModBusMap* map = fInfo ? fInfo->ModBusMap() : nullptr;
    TMBTypeInfo* mapTypes = map ? map->ti : nullptr;
    if (!number && mapTypes) number = mapTypes->TypeNumbers()->GetItemByName(TypeName);
    if (!number) number = AddRegTypeNumber(TypeName);
    if (!number) return nullptr;
    Reg->SetRegTypeName(TypeName);
    // No copy is needed when the register shares the map's type information or when the type was
    // found in its own.
    if (own == mapTypes || own->TypeNumbers()->GetItemByName(TypeName) == number) return number;
    // The register's own type information gets a copy of the number type.
    TMBRegTypeNumber* copy = own->TypeNumbers()->Add();
    copy->Assign(*number);
    return copy;
}

// ---------------------------------------------------------------------------------------------------
// Control values

void Tfrm61_DBTreePage::AddActiveKVControls(bool OnlyChanged)
{
    fRegObjList->Clear();
    if (TJvStandardPage* page = ActiveStdPage())
        KV61::AddParentControlRegs(page, DBLetter, fRegObjList.get(), OnlyChanged, true, false);
}

void Tfrm61_DBTreePage::UpdateValuesOfKVControls(bool DoSave)
{
    for (int i = 0; i < fRegObjList->Count(); ++i) {
        // The texts are object handles: a control freed since the list was made resolves to nothing.
        QObject* control = ObjectFromHandleText(fRegObjList->Get(i));
        if (!control) continue;
        if (DoSave) {
            if (auto* w = qobject_cast<IMBWrite*>(control)) w->WriteToDev();
            continue;
        }
        // A control is filled only if it takes register values and its list entry carries a
        // register; others are passed over.
        auto* bound = qobject_cast<IMBAutoFill*>(control);
        auto* reg = dynamic_cast<TMBReg*>(fRegObjList->Objects(i));
        if (bound && reg) bound->SetRegValue(*reg);
    }
}

void Tfrm61_DBTreePage::SaveValuesOfKVControls()
{
    // Saving takes only controls with a changed value, whereas loading below takes all of them.
    AddActiveKVControls(true);
    UpdateValuesOfKVControls(true);
}

void Tfrm61_DBTreePage::LoadValuesOfKVControls()
{
    AddActiveKVControls(false);
    UpdateValuesOfKVControls(false);
}

// ---------------------------------------------------------------------------------------------------
// Export captions

void Tfrm61_DBTreePage::AddRegNamesOfPage(TWinControl* Page, TStrStrDictionary* Dic, const QString& Value,
                                          const TExportCaptionFunc& ExtraFunc, bool SkipRegister)
{
    if (!Page || !Dic) return;
    const TMBRegs* regs = DBLetter->Regs();
    const int tag = int(Page->Tag());
    TKVControlsLib::ChildProcControl(Page, [&](TControl* c) {
        // ExtraFunc gets just the controls that are not bound to registers. With SkipRegister set,
        // register controls are still recognised but add nothing, so they do not reach ExtraFunc
        // either.
        if (!KV61::AddRegNameAndBitNumByControl(c, regs, Dic, Value, QString(), SkipRegister) && ExtraFunc)
            ExtraFunc(tag, c, regs, Dic, Value);
    });
}

void Tfrm61_DBTreePage::AddRegNamesFromPage(TWinControl* Page, TStrStrDictionary* Dic, const QString& Value,
                                            const TExportCaptionFunc& ExtraFunc)
{
    AddRegNamesOfPage(Page, Dic, Value, ExtraFunc, fOnlyExtraFunc);
}

// Register controls are entered here even when fOnlyExtraFunc is set, unlike in
// AddRegNamesFromPage.
void Tfrm61_DBTreePage::AddRegNamesAndCaptionsFromPage(TWinControl* Page, TStrStrDictionary* Dic,
                                                       const QStringList&, const QString& Value,
                                                       const TExportCaptionFunc& ExtraFunc)
{
    AddRegNamesOfPage(Page, Dic, Value, ExtraFunc, false);
}

void Tfrm61_DBTreePage::AddExportCaptionsDef(TTreeNode* Node, TStrStrDictionary* Dic, const QString& Value)
{
    AddExportCaptions(Node, Dic, Value, nullptr, -1);
}

// No node means the selected one. ExtraFuncOption is 0 to include registers, above 0 to leave them
// to ExtraFunc alone, and negative to keep the present setting. A setting made here lasts beyond
// the call.
void Tfrm61_DBTreePage::AddExportCaptions(TTreeNode* Node, TStrStrDictionary* Dic, const QString& Value,
                                          const TExportCaptionFunc& ExtraFunc, int ExtraFuncOption)
{
    if (!Node) Node = pgTreeView->Selected();
    if (!Node) return;
    if (ExtraFuncOption >= 0) fOnlyExtraFunc = ExtraFuncOption != 0;
    const int index = TJvPageListTreeView::PageIndexOf(Node);
    if (index < 0 || index >= pgPageList->PageCount()) return;
    AddRegNamesFromPage(pgPageList->Pages(index), Dic, Value, ExtraFunc);
}

void Tfrm61_DBTreePage::CollectExportCaptions(TStrStrDictionary* Dic, const QString& TabSheetCaption,
                                              const QString& GroupName, bool DoClear,
                                              const TExportCaptionFunc& ExtraFunc, bool OnlyExtraFunc)
{
    if (!Dic) return;
    if (DoClear) Dic->Clear();
    // Set once for the whole walk; the -1 passed to AddExportCaptions below leaves it untouched.
    fOnlyExtraFunc = OnlyExtraFunc;
    const auto join = [&](TTreeNode* Top, TTreeNode* Leaf) {
        return TMiscUtils::JoinRegCaptions({TabSheetCaption, Top->Text(), GroupName, Leaf->Text()});
    };
    for (TTreeNode* top = pgTreeView->Items()->GetFirstNode(); top; top = top->GetNextSibling()) {
        TTreeNode* leaf = KV61::GetLastChildNode(top);
        // A top node without children stands for a page of its own, so its text is used both as
        // the group and as the leaf.
        if (leaf == top) {
            AddExportCaptions(top, Dic, join(top, top), ExtraFunc, -1);
            continue;
        }
        for (TTreeNode* l = leaf; l; l = l->GetNextSibling())
            AddExportCaptions(l, Dic, join(top, l), ExtraFunc, -1);
    }
}

// ---------------------------------------------------------------------------------------------------
// Password

TKV61_Password* Tfrm61_DBTreePage::PagePassword()
{
    return KV61::GetPasswordObjByPage(this, fInfo);
}

// A page without a password object counts as accessible. The order of the test matters: lacking
// access, the page is joined to the password even if ReadPassword is false, and only the dialog
// depends on that flag.
bool Tfrm61_DBTreePage::CheckPasswordWithDialog(bool ReadPassword,
                                                const std::function<void(TKVPassword*)>& AfterPasswordCheck)
{
    TKV61_Password* password = PagePassword();
    if (!password) return true;
    const bool access = password->Access();
    if (!access && AddPageForPasswordCheck() && ReadPassword)
        return password->EnterAndCheckPassword(AfterPasswordCheck);
    return access;
}

void Tfrm61_DBTreePage::CheckPasswordWithDlgAndMessage(QObject* Host, const std::function<void()>& AfterProc)
{
    TKV61_Password* password = PagePassword();
    if (!password) return;
    const QPointer<QObject> host(Host);
    const int key = password->PasswordKey;
    // The dialog may answer later, so everything needed is held by value. If the host is gone by
    // then the message is left out, but AfterProc still runs.
    const auto granted = [host, key, AfterProc] {
        if (host) PostMessage(host, WM_KV61_PSWD_CHECK, key, 1);
        if (AfterProc) AfterProc();
    };
    if (password->Access()) {
        granted();
        return;
    }
    if (AddPageForPasswordCheck())
        password->EnterAndCheckPassword([granted](TKVPassword* P) {
            // An answer alone is not enough: without access neither the message nor AfterProc
            // follows.
            if (P && P->Access()) granted();
        });
}

namespace KV61 {

void CheckPasswordForPages(Tfrm61_DBTreePage* Page1, Tfrm61_DBTreePage* Page2, QObject* Host,
                           const std::function<void()>& AfterProc)
{
    if (!Page1) return;
    const QPointer<Tfrm61_DBTreePage> second(Page2);
    // Tells a second page that was never given from one destroyed while the first dialog was open.
    // In the first case AfterProc runs after the first page alone; in the second nothing more
    // happens.
    const bool hasSecond = Page2 != nullptr;
    const QPointer<QObject> host(Host);
    Page1->CheckPasswordWithDlgAndMessage(Host, [second, hasSecond, host, AfterProc] {
        if (!hasSecond) {
            if (AfterProc) AfterProc();
        } else if (second) {
            second->CheckPasswordWithDlgAndMessage(host, AfterProc);
        }
    });
}

// The result says whether the control is bound to registers, not whether an entry was added: an
// unknown register or a missing dictionary also gives true. AddRegNamesOfPage relies on this to
// choose between registers and ExtraFunc.
bool AddRegNameAndBitNumByControl(QObject* Control, const TMBRegs* Regs, TStrStrDictionary* Dic,
                                  const QString& Value, const QString& AddBitSuffix, bool SkipRegister)
{
    auto* w = Control ? qobject_cast<IMBWrite*>(Control) : nullptr;
    if (!w) return false;
    if (SkipRegister || !Dic) return true;
    const QVariant bitProperty = Control->property("BitNumber");
    // A control without a BitNumber gets -1, and its register is then entered under the plain
    // name.
    const int bit = bitProperty.isValid() && !bitProperty.isNull() ? bitProperty.toInt() : -1;
    QString name = TKVControlsLib::FirstRegName(w->MBRegNames());
    const TMBReg* reg = Regs && !name.isEmpty() ? Regs->GetItemByName(name) : nullptr;
    if (!reg) return true;
    // Bit 3 of a bit register R1 is entered as R1@3, or as R1&3 when AddBitSuffix is not empty.
    // This gives each bit its own entry.
    if (reg->RegType() == rtBin && bit >= 0)
        name += (AddBitSuffix.isEmpty() ? QStringLiteral("@") : QStringLiteral("&")) + QString::number(bit);
    // The first caption wins: a register shown on several pages keeps the one entered first.
    if (!Dic->ContainsKey(name)) Dic->AddOrSetValue(name, Value);
    return true;
}

} // namespace KV61
