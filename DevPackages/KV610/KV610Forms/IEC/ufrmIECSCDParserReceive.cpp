#include "ufrmIECSCDParserReceive.h"

#include "AdvTreeView.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Graphics.h"
#include "ListView.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "ValEdit.h"
#include "uKVDevInfo.h"
#include "uKVLib.h"
#include "uLanguage.h"
#include "ufrmIECSCDParserSend.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QTreeWidget>

namespace KV610ScdReceivePage {

constexpr int cLastVirtualInput = 44;
const QString cNotUsed = QStringLiteral("-");

void SetListValue(TValueListEditor* List, const QString& Key, const QString& Value)
{
    TStrings* rows = List->Strings();
    const int i = rows->IndexOfName(Key);
    if (i >= 0) rows->Put(i, Key + QLatin1Char('=') + Value);
}

void AddListRows(TValueListEditor* List, const QStringList& Keys)
{
    for (const QString& key : Keys)
        List->Strings()->Add(key + QLatin1Char('='));
}

} // namespace KV610ScdReceivePage

TfrmParserReceive::TfrmParserReceive(QObject* AOwner) : TFrame(AOwner)
{
    using namespace KV610ScdSendPage;
    SetName(QStringLiteral("frmParserReceive"));
    SetAlign(alClient);
    resize(895, 492);

    grpSender = NewGroup(this, this, QStringLiteral("grpSender"), QStringLiteral("Отправитель:"), alLeft);
    grpSender->SetWidth(200);
    lvIED_GSE = new TListView(this);
    lvIED_GSE->SetName(QStringLiteral("lvIED_GSE"));
    lvIED_GSE->SetParent(grpSender);
    lvIED_GSE->SetAlign(alClient);
    lvIED_GSE->SetViewStyle(vsReport);
    lvIED_GSE->SetReadOnly(true);
    lvIED_GSE->SetRowSelect(true);
    lvIED_GSE->SetHideSelection(false);
    for (const char* caption : {"IED", "GSE"})
        static_cast<TListColumn*>(lvIED_GSE->Columns()->Add())->SetCaption(QString::fromLatin1(caption));
    connect(lvIED_GSE->TreeWidget(), &QTreeWidget::itemSelectionChanged, this,
            [this] { Guarded([this] { lvIED_GSEChange(); }); });

    auto* pnlRight = new TPanel(this);
    pnlRight->SetName(QStringLiteral("pnlRight"));
    pnlRight->SetParent(this);
    pnlRight->SetBevelOuter(bvNone);
    pnlRight->SetCaption(QString());
    pnlRight->SetAlign(alClient);

    auto* pnlTop = new TPanel(this);
    pnlTop->SetName(QStringLiteral("pnlTop"));
    pnlTop->SetParent(pnlRight);
    pnlTop->SetBevelOuter(bvNone);
    pnlTop->SetCaption(QString());
    pnlTop->SetAlign(alTop);
    pnlTop->SetHeight(236);
    grpConnection = NewGroup(this, pnlTop, QStringLiteral("grpConnection"), QStringLiteral("Параметры подключения:"),
                             alRight);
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
    cbbSubNetwork->SetOnChange(TNotifyEvent([this](QObject*) {
        if (!fQuiet) Guarded([this] { cbbSubNetworkChange(); });
    }));
    lstConnection = NewValueList(this, grpConnection, QStringLiteral("lstConnection"), QStringLiteral("Параметр"),
                                 QStringLiteral("Значение"));
    KV610ScdReceivePage::AddListRows(lstConnection, {QStringLiteral("MAC-Address"), QStringLiteral("APPID"),
                                                     QStringLiteral("VLAN-ID"), QStringLiteral("VLAN-PRIORITY"),
                                                     QStringLiteral("MinTime"), QStringLiteral("MaxTime")});
    grpGSESettings = NewGroup(this, pnlTop, QStringLiteral("grpGSESettings"), QStringLiteral("Параметры GSE:"), alClient);
    lstGSESettings = NewValueList(this, grpGSESettings, QStringLiteral("lstGSESettings"), QStringLiteral("  Параметр"),
                                  QStringLiteral("  Значение"));
    KV610ScdReceivePage::AddListRows(lstGSESettings,
                                     {QStringLiteral("LDevice"), QStringLiteral("appID"), QStringLiteral("DataSet")});

    grpDataSet = NewGroup(this, pnlRight, QStringLiteral("grpDataSet"), QStringLiteral("DataSet"), alClient);
    pnlIOSelect = new TPanel(this);
    pnlIOSelect->SetName(QStringLiteral("pnlIOSelect"));
    pnlIOSelect->SetParent(grpDataSet);
    pnlIOSelect->SetBevelOuter(bvNone);
    pnlIOSelect->SetCaption(QString());
    pnlIOSelect->SetAlign(alBottom);
    pnlIOSelect->SetHeight(32);
    lblMsg = new TLabel(this);
    lblMsg->SetName(QStringLiteral("lblMsg"));
    lblMsg->SetParent(pnlIOSelect);
    lblMsg->SetCaption(QString());
    lblMsg->SetBounds(8, 9, 220, 15);
    lblIOSelect = new TLabel(this);
    lblIOSelect->SetName(QStringLiteral("lblIOSelect"));
    lblIOSelect->SetParent(pnlIOSelect);
    lblIOSelect->SetCaption(QStringLiteral("Назначить принимаемый сигнал на:"));
    lblIOSelect->SetAutoSize(true);
    cbbIOSelect = new TComboBox(this);
    cbbIOSelect->SetName(QStringLiteral("cbbIOSelect"));
    cbbIOSelect->SetParent(pnlIOSelect);
    cbbIOSelect->SetStyle(csDropDownList);
    cbbIOSelect->SetWidth(90);
    cbbIOSelect->SetTop(5);
    cbbIOSelect->SetEnabled(false);
    // The engineer's choice, also of the item already shown; choices made in code are none.
    connect(cbbIOSelect->ComboBox(), &QComboBox::activated, this, [this] { Guarded([this] { cbbIOSelectChange(); }); });
    tvDataSet = new TAdvTreeView(this);
    tvDataSet->SetName(QStringLiteral("tvDataSet"));
    tvDataSet->SetParent(grpDataSet);
    tvDataSet->SetAlign(alClient);
    tvDataSet->AddColumn(QStringLiteral("Принимаемый параметр:"), 320);
    tvDataSet->AddColumn(QStringLiteral("Назначен на:"), 120);
    connect(tvDataSet->TreeWidget(), &QTreeWidget::currentItemChanged, this,
            [this] { Guarded([this] { tvDataSetAfterSelectNode(); }); });
    // A drop-down of its own or another window taking the focus is no exit.
    cbbIOSelect->installEventFilter(this);
    for (QObject* inner : cbbIOSelect->children())
        if (inner->isWidgetType()) inner->installEventFilter(this);

    const TKeyEvent copy([](QObject* Sender, TKeyCode& Key, TShiftState Shift) {
        TParserCntrlLib::OnKeyDown(Sender, Key, Shift);
    });
    for (TWinControl* control : std::initializer_list<TWinControl*>{lvIED_GSE, lstGSESettings, lstConnection})
        control->SetOnKeyDown(copy);
    TParserCntrlLib::BindFocusHandlers(lstGSESettings);
    TParserCntrlLib::BindFocusHandlers(lstConnection);
    cbbIOSelect->Items()->Clear();

    if (KVLib && KVLib->Lang()) {
        KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KVGlobal"), Name(), this);
        fColumnCaptions = KVLib->Lang()
                              ->LangReadStr(QStringLiteral("KVGlobal"), Name(), QStringLiteral("dsColumnCaptions"),
                                            QStringLiteral("Items"), QStringLiteral("Error"))
                              .split(QLatin1Char('|'));
        for (int i = 0; i < fColumnCaptions.size() && i < tvDataSet->ColumnCount(); ++i)
            tvDataSet->Column(i)->SetText(fColumnCaptions[i]);
    }
    PlaceIOSelect();
}

TfrmParserReceive::~TfrmParserReceive()
{
    // The views tell of their rows going while the frame is already half gone.
    ++fQuiet;
    disconnect(lvIED_GSE->TreeWidget(), nullptr, this, nullptr);
    disconnect(tvDataSet->TreeWidget(), nullptr, this, nullptr);
    disconnect(cbbIOSelect->ComboBox(), nullptr, this, nullptr);
    cbbIOSelect->removeEventFilter(this);
    for (QObject* inner : cbbIOSelect->children())
        inner->removeEventFilter(this);
}

bool TfrmParserReceive::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(Event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            Guarded([this] { cbbIOSelectExit(); });
    }
    return TFrame::eventFilter(Watched, Event);
}

void TfrmParserReceive::resizeEvent(QResizeEvent* event)
{
    TFrame::resizeEvent(event);
    PlaceIOSelect();
    if (grpConnection) grpConnection->SetWidth(std::max(0, (width() - grpSender->Width()) / 2));
    if (lvIED_GSE) TParserCntrlLib::lvResize(lvIED_GSE);
}

void TfrmParserReceive::PlaceIOSelect()
{
    if (!cbbIOSelect) return;
    cbbIOSelect->SetLeft(pnlIOSelect->Width() - cbbIOSelect->Width() - 10);
    lblIOSelect->SetLeft(cbbIOSelect->Left() - lblIOSelect->Width() - 10);
    lblIOSelect->SetTop(cbbIOSelect->Top() + 4);
}

void TfrmParserReceive::SetInfo(IDevInfo* Info)
{
    fInfo = Info;
    ++fQuiet;
    cbbIOSelect->Items()->Clear();
    cbbIOSelect->Items()->Add(KV610ScdReceivePage::cNotUsed);
    for (int n = (Info ? Info->DICount() : 0) + 1; n <= KV610ScdReceivePage::cLastVirtualInput; ++n)
        cbbIOSelect->Items()->Add(QStringLiteral("DI%1").arg(n));
    --fQuiet;
}

void TfrmParserReceive::Init(const std::vector<TSubNetwork>* SubNetworks, TIEDList* IEDList,
                             TCSDTypeList* DataTypeList)
{
    fSubNetworks = SubNetworks;
    fIEDList = IEDList;
    fDataTypeList = DataTypeList;
    ClearAllCntrl();
}

void TfrmParserReceive::ClearAllCntrl()
{
    ++fQuiet;
    lvIED_GSE->Items()->Clear();
    fSenders.clear();
    TParserCntrlLib::ClearValueList(lstGSESettings);
    TParserCntrlLib::ClearValueList(lstConnection);
    ClearTree();
    cbbSubNetwork->Items()->Clear();
    --fQuiet;
}

void TfrmParserReceive::ClearTree()
{
    ++fQuiet;
    fSignals.clear();
    tvDataSet->ClearNodes();
    lblMsg->SetCaption(QString());
    cbbIOSelect->SetItemIndex(-1);
    cbbIOSelect->SetEnabled(false);
    --fQuiet;
}

bool TfrmParserReceive::SubNetworkListed() const
{
    return cbbSubNetwork->Items()->Count() > 0;
}

TSubNetwork TfrmParserReceive::SelectedSubNetwork() const
{
    if (!SubNetworkListed()) return {};
    const int index = cbbSubNetwork->ItemIndex();
    if (!fSubNetworks || index < 0 || index >= int(fSubNetworks->size()))
        throw Exception(QStringLiteral("Sub network not selected"));
    return (*fSubNetworks)[std::size_t(index)];
}

void TfrmParserReceive::SetIEDName(const QString& Value)
{
    fIEDName = Value;
    ClearAllCntrl();
    fIEDItem = nullptr;
    std::vector<TIEDItem*> items;
    if (!fIEDList || !fIEDList->TryGetItemsByName(Value, items)) return;
    fIEDItem = items.front();
    // Several access points or logical devices: which one receives is not known.
    if (items.size() > 1) return;
    ++fQuiet;
    for (const auto& input : fIEDItem->Inputs) {
        const TInputsFromInfo* from = input->FromInfo;
        if (!from || !from->GSEItem) continue;
        if (ChekIedName_GSE_IN_LV(input->FromIEDName, from->GSEItem->ItemName)) continue;
        TListItem* row = lvIED_GSE->Items()->Add();
        row->SetCaption(input->FromIEDName);
        row->SubItems()->Add(from->GSEItem->ItemName);
        row->SetData(std::intptr_t(fSenders.size()));
        fSenders.push_back(input->FromInfo);
    }
    --fQuiet;
    if (lvIED_GSE->Items()->Count() > 0) lvIED_GSE->SetItemIndex(0);
    lvIED_GSEChange();
}

bool TfrmParserReceive::ChekIedName_GSE_IN_LV(const QString& IEDName, const QString& GSEName) const
{
    for (int i = 0; i < lvIED_GSE->Items()->Count(); ++i) {
        const TListItem* row = lvIED_GSE->Items()->Item(i);
        if (row->Caption() == IEDName && row->SubItems()->Count() > 0 && row->SubItems()->Strings(0) == GSEName)
            return true;
    }
    return false;
}

bool TfrmParserReceive::AcceptDataType(const QString& Value)
{
    for (const char* type : {"boolean", "quality", "timestamp"})
        if (Value.compare(QLatin1String(type), Qt::CaseInsensitive) == 0) return true;
    return false;
}

TInputsFromInfo* TfrmParserReceive::SelectedSender() const
{
    const TListItem* row = lvIED_GSE->Selected();
    if (!row || row->Data() < 0 || std::size_t(row->Data()) >= fSenders.size()) return nullptr;
    return fSenders[std::size_t(row->Data())];
}

TToVDIInfo* TfrmParserReceive::SignalOf(const TAdvTreeViewNode* Node) const
{
    const auto it = fSignals.find(Node);
    return it == fSignals.end() ? nullptr : it->second;
}

void TfrmParserReceive::lvIED_GSEChange()
{
    if (fQuiet) return;
    const TInputsFromInfo* sender = SelectedSender();
    if (!sender || !fIEDItem || !sender->IEDItem || !sender->GSEItem) {
        TParserCntrlLib::ClearValueList(lstGSESettings);
        TParserCntrlLib::ClearValueList(lstConnection);
        return;
    }
    DataSetToMuzzle(*sender);
    KV610ScdReceivePage::SetListValue(lstGSESettings, QStringLiteral("LDevice"), sender->IEDItem->LDevice);
    KV610ScdReceivePage::SetListValue(lstGSESettings, QStringLiteral("appID"), sender->GSEItem->appID);
    KV610ScdReceivePage::SetListValue(lstGSESettings, QStringLiteral("DataSet"), sender->GSEItem->datSet);
    ++fQuiet;
    cbbSubNetwork->Items()->Clear();
    if (fSubNetworks)
        for (const TSubNetwork& sub : *fSubNetworks)
            cbbSubNetwork->Items()->Add(sub.name);
    if (cbbSubNetwork->Items()->Count() > 0) cbbSubNetwork->SetItemIndex(0);
    --fQuiet;
    cbbSubNetworkChange();
}

void TfrmParserReceive::DataSetToMuzzle(const TInputsFromInfo& Sender)
{
    ClearTree();
    tvDataSet->BeginUpdate();
    int k = 0;
    for (TInputItem* input : fIEDItem->GetInputsArInIEDNameGSEName(Sender.IEDItem->ItemName, Sender.GSEItem->ItemName)) {
        TAdvTreeViewNode* root = tvDataSet->AddNode();
        root->SetText(0, QStringLiteral("%1. %2").arg(++k).arg(input->ToVDIInfo->Name));
        AddItemNodeToTree(root, *input->ToVDIInfo);
    }
    tvDataSet->EndUpdate();
    tvDataSet->ExpandAll();
}

void TfrmParserReceive::AddItemNodeToTree(TAdvTreeViewNode* Node, TToVDIInfo& Info)
{
    for (const auto& child : Info.Childs) {
        TAdvTreeViewNode* node = tvDataSet->AddNode(Node);
        if (!child->IsLeaf()) {
            node->SetText(0, child->Name);
            AddItemNodeToTree(node, *child);
            continue;
        }
        const QString bType = child->DataType ? child->DataType->Info.bType : QString();
        node->SetText(0, QStringLiteral("%1 (%2)").arg(child->Name, bType));
        if (AcceptDataType(bType)) node->SetText(1, child->ToVDI);
        // A leaf shown once counts as "not used" until the engineer assigns it.
        if (node->Text(1).isEmpty()) {
            child->ToVDI = KV610ScdReceivePage::cNotUsed;
            node->SetText(1, child->ToVDI);
        }
        fSignals[node] = child.get();
    }
}

void TfrmParserReceive::cbbSubNetworkChange()
{
    TParserCntrlLib::ClearValueList(lstConnection);
    const TInputsFromInfo* sender = SelectedSender();
    const int index = cbbSubNetwork->ItemIndex();
    if (!sender || !sender->IEDItem || !sender->GSEItem || !fSubNetworks || index < 0
        || index >= int(fSubNetworks->size()))
        return;
    TConnectionAP ap;
    TConGSE gse;
    if (!(*fSubNetworks)[std::size_t(index)].TryGetConnection(sender->IEDItem->ItemName, sender->IEDItem->AccessPoint, ap))
        return;
    if (!ap.TryGetConGSE(sender->IEDItem->LDevice, sender->GSEItem->ItemName, gse)) return;
    using KV610ScdReceivePage::SetListValue;
    SetListValue(lstConnection, QStringLiteral("MAC-Address"), gse.GSEAdress.MAC_Address);
    SetListValue(lstConnection, QStringLiteral("APPID"), gse.GSEAdress.APPID);
    SetListValue(lstConnection, QStringLiteral("VLAN-ID"), gse.GSEAdress.VLAN_ID);
    SetListValue(lstConnection, QStringLiteral("VLAN-PRIORITY"), gse.GSEAdress.VLAN_PRIORITY);
    SetListValue(lstConnection, QStringLiteral("MinTime"), gse.MinTime);
    SetListValue(lstConnection, QStringLiteral("MaxTime"), gse.MaxTime);
}

void TfrmParserReceive::SetIOSelectIndex(int Index)
{
    ++fQuiet;
    cbbIOSelect->SetItemIndex(Index);
    --fQuiet;
}

void TfrmParserReceive::tvDataSetAfterSelectNode()
{
    if (fQuiet) return;
    lblMsg->SetCaption(QString());
    TAdvTreeViewNode* node = tvDataSet->FocusedNode();
    if (!node) return;
    if (node->Count() > 0) {
        node->SetExpanded(true);
        SetIOSelectIndex(-1);
        cbbIOSelect->SetEnabled(false);
        return;
    }
    SetIOSelectIndex(cbbIOSelect->Items()->IndexOf(node->Text(1)));
    TToVDIInfo* signal = SignalOf(node);
    if (!signal) return;
    if (AcceptDataType(signal->DataType ? signal->DataType->Info.bType : QString())) {
        cbbIOSelect->SetEnabled(true);
        cbbIOSelect->setFocus();
        return;
    }
    SetIOSelectIndex(cbbIOSelect->Items()->IndexOf(KV610ScdReceivePage::cNotUsed));
    node->SetText(1, KV610ScdReceivePage::cNotUsed);
    cbbIOSelect->SetEnabled(false);
    lblMsg->Font()->SetColor(clRed);
    lblMsg->SetCaption(QStringLiteral("Тип данных не потдерживается."));
}

void TfrmParserReceive::cbbIOSelectChange()
{
    const QString choice = cbbIOSelect->Text();
    TAdvTreeViewNode* node = tvDataSet->FocusedNode();
    TToVDIInfo* signal = SignalOf(node);
    if (choice.isEmpty() || !signal || !fIEDItem) return;
    bool allowed = true;
    for (const auto& input : fIEDItem->Inputs)
        allowed = allowed && input->ToVDIInfo->ChekAllowVDI(choice);
    if (allowed) {
        node->SetText(1, choice);
        signal->ToVDI = choice;
        return;
    }
    MessageBox(QStringLiteral("На этот канал уже назначен другой сигнал"), QStringLiteral("Внимание"),
               MB_OK | MB_ICONINFORMATION);
    const int index = cbbIOSelect->ItemIndex();
    const int last = cbbIOSelect->Items()->Count() - 1;
    SetIOSelectIndex(index < 0 || index >= last ? 0 : index + 1);
}

void TfrmParserReceive::cbbIOSelectExit()
{
    cbbIOSelect->SetEnabled(false);
    SetIOSelectIndex(-1);
}
