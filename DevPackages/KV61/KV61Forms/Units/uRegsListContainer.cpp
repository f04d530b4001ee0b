/*
 * Links registers to the controls that edit them, finds the edited ones and writes their values to
 * the device. A container must have its QList filled from a parent control before registers can be
 * taken from it, changes detected or values written; RegsList is the flat register list beside it.
 * Containers are kept by name in a collection. The rest is a list of owner-bound events, a
 * register index rebuilt after each full read, and a search that turns assignment entries round so
 * that outputs list their sources.
 */
#include "KV61/KV61Forms/Units/uRegsListContainer.h"

#include "Controls.h"
#include "Exception.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "MBRegTypeItems.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "uDBAutoFill.h"
#include "uKVControlsLib.h"
#include "uMBLetters.h"

#include <QMetaProperty>
#include <QObject>
#include <algorithm>

namespace {

// Entry 0 of a child list holds this text with the register as its object, and controls follow
// from entry 1, which is why the loops over controls start at 1.
const QString RegKey = QStringLiteral("@Reg");

// The register of a child list that begins with "@Reg"; nullptr otherwise.
TMBReg* ListReg(const TStrings* List)
{
    if (!List || List->Count() == 0 || List->Get(0) != RegKey) return nullptr;
    return dynamic_cast<TMBReg*>(List->Objects(0));
}

IMBWrite* Writer(QObject* Obj)
{
    return Obj ? qobject_cast<IMBWrite*>(Obj) : nullptr;
}

// Bit must be 0 to 31, as a wider shift is undefined; GetValueByCompList checks this before
// calling.
std::uint32_t SetBit(std::uint32_t Value, int Bit, bool On)
{
    return On ? (Value | (1u << Bit)) : (Value & ~(1u << Bit));
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// TRegsListContainer

TRegsListContainer::TRegsListContainer() : fWatch(std::make_unique<QObject>()) {}

// Destroying fWatch drops the connections made in WatchControls, so a control that outlives the
// container no longer calls into it.
TRegsListContainer::~TRegsListContainer() = default;

void TRegsListContainer::InitQueryList(TWinControl* AParent, const TMBRegs* Regs, bool DoClear)
{
    KV61::SaveChildRegNamesToQueryList(AParent, Regs, &QList, true, DoClear);
    WatchControls();
}

// fWatch is the context object of each connection because the container itself is used here
// through a plain this. Calling this again connects a control a second time, which does no more
// than run ForgetControl again.
void TRegsListContainer::WatchControls()
{
    for (int i = 0; i < QList.Count(); ++i) {
        const TStrings* list = QList.GetData(i);
        for (int j = 1; list && j < list->Count(); ++j)
            if (QObject* c = list->QObjects(j))
                QObject::connect(c, &QObject::destroyed, fWatch.get(), [this, c] { ForgetControl(c); });
    }
}

// Control is already being destroyed here, so its pointer is only compared. The loop runs
// backwards because Delete shifts later entries, and it stops at 1 to keep the register entry.
void TRegsListContainer::ForgetControl(const QObject* Control)
{
    for (int i = 0; i < QList.Count(); ++i) {
        TStrings* list = QList.GetData(i);
        for (int j = (list ? list->Count() : 0) - 1; j >= 1; --j)
            if (list->QObjects(j) == Control) list->Delete(j);
    }
}

// Appends without clearing or looking for duplicates; AddContainerWithRegNames empties RegsList
// first when DoClear is set.
void TRegsListContainer::InitRegListFast()
{
    for (int i = 0; i < QList.Count(); ++i)
        if (TMBReg* reg = ListReg(QList.GetData(i))) RegsList.append(reg);
}

// Without RegNames the names come from QList. Without a letter nothing is added, though DoClear
// has emptied the list by then.
void TRegsListContainer::InitRegList(const TMBLetter* MBLetter, const QStringList* RegNames, bool DoClear)
{
    if (DoClear) RegsList.clear();
    QStringList names;
    if (RegNames)
        names = *RegNames;
    else
        for (int i = 0; i < QList.Count(); ++i)
            names << QList.Get(i);
    for (const QString& name : names) {
        TMBReg* reg = MBLetter ? MBLetter->Regs()->GetItemByName(name) : nullptr;
        // Names the letter does not know are skipped. Duplicates are checked only when adding to a
        // kept list, so a name given twice with DoClear appears twice.
        if (reg && (DoClear || !RegsList.contains(reg))) RegsList.append(reg);
    }
}

bool TRegsListContainer::IsValueChanged() const
{
    for (int i = 0; i < QList.Count(); ++i) {
        const TStrings* list = QList.GetData(i);
        if (!ListReg(list)) continue;
        for (int j = 1; j < list->Count(); ++j)
            if (IMBWrite* w = Writer(list->QObjects(j)); w && w->IsValueChange()) return true;
    }
    return false;
}

// Works in two passes: first the registers with at least one edited control, then RegsList without
// them, in its own order. A register that has no control at all therefore counts as unchanged.
TMBRegPtrList TRegsListContainer::RegsWithoutChange() const
{
    TMBRegPtrList changed;
    for (int i = 0; i < QList.Count(); ++i) {
        const TStrings* list = QList.GetData(i);
        TMBReg* reg = ListReg(list);
        if (!reg) continue;
        for (int j = 1; j < list->Count(); ++j)
            if (IMBWrite* w = Writer(list->QObjects(j)); w && w->IsValueChange()) {
                changed.append(reg);
                break;
            }
    }
    TMBRegPtrList out;
    for (TMBReg* reg : RegsList)
        if (!changed.contains(reg)) out.append(reg);
    return out;
}

void TRegsListContainer::SetReadOnly(bool Value)
{
    for (int i = 0; i < QList.Count(); ++i) {
        const TStrings* list = QList.GetData(i);
        // The property is looked up first because setProperty on an undeclared name would create a
        // dynamic property instead of failing.
        for (int j = 1; list && j < list->Count(); ++j)
            if (QObject* c = list->QObjects(j); c && c->metaObject()->indexOfProperty("ReadOnly") >= 0)
                c->setProperty("ReadOnly", Value);
    }
}

TControl* TRegsListContainer::FindFirstComp(const QString& RegName) const
{
    int index = -1;
    if (!QList.FindItem(RegName, index)) return nullptr;
    const TStrings* list = QList.GetData(index);
    // Only the first control entry is considered; if it is not a TControl the result is nullptr,
    // even when a later one is.
    if (!ListReg(list) || list->Count() < 2) return nullptr;
    return qobject_cast<TControl*>(list->QObjects(1));
}

void TRegsListContainer::IncWriteCount()
{
    if (EnableWriteCount) ++WriteCount;
}

int TRegsListContainer::InsertAddress(std::uint32_t Addr)
{
    // The list stays sorted and free of duplicates, which the binary search here and in
    // RemoveAddress depends on. The returned size is the same whether the address was new or
    // known.
    const auto it = std::lower_bound(fAddresses.begin(), fAddresses.end(), Addr);
    if (it == fAddresses.end() || *it != Addr) fAddresses.insert(it, Addr);
    return int(fAddresses.size());
}

int TRegsListContainer::RemoveAddress(std::uint32_t Addr)
{
    const auto it = std::lower_bound(fAddresses.begin(), fAddresses.end(), Addr);
    if (it != fAddresses.end() && *it == Addr) fAddresses.erase(it);
    return int(fAddresses.size());
}

void TRegsListContainer::AddChangedReg(TMBReg* Reg)
{
    fChangedRegs.append(Reg);
    // The address kept is the one just past the register: address 100 with count 2 stores 102. A
    // register added twice stands twice in fChangedRegs, but its address is stored once.
    InsertAddress(Reg->Adress() + std::uint32_t(Reg->Count()));
}

void TRegsListContainer::InitChangedRegsFast()
{
    ClearChanges();
    for (TMBReg* reg : RegsList)
        AddChangedReg(reg);
}

void TRegsListContainer::ClearChanges()
{
    fChangedRegs.clear();
    fAddresses.clear();
}

// Lays the edited controls of one register over its present value and returns the result.
// CompCount tells the caller how many edits were merged, except on the early return, where it is
// the number of entries after the first.
std::uint32_t TRegsListContainer::GetValueByCompList(TStrings* List, int& CompCount,
                                                     const TRegValueFunc& ValueFunc)
{
    CompCount = List ? List->Count() - 1 : 0;
    TMBReg* reg = ListReg(List);
    if (!reg || List->Count() == 1) return 0;
    reg->DataToValue();
    auto value = std::uint32_t(reg->ValueInt());
    // ValueFunc gets true for the value before the edits; WriteToDevAllControls calls it again
    // with false for the merged value.
    if (ValueFunc) value = ValueFunc(reg, value, true);
    // The leading :: picks Qt's template, because the member QList hides that name here.
    const ::QList<TMBRegTypeStructure*> items =
        reg->RegType() == rtStructur && reg->TypeInfo()
            ? reg->TypeInfo()->TypeStructurs()->ItemsByStructurName(reg->RegTypeName())
            : ::QList<TMBRegTypeStructure*>();
    CompCount = 0;
    for (int i = 1; i < List->Count(); ++i) {
        QObject* c = List->QObjects(i);
        IMBWrite* w = Writer(c);
        if (!w || !w->IsValueChange()) continue;
        const std::uint32_t cv = w->GetRegValue();
        // A list register holds a single choice, so the first edited control supplies the whole
        // value and the rest are not looked at.
        if (reg->RegType() == rtList) {
            CompCount = 1;
            return cv;
        }
        const int bit = w->GetRegBitNumber();
        if (reg->RegType() != rtBin && reg->RegType() != rtStructur) continue;
        if (bit >= 32) throw Exception(QStringLiteral("Invalid BitNumber in : ") + c->objectName());
        // A negative bit number means the control has no place in the word; it is neither merged
        // nor counted.
        if (bit < 0) continue;
        if (reg->RegType() == rtBin) {
            value = SetBit(value, bit, cv != 0);
        } else {
            // The field is cut at the top of the word: an item of 8 bits at bit 28 is treated as 4
            // bits.
            const int size = std::min(KV61::GetStrucItemSize(items, bit), 32 - bit);
            if (size == 1) {
                value = SetBit(value, bit, cv != 0);
            } else if (size > 1) {
                // Bit 4 and size 3 give mask 0x70, so value 0xFF with control value 2 becomes
                // 0xAF. Excess bits of the control value are masked off so they cannot reach
                // neighbouring fields. Size 32 is handled apart because shifting by 32 is
                // undefined.
                const std::uint32_t mask = (size >= 32 ? 0xFFFFFFFFu : ((1u << size) - 1u)) << bit;
                value = (value & ~mask) | ((cv << bit) & mask);
            }
        }
        ++CompCount;
    }
    return value;
}

// Starts a fresh record of changes, then writes only what was edited. Controls of a bit or
// structure register share one word and go out in a single write; for other types each edited
// control writes itself and counts as one write.
void TRegsListContainer::WriteToDevAllControls(TMBLetter* MBLetter, const TRegValueFunc& ValueFunc)
{
    ClearWriteCount();
    ClearChanges();
    for (int i = 0; i < QList.Count(); ++i) {
        TStrings* list = QList.GetData(i);
        TMBReg* reg = ListReg(list);
        if (!reg) continue;
        if (reg->RegType() == rtBin || reg->RegType() == rtStructur) {
            int count = 0;
            std::uint32_t value = GetValueByCompList(list, count, ValueFunc);
            // No edited control contributed to the word, so the register is not written.
            if (count == 0) continue;
            AddChangedReg(reg);
            if (ValueFunc) value = ValueFunc(reg, value, false);
            IncWriteCount();
            MBLetter->WriteReg(reg, 0, KV61::RegValueBytes(reg, value, NeedByteSwap));
            continue;
        }
        for (int j = 1; j < list->Count(); ++j) {
            IMBWrite* w = Writer(list->QObjects(j));
            if (!w || !w->IsValueChange()) continue;
            AddChangedReg(reg);
            IncWriteCount();
            w->WriteToDev();
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// TRegsListContainers

TRegsListContainer* TRegsListContainers::GetContainer(const QString& AName) const
{
    return dynamic_cast<TRegsListContainer*>(GetObject(AName));
}

TRegsListContainer* TRegsListContainers::AddContainer(const QString& AName, const TMBLetter* MBLetter,
                                                      const QStringList* RegNames, bool DoFind, bool DoClear)
{
    TRegsListContainer* c = DoFind ? GetContainer(AName) : nullptr;
    const bool created = !c;
    // The unique_ptr holds a new container until it is filled, so an exception on the way neither
    // leaks it nor leaves it half filled in the collection.
    auto fresh = created ? std::make_unique<TRegsListContainer>() : nullptr;
    if (created) c = fresh.get();
    c->InitRegList(MBLetter, RegNames, DoClear);
    if (created) AddObject(AName, static_cast<TObject*>(fresh.release()));
    return c;
}

TRegsListContainer* TRegsListContainers::AddContainerWithRegNames(TWinControl* AOwner,
                                                                  const TMBLetter* MBLetter, bool DoFind,
                                                                  bool DoClear)
{
    TRegsListContainer* c = DoFind ? GetContainer(AOwner->Name()) : nullptr;
    std::unique_ptr<TRegsListContainer> fresh;
    if (!c) {
        fresh = std::make_unique<TRegsListContainer>();
        c = fresh.get();
    }
    // QList has to be filled first, since InitRegListFast takes its registers from there.
    c->InitQueryList(AOwner, MBLetter ? MBLetter->Regs() : nullptr, DoClear);
    if (DoClear) c->RegsList.clear();
    c->InitRegListFast();
    if (fresh) AddObject(AOwner->Name(), static_cast<TObject*>(fresh.release()));
    return c;
}

// ---------------------------------------------------------------------------------------------------
// TNotifyEventList

void TNotifyEventList::AddEvent(const TNotifyEvent& Event, QObject* Owner)
{
    // The same handler is kept once per owner; it may stand again under another owner.
    for (const TNotifyEventData& d : *this)
        if (d.Owner == Owner && d.Event == Event) return;
    append({Event, Owner});
}

void TNotifyEventList::Execute(QObject* AOwner) const
{
    // A copy: a handler may change the list.
    const QList<TNotifyEventData> events = *this;
    // Without AOwner every event runs, and each handler receives its own stored owner as the
    // sender.
    for (const TNotifyEventData& d : events)
        if (!AOwner || d.Owner == AOwner) d.Event(d.Owner);
}

// ---------------------------------------------------------------------------------------------------
// TKV61_RegList

TKV61_RegList::TKV61_RegList(QObject* AOwner) : Tdm(AOwner)
{
    DBLetter->OnReadAllRegs = [this](TMBLetter* Sender) { DBLetterReadAllRegs(Sender); };
}

TKV61_RegList::~TKV61_RegList() = default;

TKV61_RegList* TKV61_RegList::CreateAndInit(QObject* AOwner, TKV61Common_Info* Info)
{
    auto* list = new TKV61_RegList(AOwner);
    list->Init(Info);
    return list;
}

void TKV61_RegList::Init(TKV61Common_Info* Info)
{
    KV61::InitAutoFillObjects(Info, DBAutoFill, DBLetter, 0, true);
}

void TKV61_RegList::ReadAllRegs(const TNotifyEvent& ReadAllRegsEvent)
{
    // Stored before the read starts, so it is already in place when the letter reports completion.
    fReadAllRegsEvent = ReadAllRegsEvent;
    DBLetter->ReadAllRegs();
}

// Rebuilds both lookups from the letter's registers; before the first completed read they are
// empty, so lookups by name give nullptr and values 0. Positions in fByIndex follow the iteration
// order of fIndex, not the order of the letter.
void TKV61_RegList::DBLetterReadAllRegs(TMBLetter* Sender)
{
    fIndex.clear();
    const TMBRegs* regs = Sender->Regs();
    for (int i = 0; i < regs->Count(); ++i)
        fIndex.emplace(regs->Items(i)->Name(), regs->Items(i));
    fByIndex.clear();
    for (const auto& [name, reg] : fIndex)
        fByIndex.append(reg);
    // Called last so that the handler can already look registers up.
    if (fReadAllRegsEvent.Assigned()) fReadAllRegsEvent(Sender);
}

TMBReg* TKV61_RegList::GetRegObject(const QString& AName) const
{
    const auto it = fIndex.find(AName);
    return it == fIndex.end() ? nullptr : it->second;
}

TMBReg* TKV61_RegList::GetRegObject(int Index, bool DoCheck) const
{
    if (Index < 0 || Index >= fByIndex.size()) {
        // DoCheck asks for nullptr on a bad index; without it the index raises.
        if (DoCheck) return nullptr;
        throw Exception::ListIndexError(Index);
    }
    return fByIndex[Index];
}

std::int32_t TKV61_RegList::GetRegValue(const QString& AName) const
{
    const TMBReg* reg = GetRegObject(AName);
    // An unknown name gives 0, which the caller cannot tell from a register whose value is 0.
    return reg ? reg->ValueInt() : 0;
}

// ---------------------------------------------------------------------------------------------------
// TKV61_QueryGroupList

void TKV61_QueryGroupList::FillValuesByKey(TQueryList* Values, const QString& Key, int MaxNum, int Start,
                                           int SrcIndex)
{
    // The source must stand before Start, because everything from Start on is read as an entry.
    if (!Values || SrcIndex >= Start) return;
    for (int a = 0; a < Count(); ++a) {
        const TQueryList* second = GetDataList(a);
        for (int b = 0; second && b < second->Count(); ++b) {
            const TStrings* third = second->GetData(b);
            if (!third || third->Count() <= Start || third->Count() <= SrcIndex) continue;
            QString src = third->Get(SrcIndex);
            if (src.startsWith(u'[')) src.remove(0, 1);
            if (src.endsWith(u']')) src.chop(1);
            for (int i = Start; i < third->Count(); ++i) {
                // With Key "KL", Start 1 and SrcIndex 0, a list of "[A]" and "KL@B@3" adds the
                // line "A;B" under KL, number 3, provided MaxNum is at least 3.
                const QStringList parts = third->Get(i).split(u'@');
                if (parts.size() < 3 || parts[0] != Key) continue;
                bool ok = false;
                const int num = parts[2].toInt(&ok);
                if (!ok || num <= 0 || num > MaxNum) continue;
                // The number is formatted anew, so "03" and "3" share one list. Lists are created
                // on the first match, so a number nothing refers to gets none here.
                TStrings* dest = Values->FindItemList(Key, true)->FindItemStrings(QString::number(num), true,
                                                                                  qlNewQueryList);
                const QString line = src + u';' + parts[1];
                if (dest->IndexOf(line) < 0) dest->Add(line);
            }
        }
    }
}
