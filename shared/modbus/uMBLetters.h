#pragma once

#include "Classes.h"
#include "DynArrays.h"
#include "ModbusTypes.h"
#include "TLetterOwnerInfo.h"
#include "TMBRegs.h"

#include <QPointer>
#include <QVarLengthArray>
#include <QSet>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class TMBClient;
class TStrings;
class TMBLetter;

using TLetterEvent = std::function<void(TMBLetter* Sender)>;
using TLetterRegEvent = std::function<void(TMBLetter* Sender, TMBReg* Reg)>;
using TLetterExceptEvent = std::function<void(TMBLetter* Sender, std::uint8_t MBFunction)>;
// Called per request made, or per register handed to the emulation client.
using TMBRegProc = std::function<void(TMBReg* Reg)>;
// Registers made for one transfer (blocks, merged writes) that belong to no list.
using TMBRegBlockList = std::vector<std::unique_ptr<TMBReg>>;

// Orders registers by address; registers at one address compare equal.
class TMBRegAdressComparer
{
public:
    static int Compare(const TMBReg* Left, const TMBReg* Right);
    bool operator()(const TMBReg* Left, const TMBReg* Right) const { return Compare(Left, Right) < 0; }
};

// The registers one page, window or data module reads and writes together. A read sorts the registers,
// cuts them per read function into blocks that one Modbus request carries and sends them through the
// client; replies are matched by owner (the group itself), copied into the registers they cover and
// decoded, and the group reports when nothing it asked for is pending any more. Pending replies are
// counted per function code.
//
// Besides the events, the group keeps a record of the current run (from the moment its counters leave
// zero until they are back at zero): whether every reply was normal and which registers asked for got no
// normal reply that filled (read) or confirmed (write) them. Consumers that store or pass on the values
// check it before they trust them.
class TMBLetter : public TComponent
{
    Q_OBJECT
public:
    // Read functions in the order a group reads them; other read functions are never read.
    static constexpr std::uint8_t ReadFunctions[] = {1, 2, 3, 4, 0x21, 0x43, 0x44};
    // One request carries at most this many data bytes, whatever the function.
    static constexpr int MaxBlockBytes = 250;

    Q_INVOKABLE explicit TMBLetter(QObject* AOwner = nullptr);
    ~TMBLetter() override;

    TMBClient* Client() const;
    // Moves the group's read, write and queue-reset listener entries from the old client to the new one.
    void SetClient(TMBClient* Value);
    std::uint8_t MaxHole() const { return fMaxHole; }
    void SetMaxHole(std::uint8_t Value) { fMaxHole = Value; }
    TMBRegs* Regs() const { return fRegs.get(); }
    // Replaces the registers by copies of Value's.
    void SetRegs(const TMBRegs& Value);
    std::int32_t ChanelID() const { return fChanelID; }
    void SetChanelID(std::int32_t Value) { fChanelID = Value; }

    // Source must be a TMBLetter: its client, MaxHole and copies of its registers.
    void Assign(QObject* Source);

    // --- reading ---
    void ReadAllRegs(const TMBRegProc& OnReg = {});
    // Sorts RegList itself by address. Raises "MBClient not assigned" without a client.
    void ReadRegs(TMBRegList& RegList, const TMBRegProc& OnReg = {});
    void ReadRegsByName(const QStringList& Names);
    void ReadRegsByArray(TMBRegList Regs);
    // Registers at these collection positions; a position out of range raises the list index error.
    void ReadRegsByItem(const QList<int>& Indexes);
    void ReadOptimizeRegs(const TMBRegBlockList& Blocks, std::uint8_t Func, const TMBRegProc& OnReg = {});
    // The named registers (unknown names skipped) cut into blocks for Func; no list when no name is known.
    std::unique_ptr<TMBRegBlockList> CreateOptimizedRegList(const QStringList& Names,
                                                            std::uint8_t Func) const;
    // True when nothing of functions 1 to 0x66 is pending.
    bool ChekAllRegsResive() const;
    void ClearWaitQueue();
    std::uint32_t WaitCount(std::uint8_t Func) const { return fWaitCount[Func]; }

    // --- writing ---
    // Nothing for no register or an empty value. Functions 6 and 0x6C go word by word and need two bytes
    // of Value per register unit: a shorter value raises before anything is sent.
    // The number of requests queued (0 when the client took none).
    int WriteReg(TMBReg* Reg, std::uint32_t AdressOffset, const TBytes& Value);
    void WriteRegByName(const QString& Name, std::uint32_t AdressOffset, const TBytes& Value);
    void WriteAllRegs();
    void WriteAllF66F65();
    void WriteAllF66F65(const TMBRegList* RegList);
    // One function-0x10 request for contiguous one-word registers.
    void WriteRegsF10(const QStringList& Names);

    // --- the current run ---
    bool RunActive() const { return !AllCountersZero(); }
    bool RunAllNormal() const { return fRunAllNormal; }
    // The group's registers asked for in the run that no normal reply filled or confirmed.
    QList<TMBReg*> RunNotRefreshed() const;
    bool RunFailed() const { return !fRunAllNormal || !fRunPending.isEmpty(); }

    // --- list operations ---
    static void SortMBRegs(TMBRegList& List);
    // The registers whose write (IsWriteFunc) or read function is Func, in list order; no list when the
    // source is empty or nothing matches.
    static std::unique_ptr<TMBRegList> ListByFunc(const TMBRegList* List, std::uint8_t Func,
                                                  bool IsWriteFunc);
    // Blocks of one read function over a list sorted by address; MaxHole takes no part. No list when the
    // input is empty or no register has Func.
    static std::unique_ptr<TMBRegBlockList> MBRegsOptimize(const TMBRegList& List, std::uint8_t MaxHole,
                                                           std::uint8_t Func);
    // Registers of write function Func merged into byte-contiguous blocks of at most 127 bytes.
    static std::unique_ptr<TMBRegBlockList> RegsToWriteF66F65Optimize(const TMBRegList& List,
                                                                      std::uint8_t Func);
    // True when every register agrees with the first; an empty input raises "Empty array".
    static bool ChekSameMBFuncRead(const TMBRegList& List);
    static bool ChekSameMBFuncRead(const TMBRegs& List);
    static bool ChekSameMBFuncWrite(const TMBRegList& List);
    static bool ChekSameRegType(const TMBRegList& List);
    static bool ChekSameSize(const TMBRegList& List);
    static bool SameReg(const TMBReg& Reg1, const TMBReg& Reg2);
    // Drops from List the names that are no register here, then deletes every register whose name List
    // does not hold (the list's own comparison).
    void RemoveNotFoundRegNames(TStrings* List);
    // -1 when Source is no TMBLetter; else the number of named registers copied (same address and length
    // in both groups), each decoded.
    int CopyRegValues(QObject* Source, const QStringList& Names);

    TLetterEvent OnReadAllRegs;
    TLetterEvent OnWriteAllRegs;
    TLetterRegEvent OnRegDataChange;
    TLetterExceptEvent OnExeptionAnswer;
    TLetterExceptEvent OnNoneAnswer;
    TLetterRegEvent OnWriteReg;

protected:
    // Every register that received reply data, before OnRegDataChange.
    virtual void RegDataChange(TMBReg* Reg);
    // A write of Reg was answered: confirmed by a normal reply, or refused or unanswered.
    virtual void WriteAnswered(TMBReg* Reg, bool Confirmed);

private:
    struct TBlockPlan;
    static std::vector<TBlockPlan> PlanBlocks(const TMBRegList& Sorted, std::uint8_t Func);
    static std::unique_ptr<TMBReg> MakeBlock(const TBlockPlan& Plan, const TMBRegList& Sorted);

    void CheckClient() const;
    bool IsEmul() const;
    void Listen(TMBClient* c);
    void Unlisten(TMBClient* c);
    void ReadReply(TServerReply Reply, std::uint8_t Func, std::uint32_t StartReg, const TBytes& Values);
    void WriteReply(TServerReply Reply, std::uint8_t Func, std::uint32_t StartReg, const TBytes& Values);
    // Reports a failed reply; false unless the reply is normal.
    bool CheckReply(TServerReply Reply, std::uint8_t Func);
    bool FillFromRead(TMBReg* Reg, std::uint8_t Func, std::uint32_t StartReg, const TBytes& Values,
                      std::int64_t Bits);
    void ConfirmWrites(std::uint8_t Func, std::uint32_t StartReg, const TBytes& Values);
    void RefusedWrite(std::uint8_t Func, std::uint32_t StartReg);
    bool CopyWriteEcho(TMBReg* Reg, std::uint32_t StartReg, const TBytes& Values);
    // Decodes and tells the owner; false when the group went away meanwhile.
    bool Refreshed(TMBReg* Reg);
    int SendWrite(TMBReg* Reg, std::uint32_t AdressOffset, const TBytes& Value);

    bool AllCountersZero() const;
    // Counts requests the client queued; the first of a run starts a new record.
    void Sent(std::uint8_t Func, int Count);
    void Expect(const TMBReg* Reg);
    // Coil and input replies are padded to whole bytes: the quantity asked for tells where they end.
    void RememberBits(std::uint8_t Func, std::uint32_t Start, std::uint32_t Quantity);
    std::int64_t TakeBits(std::uint8_t Func, std::uint32_t Start, std::int64_t ReplyBytes);
    void Settle(const TMBReg* Reg);
    // Function 16 writes on the line: a register's data and its editors take the written bytes only when
    // the relay's reply confirms them, and no read answered meanwhile overwrites them.
    void RememberWrite(const TMBReg* Reg, std::uint32_t Start, const TBytes& Bytes);
    bool WriteInFlight(const TMBReg* Reg) const;
    // The indexes of the registers that may lie in a reply of N bytes from StartReg, in group order: a
    // superset of those the reply reaches, found by address in a large group.
    QVarLengthArray<int, 8> ReplyCandidates(std::uint32_t StartReg, std::int64_t N);
    // False when the group went away meanwhile.
    bool EndWrites(std::uint32_t Start, bool Confirmed);

    QPointer<TMBClient> fClient;
    std::uint8_t fMaxHole = 0;
    std::array<std::uint32_t, 256> fWaitCount{};
    std::unique_ptr<TMBRegs> fRegs;
    struct TAddressIndex;
    std::unique_ptr<TAddressIndex> fAddressIndex;
    std::int32_t fChanelID = 0;
    bool fRunAllNormal = true;
    QSet<int> fRunPending; // collection IDs of the group's registers
    std::multimap<std::pair<std::uint8_t, std::uint32_t>, std::uint32_t> fBitRequests;
    struct TWriteInFlight
    {
        std::uint64_t Request = 0; // the registers of one request share it
        int RegID = 0;
        std::uint32_t Start = 0; // the request's first address, which its reply names
        TBytes Bytes;            // what the request writes into the register
    };
    std::vector<TWriteInFlight> fWritesInFlight; // in the order sent
    std::uint64_t fWriteRequests = 0;
};
