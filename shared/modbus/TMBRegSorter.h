#pragma once

#include "TMBRegs.h"

#include <QChar>
#include <QList>
#include <QStringList>
#include <cstdint>
#include <map>

class TStrings;

// Orders registers by address (Adress of left minus Adress of right).
class TMBRegComparer
{
public:
    static std::int64_t Compare(const TMBReg* Left, const TMBReg* Right)
    {
        return std::int64_t(Left->Adress()) - std::int64_t(Right->Adress());
    }
};

// Registers kept in ascending address order, at most one per address: a register whose address is
// already present is not added (the first one stays). The registers are not owned.
class TMBRegSorter
{
public:
    TMBRegSorter() = default;
    virtual ~TMBRegSorter() = default;

    virtual void Clear();
    int Count() const { return int(fRegs.size()); }
    TMBReg* GetItemReg(int Index) const; // raises the list index error out of range
    // Every register of List.
    void AddList(const TMBRegs& List, bool DoClear);
    // The registers of List with these names; unknown names are skipped.
    virtual void AddListByArray(const TMBRegs& List, const QStringList& Names, bool DoClear);
    // The array is kept sorted as registers are added; kept for callers that ask for it.
    void Sort();

protected:
    // Inserts at the place found by binary search; false when the address is taken.
    bool AddReg(TMBReg* Reg);

private:
    QList<TMBReg*> fRegs;
};

// A sorter fed with items "name<join>bit" that also collects, per register, the bit numbers named.
class TMBRegBitSorter : public TMBRegSorter
{
public:
    // JoinChar 0: items are plain names.
    explicit TMBRegBitSorter(QChar JoinChar = QChar());

    QChar JoinChar() const { return fJoinChar; }
    void Clear() override;
    // The register's bit numbers in ascending order, each once; empty when none.
    QList<std::uint8_t> GetBitNums(const TMBReg* Reg) const;
    // Items split at their first JoinChar into a name and a bit number; a rest that is no bit number
    // (0 to 255) adds the register without a bit.
    void AddListByArray(const TMBRegs& List, const QStringList& Items, bool DoClear) override;
    // Appends to Names the name part of every item that Names does not hold yet.
    void ExtractNames(TStrings* Names, const QStringList& Items) const;

private:
    // Name and the rest after the first JoinChar (empty without one).
    std::pair<QString, QString> Split(const QString& Item) const;

    QChar fJoinChar;
    std::map<const TMBReg*, QList<std::uint8_t>> fBits;
};
