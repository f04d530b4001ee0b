#pragma once

#include "DynArrays.h"
#include "uFrmPage.h"

#include <QString>
#include <QStringList>
#include <functional>

class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QTableView;
class QToolButton;
class TButton;
class TDataSet;
class TDataSetTableModel;
class TKVRegLable;
class TStrings;
class TdmLog;
class QAbstractProxyModel;

// Opens an exported file with the desktop's application (replaced in tests).
using TOpenFileHook = std::function<void(const QString& FileName)>;
TOpenFileHook SetOpenFileHook(TOpenFileHook Hook);
void OpenExportedFile(const QString& FileName);

namespace xlsio {
struct TNamedSheet;
}
// Writes Sheet as the last and active sheet of the workbook FileName: a new workbook, or an existing one
// whose sheets' values are kept (a legacy .xls stays and the result takes its name with .xlsx). A sheet
// without a name becomes "Sheet<n>"; a name taken gets " (2)", " (3)", ... Returns the file written.
QString AddSheetToWorkbook(const QString& FileName, xlsio::TNamedSheet Sheet);

// The common shell of the device packages' log pages: the log data module's records in a grid, the
// record counter bound to a register, user-chosen hidden columns stored between runs, and export to
// CSV, Excel and PDF. Grid column 0 is the row header; data column c is grid column c + 1.
class TfrmLogTable : public TfrmPage
{
    Q_OBJECT
public:
    explicit TfrmLogTable(QObject* AOwner = nullptr);
    ~TfrmLogTable() override;

    QTableView* grd = nullptr;
    TKVRegLable* lblCount = nullptr;
    QProgressBar* pb = nullptr;
    TButton* btnGet = nullptr;
    QToolButton* btnSave = nullptr;
    TButton* btn2 = nullptr;
    QMenu* pm = nullptr;

    TdmLog* dmLog() const { return fdmLog; }
    void InitdmLog(TdmLog* dmLog);
    virtual void OnNeedHeders(TStrings* Strings);
    virtual void OnAfterDataSetOpen(TDataSet* DataSet);
    bool IsChange() const { return false; }

    // Cells aligned as their fields say (TField::Alignment) rather than all centred.
    void SetFieldAlignment(bool Value);
    void PBStart(int Max);
    void PBInc();
    void PBStop();
    void LoadTableColumns(TdmLog* dmLog, const QString& StructurName, const QString& TypeName,
                          const QStringList& ListTypeNames, const QStringList& RegNames,
                          const QStringList& ExtraRegNames);
    void HideLastEmptyCols();
    TStringDynArray GetHideColsIndex() const;
    void SetHideColsIndex(const TStringDynArray& Value);
    // Grid columns (row header included) and their header texts.
    int GridColCount() const;
    QString GridHeader(int GridCol) const;
    bool GridColHidden(int GridCol) const;

    // The column choice under the page name + "_Hide" in the program database.
    void SaveHiddenColumns();
    void RestoreHiddenColumns();
    // The column dialog; nothing on an empty grid.
    void ShowColumnDialog();

    // Every cell quoted, separator ",", UTF-8 with a byte order mark, CR LF.
    void ExportToCSV(const QString& FileName);
    // A new sheet, last and active: header lines in column A of rows 1.., the grid two rows below the
    // last. An existing workbook keeps its sheets' values; the result is always an .xlsx file (a legacy
    // .xls target stays and the result takes its name with .xlsx). Returns the file written.
    QString ExportToExcel(const QString& FileName);
    void ExportToPDF(const QString& FileName);

protected:
    void FirstActive() override;

private:
    QString HideKey() const;
    void SetDataSetEnabled(bool Value);
    // Visible data columns, the header row first.
    QList<QStringList> VisibleTable() const;
    void ExportWithDialog(const QString& Ext, const QString& Title, const QString& Filter,
                          const std::function<void(const QString&)>& Export);

    TdmLog* fdmLog = nullptr;
    TDataSetTableModel* fModel = nullptr;
    QAbstractProxyModel* fProxy = nullptr;
};
