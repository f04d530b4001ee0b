#pragma once

#include "Classes.h"
#include "DynArrays.h"
#include "MBHandlerList.h"
#include "MBRegTypeCollections.h"
#include "ModbusClient.h"
#include "TLetterOwnerInfo.h"
#include "TMBConnection.h"

#include <QPointer>
#include <cstdint>
#include <functional>
#include <vector>

class TEmulClient;
class TMBClient;
class TMBReg;
class TRTUClient;
class TTCPClient;

// Read and write listeners: every reply kind arrives; values only with srNormalReply.
using TMBEventSignature = void(TMBClient* Sender, TServerReply ServerReply, std::uint8_t Func,
                               std::uint32_t StartReg, const TBytes& Values, TLetterOwner LetterOwner);
using TMBEvent = std::function<TMBEventSignature>;
using TMBReadFileSignature = void(TMBClient* Sender, TServerReply ServerReply,
                                  const TModbusFileRecordList& FileRecList, TLetterOwner LetterOwner);
using TMBReadFile = std::function<TMBReadFileSignature>;
using TClientExceptEvent = std::function<void(TMBClient* Sender, TServerReply ServerReply,
                                              std::uint8_t Command, std::uint32_t StartAdres)>;
// Emulation data supply and store; Data may be changed.
using TOnEmul = std::function<void(TMBReg* Reg, TBytes& Data)>;
// The registers whose emulation data is about to be asked one by one, in that order (empty: no more of
// this burst), so that a supplier can fetch them at once.
using TOnEmulAhead = std::function<void(const std::vector<const TMBReg*>& Regs)>;
using TMBNotifyEvent = std::function<void(QObject* Sender)>;
using TCustomTransactionCompleteSignature = void(TModbusClient* Sender, TModbusTransaction& Transaction,
                                                 std::uint8_t Command);

// The one object through which the system talks Modbus to a relay. Callers hand it a function, an address
// and an owner; every reply, of every kind, comes back later to the listeners, which pick out their own by
// the owner. With an emulation connection the emulation client answers instead, also asynchronously.
// How many records of RecordBytes bytes one file-record request may ask for: the request (7 bytes a
// record) and the reply (2 head bytes and the record's registers, each) both keep within the 245 data
// bytes a frame carries. 0 when a single record does not fit (or RecordBytes is not positive).
int FileRecordsPerRequest(int RecordBytes);

class TMBClient : public TComponent
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TMBClient(QObject* AOwner = nullptr);
    ~TMBClient() override;

    TMBConnection* Connection() const { return fConnection; }
    // Frees the current connection when the client owns it; binds the RTU client unless c is emulation.
    virtual void SetConnection(TMBConnection* c);
    // Takes over the connection of Source, which must be a TMBClient.
    void Assign(QObject* Source);

    std::uint8_t Adres() const;
    void SetAdres(std::uint8_t Value);
    std::uint8_t GetAdres() const { return Adres(); }
    // RTU and TCP: the serial connection's state, 0 or 1; emulation: -1; no connection: 0.
    std::int8_t Active() const;
    std::int8_t GetActive() const { return Active(); }

    // Requests. Read and Write answer how many transactions were queued (0: none; 2 for a page split,
    // one per word for a word-by-word write); InitCustomTransaction whether it was queued.
    int Read(std::uint8_t Func, std::uint32_t Start, std::uint16_t CountInBytes, TLetterOwner LetterOwner,
             const TBytes& Data = TBytes());
    int Write(std::uint8_t Func, std::uint32_t Start, const TBytes& Value, TLetterOwner LetterOwner);
    bool InitCustomTransaction(std::uint8_t Func, const TBytes& Data, TLetterOwner LetterOwner);
    // The same with the reply's framing known to the caller (a reply of no table layout that would
    // otherwise end at the first pause of the line).
    bool InitCustomTransaction(std::uint8_t Func, const TBytes& Data, TLetterOwner LetterOwner, TReplyFraming Framing);
    int ReadFileRecord(const TModbusFileRecordList& FileRecList, TLetterOwner LetterOwner);
    // Answers the number of requests queued. An empty structure, or a record size that does not fit a
    // Modbus frame, raises before anything is sent.
    int ReadFileByStructur(std::uint16_t FileId, std::uint16_t FirstRecordIndex, std::uint16_t NeedRecords,
                           const TMBRegTypeStructureArray& StructurInfoAr, TLetterOwner LetterOwner);
    void ReadEmul(TMBReg* Reg, TLetterOwner LetterOwner);
    void WriteEmul(TMBReg* Reg, const TBytes& Value, TLetterOwner LetterOwner);
    // Function 0x67 with the confirmation command; its completion reaches no listener.
    bool ConfirmComandKV610();
    void ClearWaitQueueAllLetters();
    int CountPendingTransactions() const;
    // This client's writes (functions 5, 6, 0x10, 0x65, 0x66, 0x6C and the 0x67 command) from queueing to
    // their completion of any kind: what a cleared queue would cut short.
    int CountPendingWrites() const;

    TRTUClient* RTUClient() const { return fRTUClient; }
    TTCPClient* TCPClient() const { return fTCPClient; }
    TEmulClient* EmulClient() const { return fEmulClient; }

    TMBEvent OnRead;
    TMBEvent OnWrite;
    TClientExceptEvent OnNoneAnswer;
    TClientExceptEvent OnExeptionAnswer;
    TOnEmul OnGetEmulData;
    TOnEmulAhead OnGetEmulDataAhead;
    TOnEmul OnSetEmulData;
    TMBNotifyEvent OnWorkStart;
    bool DisableHandling = false;
    bool MBCntrlOn = true;

    TMBHandlerList<TMBEventSignature> OnReadList;
    TMBHandlerList<TMBEventSignature> OnWriteList;
    TMBHandlerList<void(QObject* Sender)> OnClearWaitQueue;
    TMBHandlerList<TMBReadFileSignature> OnReadFile;
    TMBHandlerList<TCustomTransactionCompleteSignature> OnCastomTrunsaction;

private:
    TMBRTUConnection* ActiveRTU() const;
    bool BindRTU();
    int Send(std::uint8_t Func, const TBytes& Data, const std::shared_ptr<TLetterOwnerInfo>& Info,
             TReplyFraming Framing = {});
    void WorkStart();

    void CustomTransactionComplete(TModbusClient* Sender, TModbusTransaction& Transaction, std::uint8_t Func);
    void ServerIdReport(const TTransactionInfo& Info, const TBytes& Data);
    void FileRecordsRead(const TTransactionInfo& Info, const TModbusFileRecordList& Records);
    void OtherClientDiscarded();
    void EmulRead(TMBReg* Reg, TLetterOwner LetterOwner);
    void EmulReadAhead(const std::vector<const TMBReg*>& Regs);
    void EmulWrite(TMBReg* Reg, const TBytes& Value, TLetterOwner LetterOwner);

    void ReplyCheck(TServerReply Reply, std::uint8_t Func, std::uint32_t StartAdres);
    void CallReadListeners(TServerReply Reply, std::uint8_t Func, std::uint32_t StartReg,
                           const TBytes& Values, TLetterOwner LetterOwner);
    void CallWriteListeners(TServerReply Reply, std::uint8_t Func, std::uint32_t StartReg,
                            const TBytes& Values, TLetterOwner LetterOwner);
    void CallClearWaitQueue();

    QPointer<TMBConnection> fConnection;
    TRTUClient* fRTUClient;
    TTCPClient* fTCPClient;
    TEmulClient* fEmulClient;
    bool fClearing = false;
};
