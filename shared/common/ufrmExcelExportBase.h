#pragma once

#include "Forms.h"
#include "Grids.h"
#include "XlsIO.h"
#include "uBaseTypes.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>

class TButton;
class TCheckBox;
class TPanel;
class TStrings;

// The spreadsheet grid of the export window: fixed rows and columns are ordinary cells, numbers are
// shown with FloatFormat, and the user may size the columns.
class TExportGrid : public TStringGrid
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TExportGrid(QObject* AOwner = nullptr);

    QString FloatFormat = QStringLiteral("%.2f");
    // Empties every cell, fixed ones included; the size stays.
    void ClearAllCells();
    // Fits the non-fixed columns to their texts plus Padding pixels.
    void AutoSizeColumns(int Padding);
};

// The base window through which device windows export tables (logs, register settings, device
// information) to spreadsheet files and import register settings back. Callers fill the grid through
// a write cursor, then export it; or import a file and check its header row and numbering. The window
// is shown only for confirmation.
//
// Grid coordinates count the fixed row and column; data coordinates start at the first non-fixed cell.
// Files hold the data area: data (0, 0) is the sheet's first cell.
class TfrmExcelExportBase : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmExcelExportBase(QObject* AOwner = nullptr);
    ~TfrmExcelExportBase() override;

    // --- cursor ---
    void SetCurCell(int ACol, int ARow);     // grid coordinates; grows the grid
    void SetCurrentCell(int ACol, int ARow); // data coordinates; a negative value keeps the cursor's
    void GetCurCell(int& ACol, int& ARow) const;
    void GetCurrentCell(int& ACol, int& ARow) const;
    // Moves RShift rows down to data column ACol; a negative column keeps the cursor's column.
    void GotoNextRow(int ACol, int RShift);

    // --- cells and items ---
    void ImportStr(int ACol, int ARow, const QString& S);
    void ImportStrFast(int ACol, int ARow, const QString& S);
    void ImportStrShift(int ColShift, int RowShift, const QString& S);
    QString ExportStr(int ACol, int ARow) const; // data coordinates
    QString CellValue(int ACol, int ARow) const { return ExportStr(ACol, ARow); }
    void ImportStrItems(const QStringList& Items);
    void ImportStrItemsEx(const QPoint& Start, const QStringList& Items);
    QStringList ExportStrItems(const QPoint& Start, const QPoint& Direction, int Count) const;
    void ImportLine(TStringGrid* Grid, int ACol, int ARow, int Count, TObject* HelpObj);
    void ImportGridColWidths(TStringGrid* Grid, int Start);
    void ImportGridColWidthsEx(int Start, const QList<int>& ColWidths);
    void RenumberFirstColumn(int StartRow, int StartValue, int Count);
    void RecoverHeadersAndFirstColumn(int HeadersRow);
    int FindRowOfCell(int ACol, int ARow, int ACount, const QString& Value) const;
    int FindColumnOfCell(int ACol, int ARow, int ACount, const QString& Value) const;
    bool CheckNumeration(int ACol, int ARow) const;
    int CheckNeededColumns(int ARow, const QString& TextValueName, const QString& ParamPathName) const;
    void SetColsAndRows(int ACols, int ARows);
    void AppendColsAndRows(int ACols, int ARows);
    void GetTableSize(int& ACol, int& ARow) const;
    void ClearAllCells();
    void AutoSizeColumns(bool DecColCount);

    // --- import checks ---
    void SetMinRowCount(int Value) { fMinRowCount = Value; }
    int MinRowCount() const { return fMinRowCount; }
    bool CheckMinRowCount(int Value) const;
    TExcelImportErrors CheckDataStructure(const QStringList& ATokens, const QStringList& AValues, int MaxRow,
                                          int& HeadersRow, int& NumberCol, int& ValueCol, int& ParamCol,
                                          int& AddressCol);
    static void TranslateHeadersToTitles(const QStringList& TypeHeaders, const QStringList& LangHeaders,
                                         const TColOrders& ColOrders, QStringList& Titles);
    TExcelImportErrors ImportErrors() const { return fImportErrors; }
    void SetImportErrors(TExcelImportErrors Value) { fImportErrors = Value; }

    // --- messages and files ---
    void InitExportMessages(const TStorageStrFunc& StorageFunc, const QString& Section,
                            const QString& LogType);
    QString GetStorageStr(const QString& Section, const QString& Key, const QString& LogType) const;
    void ShowXLSResultMsg(const QString& FileName, bool Result);
    // A new workbook whose one sheet is SheetName; SheetPos, SelectSheet and InsertInSheet have no
    // effect. The old file is replaced only by a complete new one; the writer's errors pass on.
    bool XLSExport(const QString& FileName, bool DoModal, const QString& SheetName = QString(),
                   int SheetPos = 0, int SelectSheet = 0, bool InsertInSheet = false);
    // Reads the file's first sheet into the data area; false on any error (nothing raised).
    bool XLSImport(const QString& FileName, bool DoModal);
    void SetProgressEvent(const xlsio::TProgressProc& ProgressEvent) { fProgressEvent = ProgressEvent; }
    void SetErrorProc(const TImportErrorProc& Value) { fErrorProc = Value; }
    TImportErrorProc ErrorProc() const { return fErrorProc; }
    void SetGoodFileValue(bool Value) { fGoodFile = Value; }
    bool HideNextTime() const;
    void SetHideNextTime(bool Value);
    TNotifyEvent OnAfterOpenFile() const { return fOnAfterOpenFile; }
    void SetOnAfterOpenFile(const TNotifyEvent& Value) { fOnAfterOpenFile = Value; }
    QString ExportCaption() const { return fExport_Caption; }
    QString ExportNoMsg() const { return fExport_No_Msg; }
    QString ExportOKMsg() const { return fExport_OK_Msg; }
    QString DialogCaption() const { return fDialog_Caption; }

    // Writes the device-information block; nothing in the base window.
    virtual void ExportDeviceInfoEx(int StartCol, TStrings* List, const QString& LogTypeName);

    // --- rows written at the cursor and a settings sheet read back (the device windows share them) ---
    // Sets the cells of one data row from data column StartCol, growing the grid as needed.
    void PutRow(int DataRow, int StartCol, const QStringList& Cells);
    // The cursor's data row: where the next block goes.
    int NextRow() const;
    void SetNextRow(int Row);
    // One row per line from data column StartCol, the line split into cells at "|" and each cell passed
    // through CellText (when given); the cursor ends at column 0 of the row after one empty row.
    void PutInfoLines(int StartCol, const QStringList& Lines,
                      const std::function<QString(const QString& Cell)>& CellText);
    // The columns an import reads and the row of the titles, in data coordinates; -1 when not found.
    struct TSettingsColumns
    {
        int HeadersRow = -1, NumberCol = -1, ValueCol = -1, ParamCol = -1, AddressCol = -1;
    };
    // At least the device-information block (InfoLines lines) and two rows more, else errBadRowCount;
    // then the title row against the column list (Tokens) and the titles of the column kinds.
    TExcelImportErrors CheckSettingsSheet(int InfoLines, const QStringList& Tokens, const QStringList& Titles,
                                          TSettingsColumns& Columns);
    // The device the sheet was made for: data column 2 of the block line that holds "|$DevName"; empty
    // when the block has no such line or the cell is empty.
    QString SheetDevName(const QStringList& InfoLines) const;
    // The texts of section "ImportError" keyed by the errors' names without "err", in the order of the
    // error values; errors without a text are left out.
    static QStringList ImportErrorTexts(TExcelImportErrors Errors, const TStorageStrFunc& LangFunc);

    // Button and show handlers.
    void CopyClick();
    void CopyCellClick();
    void ShowErrors();
    void FormShow();

    TPanel* pnlButtons = nullptr;
    TButton* CancelBtn = nullptr;
    TButton* OKBtn = nullptr;
    TButton* btnCopy = nullptr;
    TButton* btnCopyCell = nullptr;
    TCheckBox* cbxHideNextTime = nullptr;
    TButton* btnShowErrors = nullptr;
    TExportGrid* sgData = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

    TStrObjFunc fStrObjFunc;
    int SCol = 1;
    int SRow = 1;

private:
    TNotifyEvent fOnAfterOpenFile;
    TStorageStrFunc fStorageFunc;
    TExcelImportErrors fImportErrors;
    TImportErrorProc fErrorProc;
    bool fGoodFile = false;
    int fMinRowCount = 0;
    QString fExport_Caption, fExport_No_Msg, fExport_OK_Msg, fDialog_Caption;
    xlsio::TProgressProc fProgressEvent;
};

// The text of a cell of another grid: StrObjFunc(HelpObj, column | row << 16) when both are given and
// the cell is not fixed, else the cell itself.
QString GetCellValue(TStringGrid* Grid, int ACol, int ARow, const TStrObjFunc& StrObjFunc, TObject* HelpObj);
QString CopyCell(TStringGrid* Grid);
// Each cell followed by a tab, each row ended by CR LF; fixed cells only with IncludeFixed.
QString CopyGrid(TStringGrid* Grid, bool IncludeFixed);
