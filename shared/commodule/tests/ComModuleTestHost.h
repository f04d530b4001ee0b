#pragma once

// A device window's side of the board dialog, for tests: host texts from a small table, a scripted
// answer to the unsaved-changes question, and the board's memory. In emulation the image is kept in
// the host database (tblBinData, item "ComModule"/"Params"); completions come at once or, when
// Deferred, later from the event loop, as a device line would deliver them. With a Modbus client the
// host is a device window instead: 0x43 reads and 0x65 writes of at most 128 bytes at the relay's
// address, completed from the client's listeners.

#include "Events.h"
#include "uComModuleSettings.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

class QIODevice;
class TFDConnection;
class TMBClient;

struct TMemCall
{
    int Start = 0;
    int Size = 0;
    int Option = 0;
    bool Completion = false;
    bool operator==(const TMemCall&) const = default;
};

class TComModuleTestHost
{
public:
    explicit TComModuleTestHost(TFDConnection* Con);
    ~TComModuleTestHost();
    // Device mode through Client (nullptr: emulation again).
    void SetClient(TMBClient* Client);

    QByteArray StoredImage() const;
    void StoreImage(const QByteArray& Image);

    int Mem(QIODevice* Stream, int Start, int Size, int Option, const TNotifyEvent& Done);
    QString LangStr(const QString& Key) const;
    int SaveChange(const QString& Message, QObject* Owner);
    // The dialog's parameters for this host; DBFolder holds ComModule.db.
    TComModuleDlgParams Params(const QString& DBFolder) const;

    bool Deferred = false;
    std::vector<TMemCall> Calls;
    QStringList SaveChangeMessages;
    std::vector<int> SaveChangeAnswers; // taken from the front; 0 when none is left

    // Device transfers that failed (an exception or no answer).
    int DeviceErrors = 0;
    // Deferred emulation answers not yet given.
    int Pending() const { return fPending; }

private:
    void Transfer(QIODevice* Stream, int Start, int Size, int Option);
    int DeviceTransfer(QIODevice* Stream, int Start, int Size, int Option, const TNotifyEvent& Done);
    void DeviceReply(bool Normal, int Start, const QByteArray& Values);
    TFDConnection* fCon;
    // Answers still queued when the host goes are dropped with it.
    QObject fTimerContext;
    int fPending = 0;
    TMBClient* fClient = nullptr;
    // The transfer on the line: the completion keeps the dialog's stream alive.
    QIODevice* fStream = nullptr;
    TNotifyEvent fDone;
    int fOption = 0;
    int fOutstanding = 0;
    bool fFailed = false;
};
