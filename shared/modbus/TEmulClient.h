#pragma once

#include "Classes.h"
#include "DynArrays.h"
#include "TLetterOwnerInfo.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class TMBReg;

// A queued emulated read. The register is a copy as well: the caller's register may be freed (its window
// closed) before the queue is drained, and the answer needs only its name, address and functions.
struct TEmulToRead
{
    std::unique_ptr<TMBReg> Reg;
    TLetterOwner LetterOwner = nullptr;
    std::uint64_t Order = 0; // when it was asked, across reads and writes
};

// A queued emulated write: a private copy of the register and of the bytes.
struct TEmulToWrite
{
    std::unique_ptr<TMBReg> Reg;
    TBytes Value;
    TLetterOwner LetterOwner = nullptr;
    std::uint64_t Order = 0;
};

using TEmulEvent = std::function<void(TMBReg* MBReg, TLetterOwner LetterOwner)>;
using TEmulWriteEvent = std::function<void(TMBReg* MBReg, const TBytes& Data, TLetterOwner LetterOwner)>;

// Answers emulated register reads and writes asynchronously, like a serial link: entries are queued, one
// posted event per burst, and the whole queue is answered when the event loop delivers it.
class TEmulClient : public TComponent
{
    Q_OBJECT
public:
    // The event the client posts itself; the number of the window message it stands for.
    static constexpr int EmulMessage = 1025;

    explicit TEmulClient(QObject* AOwner = nullptr);
    ~TEmulClient() override;

    void ReadRegs(TMBReg* Reg, TLetterOwner LetterOwner);
    // Nothing for an empty value.
    void WriteReg(TMBReg* Reg, const TBytes& Value, TLetterOwner LetterOwner);
    int CountPendingTransactions() const { return int(fReadQueue.size() + fWriteQueue.size()); }
    int CountPendingWrites() const { return int(fWriteQueue.size()); }

    TEmulEvent OnRead;
    // Told the registers a walk of the queue is about to answer, in their order, before the first of them
    // is answered (and again for reads queued while it runs), so that their data can be fetched at once;
    // told an empty list when the walk ends. The answers still come one by one through OnRead.
    std::function<void(const std::vector<const TMBReg*>& Regs)> OnReadAhead;
    TEmulWriteEvent OnWrite;
    // Runs each burst of queued writes: Drain answers them and must be called once (e.g. inside one
    // database transaction). Without it the burst simply drains.
    std::function<void(const std::function<void()>& Drain)> OnWriteBurst;

protected:
    bool event(QEvent* e) override;

private:
    void DrainReads();
    // Tells OnReadAhead the queued reads it has not been told yet.
    void AnnounceReads();
    // Writes asked before Before; all of them without a limit.
    void DrainWrites(std::uint64_t Before = UINT64_MAX);

    std::deque<TEmulToRead> fReadQueue;
    std::deque<TEmulToWrite> fWriteQueue;
    bool fDrainingReads = false;
    bool fDrainingWrites = false;
    std::uint64_t fNextOrder = 0;
    // The reads OnReadAhead was told of in the running walk: those asked before this order.
    std::uint64_t fAnnouncedBefore = 0;
};
