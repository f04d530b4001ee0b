#include "TEmulClient.h"

#include "ModbusErrors.h"
#include "TMBReg.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace {

enum TEmulQueue
{
    eqRead = 0,
    eqWrite = 1
};

// The posted message; Queue plays the part of the message's wParam.
class TEmulMessage : public QEvent
{
public:
    explicit TEmulMessage(TEmulQueue queue) : QEvent(QEvent::Type(TEmulClient::EmulMessage)), Queue(queue) {}
    TEmulQueue Queue;
};

std::unique_ptr<TMBReg> CopyOf(const TMBReg& reg)
{
    auto copy = std::make_unique<TMBReg>();
    copy->Assign(reg);
    return copy;
}

} // namespace

TEmulClient::TEmulClient(QObject* AOwner) : TComponent(AOwner) {}

TEmulClient::~TEmulClient() = default;

void TEmulClient::ReadRegs(TMBReg* Reg, TLetterOwner LetterOwner)
{
    if (!Reg) return;
    fReadQueue.push_back(TEmulToRead{CopyOf(*Reg), LetterOwner, fNextOrder++});
    // Posting cannot fail here, so the queue is never left without its event. While the queue drains,
    // the running walk answers the new entry.
    if (fReadQueue.size() == 1 && !fDrainingReads)
        QCoreApplication::postEvent(this, new TEmulMessage(eqRead));
}

void TEmulClient::WriteReg(TMBReg* Reg, const TBytes& Value, TLetterOwner LetterOwner)
{
    if (!Reg || Value.isEmpty()) return;
    fWriteQueue.push_back(TEmulToWrite{CopyOf(*Reg), Value, LetterOwner, fNextOrder++});
    if (fWriteQueue.size() == 1 && !fDrainingWrites)
        QCoreApplication::postEvent(this, new TEmulMessage(eqWrite));
}

bool TEmulClient::event(QEvent* e)
{
    if (e->type() != QEvent::Type(EmulMessage)) return TComponent::event(e);
    if (static_cast<TEmulMessage*>(e)->Queue == eqRead)
        DrainReads();
    else
        DrainWrites();
    return true;
}

void TEmulClient::DrainReads()
{
    // Entries queued by the handlers are answered in this same walk, without an event of their own.
    QPointer<TEmulClient> self(this);
    fDrainingReads = true;
    fAnnouncedBefore = 0;
    while (self && !fReadQueue.empty()) {
        // A write asked before this read is carried out first, so that the read sees it, as a line
        // answers requests in the order they were sent (a value written and read back at once).
        if (!fDrainingWrites && !fWriteQueue.empty() && fWriteQueue.front().Order < fReadQueue.front().Order) {
            DrainWrites(fReadQueue.front().Order);
            // Writes its handlers asked for are left to their own event.
            if (self && !fWriteQueue.empty()) QCoreApplication::postEvent(this, new TEmulMessage(eqWrite));
            continue;
        }
        if (fReadQueue.front().Order >= fAnnouncedBefore) {
            AnnounceReads();
            if (!self) break;
            if (fReadQueue.empty()) break;
        }
        TEmulToRead entry = std::move(fReadQueue.front());
        fReadQueue.pop_front();
        if (OnRead) CallModbusHandler("Emulated read", [&] { OnRead(entry.Reg.get(), entry.LetterOwner); });
    }
    if (!self) return;
    fDrainingReads = false;
    if (fAnnouncedBefore > 0 && OnReadAhead)
        CallModbusHandler("Emulated read-ahead", [&] { OnReadAhead({}); });
}

void TEmulClient::AnnounceReads()
{
    fAnnouncedBefore = fNextOrder;
    if (!OnReadAhead) return;
    std::vector<const TMBReg*> regs;
    regs.reserve(fReadQueue.size());
    for (const TEmulToRead& entry : fReadQueue)
        regs.push_back(entry.Reg.get());
    // A copy: the handler may replace the hook.
    const auto ahead = OnReadAhead;
    CallModbusHandler("Emulated read-ahead", [&] { ahead(regs); });
}

void TEmulClient::DrainWrites(std::uint64_t Before)
{
    QPointer<TEmulClient> self(this);
    fDrainingWrites = true;
    const auto drain = [&] {
        while (self && !fWriteQueue.empty() && fWriteQueue.front().Order < Before) {
            TEmulToWrite entry = std::move(fWriteQueue.front());
            fWriteQueue.pop_front();
            if (OnWrite)
                CallModbusHandler("Emulated write",
                                  [&] { OnWrite(entry.Reg.get(), entry.Value, entry.LetterOwner); });
        }
    };
    // A copy: a handler may free the client or replace the hook.
    const auto burst = OnWriteBurst;
    bool drained = false;
    if (burst)
        CallModbusHandler("Emulated write burst", [&] {
            burst([&] {
                drained = true;
                drain();
            });
        });
    if (!drained) drain();
    if (self) fDrainingWrites = false;
}
