#include "ModbusConnection.h"

#include "Exception.h"
#include "ModbusClient.h"
#include "ModbusErrors.h"
#include "ModbusFrame.h"
#include "ModbusSerialTransport.h"
#include "ModbusTransaction.h"

#include <QPointer>
#include <algorithm>
#include <QTimer>

namespace {
// Above 19200 baud the idle time before a frame is fixed at 1.75 ms instead of 3.5 characters.
constexpr qint64 FastLineGapNs = 1'750'000;
// A write the driver never reports finished is given up after its line time plus this.
constexpr qint64 WriteStallNs = 1000 * NsPerMs;

// A request to slave address 0 reaches every slave and none of them answers: no reply is awaited, the line
// stays quiet for the receive time-out (the slaves' time to carry it out), then the broadcast completes as a
// normal reply without bytes, never repeated.
bool IsBroadcast(const TModbusTransaction& t)
{
    return !t.RequestBuffer().isEmpty() && t.RequestBuffer()[0] == 0;
}
} // namespace

TModbusConnection::TModbusConnection(QObject* owner) : QObject(owner), fTimer(new QTimer(this))
{
    fTimer->setSingleShot(true);
    fTimer->setTimerType(Qt::PreciseTimer);
    connect(fTimer, &QTimer::timeout, this,
            [this] { CallModbusHandler("Modbus connection timer", [this] { OnTimer(); }); });
}

TModbusConnection::~TModbusConnection()
{
    fTimer->stop();
    fQueue.clear();
    fCurrent.reset();
    if (fTransport) fTransport->Close();
}

void TModbusConnection::SetTransport(std::unique_ptr<TModbusTransport> transport)
{
    Close();
    fTransport = std::move(transport);
    if (!fTransport) return;
    TModbusTransport* t = fTransport.get();
    connect(t, &TModbusTransport::bytesArrived, this, [this](const QByteArray& bytes) {
        CallModbusHandler("Modbus connection", [&] { OnBytesArrived(bytes); });
    });
    connect(t, &TModbusTransport::writeFinished, this,
            [this] { CallModbusHandler("Modbus connection", [this] { OnWriteFinished(); }); });
    connect(t, &TModbusTransport::fatalError, this, [this](const QString& message) {
        CallModbusHandler("Modbus connection", [&] { OnFatalError(message); });
    });
}

void TModbusConnection::SetActive(bool active)
{
    if (active)
        Open();
    else
        Close();
}

void TModbusConnection::Open()
{
    if (fActive) return;
    if (!fTransport) SetTransport(std::make_unique<TModbusSerialTransport>());
    TSerialSettings settings;
    settings.Port = fPort;
    settings.BaudRate = BaudRateValue(fBaudRate);
    settings.Parity = fParity;
    settings.DataBits = fDataBits;
    settings.StopBits = fStopBits;
    QString error;
    if (!fTransport->Open(settings, error)) throw Exception(error, ExceptionKind::File);
    fActive = true;
    fState = TState::Idle;
    fRx.clear();
    fLineIdle.start();
    emit opened();
}

void TModbusConnection::Close()
{
    if (!fActive) return;
    fActive = false;
    fTimer->stop();
    if (fTransport) fTransport->Close();
    fState = TState::Closed;
    fRx.clear();
    QPointer<TModbusConnection> self(this);
    DropAll(true);
    if (self) emit closed();
}

int TModbusConnection::PendingTransactionCount() const
{
    return int(fQueue.size()) + (fCurrent && !fCurrent->fAbandoned ? 1 : 0);
}

int TModbusConnection::PendingTransactionCount(const TModbusClient* Client,
                                               const std::function<bool(quint8 Function)>& Which) const
{
    const auto counts = [&](const TTransactionPtr& t) {
        return t && t->fClient == Client && t->fRequest.size() > 1 && (!Which || Which(quint8(t->fRequest[1])));
    };
    int count = int(std::count_if(fQueue.begin(), fQueue.end(), counts));
    if (fCurrent && !fCurrent->fAbandoned && counts(fCurrent)) ++count;
    return count;
}

void TModbusConnection::DiscardPendingTransactions()
{
    DropAll(false);
}

void TModbusConnection::DropAll(bool lineClosed)
{
    QList<QPointer<TModbusClient>> losers;
    const auto lose = [&losers](const TTransactionPtr& t) {
        if (t->fClient && !losers.contains(t->fClient)) losers.append(t->fClient);
    };
    for (const TTransactionPtr& t : fQueue)
        lose(t);
    fQueue.clear();
    if (fCurrent && !fCurrent->fAbandoned) {
        lose(fCurrent);
        fCurrent->fAbandoned = true;
    }
    // Only a request on the wire can still draw a reply; a retry waiting for its turn is simply dropped.
    if (fCurrent && (lineClosed || fState == TState::Gap)) fCurrent.reset();
    for (const QPointer<TModbusClient>& client : losers)
        if (client) CallModbusHandler("Modbus discard", [&] { client->TransactionsDiscarded(); });
}

void TModbusConnection::ForgetClient(TModbusClient* client)
{
    std::erase_if(fQueue, [client](const TTransactionPtr& t) { return t->fClient == client; });
    if (fCurrent && fCurrent->fClient == client) fCurrent->fAbandoned = true;
}

quint32 TModbusConnection::Submit(TTransactionPtr transaction)
{
    const QByteArray& frame = transaction->fRequest;
    if (!fActive || frame.size() < 4 || frame.size() > MaxRtuFrameSize) return 0;
    if (++fNextId == 0) ++fNextId;
    transaction->fInfo.Id = fNextId;
    fQueue.push_back(std::move(transaction));
    if (fState == TState::Idle) StartGap();
    return fNextId;
}

void TModbusConnection::StartGap()
{
    fState = TState::Gap;
    ArmTimer(GapNs() - fLineIdle.nsecsElapsed());
}

void TModbusConnection::ArmTimer(qint64 ns)
{
    // Rounded up: a wait is never cut short.
    const qint64 ms = ns <= 0 ? 0 : (ns + NsPerMs - 1) / NsPerMs;
    fTimer->start(int(qMin<qint64>(ms, std::numeric_limits<int>::max())));
}

void TModbusConnection::OnTimer()
{
    switch (fState) {
    case TState::Gap: {
        const qint64 left = GapNs() - fLineIdle.nsecsElapsed();
        if (left > 0) {
            ArmTimer(left);
            return;
        }
        if (!fCurrent) {
            if (fQueue.empty()) {
                fState = TState::Idle;
                return;
            }
            fCurrent = std::move(fQueue.front());
            fQueue.pop_front();
        }
        SendCurrent();
        return;
    }
    case TState::Sending: // the driver never said the bytes left; count from now
        OnWriteFinished();
        return;
    case TState::Waiting:
        // The slaves had the receive time-out to carry a broadcast out; it is done, never repeated.
        if (IsBroadcast(*fCurrent))
            Finish(srNormalReply, 0, QByteArray());
        else
            AttemptFailed(fStray, QByteArray());
        return;
    case TState::Receiving:
        EndFrame(fRx);
        return;
    case TState::Closed:
    case TState::Idle:
        return;
    }
}

void TModbusConnection::SendCurrent()
{
    const TTransactionPtr t = fCurrent;
    fRx.clear();
    ++t->fInfo.Attempts;
    fState = TState::Sending;
    ArmTimer(t->fRequest.size() * CharacterNs() + WriteStallNs);
    fTransport->Write(t->fRequest);
    emit frameSent(t->fRequest, QDateTime::currentDateTime());
}

void TModbusConnection::OnWriteFinished()
{
    if (fState != TState::Sending) return;
    fLineIdle.restart();
    fWaitStarted.restart();
    fStray = srNone;
    fState = TState::Waiting;
    ArmTimer(qint64(fReceiveTimeout) * NsPerMs);
}

void TModbusConnection::OnBytesArrived(const QByteArray& bytes)
{
    fLineIdle.restart();
    const bool awaited = fCurrent && !IsBroadcast(*fCurrent) &&
                         (fState == TState::Sending || fState == TState::Waiting || fState == TState::Receiving);
    if (!awaited) {
        emit frameReceived(bytes, QDateTime::currentDateTime());
        return;
    }
    fRx.append(bytes);
    fState = TState::Receiving;
    const qsizetype expected = ExpectedReplyLength(fRx, fCurrent->Framing());
    const qsizetype end = expected > 0 ? expected : (fRx.size() >= MaxRtuFrameSize ? MaxRtuFrameSize : 0);
    if (end > 0 && fRx.size() >= end) {
        const QByteArray frame = fRx.left(end);
        const QByteArray surplus = fRx.mid(end);
        QPointer<TModbusConnection> self(this);
        const TTransactionPtr t = fCurrent;
        // A late reply to an earlier request may come in one piece with the awaited one behind it.
        const bool waitsOn = EndFrame(frame);
        if (!self || surplus.isEmpty()) return;
        if (waitsOn && fCurrent == t && fState == TState::Waiting)
            OnBytesArrived(surplus);
        else
            emit frameReceived(surplus, QDateTime::currentDateTime());
        return;
    }
    ArmTimer(SilenceNs());
}

namespace {

// Another slave's or another function's reply, or a write echo naming other registers: what a reply that
// came after its own request had given up looks like. A read reply of a wrong size is the slave's fault
// and ends the request as before.
bool AnswersAnotherRequest(const QByteArray& request, const QByteArray& frame, TServerReply reply)
{
    if (reply == srUnexpectedReply) return true;
    if (reply != srUnmatchedReply || frame.size() != 8 || request.size() < 2) return false;
    switch (quint8(request[1])) {
    case 0x05:
    case 0x06:
    case 0x0F:
    case 0x10:
        return true;
    default:
        return false;
    }
}

} // namespace

bool TModbusConnection::EndFrame(QByteArray frame)
{
    fTimer->stop();
    fRx.clear();
    const TTransactionPtr t = fCurrent;
    QPointer<TModbusConnection> self(this);
    emit frameReceived(frame, QDateTime::currentDateTime());
    if (!self || fCurrent != t || !t) return false;
    quint8 exceptionCode = 0;
    const TServerReply reply = ClassifyReply(t->fRequest, frame, exceptionCode, t->Framing());
    if (AnswersAnotherRequest(t->fRequest, frame, reply)) {
        // A whole frame that answers another request (another slave, or a reply that came after its
        // request had given up) is no answer to this one: the wait goes on for the time it has left,
        // so one late reply does not fail every request behind it.
        fStray = reply;
        const qint64 left = qint64(fReceiveTimeout) * NsPerMs - fWaitStarted.nsecsElapsed();
        if (left <= 0) {
            AttemptFailed(reply, frame);
            return false;
        }
        fState = TState::Waiting;
        ArmTimer(left);
        return true;
    }
    if (reply == srInvalidFrame)
        AttemptFailed(reply, frame);
    else
        Finish(reply, exceptionCode, frame);
    return false;
}

void TModbusConnection::AttemptFailed(TServerReply reply, const QByteArray& frame)
{
    if (!fCurrent->fAbandoned && fCurrent->fInfo.Attempts <= fMaxRetries) {
        StartGap();
        return;
    }
    Finish(reply, 0, frame);
}

void TModbusConnection::Finish(TServerReply reply, quint8 exceptionCode, const QByteArray& frame)
{
    fTimer->stop();
    const TTransactionPtr t = std::move(fCurrent);
    fCurrent.reset();
    fState = TState::Idle;
    t->fReply = frame;
    t->fInfo.Reply = reply;
    t->fInfo.ServerException = exceptionCode;
    QPointer<TModbusConnection> self(this);
    if (!t->fAbandoned && t->fClient) {
        const QPointer<TModbusClient> client = t->fClient;
        CallModbusHandler("Modbus completion", [&] { client->TransactionComplete(*t); });
    }
    // A handler may have queued (the gap is running already), closed the line or destroyed it.
    if (self && fState == TState::Idle && fActive && !fQueue.empty()) StartGap();
}

void TModbusConnection::OnFatalError(const QString& message)
{
    if (!fActive) return;
    QPointer<TModbusConnection> self(this);
    Close();
    if (self) emit fatalError(message);
}

qint64 TModbusConnection::CharacterNs() const
{
    const qint32 rate = BaudRateValue(fBaudRate);
    return rate > 0 ? BitsPerCharacter(fDataBits, fParity, fStopBits) * 1'000'000'000LL / rate : 0;
}

qint64 TModbusConnection::GapNs() const
{
    return BaudRateValue(fBaudRate) > 19200 ? FastLineGapNs : CharacterNs() * 7 / 2;
}

qint64 TModbusConnection::SilenceNs() const
{
    return qMax<qint64>(fSilenceInterval * NsPerMs, CharacterNs() * 7 / 2);
}
