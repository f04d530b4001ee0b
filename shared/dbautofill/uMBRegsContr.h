#pragma once

#include "TMBRegContainer.h"
#include "TStrings.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

class TFDConnection;
class TFDQuery;
class TMBReg;
class TSortedStringList;

// Finds a register by name in the caller's register list (for example TMBRegs::TryGetRegByName).
using TRegByNameFunc = std::function<bool(const QString& RegName, TMBReg*& MBReg)>;
// A member register, its main (collection) register, the member's byte offset in the main's data and
// its position in the main's run.
using TEnumerateRegsProc = std::function<void(TMBReg* MainReg, TMBReg* LinkReg, int Offset, int Index)>;
using TEnumerateNamesProc =
    std::function<void(const QString& LinkName, const QString& MainName, int MainIndex, int LinkIndex)>;

// The members of the database's collection registers and their main registers. A collection register
// is read and written as one block; the container adds the main registers a list of members needs
// before a read, copies each member's bytes out of its main after the read, and copies the members'
// bytes back into their main before a write.
//
// Its own lines are the member rows of the collection query in address order (text: member name,
// number: member address). The members of one main must be consecutive lines: collections must not
// interleave in address order, as every line between a main's first and last member counts as its
// member.
class TMBRegsContainer : public TStringList
{
public:
    TMBRegsContainer(TFDConnection* AConnection, TRegByNameFunc AFunc);
    ~TMBRegsContainer() override;

    // A container when the database has both TypeCollection and AddressMap, else nullptr.
    static std::unique_ptr<TMBRegsContainer> CreateContainer(TFDConnection* AConnection,
                                                             TRegByNameFunc AFunc);
    // Whether the connected database has a table of that name; false for any error.
    static bool TableExists(TFDConnection* Connection, const QString& Name);

    TFDQuery* Query() const { return fQuery.get(); }
    const TRegByNameFunc& Func() const { return fFunc; }
    bool IsReady() const { return fIsReady; }

    // Empties the lines and both name lists.
    void Clear() override;
    // Index of a main register's name in name order, -1 when it is no main.
    int FindMainIndex(const QString& Name) const;
    int MainCount() const;
    QString MainName(int MainIndex) const;
    // First and last line of the main's members.
    std::pair<int, int> MainRun(int MainIndex) const;
    // The main's name for a member name, empty when the name is no member.
    QString MainNameOf(const QString& LinkName) const;
    std::int64_t LinkAdress(int Index) const { return IntObjects(Index); }

    // Reads the collection query once; later calls do nothing. A member that AddressMap lacks raises
    // and leaves the container not ready.
    void ProcessQuery();
    // Appends, in name order and once each, the main registers of the members RegNames holds.
    void ProcessRegNames(TStrings* RegNames, const TMBProgressProc& Progress = {});
    // Every member name with its main name, mains in name order, members in address order.
    void EnumerateNames(const TEnumerateNamesProc& Proc) const;
    // Every main and member register that Func finds under exactly its name. Progress counts mains.
    void EnumerateRegs(const TEnumerateRegsProc& Proc, const TMBProgressProc& Progress = {}) const;
    // Members take their bytes from their main register's data (after a read).
    void UpdateLinkRegs(const TMBProgressProc& Progress = {}) const;
    // Main registers take their members' bytes (before a write).
    void UpdateMainRegs(const TMBProgressProc& Progress = {}) const;

private:
    void FillBackList();
    void AddToRun(const QString& MainName, int Index);

    std::unique_ptr<TFDQuery> fQuery;
    TRegByNameFunc fFunc;
    QPointer<TFDConnection> fConnection;
    std::unique_ptr<TSortedStringList> fBackRegList; // member name -> index of its main
    std::unique_ptr<TSortedStringList> fMainRegList; // main name -> run of its member lines
    bool fIsReady = false;
};
