#pragma once

// The base of every log page: the relay keeps each log as a ring of fixed-size records behind a small
// header in the log area. The page reads the header and the records (function 0x44 through the request
// proxy, or the emulation image), lists the records newest first and shows the selected one decoded through
// the register model as a tree of register grids.

#include "KV61RT/Forms/Pages/Basic.h"
#include "KV61RT/LibInfo.h"
#include "KV61RT/Log/Types.h"
#include "uLibTypes.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QEvent;
class QMenu;
class QTableWidget;
class QToolButton;
class QIODevice;
class TButton;
class TFileDialog;
class TStringGrid;
class TTreeNode;
class TfrmExcelExportBase;
class TComboBox;
class TGroupBox;
class TLabel;
class TPanel;
class TSplitter;
class TStatusBar;
class TStatusProgressUpdater;
class TTimeCounter;

namespace KV61RT {

class TCluster;
class TfrmPage_Grid;
class TfrmTreeBig;
class TKV61RT_Dev;
class TKV61RT_Dev_Info_Basic;
class TKV61RT_Dev_Map;
struct TMainTreeInfo;

// Date-time index records by descending time (the sign of right minus left).
class TRecTimeComparer
{
public:
    int Compare(const TDateTimeIndexRec& Left, const TDateTimeIndexRec& Right) const;
};

// Long records by descending high word.
class TLongRecComparer
{
public:
    int Compare(quint32 Left, quint32 Right) const;
};

// What a platform build of the log pages does differently. The KV61G pages are these classes given the
// KV61G record at construction; the defaults are the KV61RT pages.
struct TKV61RT_LogVariant
{
    // Captions and status texts as the form has them, not through the language tables.
    bool FixedTexts = false;
    QList<int> StatusPanelWidths{160, 250, 200, 150, 150, 50};
    // The selected record's code and number in the status bar (cleared with an empty list).
    bool RecordStatusPanels = true;
    // The window may chain the pages' reading (the next-event message after an empty list).
    bool ReadingQueue = true;
    // A page tree stored in the model database may replace the built-in record tree.
    bool StoredPageTree = true;
    // Reading loads the log area's definition first.
    bool LoadDefinitionOnRead = true;
    // The failure record's date is found through its register rather than at its fixed place.
    bool DateFromRegister = true;
    // Close takes the log area by its name from the map again.
    bool CloseByClusterName = false;
    // Default file names start with the device's name ("Relay_1_2_LogEvents.bin").
    bool DeviceFileNames = false;
    // The Excel export's device block: the global database's "Export\DeviceInfo" rather than the
    // program's entry of the current language.
    bool GlobalExportDeviceInfo = false;
    // The hourglass while an Excel export is prepared.
    bool ExportWaitCursor = true;
};

class TKV61RT_LogPage : public TfrmKV61RT_Page,
                        public IReadOnlyData,
                        public IRequestable,
                        public IPropsOfControlsInterface,
                        public IQueueItem,
                        public ILogFrame
{
    Q_OBJECT
    Q_INTERFACES(IReadOnlyData IRequestable IPropsOfControlsInterface IQueueItem ILogFrame)
public:
    // Posted to the page: header or data of the log area arrived, a whole-area read for a file finished,
    // the next item of a reading queue, a completed array read.
    static constexpr int WM_UpdateClusterHeader = 0x814;
    static constexpr int WM_UpdateClusterData = 0x815;
    static constexpr int WM_BuildTreeItems = 0x816;
    static constexpr int WM_ClusterDataEvent = 0x817;
    static constexpr int WM_FireNextEvent = 0x824;
    static constexpr int WM_CompleteArrayData = 0x444;

    explicit TKV61RT_LogPage(QObject* AOwner = nullptr);
    TKV61RT_LogPage(QObject* AOwner, const TKV61RT_LogVariant& Variant);
    ~TKV61RT_LogPage() override;
    const TKV61RT_LogVariant& Variant() const { return fVariant; }

    void Init(TKV61RT_Dev* Dev, const QString& ClusterName, const TNotifyEvent& ProgressEvent,
              const TNotifyEvent& SaveDataToDeviceEvent);
    virtual void Init(TKV61RT_Dev_Map* Map, const QString& ClusterName);

    // --- interfaces ---
    bool DataIsReadOnly() override { return true; }
    void AcceptRequestCallBack(const TNotifyEvent& Event) override { RequestCallBack = Event; }
    void ReadPropsOfControls() override;
    void WritePropsOfControls() override;
    void SetNextEvent(const TNotifyEvent& Event) override
    {
        if (fVariant.ReadingQueue) fNextEvent = Event;
    }
    void ClearItems() override { ClearFrameList(true); }
    void RefreshItems() override { LoadRecords(); }

    // --- called by the device window ---
    // Takes the page's handler off its cluster: a later refresh of the cluster reaches no freed page.
    void Close();
    void ShowExtraButtons();
    void LoadRecords();
    virtual void ClearFrameList(bool DoClearTree);
    void RemoveClusterFromLib();
    void ReadRecListWidth();

    // --- record order and list ---
    void BuildRecList(int Count, bool Identity);
    void SetInfoForRecListItems(bool Refresh, bool Sort);
    virtual int GetRecListItemKey(int Row) const;
    void RecListSelectRow(int Row);
    const std::vector<quint16>& RecIndexes() const { return fRecIndexes; }
    // The byte of record Number at Offset, or nullptr outside the image: -1 the selected row's record,
    // -2 the list header.
    const quint8* GetRecHeaderPtr(int Number) const;
    const quint8* GetRootOffsetPtr() const;
    int SelectedRecNumber() const;

    // --- sizes from the structure tables ---
    enum TRecSizeItem
    {
        rsOffset = 1,
        rsRecSize = 2,
        rsClusterSize = 4
    };
    int AssignRecSizeForTypeName(const QString& TypeName, int What);
    int RecSize() const { return fRecSize; }
    int RecOffset() const { return fRecOffset; }
    int RootOffset() const { return fRootOffset; }
    int ClusterSize() const { return fClusterSize; }
    // How many records the structure's record array holds; counts, capacities and indexes from the relay
    // are held to it.
    int RecCapacity() const { return fRecCapacity; }
    TCluster* Root() const { return fRoot; }
    TKV61RT_Dev_Map* Map() const { return fMap; }

    // --- tree of the selected record ---
    void CreateLogPageFrameEx(const QStringList& Keys);
    bool GetConfigStringsByPrefix(TConfigStringRec& Rec, const QString& Key, const QString& Prefix,
                                  int Option);
    // The tree from a stored page tree: tab-indented lists "TreeView" (the nodes), "Items" (per node path a
    // register path pattern, "$N" the record number, with the register names below it), "Captions" (per
    // node path) and "Root" (the record's register prefix). A tree that has nodes keeps them and refills
    // its grids, found by name, for the selected record.
    void LoadLogPageFrame(TfrmTreeBig* Tree, const QString& StorageKey, bool AReadOnly, bool ActiveCellShow);
    TfrmPage_Grid* CreateGridFrame();
    TfrmPage_Grid* FindGrid(const QString& Name) const;
    QObject* GetGridOwner() const;
    QList<QPointer<TfrmPage_Grid>>& GetFrameList();
    void ClearTreeBig(bool DoStart, bool DoUpdate);
    TfrmTreeBig* TreeBig() const { return frmTreeBig; }
    // Export mode (Own false): records are shown in the shared export tree, made with the page as owner,
    // and the selected record is the exported row; Own true returns to the page's own tree.
    void ProcessTreeBigWhenExport(bool Own);
    void ReplaceTreeBigFrame(bool Own);
    bool InExportMode() const { return VirtualTreeBig; }
    void SetExportRow(int Row) { fVirt_ItemIndex = Row; }

    // --- controls, public for the window and tests ---
    TPanel* pnlRecList = nullptr;
    TGroupBox* gbxRecList = nullptr;
    QTableWidget* lvRecList = nullptr;
    TSplitter* Splitter1 = nullptr;
    TPanel* pnlTreeBig = nullptr;
    TPanel* pnlButtons = nullptr;
    TPanel* pnlData = nullptr;
    TfrmTreeBig* frm_TreeBig = nullptr;
    TButton* btnReadRecords = nullptr;
    QToolButton* btnExport = nullptr;
    QMenu* pmExport = nullptr;
    QAction* mnuExportToExcel = nullptr;
    QAction* mnuExprortToCSV = nullptr;
    TButton* btnSaveRecords = nullptr;
    TLabel* lblFileType = nullptr;
    TComboBox* cmbFileType = nullptr;
    TStatusBar* sbStatus = nullptr;

    TTimeCounter* TimeCounter() const { return fTimeCounter.get(); }
    const QStringList& StatusFmts() const { return fStatusFmts; }
    TNotifyEvent OnChangeRecListItem() const { return fOnChangeRecListItem; }
    void SetOnChangeRecListItem(const TNotifyEvent& Value) { fOnChangeRecListItem = Value; }
    bool ReadingEnabled() const;
    // The page's name from its first "Log" on: the section of its stored settings.
    QString Alias() const;

    // --- log files, emulation data and cluster dumps ---
    static constexpr int LogFileHeaderSize = 12;
    // FileType empty: the file type combo's text.
    void SaveRecords(const QString& FileType = {});
    virtual void SaveRecordsToBinaryFile(const QString& FileName);
    void WriteClusterData(const QString& FileName, const QString& Message);
    void SaveRootToDataBase();
    void WriteLogDataToDataBase(const TBytes& Bytes);
    void SaveFullCluster(const QString& FileName);
    void SaveCustomClusterToFile(TCluster* Cluster, const QString& FileName);
    // Done runs once the file was written, or when the question was declined or nothing could be read.
    // In emulation the bytes come from EmulSource's emulation data (the log area without one).
    void SaveCpuDataToFile(quint32 Address, int Size, const QString& FileName,
                           const std::function<void()>& Done = {}, TCluster* EmulSource = nullptr);
    // Writes the bytes read for a dump, shows the file's size and time and "Custom Data were saved to".
    void WriteCustomDataToFile(const QString& FileName, const TBytes& Bytes);
    void LoadRecordsFromBinaryFile(const QString& FileName);
    virtual bool LoadRecordsFromBinaryStream(QIODevice& Stream);
    bool WriteLogDataToMemory(const TBytes& Bytes);
    bool CheckLogDataByKey(const TBytes& Bytes, quint32 Signature, int& DataOffset, int& DataLength,
                           quint32& QuantityIndex);
    // The log file image; empty for a log that has none.
    virtual TBytes ReadLogDataFromMemory() { return {}; }
    virtual QString GetDefaultFileName(const QString& Ext) const;
    // The file dialog of a file type ("Binary - bin", "Full Cluster", ...); nullptr for none.
    TFileDialog* CreateOscFileDialogEx(const QString& FilterName, bool Open);
    TFileDialog* CreateOscFileDialog(bool Open);
    QString GetFileNameByDialog(TFileDialog* Dialog);
    void ProcessLogFile(TFileDialog* Dialog, const std::function<void(const QString&)>& Action);
    void ShowFileSizeAndTime(const QString& FileName);

    // --- Excel export ---
    // 0 for an empty list, the rows from the selected one to the end; asked (1..that) when Ask: -1 on a
    // cancel or a number outside.
    int GetExportRowCount(bool Ask);
    void ExportToExcel();
    bool ExportLogToExcel(const QString& FileName);
    QString GenerateFileName(const QString& Ext) const;
    QString GenerateFileNameBasic(const QString& Ext) const;
    QString LogTypeName(QChar ReplaceChar = QChar()) const;
    QString ExportDeviceName() const;
    // The device's information object (names, serial number, export file names); nullptr without a device.
    TKV61RT_Dev_Info_Basic* DevInfoBasic() const;
    // Writes a register grid from (Col, Row) on: its captions, then a row per data row; Row ends on the
    // last row written. With Grid2 (old and new values) its values follow each row.
    void ExportGridCells(TfrmExcelExportBase* Form, TStringGrid* Grid, TStringGrid* Grid2, int Col, int& Row);
    // Every top-level node of the record tree with what lies below it, from (Col, Row) on.
    void ExportTreeBig(TfrmExcelExportBase* Form, int Col, int& Row);
    // The grids a leaf of an exported tree shows: its own, and for a state log the same page of the new
    // state (nullptr where there is none).
    using TLeafGrids = std::function<std::pair<TStringGrid*, TStringGrid*>(TTreeNode* Leaf)>;
    // Node's text at (Col, Row), below it its children one column to the right or, for a leaf, its grids
    // (ExportGridCells); with Siblings the nodes after Node the same way. Row ends after the last row.
    void ExportTreeNodes(TfrmExcelExportBase* Form, TTreeNode* Node, bool Siblings, const TLeafGrids& Grids,
                         int Col, int& Row);
    int ExportRowCount() const { return fExportRowCount; }

protected:
    // --- operations of the log kinds ---
    virtual void PrepareFileTypeList();
    virtual void GetIndexAndCountOfRecords(const quint8* Header, quint16& Index, quint16& Count,
                                           quint16& Skip) = 0;
    // Ring capacity and record size from the header; answers the size of a log file's header.
    virtual int GetCountSizeOffset(quint16& Count, quint16& Size) = 0;
    virtual TfrmPage_Grid* CreateGridFrameInstance();
    virtual int GetTagValue(int) { return 0; }
    virtual int GetCodeByHeaderPtr(const quint8* Rec) const { return Rec ? Rec[0] : -1; }
    virtual void CreateLogPageFrame() = 0;
    virtual void InitEventNames() {}
    virtual void AddListItem(int Row);
    virtual QString ListItemStr(int Row);
    virtual bool CompareHeaderSize(int Size) const { return Size == fRecOffset; }
    // The time stamp of record N from Rec on (the log files' images).
    virtual const quint8* GetDateTimeRecPtr(const quint8* Rec, int N) const;
    virtual bool GetConfigStrings(TConfigStringRec& Rec, const QString& Name, int Option) = 0;
    virtual void InitTreeInfoRecArrayFull(TTreeInfoRecArray&, const QString&, const QString&) {}
    virtual void ReadLogItemsData(int Row);
    virtual void ReadLogListHeader();
    virtual void UpdateStructureOfCluster();
    virtual void UpdateCurrentGridCells();
    virtual int GetRecordCount() const;
    virtual int GetRecIndex() const;
    virtual void CorrectRecData() {}
    virtual void BuildTreeItems();
    virtual void RefreshTreeItems();
    virtual void HandleDataHeader(const quint8*) {}
    virtual void AssignRecSize() { fRecName = QStringLiteral("REC"); }
    virtual void AddStructureToClusterByIndex(int Number) = 0;
    // The log file image's parts: capacity and record size from the header (answers the file header size),
    // the check of a file against the header, the newest index (low word) and count (high word).
    virtual bool CheckLogData(const TBytes&, int&, int&, quint32&) { return false; }
    virtual void ReadWriteQuantityAndIndex(quint8*, quint32& QuantityIndex, bool) { QuantityIndex = 0; }
    // The file image of Signature: header, then with CopyRecords the record area from record 0.
    void ReadLogDataAndWriteKey(TBytes& Buffer, quint32 Signature, bool CopyRecords);
    void LoadRecordsFromFileByType();
    virtual void mnuExportToExcelClick();
    // Fills the export window's table; false refuses the export (no file, no stored name).
    virtual bool PrepareXLSExport(TfrmExcelExportBase*) { return false; }
    // The window the table is written through (the device window's export form may replace it).
    virtual TfrmExcelExportBase* CreateExportForm();
    // The shared start of a log table: 9 columns, the list's column widths, the device information block;
    // answers the first free row.
    int PrepareXLSTable(TfrmExcelExportBase* Form);
    // Rows to export: from the selected row on, ExportRowCount of them when asked for with Ctrl.
    void ExportRowRange(int& First, int& Count) const;
    // The export of a log whose records show as trees: each record's list row, then, with the record
    // selected, what ExportRecord writes from the next row on (Row ends after it); a blank row between
    // records. The trees are built in the shared export tree, the page's own stays as it is. False with
    // nothing to export.
    bool ExportRecordTrees(TfrmExcelExportBase* Form, const std::function<void(int& Row)>& ExportRecord);
    virtual void mnuExprortToCSVClick() {}

    // Reads Size bytes at Offset of the log area into its image, for pages whose area starts with a header
    // of another size; Done(true) once they are there.
    void ReadRootBytes(int Offset, int Size, const std::function<void(bool Ok)>& Done)
    {
        ReadRootWithEvents(Offset, Size, Done);
    }
    // Adds structure TypeName as child Number of the log area unless Prefix + Number exists already.
    void AddStructureToClusterWithNames(int Number, const QString& Prefix, const QString& TypeName);
    // Names of codes from the list type of that register (added with record 1 when missing).
    void InitEventNamesByRegPath(const QString& Path);
    QString DateTimeTextOf(const quint8* DT) const;
    // A relay's count or capacity held to the record array; an index beyond it as 0xFFFF.
    quint16 ClampCount(quint16 Value) const;
    quint16 ClampIndex(quint16 Value) const;

    void RestoreGUI();
    void DisableGUI();
    void UpdateStatusPanels(int Row);
    void DoProgress(int Value);
    void OnFatalException(const QString& Message);

    bool event(QEvent* Event) override;
    void PostToSelf(int Msg);
    // Reads Size bytes at Offset of the log area into its image; Done(true) once they are there.
    void ReadRootWithEvents(int Offset, int Size, const std::function<void(bool Ok)>& Done);
    // The records arrived: the list is built and the controls restored.
    void HandleRootData(bool Ok);

    // --- events ---
    TNotifyEvent FProgressEvent;
    TNotifyEvent fOnSaveDataToDevice;
    TNotifyEvent fOnChangeRecListItem;
    TNotifyEvent fNextEvent;
    TNotifyEvent RequestCallBack;

    // --- grids of the record tree ---
    QList<QPointer<TfrmPage_Grid>> FrameList;
    QList<QPointer<TfrmPage_Grid>> OldFrameList;
    QList<QPointer<TfrmPage_Grid>> VirtFrameList;
    QPointer<QObject> GridOwner;
    QPointer<QObject> OldGridOwner;

    TRecTimeComparer RecTimeComparer;
    TLongRecComparer LongRecComparer;

    // --- state ---
    bool DataReady = false;
    bool VirtualTreeBig = false;
    int fVirt_ItemIndex = -1;
    TfrmTreeBig* frmTreeBig = nullptr;
    std::unique_ptr<TTimeCounter> fTimeCounter;
    std::unique_ptr<TStatusProgressUpdater> ProgressUpdater;

    // --- model ---
    QPointer<TCluster> fRoot;
    TKV61RT_Dev* fDev = nullptr;
    QPointer<TKV61RT_Dev_Map> fMap;
    QHash<QString, QString> EventNames;
    QString fClusterName;
    QString fRecName = QStringLiteral("REC");
    QString fNoDateTimeStr;

    // --- records ---
    std::vector<quint16> fRecIndexes;
    int fRecSize = 0;
    int fRootOffset = 0;
    int fRecOffset = -1;
    int fClusterSize = 0;
    int fRecCapacity = 0;

    QStringList fStatusFmts;
    TKV61RT_LogVariant fVariant;
    int fRecListChangeCount = 0;
    int fUpdateClusterData_MsgID = WM_UpdateClusterData;

private:
    // The change counter raised for a scope.
    class TChangeGuard
    {
    public:
        explicit TChangeGuard(int& Counter) : fCounter(Counter) { ++fCounter; }
        // The controls' restore resets the counter inside a guarded scope; it never goes below zero.
        ~TChangeGuard()
        {
            if (fCounter > 0) --fCounter;
        }
        TChangeGuard(const TChangeGuard&) = delete;
        TChangeGuard& operator=(const TChangeGuard&) = delete;

    private:
        int& fCounter;
    };
    friend class TChangeGuard;

    void CreateControls();
    void ReadRecordsFromDevice();
    void PrepareReading();
    void HandleRootHeader(bool Ok);
    void AfterGetData(TCluster* Cluster);
    void HandleClusterMessage(int Msg);
    void SetRecordCountCaption(int Count);
    void lvRecListSelectionChanged();
    void lvRecListFixedCellClick();
    void HookFatalException();
    void UnhookFatalException();
    void ApplyInfoRecArrayNew(TMainTreeInfo& Branch, TTreeInfoRecArray& Items, const QString& ConfigPath,
                              bool ReadOnly, quint8 Group);

    // Reads Size bytes of the relay's memory from Address (the emulation data in emulation) into a file.
    void ReadCustomDataToFile(quint32 Address, int Size, const QString& FileName,
                              const std::function<void()>& Done = {}, TCluster* EmulSource = nullptr);
    // The log area from the library, or its definition loaded; false without one.
    bool PrepareRootCluster();

    QAction* fExportItem = nullptr;
    bool fShowFileInfo = false;
    int fExportRowCount = 0;
    bool fExportCtrl = false;
    QString fCustomFileName;
    TBytes fCustomBuffer;
    bool fFatalHooked = false;
    std::function<void(TObject*, const QString&)> fPrevFatal;
};

} // namespace KV61RT
