/*
 * Carries bytes between two in-process transport ends, at once or at the pace of a real line. Both
 * ends share one TModbusLine, which holds a queue of timed chunks for each direction. WriteAfter
 * puts chunks in the queue, a timer wakes Pump when the first is due, and Pump delivers it to the
 * far end before telling the sender that its write has finished.
 */
#include "ModbusLoopTransport.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <deque>

namespace {
// A paced line hands bytes over in small chunks, as a UART's receive FIFO does.
constexpr qsizetype ChunkSize = 16;
} // namespace

// The wire between two loop ends: one queue of timed chunks per direction.
class TModbusLine : public std::enable_shared_from_this<TModbusLine>
{
public:
    // At 9600 baud and 11 bits a character takes 1,145,833 ns. A rate of 0 gives a character time
    // of 0, which Send takes as unpaced.
    TModbusLine(qint32 rate, int bitsPerChar)
        : fRate(rate), fCharNs(rate > 0 ? bitsPerChar * 1'000'000'000LL / rate : 0)
    {
        fClock.start();
        for (TDirection& d : fDirections) {
            d.Timer.setSingleShot(true);
            d.Timer.setTimerType(Qt::PreciseTimer);
        }
        for (int side = 0; side < 2; ++side)
            QObject::connect(&fDirections[side].Timer, &QTimer::timeout, [this, side] { Pump(side); });
    }

    void Attach(int side, TModbusLoopTransport* end) { fEnds[side] = end; }

    void Send(int side, const QByteArray& bytes, qint64 delayNs)
    {
        TDirection& d = fDirections[side];
        const qint64 now = fClock.nsecsElapsed();
        // The delay counts from now. If earlier writes keep the direction busy beyond that, the
        // new bytes follow directly behind them.
        qint64 due = qMax(now + delayNs, d.FreeAtNs);
        if (fCharNs == 0) {
            d.Chunks.push_back(TChunk{bytes, due, true});
        } else {
            for (qsizetype pos = 0; pos < bytes.size(); pos += ChunkSize) {
                const QByteArray chunk = bytes.mid(pos, ChunkSize);
                // A chunk is due when its last character has crossed. At 9600 baud and 11 bits, 20
                // bytes become chunks of 16 and 4, due after about 18.3 and 22.9 ms.
                due += chunk.size() * fCharNs;
                d.Chunks.push_back(TChunk{chunk, due, pos + ChunkSize >= bytes.size()});
            }
        }
        d.FreeAtNs = due;
        // Due times never decrease within a direction, so a running timer is already set early
        // enough, and Pump goes on to the later chunks.
        if (!d.Timer.isActive()) Arm(side);
    }

    void Drop(int side) { fDirections[side].Chunks.clear(); }
    qint32 Rate() const { return fRate; }
    qint64 CharNs() const { return fCharNs; }

private:
    struct TChunk
    {
        QByteArray Bytes;
        qint64 DueNs;
        bool LastOfWrite;
    };
    struct TDirection
    {
        std::deque<TChunk> Chunks;
        // Time on fClock at which the last queued byte will have crossed.
        qint64 FreeAtNs = 0;
        QTimer Timer;
    };

    void Arm(int side)
    {
        TDirection& d = fDirections[side];
        if (d.Chunks.empty()) return;
        const qint64 left = d.Chunks.front().DueNs - fClock.nsecsElapsed();
        // Rounded down to whole milliseconds, so the timer aims early and Pump waits out the rest.
        d.Timer.start(int(qMax<qint64>(0, left / NsPerMs)));
    }

    void Pump(int side)
    {
        // A receiver may destroy its end, and with the last end the line, while a chunk is delivered.
        const std::shared_ptr<TModbusLine> keep = shared_from_this();
        TDirection& d = fDirections[side];
        while (!d.Chunks.empty()) {
            const qint64 left = d.Chunks.front().DueNs - fClock.nsecsElapsed();
            if (left >= NsPerMs) {
                Arm(side);
                return;
            }
            // The timer wakes to the millisecond; the line's own clock is finer.
            while (fClock.nsecsElapsed() < d.Chunks.front().DueNs) {
            }
            // Copied and removed before delivery, because the receiver may write or close in its
            // handler and so change this queue.
            const TChunk chunk = d.Chunks.front();
            d.Chunks.pop_front();
            if (fEnds[1 - side]) fEnds[1 - side]->Deliver(chunk.Bytes);
            // The ends are looked up again after delivery, since the handler may have destroyed or
            // closed the sender.
            if (chunk.LastOfWrite && fEnds[side] && fEnds[side]->IsOpen()) emit fEnds[side]->writeFinished();
        }
    }

    qint32 fRate;
    qint64 fCharNs;
    QElapsedTimer fClock;
    TDirection fDirections[2];
    QPointer<TModbusLoopTransport> fEnds[2];
};

std::pair<std::unique_ptr<TModbusLoopTransport>, std::unique_ptr<TModbusLoopTransport>>
TModbusLoopTransport::CreatePair(qint32 lineRate, int bitsPerChar)
{
    // Each end holds a share of the line, so it lasts until the second end is gone.
    auto line = std::make_shared<TModbusLine>(lineRate, bitsPerChar);
    std::unique_ptr<TModbusLoopTransport> a(new TModbusLoopTransport(line, 0));
    std::unique_ptr<TModbusLoopTransport> b(new TModbusLoopTransport(line, 1));
    return {std::move(a), std::move(b)};
}

TModbusLoopTransport::TModbusLoopTransport(std::shared_ptr<TModbusLine> line, int side)
    : fLine(std::move(line)), fSide(side)
{
    fLine->Attach(fSide, this);
}

TModbusLoopTransport::~TModbusLoopTransport()
{
    // Chunks on their way to this end stay queued, but Pump finds no end there and discards them.
    fLine->Attach(fSide, nullptr);
    fLine->Drop(fSide);
}

bool TModbusLoopTransport::Open(const TSerialSettings& settings, QString& error)
{
    // Nothing resets fBroken, so a broken end refuses every later Open; a set error text can be
    // emptied again.
    if (!fOpenError.isEmpty() || fBroken) {
        error =
            fBroken ? QStringLiteral("Cannot open port %1: device removed").arg(settings.Port) : fOpenError;
        return false;
    }
    fOpen = true;
    return true;
}

void TModbusLoopTransport::Close()
{
    fOpen = false;
    fLine->Drop(fSide);
}

void TModbusLoopTransport::WriteAfter(const QByteArray& bytes, qint64 delayNs)
{
    // An ignored write is not recorded and brings no writeFinished.
    if (!fOpen || bytes.isEmpty()) return;
    fWritten.append(bytes);
    fLine->Send(fSide, bytes, delayNs);
}

void TModbusLoopTransport::ClearRecords()
{
    fWritten.clear();
    fReceived.clear();
}

void TModbusLoopTransport::Break(const QString& message)
{
    // Set before the signal, so a handler that tries to reopen at once is refused.
    fBroken = true;
    fLine->Drop(fSide);
    emit fatalError(message);
}

qint32 TModbusLoopTransport::LineRate() const
{
    return fLine->Rate();
}

qint64 TModbusLoopTransport::CharacterNs() const
{
    return fLine->CharNs();
}

void TModbusLoopTransport::Deliver(const QByteArray& bytes)
{
    // Bytes that reach a closed or broken end are lost and do not appear in Received.
    if (!fOpen || fBroken) return;
    fReceived.append(bytes);
    emit bytesArrived(bytes);
}
