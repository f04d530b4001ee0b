/*
 * Collects registers into a list ordered by address, and optionally the bit numbers named for
 * each. Insertion relies on binary search, so the list must be in order before every AddReg. The
 * list holds pointers and reads addresses at each comparison, which means an address changed after
 * insertion can break that order until Sort is called. The bit sorter keeps its bit numbers in a
 * separate map keyed by register.
 */
#include "TMBRegSorter.h"

#include "Exception.h"
#include "SysUtils.h"
#include "TStrings.h"

#include <algorithm>

// ---------------------------------------------------------------- TMBRegSorter

void TMBRegSorter::Clear()
{
    fRegs.clear();
}

TMBReg* TMBRegSorter::GetItemReg(int Index) const
{
    if (Index < 0 || Index >= fRegs.size()) throw Exception::ListIndexError(Index);
    return fRegs[Index];
}

bool TMBRegSorter::AddReg(TMBReg* Reg)
{
    const auto at = std::lower_bound(fRegs.begin(), fRegs.end(), Reg, [](const TMBReg* l, const TMBReg* r) {
        return TMBRegComparer::Compare(l, r) < 0;
    });
    // The search yields the first register not below the new address, so checking this one place
    // is enough to find a duplicate.
    if (at != fRegs.end() && TMBRegComparer::Compare(*at, Reg) == 0) return false;
    fRegs.insert(at, Reg);
    return true;
}

void TMBRegSorter::AddList(const TMBRegs& List, bool DoClear)
{
    // Clear is virtual: on a bit sorter this empties the collected bits too.
    if (DoClear) Clear();
    for (const auto& reg : List)
        AddReg(reg.get());
}

void TMBRegSorter::AddListByArray(const TMBRegs& List, const QStringList& Names, bool DoClear)
{
    if (DoClear) Clear();
    for (const QString& name : Names)
        if (TMBReg* reg = List.GetItemByName(name)) AddReg(reg);
}

// Registers that have come to share an address keep their relative order, and none is removed.
void TMBRegSorter::Sort()
{
    std::stable_sort(fRegs.begin(), fRegs.end(),
                     [](const TMBReg* l, const TMBReg* r) { return TMBRegComparer::Compare(l, r) < 0; });
}

// ---------------------------------------------------------------- TMBRegBitSorter

TMBRegBitSorter::TMBRegBitSorter(QChar JoinChar) : fJoinChar(JoinChar) {}

void TMBRegBitSorter::Clear()
{
    TMBRegSorter::Clear();
    fBits.clear();
}

QList<std::uint8_t> TMBRegBitSorter::GetBitNums(const TMBReg* Reg) const
{
    const auto it = fBits.find(Reg);
    return it == fBits.end() ? QList<std::uint8_t>() : it->second;
}

// Only the first join character splits: with '.', "Reg.5.1" gives "Reg" and "5.1", and the latter
// is not a number, so no bit is recorded.
std::pair<QString, QString> TMBRegBitSorter::Split(const QString& Item) const
{
    const qsizetype at = fJoinChar.isNull() ? -1 : Item.indexOf(fJoinChar);
    if (at < 0) return {Item, QString()};
    return {Item.left(at), Item.mid(at + 1)};
}

void TMBRegBitSorter::AddListByArray(const TMBRegs& List, const QStringList& Items, bool DoClear)
{
    if (DoClear) Clear();
    if (fJoinChar.isNull()) {
        // Passes false because any clearing asked for has already been done above.
        TMBRegSorter::AddListByArray(List, Items, false);
        return;
    }
    for (const QString& item : Items) {
        const auto [name, rest] = Split(item);
        TMBReg* reg = List.GetItemByName(name);
        if (!reg) continue;
        // The result is ignored on purpose of the bits: a second item for the same register
        // returns false here, yet its bit must still be collected.
        AddReg(reg);
        int bit = -1;
        // Bits are kept as bytes: a number past 255 names no bit of any register.
        if (rest.isEmpty() || !TryStrToInt(rest, bit) || bit < 0 || bit > 255) continue;
        // The range check has to come before the narrowing, or 256 would turn into bit 0. Items
        // with bits 5, 2 and 5 leave the list 2, 5.
        QList<std::uint8_t>& bits = fBits[reg];
        const auto at = std::lower_bound(bits.begin(), bits.end(), std::uint8_t(bit));
        if (at == bits.end() || *at != bit) bits.insert(at, std::uint8_t(bit));
    }
}

// Names are taken from the items alone, without checking that such a register exists.
void TMBRegBitSorter::ExtractNames(TStrings* Names, const QStringList& Items) const
{
    if (!Names) return;
    for (const QString& item : Items) {
        const QString name = Split(item).first;
        if (Names->IndexOf(name) < 0) Names->Add(name);
    }
}
