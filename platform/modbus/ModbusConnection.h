#pragma once

#include "ModbusTransport.h"
#include "ModbusTypes.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <deque>
#include <functional>
#include <memory>

class QTimer;
class TModbusClient;
class TModbusTransaction;

// A serial Modbus RTU master line: one transaction on the wire at a time, in the order clients queue them.
// Before each request the line stays idle 3.5 character times (1.75 ms above 19200 baud). The receive
// time-out is the wait for the first reply byte after the request has left; a reply ends at the length its
// header announces, else after a silence, or at 256 bytes. srNone and srInvalidFrame are retried, 1 +
// MaxRetries attempts in all. Completions are always delivered from the event loop, never inside the call
// that queued the request.
class TModbusConnection : public QObject
{
    Q_OBJECT
public:
    explicit TModbusConnection(QObject* owner = nullptr);
    ~TModbusConnection() override;

    // Line settings; changes take effect at the next Open.
    QString Port() const { return fPort; }
    void SetPort(const QString& port) { fPort = port; }
    TBaudRate BaudRate() const { return fBaudRate; }
    void SetBaudRate(TBaudRate rate) { fBaudRate = rate; }
    TParityScheme Parity() const { return fParity; }
    void SetParity(TParityScheme parity) { fParity = parity; }
    TDataBits DataBits() const { return fDataBits; }
    void SetDataBits(TDataBits bits) { fDataBits = bits; }
    TStopBits StopBits() const { return fStopBits; }
    void SetStopBits(TStopBits bits) { fStopBits = bits; }
    quint8 MaxRetries() const { return fMaxRetries; }
    void SetMaxRetries(quint8 retries) { fMaxRetries = retries; }
    quint32 ReceiveTimeout() const { return fReceiveTimeout; } // milliseconds
    void SetReceiveTimeout(quint32 ms) { fReceiveTimeout = ms; }
    // Silence that ends a reply of unknown length; generous enough for USB adapters' delivery latency.
    int SilenceInterval() const { return fSilenceInterval; } // milliseconds
    void SetSilenceInterval(int ms) { fSilenceInterval = qMax(1, ms); }

    bool Active() const { return fActive; }
    // Opening raises the exception class with the port's error text when the port cannot be opened.
    void SetActive(bool active);
    void Open();
    void Close();

    // Queued transactions plus the one on the wire.
    int PendingTransactionCount() const;
    // The same, of Client only and of the functions Which accepts.
    int PendingTransactionCount(const TModbusClient* Client, const std::function<bool(quint8 Function)>& Which) const;
    // Drops every queued transaction and the one on the wire (its late reply is swallowed); no completion
    // follows, and every client that lost a transaction is told.
    void DiscardPendingTransactions();

    // The byte pipe; a serial port unless a test gives another. The connection owns it.
    void SetTransport(std::unique_ptr<TModbusTransport> transport);
    TModbusTransport* Transport() const { return fTransport.get(); }

signals:
    void frameSent(const QByteArray& frame, const QDateTime& time);
    // Replies, and bytes that arrived while nothing waited (reported, then dropped).
    void frameReceived(const QByteArray& frame, const QDateTime& time);
    void opened();
    void closed();
    // The line is gone (device removed); the connection is already closed and its queue discarded.
    void fatalError(const QString& message);

private:
    friend class TModbusClient;
    using TTransactionPtr = std::shared_ptr<TModbusTransaction>;
    enum class TState
    {
        Closed,
        Idle,
        Gap,
        Sending,
        Waiting,
        Receiving
    };

    // Answers the transaction number, 0 when it was not queued (closed line, frame over 256 bytes).
    quint32 Submit(TTransactionPtr transaction);
    void ForgetClient(TModbusClient* client);

    void StartGap();
    void OnTimer();
    void OnWriteFinished();
    void OnBytesArrived(const QByteArray& bytes);
    void OnFatalError(const QString& message);
    void SendCurrent();
    // True when the frame answered another request and the attempt waits on; by value: it may be handed
    // fRx, which it clears.
    bool EndFrame(QByteArray frame);
    void AttemptFailed(TServerReply reply, const QByteArray& frame);
    void Finish(TServerReply reply, quint8 exceptionCode, const QByteArray& frame);
    void DropAll(bool lineClosed);
    void ArmTimer(qint64 ns);
    qint64 GapNs() const;
    qint64 SilenceNs() const;
    qint64 CharacterNs() const;

    QString fPort;
    TBaudRate fBaudRate = br9600;
    TParityScheme fParity = psNone;
    TDataBits fDataBits = db8;
    TStopBits fStopBits = sb1;
    quint8 fMaxRetries = 3;
    quint32 fReceiveTimeout = 100;
    int fSilenceInterval = 20;

    bool fActive = false;
    TState fState = TState::Closed;
    std::unique_ptr<TModbusTransport> fTransport;
    std::deque<TTransactionPtr> fQueue;
    TTransactionPtr fCurrent;
    QByteArray fRx;
    QTimer* fTimer;
    QElapsedTimer fLineIdle; // restarted by every byte that crosses the line
    QElapsedTimer fWaitStarted; // when the current attempt's request had left
    TServerReply fStray = srNone; // how the attempt's last frame for another request was classified
    quint32 fNextId = 0;
};
