// Registers and the controls bound to them: binding a page to the device, register texts and values,
// values composed from bound controls, date-time registers, register names collected from a page, the
// saved log data streams and texts kept in the model's storage.

#include "KV61/KV61Forms/Units/uCtrlUtils.h"

#include "Controls.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "KV61/KV61Forms/Units/uKV61_Password.h"
#include "KV61/KV61Forms/Units/uKV61_Types.h"
#include "MBRegTypeItems.h"
#include "ObjectHandles.h"
#include "QueryList.h"
#include "SysUtils.h"
#include "TMBClient.h"
#include "TMBLib.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "TStrings.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uKVControlsLib.h"
#include "uKVLib.h"
#include "uKV_ModBusMap.h"

#include <QBuffer>
#include <QFileDevice>
#include <QIODevice>
#include <QMetaProperty>
#include <QVariant>

namespace KV61 {

namespace {

// The limit is the register's own size: a two-byte register has bits 0 .. 15. Callers that shift a
// 32-bit value need their own test for 31.
bool InBits(const TMBReg* Reg, int Bit)
{
    return Bit >= 0 && Bit < Reg->CountInByte() * 8;
}

TMBReg* RegOf(const TMBRegs* Regs, const QString& Name)
{
    return Regs ? Regs->GetItemByName(Name) : nullptr;
}

TMBReg* RegOf(const TMBLetter* Letter, const QString& Name)
{
    return Letter ? RegOf(Letter->Regs(), Name) : nullptr;
}

// Looks up the register's type name among the lists or the bit sets, depending on TItem. Gives
// null when the register has no type information.
template <class TItem> TItem* TypeOf(const TMBReg* Reg)
{
    TMBTypeInfo* ti = Reg->TypeInfo();
    if (!ti) return nullptr;
    if constexpr (std::is_same_v<TItem, TMBRegTypeList>)
        return ti->TypeLists()->GetItemByName(Reg->RegTypeName());
    else
        return ti->TypeBins()->GetItemByName(Reg->RegTypeName());
}

QList<TMBRegTypeStructure*> StrucItems(const TMBReg* Reg)
{
    TMBTypeInfo* ti = Reg->TypeInfo();
    return ti ? ti->TypeStructurs()->ItemsByStructurName(Reg->RegTypeName()) : QList<TMBRegTypeStructure*>();
}

// Bit must be in 0 .. 31, which the callers test; a larger shift is undefined.
std::uint32_t SetBitOf(std::uint32_t Value, int Bit, bool On)
{
    const std::uint32_t mask = 1u << Bit;
    return On ? (Value | mask) : (Value & ~mask);
}

// Bits Bit .. Bit + Size - 1 of Value replaced by the low Size bits of Field (cut at bit 31).
std::uint32_t SetFieldOf(std::uint32_t Value, int Bit, int Size, std::uint32_t Field)
{
    // Bit must be in 0 .. 31. Value 0xFF with Bit 4, Size 2 and Field 1 has the mask 0x30 and
    // becomes 0xDF. Size 32 is handled apart, since a shift by the full width is undefined.
    Size = std::min(Size, 32 - Bit);
    const std::uint32_t mask = (Size >= 32 ? 0xFFFFFFFFu : ((1u << Size) - 1u)) << Bit;
    return (Value & ~mask) | ((Field << Bit) & mask);
}

// A missing property gives an empty text, the same as an empty value; HasProp tells the two apart.
QString PropText(QObject* Obj, const QString& PropName)
{
    const QByteArray name = PropName.toLatin1();
    const int i = Obj->metaObject()->indexOfProperty(name.constData());
    return i < 0 ? QString() : Obj->metaObject()->property(i).read(Obj).toString();
}

bool HasProp(QObject* Obj, const QString& PropName)
{
    return Obj->metaObject()->indexOfProperty(PropName.toLatin1().constData()) >= 0;
}

void AddOnce(TStrings* List, const QString& Text)
{
    if (List->IndexOf(Text) < 0) List->Add(Text);
}

QString RegNameOf(IMBWrite* W)
{
    return TKVControlsLib::FirstRegName(W->MBRegNames());
}

// Gives callers a map they can use without a test, as a missing Info or map ends in an exception.
TKV61_ModBusMap* MapOf(TKV61Common_Info* Info)
{
    if (!Info || !Info->ModBusMap()) throw Exception(QStringLiteral("ModBusMap not assigned"));
    return Info->ModBusMap();
}

// Writes the low byte first: 300 in two bytes is 2C 01. Bytes beyond the eighth are zero, because
// a shift by 64 or more is undefined; a W below eight cuts off the high part.
void WriteField(QIODevice& Stream, std::uint64_t Value, int W)
{
    QByteArray b(W, '\0');
    for (int i = 0; i < W; ++i)
        b[i] = char(i < 8 ? (Value >> (8 * i)) & 0xFF : 0);
    Stream.write(b);
}

// A W-byte little-endian field; false when the stream ends first.
bool ReadField(QIODevice& Stream, int W, std::uint64_t& Value)
{
    const QByteArray b = Stream.read(W);
    if (b.size() != W) return false;
    Value = 0;
    // Goes from the highest byte down, so each step shifts the earlier ones up. For W above 8 the
    // extra bytes are consumed but do not count.
    for (int i = std::min(W, 8) - 1; i >= 0; --i)
        Value = (Value << 8) | std::uint8_t(b[i]);
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Binding to the device object

void InitAutoFillObjects(TKV61Common_Info* Info, TDBMBRegsAutoFill* AutoFill, TMBLetterAutoFill* Letter,
                         std::uint8_t ChannelID, bool DoFill)
{
    TKV61_ModBusMap* map = MapOf(Info);
    AutoFill->SetDBConnection(map->DBCon);
    // A letter that AutoFill already holds is kept. The client and the type information below go
    // to the Letter passed in.
    if (!AutoFill->MBLetter()) AutoFill->SetMBLetter(Letter);
    AutoFill->SetChanelID(ChannelID);
    Letter->SetClient(Info->Client);
    Letter->Regs()->SetMBTypeInfo(map->ti);
    // Filling comes last, once the connection, the letter, the channel and the type information
    // are in place.
    if (DoFill) AutoFill->FillRegs();
}

int AddRegTypeItem(TKV61Common_Info* Info, TDBMBRegsAutoFill* AutoFill, TRegType Kind,
                   const QString& TypeName)
{
    return AutoFill->LoadType(Kind, TypeName, MapOf(Info)->ti) ? 1 : 0;
}

TKV61_Password* GetPasswordObjByPage(QObject* Page, TKV61Common_Info* Info)
{
    auto* page = qobject_cast<IKV61_Pswd_interface*>(Page);
    if (!page || !Info) return nullptr;
    // The page's key is stored in Info before the password object is asked for, and it stays there
    // after the call. A page without the password interface gives null.
    Info->KVPasswordKey = page->GetKVPasswordKey();
    return Info->GetKVPassword();
}

// ---------------------------------------------------------------------------------------------------
// Register texts and values

int GetBitValueFromReg(const TMBReg* Reg, int Bit, bool HiFirst)
{
    return TMBLib::BitFromAr(Reg->DataAr(), Bit, HiFirst) ? 1 : 0;
}

// Index is a bit number and is ignored for a list register. PValue is written just before a text
// is looked up; on the paths that return an empty text earlier it keeps its old content, so the
// caller should preset it.
QString GetStrValueByReg(const TMBReg* Reg, int Index, bool HiFirst, int* PValue)
{
    if (!Reg) return {};
    const auto raw = std::uint32_t(Reg->ValueInt());
    // The value's low word with its two bytes exchanged: a structure's bytes as the relay sends them.
    const std::uint32_t v = (raw & 0xFFFF0000u) | ((raw & 0xFFu) << 8) | ((raw >> 8) & 0xFFu);
    switch (Reg->RegType()) {
    case rtList: {
        auto* list = TypeOf<TMBRegTypeList>(Reg);
        if (!list) return {};
        if (PValue) *PValue = Reg->ValueInt();
        return list->GetValue(Reg->ValueInt());
    }
    case rtBin: {
        auto* bin = TypeOf<TMBRegTypeBin>(Reg);
        if (!bin || !InBits(Reg, Index)) return {};
        const int bit = GetBitValueFromReg(Reg, Index, HiFirst);
        if (PValue) *PValue = bit;
        return bin->GetValue(Index, bit != 0);
    }
    case rtStructur:
        for (TMBRegTypeStructure* item : StrucItems(Reg)) {
            if (auto* list = dynamic_cast<TMBRegTypeList*>(item->MBRegTypeItem)) {
                // A list item answers solely at its first bit, while a bit item below answers at
                // every bit in its span.
                if (item->Offset != Index) continue;
                std::uint32_t field = v;
                // Writing into an empty value serves as a mask for the low Size bits. With Offset
                // 4, Size 3 and v = 0x50 the field is 5. An item without a size takes the whole of
                // v.
                if (item->Size > 0 && Index >= 0 && Index < 32)
                    field = SetFieldOf(0, 0, item->Size, v >> Index);
                if (PValue) *PValue = int(field);
                return list->GetValue(field);
            }
            if (auto* bin = dynamic_cast<TMBRegTypeBin*>(item->MBRegTypeItem)) {
                if (Index < item->Offset || Index >= item->Offset + item->Size) continue;
                if (!InBits(Reg, Index)) return {};
                // Bits above 31 cannot be shifted out of v, so they are read from the register's
                // bytes; the same path is taken when the top bit of v is set.
                const int bit = std::int32_t(v) < 0 || Index > 31 ? GetBitValueFromReg(Reg, Index, HiFirst)
                                                                  : int((v >> Index) & 1u);
                if (PValue) *PValue = bit;
                return bin->GetValue(Index, bit != 0);
            }
        }
        return {};
    default:
        return {};
    }
}

QString GetRegText(const QString& RegName, const TMBLetter* Letter, int Index, const QString& Default,
                   bool OnlyWhenSet, const TBitValueFunc& BitValueFunc, const TListTextFunc& ListTextFunc)
{
    const TMBReg* reg = RegOf(Letter, RegName);
    if (!reg) return {};
    if (reg->RegType() == rtList) {
        // The callback replaces the type list completely, so neither the list nor Default is
        // consulted.
        if (ListTextFunc) return ListTextFunc(reg->RegTypeName(), reg->ValueInt());
        auto* list = TypeOf<TMBRegTypeList>(reg);
        if (!list) return {};
        // Default stands in for the value 0 alone; other values are looked up in the list.
        return reg->ValueInt() == 0 && !Default.isEmpty() ? Default : list->GetValue(reg->ValueInt());
    }
    if (reg->RegType() != rtBin || !InBits(reg, Index) || Index > 31) return {};
    // The callback can supply a value that differs from the register's, for example one not yet
    // written. Index is at most 31 here, so the shift is defined.
    const auto value = std::uint32_t(BitValueFunc ? BitValueFunc(RegName) : reg->ValueInt());
    const bool set = ((value >> Index) & 1u) != 0;
    auto* bin = TypeOf<TMBRegTypeBin>(reg);
    if (!bin) return {};
    // In this mode the type's own texts are not used: a set bit gives Default and a clear one
    // nothing. Otherwise Default replaces the text of a clear bit, and a set bit takes its text
    // from the type.
    if (OnlyWhenSet) return set ? Default : QString();
    return set || Default.isEmpty() ? bin->GetValue(Index, set) : Default;
}

// Gives the full size when Bit is the start of a list item, 1 when it falls inside a bit item and
// 0 when no item matches. Bits in the middle of a list item do not match it.
int GetStrucItemSize(const QList<TMBRegTypeStructure*>& Items, int Bit)
{
    for (const TMBRegTypeStructure* item : Items) {
        if (dynamic_cast<TMBRegTypeList*>(item->MBRegTypeItem)) {
            if (item->Offset == Bit) return item->Size;
        } else if (dynamic_cast<TMBRegTypeBin*>(item->MBRegTypeItem)) {
            if (Bit >= item->Offset && Bit < item->Offset + item->Size) return 1;
        }
    }
    return 0;
}

// Starts from the register's current value and lays the bound controls over it, so bits without a
// control are preserved. With the value 5, a control for bit 1 holding 1 and one for bit 0 holding
// 0, the result is 6. Found tells whether a control contributed; the value alone does not.
std::uint32_t GetValueByRegName(TWinControl* Parent, const TMBRegs* Regs, const QString& RegName, bool& Found)
{
    Found = false;
    const TMBReg* reg = RegOf(Regs, RegName);
    if (!reg) return 0;
    const QList<TMBRegTypeStructure*> items =
        reg->RegType() == rtStructur ? StrucItems(reg) : QList<TMBRegTypeStructure*>();
    auto value = std::uint32_t(reg->ValueInt());
    TKVControlsLib::ChildProcControl(Parent, [&](TControl* c) {
        auto* w = qobject_cast<IMBWrite*>(c);
        if (!w || RegNameOf(w) != RegName) return;
        const int b = w->GetRegBitNumber();
        const std::uint32_t cv = w->GetRegValue();
        switch (reg->RegType()) {
        case rtList:
            // A list control supplies the whole register, so with several of them the last one
            // visited wins.
            value = cv;
            Found = true;
            break;
        case rtBin:
            if (b >= 0 && b <= 31) {
                value = SetBitOf(value, b, cv != 0);
                Found = true;
            }
            break;
        case rtStructur:
            if (b >= 0 && b < 32) {
                const int size = GetStrucItemSize(items, b);
                // A single bit is set by any non-zero control value. SetFieldOf would take the
                // lowest bit of it and turn a 2 into 0.
                if (size == 1)
                    value = SetBitOf(value, b, cv != 0);
                else if (size > 1)
                    value = SetFieldOf(value, b, size, cv);
                Found = Found || size > 0;
            }
            break;
        default:
            break;
        }
    });
    return value;
}

TBytes RegValueBytes(const TMBReg* Reg, std::uint32_t Value, bool HiFirst)
{
    // At most four bytes are produced, as Value has no more. For a two-byte register 0x1234
    // becomes 12 34 with HiFirst and 34 12 without.
    const int n = std::clamp(Reg->CountInByte(), 0, 4);
    TBytes bytes(n, '\0');
    for (int i = 0; i < n; ++i)
        bytes[HiFirst ? n - 1 - i : i] = char((Value >> (8 * i)) & 0xFFu);
    return bytes;
}

void WriteBinValuesByRegName(TWinControl* Parent, TMBLetterAutoFill* Letter, const QString& RegName)
{
    bool found = false;
    const std::uint32_t value = GetValueByRegName(Parent, Letter->Regs(), RegName, found);
    // Nothing is written when no control contributed. Found also implies that the register exists,
    // so the lookups below cannot give null.
    if (found)
        Letter->WriteReg(RegOf(Letter, RegName), 0, RegValueBytes(RegOf(Letter, RegName), value, true));
}

// ---------------------------------------------------------------------------------------------------
// Date-time registers

void SaveDateTimeToReg(TMBLetter* Letter, const QString& RegName, TDateTime Date, TDateTime Time)
{
    TMBReg* reg = RegOf(Letter, RegName);
    if (!reg) return;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    DecodeDate(Date, y, mo, d);
    DecodeTime(Time, h, mi, s, ms);
    TBytes bytes(6, '\0');
    // Six bytes: the year counted from 2000, month, day, hour, minute and second. The year 2024 is
    // stored as 24, and the milliseconds are dropped.
    bytes[0] = char((y - 2000) & 0xFF);
    bytes[1] = char(mo);
    bytes[2] = char(d);
    bytes[3] = char(h);
    bytes[4] = char(mi);
    bytes[5] = char(s);
    Letter->WriteReg(reg, 0, bytes);
}

TDateTime GetDateTimeFromReg(const TMBLetter* Letter, const QString& RegName, TDateTime Default)
{
    const TMBReg* reg = RegOf(Letter, RegName);
    // Six bytes are read below, so a shorter register gives Default instead of reading past the
    // end.
    if (!reg || reg->CountInByte() < 6) return Default;
    const TBytes& b = reg->DataAr();
    TDateTime result = Default;
    // The casts keep bytes above 127 from turning negative. Contents that form no valid date, such
    // as month 0, give Default.
    if (!TryEncodeDateTime(std::uint8_t(b[0]) + 2000, std::uint8_t(b[1]), std::uint8_t(b[2]),
                           std::uint8_t(b[3]), std::uint8_t(b[4]), std::uint8_t(b[5]), 0, result))
        return Default;
    return result;
}

// ---------------------------------------------------------------------------------------------------
// Register-bound controls

namespace {

void ApplyHiFirst(const TControlList& Controls, int HiFirstMode)
{
    // A negative mode leaves the controls as they were created; 1 turns the property on and other
    // values turn it off.
    if (HiFirstMode < 0) return;
    // The test for the property matters: setProperty with an unknown name would add a dynamic
    // property to the object.
    for (TControl* c : Controls)
        if (c && HasProp(c, QStringLiteral("HiFirst"))) c->setProperty("HiFirst", HiFirstMode == 1);
}

} // namespace

void CreateKVControls(TControlList& Controls, TWinControl* Parent, const QStringList& RegNames,
                      TDBMBRegsAutoFill* AutoFill, TMBLetterAutoFill* Letter, bool Access, int StartTop,
                      int RightSpace, int CntrlWidth, int CntrlHeight, int BetweenCntrlSpace, int HiFirstMode)
{
    const TControlArray made =
        TBasicLib::AddKVControlsEx(Parent, RegNames, AutoFill, Letter, Access, StartTop, RightSpace,
                                   CntrlWidth, CntrlHeight, BetweenCntrlSpace);
    // The caller's list is replaced, not extended, so references to earlier controls must be kept
    // elsewhere.
    Controls = TControlList(made.begin(), made.end());
    ApplyHiFirst(Controls, HiFirstMode);
}

void CreateKVControlsWithBounds(TControlList& Controls, TWinControl* Parent, const QStringList& RegNames,
                                TDBMBRegsAutoFill* AutoFill, TMBLetterAutoFill* Letter, bool Access,
                                int StartTop, int RightSpace, int CntrlWidth, int CntrlHeight,
                                int BetweenCntrlSpace, int HiFirstMode, const TBoundFunc& BoundFunc,
                                const TRegUpdateFunc& RegUpdateProc)
{
    const TControlArray made = TBasicLib::AddKVControlsWithBounds(
        Parent, RegNames, AutoFill, Letter, Access, StartTop, RightSpace, CntrlWidth, CntrlHeight,
        BetweenCntrlSpace, BoundFunc, RegUpdateProc);
    // Replaced as in CreateKVControls, and the byte order is likewise applied after the controls
    // exist, so BoundFunc and RegUpdateProc may run before it is set.
    Controls = TControlList(made.begin(), made.end());
    ApplyHiFirst(Controls, HiFirstMode);
}

// ---------------------------------------------------------------------------------------------------
// Register names of a page

void SaveChildRegNamesToList(TWinControl* AParent, TStrings* AList, const QString& PropName, bool DoClear)
{
    if (DoClear) AList->Clear();
    TKVControlsLib::ChildProcControl(AParent, [&](TControl* c) {
        // The list keeps the order of first appearance, unless it is sorted itself, and holds one
        // row per distinct text.
        if (HasProp(c, PropName)) AddOnce(AList, PropText(c, PropName));
    });
}

namespace {

// A control with the property ends its branch: its own children are not visited. Containers
// without it are descended into, unless their Tag is negative.
void VisitRegNames(TControl* C, std::intptr_t InheritedTag, TStrings* List, const QString& PropName,
                   bool UseChannels)
{
    if (HasProp(C, PropName)) {
        const QString text = PropText(C, PropName);
        // The control's own Tag wins over that of its direct container. A container passes on its
        // own Tag even when it is 0, so a setting does not reach through an untagged level.
        const std::intptr_t t = C->Tag() != 0 ? C->Tag() : InheritedTag;
        if (!UseChannels || t <= 0) {
            AddOnce(List, text);
            return;
        }
        // The Tag packs two numbers: the hundreds give the digits to pad to and the rest gives the
        // channel count. With 203 the text "Reg!" becomes Reg01, Reg02 and Reg03; with 3 it
        // becomes Reg1, Reg2 and Reg3.
        const int width = int(t / 100);
        const int count = int(t % 100);
        const qsizetype mark = text.indexOf(u'!');
        for (int i = 1; i <= count; ++i) {
            const QString num = QString::number(i).rightJustified(width, u'0');
            // The replacement works on a copy, so mark stays valid for the next number. A text
            // without the mark is the same each time and is added once.
            AddOnce(List, mark < 0 ? text : QString(text).replace(mark, 1, num));
        }
        return;
    }
    auto* w = qobject_cast<TWinControl*>(C);
    if (!w || w->Tag() < 0) return;
    for (TControl* child : w->ControlList())
        VisitRegNames(child, w->Tag(), List, PropName, UseChannels);
}

} // namespace

void SaveRegNamesToList(TWinControl* Parent, TStrings* List, const QString& PropName, bool UseChannels,
                        bool DoClear)
{
    if (DoClear) List->Clear();
    // The walk begins at Parent itself, so a Parent that has the property contributes its own name
    // and nothing below it.
    if (Parent) VisitRegNames(Parent, Parent->Tag(), List, PropName, UseChannels);
}

void SaveChildRegNamesToQueryList(TWinControl* Parent, const TMBRegs* Regs, TQueryList* List, bool ListIsRoot,
                                  bool DoClear)
{
    // The result has a list per register name, placed directly in List or in a sub-list named
    // after Parent. Each of them holds "@Reg" with the register and the names of the controls
    // bound to it.
    TQueryList* root = ListIsRoot ? List : List->FindItemList(Parent->Name(), true);
    root->SetSorted(true);
    if (DoClear) root->Clear();
    TKVControlsLib::ChildProcControl(Parent, [&](TControl* c) {
        auto* w = qobject_cast<IMBWrite*>(c);
        const QString name = w ? RegNameOf(w) : QString();
        if (name.isEmpty()) return;
        // Looked up without creating first, so that the sorting and the "@Reg" entry are set up
        // once, on the register's first control.
        TStrings* child = root->FindItemStrings(name, false, qlNewStringList);
        if (!child) {
            child = root->FindItemStrings(name, true, qlNewStringList);
            // The cast relies on qlNewStringList having produced a TStringList.
            static_cast<TStringList*>(child)->SetSorted(true);
            TMBReg* reg = RegOf(Regs, name);
            if (!reg) throw Exception(QStringLiteral("ModBus RegName not found: ") + name);
            child->AddObject(QStringLiteral("@Reg"), static_cast<TObject*>(reg));
        }
        // Guards against double entries, for instance when the method runs again with DoClear off.
        if (child->IndexOf(c->Name()) < 0) child->AddObject(c->Name(), static_cast<QObject*>(c));
    });
}

void AddParentControlRegs(TWinControl* Parent, TMBLetterAutoFill* DBLetter, TStrings* Dest, bool OnlyChanged,
                          bool DoClear, bool ControlAsObject)
{
    if (DoClear) Dest->Clear();
    TKVControlsLib::ChildProcControl(Parent, [&](TControl* c) {
        // Without a letter there are no registers to look up, so each visited control is listed,
        // by name with the control attached or by its handle text.
        if (!DBLetter) {
            if (ControlAsObject)
                Dest->AddObject(c->Name(), static_cast<QObject*>(c));
            else
                Dest->Add(ObjectHandleText(c));
            return;
        }
        auto* bound = qobject_cast<IMBAutoFill*>(c);
        TMBReg* reg = bound ? RegOf(DBLetter, TKVControlsLib::FirstRegName(bound->MBRegNames())) : nullptr;
        if (!reg) return;
        if (OnlyChanged) {
            auto* w = qobject_cast<IMBWrite*>(c);
            // Controls that cannot be written have no change state and stay in the list even with
            // OnlyChanged.
            if (w && !w->IsValueChange()) return;
        }
        Dest->AddObject(ObjectHandleText(c), static_cast<TObject*>(reg));
    });
}

// ---------------------------------------------------------------------------------------------------
// Saved log data streams

void WriteHeaderToStream(QIODevice& Stream, int Count, int RecSize, int W)
{
    // The stream starts over empty: a buffer or file is cut to nothing.
    if (auto* buffer = qobject_cast<QBuffer*>(&Stream))
        buffer->buffer().clear();
    else if (auto* file = qobject_cast<QFileDevice*>(&Stream))
        file->resize(0);
    // Cutting the data is separate from the write position, which has to return to the start
    // before the header is written.
    Stream.seek(0);
    // The header is the record count followed by the record size, W bytes each: 3 records of 10
    // bytes with W 2 give 03 00 0A 00. With either number at zero or below the stream stays empty,
    // which CheckDataStream rejects.
    if (Count > 0 && RecSize > 0) {
        WriteField(Stream, std::uint64_t(Count), W);
        WriteField(Stream, std::uint64_t(RecSize), W);
    }
}

void WriteDataToStream(QIODevice& Stream, const void* Data, int Len, int W)
{
    // Each record is preceded by its length. A length of 0 is taken as the end of the data by
    // CheckDataStream, so an empty record hides those after it.
    WriteField(Stream, std::uint64_t(std::max(Len, 0)), W);
    if (Data && Len > 0) Stream.write(static_cast<const char*>(Data), Len);
}

void WriteBytesToStream(QIODevice& Stream, const TBytes& Bytes, int W, int Offset)
{
    // Writes the tail of Bytes from Offset on. An Offset outside the array writes nothing, not
    // even a length.
    if (Offset >= 0 && Offset < Bytes.size())
        WriteDataToStream(Stream, Bytes.constData() + Offset, int(Bytes.size() - Offset), W);
}

// Skips one record and returns its length, or 0 at the end. Without ReadSize the record is taken
// to be W bytes with no length before it.
int CheckVarSize(QIODevice& Stream, int W, qint64 Limit, bool ReadSize)
{
    if (Limit - Stream.pos() < W) return 0;
    std::uint64_t len = std::uint64_t(W);
    if (ReadSize && !ReadField(Stream, W, len)) return 0;
    // A stored length that runs past Limit is cut to what is left, so the position never passes
    // it. At position 4 with Limit 16, W 2 and a stored length of 10, the record ends exactly at
    // 16.
    len = std::min<std::uint64_t>(len, std::uint64_t(std::max<qint64>(Limit - Stream.pos(), 0)));
    Stream.seek(Stream.pos() + qint64(len));
    return int(len);
}

// Moves through the stream as CheckVarSize does, but returns the bytes. Data is emptied first, so
// it holds nothing old when 0 is returned.
int ReadArray(QIODevice& Stream, TBytes& Data, int W, qint64 Limit, bool ReadSize)
{
    Data.clear();
    if (Limit - Stream.pos() < W) return 0;
    std::uint64_t len = std::uint64_t(W);
    if (ReadSize && !ReadField(Stream, W, len)) return 0;
    len = std::min<std::uint64_t>(len, std::uint64_t(std::max<qint64>(Limit - Stream.pos(), 0)));
    Data = Stream.read(qint64(len));
    return int(Data.size());
}

int CheckDataStream(QIODevice& Stream, int W, int ExpectedCount, int ExpectedSize)
{
    const qint64 size = Stream.size();
    // A stream no longer than the two header fields has no record to offer.
    if (size <= 2 * qint64(W) || !Stream.seek(0)) return -1;
    std::uint64_t count = 0, recsize = 0;
    if (!ReadField(Stream, W, count) || !ReadField(Stream, W, recsize)) return -1;
    // An expected value of 0 means that this field is not checked.
    if ((ExpectedCount != 0 && count != std::uint64_t(ExpectedCount)) ||
        (ExpectedSize != 0 && recsize != std::uint64_t(ExpectedSize)))
        return -1;
    int n = 0;
    // Ends because each round moves forward past a length field or gets 0. Records of at least the
    // stated size are counted.
    for (;;) {
        const int len = CheckVarSize(Stream, W, size, true);
        if (std::uint64_t(len) >= recsize) ++n;
        if (len == 0) break;
    }
    // One full record is enough for acceptance, and the result is the count from the header, not
    // the number of records found.
    return n >= 1 ? int(count) : -1;
}

// N counts from 1. Records have no index, so the earlier ones are read in turn and Data is
// overwritten until it holds record N.
int LoadStreamData(QIODevice& Stream, int N, int W, int ExpectedSize, TBytes& Data)
{
    Data.clear();
    const qint64 size = Stream.size();
    if (N <= 0 || size <= 2 * qint64(W) || !Stream.seek(0)) return -1;
    std::uint64_t count = 0, recsize = 0;
    if (!ReadField(Stream, W, count) || count < std::uint64_t(N) || !ReadField(Stream, W, recsize)) return -1;
    if (ExpectedSize != 0 && recsize != std::uint64_t(ExpectedSize)) return -1;
    int read = 0;
    while (read < N) {
        const int len = ReadArray(Stream, Data, 2, size, true);
        // A record of another length stops the reading, and the call then fails as if the record
        // were absent.
        if (len == 0 || len != ExpectedSize) break;
        ++read;
    }
    if (read == N) return ExpectedSize;
    // Data may hold an earlier record at this point, which must not be returned with a failure.
    Data.clear();
    return -1;
}

// ---------------------------------------------------------------------------------------------------
// Texts in the model's storage

QString LoadStrFromStorage(TKV61Common_Info* Info, const QString& Section, const QString& Key, QChar LineSep)
{
    QString s = MapOf(Info)->GetStorageStrValue(Section + u'\\' + Key);
    // LineSep is the character that stands for a line break in the stored text; a null one leaves
    // the text as stored.
    if (!LineSep.isNull()) s.replace(LineSep, u'\n');
    return s;
}

void SaveStrToStorage(TKV61Common_Info* Info, const QString& Section, const QString& Key,
                      const QString& Value)
{
    MapOf(Info)->SetStorageStrValue(Section + u'\\' + Key, Value);
}

void LoadStringsFromStorage(TKV61Common_Info* Info, const QString& Section, const QString& Key,
                            TStrings* Strings, QChar LineSep)
{
    Strings->SetText(LoadStrFromStorage(Info, Section, Key, LineSep));
}

void SaveStringsToStorage(TKV61Common_Info* Info, const QString& Section, const QString& Key,
                          const TStrings* Strings)
{
    // The lines are stored as one text with the list's own line breaks, without a separator being
    // put in.
    SaveStrToStorage(Info, Section, Key, Strings->Text());
}

QString GetDevInfoStorageStr()
{
    // The key ends in the current language's identifier, so each language has its own text.
    // Without the library object the result is empty.
    return KVLib ? KVLib->GetStorageStrValue(QStringLiteral("Export\\DeviceInfo.") + KVLib->LangIdent())
                 : QString();
}

QStringList CustomRegNamesArray()
{
    // Built anew on each call, so a caller may change its copy. The fields within an entry are
    // split by bars, and some entries have one field more than others.
    return {QStringLiteral("UseNameAlg_DI%|1|44|2"), QStringLiteral("UseNameAlg_KL%|1|40|2"),
            QStringLiteral("UseNameAlg_DF%|1|8"),    QStringLiteral("UseNameAlg_ZMN%|1|4"),
            QStringLiteral("UseNameAlg_ZPN%|1|4"),   QStringLiteral("UseNameAlg_ZNZ%|1|4"),
            QStringLiteral("UseNameAlg_AChR%|1|4"),  QStringLiteral("UseNameAlg_ChAPV%|1|4"),
            QStringLiteral("UseNameAlg_OBR%|1|2"),   QStringLiteral("UseNameAlg_BNN%|1|2")};
}

} // namespace KV61
