// Settings as an Excel workbook: the export of the settings registers (one row each, with the device
// information on top) and the import of such a workbook back into the memory image.

#include "KV61RT/MainForm.h"

#include "Classes.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/ExcelExport.h"
#include "KV61RT/InfoCreate.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegTypes.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "KV61RT/Lib/VclProcs.h"
#include "KeyState.h"
#include "Menus.h"
#include "TMiscUtils.h"
#include "uErrorForm.h"
#include "uKVLib.h"
#include "uKVPaths.h"
#include "uProgSettings.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <utility>

namespace KV61RT {

namespace Forms_Excel_impl {

// The two clusters that make up a settings workbook. The export lists the registers of both, while
// the import takes sheet values for the first one only and writes fixed bytes for the second.
const QString cUST = QStringLiteral("MapSetingsB_UST");
const QString cUstCRC = QStringLiteral("MapSetingsB_UstCRC16");
// Rows to be passed over on import: this prefix is 25 characters long, so a row length of 26
// leaves room for exactly one character after it, as in Byte1 or Byte2.
const QString cCRCRowPrefix = QStringLiteral("MapSetingsB_UstCRC16\\Byte");
constexpr int cCRCRowLength = 26;
const QString cGroupPrefix = QStringLiteral("ToAI_Ix_GRP");

// Eight digits with leading zeros. The upper-casing meant for the digits also turns the prefix
// into 0X, so the prefix is put back afterwards: 0x1a2b gives 0x00001A2B.
QString Hex8(quint32 Value)
{
    return QStringLiteral("0x%1")
        .arg(Value, 8, 16, QLatin1Char('0'))
        .toUpper()
        .replace(QStringLiteral("0X"), QStringLiteral("0x"));
}

// The path without a trailing index in square brackets.
QString WithoutBitIndex(const QString& Path)
{
    // A_B[03] becomes A_B. A path that does not end in a closing bracket, or whose bracket is its
    // first character, comes back unchanged.
    const qsizetype at = Path.lastIndexOf(u'[');
    return at > 0 && Path.endsWith(u']') ? Path.left(at) : Path;
}

// The caption text of a directory: its description, else its mask.
QString DirCaptionText(const TStructur* Structur, const QString& Dir, bool* Found = nullptr)
{
    // Found separates a directory without a caption from one whose description and mask are both
    // empty, since the returned text is empty in both cases. A null structure or an empty
    // directory name counts as not found.
    TDataCaption caption;
    const bool found = Structur && !Dir.isEmpty() && Structur->TryGetDirCaption(Dir, caption);
    if (Found) *Found = found;
    if (!found) return {};
    return caption.fDesc.isEmpty() ? caption.fMask : caption.fDesc;
}

} // namespace Forms_Excel_impl

void TKV61RT_MainForm::XlsProgressEvent(int, int, int Row, int RowTotal)
{
    // The workbook's rows on the window's progress bar, when their number is known: a run starts at the
    // first row and is cleared after the last.
    if (RowTotal <= 0) return;
    // The sign carries the meaning: a negative value opens a run with that many rows, a positive
    // one is the current row, and zero clears the bar. A table of one row sends -1 and then 0.
    if (Row <= 1) ClusterProgressEvent(-RowTotal);
    ClusterProgressEvent(Row >= RowTotal ? 0 : Row);
}

void TKV61RT_MainForm::CreateExcelMenus()
{
    // The items come from the window's menu table (the data base export among the hidden service
    // functions); here they get their commands.
    const std::pair<const char*, std::function<void()>> items[] = {
        {"mnuExportToExcel", [this] { ExportToExcel(); }},
        {"mnuImportFromExcel", [this] { ImportFromExcel(); }},
        {"mnuExportDataBase", [this] { ExportDataBase(); }},
    };
    // Each handler keeps its own copy of the command, because the table is a local array that is
    // gone by the time a menu item is clicked. A name without an entry in fMenus is passed over.
    for (const auto& [name, proc] : items)
        if (TMenuItem* item = fMenus.value(QString::fromLatin1(name)))
            item->SetOnClick(TNotifyEvent([proc = proc](QObject*) { proc(); }));
}

// --- configuration ---

QStringList TKV61RT_MainForm::GetDevInfoItems() const
{
    // The lines are stored per language, with the language's identifier as the suffix of the key.
    const QString key = QStringLiteral("Export\\DeviceInfo.") + ProgLanguage.Ident;
    const QString text = KVLib ? KVLib->GetStorageStrValue(key) : QString();
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n")));
    // The number of lines matters beyond their text: the import uses it to look for the language
    // and to find the first data row, so trailing blank lines must not count. Splitting an empty
    // text yields one empty string, which this loop also removes, leaving an empty list.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The language is a parameter because the export writes titles in the program's language, while
// the import must match those of the language named in the sheet.
QStringList TKV61RT_MainForm::GetDevInfoPageHeaders(const QString& Language) const
{
    const QString text =
        KVLib ? KVLib->LangStrFuncEx(QStringLiteral("DevInfoPage"), QStringLiteral("Headers"), Language)
              : QString();
    QStringList titles = text.split(u'|');
    // Titles are looked up by column kind, and ExcelCellText knows eleven kinds, so a shorter text
    // is filled up with empty titles.
    while (titles.size() < 11)
        titles << QString();
    return titles;
}

// One token per line, and the order of the lines is the order of the columns in the workbook.
// Blank lines are dropped, as they would otherwise shift the columns after them.
QStringList TKV61RT_MainForm::GetDevInfoPageColTokens() const
{
    TKV61RT_Dev_DB_Global* global = fMap ? fMap->DBGlobal() : nullptr;
    const QString text =
        global ? global->GetStorageStrValue(QStringLiteral("DevInfoPage\\ColOrder")) : QString();
    QStringList tokens;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\n"))))
        if (!line.trimmed().isEmpty()) tokens << line.trimmed();
    return tokens;
}

// The result is indexed by column kind and holds the column's position counted from 1.
// PrepareXLSExport turns it round to get the kind for each position and ignores entries of zero or
// less.
TColOrders TKV61RT_MainForm::GetDevInfoPageColOrders() const
{
    TColOrders orders{};
    TMiscUtils::FillColOrders(orders, GetDevInfoPageColTokens());
    return orders;
}

QString TKV61RT_MainForm::ExportTypeName() const
{
    return KVLib ? KVLib->LangStrFunc(QStringLiteral("Export"), QStringLiteral("LogTypeName")) : QString();
}

// --- the register sorter ---

int TKV61RT_MainForm::AddClusterToSortedList(const QString& ClusterName, bool Clear, bool Show)
{
    // Clear starts a new list; without it the cluster joins the registers already there. An
    // unknown cluster adds nothing and returns 0, but a requested clearing has taken place by
    // then.
    if (Clear) RegSorter.clear();
    TCluster* cluster = Cluster(ClusterName);
    if (!cluster) return 0;
    MapRootCluster = ClusterName;
    const int before = int(RegSorter.size());
    // The sorter holds bare pointers to registers that the cluster's own list owns, so its
    // contents are usable only as long as those clusters exist.
    for (const auto& reg : cluster->ListRegWithData())
        if (reg && reg->RegInfo()) RegSorter.push_back(reg.get());
    // By device address, bits of a byte by their number: the order the relay keeps them in.
    auto key = [](const TRegWithData* R) {
        // The address is widened to 64 bits before the offset is added, so the sum cannot wrap
        // round and sort a high register to the front.
        const TRegInfo* info = R->RegInfo();
        return std::make_pair(quint64(R->Cluster()->Adres) + info->fOffset, int(info->fBitNumber));
    };
    // The whole list is sorted again, not just the new part, so registers of several clusters end
    // up in one common address order. Those with equal address and bit number keep the order in
    // which they were added.
    std::stable_sort(RegSorter.begin(), RegSorter.end(),
                     [&key](const TRegWithData* A, const TRegWithData* B) { return key(A) < key(B); });
    const int added = int(RegSorter.size()) - before;
    if (Show)
        ShowInfoDialog(QStringLiteral("AddClusterToSortedList"),
                       QStringLiteral("Add RegInfo Items: %1").arg(added));
    return added;
}

// --- export ---

QString TKV61RT_MainForm::GenerateFileName(const QString& Prefix, const QString& Extension)
{
    // The file name remembered from the last successful run wins, and Prefix and Extension are
    // then not used. Without one the device information builds the name, and without a device it
    // is simply prefix and extension in the data folder.
    TKV61RT_Dev_DB* db = fMap ? fMap->DBDev() : nullptr;
    const QString stored =
        db ? db->GetStorageStrValue(QStringLiteral("MainForm\\ExportFileName")) : QString();
    if (!stored.isEmpty()) return stored;
    TKV61RT_Dev_Info_Basic* basic = fDev && fDev->Info() ? fDev->Info()->Basic() : nullptr;
    return basic ? basic->GenerateFileNameEx(Prefix, Extension)
                 : TKVPaths::DataDir() + Prefix + u'.' + Extension;
}

// Runs the dialog and hands the chosen name to FileProc. False can mean a missing dialog or
// procedure, a cancelled dialog or a failed procedure; only the first two are reported here, so
// FileProc must report its own failures.
bool TKV61RT_MainForm::ProcessCustomFile(TFileDialog* Dialog,
                                         const std::function<bool(const QString&)>& FileProc,
                                         bool ShowFileInfo)
{
    if (!Dialog) {
        ShowErrorDialog(QStringLiteral("ProcessCustomFile"), QStringLiteral("File dialog is not created"));
        return false;
    }
    if (!FileProc) {
        ShowErrorDialog(QStringLiteral("ProcessCustomFile"), QStringLiteral("FileName Proc is not assigned"));
        return false;
    }
    if (!Dialog->Execute()) return false;
    const bool done = FileProc(Dialog->FileName());
    if (ShowFileInfo && done && ImportStatusOK) ShowFileSizeAndTime(Dialog->FileName());
    return done;
}

std::unique_ptr<TFileDialog> TKV61RT_MainForm::CreateExcelDialog(bool ForSave)
{
    std::unique_ptr<TFileDialog> dialog(CreateFileDialogEx(nullptr, QStringLiteral("Excel"), {}, !ForSave));
    // A null dialog is passed on as it is; ProcessCustomFile reports it.
    if (!dialog) return dialog;
    const QString title =
        KVLib ? KVLib->LangStrFunc(ForSave ? QStringLiteral("ExportSet") : QStringLiteral("ImportSet"),
                                   QStringLiteral("File_Dlg_Caption"))
              : QString();
    if (!title.isEmpty()) dialog->SetTitle(title);
    if (dialog->FileName().isEmpty()) {
        // A name of the device's texts, cleaned, in the user's data folder.
        const QFileInfo proposed(GenerateFileName(QStringLiteral("Settings_"), dialog->DefaultExt()));
        // The remembered name can include its folder, so it is split into directory and file name
        // before it goes to the dialog.
        dialog->SetInitialDir(proposed.absolutePath());
        dialog->SetFileName(proposed.fileName());
    }
    return dialog;
}

void TKV61RT_MainForm::ExportToExcel()
{
    // The key is read before the file dialog opens. ShowExcelDialog asks for it only after a file
    // has been chosen, when the user has normally let go of it.
    fCtrlDown = KeyState::HeldModifiers() & Qt::ControlModifier;
    std::unique_ptr<TFileDialog> dialog = CreateExcelDialog(true);
    ProcessCustomFile(
        dialog.get(), [this](const QString& File) { return ExportMainClusterToExcel(File); }, false);
}

void TKV61RT_MainForm::ImportFromExcel()
{
    fCtrlDown = KeyState::HeldModifiers() & Qt::ControlModifier;
    std::unique_ptr<TFileDialog> dialog = CreateExcelDialog(false);
    ProcessCustomFile(
        dialog.get(), [this](const QString& File) { return ImportMainClusterFromExcel(File); }, true);
}

bool TKV61RT_MainForm::ShowExcelDialog() const
{
    TKV61RT_Dev_DB* db = fMap ? fMap->DBDev() : nullptr;
    // Ctrl brings up the grid for this run whatever is stored; otherwise the stored value must be
    // exactly 1, which is what StoreExcelDialogChoice writes when the user does not ask to hide
    // it.
    return fCtrlDown || (db && db->GetStorageIntValue(QStringLiteral("MainForm\\ShowExportDlg")) == 1);
}

void TKV61RT_MainForm::StoreExcelDialogChoice(TfrmExcelExport* Grid, bool Shown, const QString& FileName,
                                              bool Done)
{
    TKV61RT_Dev_DB* db = fMap ? fMap->DBDev() : nullptr;
    if (!db) return;
    // The grid's choice counts only when the grid was shown to make it.
    if (Shown)
        db->SetStorageStrValue(QStringLiteral("MainForm\\ShowExportDlg"), Grid->HideNextTime() ? "0" : "1");
    // The name is remembered only after a successful run, whereas the choice about the grid above
    // is kept even if the run failed.
    if (Done) db->SetStorageStrValue(QStringLiteral("MainForm\\ExportFileName"), FileName);
}

// Creates the grid and binds it to this window. The caller has to release it with FreeExcelExport,
// and until then other methods reach the same grid through ExcelExportInstance.
TfrmExcelExport* TKV61RT_MainForm::PrepareExcelGrid(const QString& TextSection)
{
    TfrmExcelExport* grid = CreateExcelExport();
    grid->Init(
        fDev && fDev->Info() ? fDev->Info()->Basic() : nullptr, fMap,
        [](const QString& Section, const QString& Key) {
            return KVLib ? KVLib->LangStrFunc(Section, Key) : QString();
        },
        TextSection, {}, ExportTypeName());
    grid->SetProgressEvent([this](int S, int ST, int R, int RT) { XlsProgressEvent(S, ST, R, RT); });
    return grid;
}

bool TKV61RT_MainForm::ExportMainClusterToExcel(const QString& FileName)
{
    TfrmExcelExport* grid = PrepareExcelGrid(QStringLiteral("ExportSet"));
    struct TFree
    {
        // Releases the grid on each way out of the function, early returns included.
        ~TFree() { FreeExcelExport(); }
    } freeGrid;
    // The export has no use for the two handlers that the import installs on the grid, so both are
    // set empty.
    grid->SetOnAfterOpenFile({});
    grid->SetErrorProc({});
    QString stoppedAt;
    if (!PrepareXLSExport(grid, stoppedAt)) {
        // An empty StoppedAt means that there were no registers to export, and the function then
        // ends without a message.
        if (!stoppedAt.isEmpty())
            ShowErrorDialog(QStringLiteral("ExportMainClusterToExcel"),
                            QStringLiteral("Export stopped at %1: value cannot be shown").arg(stoppedAt));
        return false;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    struct TRestore
    {
        // Override cursors form a stack, so each one set needs one restore. This guard is declared
        // after the one for the grid and therefore runs first: the cursor is back before the grid
        // is released.
        ~TRestore() { QGuiApplication::restoreOverrideCursor(); }
    } restore;
    grid->AutoSizeColumns(false);
    const bool shown = ShowExcelDialog();
    bool done = false;
    done = grid->XLSExport(FileName, shown, DevName());
    StoreExcelDialogChoice(grid, shown, FileName, done);
    return done;
}

// Fills the grid in three parts: device information, a row of titles, then one row per register.
// It returns false if there are no registers or if a value cannot be shown, and in the latter case
// StoppedAt holds the path of that register.
bool TKV61RT_MainForm::PrepareXLSExport(TfrmExcelExport* Grid, QString& StoppedAt)
{
    using namespace Forms_Excel_impl;
    StoppedAt.clear();
    // The CRC bytes in the sheet are those of the image as it is now.
    Update_Mem_CRC_Values(-1, nullptr, true);
    // The first call empties the sorter and the second appends to it, so this order is needed to
    // have both clusters in the sheet.
    AddClusterToSortedList(cUST, true, false);
    AddClusterToSortedList(cUstCRC, false, false);
    if (RegSorter.empty()) return false;

    const QStringList tokens = GetDevInfoPageColTokens();
    const TColOrders orders = GetDevInfoPageColOrders();
    const QStringList headers = GetDevInfoPageHeaders(ProgLanguage.Ident);
    Grid->ClearAllCells();
    Grid->SetColsAndRows(int(tokens.size()) + 2, 2);
    Grid->SetNextRow(0);
    Grid->ExportDeviceInfo(1, GetDevInfoItems(), ExportTypeName());
    QStringList titles;
    for (const QString& token : tokens) {
        // Each token is translated on its own, so its kind is the one entry that receives position
        // 1. An unknown token gets an empty title but keeps its column, which holds the columns to
        // its right in place.
        TColOrders one{};
        TMiscUtils::FillColOrders(one, {token});
        const auto kind = std::find(one.begin(), one.end(), 1);
        titles << (kind == one.end() ? QString() : headers.value(kind - one.begin()));
    }
    int row = Grid->NextRow();
    Grid->PutRow(row++, 0, titles);

    // Column kind by position; the rows follow in the sorter's order.
    std::vector<int> kinds(tokens.size(), -1);
    // Turns kind-to-position into position-to-kind: orders[7] = 2 gives kinds[1] = 7. Positions
    // beyond the number of tokens are ignored, and a column that no kind claims stays at -1.
    for (std::size_t k = 0; k < orders.size(); ++k)
        if (orders[k] > 0 && orders[k] <= int(kinds.size())) kinds[size_t(orders[k] - 1)] = int(k);
    // The rows are gathered here first and reach the grid only once every value has been read
    // without an error.
    std::vector<QStringList> rows;
    rows.reserve(RegSorter.size());
    int number = 0;
    for (TRegWithData* reg : RegSorter) {
        const TRegInfo* info = reg->RegInfo();
        const QString caption = info->ShortCaption().GetCaption();
        // Registers without a caption, or with one starting with a question mark, are left out
        // before the counter moves, so the numbering has no gaps.
        if (caption.isEmpty() || caption.startsWith(u'?')) continue;
        QString value;
        // An exception while formatting is treated like the error text itself, so both lead to the
        // same stop below.
        try {
            value = reg->ValueAsString();
        } catch (const Exception&) {
            value = cErrorText;
        }
        const QString path = reg->Cluster()->objectName() + u'\\' + info->FullPath();
        if (value == cErrorText) {
            // A workbook that ends early would read as complete: nothing is written.
            StoppedAt = path;
            return false;
        }
        ++number;
        QStringList cells;
        // Column kinds of -1 travel as the Unknown flag, which gives a blank cell; qMax only keeps
        // the cast to a valid enumerator.
        for (int kind : kinds)
            cells << ExcelCellText(reg, TColumnKind(qMax(kind, 0)), kind < 0, number, value);
        rows.push_back(cells);
    }
    for (int i = 0; i < int(rows.size()); ++i) {
        Grid->PutRow(row + i, 0, rows[size_t(i)]);
        // PutRow counts data rows, while the cells of sgData are addressed with the fixed rows
        // included, hence the added offset.
        Grid->sgData->SetCells(0, row + i + Grid->sgData->FixedRows(), QString::number(i + 1));
    }
    return true;
}

// Gives the text of one cell. Value comes from the caller, which has already formatted it and
// checked it for errors.
QString TKV61RT_MainForm::ExcelCellText(TRegWithData* Reg, TColumnKind Kind, bool Unknown, int Number,
                                        const QString& Value) const
{
    using namespace Forms_Excel_impl;
    if (Unknown) return {};
    const TRegInfo* info = Reg->RegInfo();
    const TStructur* structur = Reg->Cluster()->Structur();
    const QString path = info->FullPath();
    switch (Kind) {
    case ckIndex:
        return QString::number(Number);
    case ckAddress: {
        // A bit register carries its bit number in two digits: cluster address 0x1000, offset 0x12
        // and bit 3 give 0x00001012[03].
        QString text = Hex8(Reg->Cluster()->Adres + info->fOffset);
        if (info->IsBitReg()) text += QString::asprintf("[%.2d]", int(info->fBitNumber));
        return text;
    }
    case ckTabSheet:
        return {};
    case ckNode:
        return DirCaptionText(structur, RegDirOf(info->fPath));
    case ckGroup: {
        if (!path.startsWith(cGroupPrefix)) return {};
        // The group is what stands between the prefix and the next underscore, so ToAI_Ix_GRP2_X
        // gives 2. If no underscore follows, indexOf returns -1 and left then returns the whole
        // rest.
        const QString rest = path.mid(cGroupPrefix.size());
        return rest.left(rest.indexOf(u'_'));
    }
    case ckProtection: {
        // The directory is everything before the last underscore, so A_B_C[03] looks up A_B. A
        // path without a usable underscore gives a blank cell, and a directory without a caption
        // gives the N/A mark.
        const QString plain = WithoutBitIndex(path);
        const qsizetype last = plain.lastIndexOf(u'_');
        if (last <= 0) return {};
        bool found = false;
        const QString text = DirCaptionText(structur, plain.left(last), &found);
        return found ? text : QStringLiteral("<N/A>");
    }
    case ckParameter:
        return info->ShortCaption().GetCaption();
    case ckTextValue:
        return Value;
    case ckConstraint:
        return info->ConstraintStr();
    case ckParamPath:
        return Reg->Cluster()->objectName() + u'\\' + path;
    case ckBinValue:
        return Reg->DataToHexStr().replace(u'$', QStringLiteral("0x"));
    }
    return {};
}

// --- import ---

bool TKV61RT_MainForm::ImportMainClusterFromExcel(const QString& FileName)
{
    // Errors of an earlier import must not decide this one, so both the set and the abort flag are
    // reset before the file is opened.
    ExcelImportErrors = TExcelImportErrors();
    fExcelImportAborted = false;
    TfrmExcelExport* grid = PrepareExcelGrid(QStringLiteral("ImportSet"));
    struct TFree
    {
        ~TFree() { FreeExcelExport(); }
    } freeGrid;
    // The handler is called by the grid during XLSImport. It finds the heading row and the columns
    // that CompleteXLSImport relies on later.
    grid->SetOnAfterOpenFile(TNotifyEvent([this](QObject*) { OnAfterOpenXlsFile(); }));
    grid->SetErrorProc([this](TExcelImportErrors Errors) { ShowImportErrors(Errors); });
    const bool shown = ShowExcelDialog();
    const bool good = grid->XLSImport(FileName, shown);
    // The handler has already reported the exception, so nothing more is shown. This check comes
    // before the one for collected errors.
    if (fExcelImportAborted) return false;
    if (!ExcelImportErrors.Empty()) {
        // With the grid shown its error event has told them already.
        if (!shown) ShowImportErrors(ExcelImportErrors);
        return false;
    }
    StoreExcelDialogChoice(grid, shown, FileName, good);
    if (!good) return false;
    // The sheet is read while the guard above still holds the grid, because CompleteXLSImport
    // fetches it through ExcelExportInstance.
    return CompleteXLSImport();
}

void TKV61RT_MainForm::SetExcelImportResult(TExcelImportError Kind)
{
    // The field keeps just the latest result, while the set gathers all results of the run.
    FExcelImportResult = Kind;
    ExcelImportErrors.Include(Kind);
}

void TKV61RT_MainForm::OnAfterOpenXlsFile()
{
    TfrmExcelExport* grid = ExcelExportInstance();
    if (!grid) return;
    // The exception is caught here and not allowed to travel through the grid code that raised the
    // event; the flag tells ImportMainClusterFromExcel about it.
    try {
        DetectExcelHeadersRow(grid, int(GetDevInfoItems().size()));
    } catch (const Exception& e) {
        // A sheet the program cannot read in its language: reported, nothing loaded.
        fExcelImportAborted = true;
        HandleException(e);
    }
}

void TKV61RT_MainForm::DetectExcelHeadersRow(TfrmExcelExport* Grid, int InfoLines)
{
    ExcelHeadersRow = -1;
    // The sheet names its own language in the device information: the label is searched for there
    // and the value read from column 2 of the same row. With no such row, or a blank value, Ru is
    // assumed.
    const int languageRow = Grid->FindRowOfCell(1, 0, InfoLines, QStringLiteral("Language"));
    QString language = languageRow >= 0 ? Grid->ExportStr(2, languageRow).trimmed() : QString();
    if (language.isEmpty()) language = QStringLiteral("Ru");
    const QStringList allowed = KVLib ? KVLib->GetAllowLangNames() : QStringList{QStringLiteral("Ru")};
    // Thrown before any columns are looked up, as the titles of an unavailable language could not
    // be matched.
    if (!allowed.contains(language))
        throw Exception(QStringLiteral("Language %1 is not available").arg(language));
    TfrmExcelExport::TSettingsColumns columns;
    const TExcelImportErrors errors = Grid->CheckSettingsSheet(InfoLines, GetDevInfoPageColTokens(),
                                                               GetDevInfoPageHeaders(language), columns);
    ExcelHeadersRow = columns.HeadersRow;
    ExcelNumberCol = columns.NumberCol;
    ExcelValueCol = columns.ValueCol;
    ExcelParamCol = columns.ParamCol;
    ExcelAddrCol = columns.AddressCol;
    // Relies on the enumerators from errGood to errNoAddress being consecutive. Errors are added
    // to the set, so those found earlier remain.
    for (int k = errGood; k <= errNoAddress; ++k)
        if (errors.Contains(TExcelImportError(k))) ExcelImportErrors.Include(TExcelImportError(k));
}

// The second half of the import: the sheet becomes ini-style text, its DevInfo section is checked,
// and only then is the text loaded. A failure in either of the first two steps returns before
// LoadFromIniList is called.
bool TKV61RT_MainForm::CompleteXLSImport()
{
    TfrmExcelExport* grid = ExcelExportInstance();
    if (!grid) return false;
    try {
        QStringList list;
        if (!XLSImportToList(grid, GetDevInfoItems(), list)) return false;
        IniList = list;
        if (!CheckIniListBySection(IniList, QStringLiteral("DevInfo"))) return false;
        ImportFromExcelMode = true;
        return LoadFromIniList(IniList, {});
    } catch (const Exception& e) {
        HandleException(e);
        return false;
    }
}

// Builds the text with a DevInfo section, a section of path=value lines for the settings, and a
// CRC section. A rejected row does not end the loop or change the result: it is recorded through
// AddImportErrorValues and the remaining rows are still read.
bool TKV61RT_MainForm::XLSImportToList(TfrmExcelExport* Grid, const QStringList& DeviceInfoLines,
                                       QStringList& List)
{
    using namespace Forms_Excel_impl;
    List.clear();
    ClearImportErrors();
    if (!Grid->AcceptSheetDevice(DeviceInfoLines, DevName())) return false;
    TCluster* ust = Cluster(cUST);
    if (!ust) return false;
    const QString ident = fDev && fDev->BaseOwner() ? fDev->BaseOwner()->DevIdentName() : QString();
    List << QStringLiteral("[DevInfo]") << QStringLiteral("Ident=") + ident << QString()
         << QStringLiteral("[%1]").arg(cUST);
    int cols = 0, rows = 0;
    Grid->GetTableSize(cols, rows);
    const int dataRows = rows - Grid->sgData->FixedRows();
    const QString prefix = cUST + u'\\';
    // Starts at the later of two rows: the one after the headings, or two past the device
    // information. With 10 information lines and headings in row 11 both give 12; if no headings
    // were found (-1), the second still gives 12.
    for (int r = qMax(ExcelHeadersRow + 1, int(DeviceInfoLines.size()) + 2); r < dataRows; ++r) {
        const QString path = Grid->ExportStr(ExcelParamCol, r).trimmed();
        if (path.isEmpty()) continue;
        if (path.startsWith(cCRCRowPrefix) && path.size() == cCRCRowLength) continue;
        const QString value = Grid->ExportStr(ExcelValueCol, r);
        const QString number = Grid->ExportStr(ExcelNumberCol, r);
        // The sheet holds paths with the cluster name in front, while the lookup and the section
        // need them without it. A path that lacks the cluster name is used as it stands.
        const QString regPath = path.startsWith(prefix) ? path.mid(prefix.size()) : path;
        TRegWithData* reg = ust->GetRegWithData(regPath);
        const QString loaded = reg ? TfrmExcelExport::SheetValueForLoading(reg, value) : value;
        // A blank text is a text register's value, no error.
        const bool blankText = reg && value.isEmpty() && reg->RegInfo()->fRegType &&
                               reg->RegInfo()->fRegType->TypeIdent() == tiStr;
        if (blankText) continue;
        // Status 1 stands for a path that has no register. Only 0 is free of remarks; rows with 4
        // or 5 are loaded too, yet are still recorded as errors below.
        const int status = reg ? ust->CheckRegAndValue(reg, loaded, nullptr, {}, false) : 1;
        if (status == 0 || status == 4 || status == 5) List << regPath + u'=' + loaded;
        if (status != 0) AddImportErrorValues(regPath, number + u';' + value, status);
    }
    // The CRC of an imported image is not the sheet's: it is computed before the next write.
    List << QString() << QStringLiteral("[%1]").arg(cUstCRC) << QStringLiteral("Byte1=$FF")
         << QStringLiteral("Byte2=$FF");
    return true;
}

void TKV61RT_MainForm::ShowImportErrors(TExcelImportErrors Errors)
{
    const QStringList texts = TfrmExcelExport::ImportErrorTexts(Errors);
    // A set of errors without texts opens no window.
    if (texts.isEmpty()) return;
    TfrmError::ShowError(GetLangStrValue(QStringLiteral("ImportError"), QStringLiteral("AppErrorTitle")),
                         texts.join(u'\n'), dobkClose);
}

// --- data base export ---

TFileDialog* TKV61RT_MainForm::CreateFileDialogByFileType(const QString& TypeName, bool ForSave)
{
    TKV61RT_Dev_DB_Global* global = fMap ? fMap->DBGlobal() : nullptr;
    const QString text =
        global ? global->GetStorageStrValue(QStringLiteral("MainProg\\FileTypes")) : QString();
    // The namespace qualifier is needed: without it the name would resolve to this member
    // function. The last argument is true for opening, so ForSave is inverted.
    return KV61RT::CreateFileDialogByFileType(text, TypeName, !ForSave);
}

void TKV61RT_MainForm::ExportDataBase()
{
    std::unique_ptr<TFileDialog> dialog(CreateFileDialogByFileType(QStringLiteral("Database"), true));
    if (!dialog) {
        ShowErrorDialog(QStringLiteral("TKV61RT_MainForm.ExportDataBase"),
                        QStringLiteral("Failed to create File Dialog with CreateFileDialogByFileType"));
        return;
    }
    TKV61RT_Dev_Info_Basic* basic = fDev && fDev->Info() ? fDev->Info()->Basic() : nullptr;
    // Without device information the dialog keeps whatever folder and name it was created with.
    if (basic) {
        const QFileInfo proposed(basic->GenerateFileNameEx({}, dialog->DefaultExt()));
        dialog->SetInitialDir(proposed.absolutePath());
        dialog->SetFileName(proposed.fileName());
    }
    if (dialog->Execute()) ExportDataBaseToFile(dialog->FileName());
}

void TKV61RT_MainForm::ExportDataBaseToFile(const QString&) {}

} // namespace KV61RT
