/*
 * Builds the controls that the send pages share and holds the steps common to them; the derived
 * pages supply the selection handlers. Init stores the parser's lists by pointer, so they must
 * outlive their use here. SetIEDName in a derived page then fills the block list and runs
 * lstClick, which shows the block and ends in FillSubNetworks. That in turn calls
 * cbbSubNetworkChange, so the connection values are refreshed last, from both the selected block
 * and the selected sub-network.
 */
#include "ufrmIECSCDParserSend.h"

#include "Exception.h"
#include "ExtCtrls.h"
#include "ExceptionGuard.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TStrings.h"
#include "TreeView.h"
#include "ValEdit.h"
#include "uKVLib.h"
#include "uLanguage.h"

namespace KV610ScdSendPage {

// The two column titles go in as one text, a line for each column, so neither Key nor Value may
// contain a line break.
TValueListEditor* NewValueList(QObject* Owner, TWinControl* Parent, const QString& Name, const QString& Key,
                               const QString& Value)
{
    auto* list = new TValueListEditor(Owner);
    list->SetName(Name);
    list->SetParent(Parent);
    list->SetAlign(alClient);
    list->SetDefaultColWidth(120);
    list->TitleCaptions()->SetText(Key + QLatin1Char('\n') + Value);
    return list;
}

TGroupBox* NewGroup(QObject* Owner, TWinControl* Parent, const QString& Name, const QString& Caption, TAlign Align)
{
    auto* group = new TGroupBox(Owner);
    group->SetName(Name);
    group->SetParent(Parent);
    group->SetCaption(Caption);
    group->SetAlign(Align);
    return group;
}

} // namespace KV610ScdSendPage

// The click and change handlers installed here lead to pure virtual methods. Nothing in this
// constructor may trigger them, because the derived overrides are not in place until it has
// finished.
TfrmParserSend::TfrmParserSend(QObject* AOwner) : TFrame(AOwner)
{
    SetAlign(alClient);
    grpList = KV610ScdSendPage::NewGroup(this, this, QStringLiteral("grpList"), QStringLiteral("Список секций:"), alLeft);
    grpList->SetWidth(160);
    lst = new TListBox(this);
    lst->SetName(QStringLiteral("lst"));
    lst->SetParent(grpList);
    lst->SetAlign(alClient);
    // The override may throw, as the GOOSE page does for a type id that is not in the list, so the
    // event runs through Guarded. SetIEDName calls lstClick directly instead, and there the
    // exception reaches its caller.
    lst->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { lstClick(); }); }));

    // The right side: settings and connection on top, the data set below.
    auto* pnlRight = new TPanel(this);
    pnlRight->SetName(QStringLiteral("pnlRight"));
    pnlRight->SetParent(this);
    pnlRight->SetBevelOuter(bvNone);
    pnlRight->SetCaption(QString());
    pnlRight->SetAlign(alClient);

    grpDataSet = KV610ScdSendPage::NewGroup(this, pnlRight, QStringLiteral("grpDataSet"), QStringLiteral("DataSet"), alClient);
    tvDataSet = new TTreeView(this);
    tvDataSet->SetName(QStringLiteral("tvDataSet"));
    tvDataSet->SetParent(grpDataSet);
    tvDataSet->SetAlign(alClient);
    tvDataSet->SetReadOnly(true);

    grpSettings = KV610ScdSendPage::NewGroup(this, pnlRight, QStringLiteral("grpSettings"), QStringLiteral("Параметры:"), alTop);
    grpSettings->SetHeight(250);
    grpConnection = KV610ScdSendPage::NewGroup(this, grpSettings, QStringLiteral("grpConnection"),
                             QStringLiteral("Параметры подключения:"), alRight);
    lblSubNetwork = new TLabel(this);
    lblSubNetwork->SetName(QStringLiteral("lblSubNetwork"));
    lblSubNetwork->SetParent(grpConnection);
    lblSubNetwork->SetCaption(QStringLiteral("Подсеть:"));
    lblSubNetwork->SetAlign(alTop);
    cbbSubNetwork = new TComboBox(this);
    cbbSubNetwork->SetName(QStringLiteral("cbbSubNetwork"));
    cbbSubNetwork->SetParent(grpConnection);
    cbbSubNetwork->SetStyle(csDropDownList);
    cbbSubNetwork->SetAlign(alTop);
    cbbSubNetwork->SetOnChange(TNotifyEvent([this](QObject*) { Guarded([this] { cbbSubNetworkChange(); }); }));
    lstConnection = KV610ScdSendPage::NewValueList(this, grpConnection, QStringLiteral("lstConnection"), QStringLiteral("Параметр"),
                                 QStringLiteral("Значение"));
    lstSettings = KV610ScdSendPage::NewValueList(this, grpSettings, QStringLiteral("lstSettings"), QStringLiteral("  Параметр"),
                               QStringLiteral("  Значение"));
    const TKeyEvent copy([](QObject* Sender, TKeyCode& Key, TShiftState Shift) {
        TParserCntrlLib::OnKeyDown(Sender, Key, Shift);
    });
    // The element type is spelled out because the four controls have different classes and share
    // only the base pointer type.
    for (TWinControl* control : std::initializer_list<TWinControl*>{lst, lstSettings, lstConnection, cbbSubNetwork})
        control->SetOnKeyDown(copy);
    TParserCntrlLib::BindFocusHandlers(lstSettings);
    TParserCntrlLib::BindFocusHandlers(lstConnection);
}

// Each row is stored as a name with an empty value, "confRev" becoming "confRev=", so that
// SetValue can find it by name later.
void TfrmParserSend::AddRows(const QStringList& Settings, const QStringList& Connection)
{
    for (const QString& row : Settings)
        lstSettings->Strings()->Add(row + QLatin1Char('='));
    for (const QString& row : Connection)
        lstConnection->Strings()->Add(row + QLatin1Char('='));
}

void TfrmParserSend::resizeEvent(QResizeEvent* event)
{
    TFrame::resizeEvent(event);
    // The settings and the connection share the top half by half.
    if (!grpConnection) return;
    // With a width of 1000 and a list of 160, half is 420 and the value columns get 290 and 270.
    // In a very narrow frame half stops at 0 and the columns at 60, so no negative width is set.
    const int half = std::max(0, (width() - grpList->Width()) / 2);
    grpConnection->SetWidth(half);
    // The value column takes what the key column leaves.
    lstSettings->SetColWidths(1, std::max(60, half - 130));
    lstConnection->SetColWidths(1, std::max(60, half - 150));
}

// Must run before SetIEDName, since ItemOfName throws while there is no IED list. The sub-network
// combo is not filled here but when a block is shown.
void TfrmParserSend::Init(const std::vector<TSubNetwork>* SubNetworks, TIEDList* IEDList, TCSDTypeList* DataTypeList)
{
    fSubNetworks = SubNetworks;
    fIEDList = IEDList;
    fDataTypeList = DataTypeList;
    ClearAllCntrl();
}

void TfrmParserSend::ClearAllCntrl()
{
    lst->Items()->Clear();
    ClearValueList(lstSettings);
    ClearValueList(lstConnection);
    tvDataSet->Items()->Clear();
}

void TfrmParserSend::SetIEDName(const QString& Value)
{
    fIEDName = Value;
}

// Callers must tell two failures apart: an unknown name, or no list at all, throws, while a name
// shared by two or more items gives nullptr and leaves the page empty.
TIEDItem* TfrmParserSend::ItemOfName(const QString& Value) const
{
    std::vector<TIEDItem*> items;
    if (!fIEDList || !fIEDList->TryGetItemsByName(Value, items) || items.empty())
        throw Exception(QStringLiteral("IED not in list"));
    return items.size() == 1 ? items.front() : nullptr;
}

bool TfrmParserSend::SubNetworkListed() const
{
    return cbbSubNetwork->Items()->Count() > 0;
}

// Returns a copy, so the caller's value does not follow later changes to the list.
TSubNetwork TfrmParserSend::SelectedSubNetwork() const
{
    if (!SubNetworkListed()) return {};
    const TSubNetwork* sub = CurrentSubNetwork();
    if (!sub) throw Exception(QStringLiteral("Sub network not selected"));
    return *sub;
}

// The combo index is used directly as the vector index, so the combo must keep the order of
// fSubNetworks and must not be sorted. An index of 2 with only two sub-networks gives nullptr, as
// does no selection.
const TSubNetwork* TfrmParserSend::CurrentSubNetwork() const
{
    const int index = cbbSubNetwork->ItemIndex();
    if (!fSubNetworks || index < 0 || index >= int(fSubNetworks->size())) return nullptr;
    return &(*fSubNetworks)[size_t(index)];
}

// Create one budget for each tree fill and pass it down, so that the limit covers the whole data
// set and not each entry.
TScdItemBudget TfrmParserSend::TreeBudget(const QString& DataSet)
{
    return TScdItemBudget(DataSet, QStringLiteral("the page"), cMaxTreeItems);
}

TTreeNode* TfrmParserSend::AddTreeNode(TScdItemBudget& Budget, const QString& TypeId, TTreeNode* Parent,
                                       const QString& Text)
{
    // Charged before the node is created, so if the budget throws, no node beyond the limit has
    // been added.
    Budget.Take(TypeId);
    return Parent ? tvDataSet->Items()->AddChild(Parent, Text) : tvDataSet->Items()->Add(nullptr, Text);
}

void TfrmParserSend::FillSubNetworks()
{
    cbbSubNetwork->Items()->Clear();
    if (fSubNetworks)
        for (const TSubNetwork& sub : *fSubNetworks)
            cbbSubNetwork->Items()->Add(sub.name);
    if (cbbSubNetwork->Items()->Count() > 0) cbbSubNetwork->SetItemIndex(0);
    // Called directly so that the connection values are also cleared when there is no sub-network
    // to select.
    cbbSubNetworkChange();
}

void TfrmParserSend::ClearValueList(TValueListEditor* List)
{
    TParserCntrlLib::ClearValueList(List);
}

// Without a language table the captions set in the constructors stay. Derived constructors call
// this last, when their rows and frame name exist.
void TfrmParserSend::LoadCaptions(const QString& FrameKey)
{
    if (KVLib && KVLib->Lang()) KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KVGlobal"), FrameKey, this);
}

// A key that has no row is ignored, not added, so the spelling must match the one given to
// AddRows. With the row "appID=", the value "A1" makes it "appID=A1".
void TfrmParserSend::SetValue(TValueListEditor* List, const QString& Key, const QString& Value)
{
    TStrings* rows = List->Strings();
    const int i = rows->IndexOfName(Key);
    if (i >= 0) rows->Put(i, Key + QLatin1Char('=') + Value);
}
