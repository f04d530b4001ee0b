#pragma once

// The register grid page: one row per register, one column per stage, channel or group (or the
// transposed layout), each data cell bound to a register of a memory cluster.

// The platform grid (a quoted name would find this file first).
#include "KV61RT/Forms/Pages/Basic.h"
#include "KV61RT/Lib/RegInfo/BitWriter.h"
#include "uBaseTypes.h"
#include "uLibTypes.h"
#include "uSimpleTypes.h"
#include <Grids.h>

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <map>
#include <utility>
#include <vector>

namespace KV61RT {

class TCluster;
class TDirMaskRegWithData;
class TKV61RT_Dev;
class TKV61RT_Dev_Map;
struct TMainTreeInfo;
class TPathMaskRegWithData;
class TRegInfoComparer;
class TRegWithData;
struct TTreeInfoRec;

// A walk over the first data row or column: start cell, step and grid size.
struct TRowColInfo
{
    int ACol = 0;
    int ARow = 0;
    int DCol = 0;
    int DRow = 0;
    int NCol = 0;
    int NRow = 0;
};

class TfrmPage_Grid : public TfrmKV61RT_Page, public IPageGridInterface
{
    Q_OBJECT
    Q_INTERFACES(IPageGridInterface)
public:
    using TCellKey = std::pair<int, int>; // (column, row)
    using TCellRegs = std::map<TCellKey, TRegWithData*>;

    Q_INVOKABLE explicit TfrmPage_Grid(QObject* AOwner = nullptr);
    ~TfrmPage_Grid() override;

    // --- set-up ---
    void Init(TKV61RT_Dev* Dev, const TNotifyEvent& ProgressEvent = {},
              const TNotifyEvent& SaveDataToDeviceEvent = {}, const QString& ACompareStr = {});
    TStringGrid* grd() const { return fGrd; }
    // A progress notification's sender carries its number in this property: a negative value is the
    // new total, a positive one the position; the nil sender says the transfer is over.
    static constexpr const char* ProgressValueProperty = "ProgressValue";
    static bool ProgressValue(const QObject* Sender, int& Value);
    // Calls Event, when assigned, with a sender carrying Value as ProgressValue reads it.
    static void NotifyProgress(const TNotifyEvent& Event, int Value);
    QString ClusterName() const { return fClusterName; }
    void SetClusterName(const QString& Value) { fClusterName = Value; }
    QString MainClusterName() const { return fMainClusterName; }
    void SetMainClusterName(const QString& Value) { fMainClusterName = Value; }
    bool IsReadOnly() const { return fIsReadOnly; }
    virtual void SetIsReadOnly(bool Value);
    bool CanEdit() const { return !fIsReadOnly; }
    void SetCanEdit(bool Value);
    QString MeasCompareStr() const { return fCompareStr; }
    void SetMeasCompareStr(const QString& Value) { fCompareStr = Value; }
    TNotifyEvent OnSaveDataToDevice() const { return fOnSaveDataToDevice; }
    void SetOnSaveDataToDevice(const TNotifyEvent& Value) { fOnSaveDataToDevice = Value; }
    bool UseNumberList() const { return fUseNumberList; }
    void SetUseNumberList(bool Value) { fUseNumberList = Value; }
    TRegInfoComparer* RegInfoComp() const { return fRegInfoComp; }
    int RowValue() const;
    void SetRowValue(int Value);
    static void SetRowValueForGridObject(TStringGrid* GridObj, int RowValue);
    bool UseSelectColor() const { return fUseSelectColor; }
    void SetUseSelectColor(bool Value);
    TColor SelectLineColor() const { return fSelectLineColor; }
    void SetSelectLineColor(TColor Value);
    void RefreshSelectLineColor();
    bool GridLoaded() const { return fGridLoaded; }
    bool Transposed() const { return fTransposed; }
    int CellFontSize() const { return fCellFontSize; }
    void EnableActiveCellShow(bool Value, TColor AColor = clNone);
    void SetGridSelectionChanged(const std::function<void()>& Event);
    void GetColumnsInfo(int& Column, int& ColumnCount, int& RowCount) const;
    TDirMaskRegWithData* DirMaskRegWithData() const { return fDirMaskRegWithData; }
    const TColumnInfo& ColumnInfo() const { return fColumnInfo; }
    void SetHideApplyDataMessage(bool Value) { fHideApplyDataMessage = Value; }
    // The window closed once a write has completed (a guarded pointer: a closed window is skipped).
    void SetOwnerWindow(QWidget* Value) { fOwnerHandle = Value; }
    void SetGetRowStrFunc(const TGetRowStrFunc& Value) { fGetRowStrFunc = Value; }

    // --- loading ---
    void ApplyTreeInfoRec(TMainTreeInfo& TreeInfo, TTreeInfoRec& Rec, const QString& ParentName,
                          const QString& ConfigPath, const QString& ClusterName, bool AReadOnly,
                          quint8 GroupIndex, bool UseDispValueDic);
    void LoadDirMaskRegWithData(TDirMaskRegWithData* Value, bool UseDispValueDic = false);
    // A register set from a parent mask (columns) and child masks (rows) of the name-mask expander;
    // nil without the page's cluster. A leading "$G" of a name stands for "ToAI_Ix_GRP<GroupIndex>".
    TDirMaskRegWithData* CreateDirMaskRegWithData(const QString& ParentMask, const TStrings* Children,
                                                  int GroupIndex, bool ShowHiddenRegs);
    // Captions and titles from the first row and column of the expansion; a parent mask ending in "#"
    // turns the page.
    void FillCaptionsAndTitles(TDirMaskRegWithData* DirMask, const QString& ParentMask,
                               const TStrings* Children, const QString& StepDownStr,
                               const QString& ConfigName);
    void LoadByParentMaskAndChildren(const QString& ParentMask, const TStrings* Children,
                                     bool UseDispValueDic);

    // --- editing and writing ---
    virtual void ApplyChange();
    void CancelChange();
    virtual void IgnoreChange();
    bool IsPageChanged() const { return !fRegCoords.empty(); }
    bool IsCellChanged(int ACol, int ARow) const;
    virtual void SaveToDev();
    virtual void SaveAllChanges();
    void SaveOrApplyChanges(bool SaveToDevice);
    bool SpreadCurrentValue() override;
    bool AssignColumnData(TfrmPage_Grid* Source, int SrcCol, int DstCol, quint8 SaveToDevice);
    virtual bool EnableSaveButton(bool Value);
    virtual void ClearRegCoords();
    virtual void ClearRegCoordsEx();
    // A write of the page ended without the relay's confirmation: the values applied since the relay was
    // last seen to hold the page become the page's changes again, over the bytes it held then.
    virtual void WriteFailed();
    const TCellRegs& ChangeList() const { return fRegCoords; }
    const TCellRegs& ExtraList() const { return fRegCoordsEx; }

    // --- refreshing ---
    virtual void RefreshCellValues(const TNotifyEvent& OnReadBlockEvent, const TNotifyEvent& OnCompleteEvent,
                                   bool DoRead, bool FullRefresh);
    void RefreshNotSavedCellValues() { RefreshCellValues({}, {}, true, false); }
    void UpdateCellValues(TUpdateCellValueTypes UpdateTypes) override;
    void UpdateAllCellValues(TUpdateCellValueTypes UpdateTypes);

    // --- captions and diagnostics ---
    virtual QString GetRowCaptionStr(int Index, const QString& Text = {});
    // With UseMeas the short caption of the row's register, with the measurement caption the global
    // database knows for its path; otherwise GetRowCaptionStr.
    QString GetRowCaptionStrEx(int Index, const QString& Text, bool UseMeas);
    int EditGridCaptions(const QString& Lang);
    // The row captions (column titles when turned), Prefix in front, line breaks as "\", with AddIndex
    // as "<index from 0>.<caption>".
    void AddHeadersOrTitles(TStrings& List, const QString& Prefix, bool AddIndex) const;
    QString GetDisplayValue(int aCol, int aRow) const;
    void grd_GetDisplText(int ACol, int ARow, QString& Value) const;
    QString GetRawData() override;
    bool GetRawDataAddrAndSize(int& Address, int& Size, int* BitIndex) const;
    const quint8* GetMinMaxOffset(int& MinOffset, int& MaxOffset, bool UseAddress) const;
    int GetRawDataList(TStrings& List, bool UseClusterName) const;
    // The register list without its common leading part (given in Common, "$Root" when there is none),
    // runs of numbered names compressed; with TabAsPrefix each item is indented by a tab.
    int GetRawDataListAndCommonPart(TStrings& List, QString& Common, bool TabAsPrefix, bool UseBitFunc) const;
    QString GetCaptionNames(int ColIndex, int RowIndex, const QString& Default, QChar Sep, quint8 Mode) const;
    TRegWithData* CellReg(int ACol, int ARow) const;
    // The items of the rows (of the columns when transposed), in order.
    const std::vector<TPathMaskRegWithData*>& LineItems() const { return fLineItems; }

protected:
    virtual void PrepareGrid();
    virtual void SetDefaultGridOptions();
    virtual void SetMainDataEvent(TCluster* Cluster);
    // A write that could not start: the buttons that were switched off for it come back.
    virtual void SaveNotStarted() {}
    // The apply-data step that ends a write: the message, the progress reset and the owner told.
    void RunApplyDataStep(TCluster* Cluster) { OnApplyData(Cluster); }
    // The completion message of a write (for the emulation or a device), unless it is hidden.
    void SetApplyDataTexts();
    bool AccessGranted() const;
    void UpdateChangeList(int ACol, int ARow, TRegWithData* Reg);
    void UpdateCellValueFast(int ACol, int ARow, TUpdateCellValueTypes UpdateTypes);

    // Grid handlers; the page with buttons runs these and then sets its buttons.
    virtual void grdEditChange(int ACol, int ARow, const QString& Value);
    virtual void grdComboChange(int ACol, int ARow, int ItemIndex);
    virtual void grdCheckBoxClick(int ACol, int ARow, TCheckBoxState State);
    virtual void grdCanEditCell(int ACol, int ARow, bool& CanEdit);

    TDirMaskRegWithData* fDirMaskRegWithData = nullptr;
    TKV61RT_Dev* fDev = nullptr;
    TKV61RT_Dev_Map* fMap = nullptr;
    QString ApplyDataMessage;
    QString ApplyDataCaption;
    QPointer<QWidget> fOwnerHandle;
    bool fHideApplyDataMessage = false;

private:
    void BindGridEvents();
    void SetRowColTitle(int ACol, int ARow, const QString& Text);
    void ApplyTitleSizes();
    void LoadNormal(TDirMaskRegWithData* Value);
    void LoadTransposed(TDirMaskRegWithData* Value);
    QString ColumnTitle(TDirMaskRegWithData* Value, int Index) const;
    void AddRegWithData(int ACol, int ARow, TRegWithData* Reg);
    void grdGetDisplText(int ACol, int ARow, QString& Value) const;
    void grdGetCellColor(int ACol, int ARow, TGridCellLook& Look) const;
    void grdGetEditorType(int ACol, int ARow, TEditorType& Editor) const;
    void grdGetEditorProp(int ACol, int ARow, TGridEditorProp& Prop) const;
    void grd_OnComboChange(int ACol, int ARow, int ItemIndex);
    void SaveNewValueFast(int ACol, int ARow, TRegWithData* Reg);
    void OnSetCRCData(TCluster* Cluster);
    void SetApplyDataStrings(TCluster* Cluster);
    void OnApplyData(TCluster* Cluster);
    void RefreshDone(bool FullRefresh, const TNotifyEvent& OnCompleteEvent);
    void ReadRegListRegisters();
    void ReportProgress(int Value);
    QString RawDataPath(const TRegWithData* Reg, bool UseClusterName) const;
    TCluster* PageCluster() const;

    TStringGrid* fGrd = nullptr;
    int fMinOffset = 0x7FFFFFFF;
    int fMaxOffset = 0;
    int fVertLayoutIndex = -1;
    TColumnInfo fColumnInfo;
    QHash<QString, TCluster*> fClusterNameList;
    QStringList fBitNamesTemp;
    TNotifyEvent fProgressEvent;
    TNotifyEvent fOnSaveDataToDevice;
    TNotifyEvent fOnCompleteEvent;
    TKV61RT_BitWriter fBitWriter;
    TCellRegs fRegCoords;
    TCellRegs fRegCoordsEx;
    // The applied cells no confirmed write or refresh has settled yet, each with its register's bytes from
    // before its first apply, in the order applied.
    struct TUnwritten {
        TCellKey Key;
        TRegWithData* Reg;
        TBytes Before;
    };
    std::vector<TUnwritten> fUnwritten;
    std::map<TCellKey, QString> fStrCoords;
    TRegInfoComparer* fRegInfoComp = nullptr;
    QHash<QString, QString> fDispValueDic;
    TColor fSelectLineColor = TColor(15389333);
    TRegWithData* LastReg = nullptr;
    TGetRowStrFunc fGetRowStrFunc;
    std::vector<TPathMaskRegWithData*> fLineItems;
    std::map<int, int> fTitleWidths;
    bool fUseNumberList = false;
    bool fIsReadOnly = false;
    bool fDisableCellColor = false;
    bool fUseSelectColor = false;
    bool fUseDispValueDic = false;
    bool fTransposed = false;
    bool fGridLoaded = false;
    QString fClusterName;
    QString fMainClusterName;
    QString fParamCaption = QStringLiteral("Parameter");
    QString fValueCaption = QStringLiteral("Value");
    int fCellFontSize = 0;
    QString fCompareStr;
};

} // namespace KV61RT
