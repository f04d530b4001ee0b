#include "uIECSCDParserLib.h"

#include "ExceptionGuard.h"
#include "Forms.h"
#include "ListView.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TStrings.h"
#include "ValEdit.h"

#include <QClipboard>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QTableWidget>
#include <QTreeWidget>
#include <functional>
#include <set>

namespace KV610ScdModel {

const QString cAttention = QStringLiteral("Внимание");

// The dictionaries' own errors.
Exception DuplicateError()
{
    return Exception(QStringLiteral("Duplicates not allowed"));
}

Exception NotFoundError()
{
    return Exception(QStringLiteral("Item not found"));
}

struct TCaseInsensitiveLess
{
    bool operator()(const QString& a, const QString& b) const
    {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    }
};

// The child named Name of Type whose own type the table holds, or nullptr.
TCSDTypeItem* ChildType(const TCSDTypeList& Types, const TCSDTypeItem* Type, const QString& Name)
{
    if (!Type) return nullptr;
    for (const TCSDChildInfo& child : Type->Child) {
        if (child.Name != Name) continue;
        if (TCSDTypeItem* found = Types.Find(child.Id)) return found;
    }
    return nullptr;
}

} // namespace KV610ScdModel

// ---- Communication section -------------------------------------------------------------------

TBytes TGSEAdres::MacAdressFromStrToByteAr(const QString& Value)
{
    TBytes result;
    if (Value.isEmpty()) return result;
    for (const QString& part : Value.split(QLatin1Char('-'))) {
        bool ok = false;
        const uint byte = part.trimmed().toUInt(&ok, 16);
        if (!ok || byte > 0xFF || part.trimmed().isEmpty())
            throw Exception::ConvertError(QStringLiteral("'$%1' is not a valid integer value").arg(part));
        result.append(char(byte));
    }
    return result;
}

bool TAddress::SetField(const QString& SclType, const QString& Value)
{
    const QString name = QString(SclType).replace(QLatin1Char('-'), QLatin1Char('_'));
    QString* fields[] = {&SA, &IP, &IP_SUBNET, &IP_GATEWAY, &OSI_AP_Title, &OSI_AE_Qualifier,
                         &OSI_TSEL, &OSI_PSEL, &OSI_SSEL};
    static const char* const names[] = {"SA", "IP", "IP_SUBNET", "IP_GATEWAY", "OSI_AP_Title",
                                        "OSI_AE_Qualifier", "OSI_TSEL", "OSI_PSEL", "OSI_SSEL"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        if (name == QLatin1String(names[i])) {
            *fields[i] = Value;
            return true;
        }
    }
    return false;
}

bool TConnectionAP::TryGetConGSE(const QString& ldInst, const QString& cbName, TConGSE& ConGSE) const
{
    for (const TConGSE& gse : GSE) {
        if (gse.ldInst == ldInst && gse.cbName == cbName) {
            ConGSE = gse;
            return true;
        }
    }
    return false;
}

bool TSubNetwork::TryGetConnection(const QString& iedName, const QString& apName, TConnectionAP& Connection) const
{
    for (const TConnectionAP& ap : Connections) {
        if (ap.iedName == iedName && ap.apName == apName) {
            Connection = ap;
            return true;
        }
    }
    return false;
}

// ---- Data set entries ------------------------------------------------------------------------

bool TDataSetValue::IsEqual(const TDataSetValue& Value) const
{
    if (ldInst != Value.ldInst || prefix != Value.prefix || lnClass != Value.lnClass || lnInst != Value.lnInst
        || doName != Value.doName || fc != Value.fc)
        return false;
    return Value.daName.isEmpty() || daName == Value.daName;
}

bool TDataSetValue::IsEqual(const TInputItem& Value) const
{
    if (Value.daName.isEmpty())
        throw Exception(QStringLiteral("DAName of input signal must have value! (%1)").arg(Value.doName));
    if (ldInst != Value.ldInst || prefix != Value.prefix || lnClass != Value.lnClass || lnInst != Value.lnInst)
        return false;
    if (doName.isEmpty()) return true;
    if (doName != Value.doName) return false;
    return daName.isEmpty() || daName == Value.daName.first();
}

// ---- Type table ------------------------------------------------------------------------------

TCSDChildInfo& TCSDTypeItem::AddChildInfoToAr(const QString& Name, const QString& Id)
{
    Child.push_back({Name, Id});
    return Child.back();
}

TCSDTypeList::TCSDTypeList(QObject* AOwner) : TComponent(AOwner) {}

TCSDTypeList::~TCSDTypeList() = default;

TCSDTypeItem* TCSDTypeList::AppendValue(const QString& Id)
{
    if (Id.isEmpty()) return nullptr;
    if (Items.count(Id)) throw KV610ScdModel::DuplicateError();
    auto item = std::make_unique<TCSDTypeItem>(Id);
    TCSDTypeItem* result = item.get();
    Items.emplace(Id, std::move(item));
    return result;
}

TCSDTypeItem* TCSDTypeList::Find(const QString& Id) const
{
    const auto it = Items.find(Id);
    return it == Items.end() ? nullptr : it->second.get();
}

void TCSDTypeList::CheckNoCycle() const
{
    // Depth first over the type graph; a child met again while its own walk is open closes a cycle.
    enum class TMark { Open, Done };
    std::map<const TCSDTypeItem*, TMark> marks;
    std::function<void(const TCSDTypeItem&)> visit = [&](const TCSDTypeItem& Type) {
        marks[&Type] = TMark::Open;
        for (const TCSDChildInfo& child : Type.Child) {
            const TCSDTypeItem* type = Find(child.Id);
            if (!type) continue;
            const auto mark = marks.find(type);
            if (mark == marks.end()) visit(*type);
            else if (mark->second == TMark::Open) throw Exception(QStringLiteral("type %1 contains itself").arg(type->Id));
        }
        marks[&Type] = TMark::Done;
    };
    for (const auto& [id, item] : Items)
        if (!marks.count(item.get())) visit(*item);
}

void TScdItemBudget::Take(const QString& TypeId)
{
    if (++fCount <= fLimit) return;
    // One call, so that a name holding "%2" is not taken for a place-holder.
    throw Exception(QStringLiteral("data set %1 expands to more than %2 items, %3 holds at most %2 (type %4)")
                        .arg(fDataSet, QString::number(fLimit), fHolder, TypeId));
}

// ---- Signal tree -----------------------------------------------------------------------------

int TToVDIInfo::AddChild(std::unique_ptr<TToVDIInfo> VDIInfo)
{
    Childs.push_back(std::move(VDIInfo));
    return int(Childs.size()) - 1;
}

int TToVDIInfo::SignalsCount() const
{
    if (IsLeaf()) {
        if (ToVDI.isEmpty()) throw Exception(QStringLiteral("Сигнал не назначен на DI: %1").arg(Name));
        return ToVDI == QLatin1String("-") ? 0 : 1;
    }
    int count = 0;
    for (const auto& child : Childs)
        count += child->SignalsCount();
    return count;
}

bool TToVDIInfo::ChekSetVDI() const
{
    if (IsLeaf()) return !ToVDI.isEmpty();
    for (const auto& child : Childs)
        if (!child->ChekSetVDI()) return false;
    return true;
}

bool TToVDIInfo::ChekAllowVDI(const QString& VDI) const
{
    if (VDI == QLatin1String("-")) return true;
    if (IsLeaf()) return ToVDI != VDI;
    for (const auto& child : Childs)
        if (!child->ChekAllowVDI(VDI)) return false;
    return true;
}

int TToVDIInfo::SignalNumberInStructur(const QString& Value) const
{
    if (!DataType) return 0;
    for (std::size_t i = 0; i < DataType->Child.size(); ++i)
        if (DataType->Child[i].Name == Value) return int(i) + 1;
    return 0;
}

TToVDIInfo* TToVDIInfo::LastLeaf()
{
    TToVDIInfo* node = this;
    while (!node->Childs.empty())
        node = node->Childs.back().get();
    return node;
}

void TInputItem::FiilToVDIStructur(const TCSDTypeList& DataTypeList)
{
    if (!FromInfo || !FromInfo->DataSetValue) return;
    const TDataSetValue& entry = *FromInfo->DataSetValue;
    TCSDTypeItem* lnType = entry.TypeItem;
    TToVDIInfo* root = ToVDIInfo.get();
    root->DataType = lnType;
    const QString desc = lnType ? lnType->Info.desc : QString();
    root->Name = desc.isEmpty() ? QStringLiteral("%1_%2").arg(entry.prefix, entry.lnInst)
                                : QStringLiteral("%1_%2 (%3)").arg(entry.prefix, entry.lnInst, desc);
    if (!lnType) return;
    for (const TCSDChildInfo& child : lnType->Child) {
        if (child.Name != doName) continue;
        TCSDTypeItem* doType = DataTypeList.Find(child.Id);
        if (!doType) continue;
        auto node = std::make_unique<TToVDIInfo>();
        node->DataType = doType;
        node->Name = doType->Info.desc.isEmpty() ? doName : QStringLiteral("%1 (%2)").arg(doName, doType->Info.desc);
        TToVDIInfo* last = node.get();
        root->AddChild(std::move(node));
        if (daName.isEmpty()) continue;
        for (const QString& part : daName) {
            TCSDTypeItem* partType = KV610ScdModel::ChildType(DataTypeList, last->DataType, part);
            if (!partType) break;
            auto partNode = std::make_unique<TToVDIInfo>();
            partNode->DataType = partType;
            partNode->Name = part;
            TToVDIInfo* next = partNode.get();
            last->AddChild(std::move(partNode));
            last = next;
        }
        break;
    }
}

// ---- IED items -------------------------------------------------------------------------------

TIEDItem::TIEDItem(QObject* AOwner) : TComponent(AOwner) {}

TIEDItem::~TIEDItem() = default;

TDataSetItem& TIEDItem::DataSet(const QString& Name) const
{
    const auto it = DataSetList.find(Name);
    if (it == DataSetList.end()) throw KV610ScdModel::NotFoundError();
    return *it->second;
}

bool TIEDItem::TryGetDataSetByInputItem(const TInputItem& InputItem, TGSEItem*& GSEItem, TDataSetItem*& DataSetItem,
                                        TDataSetValue*& DataSetValue) const
{
    for (const auto& [name, gse] : GSEList) {
        TDataSetItem& ds = DataSet(gse->datSet);
        for (TDataSetValue& value : ds.dsItems) {
            if (value.IsEqual(InputItem)) {
                GSEItem = gse.get();
                DataSetItem = &ds;
                DataSetValue = &value;
                return true;
            }
        }
    }
    return false;
}

std::vector<TInputItem*> TIEDItem::GetInputsArInIEDNameGSEName(const QString& IEDName, const QString& GSEName) const
{
    std::vector<TInputItem*> result;
    for (const auto& input : Inputs) {
        if (input->FromIEDName == IEDName && input->FromInfo && input->FromInfo->GSEItem
            && input->FromInfo->GSEItem->ItemName == GSEName)
            result.push_back(input.get());
    }
    return result;
}

int TIEDItem::InputsGSECount(QStringList* ValueList) const
{
    std::set<QString, KV610ScdModel::TCaseInsensitiveLess> keys;
    for (const auto& input : Inputs) {
        if (!input->FromInfo || !input->FromInfo->GSEItem) continue;
        keys.insert(QStringLiteral("%1|%2=%3").arg(input->FromIEDName, input->ldInst,
                                                   input->FromInfo->GSEItem->ItemName));
    }
    if (ValueList) *ValueList = QStringList(keys.begin(), keys.end());
    return int(keys.size());
}

bool TIEDItem::ChekIEDData() const
{
    QString fault;
    for (const auto& input : Inputs) {
        if (!input->ToVDIInfo->ChekSetVDI()) {
            fault = QStringLiteral("Не все входящие сигналы назначены на входы.");
            break;
        }
    }
    if (fault.isEmpty() && InputsGSECount() > cMaxGooseBlocks)
        fault = QStringLiteral("Кол-во входящих наборов данных не может быть больше 3");
    if (fault.isEmpty() && int(GSEList.size()) > cMaxGooseBlocks)
        fault = QStringLiteral("Кол-во исходящих наборов данных не может быть больше 3");
    if (fault.isEmpty()) return true;
    MessageBox(fault, KV610ScdModel::cAttention, MB_OK | MB_ICONWARNING);
    return false;
}

TIEDList::TIEDList(QObject* AOwner) : TComponent(AOwner) {}

TIEDList::~TIEDList() = default;

QString TIEDList::ItemKey(const QString& IED, const QString& AccessPoint, const QString& LDevice)
{
    return QStringLiteral("%1|%2|%3").arg(IED, AccessPoint, LDevice);
}

void TIEDList::Add(TIEDItem* Item)
{
    const QString key = ItemKey(Item->ItemName, Item->AccessPoint, Item->LDevice);
    if (Items.count(key)) throw KV610ScdModel::DuplicateError();
    Items.emplace(key, Item);
}

bool TIEDList::TryGetItemsByName(const QString& ItemName, std::vector<TIEDItem*>& ResultItems) const
{
    ResultItems.clear();
    for (const auto& [key, item] : Items)
        if (item->ItemName == ItemName) ResultItems.push_back(item);
    return !ResultItems.empty();
}

void TIEDList::FillInputsFromInfo()
{
    // The items of each IED name, in the list's order: a station's every input names its sender.
    std::map<QString, std::vector<TIEDItem*>> byName;
    for (const auto& [key, item] : Items)
        byName[item->ItemName].push_back(item);
    const std::vector<TIEDItem*> none;
    for (const auto& [key, item] : Items) {
        for (const auto& input : item->Inputs) {
            input->Create();
            input->FromInfo = nullptr;
            const auto named = byName.find(input->FromIEDName);
            for (TIEDItem* sender : named == byName.end() ? none : named->second) {
                TGSEItem* gse = nullptr;
                TDataSetItem* ds = nullptr;
                TDataSetValue* value = nullptr;
                if (sender->TryGetDataSetByInputItem(*input, gse, ds, value)) {
                    auto from = std::make_unique<TInputsFromInfo>();
                    from->IEDItem = sender;
                    from->GSEItem = gse;
                    from->DataSetItem = ds;
                    from->DataSetValue = value;
                    input->FromInfo = from.get();
                    fSenders.push_back(std::move(from));
                }
            }
            if (!input->FromInfo
                && MessageBox(QStringLiteral("Сигнал назначеный на прием не передается устройством. Продолжить?"),
                              KV610ScdModel::cAttention, MB_YESNO | MB_ICONWARNING)
                       != IDYES)
                throw EScdImportAborted();
        }
    }
}

void TIEDList::ClearAndFree()
{
    for (auto& [key, item] : Items)
        delete item;
    Items.clear();
    // The resolved senders point into the items just freed.
    fSenders.clear();
}

// ---- Window helpers --------------------------------------------------------------------------

namespace KV610ScdModel {

// Runs the list's exit and enter handlers on its grid's focus changes. A drop-down or another
// window taking the focus is no exit.
class TValueListFocus : public QObject
{
public:
    TValueListFocus(TValueListEditor* List) : QObject(List), fList(List) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(Event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                Guarded([this] { TParserCntrlLib::lstExit(fList); });
        } else if (Event->type() == QEvent::FocusIn) {
            Guarded([this] { TParserCntrlLib::lstEnter(fList); });
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    TValueListEditor* fList;
};

} // namespace KV610ScdModel

void TParserCntrlLib::ClearValueList(TValueListEditor* lst)
{
    TStrings* rows = lst->Strings();
    for (int i = 0; i < rows->Count(); ++i)
        rows->Put(i, rows->Names(i) + QLatin1Char('='));
}

void TParserCntrlLib::lstExit(QObject* Sender)
{
    auto* list = qobject_cast<TValueListEditor*>(Sender);
    if (!list || !list->Table()) return;
    list->Table()->clearSelection();
    if (list->Table()->selectionModel()) list->Table()->selectionModel()->clearCurrentIndex();
}

void TParserCntrlLib::lstEnter(QObject* Sender)
{
    auto* list = qobject_cast<TValueListEditor*>(Sender);
    if (!list || !list->Table() || list->RowCount() < 2) return;
    list->Table()->setCurrentCell(1, 1);
}

void TParserCntrlLib::BindFocusHandlers(TValueListEditor* lst)
{
    lstExit(lst);
    if (lst->Table()) lst->Table()->installEventFilter(new KV610ScdModel::TValueListFocus(lst));
}

void TParserCntrlLib::OnKeyDown(QObject* Sender, TKeyCode& Key, TShiftState Shift)
{
    if (Key != 'C' || Shift != TShiftState(ssCtrl)) return;
    QString text;
    if (auto* grid = qobject_cast<TValueListEditor*>(Sender)) {
        text = grid->Cells(grid->Col(), grid->Row());
    } else if (auto* list = qobject_cast<TListBox*>(Sender)) {
        if (list->ItemIndex() >= 0) text = list->Items()->Strings(list->ItemIndex());
    } else if (auto* combo = qobject_cast<TComboBox*>(Sender)) {
        text = combo->Text();
    } else if (auto* view = qobject_cast<TListView*>(Sender)) {
        if (const TListItem* item = view->Selected())
            text = item->Caption() + item->SubItems()->Delimiter() + item->SubItems()->DelimitedText();
    } else {
        return;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

void TParserCntrlLib::lvResize(TListView* Sender)
{
    const int count = Sender->Columns()->Count();
    if (count == 0) return;
    const int client = Sender->TreeWidget() ? Sender->TreeWidget()->viewport()->width() : Sender->Width();
    const int share = client / count;
    for (int i = 0; i + 1 < count; ++i)
        Sender->Column(i)->SetWidth(share);
    Sender->Column(count - 1)->SetWidth(std::max(0, client - share * (count - 1) - 3));
    Sender->update();
}

bool TParserCntrlLib::ItemNumberInDataSet(const TDataSetItem& DataSet, const TDataSetValue& DataSetValue, int& Count)
{
    for (std::size_t i = 0; i < DataSet.dsItems.size(); ++i) {
        if (DataSet.dsItems[i].IsEqual(DataSetValue)) {
            Count = int(i) + 1;
            return true;
        }
    }
    Count = 0;
    return false;
}
