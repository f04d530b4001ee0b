/*
 * Keeps an owned, ordered list of registers beside a map from name to register, and moves register
 * data between lists and text files through that map. Lookups, deletion by name, data copies and
 * the file loader share the map's key, so they agree on which names are equal. Add alone puts a
 * register into the list; its map entry comes from AddToIndex or RenameInIndex. Pointers handed
 * out stay owned by the list and end with Delete or Clear.
 */
#include "TMBRegs.h"

#include "Exception.h"
#include "SysUtils.h"
#include "TEncoding.h"
#include "TMBLib.h"
#include "TMBTypeInfo.h"
#include "TStrings.h"

#include <QHash>

namespace {

// Byte j of a data line's hexadecimal text; a missing or broken pair is the standard conversion error.
std::uint8_t DataFileByte(const QString& hex, int j)
{
    // Byte j = 3 takes characters 6 and 7. Past the end of the text mid returns a shorter or empty
    // string, so the size tests must come before pair[0] and pair[1] are read.
    const QString pair = hex.mid(qsizetype(2) * j, 2);
    const int hi = pair.size() == 2 ? HexDigit(pair[0]) : -1;
    const int lo = pair.size() == 2 ? HexDigit(pair[1]) : -1;
    if (hi < 0 || lo < 0)
        throw Exception::ConvertError(QStringLiteral("'$%1' is not a valid integer value").arg(pair));
    return std::uint8_t(hi * 16 + lo);
}

} // namespace

// ---------------------------------------------------------------- TRegNameCollection

TRegNameCollection::TRegNameCollection() = default;

TRegNameCollection::~TRegNameCollection()
{
    // The index goes first so that it holds no pointers to freed registers while the items are
    // destroyed.
    fIndex.clear();
    fItems.clear();
}

TMBReg* TRegNameCollection::Items(int Index) const
{
    if (Index < 0 || Index >= Count()) throw Exception::ListIndexError(Index);
    return fItems[Index].get();
}

int TRegNameCollection::IndexOf(const TMBReg* Reg) const
{
    for (int i = 0; i < Count(); ++i)
        if (fItems[i].get() == Reg) return i;
    return -1;
}

TMBReg* TRegNameCollection::Add()
{
    // Neither Delete nor Clear resets fNextID, so a new register does not take over the ID of a
    // removed one.
    fItems.push_back(std::unique_ptr<TMBReg>(new TMBReg(this, fNextID++)));
    ++fLayoutVersion;
    TMBReg* reg = fItems.back().get();
    Added(reg);
    return reg;
}

void TRegNameCollection::Delete(int Index)
{
    TMBReg* reg = Items(Index);
    // Has to precede the erase: RemoveFromIndex reads the register's name, and the erase frees the
    // register.
    RemoveFromIndex(reg);
    fItems.erase(fItems.begin() + Index);
    ++fLayoutVersion;
}

void TRegNameCollection::Clear()
{
    fIndex.clear();
    fItems.clear();
    ++fLayoutVersion;
}

void TRegNameCollection::EndUpdate()
{
    // Calls may nest: after two BeginUpdate calls only the second EndUpdate reports. A surplus
    // EndUpdate does nothing, as the count stops at zero.
    if (fUpdateCount > 0 && --fUpdateCount == 0) Update(nullptr);
}

QString TRegNameCollection::IndexKey(const QString& Name)
{
    return TMBLib::DeleteBitFromRegName(Name).toCaseFolded();
}

TMBReg* TRegNameCollection::FindInIndex(const QString& Name) const
{
    const auto it = fIndex.find(IndexKey(Name));
    return it == fIndex.end() ? nullptr : it->second;
}

void TRegNameCollection::AddToIndex(const QString& Name, TMBReg* Reg)
{
    // try_emplace leaves an existing entry alone, which is what keeps the first of two namesakes
    // in the index.
    fIndex.try_emplace(IndexKey(Name), Reg);
}

void TRegNameCollection::Added(TMBReg*) {}

void TRegNameCollection::Update(TMBReg* Item)
{
    if (OnUpdate) OnUpdate(this, Item);
}

void TRegNameCollection::NotifyChanged(TMBReg* Item)
{
    // A change made during an update is dropped, not queued; the single report from EndUpdate
    // stands in for it.
    if (fUpdateCount == 0) Update(Item);
}

// An entry is changed or removed only by the register it points to: renaming the second of two
// registers of one name must not take the first one out of the index.
void TRegNameCollection::RenameInIndex(TMBReg* Reg, const QString& NewName)
{
    // Reg must still carry its old name at this point, because RemoveFromIndex builds the key to
    // erase from Reg->Name().
    RemoveFromIndex(Reg);
    fIndex.try_emplace(IndexKey(NewName), Reg);
}

void TRegNameCollection::RemoveFromIndex(TMBReg* Reg)
{
    const auto it = fIndex.find(IndexKey(Reg->Name()));
    if (it != fIndex.end() && it->second == Reg) fIndex.erase(it);
}

// ---------------------------------------------------------------- TMBRegs

TMBRegs::TMBRegs(TMBLetter* MBLetter) : fMBLetter(MBLetter) {}

TMBRegs::~TMBRegs() = default;

TMBTypeInfo* TMBRegs::MBTypeInfo() const
{
    return fMBTypeInfo.data();
}

void TMBRegs::SetMBTypeInfo(TMBTypeInfo* Value)
{
    // Only later additions receive the new container through Added; registers already in the list
    // are not touched.
    fMBTypeInfo = Value;
}

void TMBRegs::Added(TMBReg* Item)
{
    Item->SetTypeInfo(fMBTypeInfo.data());
}

void TMBRegs::SetItemByName(const QString& Name, const TMBReg& Reg)
{
    if (TMBReg* target = GetItemByName(Name)) target->Assign(Reg);
}

bool TMBRegs::TryGetRegByName(const QString& Name, TMBReg*& Reg) const
{
    Reg = GetItemByName(Name);
    return Reg != nullptr;
}

bool TMBRegs::DeleteByName(const QString& Name)
{
    TMBReg* reg = GetItemByName(Name);
    if (!reg) return false;
    Delete(IndexOf(reg));
    return true;
}

TMBReg* TMBRegs::CloneReg(const TMBReg& Reg)
{
    // A register already present is returned as it is, and the contents of Reg are then ignored.
    if (TMBReg* present = GetItemByName(Reg.Name())) return present;
    TMBReg* reg = Add();
    reg->Assign(Reg);
    // Follows Assign because the index key is built from the register's name after the copy.
    AddToIndex(reg->Name(), reg);
    return reg;
}

std::unique_ptr<TMBRegList> TMBRegs::RegList() const
{
    if (Count() == 0) return nullptr;
    auto list = std::make_unique<TMBRegList>();
    list->reserve(Count());
    for (const auto& reg : *this)
        list->append(reg.get());
    return list;
}

void TMBRegs::ClearRegsData()
{
    for (const auto& reg : *this)
        reg->ClearData();
}

TRegValue TMBRegs::RegValueByName(const QString& Name)
{
    TMBReg* reg = GetItemByName(Name);
    if (!reg) throw Exception(QStringLiteral("Reg: '") + Name + QStringLiteral("'  - not in reg list"));
    return reg->DataToValue();
}

QStringList TMBRegs::RegNameAr(TRegTypes RegTypes) const
{
    QStringList names;
    for (const auto& reg : *this)
        if (RegTypes.Contains(reg->RegType())) names << reg->Name();
    return names;
}

void TMBRegs::CopyRegDataByName(const TMBRegs& Source)
{
    // Source registers without a namesake here are skipped. If two source registers lead to the
    // same one, the later data stays.
    for (const auto& source : Source)
        if (TMBReg* dest = GetItemByName(source->Name())) dest->SetDataAr(source->DataAr());
}

void TMBRegs::CopyRegDataByName(const TMBRegs& Source, const QStringList& SourceNames,
                                const QStringList& DestNames)
{
    // Checked before the loop, so a length mismatch leaves all data unchanged.
    if (SourceNames.size() != DestNames.size())
        throw Exception(QStringLiteral("Length of sourse and dest regnamelist not equele"));
    for (qsizetype i = 0; i < SourceNames.size(); ++i) {
        if (SourceNames[i].isEmpty()) continue;
        const TMBReg* source = Source.GetItemByName(SourceNames[i]);
        TMBReg* dest = GetItemByName(DestNames[i]);
        if (source && dest) dest->SetDataAr(source->DataAr());
    }
}

void TMBRegs::Assign(const TMBRegs& Source)
{
    // Clear would otherwise destroy the very registers that are about to be copied.
    if (&Source == this) return;
    BeginUpdate();
    Clear();
    for (const auto& reg : Source)
        Add()->Assign(*reg);
    EndUpdate();
}

void TMBRegs::SaveRegsDataToFile(const QString& FileName, const QString& Title) const
{
    TStringList lines;
    if (!Title.isEmpty()) lines.Add(Title);
    QHash<QString, int> lineOfName; // a later register of the same name overwrites the earlier line
    for (const auto& reg : *this) {
        if (reg->DataAr().isEmpty()) continue;
        const QString line = reg->Name() + u'=' + QString::fromLatin1(reg->DataAr().toHex().toUpper());
        // This key folds case but keeps a bit suffix, unlike the key of the name index.
        const QString key = reg->Name().toCaseFolded();
        if (const auto it = lineOfName.constFind(key); it != lineOfName.constEnd())
            lines.Put(it.value(), line);
        else
            lineOfName.insert(key, lines.Add(line));
    }
    lines.SaveToFile(FileName, TEncoding::UTF8());
}

bool TMBRegs::LoadRegsDataFromFile(const QString& FileName, const QString& Title)
{
    TStringList lines;
    lines.LoadFromFile(FileName);
    int first = 0;
    if (!Title.isEmpty()) {
        if (lines.Count() == 0 || lines[0] != Title) return false;
        first = 1;
    }
    for (int i = first; i < lines.Count(); ++i) {
        const QString line = lines[i];
        const qsizetype p = line.indexOf(u'=');
        // Requiring p > 0 rejects a line without "=" as well as one with nothing before it, so a
        // blank line also ends the load with false.
        TMBReg* reg = p > 0 ? GetItemByName(line.left(p)) : nullptr;
        if (!reg) return false;
        const QString hex = Trim(line.mid(p + 1));
        // The register's size decides how much is read: with two bytes "01FF" sets 01 and FF, and
        // further digits are ignored. Text that is too short raises the error after the earlier
        // bytes have been set.
        for (int j = 0; j < reg->CountInByte(); ++j)
            reg->SetData(j, DataFileByte(hex, j));
    }
    return true;
}
