#include "uLstFrame.h"

#include "ExceptionGuard.h"
#include "StdCtrlsExt.h"
#include "uChanelFrame.h"
#include "Exception.h"
#include "uDBAutoFill.h"
#include "uDM.h"

TlstFrame::TlstFrame(QObject* AOwner) : TfrmPage(AOwner)
{
    lst = new TListBox(this);
    lst->SetName(QStringLiteral("lst"));
    lst->SetParent(this);
    lst->SetAlign(alLeft);
    lst->SetWidth(121);
    lst->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { RunSelection(); }); }));
}

TlstFrame::~TlstFrame()
{
    ClearAll();
}

void TlstFrame::Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon)
{
    fMBClient = MBClient;
    fMBTypeInfo = MBTypeInfo;
    fDBCon = DBCon;
}

Tdm* TlstFrame::AddItem(const QString& Caption)
{
    auto* dm = new Tdm(this);
    dm->Init(fMBClient, fMBTypeInfo, fDBCon);
    lst->Items()->AddObject(Caption, static_cast<QObject*>(dm));
    fItems.append(dm);
    dm->IndexInList = Count() - 1;
    return dm;
}

void TlstFrame::ClearAll()
{
    fSelectBefore = -1;
    const QList<QPointer<Tdm>> items = fItems;
    fItems.clear();
    lst->Clear();
    for (const QPointer<Tdm>& dm : items)
        delete dm.data();
}

int TlstFrame::SelectIndex() const
{
    return lst->ItemIndex();
}

void TlstFrame::SetSelectIndex(int Value)
{
    if (Value < 0 || Value >= Count()) return;
    lst->SetItemIndex(Value);
    RunSelection();
}

void TlstFrame::SetSelectItem(Tdm* Value)
{
    const int index = Value ? int(fItems.indexOf(QPointer<Tdm>(Value))) : -1;
    if (index >= 0) SetSelectIndex(index);
}

Tdm* TlstFrame::GetItemDM(int Index) const
{
    return Index >= 0 && Index < Count() ? fItems[Index].data() : nullptr;
}

void TlstFrame::RunSelection()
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
    }
}

void TlstFrame::ItemChanging(TlstFrame*, int, bool& AllowChange)
{
    AllowChange = !fPage || TBasicLib::KVChangeConfirm(static_cast<QObject*>(fPage.data()), QString());
}

void TlstFrame::ItemChange(TlstFrame*, int ItemIndex)
{
    if (fChnlFrame) {
        fChnlFrame->LoadCopyList(lst->Items(), ItemIndex);
        fChnlFrame->SetChanelId(ItemIndex);
        fChnlFrame->SetDM(GetItemDM(ItemIndex));
        fChnlFrame->ChekChange();
    }
    if (fPage) fPage->KVUpdate();
}

void TlstFrame::KVUpdate()
{
    if (fPage) fPage->KVUpdate();
}

bool TlstFrame::IsChange()
{
    return fPage && fPage->IsChange();
}

void TlstFrame::SaveChange()
{
    if (fPage) fPage->SaveChange();
}

// Names the register database does not know are skipped: the fill stops at the first of them, so after
// such a stop the names are filled one by one.
void TlstFrame::FillItemRegs(Tdm* Item)
{
    try {
        Item->DBAutoFill->FillRegs();
        return;
    } catch (const Exception&) {
    }
    TStringList* names = Item->DBAutoFill->RegNameList();
    const QStringList all = names->ToStringList();
    for (const QString& name : all) {
        names->Clear();
        names->Add(name);
        try {
            Item->DBAutoFill->FillRegs();
        } catch (const Exception&) {
        }
    }
    names->Clear();
    for (const QString& name : all)
        names->Add(name);
}


TChnlFrame* TlstFrame::ChnlFrame() const
{
    return fChnlFrame;
}

void TlstFrame::SetChnlFrame(TChnlFrame* Value)
{
    fChnlFrame = Value;
}
