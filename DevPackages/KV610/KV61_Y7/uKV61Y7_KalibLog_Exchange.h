#pragma once

// The messages of the KV61-Y7 ratio-meter calibration table (function 0x64): the record count, one
// record by its number and a record written back. The exchange that runs them behind the progress
// window builds on these.

#include "DynArrays.h"

#include <QByteArray>
#include <array>
#include <cstdint>
#include <optional>

namespace KV61Y7Kalib {

inline constexpr std::uint8_t cFunction = 0x64;
inline constexpr int cFieldCount = 8; // Count, I1, I2, I1Rev, I2Rev, K, R1, R2

struct TRecord
{
    std::array<std::uint16_t, cFieldCount> Fields{};
    int FieldsSet = 0; // how many of Fields the relay's reply gave
};

struct TCounts
{
    int Capacity = 0;
    int Records = 0;
};

// The bytes after the function code.
TBytes CountRequest();
TBytes ReadRequest(int Record);
// The write marker 64 46, the record's Count twice (as the record number and as its first field) and
// the seven other fields.
TBytes WriteRequest(const TRecord& Record);
// The record number a request frame asks (0 for the count request); -1 for a frame too short.
int RequestedRecord(const QByteArray& Request);
bool IsWriteRequest(const QByteArray& Request);
// Capacity and records of a count reply frame; nothing for a frame too short.
std::optional<TCounts> CountsOf(const QByteArray& Reply);
// The fields of a read reply frame (address, function, B, the words, CRC): as many as B says, but never
// more than the eight fields nor more than the words the frame holds before its CRC.
TRecord RecordOf(const QByteArray& Reply);

} // namespace KV61Y7Kalib

// ---------------------------------------------------------------------------------------------------

#include "Classes.h"
#include "ModbusFrame.h"

#include <QPointer>
#include <QStringList>
#include <functional>
#include <vector>

class QAction;
class TfrmDataFlow;
class TKVPassword;
class TKV_ModBusMap;
class TMBClient;
class TOpenDialog;
class TSaveDialog;

// The calibration table copied between the relay and a ".kl" file on the computer, each run behind the
// device password and a modal progress window: "save" reads the count and then every record, "load" writes
// every record of a file back. An exception answer of the relay ends a run with "Error".
class TKalibLog_Exchange : public TComponent
{
    Q_OBJECT
public:
    enum TWorkType
    {
        wtNone,
        wtSave,
        wtLoad
    };
    enum TWork
    {
        wNone,
        wReadCount,
        wReadItem,
        wSaving,
        wLoading,
        wWrite
    };
    using TRecords = std::vector<KV61Y7Kalib::TRecord>;
    // Hands one request to the line; answers whether it was queued.
    using TSend = std::function<bool(const TBytes& Data, TReplyFraming Framing)>;

    explicit TKalibLog_Exchange(QObject* AOwner = nullptr);
    ~TKalibLog_Exchange() override;

    QAction* actSave;
    QAction* actLoad;
    TSaveDialog* dlgSave;
    TOpenDialog* dlgOpen;
    QStringList SWorkType;
    QStringList SWork;
    // The requests go through the client unless a test puts its own here.
    TSend Send;

    // Raises "Lang string read error" for a work text of the wrong number of parts. Storage keeps the
    // dialogs' folders; without one they start in the user's data folder.
    void Init(TMBClient* MBClient, TKVPassword* Pasword, TKV_ModBusMap* Storage);
    void actSaveExecute();
    void actLoadExecute();
    // The relay answered with an exception.
    void DBLetterExeptionAnswer() { Error(); }

    // The steps of a run, as the progress window starts them once it is shown.
    void SaveStart();
    void LoadStart();
    // A completed function-100 transaction of the device client.
    void OnAnswer(const QByteArray& Request, const QByteArray& Reply);
    void ResetAll();
    void SetWork(TWork W);
    void SetWorkType(TWorkType T);
    void Error();

    TWork Work() const { return fWork; }
    TWorkType WorkType() const { return fWorkType; }
    // What the progress window's label shows (kept also without a window).
    QString LabelText() const { return fLabel; }
    TfrmDataFlow* frmDataFlow() const;
    const TRecords& Table() const { return fTable; }
    QString FileName() const { return fFileName; }
    void SetFileName(const QString& Value) { fFileName = Value; }

    // The ".kl" file: a small database with one table KalibLog of the eight fields, one row a record.
    static void SaveTable(const QString& FileName, const TRecords& Records);
    // Raises for a file that is not such a table or holds a value outside 0 … 65535.
    static TRecords LoadTable(const QString& FileName);

private:
    QString Text(const QString& Element, const QString& Name) const;
    void ShowLabel(const QString& Text);
    void Run(TWorkType T);
    void WithPassword(const std::function<void()>& Step);
    void OnReadCount(const QByteArray& Request, const QByteArray& Reply);
    void OnReadItem(const QByteArray& Request, const QByteArray& Reply);
    void OnWriteItem(const QByteArray& Request);
    void Progress(int Maximum);
    void Step();

    QPointer<TMBClient> fMBClient;
    QPointer<TKVPassword> fPasword;
    QPointer<TKV_ModBusMap> fStorage;
    QPointer<TfrmDataFlow> fDataFlow;
    TWorkType fWorkType = wtNone;
    TWork fWork = wNone;
    int fRecords = -1; // none
    int fPosition = 0;
    int fMaximum = 0;
    TRecords fTable;
    QString fFileName;
    QString fLabel;
};
