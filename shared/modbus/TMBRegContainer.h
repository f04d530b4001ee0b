#pragma once

#include "TMBRegs.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>

// Whether a register of that name is taken in.
using TConfirmStrFunc = std::function<bool(const QString& Name)>;
// Receives a register name and its value text.
using TRegNameValueProc = std::function<void(const QString& Name, const QString& Value)>;
using TMBRegObjProc = std::function<void(TMBReg* Reg)>;
using TMBProgressProc = std::function<void(int Value)>;

// Registers by their exact name (case counts, bit suffixes are part of the name). Not owned.
class TMBRegNameDic
{
public:
    int Count() const { return int(fRegs.size()); }
    void Clear() { fRegs.clear(); }
    // Every register of List whose name passes Func (all without Func) and is not a key yet.
    void AddList(const TMBRegs& List, bool DoClear, const TConfirmStrFunc& Func = {});
    // False when Name was a key already.
    bool TryAdd(const QString& Name, TMBReg* Reg);
    // False and nullptr when absent.
    bool Find(const QString& Name, TMBReg*& Reg) const;

private:
    QHash<QString, TMBReg*> fRegs;
};

// Three indexes over a set of registers: by name, by register to a 64-bit value being imported (a
// spreadsheet of settings), and by address (the first register per address wins). The registers are not
// owned.
class TMBRegContainer
{
public:
    enum TIndex : int
    {
        ciNames = 1,
        ciValues = 2,
        ciAddresses = 4,
        ciAll = 7,
    };

    int Count() const { return fNames.Count(); }
    void Clear(int Options);
    void AddReg(TMBReg* Reg, const TConfirmStrFunc& Func, int Options);
    void AddList(const TMBRegs& List, bool DoClear, const TConfirmStrFunc& Func = {});
    // Stores Value into the register's 64-bit value: BitIndex < 0 converts the text through the register's
    // type; BitIndex >= 0 sets that bit for the text "1" (bit registers only). False when the name is not
    // indexed, the register has no value entry or no type to convert with, or BitIndex does not fit.
    bool AddValue(const QString& RegName, const QString& Value, int BitIndex);
    // The registers of the address index in ascending address order; OnProgress gets -(count) first, then
    // 1, 2, ... after each register.
    void EnumRegObjects(const TMBRegObjProc& OnReg, const TMBProgressProc& OnProgress = {}) const;
    // Name and value text ("$" + two upper-case hex digits per register byte, most significant first) of
    // every register with a value, in ascending address order.
    void EnumRegNames(const TRegNameValueProc& Proc) const;
    // Names and values again from the address index, every value 0.
    void ResetObjects();

    std::uint64_t Value(const TMBReg* Reg) const;

private:
    TMBRegNameDic fNames;
    std::map<const TMBReg*, std::uint64_t> fValues;
    std::map<std::uint32_t, TMBReg*> fAddresses;
};
