/*
 * Keeps a stack of pages with at most one active, chosen by the program, a list control or a data
 * sender. Pages enter fPages by being parented to the list and leave it by being freed or moved,
 * both through ControlsChanged. A choice by index runs through SetActiveIndex and SetActivePage to
 * PageChanged, which raises the event and then brings up the page's single child. Descriptions and
 * caption lists build their pages through AddRegPage, and ExecOperation maps list commands onto
 * the same methods.
 */
#include "uRegPglist.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "TStrings.h"
#include "TVclUtils.h"
#include "uBaseTypes.h"
#include "uRegIniList.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace uRegPglist_impl {

// The number is carried in the pointer itself, not behind it: index 2 travels as pointer value 2
// and index 0 as a null pointer, so null is a valid index here.
int ParamIndex(void* Params)
{
    return int(reinterpret_cast<std::intptr_t>(Params));
}

void* IndexParam(int Index)
{
    return reinterpret_cast<void*>(std::intptr_t(Index));
}

} // namespace uRegPglist_impl

// --- TRegPage ---

TRegPage::TRegPage(QObject* AOwner) : TRegSheet<TWinControl>(AOwner, 20)
{
    // Pages fill the same client area, so visibility decides which one is seen. A page starts
    // hidden until SetActivePage shows it.
    SetVisible(false);
    SetParentColor(true);
    SetAlign(alClient);
}

QString TRegPage::QuotedCaption(const QString& Text)
{
    // Quoting twice changes nothing: Main and [Main] both give [Main], and an empty text gives [].
    if (Text.startsWith(u'[') && Text.endsWith(u']') && Text.size() >= 2) return Text;
    return u'[' + Text + u']';
}

bool TRegPage::AcceptIniList(TRegIniList& RegList, int TokenValue)
{
    try {
        // Path and sizes are stored before the values are checked, so after a false result the
        // record holds them beside its former token values.
        fTemplateRec.Template = RegList.ItemPath();
        fTemplateRec.TokenSizeStr = RegList.TokenSizes();
        // Pages built from one description share its path and sizes and differ in the last token
        // value.
        const QString values = ReplaceLastTokenValue(RegList.TokenValues(), TokenValue);
        if (values.isEmpty())
            throw Exception(QStringLiteral("TRegPage.AcceptIniList: Failed to set TokenValueStr with TokenValue=%1")
                                .arg(TokenValue));
        fTemplateRec.TokenValueStr = values;
        return true;
    } catch (const Exception&) {
        return false;
    }
}

bool TRegPage::AcceptIniParams(TStrings* Params)
{
    TRegIniList ini;
    if (!ReadDescription(ini, Params, tiStructur, fErrorMessage)) return false;
    SetCaption(u'[' + ini.ItemCaption() + u']');
    fTemplateRec = {ini.ItemPath(), ini.TokenSizes(), ini.TokenValues()};
    return true;
}

bool TRegPage::AcceptSelectionRec(const TSelectionRec& Selection)
{
    // The list is handed to a callback, so the result is carried out through this variable and
    // stays false if the callback does not run.
    bool res = false;
    ::AcceptSelectionList(Selection, [&](TStrings* List) { res = AcceptIniParams(List); });
    return res;
}

TRegPglist* TRegPage::PageList() const
{
    // Null when the page does not sit directly on a page list; GetParentIndex then gives -1 and
    // SetActive does nothing.
    return qobject_cast<TRegPglist*>(Parent());
}

int TRegPage::GetParentIndex()
{
    TRegPglist* list = PageList();
    return list ? int(list->fPages.indexOf(this)) : -1;
}

void TRegPage::SetActive()
{
    if (TRegPglist* list = PageList()) list->SetCurIndex(GetParentIndex());
}

TWinControl* TRegPage::GetPageParent()
{
    return PageList();
}

// --- TRegPglist ---

TRegPglist::TRegPglist(QObject* AOwner) : TWinControl(AOwner), TRegSenderLink(this, adCurIndex)
{
    fLinkID = NewLinkID();
    SetInitialBounds(150, 100);
}

TRegPglist::~TRegPglist()
{
    // Runs while the pages and the list's own members still exist, so the receiver can still look
    // at them.
    NotifyOnDestroy();
}

void TRegPglist::ControlsChanged()
{
    // Pages join in the order they are parented (the reader's text order) and leave when freed or
    // moved elsewhere; the page shown goes with its page.
    const auto children = ControlList();
    // Compares addresses without using the page, since one that is being freed may already be
    // partly destroyed.
    fPages.removeIf([&](TRegPage* p) { return std::find(children.begin(), children.end(), p) == children.end(); });
    // No other page steps in: GetCurIndex gives -1 until a page is chosen or a new one arrives,
    // which then becomes active.
    if (fActivePage && !fPages.contains(fActivePage)) fActivePage = nullptr;
    for (TControl* c : children)
        if (auto* page = qobject_cast<TRegPage*>(c); page && !fPages.contains(page)) {
            // Appended before it is activated, so that a handler run by the activation already
            // gets a valid index from GetCurIndex.
            fPages.append(page);
            if (!fActivePage)
                SetActivePage(page);
            else
                page->SetVisible(false);
        }
}

void TRegPglist::SetActivePage(TRegPage* Page)
{
    // Choosing the page already shown raises no event and does not show its form again.
    if (Page == fActivePage) return;
    fActivePage = Page;
    for (TRegPage* p : fPages)
        if (p != Page) p->SetVisible(false);
    if (Page) {
        Page->SetVisible(true);
        Page->raise();
    }
    PageChanged();
}

void TRegPglist::PageChanged()
{
    // Runs from the user's choice in a list as from the program: a page that fails to reload reports
    // to the application and leaves the page shown, so the next choice works.
    Guarded([this] {
        // The handler comes before the embedded form, so it can still prepare the page. If it
        // throws, the form is not shown.
        if (fOnPageChange.Assigned()) fOnPageChange(this);
        ShowEmbeddedForm();
    });
}

void TRegPglist::OnChangeEvent(QObject* Sender)
{
    (void)Sender;
    ShowEmbeddedForm();
}

bool TRegPglist::SetActiveIndex(int Index)
{
    // The result tells whether the index is valid, not whether the page changed: the index of the
    // page already shown also gives true.
    if (Index < 0 || Index >= GetPageCount()) return false;
    SetActivePage(fPages[Index]);
    return true;
}

TControl* TRegPglist::GetPageByIndex(int Index)
{
    return Index >= 0 && Index < GetPageCount() ? fPages[Index] : nullptr;
}

int TRegPglist::GetCurIndex()
{
    return fActivePage ? int(fPages.indexOf(fActivePage)) : -1;
}

void TRegPglist::SetCurIndex(int Value)
{
    if (Value < GetPageCount()) SetActiveIndex(Value);
}

QVariant TRegPglist::GetData(int Index)
{
    TControl* page = GetPageByIndex(Index);
    return page ? QVariant::fromValue<QObject*>(page) : QVariant();
}

// --- description and captions ---

bool TRegPglist::AcceptIniParams(TStrings* Params)
{
    TRegIniList ini;
    if (!ReadDescription(ini, Params, tiStructur, fErrorMessage)) return false;
    TStringList captions;
    // A description without captions is refused before any page is added.
    if (ini.ExportCaptions(&captions, false, false, false) == 0) return false;
    // The position of a caption becomes the token value of its page, so the third caption passes
    // 2. A page whose value cannot be set still stays in the list.
    for (int i = 0; i < captions.Count(); ++i)
        AddRegPage(captions[i])->AcceptIniList(ini, i);
    SetCurIndex(0);
    return true;
}

bool TRegPglist::AcceptSelectionRec(const TSelectionRec& Rec)
{
    // The leading :: below is needed: the plain name would find this class's own
    // AcceptSelectionList, which takes an array.
    bool res = false;
    ::AcceptSelectionList(Rec, [&](TStrings* List) { res = SetOutlook(List); });
    return res;
}

void TRegPglist::AcceptSelectionList(const TSelectionRecArray& Recs)
{
    // Pages start with the caption [] and take the real one from their description; a page whose
    // description fails keeps [].
    for (const TSelectionRec& rec : Recs)
        AddRegPage(QString())->AcceptSelectionRec(rec);
    if (GetPageCount() > 0) SetActiveIndex(0);
}

void TRegPglist::SetErrorCode(int Code)
{
    fErrorMessage = TRegIniList::GetErrorMessage(Code, tiStructur);
}

TRegPage* TRegPglist::AddRegPage(const QString& Caption)
{
    QObject* owner = Owner();
    auto* page = new TRegPage(owner);
    page->SetCaption(TRegPage::QuotedCaption(Caption));
    page->SetName(NewCompName(owner, QStringLiteral("TRegPage")));
    // Parenting comes last because ControlsChanged then takes the page in and may activate it at
    // once, when caption and name should already be set.
    page->SetParent(this);
    return page;
}

void TRegPglist::AddPage(TStringKeyRec& KeyRec)
{
    TRegPage* page = AddRegPage(KeyRec.Str);
    // The new page stands last. With three pages before it and Key 1, it moves from 3 to 1; a Key
    // out of range leaves it at the end.
    MovePage(int(fPages.indexOf(page)), KeyRec.Key);
}

void TRegPglist::MovePage(int From, int To)
{
    const int n = GetPageCount();
    if (From < 0 || From >= n || To < 0 || To >= n || From == To) return;
    // The active page is held by pointer, so the same page stays shown and just its index may
    // change. No page event is raised.
    fPages.move(From, To);
}

void TRegPglist::MovePageEx(std::intptr_t Param)
{
    // The low 16 bits hold the signed source and the bits above them the target: 0x00020005 moves
    // page 5 to 2. A low word of 0xFFFF reads as -1, which MovePage ignores.
    MovePage(std::int16_t(Param & 0xFFFF), int(Param >> 16));
}

void TRegPglist::FindIndex(TStringKeyRec& KeyRec)
{
    // The text gets the same brackets as the captions, so Main finds [Main]. Case matters, the
    // first match wins, and Key stays -1 without one.
    const QString caption = TRegPage::QuotedCaption(KeyRec.Str);
    KeyRec.Key = -1;
    for (int i = 0; i < GetPageCount(); ++i)
        if (fPages[i]->Caption() == caption) {
            KeyRec.Key = i;
            return;
        }
}

void TRegPglist::AcceptList(TStrings* List)
{
    if (!List) return;
    // Existing pages are renamed and keep their contents. Five captions over three pages rename
    // three and add two; one caption renames the first page and deletes the other two.
    const int had = GetPageCount();
    for (int i = 0; i < List->Count(); ++i) {
        const QString caption = TRegPage::QuotedCaption(List->Strings(i));
        if (i < had)
            fPages[i]->SetCaption(caption);
        else
            AddRegPage(caption);
    }
    // The loop ends because deleting a page also takes it out of fPages through ControlsChanged;
    // ClearList relies on the same.
    while (GetPageCount() > List->Count())
        delete fPages.last();
    if (GetPageCount() > 0) SetActiveIndex(0);
}

void TRegPglist::OutputList(TStrings* List)
{
    if (!List) return;
    List->BeginUpdate();
    // The entries carry plain pointers to the pages, so the list must be filled again after a page
    // is deleted.
    List->Clear();
    for (TRegPage* p : fPages)
        List->AddObject(p->Caption(), static_cast<QObject*>(p));
    List->EndUpdate();
}

// --- list operations ---

void TRegPglist::ExecOperation(void* Params, TListOperType Oper)
{
    using namespace uRegPglist_impl;
    // The meaning of Params depends on the operation: an address for the result in the get
    // operations, an index in the pointer itself for set, delete, up and down, two packed indexes
    // for lotMovePageEx, and a TStringKeyRec for add and find.
    switch (Oper) {
    case lotBeginUpdate:
    case lotEndUpdate:
        break;
    case lotGetIndex:
        if (Params) *static_cast<int*>(Params) = GetCurIndex();
        break;
    case lotSetIndex:
        SetCurIndex(ParamIndex(Params));
        break;
    case lotGetCount:
        if (Params) *static_cast<int*>(Params) = GetPageCount();
        break;
    case lotDelete:
        // An index out of range gives null, and deleting null does nothing.
        delete GetPageByIndex(ParamIndex(Params));
        break;
    case lotPageUp:
        // For the first page the target is -1, and lotPageDown on the last page gives the page
        // count; MovePage ignores both.
        MovePage(ParamIndex(Params), ParamIndex(Params) - 1);
        break;
    case lotPageDown:
        MovePage(ParamIndex(Params), ParamIndex(Params) + 1);
        break;
    case lotMovePageEx:
        MovePageEx(reinterpret_cast<std::intptr_t>(Params));
        break;
    case lotAddPage:
        if (Params) AddPage(*static_cast<TStringKeyRec*>(Params));
        break;
    case lotFindIndex:
        if (Params) FindIndex(*static_cast<TStringKeyRec*>(Params));
        break;
    }
}

void TRegPglist::DeleteItem(int Index)
{
    // The shared delete routine hands indexes by address; the list operations take them by value.
    TVclUtils::DeleteItemInList(Index, [this](void* Param, TListOperType Oper) {
        if ((Oper == lotDelete || Oper == lotSetIndex) && Param)
            ExecOperation(uRegPglist_impl::IndexParam(*static_cast<int*>(Param)), Oper);
        else
            ExecOperation(Param, Oper);
    });
}

void TRegPglist::ClearList()
{
    // Tells the receiver and leaves the sender first, so neither is called on while the pages are
    // being deleted.
    NotifyOnDestroy();
    while (GetPageCount() > 0)
        delete fPages.first();
}

// --- links ---

void TRegPglist::SetServerNotification(const TNotifyEvent& Event, int Key)
{
    fClientSideRec.FNotifyEvent = Event;
    fClientSideRec.FNotifyKey = Key;
}

void TRegPglist::EnableNotification(bool Value)
{
    const int key = std::abs(fClientSideRec.FNotifyKey);
    fClientSideRec.FNotifyKey = Value ? -key : key;
}

void TRegPglist::NotifyOnDestroy()
{
    // Other keys stay silent. The event comes before LeaveSender, so the handler still finds the
    // link in place.
    if (fClientSideRec.FNotifyKey == 1 && fClientSideRec.FNotifyEvent.Assigned())
        fClientSideRec.FNotifyEvent(this);
    LeaveSender();
}

void TRegPglist::ApplyServerChange()
{
    if (fApplyDataType == adNone) return;
    // A sender that has gone or is no list gives -1, which ApplyIndex turns down.
    auto* list = qobject_cast<IListable*>(fDataSender.data());
    const int index = list ? list->GetCurIndex() : -1;
    // The first call is the link itself, made while the page is built: the page shown stays.
    if (!fWasApplied) {
        fWasApplied = true;
        return;
    }
    ApplyIndex(index);
}

void TRegPglist::ApplyIndex(int Value)
{
    // The refresh below also runs when the index names the page already shown, so a repeated
    // choice in the sender loads its children again.
    if (fApplyDataType != adCurIndex || !SetActiveIndex(Value)) return;
    RefreshLoadableChildren(fActivePage, fManager);
    UpdateEmbeddedChild(fActivePage, fManager);
}

// --- what shows on a page ---

void TRegPglist::UpdateControlsOnPage(TControl* Page)
{
    RefreshLoadableChildren(Page, fManager);
}

void TRegPglist::ShowEmbeddedForm()
{
    ShowEmbeddedFormEx(fActivePage, true, TObjKeyValueEvent());
}

void TRegPglist::ShowEmbeddedFormEx(TControl* Page, bool DoShow, const TObjKeyValueEvent& Event)
{
    // Cleared first, so that the early returns below leave it saying that nothing was shown.
    fWasShown = false;
    auto* page = qobject_cast<TWinControl*>(Page);
    if (!page) return;
    // A page shows an embedded form only if it has exactly one child. Otherwise the child is
    // refreshed through the manager and the count is tested again, because the refresh may have
    // supplied it.
    if (page->ControlCount() != 1) RefreshEmbeddedChild(page, fManager);
    if (page->ControlCount() != 1) return;
    TControl* child = page->Controls(0);
    if (auto* embedded = qobject_cast<IEmbeddedShowAware*>(child)) {
        // Handed over before ForceFirstShow so that the event is in place for it. With DoShow
        // false the event is set but nothing is shown.
        if (Event) embedded->SetFirstShowEvent(Event);
        if (DoShow) {
            embedded->ForceFirstShow();
            fWasShown = true;
        }
    } else if (auto* nested = qobject_cast<IChangeAware*>(child)) {
        // Reached for a child without a first show of its own; it is told of the change even when
        // DoShow is false.
        nested->OnChangeEvent(child);
        fWasShown = true;
    }
}

TControl* TRegPglist::FindEmbeddedForm(TControl* Control)
{
    // Gives null without a manager or for a control that has no template.
    auto* manager = qobject_cast<IControlManager*>(fManager.data());
    auto* tpl = qobject_cast<ITemplateAware*>(Control);
    return manager && tpl ? manager->GetControlByTemplate(tpl->GetTemplate()) : nullptr;
}
