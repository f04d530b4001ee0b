/*
 * Indexes registers by name, address and imported value without owning them, so they must outlive
 * their entries. A typical pass fills the indexes with AddList, stores texts with AddValue, which
 * finds the register by name and then its value entry, and reads the results back in address order
 * with EnumRegNames. Names and addresses are keys taken at insertion and do not follow later
 * changes of a register.
 */
#include "TMBRegContainer.h"

#include "MBRegTypeItems.h"

// ---------------------------------------------------------------- TMBRegNameDic

void TMBRegNameDic::AddList(const TMBRegs& List, bool DoClear, const TConfirmStrFunc& Func)
{
    if (DoClear) Clear();
    for (const auto& reg : List)
        if (!Func || Func(reg->Name())) TryAdd(reg->Name(), reg.get());
}

// QHash::insert would replace an existing entry, so the check is what keeps the first register of
// a name.
bool TMBRegNameDic::TryAdd(const QString& Name, TMBReg* Reg)
{
    if (fRegs.contains(Name)) return false;
    fRegs.insert(Name, Reg);
    return true;
}

bool TMBRegNameDic::Find(const QString& Name, TMBReg*& Reg) const
{
    Reg = fRegs.value(Name, nullptr);
    return Reg != nullptr;
}

// ---------------------------------------------------------------- TMBRegContainer

void TMBRegContainer::Clear(int Options)
{
    if (Options & ciNames) fNames.Clear();
    if (Options & ciValues) fValues.clear();
    if (Options & ciAddresses) fAddresses.clear();
}

void TMBRegContainer::AddReg(TMBReg* Reg, const TConfirmStrFunc& Func, int Options)
{
    if (!Reg || (Func && !Func(Reg->Name()))) return;
    if (Options & ciNames) fNames.TryAdd(Reg->Name(), Reg);
    if (Options & ciValues) fValues.try_emplace(Reg, 0);
    // A second register at a taken address still gets its name and value entries, but the
    // enumerations, which walk fAddresses, do not visit it.
    if (Options & ciAddresses) fAddresses.try_emplace(Reg->Adress(), Reg);
}

void TMBRegContainer::AddList(const TMBRegs& List, bool DoClear, const TConfirmStrFunc& Func)
{
    if (DoClear) Clear(ciAll);
    for (const auto& reg : List)
        AddReg(reg.get(), Func, ciAll);
}

bool TMBRegContainer::AddValue(const QString& RegName, const QString& Value, int BitIndex)
{
    TMBReg* reg = nullptr;
    if (!fNames.Find(RegName, reg)) return false;
    if (BitIndex >= 0 && reg->RegType() != rtBin) return false;
    const auto it = fValues.find(reg);
    if (it == fValues.end()) return false;
    std::uint64_t value = it->second;
    if (BitIndex < 0) {
        const TMBRegTypeColItem* type = reg->GetRegTypeItem();
        if (!type) return false;
        const TBytes bytes = type->StrToData(Value, std::uint8_t(reg->Count() * reg->BytesInOneReg()));
        value = 0;
        // The first byte goes into the lowest eight bits: bytes 01 02 become 0x0201, which
        // EnumRegNames writes as "$0201" for a two-byte register. Bytes past the eighth are
        // dropped.
        for (qsizetype i = 0; i < bytes.size() && i < 8; ++i)
            value |= std::uint64_t(std::uint8_t(bytes[i])) << (8 * i);
    } else if (BitIndex >= 64) {
        return false;
    } else if (Value == QStringLiteral("1")) {
        // Bits add up over calls: "1" for bits 0 and 3 gives 9. Another text leaves the bit as it
        // was and still returns true.
        value |= std::uint64_t(1) << BitIndex;
    }
    it->second = value;
    return true;
}

void TMBRegContainer::EnumRegObjects(const TMBRegObjProc& OnReg, const TMBProgressProc& OnProgress) const
{
    if (OnProgress) OnProgress(-int(fAddresses.size()));
    int done = 0;
    // The callbacks must not clear the address index, as that would invalidate the iteration.
    for (const auto& [address, reg] : fAddresses) {
        if (OnReg) OnReg(reg);
        if (OnProgress) OnProgress(++done);
    }
}

void TMBRegContainer::EnumRegNames(const TRegNameValueProc& Proc) const
{
    if (!Proc) return;
    for (const auto& [address, reg] : fAddresses) {
        const auto it = fValues.find(reg);
        if (it == fValues.end()) continue;
        const int bytes = reg->BytesInOneReg() * reg->Count();
        QString text(QStringLiteral("$"));
        for (int i = bytes - 1; i >= 0; --i) {
            // Shifting a 64-bit value by 64 or more is undefined, so bytes from index 8 up are
            // written as 00.
            const std::uint8_t b = i < 8 ? std::uint8_t(it->second >> (8 * i)) : 0;
            text += QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
        }
        Proc(reg->Name(), text);
    }
}

// Registers absent from the address index lose their name and value entries here; the others are
// indexed under their current names.
void TMBRegContainer::ResetObjects()
{
    fNames.Clear();
    fValues.clear();
    for (const auto& [address, reg] : fAddresses) {
        fNames.TryAdd(reg->Name(), reg);
        fValues.try_emplace(reg, 0);
    }
}

// A result of 0 can mean a stored zero or a register without an entry.
std::uint64_t TMBRegContainer::Value(const TMBReg* Reg) const
{
    const auto it = fValues.find(Reg);
    return it == fValues.end() ? 0 : it->second;
}
