#pragma once

// The log pages of the KV61 and KV24 device packages read with the maker's log function: the records
// in the log grid, a read button and a record count, and a raw data stream that keeps every reply of a
// read. The stream can be saved to a file or into the model database, where an emulated device finds it
// and shows the stored log instead of asking a relay.
//
// Data stream (also the BinData value and the saved file), little-endian lengths:
//   record count (2 bytes), record size (2 bytes), then chunks: a 2-byte length L and L bytes, one reply
//   frame from its function-code byte to its CRC.

#include "DynArrays.h"
#include "uLogTable.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QBuffer;
class QLabel;
class QMenu;
class TKV61Common_Info;
class TKV61_ModBusMap;
class TMBClient;
class TMBTypeInfo;
class TMBRegTypeStructure;
class TMBStructurDataSet;
class TdmKV61_LogAlarmTable;
struct TRegValue;

// The simple alarm record the base expects (11 bytes): its own size, the identifier (high byte first),
// year - 2000, month, day, hour, minute, second, hundredths, the alarm code.
#pragma pack(push, 1)
struct TKV61_Ext_Simple_LogAlarmRec
{
    std::uint8_t Size;
    std::uint8_t IdHi;
    std::uint8_t IdLo;
    std::uint8_t DateTime[7];
    std::uint8_t Code;
};
#pragma pack(pop)
static_assert(sizeof(TKV61_Ext_Simple_LogAlarmRec) == 11);

// Orders two records (negative, 0, positive); both have the view's record size.
using TKV61_RecordComparer = std::function<int(const TBytes& A, const TBytes& B)>;
// Makes the data module of a view (a class of TdmKV61_LogAlarmTable).
using TdmKV61_LogAlarmTableClass = std::function<TdmKV61_LogAlarmTable*(QObject* Owner)>;
// What a log view takes from its device, for models whose device object is not the family's.
struct TKV61LogDevice
{
    TMBClient* Client = nullptr;
    TMBTypeInfo* Types = nullptr;
    TKV61_ModBusMap* Map = nullptr; // the model's database, its storage and its types
    QString Spec;
    bool Emul = false;
};

template <class TDm> TdmKV61_LogAlarmTableClass KV61LogAlarmTableClass()
{
    return [](QObject* Owner) -> TdmKV61_LogAlarmTable* { return new TDm(Owner); };
}

class TfrmKV61_LogAlarmTable : public TfrmLogTable
{
    Q_OBJECT
public:
    explicit TfrmKV61_LogAlarmTable(QObject* AOwner = nullptr);
    ~TfrmKV61_LogAlarmTable() override;

    TKVRegLable* lblCountValue = nullptr; // the base's count label
    QLabel* lblCountCaption = nullptr;
    QMenu* pmHidden = nullptr;
    QAction* actSaveToFile = nullptr;
    QAction* actSaveToDB = nullptr;

    TdmKV61_LogAlarmTable* dmLogAlarmTable() const;
    TKV61Common_Info* Info() const { return fInfo; }
    QString Spec() const { return fSpec; }
    int Code7() const { return fCode7; }
    QBuffer* DataStream() const { return fDataStream; }
    bool EnableRead() const { return fEnableRead; }
    bool EnableWrite() const { return fEnableWrite; }

    virtual QString GetStructurName() { return {}; }
    virtual QString BinDataSectionKey() { return {}; }
    virtual int BinDataRecSize() { return 0; }
    // Adjusts one record (Rec_Size bytes) before it is decoded.
    virtual void Handle_LogAlarmRec(TBytes& Rec) { Q_UNUSED(Rec); }
    // The base orders by the record identifier: the word at offset 1, high byte first.
    virtual TKV61_RecordComparer GetRecordComparer();
    // Whether another record is taken from a chunk with Remaining bytes left.
    virtual bool VerifyChunkSize(int Remaining, const TBytes& Rec, int RecSize);
    // The size of the short records (date, code and states only) a log keeps besides its full ones; 0
    // when it keeps none. A reply's only record may be that short.
    virtual int ShortRecordSize() { return 0; }
    virtual void InitWithInfo(TKV61Common_Info* Info);
    // The same set-up from the parts of any device object.
    void InitWithDevice(const TKV61LogDevice& Device);
    bool IsEmul() const { return fEmul; }

    // A comparer of the word at offset Shift, high byte first.
    static TKV61_RecordComparer GetShiftRecordComparer(int Shift);
    void SaveColTitles();
    void LoadColTitles();
    void ShowLogCountValue(int N);
    // The count line after a count: the records stored and the log's capacity (0 when not known).
    virtual void ShowLogCounts(int Stored, int Capacity) { Q_UNUSED(Capacity); ShowLogCountValue(Stored); }

    // Shows the records of the data stream in identifier order; raises when the stream's header does
    // not fit the data module.
    void SortAllRecords(bool WithProgress);
    // The hidden menu's two commands.
    void SaveStreamToFile();
    void SaveStreamToDB();
    // Column visibility kept in the model's storage under "<frame>\HiddenColumns".
    void SaveHiddenColumnsToStorage();
    void LoadHiddenColumnsFromStorage();
    QString HiddenColumnsKey() const;

protected:
    void FirstActive() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    // Whether record K of the reply Frame (records from Start, the end word E, the CRC at End) is whole: a
    // full record, or a reply's only record of the short size.
    bool RecordIsWhole(int K, int RecSize, int E, qsizetype Start, qsizetype End, const TBytes& Frame);
    // The read button: the count, then the records.
    virtual void btnGetClick();

    // The records are read as soon as the count arrives.
    bool fReadDataAfterCount = false;
    QBuffer* fDataStream = nullptr; // owned
    bool fEnableRead = false;
    bool fEnableWrite = false;

private:
    QStringList fColTitles;
    QPointer<TKV61Common_Info> fInfo;
    QPointer<TKV61_ModBusMap> fMap;
    bool fEmul = false;
    QString fSpec;
    int fCode7 = 0;
    QString fLastFile;
};

class TfrmKV61_Ext_LogAlarmTable : public TfrmKV61_LogAlarmTable
{
    Q_OBJECT
public:
    TfrmKV61_Ext_LogAlarmTable(QObject* AOwner, const TdmKV61_LogAlarmTableClass& AdmLogClass);
    ~TfrmKV61_Ext_LogAlarmTable() override;

    void InitWithInfo(TKV61Common_Info* Info) override;
    // The value decoder of the structure dataset: "DateTime" as a date and time text, the other items
    // left to the dataset.
    virtual TRegValue OnLogDataToValue(TMBStructurDataSet* Sender, TMBRegTypeStructure* StructurItem,
                                       const TBytes& Data, const TBytes& Line, bool& Done);

    // Asks the count (a real relay) or shows the stored stream's (emulation).
    void ReadLogAlarmCount();
    void UpdateAlarmCount() { ReadLogAlarmCount(); }
    // Sends the item requests for the counted records.
    void ReadLogAlarmData();
    // The record collector: one item reply frame.
    void AddAllRecords(const TBytes& Frame, std::uint16_t StartReg);
    void ChangeTotalCount(int Counts);
    bool Reading() const;

protected:
    void FirstActive() override;
    void btnGetClick() override;

private:
    // Ends a read: the records shown in order, the bar stopped, the module free for the next read.
    void FinishRead();
};
