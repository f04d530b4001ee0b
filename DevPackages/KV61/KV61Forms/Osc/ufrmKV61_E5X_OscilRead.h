#pragma once

// The oscillogram page of the KV61 and KV24 device packages that read oscillograms with the maker's user
// function: the count, the headers in a grid, the records of one or all oscillograms in steps. The device
// package derives its page from this one: it writes the COMTRADE configuration and turns the raw records
// into the sample-file lines, which the page saves in code page 866 beside the raw streams. An emulated
// device shows the headers and records stored in the model database's BinData table.
//
// Headers stream (".hdr" files, BinData "OscData\Headers"), little-endian: header count (2 bytes), header
// size (2 bytes), then per header a 2-byte length and the header item. Header item: [0] the oscillogram's
// number from 0, [1..2] its record count (high byte first), the rest as the model's "OscilInfo" says.

#include "KV61/KV61Forms/Osc/uKV61_CustFunc.h"
#include "KV61/KV61Forms/Osc/uOscilManager.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"

#include "MBRegTypeCollections.h"
#include "uOscilRead.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QBuffer;
class QMenu;
class TCheckBox;
class TFDQuery;
class TKV61Common_Info;
class TStringList;
class TStrings;
struct TRegValue;

class TKV61_ModBusMap;
class TMBClient;
class TMBTypeInfo;

// What the page takes from its device, for models whose device object is not the family's.
struct TKV61OscDevice
{
    TMBClient* Client = nullptr;
    TMBTypeInfo* Types = nullptr;
    TKV61_ModBusMap* Map = nullptr; // the model's database and storage
    bool Emul = false;
    std::function<QString()> DeviceName;
    std::function<void(const QString& Name)> LoadStructurType;
};

class TfrmKV61_E5X_OscilRead : public TfrmOscilRead
{
    Q_OBJECT
public:
    explicit TfrmKV61_E5X_OscilRead(QObject* AOwner = nullptr);
    ~TfrmKV61_E5X_OscilRead() override;

    TButton* sbnRead = nullptr;
    TCheckBox* chkRaw = nullptr;
    QMenu* pmHidden = nullptr;
    QAction* actSaveHeaders = nullptr;
    QAction* actSaveRecords = nullptr;
    QAction* actAutoSaveRecs = nullptr;
    QAction* actAllFilesToDB = nullptr;

    TNotifyEvent OnAfterGetInfo;
    TNotifyEvent OnAllDataRead;

    // The page's form storage: its values live under this path in the model's storage, restored when
    // the page gets its device and saved when it goes. "ComTradeMask" is one such value, kept for the
    // device packages that read it.
    static constexpr const char* cStoragePath = "frmKV61_E5P_OscilRead\\";
    QString StoredComTradeMask() const { return fComTradeMask; }
    void SetStoredComTradeMask(const QString& Value) { fComTradeMask = Value; }
    void RestorePlacement();
    // Writes only what changed since the restore, so an unchanged page leaves the storage as it was.
    void SavePlacement();

    void Init(TKV61Common_Info* AInfo);
    // The same set-up from the parts of any device object.
    void InitWithDevice(const TKV61OscDevice& Device);
    bool IsEmul() const { return fDevice.Emul; }
    void SetOscDataParams(std::uint8_t Func, std::uint8_t ShiftRecNumber, std::uint8_t OscilDataStart);
    void SaveAll(const QString& FileName);
    bool IsChange() override { return false; }

    TKV61Common_Info* Info() const { return fInfo; }
    TKV61_CustomFunction* Reader() const { return fReader; }
    TOscilManager* Manager() const { return fManager.get(); }
    QBuffer* HeadersStream() const { return fHeaders; }
    QBuffer* OscStream() const { return fOscStream; }
    TStringList* DataLines() const { return fDataLines.get(); }
    bool Busy() const { return fBusy; }
    bool EnableRead() const { return fEnableRead; }
    bool HasBinData() const { return fBinData != nullptr; }
    int ReadsInProgress() const { return int(fReads.size()); }

    // The page's steps, as the buttons, menus and messages run them.
    void UpdateOscilCount();
    void ReadOscilHeaders();
    void btnSaveClick();
    void btnSaveAllClick();
    void sbnReadClick();
    void SaveOscil(int Row, const QString& FileName);
    void SaveHeadersToFile();
    void SaveRecordsToFile();
    void AllFilesToDB();

    // The phasor-record input: one record a period (frequency word, then the channels' X and Y words,
    // then the discrete states), decoded by the model's "OscilData" structure.
    void OscFuncGetOscilData(QObject* Sender, std::uint16_t OscilNumber, std::uint16_t RecordItem,
                             const TBytes& Data);
    // The item decoder of that structure: bit items as "0|1|..." from bit 0, "F3_Oscil" numbers as signed
    // 16-bit values.
    TRegValue OnDataToValue(TMBRegTypeStructurs* Sender, TMBRegTypeStructure* Item, const TBytes& ItemData,
                            const TBytes& Data, bool& Done);
    // The header item of the oscillogram shown as Number; empty when none.
    TBytes HeaderOfNumber(int Number);
    // The sample-file lines of the periods collected (see TOscilManager), the progress bar following.
    bool BuildOscilSamples(TStrings* Strings, int Samples, double TimeScale, bool AmpMode);

protected:
    // What the device package supplies.
    virtual std::uint8_t RecordsInStep() { return 1; }
    virtual void AppendDurationValue(const TBytes& Header);
    virtual KV61::TRecordComparer GetRecordComparer() { return KV61::GetCustomRecordComparer(0, 1); }
    virtual void SetOscText_FileName(const QString& FileName) = 0;
    virtual bool ConvertOscilDataToList(const TBytes& Header, const TBytes& Data, int Size,
                                        TStrings* List) = 0;
    virtual void SaveComTradeCfg(const QString& FileName, int Row, int OscilNumber) = 0;
    virtual int OscInfoLength() = 0;
    virtual int OscDataLength() = 0;
    virtual int AIChannelCount() = 0;
    // The reader of the maker's function; a model may preset its own.
    virtual TKV61_CustomFunction* CreateReader() { return new TKV61_CustomFunction(this); }
    // True for a model whose header items begin with the oscillogram's number: the list keeps one row a
    // number and a save takes the header carrying its number; otherwise the n-th item of the stream.
    virtual bool HeadersByNumber() const { return false; }
    // Runs Continue when a save may start (a model reads the registers its configuration needs first).
    virtual void PrepareSave(const std::function<void()>& Continue) { Continue(); }

    void FirstActive() override;
    bool event(QEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void OscFuncGetCountInfo(QObject* Sender);
    void OscFuncGetOscilInfo(QObject* Sender, const TBytes& Data);
    void OscFuncErrorAnswer(QObject* Sender);
    void OscProgress(int Value);
    void HeadersReceived();
    void DataReadComplete();
    void LoadHeadersFromDataStream();
    void WriteOscilSamples();
    bool ConvertToLines(const QString& DatName);
    void SaveNextOcilRecs();
    void UpdateButtons();
    void SetBusy(bool Busy);
    // False, with one message, for a raw record stream too long for its 16-bit length field.
    bool RawStreamFits();
    void LocateColumns();
    TRegValue grdDataToValue(TMBRegTypeStructure* Item, const TBytes& ItemData, const TBytes& Data,
                             bool& Done);
    void InitDevice(const TKV61OscDevice& Device);
    void OpenBinData();
    int LoadBinData(const QString& SectionKey, QBuffer* Stream);
    QString StartFolder() const;
    QString ProposedName(int Row) const;
    void ShowError(const QString& TextKey);

    TFDQuery* fBinData = nullptr;  // owned
    QBuffer* fHeaders = nullptr;   // owned
    QBuffer* fOscStream = nullptr; // owned
    bool fEnableRead = false;
    bool fEnableWrite = false;
    std::unique_ptr<TOscilManager> fManager;
    TKV61_CustomFunction* fReader = nullptr; // owned
    QString fLastFile;
    QPointer<TKV61Common_Info> fInfo;
    TKV61OscDevice fDevice;
    QPointer<TKV61_ModBusMap> fMap;
    bool fHasDevice = false;
    QMap<int, int> fReads; // oscillogram number -> record count
    std::unique_ptr<TStringList> fDataLines;
    QString fComTradeName;
    QString fComTradeMask;
    QString fComTradeMaskStored;
    QString fSaveAllFolder;
    int fDateTimeCol = -1;
    int fRecordsCol = -1;
    int fSourceCol = -1;
    int fDurationCol = -1;
    int fSaveNumber = 0;
    int fSaveRecords = 0;
    int fSaveRow = 0;
    bool fBusy = false;
    bool fReadEnd = false;
    bool fDataReady = false;
    bool fAutoSaveRecs = false;
    bool fSaveNext = false;
    bool fReadHeadersAfterCount = false;
    QList<double> fDateTimes;
};
