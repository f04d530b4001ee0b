#pragma once

#include "DateUtils.h"
#include "DynArrays.h"
#include "MBRegTypes.h"
#include "ModbusTypes.h"
#include "uDevToEmulData.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QIODevice;
class QMdiArea;
class QWidget;
class TFDConnection;
class TMBClient;
class TMBReg;
class TRegNameCollection;
class TSaveDialog;

using TKVProcedure = std::function<void()>;

// The emulation data of a burst of emulated reads, fetched by one statement for all its registers rather
// than one a register (a large group answers some two thousand reads at once). It answers a register only
// as the single read (TKVLibRoutines::GetEmulData) would: one row of bytes under the register's name, on
// the same opening of the same connection with nothing changed through it since the fetch; everything
// else (no name, no row, two rows, another type, a write in between) is left to the single read.
class TEmulReadAhead
{
public:
    // Replaces what was fetched; an empty list, or a connection that is not open, only forgets it.
    void Fetch(const std::vector<const TMBReg*>& Regs, const QString& EmulDataColName, TFDConnection* DBConection);
    // Data := the bytes fetched for the register when they still stand; false leaves Data alone.
    bool Take(const TMBReg* Reg, TBytes& Data, const QString& EmulDataColName, TFDConnection* DBConection) const;
    void Clear();

private:
    bool Stands(const QString& EmulDataColName, TFDConnection* DBConection) const;
    void Load(const std::vector<const TMBReg*>& Regs, const QString& EmulDataColName, TFDConnection* DBConection);

    QHash<QString, QByteArray> fData;
    TFDConnection* fCon = nullptr;
    QString fColumn;
    std::uint64_t fOpening = 0;
    qint64 fChanges = -1;
};

// The small common jobs of device objects, device windows and the main program, carried by the global
// service object (TKVLib derives from this class): emulation data in a model's register database, the
// decoders of identification registers, Modbus error reports, window helpers and the diagnostic log.
//
// Table and column names that reach SQL text (from a model's RegDataInfo or from callers) must exist in
// the database's schema, otherwise the routine raises "Unknown table '<T>'" or "Unknown column '<C>' in
// table '<T>'"; values are always bound. The write routines first move a model database that lies below
// the program folder to its copy in the data folder (TKVPaths::MakeWritable).
class TKVLibRoutines : public QObject
{
    Q_OBJECT
public:
    explicit TKVLibRoutines(QObject* Parent = nullptr);
    ~TKVLibRoutines() override;

    // --- emulation data (the connection is the model's register database) ---
    // Empty for no connection; raises "Column with emul data must be unique" for two "emul" rows
    // (TDevDataToDB::GetEmulColName holds the one lookup).
    static TEmulColName GetEmulColName(TFDConnection* DBConection);
    // Data := the bytes stored for the register: by name, else (address above 2) through AddressMap.
    // Raises "RegName '<n>' is not found in table 'RegData'" / "... is not unique in table 'RegData'".
    static void GetEmulData(TMBReg* Reg, TBytes& Data, const QString& EmulDataColName,
                            TFDConnection* DBConection);
    // Stores Data by the register's write function (6, 16, 0x65, 0x66; others store nothing). After a
    // function-16 write Data holds the number of words written, two bytes, high first.
    static void SetEmulData(TMBReg* Reg, TBytes& Data, const QString& EmulDataColName,
                            TFDConnection* DBConection);
    // Runs Writes with the emulation data SetEmulData stores into DBConection in one transaction, opened
    // at the first store (after the database's move to the data folder) and committed at the end, also
    // when Writes raises: a burst of emulated writes costs one commit, not one a register.
    static void EmulWritesInOneTransaction(TFDConnection* DBConection, const std::function<void()>& Writes);
    // Raises "RegName = <n> no in DB or it not unique" unless exactly one row has the name.
    static void DataToDB(const QString& TableName, const QString& RegNameCol, const QString& RegDataCol,
                         const QString& RegName, const TBytes& Data, TFDConnection* DBConection);
    // By the name AddressMap gives the address; raises "Reg with adress <a>not in DB" without one.
    static void DataToDB(const QString& TableName, const QString& RegNameCol, const QString& RegDataCol,
                         std::uint32_t RegAdres, const TBytes& Data, TFDConnection* DBConection);
    // Each register's bytes under its name, in one transaction.
    static void WriteRegDataToDB(const TRegNameCollection* Regs, const QString& TableName,
                                 const QString& RegNameCol, const QString& RegDataCol,
                                 TFDConnection* DBConection);
    // The blob FieldName of the KeyTable row whose KeyFields (";"-separated) equal KeyValues
    // ("|"-separated) replaces Dest's content. Without Dest: 1 when the row exists. 0 for no row, no
    // table or no such field.
    static int ReadBlobDataToMemStreamEx(TFDConnection* FDCon, const QString& KeyTable,
                                         const QString& KeyFields, const QString& KeyValues,
                                         const QString& FieldName, QIODevice* Dest);
    // The same on the program database (see SetProgDBCon); 0 while none is set.
    int ReadBlobDataToMemStream(const QString& KeyTable, const QString& KeyFields, const QString& KeyValues,
                                const QString& FieldName, QIODevice* Dest) const;

    // --- identification registers ---
    // Exactly 4 bytes: Int = Data[1..3] big-endian (Data[0] ignored), Srt its decimal text; else cleared.
    static TRegValue DevSerial610(const TBytes& Data);
    // Exactly 4 bytes: Srt "<Data[0..1]> <Data[2]>/<Data[3]>", Int the four bytes big-endian.
    static TRegValue DevSerial(const TBytes& Data);
    // Srt: every byte's decimal text run together; Int the bytes big-endian when there are at most 4.
    static TRegValue DevCode(const TBytes& Data);
    // Exactly 2 bytes: "<major>.<minor>"; else cleared.
    static TRegValue KV24_DevPOVer(const TBytes& Data);
    // Year - 2000, month, day, hour, minute, second, then nothing (6 bytes), hundredths (7 bytes) or a
    // 16-bit millisecond count (8 bytes). Any other length gives 0; impossible parts raise the date
    // conversion error.
    static TDateTime ByteArToDateTime(const TBytes& Data);

    // --- Modbus error reports (hooked into a client's OnExeptionAnswer / OnNoneAnswer) ---
    void OnMBClientExeptionAnswer(TMBClient* Sender, TServerReply ServerReply, std::uint8_t Command,
                                  std::uint32_t StartAdres);
    void OnMBClientNoneAnswer(TMBClient* Sender, TServerReply ServerReply, std::uint8_t Command,
                              std::uint32_t StartAdres);
    // A plain message by reply kind; nothing for a normal reply.
    void OnMBError(TServerReply ServerReply);
    // The texts the three handlers show ("" when OnMBError shows nothing).
    QString ExeptionAnswerText(std::uint8_t Command, std::uint32_t StartAdres);
    static QString NoneAnswerText(std::uint8_t Command, std::uint32_t StartAdres);
    static QString MBErrorText(TServerReply ServerReply);

    // --- windows and deferred work ---
    // "@DevName", "@Adres", "@Spec", "@Fider", "@Substation" replaced in that order, ignoring case.
    static QString KVMainFormCaption(const QString& MaskFormCaption, const QString& DevName, int Adres,
                                     const QString& Spec, const QString& Fider, const QString& Substation);
    // The main window's document area, registered by the main window; not owned.
    QMdiArea* MDIArea() const;
    void SetMDIArea(QMdiArea* Area);
    // The form's index among the document area's sub-windows (the form itself or the widget of one);
    // -1 for nil, no area or a form that is not there.
    int IndexOfMDIChild(const QWidget* Form) const;
    // False when no key is asked for; else whether every asked key is down now.
    static bool TestKeyboardState(bool UseCtrlKey, bool UseShiftKey, bool UseAltKey);
    // Runs Proc on the main thread once Delay milliseconds have passed (0: on the next event-loop turn);
    // the caller never waits. With a Context, nothing runs once the context is gone. Errors of Proc go to
    // the application's error handler.
    static void ExecuteProcInThread(TKVProcedure Proc, int Delay, QObject* Context = nullptr);
    // For windows with ICloseQuery: PrepareClose(IsMainCall), PrepareSaveChanges(true),
    // ApplyAndSaveChanges. Nothing for other windows.
    static void ApplyAndSaveChanges(QObject* Child, bool IsMainCall);
    // -1 without ICloseQuery; 1 for close state 2 (changes then applied 10 ms later unless an operation
    // is running) and for state 0; 0 for any other state.
    static int DisableClose(QObject* Child, bool IsMainCall);
    static void SaveGrid(QWidget* Grid);
    // Shows the grid print dialog modally for the grid (a QTableView) and frees it afterwards.
    static void PrintGrid(QWidget* Grid);
    // Asks where to save a picture of the chart (JPEG, PNG or bitmap; the name offered is FileName with
    // the extension ".jpg") and saves the chart widget's image on white there, in the kind of the chosen
    // extension. UpdateProc, when given, sees the dialog before it shows. The chosen name, or "" when
    // the user cancels. Raises "Chart is not inherited from class: TCustomTeePanel" for anything but a
    // widget and "Failed to save image to file: <name>" when the file cannot be written.
    static QString SaveChartImageToFile(QObject* Chart, const QString& FileName,
                                        const std::function<void(TSaveDialog*)>& UpdateProc = {});

    // The program database, for ReadBlobDataToMemStream; not owned.
    void SetProgDBCon(TFDConnection* Con);

    // The language text of Section\Key in the current language; "" when there is none.
    virtual QString LangStrFunc(const QString& Section, const QString& Key) = 0;

private:
    QPointer<QMdiArea> fMDIArea;
    QPointer<TFDConnection> fProgDBCon;
};

// The diagnostic log: one file for the whole process, in the data folder (TKVPaths::DataDir). The scan of the
// main program and the platforms switch it to their own files.

// Deletes an existing file of that name and restarts the line count at 1.
void SetLogFile(const QString& FileName, bool AddIndex, bool AddTime);
// The full path of the log file; "" before SetLogFile.
QString LogFileName();
void SetLogDisabled(bool Value);
// "<nnnn>. " (AddIndex), "<time> : " (AddTime), Msg, CR LF; appended in UTF-8. Counts the line.
void WriteLogMessage(const QString& Msg);
// Msg and CR LF alone; the count stays.
void WriteLogMessageOnly(const QString& Msg);
