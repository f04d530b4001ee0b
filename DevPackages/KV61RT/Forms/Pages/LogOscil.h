#pragma once

// The oscillogram page: lists the oscillograms the relay holds (headers of the oscillogram area in the log
// area, newest first), marks the ones whose analog data are already overwritten, and reads the tags of
// their first AI blocks so that only headers whose AI data still belong to them are listed. Each model
// derives its page from this one and names its analog channels.

#include "KV61RT/Forms/Pages/Log.h"
#include "KV61RT/Log/uComTrade.h"
#include "KV61RT/Log/uOscData.h"

#include <QByteArray>
#include <QStringList>
#include <functional>
#include <memory>

class QTimer;
class TFastModBus;
class TFileDialog;
class TQueryList;
class TModbusConnection;

namespace KV61RT {

struct TChannelVars;
class TKV61RT_UserInfoNames;

class TKV61RT_LogOscilPage : public TKV61RT_LogPage
{
    Q_OBJECT
public:
    // Re-read the tags of the headers; assemble and hand over the AI points; no action.
    static constexpr int WM_ReadOscTags = 2073;
    static constexpr int WM_NoAction = 2075;
    static constexpr int WM_HandOverAIPoints = 2077;

    explicit TKV61RT_LogOscilPage(QObject* AOwner = nullptr);
    TKV61RT_LogOscilPage(QObject* AOwner, const TKV61RT_LogVariant& Variant);
    ~TKV61RT_LogOscilPage() override;

    using TKV61RT_LogPage::Init;
    void Init(TKV61RT_Dev_Map* Map, const QString& ClusterName) override;
    void ClearFrameList(bool DoClearTree) override;

    // --- record list ---
    virtual int GetOscilCount();
    void RefreshRecList();
    void IndicateBrokenData();
    void UpdateSavePointsButton();
    // Row -1: the selected row. Strict: the row's data were checked and are there.
    bool CorrectOscTag(int Row, bool Strict) const;
    bool DataAreBroken(int Row, int& IndCurOrMinus1) const;
    // The tags of the AI blocks read (one block per header slot); raises when AIBuffer does not hold them.
    virtual void FillOscilTagsByAIBuffer(int Count);
    // Marks rows whose analog data are gone (0xFF per row) and repaints them.
    void SetCompOscBytes(const QByteArray& Bytes);
    // The text of Key + "." + the program's language, else of Key + ".Ru", else of Key.
    QString GetLangStrFromStorage(const QString& Key) const;

    // --- requests of the page ---
    int GenerateRequestFunc(const TModBusInfoRec& Info, TBytes& Request, int Step);
    int HandleReplyFunc(const TBytes& Reply, TBytes& Dest, const TModBusInfoRec& Info, int Position);
    TKV61RT_OscRequests& Requests() { return fRequests; }

    // --- reading one oscillogram's points ---
    void btnSaveAIPointsClick();
    // Queues the coefficients, the CPU points and the AI points of the oscillogram of list row Row.
    void GetAICoefsAndPointsInQueue(int Row);
    // Joins what was read: CPU points in time order and the AI sample buffer, then hands both over.
    void GetAIPointsEvent();
    // The emulated relay's answers to the reading of one oscillogram, from the model database.
    void ReadEmulatedAIPoints();
    // Hands the AI sample buffer over again with the CPU points as they are (message 2077, 200 ms after it).
    void HandOverAIPoints();
    // Receives the assembled AI sample buffer and the CPU point buffer (the oscillogram files).
    std::function<void(const QByteArray& AIBuffer, const QByteArray& CPUPoints)> OnOscSamples;
    const TKV61RT_OscReadPlan& ReadPlan() const { return fPlan; }
    const QByteArray& CPUPoints() const { return fCPUPoints; }
    const QByteArray& AIPoints() const { return *fAIPoints; }
    const QByteArray& AICoefs() const { return *fAICoefs; }
    const QByteArray& SampleBuffer() const { return fSampleBuffer; }
    int FirstEmptyCount() const { return fFirstEmptyCount; }
    int OscDataIndex() const { return fOscDataIndex; }
    TCluster* DataCluster() const { return fDataCluster; }

    // --- the AI buffer file ---
    // Reads the first AI block of every oscillogram, then saves them as one file the user chooses.
    void SaveAIBuffer();
    void SaveAIBufferEvent();

    // --- service views of the file-type selector ---
    void btnReadRecordsClick();
    // The requests of header Index as text: the CPU side (information record, header, first point) and the
    // AI side (block 0, debug block). Raises "Failed to get record with index: %d" outside the slots.
    QString CPUAndAIRequestsText(int Index);
    void GetCPUAndAIRequests(int Index);
    // With Ask (or without a selected row) asks for the header number first.
    void GetCPUAndAIRequestsEx(bool Ask);

    // --- record checks ---
    // Asks the relay for block 0 of the oscillogram of Row (-1: every row) in one burst and marks the rows
    // whose AI data are gone. Done gets the page, or nullptr when the burst failed; it is not called when
    // the check cannot run at all (no connection).
    void CheckOscRecords(int Row, const std::function<void(QObject* Sender)>& Done);
    bool CheckRunning() const { return fCheckRunning; }
    // The cyclic check is off while Disabled; while a check runs the request is kept and applied when it
    // ends, nothing waits.
    void SetCycleTaskDisabled(bool Disabled);
    bool CycleTaskDisabled() const { return fCycleTaskDisabled; }
    void tmrOscWatchTimer();

    // --- COMTRADE and oscillogram files ---
    // Writes <FileName>.cfg and <FileName>.dat from the assembled samples.
    void SaveComTradeFiles(const QString& FileName);
    void GenerateComTradeFiles() { SaveComTradeFiles(fCTFileName); }
    // False (and Lines empty) when the channel template and the calibration block disagree.
    bool GenerateComTradeConfig(QStringList& Lines);
    void GenerateComTradeData(QStringList& Lines);
    void DetectEmptyCounts() { DetectComTradeEmptyCounts(fComTrade); }
    void Add_CPU_Config(QStringList& Lines);
    QString GetFreqSampleStr() const { return ComTradeRateLine(fComTrade); }
    // The pre-fault length in milliseconds, 5 ms per CPU point.
    int PrelimTimeLength() const;
    // The trigger time of the header (the selected oscillogram's without one); 0 when it does not convert.
    TDateTime GetCurrentDate(const quint8* Header = nullptr) const;
    // Asks for the COMTRADE file name; false (and no name) when cancelled.
    bool DoSaveAIPoints();
    bool ProcessComTradeFile(TFileDialog* Dialog, const std::function<void(const QString&)>& Proc);
    QString CTFileName() const { return fCTFileName; }
    // The assembled oscillogram the files are written from.
    TKV61RT_ComTradeSamples& ComTrade() { return fComTrade; }
    void SaveAIPoints();
    void btnSaveRecordsClick();
    void SaveOscHeadersAndPoints(const QString& FileName);
    void SaveRecordsToBinaryFile(const QString& FileName) override { SaveOscHeadersAndPoints(FileName); }
    void SaveBinaryCPUPoints();
    void SaveBinaryAIPoints();
    void SaveBinaryAICoefs();
    void SaveDataClusterToFile(const QString& FileName);
    void SaveAIPointsToFile(const QString& FileName);
    void SaveAICoefsToFile(const QString& FileName);
    // The digital channel names in the text window "CPU Config Lines".
    void ViewConfigLines();
    QString GetDefaultFileName(const QString& Ext) const override;

    // --- state, for the window and tests ---
    int CPUPointsPredBufCount() const { return fCPUPointsPredBufCount; }
    TColor OscDisabledColor() const { return fOscDisabledColor; }
    bool UseIndexAsIdent() const { return fUseIndexAsIdent; }
    bool EmulAIData() const { return fEmul_AIData; }
    int WatchInterval() const;
    const QByteArray& OscTags() const { return fOscTags; }
    const QByteArray& AIBuffer() const { return fAIBuffer; }
    const QByteArray& CompOscBytes() const { return fCompOscBytes; }
    const QHash<QString, QString>& EventNameDict() const { return EventNames; }
    TKV61RT_OscHeaderTable HeaderTable() const;
    // The user names of digital channels ("OscilPage\\UserNames" over the user-information cluster); empty
    // until that cluster is in the map's library.
    TKV61RT_UserInfoNames* InfoNames() const { return fInfoNames.get(); }

    TButton* btnSaveAIPoints = nullptr;
    TComboBox* cmbAIPointOptions = nullptr;
    QTimer* tmrOscWatch = nullptr;
    // The pause before a requested hand-over of the AI points.
    QTimer* tmrHandOverAIPoints = nullptr;

    static inline const QStringList TreeKeys = {"OscCommon", "OscDateTime"};

protected:
    // The model's analog channels.
    virtual TChannelVars* GetChannelVars() = 0;

    void PrepareFileTypeList() override;
    void GetIndexAndCountOfRecords(const quint8* Header, quint16& Index, quint16& Count,
                                   quint16& Skip) override;
    int GetCountSizeOffset(quint16& Count, quint16& Size) override;
    int GetTagValue(int Slot) override;
    int GetCodeByHeaderPtr(const quint8* Rec) const override { return Rec ? Rec[2] : -1; }
    void CreateLogPageFrame() override;
    void InitEventNames() override;
    QString ListItemStr(int Row) override;
    bool CompareHeaderSize(int Size) const override { return Size == fRecOffset; }
    const quint8* GetDateTimeRecPtr(const quint8* Rec, int N) const override
    {
        return Rec ? Rec + qsizetype(N) * fRecSize + TKV61RT_OscHeader::DateTimeOffset : nullptr;
    }
    bool GetConfigStrings(TConfigStringRec& Rec, const QString& Name, int Option) override;
    void ReadLogListHeader() override;
    void ReadLogItemsData(int Row) override;
    void HandleDataHeader(const quint8* Header) override;
    void UpdateStructureOfCluster() override;
    int GetRecordCount() const override;
    int GetRecIndex() const override;
    void BuildTreeItems() override;
    void AssignRecSize() override;
    void AddStructureToClusterByIndex(int Number) override;
    bool event(QEvent* Event) override;
    // This page's records have no table form: a warning, nothing exported.
    bool PrepareXLSExport(TfrmExcelExportBase* Form) override;

    // Reads the header table (the whole oscillogram area) and then the first AI block of every tagged
    // header; Done once the tags are there.
    void ExecuteClusterQueue();
    void ReadEveryFirstAIPointsEx(const std::function<void()>& Done);
    void OnCompleteOscilTags();
    // The first AI blocks, then the list; a header table that does not fit the model's channel layout
    // ends the read with a message and an empty list instead.
    void ReadOscilTags();
    // Runs one step of the tag read; a fault ends the read with a message, so the page stays usable.
    void EndReadOnFault(const std::function<void()>& Step);
    // Raises with a text for the user when the oscillogram area's information record does not describe
    // the model's channels (count, header size) or the model has no channel layout.
    void CheckOscLayout(const TKV61RT_OscHeaderTable& Table) const;
    void CreateDataCluster();
    void InitInfoNames();
    // Fills the user names from Text (the page's "OscilPage\\UserNames") unless they are filled.
    void FillInfoNames(const QString& Text);
    void SetOscTags(const QByteArray& Tags) { fOscTags = Tags; }

private:
    void CreateOscControls();
    void ReadSettings();
    void PaintRows();
    void lvRecListSelectionChanged();
    void PrepareAIPoints(const TKV61RT_OscHeader& Header);
    void ShowSavingTime(int Panel, const QString& Text);
    void SaveAIPointEvent(QObject* Sender);
    void DoEnableEventSet(bool Enabled);
    TModbusConnection* ActiveConnection() const;
    // The sample handler's part of a completed reading; JoinCPUPoints joins the ring segments read first.
    void AssembleAIPoints(bool JoinCPUPoints);

    TKV61RT_OscRequests fRequests;
    QPointer<TCluster> fDataCluster;
    TChannelVars* fChVars = nullptr;
    QByteArray fOscTags;
    QByteArray fAIBuffer;
    QByteArray fCompOscBytes;
    int fTotalSize = 0;
    int fCPUPointsPredBufCount = 100;
    int fMaxCpuPointCount = 0;
    int fPointCoef = 0;
    int fCPUPointSize = 0;
    int fMaxAIPointCount = 0;
    TColor fOscDisabledColor = TColor(14869184);
    bool fUseIndexAsIdent = false;
    bool fUseRawData = false;
    bool fEmul_AIData = false;
    bool fStructureUpdated = false;
    bool fCycleTaskDisabled = false;
    int fAPeriodCount = 10;
    // One oscillogram's reading.
    TKV61RT_OscReadPlan fPlan;
    TKV61RT_OscHeader fPlanHeader;
    std::shared_ptr<TBytes> fAICoefs = std::make_shared<TBytes>();
    std::shared_ptr<TBytes> fAIPoints = std::make_shared<TBytes>();
    std::shared_ptr<TBytes> fRing = std::make_shared<TBytes>();
    QByteArray fCPUPoints;
    QByteArray fSampleBuffer;
    int fFirstEmptyCount = 0;
    int fOscDataIndex = 0;
    int fPointIndex = -1;
    bool fBrokenData = false;
    bool fCtrlDown = false;
    // The files.
    TKV61RT_ComTradeSamples fComTrade;
    int fOscBitCount = 0;
    int fOscBitInfoSize = 1;
    QString fCTFileName;
    QString fServiceFileName;
    bool fViewCPUConfig = false;
    // The user-given names of the digital channels ("OscilPage\UserNames"); filled when first needed.
    void InitOscUserNames();
    void AddStructureToCPUClusterByIndex(int Number);
    void Add_CPU_Config_Lines(TCluster* Cluster, QStringList& Lines, TQueryList* Node);
    void Add_CPU_Config_Item(TCluster* Cluster, QStringList& Lines, const QString& Path, const QString& Key);
    QString OscBitName(const QString& FullKey, const QString& Caption) const;
    // Record checks.
    TFastModBus* fFastModBus = nullptr;
    bool fCheckRunning = false;
    bool fCheckApplying = false;
    int fPendingCycleDisabled = -1; // a SetCycleTaskDisabled that came during a check
    std::unique_ptr<TKV61RT_UserInfoNames> fInfoNames;
    // The pre-fault part of fCPUPoints is in time order already: it is rotated once per join.
    bool fCPUPointsOrdered = false;
};

} // namespace KV61RT
