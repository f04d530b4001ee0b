#pragma once

#include "Classes.h"
#include "DynArrays.h"
#include "TLetterOwnerInfo.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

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
    TEmulWriteEvent OnWrite;
    // Runs each burst of queued writes: Drain answers them and must be called once (e.g. inside one
    // database transaction). Without it the burst simply drains.
    std::function<void(const std::function<void()>& Drain)> OnWriteBurst;

protected:
    bool event(QEvent* e) override;

private:
    void DrainReads();
    // Writes asked before Before; all of them without a limit.
    void DrainWrites(std::uint64_t Before = UINT64_MAX);

    std::deque<TEmulToRead> fReadQueue;
    std::deque<TEmulToWrite> fWriteQueue;
    bool fDrainingReads = false;
    bool fDrainingWrites = false;
    std::uint64_t fNextOrder = 0;
};
