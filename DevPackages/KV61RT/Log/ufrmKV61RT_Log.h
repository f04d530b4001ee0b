#pragma once

// The grid log frame: one device log of a KV61RT relay as a flat grid, one row per record (newest first)
// and one column per decoded field plus computed columns. It reads the log area with function 0x44
// through the device proxy (or from the emulation image), decodes the cells through the cell engine,
// keeps the user's column layout and marks faulty cells. A subclass supplies the log's paths, titles and
// computed columns.

#include "Events.h"
#include "Forms.h"
#include "Graphics.h"
#include "uSimpleTypes.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

class QEvent;
class TDBTreeParser;
class TMenuItem;
class TObject;
class TPanel;
class TPopupMenu;
class TSpeedButton;
class TStatusBar;
class TStatusProgressUpdater;
class TStringGrid;
class TTimeCounter;
class TDevModBusProxyExt;

namespace KV61RT {

class TColumnStates;
class TKV61RT_Dev;
class TKV61RT_Dev_Map;
class TLogDataManager;
class TRegNameComparer;

// A function answered when a read of the cluster has completed: the bytes read (inside the frame's image).
using TLogReadProc = std::function<void(std::span<const quint8> Bytes)>;

class TfrmKV61RT_Log : public TFrame
{
    Q_OBJECT
public:
    // The posted message that runs the queued next operation.
    static constexpr int WMFireNextEvent = 2084;
    // Kept as the number subclasses may use; never posted here.
    static constexpr int UpdateClusterDataMsgID = 2069;

    explicit TfrmKV61RT_Log(QObject* AOwner = nullptr);
    ~TfrmKV61RT_Log() override;

    void Init(TKV61RT_Dev* Dev, const QString& ClusterName, const TNotifyEvent& ProgressEvent,
              const TNotifyEvent& SaveDataToDeviceEvent);
    virtual void Init(TKV61RT_Dev_Map* Map, const QString& ClusterName);
    void InitDataParams(const QString& IndexName, const QString& CountName, const QString& DateName,
                        const QString& LogName);
    void LoadPossibleNegNames(const QString& Key);
    void InitManager();
    void LoadColorScheme(const QString& Key);
    void LoadColStates(const QString& Key);
    void SaveColStates(const QString& Key);

    // Reads the log unless the proxy is cancelled or another request runs.
    void LoadRecords();
    // One read of Size bytes at Offset of the cluster into the frame's image; Proc gets the bytes. In
    // emulation the image already holds them and Proc runs at once.
    void ReadCustomBytes(int Offset, int Size, const TLogReadProc& Proc);

    // --- the log queue of the device window ---
    void SetNextEvent(const TNotifyEvent& Event) { fNextEvent = Event; }
    void ClearItems();
    void RefreshItems() { LoadRecords(); }
    void AcceptRequestCallBack(const TNotifyEvent& Event) { RequestCallBack = Event; }

    // --- rows ---
    void BuildRecList(int Count, bool ResetIndexes);
    void SortRecIndexes();
    void SetInfoForRecListItems(bool SortFirst);
    void RecListSelectRow(int Row);
    virtual int GetRecListItemKey(int Row) const;
    // The top-left cell: asks for a row number and selects that row.
    void SelectRowByNumber();
    // A press on the grid or on the export button: the service menus open with Ctrl outside debug mode.
    // X, Y: the press in the control's client coordinates (where the menu opens).
    bool GridMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X = 0, int Y = 0);
    bool SaveButtonMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X = 0, int Y = 0);

    // --- status and cells ---
    void ShowStatusInt(int Value, int Panel, int Fmt);
    void ShowReadingTime();
    void ShowRecordCount(int Count);
    void RepaintErrors();
    void ClearStatusInfo();
    QStringList CellInfoLines(int Col, int Row) const;
    void ShowCellInfo();
    bool IsErrorCell(int Col, int Row) const;
    int ErrorCount() const { return int(fErrorCoords.size()); }
    static TColor ErrorBackColor();
    static TColor ErrorFontColor();

    // The 16-bit register as the relay sends it, most significant byte first.
    static quint16 DeviceWord(std::span<const quint8> Bytes);

    // --- state ---
    quint16 Count() const { return fCount; }
    quint16 Index() const { return fIndex; }
    quint16 CountMax() const { return fCountMax; }
    const QList<quint16>& RecIndexes() const { return fRecIndexes; }
    TLogDataManager* Manager() const { return fManager.get(); }
    TColumnStates* ColStates() const { return fColStates.get(); }
    TDBTreeParser* Parser() const { return fParser.get(); }
    const QHash<QString, QString>& ColNamesDic() const { return fColNamesDic; }
    std::span<quint8> ClusterData();
    QString ClusterName() const { return fClusterName; }
    int RecSize() const { return fRecSize; }
    int RecOffset() const { return fRecOffset; }
    bool EnableErrorPaint() const { return fEnableErrorPaint; }

    TPanel* pnlTop = nullptr;
    TSpeedButton* btnGet = nullptr;
    TSpeedButton* sbnEditColTitles = nullptr;
    TSpeedButton* sbnResetOrder = nullptr;
    TSpeedButton* sbnOrderItems = nullptr;
    TSpeedButton* sbnVisibility = nullptr;
    TSpeedButton* btnSave = nullptr;
    TStringGrid* lvRecList = nullptr;
    TStatusBar* sbStatus = nullptr;
    TPanel* pnlBottom = nullptr;
    TPopupMenu* pmHidden = nullptr;
    TPopupMenu* pmCell = nullptr;
    TMenuItem* mnuShowInfo = nullptr;
    TMenuItem* mnuShowColKeys = nullptr;

    bool DontShowTime = false;

protected:
    bool event(QEvent* e) override;

    virtual void PrepareReading(int Step);
    // Lines of a key, "=" and a caption for the column captions, from the device database or the global one.
    virtual QString LogPageTitleStr(bool FromDevDB) = 0;
    // The text of a computed column for the record at array index Index.
    virtual bool EnableSpecialStrValue(int Index, int Key, QString& Text) = 0;
    // The record's code: its first byte; -1 for a record outside the image.
    virtual int GetCodeByHeaderPtr(int Index) const;
    virtual bool CompareHeaderSize(int Offset) const { return Offset == fRecOffset; }
    virtual void CorrectRecData() {}
    virtual void BuildTreeItems() {}
    virtual bool AssignRecSize();
    virtual void LoadColumnVisibility() = 0;
    virtual void SaveColumnVisibility() = 0;

    void RestoreGUI();
    void FillRows();

    TKV61RT_Dev* fDev = nullptr;
    QPointer<TKV61RT_Dev_Map> fMap; // the window may free the device first
    TDevModBusProxyExt* fDevExt = nullptr;
    std::shared_ptr<QByteArray> fClusterData;
    TNotifyEvent FProgressEvent, fOnSaveDataToDevice, fOnChangeRecListItem;
    TNotifyEvent RequestCallBack, fNextEvent;
    int FirstColCount = 0;
    QString fIndexName, fCountName, fDateName, fLogName;
    QHash<QString, QString> fColNamesDic;
    std::unique_ptr<TDBTreeParser> fParser;
    std::unique_ptr<TTimeCounter> TimeCounter;
    std::unique_ptr<TStatusProgressUpdater> ProgressUpdater;
    std::unique_ptr<TLogDataManager> fManager;
    std::unique_ptr<TColumnStates> fColStates;
    std::unique_ptr<TRegNameComparer> fComparer;
    TDataInfoRec fIndexRec, fCountRec, fLogRec, fDateRec;
    quint16 fIndex = 0, fCount = 0, fCountMax = 0;
    QStringList EventNames;
    QString fClusterName, fRecName, fNoDateTimeStr;
    QList<quint16> fRecIndexes;
    QSet<QString> fNegNames;
    int fRecSize = 0, fRootOffset = 0, fRecOffset = 0, fDateOffset = 0, fTotalSize = 0;
    QStringList fStatusFmts;
    // Faulty cells as row << 32 | column: no row count makes two cells share a key.
    QSet<qint64> fErrorCoords;
    int fRecListChangeCount = 0;
    bool fEnableErrorPaint = false;
    int fReadGeneration = 0;

private:
    void CreateControls();
    void StartReading();
    void ReadCount();
    void ReadIndex();
    void ReadRecords();
    void ProgressEvent(int Value);
    void AddErrorCell(int Col, int Row);
    void ClearErrorMarks();
};

} // namespace KV61RT
