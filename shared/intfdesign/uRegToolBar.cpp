/*
 * Presents a list of captions as a group of check buttons and keeps the pressed index in
 * fCurIndex. A click runs through OnChangeEvent, which stores the index and applies it to the data
 * sender as a token; SetCurIndex changes the index without that step. In the server role,
 * ActivateClient and UpdateClient pass an index on to the linked client.
 */
#include "uRegToolBar.h"

#include "Exception.h"
#include "TStrings.h"
#include "TVclUtils.h"
#include "uDesignTypes.h"
#include "uRegCommon.h"
#include "uRegIniList.h"

#include <QVariant>

TRegToolBar::TRegToolBar(QObject* AOwner)
    : TToolBar(AOwner), TRegSenderLink(this, adNone), fLinkID(NewLinkID())
{
    SetShowCaptions(true);
    SetAlign(alNone);
}

TRegToolBar::~TRegToolBar()
{
    LeaveSender();
    // The buttons may belong to the toolbar's owner instead of the toolbar, so they are deleted
    // here explicitly.
    ClearList();
}

TToolButton* TRegToolBar::AddButton(const QString& Caption, bool IsDown)
{
    QObject* owner = Owner() ? Owner() : this;
    auto* btn = new TToolButton(owner);
    btn->SetName(TVclUtils::GetValidComponentName(owner, QStringLiteral("TToolButton"), QString()));
    btn->SetStyle(tbsCheck);
    btn->SetGrouped(true);
    btn->SetCaption(Caption);
    // Buttons are laid out by their left edges, then in child order: a new one goes after the others.
    int right = 0;
    // Buttons 40 and 60 wide at 0 and 40 give 100 for the next one; an empty toolbar gives 0.
    for (int i = 0; i < ButtonCount(); ++i)
        right = std::max(right, Buttons(i)->Left() + Buttons(i)->Width());
    // The position is set before the parent, so the button already has its place when it joins the
    // toolbar.
    btn->SetLeft(right);
    btn->SetParent(this);
    BindButtonClick(btn);
    if (IsDown) btn->SetDown(true);
    return btn;
}

void TRegToolBar::BindButtonClick(TToolButton* Button)
{
    // A button can have another owner and outlive the toolbar; its click then finds a null pointer
    // and does nothing.
    QPointer<TRegToolBar> self(this);
    Button->SetOnClick(TNotifyEvent(std::function<void(QObject*)>([self](QObject* Sender) {
        if (self) self->OnChangeEvent(Sender);
    })));
}

int TRegToolBar::IndexOfButton(QObject* Button) const
{
    for (int i = 0; i < ButtonCount(); ++i)
        if (Buttons(i) == Button) return i;
    return -1;
}

void TRegToolBar::AcceptList(TStrings* List)
{
    ClearList();
    if (List)
        for (int i = 0; i < List->Count(); ++i)
            AddButton(List->Strings(i), false);
    SetCurIndex(0);
}

void TRegToolBar::OutputList(TStrings* List)
{
    if (!List) return;
    List->Clear();
    for (int i = 0; i < ButtonCount(); ++i)
        List->Add(Buttons(i)->Caption());
}

void TRegToolBar::ClearList()
{
    // Runs from the end because each deletion shortens the list and would shift the indexes still
    // to come.
    for (int i = ButtonCount() - 1; i >= 0; --i)
        delete Buttons(i);
    // Without this reset, the SetCurIndex(0) in AcceptList would return early whenever 0 was
    // current before, leaving no new button pressed.
    fCurIndex = -1;
}

void TRegToolBar::DeleteItem(int Index)
{
    if (TToolButton* b = Buttons(Index)) delete b;
}

QVariant TRegToolBar::GetData(int Index)
{
    TToolButton* b = Buttons(Index);
    return b ? QVariant::fromValue<QObject*>(b) : QVariant();
}

int TRegToolBar::GetCurIndex()
{
    if (fCurIndex >= 0) return fCurIndex;
    // Finds a button pressed without SetCurIndex or a click, as AddButton does when IsDown is
    // true.
    for (int i = 0; i < ButtonCount(); ++i)
        if (Buttons(i)->Down()) return i;
    return -1;
}

void TRegToolBar::SetCurIndex(int Value)
{
    // An index out of range is ignored, so on an empty toolbar SetCurIndex(0) leaves -1.
    if (Value == fCurIndex || Value < 0 || Value >= ButtonCount()) return;
    Buttons(Value)->SetDown(true);
    fCurIndex = Value;
}

void TRegToolBar::OnChangeEvent(QObject* Sender)
{
    const int index = IndexOfButton(Sender);
    if (index < 0) return;
    fCurIndex = index;
    NotifyDataSender();
}

void TRegToolBar::NotifyDataSender()
{
    if (fToken.isEmpty() || fCurIndex < 0) return;
    // With token "N%" and the third button pressed, the sender receives "N%=2".
    if (auto* token = qobject_cast<IApplyToken*>(fDataSender.data()))
        token->ApplyTokenNameAndValue(fToken + u'=' + QString::number(fCurIndex));
}

void TRegToolBar::NotifyServerOrClient(QObject* Component, int Option)
{
    if (Option == 2) return;
    TRegSenderLink::NotifyServerOrClient(Component, Option);
    // Tested after the inherited call, so the rest runs only if Component is the data sender once
    // that call is done.
    if (Option != 1 || !Component || fDataSender.data() != Component) return;
    Component->setProperty("ApplyDataTypeCode", int(adToken));
    for (int i = 0; i < ButtonCount(); ++i)
        BindButtonClick(Buttons(i));
}

bool TRegToolBar::AcceptItemPath(const QString& Path)
{
    // Takes the text after the last backslash: "A\B%" gives "B%" and true. fToken is replaced even
    // when the answer is false, which is why AcceptIniParams saves the old one.
    fToken = Path.section(u'\\', -1);
    return fToken.endsWith(u'%');
}

bool TRegToolBar::AddListPages(TRegIniList& List)
{
    TStringList captions;
    List.ExportCaptions(&captions, false, false, false);
    // Leaves before AcceptList, so a description without captions keeps the present buttons.
    if (captions.Count() == 0) return false;
    AcceptList(&captions);
    return true;
}

bool TRegToolBar::AcceptIniParams(TStrings* Params)
{
    TRegIniList ini;
    int code = ini.AcceptList(Params, tiStructur);
    // The token is taken only from a path whose last element repeats; another path is a bad structure.
    const QString oldToken = fToken;
    // An unsuitable path sets the code to 0 and so goes through the same NoError test as a failed
    // parse. When that throws, the old token is back and the buttons are untouched.
    if (!AcceptItemPath(ini.ItemPath())) code = 0;
    if (!TRegIniList::NoError(code, tiStructur)) {
        fToken = oldToken;
        throw Exception(TRegIniList::GetErrorMessage(code, tiStructur));
    }
    if (!AddListPages(ini)) return false;
    SetCurIndex(0);
    return true;
}

bool TRegToolBar::AcceptCountableRec(const TSelectionRec& Selection)
{
    bool res = false;
    // The result stays false unless the callback runs and SetOutlook accepts the list.
    AcceptSelectionList(Selection, [&](TStrings* List) { res = SetOutlook(List); });
    return res;
}

void TRegToolBar::ActivateClient(int Value, int ClientKey)
{
    // The key must match the one stored for the current link, so a call carrying another key
    // changes nothing.
    if (!fServerSideRec.fLinkActive || ClientKey != fServerSideRec.fClientKey) return;
    if (auto* list = qobject_cast<IListable*>(fServerSideRec.fClient.data())) list->SetCurIndex(Value);
}

void TRegToolBar::UpdateClient()
{
    // The client is updated only while its link text equals this toolbar's token.
    if (!fServerSideRec.fLinkActive || fServerSideRec.fClientLink != fToken) return;
    if (auto* token = qobject_cast<IApplyToken*>(fServerSideRec.fClient.data()))
        token->ApplyTokenNameAndValue(fToken + u'=' + QString::number(fCurIndex));
}
