#include "uIECCSDParserToBin.h"

#include "MessageBoxService.h"
#include "SysUtils.h"
#include "TEncoding.h"

namespace KV610GooseBin {

const QString cAttention = QStringLiteral("Внимание");
const QString cMacError = QStringLiteral("Ошибка длинны МАС-адреса принимаемого GOOSE сообщения");
const QString cGoCBRefError = QStringLiteral("Ошибка. Длинна строки Control Block Ref больше %1 символов");
const QString cDataSetRefError = QStringLiteral("Ошибка. Длинна строки GCB DataSet больше %1 символов");
const QString cGooseIdError = QStringLiteral("Ошибка. Длинна строки GOOSE ID больше 256 символов");
const QString cNoInputsError = QStringLiteral("Ошибка. В найденом GSE нет необходимых входов");
const QString cTooLarge = QStringLiteral("GOOSE configuration too large");

constexpr char cStruct = char(0xA2);
constexpr int cMacBytes = 6;
constexpr int cInputCount = 44;
constexpr int cOutputCount = 40;
constexpr int cOutputFirstByte = 6;
// Types nest a few levels in any real file; a deeper (or cyclic) table is refused.
constexpr int cMaxTypeDepth = 16;

// A warning already shown: the section stops and the whole result is dropped.
struct TWarningShown
{
};

[[noreturn]] void Warn(const QString& Text)
{
    MessageBox(Text, cAttention, MB_OK | MB_ICONWARNING);
    throw TWarningShown{};
}

void AddByte(TBytes& Data, int Value)
{
    Data.append(char(Value & 0xFF));
}

// Two bytes, most significant first, of a decimal text of the file.
void Add16(TBytes& Data, const QString& Text, const char* What)
{
    const int value = StrToInt(Text.trimmed());
    if (value < 0 || value > 0xFFFF)
        throw Exception::RangeError(QStringLiteral("%1 out of range: %2").arg(QLatin1String(What), Text));
    AddByte(Data, value >> 8);
    AddByte(Data, value);
}

void AddCount(TBytes& Data, qsizetype Count)
{
    if (Count > TToBin::cMaxCount) throw Exception(cTooLarge);
    AddByte(Data, int(Count));
}

// Tag, length byte and the text in the ANSI code page; longer than MaxLen characters warns.
void AddText(TBytes& Data, char Tag, const QString& Text, int MaxLen, const QString& Warning)
{
    const QByteArray bytes = TEncoding::ANSI()->GetBytes(Text);
    if (Text.size() > MaxLen || bytes.size() > TToBin::cMaxGooseId) Warn(Warning);
    Data.append(Tag);
    AddByte(Data, int(bytes.size()));
    Data.append(bytes);
}

TBytes Mac(const QString& Text)
{
    const TBytes mac = TGSEAdres::MacAdressFromStrToByteAr(Text);
    if (mac.size() != cMacBytes) Warn(cMacError);
    return mac;
}

QString GoCBRef(const TIEDItem& Item, const QString& Block)
{
    return Item.ItemName + Item.LDevice + QStringLiteral("/LLN0$GO$") + Block;
}

QString DataSetRef(const TIEDItem& Item, const QString& DataSet)
{
    return Item.ItemName + Item.LDevice + QStringLiteral("/LLN0$") + DataSet;
}

// Byte or bit of a relay input "DI<d>" (also "VDI<d>"), d from 1 to 44; 0 without "DI".
int GetDICode(const QString& Assignment, bool Bit)
{
    const int at = Assignment.indexOf(QLatin1String("DI"));
    if (at < 0) return 0;
    bool ok = false;
    const int d = Assignment.mid(at + 2).trimmed().toInt(&ok);
    if (!ok || d < 1 || d > cInputCount)
        throw Exception(QStringLiteral("Недопустимый номер DI: %1").arg(ok ? QString::number(d) : Assignment.mid(at + 2)));
    return Bit ? (d - 1) % 8 : (d - 1) / 8;
}

// Is the signal's relay input set (not "-")? An unassigned one raises.
bool ChekDISet(TInputItem& Input)
{
    const QString& vdi = Input.ToVDIInfo->LastLeaf()->ToVDI;
    if (vdi.isEmpty()) throw Exception(QStringLiteral("DI not set"));
    return vdi != QLatin1String("-");
}

void AddStep(TBytes& Data, int Number)
{
    Data.append(cStruct);
    AddByte(Data, Number >> 8);
    AddByte(Data, Number);
}

void AddDataInfoToAr(TBytes& Data, const TToVDIInfo& Leaf)
{
    const QString type = Leaf.DataType ? Leaf.DataType->Info.bType : QString();
    char tag = 0;
    if (type.compare(QLatin1String("boolean"), Qt::CaseInsensitive) == 0) tag = char(0x83);
    else if (type.compare(QLatin1String("quality"), Qt::CaseInsensitive) == 0) tag = char(0x84);
    else if (type.compare(QLatin1String("timestamp"), Qt::CaseInsensitive) == 0) tag = char(0x91);
    else throw Exception(QStringLiteral("Data type not support: %1").arg(type));
    Data.append(tag);
    AddByte(Data, 0xFF);
    AddByte(Data, 0x01);
    AddByte(Data, GetDICode(Leaf.ToVDI, false));
    AddByte(Data, GetDICode(Leaf.ToVDI, true));
}

// The element path and data information of one received signal: one step for every level below what
// the sender's data set entry names, each the element's position among its parent type's children.
void AddInputItemToAr(TBytes& Data, const TInputItem& Input, const TDataSetValue& Entry)
{
    const TToVDIInfo* root = Input.ToVDIInfo.get();
    if (Input.doName.isEmpty() || Input.daName.isEmpty() || !root || root->Childs.size() != 1)
        throw Exception(QStringLiteral("Add input error: %1").arg(Input.doName));
    if (Entry.doName.isEmpty()) AddStep(Data, root->SignalNumberInStructur(Input.doName));
    const TToVDIInfo* node = root->Childs.front().get();
    if (node->Childs.size() != 1) throw Exception(QStringLiteral("Input DOName error: %1").arg(Input.doName));
    const qsizetype named = Entry.daName.isEmpty() ? 0 : Entry.daName.split(QLatin1Char('.')).size();
    for (qsizetype part = 0; part < Input.daName.size(); ++part) {
        if (node->Childs.size() != 1) throw Exception(QStringLiteral("Add input error: %1").arg(Input.doName));
        if (part >= named) AddStep(Data, node->SignalNumberInStructur(Input.daName[part]));
        node = node->Childs.front().get();
    }
    if (!node->IsLeaf()) throw Exception(QStringLiteral("Add input error: %1").arg(Input.doName));
    AddDataInfoToAr(Data, *node);
}

// Position from 1 of the input's signal in the block's data set.
int ItemNumberInDataSet(const TDataSetItem& DataSet, const TDataSetValue& Entry)
{
    for (std::size_t i = 0; i < DataSet.dsItems.size(); ++i)
        if (DataSet.dsItems[i].IsEqual(Entry)) return int(i) + 1;
    throw Exception(QStringLiteral("Ошибка. В DataSet нет сигнала Inputs"));
}

// Channel byte or bit of a send entry: "Ind<c>" on outputs 1 to 40 ("OUT" prefix) or inputs 1 to 44
// ("DI"/"VDI" prefix).
int GetChanelCod(const TDataSetValue& Entry, bool Bit)
{
    const int at = Entry.doName.indexOf(QLatin1String("Ind"));
    if (at < 0) throw Exception(QStringLiteral("DOName error: %1").arg(Entry.doName));
    bool ok = false;
    const int c = Entry.doName.mid(at + 3).trimmed().toInt(&ok);
    int first = -1;
    if (ok && Entry.prefix.contains(QLatin1String("OUT")) && c >= 1 && c <= cOutputCount) first = cOutputFirstByte;
    else if (ok && !Entry.prefix.contains(QLatin1String("OUT")) && Entry.prefix.contains(QLatin1String("DI")) && c >= 1
             && c <= cInputCount)
        first = 0;
    // No channel of the board answers to it: a guessed one would publish another signal.
    if (first < 0) throw Exception(QStringLiteral("Channel number error: %1%2").arg(Entry.prefix, Entry.doName));
    return Bit ? (c - 1) % 8 : first + (c - 1) / 8;
}

class TBuilder
{
public:
    TBuilder(TIEDList& IEDs, TIEDItem& Item, const TSubNetwork& Send, const TSubNetwork& Recv, TCSDTypeList& Types)
        : fIEDs(IEDs), fItem(Item), fSend(Send), fRecv(Recv), fTypes(Types)
    {
    }

    TBytes Build()
    {
        QStringList keys;
        fItem.InputsGSECount(&keys);
        AddCount(fData, keys.size());
        AddCount(fData, qsizetype(fItem.GSEList.size()));
        for (int i = 0; i < keys.size(); ++i)
            AddInputsGOOSEData(i + 1, keys[i]);
        int number = 0;
        for (const auto& [name, gse] : fItem.GSEList)
            AddSendGOOSEData(++number, *gse);
        fData.append(5, char(0xFF));
        if (keys.isEmpty() && fItem.GSEList.empty()) fData.append(5, char(0xFF));
        if (fData.size() > TToBin::cMaxBinBytes) throw Exception(cTooLarge);
        return fData;
    }

private:
    void AddInputsGOOSEData(int Number, const QString& Key)
    {
        fData.append(3, '*');
        AddByte(fData, Number);
        const QString senderName = Key.section(QLatin1Char('|'), 0, 0);
        const QString block = Key.section(QLatin1Char('='), -1);
        std::vector<TIEDItem*> candidates;
        if (!fIEDs.TryGetItemsByName(senderName, candidates)) throw Exception(QStringLiteral("IED fined error"));
        TIEDItem* sender = nullptr;
        for (TIEDItem* candidate : candidates) {
            if (candidate->GSEList.count(block)) {
                sender = candidate;
                break;
            }
        }
        if (!sender) throw Exception(QStringLiteral("Не неайдено IED устройства с которого отправляются GOOSE"));

        const Exception notFound(QStringLiteral("IEDName or GSE block name or ConnectionAP - not found"));
        const TGSEItem& gse = *sender->GSEList.at(block);
        TConnectionAP ap;
        TConGSE address;
        if (!fRecv.TryGetConnection(sender->ItemName, sender->AccessPoint, ap)
            || !ap.TryGetConGSE(sender->LDevice, gse.ItemName, address) || !sender->DataSetList.count(gse.datSet))
            throw notFound;
        const TDataSetItem& dataSet = *sender->DataSetList.at(gse.datSet);

        fData.append(Mac(address.GSEAdress.MAC_Address));
        Add16(fData, address.GSEAdress.APPID, "APPID");
        Add16(fData, address.MaxTime, "MaxTime");
        AddText(fData, char(0x80), GoCBRef(*sender, gse.ItemName), TToBin::cMaxRecvGoCBRef,
                cGoCBRefError.arg(TToBin::cMaxRecvGoCBRef));
        AddText(fData, char(0x82), DataSetRef(*sender, dataSet.dsName), TToBin::cMaxRecvDataSetRef,
                cDataSetRefError.arg(TToBin::cMaxRecvDataSetRef));
        AddText(fData, char(0x83), gse.appID, TToBin::cMaxGooseId, cGooseIdError);
        if (!gse.confRev.isEmpty()) {
            fData.append(char(0x88));
            TToBin::AddInt32UValueToAr(fData, std::uint32_t(StrToInt(gse.confRev.trimmed())) % 256);
        }

        const std::vector<TInputItem*> inputs = fItem.GetInputsArInIEDNameGSEName(sender->ItemName, gse.ItemName);
        if (inputs.empty()) Warn(cNoInputsError);
        // The entries are built first so that the count in front of them is the number really written.
        TBytes entries;
        int count = 0;
        for (TInputItem* input : inputs) {
            if (input->ToVDIInfo->ToVDI != QLatin1String("-")) input->ToVDIInfo->SignalsCount();
            const int position = ItemNumberInDataSet(dataSet, *input->FromInfo->DataSetValue);
            if (input->ToVDIInfo->ToVDI == QLatin1String("-") || !ChekDISet(*input)) continue;
            AddByte(entries, position >> 8);
            AddByte(entries, position);
            AddInputItemToAr(entries, *input, *input->FromInfo->DataSetValue);
            ++count;
        }
        if (count > TToBin::cMaxCount) throw Exception(cTooLarge);
        fData.append(char(0x8A));
        TToBin::AddInt32UValueToAr(fData, std::uint32_t(count));
        fData.append(entries);
        fData.append(5, char(0xFF));
    }

    void AddSendGOOSEData(int Number, const TGSEItem& Gse)
    {
        fData.append(3, '#');
        AddByte(fData, Number);
        const TDataSetItem& dataSet = fItem.DataSet(Gse.datSet);
        TConnectionAP ap;
        TConGSE address;
        // A block without an address in the send network has no MAC either.
        if (!fSend.TryGetConnection(fItem.ItemName, fItem.AccessPoint, ap)
            || !ap.TryGetConGSE(fItem.LDevice, Gse.ItemName, address))
            Warn(cMacError);
        fData.append(Mac(address.GSEAdress.MAC_Address));
        if (address.GSEAdress.VLAN_ID.trimmed().isEmpty()) {
            fData.append(4, '\0');
        } else {
            fData.append('V');
            Add16(fData, address.GSEAdress.VLAN_ID, "VLAN-ID");
            const int priority = StrToInt(address.GSEAdress.VLAN_PRIORITY.trimmed());
            if (priority < 0 || priority > 0xFF)
                throw Exception::RangeError(QStringLiteral("VLAN-PRIORITY out of range: %1").arg(priority));
            AddByte(fData, priority);
        }
        Add16(fData, address.GSEAdress.APPID, "APPID");
        Add16(fData, address.MinTime, "MinTime");
        Add16(fData, address.MaxTime, "MaxTime");
        AddText(fData, char(0x80), GoCBRef(fItem, Gse.ItemName), TToBin::cMaxSendRef, cGoCBRefError.arg(TToBin::cMaxSendRef));
        AddText(fData, char(0x82), DataSetRef(fItem, dataSet.dsName), TToBin::cMaxSendRef,
                cDataSetRefError.arg(TToBin::cMaxSendRef));
        AddText(fData, char(0x83), Gse.appID, TToBin::cMaxGooseId, cGooseIdError);
        fData.append(char(0x88));
        fData.append(char(0x01));
        AddByte(fData, StrToInt(Gse.confRev.trimmed()));
        const qsizetype entries = qsizetype(dataSet.dsItems.size());
        if (entries >= 0x8000) throw Exception(QStringLiteral("Count items in dataset error"));
        fData.append(char(0x8A));
        if (entries < 128) {
            AddByte(fData, 0x01);
            AddByte(fData, int(entries));
        } else {
            AddByte(fData, 0x02);
            AddByte(fData, int(entries >> 8));
            AddByte(fData, int(entries));
        }
        for (const TDataSetValue& entry : dataSet.dsItems)
            AddSendChanel(dataSet, entry);
        fData.append(5, char(0xFF));
    }

    // One entry's description is built apart and counted: a shared type expands once per path, and the
    // board takes no more than its one-byte counts can describe for an entry, nor more than its area holds.
    void AddSendChanel(const TDataSetItem& DataSet, const TDataSetValue& Entry)
    {
        if (!Entry.TypeItem) return;
        const TCSDTypeItem* doType = nullptr;
        for (const TCSDChildInfo& child : Entry.TypeItem->Child) {
            if (child.Name == Entry.doName && (doType = fTypes.Find(child.Id))) break;
        }
        if (!doType) return;
        TScdItemBudget budget(DataSet.dsName, QStringLiteral("the board"), TToBin::cMaxEntryItems);
        TBytes out;
        if (Entry.daName.isEmpty()) {
            if (!doType->HaveChild()) return;
            out.append(cStruct);
            AddCount(out, qsizetype(doType->Child.size()));
            AddSendChildren(out, budget, *doType, Entry, 1, [](const TCSDChildInfo&) { return true; });
        } else {
            AddSendChildren(out, budget, *doType, Entry, 1,
                            [&](const TCSDChildInfo& Child) { return Child.Name == Entry.daName; });
        }
        if (fData.size() + out.size() > TToBin::cMaxBinBytes) throw Exception(cTooLarge);
        fData.append(out);
    }

    // The children of Type that Take chooses, each counted as an element of Type.
    template <class TTake>
    void AddSendChildren(TBytes& Out, TScdItemBudget& Budget, const TCSDTypeItem& Type, const TDataSetValue& Entry,
                         int Depth, TTake Take)
    {
        for (const TCSDChildInfo& child : Type.Child) {
            if (!Take(child)) continue;
            const TCSDTypeItem* type = fTypes.Find(child.Id);
            if (!type) continue;
            Budget.Take(Type.Id);
            AddSendItem(Out, Budget, *type, Entry, Depth);
        }
    }

    void AddSendItem(TBytes& Out, TScdItemBudget& Budget, const TCSDTypeItem& Type, const TDataSetValue& Entry, int Depth)
    {
        if (Depth > cMaxTypeDepth) throw Exception(QStringLiteral("Type nesting too deep: %1").arg(Type.Id));
        const QString& basic = Type.Info.bType;
        if (basic == QLatin1String("Struct")) {
            if (!Type.HaveChild()) throw Exception(QStringLiteral("Structur type have no child items"));
            Out.append(cStruct);
            AddCount(Out, qsizetype(Type.Child.size()));
            Out.append(3, '\0');
            AddSendChildren(Out, Budget, Type, Entry, Depth + 1, [](const TCSDChildInfo&) { return true; });
            return;
        }
        char tag = 0;
        if (basic == QLatin1String("Quality")) tag = char(0x84);
        else if (basic == QLatin1String("BOOLEAN")) tag = char(0x83);
        else if (basic == QLatin1String("Timestamp")) tag = char(0x91);
        else return;
        if (Type.HaveChild()) throw Exception(QStringLiteral("Quality type have child items"));
        Out.append(tag);
        Out.append(char(0x01));
        Out.append(char(0x01));
        AddByte(Out, GetChanelCod(Entry, false));
        AddByte(Out, GetChanelCod(Entry, true));
    }

    TIEDList& fIEDs;
    TIEDItem& fItem;
    const TSubNetwork& fSend;
    const TSubNetwork& fRecv;
    TCSDTypeList& fTypes;
    TBytes fData;
};

} // namespace KV610GooseBin

TToBin::TToBin(QObject* AOwner) : TDataModule(AOwner) {}

TToBin::~TToBin() = default;

void TToBin::Init(TIEDList* IEDList, TIEDItem* IEDItem, const TSubNetwork& SubNetworkGOOSESend,
                  const TSubNetwork& SubNetworkResive, const TSubNetwork& SubNetworkMMSSend, TCSDTypeList* TypeList)
{
    fIEDList = IEDList;
    fIEDItem = IEDItem;
    fSubNetworkGOOSESend = SubNetworkGOOSESend;
    fSubNetworkResive = SubNetworkResive;
    fSubNetworkMMSSend = SubNetworkMMSSend;
    fTypeList = TypeList;
}

TBytes TToBin::CreateBin()
{
    if (!fIEDList || !fIEDItem || !fTypeList) throw Exception(QStringLiteral("GOOSE builder not initialised"));
    try {
        return KV610GooseBin::TBuilder(*fIEDList, *fIEDItem, fSubNetworkGOOSESend, fSubNetworkResive, *fTypeList).Build();
    } catch (const KV610GooseBin::TWarningShown&) {
        return {};
    }
}

void TToBin::AddInt32UValueToAr(TBytes& Data, std::uint32_t Value)
{
    int n = 4;
    if (Value <= 127) n = 1;
    else if (Value <= 32767) n = 2;
    else if (Value <= 65535) n = 3;
    KV610GooseBin::AddByte(Data, n);
    for (int i = 0; i < n; ++i)
        KV610GooseBin::AddByte(Data, int(Value >> (8 * i)));
}
