#include "uLstPage.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "MessageBoxService.h"
#include "StdCtrlsExt.h"
#include "TMBRegs.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKVLib.h"
#include "uLanguage.h"
#include "uMBLetters.h"
#include "ufrmSettingsChanel.h"

TfrmLstPage::TfrmLstPage(QObject* AOwner) : TfrmPage(AOwner)
{
    SetName(QStringLiteral("frmLstPage"));
    SetAlign(alClient);
    lst = new TListBox(this);
    lst->SetName(QStringLiteral("lst"));
    lst->SetParent(this);
    lst->SetAlign(alLeft);
    lst->SetWidth(121);
    lst->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { SetSelectItem(SelectItem()); }); }));
}

int TfrmLstPage::AddItem(const QString& Caption, TfrmPage* frm)
{
    if (!frm) return -1;
    lst->Items()->Add(Caption);
    fPages.append(QPointer<TfrmPage>(frm));
    frm->SetParent(this);
    frm->SetAlign(alClient);
    frm->SetVisible(false);
    if (auto* channel = qobject_cast<TfrmSettingsChanel*>(frm)) {
        channel->OnGroupDataCopy = [this](TfrmSettingsChanel* Sender, int From, int To) {
            OnGroupDataCopy(Sender, From, To);
        };
        channel->OnBeforCopy = [this](TfrmSettingsChanel* Sender, int From) { OnBeforCopy(Sender, From); };
    }
    return Count() - 1;
}

int TfrmLstPage::SelectIndex() const
{
    return lst->ItemIndex();
}

void TfrmLstPage::SetSelectIndex(int Value)
{
    if (Value < 0 || Value > Count() - 1) return;
    lst->SetItemIndex(Value);
    RunSelection();
}

void TfrmLstPage::SetSelectItem(TfrmPage* Value)
{
    for (int i = 0; i < Count(); ++i)
        if (fPages[i] == Value) {
            lst->SetItemIndex(i);
            RunSelection();
            return;
        }
}

TfrmPage* TfrmLstPage::GetPage(int Index) const
{
    return Index >= 0 && Index < Count() ? fPages[Index].data() : nullptr;
}

void TfrmLstPage::SetPage(int Index, TfrmPage* Value)
{
    if (Index >= 0 && Index < Count()) fPages[Index] = Value;
}

void TfrmLstPage::RunSelection()
{
    const int index = SelectIndex();
    if (index == fSelectBefore) return;
    bool allow = true;
    ItemChanging(this, fSelectBefore, allow);
    if (allow) {
        fSelectBefore = index;
        ItemChange(this, index);
    } else {
        lst->SetItemIndex(fSelectBefore);
        RunSelection();
    }
}

void TfrmLstPage::ItemChanging(TfrmLstPage*, int ItemIndex, bool& AllowChange)
{
    AllowChange = TBasicLib::KVChangeConfirm(static_cast<QObject*>(GetPage(ItemIndex)), QString());
}

void TfrmLstPage::ItemChange(TfrmLstPage*, int ItemIndex)
{
    for (const QPointer<TfrmPage>& page : fPages)
        if (page) page->SetVisible(false);
    if (TfrmPage* page = GetPage(ItemIndex)) {
        page->SetVisible(true);
        // A page's first activation fills it (a settings function: the registers of every group and
        // stage). On a tab that is not shown it waits for the tab's activation, which activates the
        // selected page, so a window opens without filling pages nobody has looked at yet.
        if (!page->IsFirstActive() || isVisibleTo(window())) page->KVActive();
        page->SetPageIndex(PageIndex());
        page->raise();
        if (page->isVisible()) page->KVUpdate();
    }
    if (OnAfterItemChange.Assigned()) OnAfterItemChange(this);
}

void TfrmLstPage::ClearAll()
{
    fSelectBefore = -1;
    lst->Clear();
    fPages.clear();
}

void TfrmLstPage::SetPageIndex(int Value)
{
    TfrmPage::SetPageIndex(Value);
    if (TfrmPage* page = SelectItem()) page->SetPageIndex(Value);
}

void TfrmLstPage::KVUpdate()
{
    if (TfrmPage* page = SelectItem()) page->KVUpdate();
}

void TfrmLstPage::KVAccess(bool Value)
{
    TfrmPage::KVAccess(Value);
}

bool TfrmLstPage::IsChange()
{
    TfrmPage* page = SelectItem();
    return page && page->IsChange();
}

void TfrmLstPage::SaveChange()
{
    if (TfrmPage* page = SelectItem()) page->SaveChange();
}

void TfrmLstPage::KVActive()
{
    TfrmPage::KVActive();
    if (TfrmPage* page = SelectItem()) page->KVActive();
}

void TfrmLstPage::KVDeActive()
{
    if (TfrmPage* page = SelectItem()) page->KVDeActive();
}

void TfrmLstPage::OnBeforCopy(TfrmSettingsChanel*, int FromGroupNumber)
{
    for (const QPointer<TfrmPage>& page : fPages) {
        auto* channel = qobject_cast<TfrmSettingsChanel*>(page.data());
        if (!channel) continue;
        // The first activation fills the channel's registers.
        channel->KVActive();
        const int g = FromGroupNumber - 1;
        if (g < 0 || g >= channel->DictionaryList.size()) continue;
        for (Tdm* dm : channel->DictionaryList[g])
            dm->DBLetter->ReadAllRegs();
    }
}

void TfrmLstPage::OnGroupDataCopy(TfrmSettingsChanel* Sender, int FromGroupNumber, int ToGroupNumber)
{
    if (!Sender) return;
    // Every page must be a channel before anything is written, so a wrong list copies nothing.
    QList<TfrmSettingsChanel*> channels;
    for (const QPointer<TfrmPage>& page : fPages) {
        auto* channel = qobject_cast<TfrmSettingsChanel*>(page.data());
        if (!channel) throw Exception(QStringLiteral("Error type"));
        channels.append(channel);
    }
    // The source group was just read: a module whose read did not complete normally holds defaults or
    // stale values, which must not reach other groups. Nothing is written then.
    if (!SourceGroupRead(channels, FromGroupNumber)) {
        const QString text =
            KVLib && KVLib->Lang()
                ? KVLib->Lang()->LangReadStr(QStringLiteral("KV610Forms"), QStringLiteral("ChnlFrame"),
                                             QStringLiteral("Msg"), QStringLiteral("CopyReadFailed"),
                                             QStringLiteral("Error"))
                : QStringLiteral("Error");
        MessageBox(text, QString(), MB_OK | MB_ICONWARNING);
        return;
    }
    const int groups = int(Sender->DictionaryList.size());
    if (ToGroupNumber <= groups) {
        CopyGroup(channels, FromGroupNumber, ToGroupNumber);
        return;
    }
    for (int g = 1; g <= groups; ++g)
        if (g != FromGroupNumber) CopyGroup(channels, FromGroupNumber, g);
}

bool TfrmLstPage::SourceGroupRead(const QList<TfrmSettingsChanel*>& Channels, int FromGroupNumber) const
{
    const int from = FromGroupNumber - 1;
    for (TfrmSettingsChanel* channel : Channels) {
        if (from < 0 || from >= channel->DictionaryList.size()) continue;
        for (Tdm* dm : channel->DictionaryList[from])
            if (dm->DBLetter->Regs()->Count() > 0 && (dm->DBLetter->RunActive() || dm->DBLetter->RunFailed()))
                return false;
    }
    return true;
}

void TfrmLstPage::CopyGroup(const QList<TfrmSettingsChanel*>& Channels, int FromGroupNumber,
                            int ToGroupNumber)
{
    for (TfrmSettingsChanel* channel : Channels) {
        const int from = FromGroupNumber - 1;
        if (from < 0 || from >= channel->DictionaryList.size()) continue;
        const int stages = int(channel->DictionaryList[from].size());
        for (int k = 1; k <= stages; ++k)
            if (Tdm* dm = channel->DMOf(from, k - 1)) channel->CopyChanelToChanel(dm, ToGroupNumber, k);
    }
}
