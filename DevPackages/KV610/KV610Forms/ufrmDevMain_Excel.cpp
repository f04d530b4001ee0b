// The device menu's settings as an Excel workbook: every setting read from the relay written as one sheet
// row (one row per listed bit of a bit-set register) under the device-information block, and an edited
// sheet turned back into the lines of a settings file for the relay. A sheet is outside data: every cell
// is checked, and an import either takes every row or writes nothing.
#include "KV610/KV610Forms/ufrmDevMain.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "FileDialogs.h"
#include "KV610/KV610Forms/KV610/ExcelExport.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KeyState.h"
#include "MBRegTypeItems.h"
#include "TDialogUtils.h"
#include "TEncoding.h"
#include "TFileUtils.h"
#include "TMBLib.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "TMiscUtils.h"
#include "TStrings.h"
#include "uAppErrorForm.h"
#include "uDBAutoFill.h"
#include "uDataFlow.h"
#include "uKVFormEnv.h"
#include "uKVLib.h"
#include "uMBLetters.h"

#include <QGuiApplication>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <array>
#include <exception>
#include <memory>

namespace {

const QString cColOrderKeyXls = QStringLiteral("DevInfoPage\\ColOrder");
const QString cColWidthsKeyXls = QStringLiteral("DevInfoPage\\ColWidths");
const QString cShowExportDlgKeyXls = QStringLiteral("MainForm\\ShowExportDlg");
const QString cExportFileNameKeyXls = QStringLiteral("MainForm\\ExportFileName");
const QString cSettingsPrefixXls = QStringLiteral("Settings_");
constexpr int cDefaultColWidthXls = 100;
constexpr int cCellPaddingXls = 16;

QString XlsLang(const QString& Section, const QString& Key)
{
    return KVLib ? KVLib->LangStrFunc(Section, Key) : QString();
}

TStorageStrFunc XlsLangFunc()
{
    return [](const QString& Section, const QString& Key) { return XlsLang(Section, Key); };
}

// Lines come back trimmed and in order, with blank ones dropped, so an empty text gives an empty
// list. For the device block the number of lines also fixes row positions: the import starts its
// rows at that count plus two, so a blank line in the storage must not count.
QStringList XlsStoredLines(const QString& Text)
{
    QStringList lines;
    for (const QString& line : Text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
        if (!line.trimmed().isEmpty()) lines << line.trimmed();
    return lines;
}

// A text register's bytes: the text in Windows-1251, blank-padded to the register; none when it does not
// fit.
TBytes XlsTextBytes(const QString& Text, int Size)
{
    // Characters are compared with bytes because Windows-1251 takes one byte per character. "AB"
    // for a 4-byte register gives 'A', 'B' and two blanks. The empty array is the failure signal
    // that XLSImportToList turns into an error line.
    if (Size <= 0 || Text.size() > Size) return {};
    TBytes bytes(Size, ' ');
    for (int i = 0; i < Text.size(); ++i)
        bytes[i] = char(UnicodeToCp1251(Text[i].unicode()));
    return bytes;
}

// The program's device block of the settings workbooks (device, serial, station, feeder; an
// installation may add the processor version and the language), in the program's language.
QStringList XlsDevInfoItems()
{
    // Export writes this list as the information block and import uses its length to find the
    // table below it. Changing the stored items therefore shifts the rows at which a workbook
    // exported earlier is read.
    return XlsStoredLines(KVGlobal::FormStorageStrOfLanguage(QStringLiteral("Export\\StationDeviceInfo"),
                                                             QStringLiteral("Export\\DeviceInfo")));
}

// One title for each column kind, split at '|' and padded with empty strings up to ckBinValue, so
// that a short or absent text still leaves an entry for each kind. The export asks for the
// program's language, the import check for the language named in the sheet.
QStringList XlsDevInfoPageHeaders(const QString& Language)
{
    QStringList titles =
        (KVLib ? KVLib->LangStrFuncEx(QStringLiteral("DevInfoPage"), QStringLiteral("Headers"), Language) : QString())
            .split(u'|');
    while (titles.size() < ckBinValue + 1)
        titles << QString();
    return titles;
}

// Widths from a comma-separated setting, or an empty list when none is stored. An unreadable or
// non-positive item becomes the default instead of being dropped, so the later widths stay with
// their columns: "80,x,0,120" gives 80, 100, 100, 120.
QList<int> XlsColWidths(TKV610_RootInfo* Info)
{
    QList<int> widths;
    const QString text = Info ? Info->GetStorageStrValue(cColWidthsKeyXls) : QString();
    if (text.trimmed().isEmpty()) return widths;
    for (const QString& item : text.split(u',')) {
        bool ok = false;
        const int width = item.trimmed().toInt(&ok);
        widths << (ok && width > 0 ? width : cDefaultColWidthXls);
    }
    return widths;
}

// The register's bytes as a settings file keeps them: "$", the last byte first.
QString XlsUstHex(const TBytes& Data)
{
    // The bytes 01 02 become "$0201". The cast to an unsigned byte keeps values from 80 hex up at
    // two digits, where a signed char would be widened as a negative number.
    QString s = QStringLiteral("$");
    for (qsizetype i = Data.size() - 1; i >= 0; --i)
        s += QStringLiteral("%1").arg(std::uint8_t(Data[i]), 2, 16, QChar(u'0')).toUpper();
    return s;
}

// The bits a bit-set type lists ("number=caption" lines), in their order.
QList<int> XlsListedBits(const TMBRegTypeBin* Bin)
{
    // Lines whose name is not a number, negative bits and repeats are skipped. A null type gives
    // an empty list, and callers rely on that: the export then writes no rows for the register and
    // never touches the null pointer, and the import finds no bit missing.
    QList<int> bits;
    if (!Bin) return bits;
    for (int i = 0; i < Bin->Bits().Count(); ++i) {
        bool ok = false;
        const int bit = Bin->Bits().Names(i).trimmed().toInt(&ok);
        if (ok && bit >= 0 && !bits.contains(bit)) bits << bit;
    }
    return bits;
}

// Frees the shared export form on whichever path the caller leaves by, an exception included. It
// has to be declared in the function that created the form and outlive each use of it.
struct XlsTFreeExport
{
    ~XlsTFreeExport() { KV610::FreeExcelExport(); }
};

} // namespace

// The part of each stored line before '=' names a column, and the order of the lines is the order
// of the sheet's columns. Export lays the table out by this list and CheckImportSheet tests a
// sheet against it, so both must take it from here.
QStringList TfrmDevMain::GetDevInfoPageColTokens() const
{
    QStringList tokens;
    for (const QString& line : XlsStoredLines(fInfo ? fInfo->GetStorageStrValue(cColOrderKeyXls) : QString()))
        tokens << line.section(u'=', 0, 0).trimmed();
    return tokens;
}

// Runs the transfer in its modal window and hands OnRead the sender that holds the registers read.
// The result is true only when the window closes with mrOk. An exception from OnRead is raised
// again here, so callers need a handler around the call.
bool TfrmDevMain::ReadAllSettings(const std::function<void(QObject*)>& OnRead)
{
    if (!fInfo) return false;
    TUstToFile transfer(this);
    transfer.Init(fInfo->GetDevDBCon(), fInfo->GetClient(), fInfo->GetMBTypeInfo());
    transfer.DevName = fInfo->DevIdentName();
    transfer.Ver_PO_CPU = fInfo->POVer.CPU_AsString();
    transfer.SetColumnName(QStringLiteral("RegData"), QStringLiteral("RegName"), fInfo->DevUstStatusColNameByPO_CPU(),
                           QString());
    TStringList lines;
    transfer.SetDataList(&lines);
    transfer.FileName.clear();
    // The completion runs inside the transfer's window: its error is taken out and raised here.
    std::exception_ptr failure;
    // The lambda refers to OnRead and failure by reference, which holds because ShowModal returns
    // before either goes out of scope.
    transfer.OnCompleteReadEvent = TNotifyEvent([&](QObject* Sender) {
        try {
            OnRead(Sender);
        } catch (...) {
            failure = std::current_exception();
        }
    });
    transfer.frmDataFlow()->ShowModal();
    // Raised before the modal result is looked at, so a failure in OnRead wins even if the window
    // closed with mrOk.
    if (failure) std::rethrow_exception(failure);
    return transfer.ModalResult() == mrOk;
}

// ------------------------------------------------------------------ export

void TfrmDevMain::ExportAsXLS()
{
    // Kept in a member because ExportSettingsToExcel needs it only after the file dialog has
    // closed, when the key may have been released.
    Ctrl_Down = KeyState::HeldModifiers().testFlag(Qt::ControlModifier);
    std::unique_ptr<TFileDialog> dialog(TFileUtils::CreateFileDialogEx(nullptr, QStringLiteral("Excel"), false));
    if (!dialog) return;
    const QString title = XlsLang(QStringLiteral("ExportSet"), QStringLiteral("File_Dlg_Caption"));
    if (!title.isEmpty()) dialog->SetTitle(title);
    // A name is proposed only when the device is known and the dialog did not come with a name of
    // its own.
    if (!DevName().isEmpty() && dialog->FileName().isEmpty())
        dialog->SetFileName(GenerateFileName(cSettingsPrefixXls, dialog->DefaultExt()));
    ProcessCustomFile(
        dynamic_cast<TOpenDialog*>(dialog.get()), [this](const QString& File) { ExportSettingsToExcel(File); }, false,
        cSettingsPrefixXls);
}

// Creates the form, reads the relay, lets SaveRegsToExcelEvent fill the grid during that read,
// then has the form write the file. The result is false if the read is cancelled or fails, if no
// setting row was written, or if the file export fails.
bool TfrmDevMain::ExportSettingsToExcel(const QString& FileName)
{
    if (!fInfo) return false;
    // The form must exist before the relay is read: SaveRegsToExcelEvent is not handed it but
    // fetches it through ExcelExportInstance, and returns 0 without one.
    KV610::TfrmExcelExport* form = KV610::CreateExcelExport();
    XlsTFreeExport freeForm;
    form->Init(fInfo, XlsLangFunc(), QStringLiteral("ExportSet"), QString());
    int written = 0;
    try {
        if (!ReadAllSettings([&](QObject* Sender) { written = SaveRegsToExcelEvent(Sender); })) return false;
    } catch (...) {
        return false;
    }
    if (written == 0) return false;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Qt keeps override cursors on a stack for the whole application, so each set needs exactly
    // one restore. The destructor gives it on every way out, exceptions included.
    struct TRestore
    {
        ~TRestore() { QGuiApplication::restoreOverrideCursor(); }
    } restore;
    form->sgData->AutoSizeColumns(cCellPaddingXls);
    form->ImportGridColWidthsEx(1, XlsColWidths(fInfo));
    // The stored value 1 means that the dialog is shown, and any other value hides it. The flag is
    // inverted again when it is written back below: hidden is stored as 0, shown as 1.
    form->SetHideNextTime(fInfo->GetStorageIntValue(cShowExportDlgKeyXls) != 1);
    // Ctrl held at the click brings the dialog up even when it is set to stay hidden, which is how
    // a user can reach that option again.
    const bool show = !form->HideNextTime() || Ctrl_Down;
    bool done = false;
    try {
        done = form->XLSExport(FileName, show, fInfo->DeviceName());
    } catch (const Exception&) {
        done = false;
    }
    fInfo->SetMapStorageIntValue(cShowExportDlgKeyXls, form->HideNextTime() ? 0 : 1);
    if (done) fInfo->SetMapStorageStrValue(cExportFileNameKeyXls, FileName);
    return done;
}

// Fills the form from the registers the transfer holds and returns the number of setting rows, one
// for each bit of a bit-set register. It returns 0 when the sender, its registers, the type
// information or the form is missing, and the caller takes 0 as nothing to export.
int TfrmDevMain::SaveRegsToExcelEvent(QObject* Sender)
{
    auto* fill = qobject_cast<TDBMBRegsAutoFill*>(Sender);
    TMBLetter* letter = fill ? fill->MBLetter() : nullptr;
    TMBRegs* regs = letter ? letter->Regs() : nullptr;
    TMBTypeInfo* types = fInfo ? fInfo->GetMBTypeInfo() : nullptr;
    KV610::TfrmExcelExport* form = KV610::ExcelExportInstance();
    if (!regs || !types || !form || regs->Count() == 0) return 0;
    std::vector<TMBReg*> sorted;
    // A register listed twice under the same pointer gets into the table once.
    for (int i = 0; i < regs->Count(); ++i)
        if (TMBReg* reg = regs->Items(i); reg && std::find(sorted.begin(), sorted.end(), reg) == sorted.end())
            sorted.push_back(reg);
    // Rows go out by ascending address. The sort is stable, so registers that share an address
    // keep the order of the list.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const TMBReg* A, const TMBReg* B) { return A->Adress() < B->Adress(); });

    const QStringList tokens = GetDevInfoPageColTokens();
    form->ClearAllCells();
    form->SetColsAndRows(int(tokens.size()) + 2, 2);
    form->SetCurrentCell(0, 0);
    TStringList info;
    for (const QString& line : XlsDevInfoItems())
        info.Add(line);
    form->ExportDeviceInfoEx(1, &info, XlsLang(QStringLiteral("Export"), QStringLiteral("LogTypeName")));
    // An entry of orders holds the 1-based sheet column for a column kind; zero or less means the
    // column is not shown. With orders[k] equal to 3, cell k lands in cells[2], the third column.
    TColOrders orders{};
    TMiscUtils::FillColOrders(orders, tokens);
    QStringList titles;
    TfrmExcelExportBase::TranslateHeadersToTitles(
        tokens, XlsDevInfoPageHeaders(KVLib ? KVLib->LangIdent() : QString()), orders, titles);
    // Asked for only after the information block is written, since the table has to start below
    // it.
    int row = form->NextRow();
    // The table starts in the sheet's first column, the information block in its second.
    form->PutRow(row++, 0, titles);

    int number = 1;
    // Takes the cells in the order of the column kinds, not of the sheet, and drops those without
    // a column. It also moves the row and the running number on, so a call builds its number cell
    // from the value before the step.
    const auto put = [&](const std::array<QString, ckBinValue + 1>& Cells) {
        QStringList cells(tokens.size());
        for (std::size_t k = 0; k < orders.size(); ++k)
            if (orders[k] > 0 && orders[k] <= cells.size()) cells[orders[k] - 1] = Cells[k];
        form->PutRow(row++, 0, cells);
        ++number;
    };
    int total = 0;
    for (TMBReg* reg : sorted) {
        const QString caption = reg->Caption();
        // Registers without a caption, or with one starting with '?', are left out and do not add
        // to the returned total.
        if (caption.isEmpty() || caption.startsWith(u'?')) continue;
        TMBRegTypeColItem* item = fill->LoadType(reg->RegType(), reg->RegTypeName(), types);
        const int group = KV610::DefineGroupIndex(reg->Name());
        const QString groupText = group > 0 ? QString::number(group) : QString();
        if (reg->RegType() == rtBin) {
            const auto* bin = dynamic_cast<const TMBRegTypeBin*>(item);
            // The address cell carries the bit in brackets: address 256 with bit 3 gives
            // "0x0100[03]". XLSImportToList recognises a bit row by that bracket, so the two
            // formats must change together.
            for (int b : XlsListedBits(bin)) {
                const QString value = QString::number(bin->BitNumToValue(reg->DataAr(), b, false).Int);
                put({QString::number(number), QString::asprintf("0x%.4x[%.2d]", unsigned(reg->Adress()), b), {}, {},
                     groupText, {}, QStringLiteral("%1[%2]").arg(caption, bin->GetBitName(b)), value,
                     bin->BitValues(b), reg->Name(), value});
                ++total;
            }
            continue;
        }
        const TRegValue value = types->DataToValue(reg->RegType(), reg->RegTypeName(), reg->DataAr(), reg->Name());
        // A list setting is written as its number, and as an empty cell when it has none. The
        // import passes over a row whose value cell is empty.
        const QString text = reg->RegType() == rtList
                                 ? (value.Int == TRegValue::NoInt ? QString() : QString::number(value.Int))
                                 : value.Srt;
        // The last cell repeats the raw bytes in the settings-file order with "0x" in place of
        // "$", so 01 02 reads "0x0201". The import takes the value cell, not this one.
        put({QString::number(number), QString::asprintf("0x%.4x", unsigned(reg->Adress())), {}, {}, groupText, {},
             caption, text, types->ConstraintStr(reg->RegType(), reg->RegTypeName()), reg->Name(),
             XlsUstHex(reg->DataAr()).replace(u'$', QStringLiteral("0x"))});
        ++total;
    }
    return total;
}

// ------------------------------------------------------------------ import

void TfrmDevMain::ImportFromXLS()
{
    // The window may be gone by the time the password or the file dialog is answered, so both
    // callbacks test the guarded pointer first.
    const QPointer<TfrmDevMain> self(this);
    ExecWithPassword([self] {
        if (!self) return;
        self->Ctrl_Down = KeyState::HeldModifiers().testFlag(Qt::ControlModifier);
        std::unique_ptr<TFileDialog> dialog(TFileUtils::CreateFileDialogEx(nullptr, QStringLiteral("Excel"), true));
        if (!dialog) return;
        const QString title = XlsLang(QStringLiteral("ImportSet"), QStringLiteral("File_Dlg_Caption"));
        if (!title.isEmpty()) dialog->SetTitle(title);
        if (dialog->FileName().isEmpty())
            dialog->SetFileName(self->GenerateFileName(cSettingsPrefixXls, dialog->DefaultExt()));
        self->ProcessCustomFile(
            dynamic_cast<TOpenDialog*>(dialog.get()),
            [self](const QString& File) {
                if (self) self->ImportSettingsFromExcel(File);
            },
            false, cSettingsPrefixXls);
    });
}

void TfrmDevMain::ShowImportErrors(TExcelImportErrors Errors)
{
    const QString text = TfrmExcelExportBase::ImportErrorTexts(Errors, XlsLangFunc()).join(QStringLiteral("\r\n"));
    if (text.trimmed().isEmpty()) return;
    TfrmAppError::AddError(text, XlsLang(QStringLiteral("ImportError"), QStringLiteral("AppErrorTitle")),
                           XlsLang(QStringLiteral("ImportError"), QStringLiteral("AppErrorCaption")));
}

// The sheet is opened and checked first, then its device is compared, and only then is the relay
// read and the sheet turned into lines for LoadUstFromList. Each failed stage returns false before
// anything is handed on.
bool TfrmDevMain::ImportSettingsFromExcel(const QString& FileName)
{
    if (!fInfo) return false;
    // Must be emptied here, because CheckImportSheet only adds to the set and errors of an earlier
    // import would otherwise fail this one.
    ExcelImportErrors = TExcelImportErrors();
    KV610::TfrmExcelExport* form = KV610::CreateExcelExport();
    XlsTFreeExport freeForm;
    form->Init(fInfo, XlsLangFunc(), QStringLiteral("ImportSet"), QString());
    const QStringList infoLines = XlsDevInfoItems();
    bool aborted = false;
    // Called by the form while XLSImport is running. The exception is shown and reduced to a flag
    // here instead of passing through the form's code, and the flag is tested as soon as XLSImport
    // returns.
    form->SetOnAfterOpenFile(TNotifyEvent([&](QObject*) {
        try {
            CheckImportSheet(form, infoLines);
        } catch (const Exception& e) {
            aborted = true;
            TDialogUtils::ShowErrorDialog(XlsLang(QStringLiteral("ImportError"), QStringLiteral("Import_Error_Caption")),
                                          e.Message());
        }
    }));
    form->SetErrorProc([this](TExcelImportErrors Errors) { ShowImportErrors(Errors); });
    form->SetHideNextTime(fInfo->GetStorageIntValue(cShowExportDlgKeyXls) != 1);
    const bool show = !form->HideNextTime() || Ctrl_Down;
    const bool read = form->XLSImport(FileName, show);
    if (aborted) return false;
    if (!ExcelImportErrors.Empty()) {
        // With the form on display, reporting is left to the error procedure set above; without
        // it, the errors are shown from here.
        if (!show) ShowImportErrors(ExcelImportErrors);
        return false;
    }
    fInfo->SetMapStorageIntValue(cShowExportDlgKeyXls, form->HideNextTime() ? 0 : 1);
    if (!read) return false;
    fInfo->SetMapStorageStrValue(cExportFileNameKeyXls, FileName);

    // The sheet's device first; then the lines, every one of them or none.
    const QString sheetName = form->SheetDevName(infoLines);
    if (sheetName.isEmpty()) {
        TDialogUtils::ShowErrorDialog(XlsLang(QStringLiteral("ImportError"), QStringLiteral("Import_Error_Caption")),
                                      XlsLang(QStringLiteral("ImportError"), QStringLiteral("DevNameNotFound")));
        return false;
    }
    // A sheet from another device is not refused outright: the user is asked, and only a Yes goes
    // on.
    if (sheetName != fInfo->DeviceName() &&
        !TDialogUtils::ShowYesNoQuestionDialog(
            XlsLang(QStringLiteral("ImportError"), QStringLiteral("Import_Error_Caption")),
            XlsLang(QStringLiteral("ImportError"), QStringLiteral("WrongDevName")).replace(QStringLiteral("%s"), sheetName)))
        return false;
    TStringList lines;
    QStringList errors;
    try {
        // The relay is read for its list of registers with their types and sizes. The bytes in the
        // lines come from the sheet, not from the values just read.
        if (!ReadAllSettings([&](QObject* Sender) { XLSImportToList(Sender, form, infoLines, &lines, errors); }))
            return false;
    } catch (...) {
        return false;
    }
    if (!errors.isEmpty()) {
        TfrmAppError::AddError(errors.join(QStringLiteral("\r\n")),
                               XlsLang(QStringLiteral("ImportError"), QStringLiteral("AppErrorTitle")),
                               XlsLang(QStringLiteral("ImportError"), QStringLiteral("AppErrorCaption")));
        return false;
    }
    // The first line is the device head, so fewer than two lines means there is no setting to
    // load. An early return in XLSImportToList leaves the list empty and ends here too.
    if (lines.Count() < 2) return false;
    LoadUstFromList(&lines);
    return true;
}

// Adds what is wrong with the sheet to ExcelImportErrors, and throws if the sheet names a language
// the program does not offer. It has to run before XLSImportToList, which finds its cells by the
// column members passed to the structure check here.
void TfrmDevMain::CheckImportSheet(KV610::TfrmExcelExport* Form, const QStringList& InfoLines)
{
    Form->SetGoodFileValue(false);
    // The information lines plus two: with four lines the sheet needs at least six rows, and the
    // import reads settings from row index 6.
    const int minRows = int(InfoLines.size()) + 2;
    Form->SetMinRowCount(minRows);
    int cols = 0, rows = 0;
    Form->GetTableSize(cols, rows);
    if (rows < minRows) {
        ExcelImportErrors.Include(errBadRowCount);
        return;
    }
    // The block has its names in column 1 and its values in column 2. The headers are then
    // compared in the sheet's own language, so a workbook written under another available language
    // still passes. Without a language row, or with an empty cell, "Ru" is assumed.
    const int languageRow = Form->FindRowOfCell(1, 0, minRows, QStringLiteral("Language"));
    QString language = languageRow >= 0 ? Form->CellValue(2, languageRow).trimmed() : QString();
    if (language.isEmpty()) language = QStringLiteral("Ru");
    const QStringList allowed = KVLib ? KVLib->GetAllowLangNames() : QStringList{QStringLiteral("Ru")};
    if (!allowed.contains(language)) throw Exception(QStringLiteral("Language %1 is not available").arg(language));
    const TExcelImportErrors errors =
        Form->CheckDataStructure(GetDevInfoPageColTokens(), XlsDevInfoPageHeaders(language), minRows, ExcelHeadersRow,
                                 ExcelNumberCol, ExcelValueCol, ExcelParamCol, ExcelAddrCol);
    for (int k = errGood; k <= errNoAddress; ++k)
        if (errors.Contains(TExcelImportError(k))) ExcelImportErrors.Include(TExcelImportError(k));
}

// Builds the lines of a settings file: the device head, then one "name=$hex" line for each
// register. Errors are collected over the whole sheet instead of stopping at the first, so the
// user sees them together; a single one leaves DataList empty.
void TfrmDevMain::XLSImportToList(QObject* Sender, KV610::TfrmExcelExport* Form, const QStringList& InfoLines,
                                  TStrings* DataList, QStringList& Errors)
{
    auto* fill = qobject_cast<TDBMBRegsAutoFill*>(Sender);
    TMBLetter* letter = fill ? fill->MBLetter() : nullptr;
    TMBRegs* regs = letter ? letter->Regs() : nullptr;
    TMBTypeInfo* types = fInfo ? fInfo->GetMBTypeInfo() : nullptr;
    if (!regs || !types || !DataList || ExcelParamCol < 0 || ExcelValueCol < 0 || ExcelAddrCol < 0) return;

    // The transfer checks the first line against the relay's ident, not its shown name.
    QString head = fInfo->DevIdentName();
    // Line i of the block is row i of the sheet. A version cell "1_20" is added to the head as
    // "|1.20".
    for (int i = 0; i < InfoLines.size(); ++i)
        if (InfoLines[i].contains(QStringLiteral("|$CPUVer"))) {
            const QString cpu = Form->CellValue(2, i).trimmed().replace(u'_', u'.');
            if (!cpu.isEmpty()) head += u'|' + cpu;
        }
    // Keyed by address, so that the rows of one bit-set register gather in one entry and the lines
    // come out in ascending address order.
    QMap<int, QPair<QString, TBytes>> byAddress;   // address -> name, bytes
    QMap<QString, QSet<int>> bitsSeen;
    int cols = 0, rows = 0;
    Form->GetTableSize(cols, rows);
    for (int r = int(InfoLines.size()) + 2; r < rows; ++r) {
        const QString value = Form->CellValue(ExcelValueCol, r).trimmed();
        const QString name = Form->CellValue(ExcelParamCol, r).trimmed();
        const QString address = Form->CellValue(ExcelAddrCol, r).trimmed();
        if (value.isEmpty() || name.isEmpty() || address.isEmpty()) continue;
        TMBReg* reg = nullptr;
        if (!regs->TryGetRegByName(name, reg) || !reg) {
            Errors << QStringLiteral("Failed to add value for RegName: ") + name;
            continue;
        }
        const int size = reg->CountInByte();
        auto& slot = byAddress[int(reg->Adress())];
        // New entries start as zeros, so a bit that no row sets goes out as 0. A row that fails
        // below can leave such an entry behind, but it is never written, because any error stops
        // the list from being filled.
        if (slot.first.isEmpty()) slot = {name, TBytes(size, '\0')};
        TMBRegTypeColItem* item = fill->LoadType(reg->RegType(), reg->RegTypeName(), types);
        // The register was found by its name; the address cell only tells whether the row is a
        // single bit, and which one.
        const qsizetype open = address.indexOf(u'[');
        if (open >= 0) {
            bool ok = false;
            // For "0x0100[03]" the bracket is at 6 and the length is 10, so two characters from
            // position 7 are read: "03", bit 3. A two-byte register then allows bits 0 to 15.
            const int bit = address.mid(open + 1, address.size() - open - 2).toInt(&ok);
            if (reg->RegType() != rtBin || !ok || bit < 0 || bit >= size * 8 || (value != QLatin1String("0") && value != QLatin1String("1"))) {
                Errors << QStringLiteral("Failed to add value for RegName: ") + name;
                continue;
            }
            TMBLib::BitToAr(slot.second, bit, value == QLatin1String("1"), true);
            bitsSeen[name].insert(bit);
            continue;
        }
        if (reg->RegType() == rtStr) {
            const TBytes bytes = XlsTextBytes(value, size);
            if (bytes.isEmpty()) Errors << QStringLiteral("Failed to add value for RegName: ") + name;
            else slot.second = bytes;
            continue;
        }
        try {
            if (!item) throw Exception(QStringLiteral("no type"));
            TBytes bytes = item->StrToData(value, std::uint8_t(size));
            if (bytes.size() != size) throw Exception(QStringLiteral("bad size"));
            // The list bytes are turned round because XlsUstHex writes the last byte first. If
            // StrToData gives 00 05, the entry holds 05 00 and the line reads "$0005".
            if (reg->RegType() == rtList) std::reverse(bytes.begin(), bytes.end());
            slot.second = bytes;
        } catch (...) {
            Errors << QStringLiteral("Failed to add value for RegName: ") + name;
        }
    }
    // A bit-set register takes all of its listed bits or none.
    for (auto it = bitsSeen.cbegin(); it != bitsSeen.cend(); ++it) {
        // Only registers with at least one accepted bit row are checked, and the first gap is
        // reported for each. With bits 0, 1 and 2 listed and rows for 0 and 2, the error names bit
        // 1.
        TMBReg* reg = nullptr;
        if (!regs->TryGetRegByName(it.key(), reg) || !reg) continue;
        const auto* bin = dynamic_cast<const TMBRegTypeBin*>(fill->LoadType(reg->RegType(), reg->RegTypeName(), types));
        for (int bit : XlsListedBits(bin))
            if (!it.value().contains(bit)) {
                Errors << QStringLiteral("Failed to add value for RegName: %1 (bit %2 missing)").arg(it.key()).arg(bit);
                break;
            }
    }
    // Cleared before the errors are tested, so the caller never gets lines left from before or
    // part of a sheet.
    DataList->Clear();
    if (!Errors.isEmpty()) return;
    DataList->Add(head);
    for (const auto& entry : byAddress)
        DataList->Add(entry.first + u'=' + XlsUstHex(entry.second));
}
