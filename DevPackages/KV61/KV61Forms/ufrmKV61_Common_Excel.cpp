// The device main window's settings as a ".ust" file and as an Excel workbook: the settings registers
// read into lines of "name=$hex", saved to a file, written as one sheet row per setting (per listed bit
// of a bit register) under the device-information block, and a sheet read back into such lines for the
// model window to write or show. A sheet is outside data: every cell is checked before it is used.
#include "KV61/KV61Forms/ufrmKV61_Common.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "KV61/KV61Forms/ExcelExport.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "MBRegTypeItems.h"
#include "QueryList.h"
#include "TEventUtils.h"
#include "TFileUtils.h"
#include "TMBLib.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "TMiscUtils.h"
#include "TVclUtils.h"
#include "uAppErrorForm.h"
#include "uDBAutoFill.h"
#include "uDataFlow.h"
#include "uKVLib.h"
#include "uKVPaths.h"
#include "uMBLetters.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

namespace ufrmKV61_Common_Excel_impl {

// One text under this key drives both directions: the export takes its columns from it, and the
// import takes the column names, titles and widths it checks a sheet against.
const QString cColOrderKey = QStringLiteral("DevInfoPage\\ColOrder");
const QString cColWidthsKey = QStringLiteral("DevInfoPage\\ColWidths");
// The value 1 shows the Excel form and any other value hides it. Export and import share the key,
// so a choice made in one carries over to the other.
const QString cShowExportDlgKey = QStringLiteral("MainForm\\ShowExportDlg");
// Holds the file of the last successful export or of the last import whose sheet passed its
// checks. GenerateFileName offers it before building a new name.
const QString cExportFileNameKey = QStringLiteral("MainForm\\ExportFileName");
const QString cUstFolderKey = QStringLiteral("DataFlow\\UstToFile");
const QString cSettingsPrefix = QStringLiteral("Settings_");
// Index of the status bar panel that shows the export progress and then the name of the finished
// file.
constexpr int cExcelProgressPanel = 3;
constexpr int cExcelDefaultColWidth = 100;
constexpr int cExcelCellPadding = 16;

// Gives an empty text while KVLib is not set, so callers that need a visible text must bring their
// own fallback, as GetFileDialogTitle does.
QString ExcelLang(const QString& Section, const QString& Key)
{
    return KVLib ? KVLib->LangStrFunc(Section, Key) : QString();
}

TStorageStrFunc ExcelLangFunc()
{
    return [](const QString& Section, const QString& Key) { return ExcelLang(Section, Key); };
}

// Accepts all three line endings. Only blank lines at the end are dropped; blank lines inside
// stay, because the import uses a line's index in the device block as its sheet row. An empty text
// gives an empty list.
QStringList StoredLines(const QString& Text)
{
    QStringList lines = Text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

// The column kind a name gives ("Index", any case), -1 for none.
int ColumnKindOfName(const QString& Name)
{
    for (int k = ckIndex; k <= ckBinValue; ++k)
        if (Name.trimmed().compare(TMiscUtils::GoodColumnKindValue(TColumnKind(k)), Qt::CaseInsensitive) == 0)
            return k;
    return -1;
}

// Bit B of a sheet row as the bit writer numbers it: the sheet counts bits from the register's last
// byte (its least significant one), the writer from the first byte of the image.
int WriterBitNumber(int B, int Size)
{
    // For a 2-byte register sheet bit 3 becomes 8 * (2 - 1 - 0) + 3 = 11, and sheet bit 11 becomes
    // 8 * (2 - 1 - 1) + 3 = 3. The mapping is its own inverse. B must lie in 0 to 8 * Size - 1,
    // which WriterBitAddress checks first.
    return 8 * (Size - 1 - B / 8) + B % 8;
}

// "<address>[<bit>]" with the bit renumbered for the writer; the text unchanged when it has no bit
// inside a register of Size bytes (the writer then refuses it).
QString WriterBitAddress(const QString& Address, int Size)
{
    // With Size 2, "0x0102[03]" becomes "0x0102[11]". The input has the shape SaveRegsToExcelEvent
    // writes for a bit row, so the two formats must change together.
    const qsizetype open = Address.indexOf(u'[');
    if (open < 0 || !Address.endsWith(u']')) return Address;
    bool ok = false;
    const int bit = Address.mid(open + 1, Address.size() - open - 2).trimmed().toInt(&ok);
    if (!ok || bit < 0 || bit >= Size * 8) return Address;
    return Address.left(open) + QString::asprintf("[%.2d]", WriterBitNumber(bit, Size));
}

// Registers keep their bytes most significant first, as the number type writes them; a list type gives
// its key least significant first.
bool LittleEndianKind(TRegType Kind)
{
    return Kind == rtList;
}

// A number outside the type's limits (in shown units); the sheet's text is checked before it becomes bytes.
void CheckNumberRange(const TMBRegTypeColItem* Item, const QString& Value)
{
    // Types other than numbers pass unchecked here and are left to their own StrToData.
    const auto* number = dynamic_cast<const TMBRegTypeNumber*>(Item);
    if (!number) return;
    const double value = number->StrToVar(Value).toDouble();
    // The limits are stored unscaled while the sheet holds shown units, so both are multiplied
    // first: limits 10 and 500 with a multiplier of 0.1 allow 1 to 50. qMin and qMax accept a pair
    // stored in reverse order.
    const double low = qMin(number->MinValue, number->MaxValue) * number->Multiplier;
    const double high = qMax(number->MinValue, number->MaxValue) * number->Multiplier;
    // The slack of one part in 1e9 keeps a value equal to a limit from being refused over
    // floating-point rounding. A limit of zero gets no slack. NaN and infinity are refused
    // explicitly, since comparisons with NaN are false and would let it through.
    if (!std::isfinite(value) || value < low - 1e-9 * qAbs(low) || value > high + 1e-9 * qAbs(high))
        throw Exception(QStringLiteral("Value %1 is out of range (%2)").arg(Value, number->ConstraintStr()));
}

// Frees the shared Excel form when the scope ends, on early returns and exceptions as well.
// Declare it right after CreateExcelExport and keep it alive for as long as cells are read or
// written, because the other methods reach the form through ExcelExportInstance.
struct TFreeExcelExport
{
    ~TFreeExcelExport() { KV61::FreeExcelExport(); }
};

} // namespace ufrmKV61_Common_Excel_impl

using namespace ufrmKV61_Common_Excel_impl;

// ------------------------------------------------------------------ hooks

QString TfrmKV61_DevMain::GetRegTypeName(TMBReg* Reg, const QString&, const QString&)
{
    // The default looks at neither text argument. The callers pass the CPU version, and the import
    // also passes the sheet's "$Spec" text, for models whose type names depend on them.
    return Reg ? Reg->RegTypeName() : QString();
}

// ImportFromXLS calls this after a successful import, when the new lines are already in
// fGlobalDataList.
void TfrmKV61_DevMain::LoadAllTextData(TStrings*) {}

void TfrmKV61_DevMain::FillTotalRegList() {}

// Prepare_Export_Captions passes the dictionary to be filled: the key is a register name, or
// "name@bit" for a bit register, and the value has the form "tab|node|-|protection".
void TfrmKV61_DevMain::CollectExportCaptions(TStrStrDictionary*) {}

int TfrmKV61_DevMain::DefineGroupIndex(const QString&)
{
    // Zero means no group: the export writes a group number only when it is above zero and
    // otherwise leaves the cell blank.
    return 0;
}

void TfrmKV61_DevMain::ShowFileSizeAndTime(const QString&) {}

TStrings* TfrmKV61_DevMain::TotalRegs() const
{
    return TotalRegList.get();
}

TStrings* TfrmKV61_DevMain::GlobalDataList() const
{
    return fGlobalDataList.get();
}

// ------------------------------------------------------------------ settings read and ".ust" files

bool TfrmKV61_DevMain::SaveRegsToCompEx(TUstToFile* Transfer, const QString& StatusCol,
                                        const TNotifyEvent& OnComplete, bool AskFile)
{
    // Runs one settings read from the device into TotalRegList. A false result covers a missing
    // transfer or info object, a cancelled file dialog and a read that did not end with mrOk.
    if (!Transfer || !fInfo) return false;
    Transfer->Init(fInfo->GetDevDBCon(), fInfo->GetClient(), fInfo->GetMBTypeInfo());
    Transfer->OnCompleteReadEvent = OnComplete;
    Transfer->DevName = fInfo->DevIdentName();
    Transfer->Ver_PO_CPU = QStringLiteral("v") + fInfo->Get_CPU_Version();
    Transfer->SetColumnName(QStringLiteral("RegData"), QStringLiteral("RegName"), StatusCol, QString());
    // The transfer works on the member list itself, so its lines are there for the completion
    // handlers, which read TotalRegList directly.
    Transfer->SetDataList(TotalRegList.get());
    if (AskFile) {
        TSaveDialog* dialog = Transfer->SaveDialog();
        dialog->SetTitle(QStringLiteral("Сохранить уставки как..."));
        dialog->SetDefaultExt(QStringLiteral(".ust"));
        dialog->SetFilter(QStringLiteral("Уставки|*.ust"));
        const QString folder = fInfo->GetStorageStrValue(cUstFolderKey);
        // The remembered folder may have been deleted or sit on a drive that is gone, so it is
        // used only while it exists.
        dialog->SetInitialDir(!folder.isEmpty() && QDir(folder).exists() ? folder : TKVPaths::DataDir());
        dialog->SetFileName(Transfer->DevName);
        if (!dialog->Execute()) return false;
        fInfo->SetMapStorageStrValue(cUstFolderKey, QFileInfo(dialog->FileName()).absolutePath());
        Transfer->FileName = dialog->FileName();
    } else {
        Transfer->FileName.clear();
    }
    // The transfer runs inside its progress window; a read that did not complete is no result.
    Transfer->frmDataFlow()->ShowModal();
    return Transfer->ModalResult() == mrOk;
}

// Proc takes precedence: when it is given, OnComplete is ignored. The transfer object belongs to
// this call and is destroyed on return, so a handler must not keep the Sender it receives or
// anything reached through it.
bool TfrmKV61_DevMain::SaveRegsToComp(const TNotifyEvent& OnComplete,
                                      const std::function<void(QObject*)>& Proc)
{
    std::unique_ptr<TUstToFile> transfer(CreateUstToFile());
    // Kept in a member because the event binds an object and a method, and SaveRegsToCompEvent
    // needs somewhere to find the function. It has to be set before the window opens.
    SaveRegsToCompProc = Proc;
    const TNotifyEvent done = Proc ? TNotifyEvent(this, &TfrmKV61_DevMain::SaveRegsToCompEvent) : OnComplete;
    return SaveRegsToCompEx(transfer.get(), QStringLiteral("DevSet"), done, false);
}

void TfrmKV61_DevMain::SaveRegsToCompEvent(QObject* Sender)
{
    if (SaveRegsToCompProc) SaveRegsToCompProc(Sender);
}

QString TfrmKV61_DevMain::GetFileDialogTitle(bool Save)
{
    const QString text = ExcelLang(QStringLiteral("DataFlow"), Save ? QStringLiteral("SaveSettingsAs")
                                                                    : QStringLiteral("OpenSettingsFrom"));
    if (!text.isEmpty()) return text;
    return Save ? QStringLiteral("Сохранить настройки как ...")
                : QStringLiteral("Открыть настройки из файла ...");
}

// A remembered file name wins, and Prefix and Ext are then ignored. They matter only until a first
// name has been stored.
QString TfrmKV61_DevMain::GenerateFileName(const QString& Prefix, const QString& Ext)
{
    const QString stored = fInfo ? fInfo->GetStorageStrValue(cExportFileNameKey) : QString();
    if (!stored.isEmpty()) return stored;
    return fInfo ? fInfo->GenerateFileNameEx(Prefix, Ext) : TKVPaths::DataDir() + Prefix + u'.' + Ext;
}

// Shared path of the export and import commands: find a starting name, ask the user, hand the
// chosen file to Proc. A cancelled dialog ends quietly, while a missing dialog or Proc is
// reported.
void TfrmKV61_DevMain::ProcessCustomFile(TFileDialog* Dialog, const std::function<void(const QString&)>& Proc,
                                         const QString& Prefix, bool ShowInfo)
{
    if (!Dialog) {
        TVclUtils::ShowErrorDialog(QStringLiteral("ProcessCustomFile"),
                                   QStringLiteral("File dialog is not created"));
        return;
    }
    if (!Proc) {
        TVclUtils::ShowErrorDialog(QStringLiteral("ProcessCustomFile"),
                                   QStringLiteral("FileName Proc is not assigned"));
        return;
    }
    const QString start =
        Dialog->FileName().isEmpty() ? GenerateFileName(Prefix, Dialog->DefaultExt()) : Dialog->FileName();
    const QString chosen = TFileUtils::GetFileNameByDialog(Dialog, start);
    if (chosen.isEmpty()) return;
    Proc(chosen);
    // Runs whatever the outcome of Proc, which returns nothing, so an override has to cope with a
    // file that was not written.
    if (ShowInfo) ShowFileSizeAndTime(chosen);
}

// ------------------------------------------------------------------ workbook columns

QStringList TfrmKV61_DevMain::GetDevInfoItems()
{
    // The number of lines matters as much as their text: the import derives the first data row and
    // the smallest acceptable sheet from it.
    return StoredLines(KV61::GetDevInfoStorageStr());
}

QString TfrmKV61_DevMain::ExportTypeName()
{
    return ExcelLang(QStringLiteral("Export"), QStringLiteral("LogTypeName"));
}

QStringList TfrmKV61_DevMain::GetDevInfoPageHeaders(const QString& Lang)
{
    // Lang is passed explicitly because the import needs the headers in the sheet's language,
    // which may differ from the one the program is running in.
    const QString text =
        KVLib ? KVLib->LangStrFuncEx(QStringLiteral("DevInfoPage"), QStringLiteral("Headers"), Lang)
              : QString();
    QStringList titles = text.split(u'|');
    // Padded so that each column kind from 0 to ckBinValue has an entry, even when the language
    // text is short or absent.
    while (titles.size() < ckBinValue + 1)
        titles << QString();
    return titles;
}

namespace ufrmKV61_Common_Excel_impl {

// The export's column list: the kind each line names before its "=" (the model's list, else the
// family's).
QStringList ExportColTokens(TKV61Common_Info* Info)
{
    QStringList tokens;
    if (!Info) return tokens;
    // A line that starts with "Index=" gives the token "Index". Position in the result decides the
    // sheet column, so dropping a blank line shifts the later columns left.
    for (const QString& line : StoredLines(Info->GetDevOrLibStrValue(cColOrderKey)))
        if (!line.trimmed().isEmpty()) tokens << line.section(u'=', 0, 0).trimmed();
    return tokens;
}

// An unreadable or non-positive item gets the default width and keeps its place: "80,x,,120" gives
// 80, 100, 100, 120. A blank text gives an empty list, not a list of defaults.
QList<int> StoredColWidths(TKV61Common_Info* Info)
{
    QList<int> widths;
    if (!Info) return widths;
    const QString text = Info->GetDevOrLibStrValue(cColWidthsKey);
    if (text.trimmed().isEmpty()) return widths;
    for (const QString& item : text.split(u',')) {
        bool ok = false;
        const int width = item.trimmed().toInt(&ok);
        widths << (ok && width > 0 ? width : cExcelDefaultColWidth);
    }
    return widths;
}

} // namespace ufrmKV61_Common_Excel_impl

// Positions count from 1 and 0 marks a kind that is not listed, which is how the row writer in
// SaveRegsToExcelEvent reads them.
TColOrders TfrmKV61_DevMain::GetDevInfoPageColOrders()
{
    TColOrders orders{};
    TMiscUtils::FillColOrders(orders, ExportColTokens(fInfo));
    return orders;
}

void TfrmKV61_DevMain::ImportGridColWidths()
{
    if (KV61::TfrmExcelExport* form = KV61::ExcelExportInstance())
        form->ImportGridColWidthsEx(1, StoredColWidths(fInfo));
}

// Orders is indexed by column kind and holds the 1-based place of the name in the stored list, 0
// for a kind not listed. A name of no known kind uses up a place but gets no title or width. The
// result is the number of titles.
int TfrmKV61_DevMain::GetColOrdersAndTitles(TColOrders& Orders, QStringList& Titles, QList<int>& Widths)
{
    Orders.fill(0);
    Titles.clear();
    Widths.clear();
    QStringList names, titles;
    GetColNamesAndTitles(names, titles);
    TQueryList list;
    list.ImportFromStrWithTabs(fInfo ? fInfo->GetStorageStrValue(cColOrderKey) : QString(), true);
    for (int i = 0; i < names.size(); ++i) {
        const int kind = ColumnKindOfName(names[i]);
        if (kind < 0) continue;
        Orders[std::size_t(kind)] = i + 1;
        Titles << titles.value(i);
        TStrings* value = list.FindItemStrings(names[i], false, 0);
        bool ok = false;
        // The stored value has the form "title|width", so "Setting|120" gives 120. A missing,
        // unreadable or non-positive width falls back to the default.
        const int width =
            value && value->Count() > 0 ? value->Get(0).section(u'|', 1, 1).trimmed().toInt(&ok) : 0;
        Widths << (ok && width > 0 ? width : cExcelDefaultColWidth);
    }
    return int(Titles.size());
}

// Names and Titles stay parallel: a name without a stored value gets an empty title instead of
// being left out, so one index serves both lists.
void TfrmKV61_DevMain::GetColNamesAndTitles(QStringList& Names, QStringList& Titles)
{
    Names.clear();
    Titles.clear();
    if (!fInfo) return;
    TQueryList list;
    list.ImportFromStrWithTabs(fInfo->GetStorageStrValue(cColOrderKey), true);
    for (int i = 0; i < list.Count(); ++i) {
        const QString name = list.Get(i).trimmed();
        TStrings* value = list.FindItemStrings(list.Get(i), false, 0);
        Names << name;
        Titles << (value && value->Count() > 0 ? value->Get(0).section(u'|', 0, 0) : QString());
    }
}

void TfrmKV61_DevMain::ExportDeviceInfo(int StartCol)
{
    KV61::TfrmExcelExport* form = KV61::ExcelExportInstance();
    if (!form) return;
    TStringList lines;
    for (const QString& line : GetDevInfoItems())
        lines.Add(line);
    form->ExportDeviceInfoEx(StartCol, &lines, ExportTypeName());
}

// ------------------------------------------------------------------ Excel export

void TfrmKV61_DevMain::Prepare_Export_Captions()
{
    // The captions are collected once per window. The flag is set last, so a collection that
    // throws is started again from an empty dictionary at the next export.
    if (Captions_Ready) return;
    CapRegDic.Clear();
    CollectExportCaptions(&CapRegDic);
    Captions_Ready = true;
}

void TfrmKV61_DevMain::FillRegSorter(QObject* Letter)
{
    // Reset before anything can return early, because callers take a count of zero to mean that
    // there is nothing to export.
    fMBRegsCount = 0;
    RegSorter.Clear();
    TotalRegDic.Clear();
    for (int i = 0; i < TotalRegList->Count(); ++i) {
        const QString line = TotalRegList->Get(i);
        const qsizetype eq = line.indexOf(u'=');
        // The settings line is split at its first "=". Lines without a name are ignored, and for a
        // repeated name the last value stays.
        if (eq > 0) TotalRegDic.AddOrSetValue(line.left(eq), line.mid(eq + 1));
    }
    auto* letter = qobject_cast<TMBLetter*>(Letter);
    if (!letter || !letter->Regs()) return;
    // The caption keys go in along with the letter's registers. They include "name@bit" keys, and
    // the export later asks the sorter for the listed bits of each bit register.
    RegSorter.AddListByArray(*letter->Regs(), CapRegDic.Items().keys(), true);
    fMBRegsCount = RegSorter.Count();
}

void TfrmKV61_DevMain::AddExtraRegItems()
{
    if (!fInfo || !fInfo->DBAutoFill) return;
    TStrings* names = fInfo->DBAutoFill->RegNameList();
    QStringList known;
    // Names may carry a bit suffix, so "A@3" counts as "A" and that register is not added a second
    // time. Each added name also joins the known list, which keeps repeated lines in TotalRegList
    // from adding it twice.
    for (int i = 0; i < names->Count(); ++i)
        known << names->Get(i).section(u'@', 0, 0);
    for (int i = 0; i < TotalRegList->Count(); ++i) {
        const QString name = TotalRegList->Get(i).section(u'=', 0, 0);
        if (!name.isEmpty() && !known.contains(name)) {
            names->Add(name);
            known << name;
        }
    }
}

namespace ufrmKV61_Common_Excel_impl {

// The parts of an export caption "tab|node|-|protection".
struct TExportRowCaptions
{
    // The third part of the caption is skipped when the text is split.
    QString TabSheet, Node, Protection;
};

TExportRowCaptions ExportRowCaptions(const TStrStrDictionary& Dic, const QString& Key)
{
    // An unknown key leaves the text empty and a short caption lacks parts; in both cases the
    // fields concerned come out empty, because value() does not fail on a missing index.
    QString text;
    Dic.TryGetValue(Key, text);
    const QStringList parts = text.split(u'|');
    return {parts.value(0), parts.value(1), parts.value(3)};
}

// The register's bytes from its "$hex" line (last byte first), empty for a text that is no such value.
TBytes UstLineBytes(const QString& Hex)
{
    // A valid text is "$" plus whole pairs of digits, so its length is odd and at least 3. "$0102"
    // has length 5: the loop reads "02" at index 3, then "01" at index 1, and stops before the
    // "$".
    if (!Hex.startsWith(u'$') || Hex.size() < 3 || Hex.size() % 2 == 0) return {};
    bool ok = false;
    TBytes bytes;
    for (qsizetype i = Hex.size() - 2; i >= 1; i -= 2) {
        const int byte = Hex.mid(i, 2).toInt(&ok, 16);
        if (!ok) return {};
        bytes.append(char(byte));
    }
    return bytes;
}

} // namespace ufrmKV61_Common_Excel_impl

// Completion handler of the export read. It must run while the transfer is alive, since the letter
// with the register data is reached through Sender. Success is signalled only by fMBRegsCount
// staying above zero.
void TfrmKV61_DevMain::SaveRegsToExcelEvent(QObject* Sender)
{
    if (TotalRegList->Count() == 0) return;
    // The list opens with a line that belongs to no register. It has to go before the counts are
    // compared: a letter of 120 registers comes with 121 lines.
    TotalRegList->Delete(0);
    auto* fill = qobject_cast<TDBMBRegsAutoFill*>(Sender);
    TMBLetter* letter = fill ? fill->MBLetter() : nullptr;
    const int regCount = letter && letter->Regs() ? letter->Regs()->Count() : 0;
    // A partial read would give a sheet with settings missing, so a count that differs from the
    // letter's ends the export.
    if (TotalRegList->Count() == 0 || TotalRegList->Count() != regCount)
        throw Exception(
            QStringLiteral("SaveRegsToExcelEvent: Bad TotalRegList.Count = %1").arg(TotalRegList->Count()));
    Prepare_Export_Captions();
    // Needs the captions prepared just above, because their keys select and order the registers.
    FillRegSorter(letter);
    KV61::TfrmExcelExport* form = KV61::ExcelExportInstance();
    if (fMBRegsCount == 0 || !form) return;

    // The head: the device block from column 1, then the titles of the listed columns.
    const QStringList tokens = ExportColTokens(fInfo);
    form->ClearAllCells();
    form->SetColsAndRows(int(tokens.size()) + 2, 2);
    ImportGridColWidths();
    form->SetCurrentCell(0, 0);
    ExportDeviceInfo(1);
    TColOrders orders{};
    TMiscUtils::FillColOrders(orders, tokens);
    QStringList titles;
    TfrmExcelExportBase::TranslateHeadersToTitles(
        tokens, GetDevInfoPageHeaders(KVLib ? KVLib->LangIdent() : QString()), orders, titles);
    // Asked for only after the device block is in place, so that the titles go below it.
    int row = form->NextRow();
    form->PutRow(row++, 0, titles);

    TMBTypeInfo* types = fInfo ? fInfo->GetMBTypeInfo() : nullptr;
    const QString cpu = fInfo ? fInfo->Get_CPU_Version() : QString();
    int number = 1;
    QString progress;
    // Cells come in the order of TColumnKind, and orders moves each to its configured column: a
    // kind with order 3 goes to cells[2], a kind with order 0 is left out. The row number grows
    // here, so every bit row gets its own number.
    const auto put = [&](const std::array<QString, ckBinValue + 1>& Cells) {
        QStringList cells(tokens.size());
        for (std::size_t k = 0; k < orders.size(); ++k)
            if (orders[k] > 0 && orders[k] <= cells.size()) cells[orders[k] - 1] = Cells[k];
        form->PutRow(row++, 0, cells);
        ++number;
    };
    for (int i = 0; i < RegSorter.Count(); ++i) {
        TMBReg* reg = RegSorter.GetItemReg(i);
        const QString typeName = GetRegTypeName(reg, cpu, QString());
        TMBRegTypeColItem* item = types && fill ? fill->LoadType(reg->RegType(), typeName, types) : nullptr;
        const int group = DefineGroupIndex(reg->Name());
        const QString groupText = group > 0 ? QString::number(group) : QString();
        const QString caption = reg->Caption();
        // A caption that is empty or starts with "?" keeps the register out of the sheet without
        // using up a row number.
        if (caption.isEmpty() || caption.startsWith(u'?')) continue;
        if (reg->RegType() == rtBin) {
            const auto* bin = dynamic_cast<const TMBRegTypeBin*>(item);
            if (!bin) continue;
            // One row per listed bit. Bit 3 of the register at address 0x102 is written as
            // "0x0102[03]", the text the import later takes apart.
            for (std::uint8_t b : RegSorter.GetBitNums(reg)) {
                const TExportRowCaptions caps =
                    ExportRowCaptions(CapRegDic, reg->Name() + u'@' + QString::number(b));
                const TRegValue bit = bin->BitNumToValue(reg->DataAr(), b, false);
                // A bit without a value gives a blank cell instead of the NoInt marker number.
                const QString value = bit.Int == TRegValue::NoInt ? QString() : QString::number(bit.Int);
                put({QString::number(number),
                     QString::asprintf("0x%.4x[%.2d]", unsigned(reg->Adress()), int(b)), caps.TabSheet,
                     caps.Node, groupText, caps.Protection,
                     QStringLiteral("%1 [%2]").arg(caption, bin->GetBitName(b)), value, bin->BitValues(b),
                     reg->Name(), value});
            }
        } else {
            const TExportRowCaptions caps = ExportRowCaptions(CapRegDic, reg->Name());
            QString hex;
            TotalRegDic.TryGetValue(reg->Name(), hex);
            TRegValue value = types ? types->DataToValue(reg->RegType(), typeName, reg->DataAr(), reg->Name())
                                    : TRegValue();
            // Bytes the type cannot read: those of the settings line, read again.
            if (value.IsCleared() && types)
                value = types->DataToValue(reg->RegType(), typeName, UstLineBytes(hex), reg->Name());
            // A list setting is written as its key number, other kinds as their text. A key that
            // could not be read gives a blank cell.
            const QString text =
                reg->RegType() == rtList
                    ? (value.Int == TRegValue::NoInt ? QString() : QString::number(value.Int))
                    : value.Srt;
            // The caption is cut at its first comma, so "Voltage, V" appears as "Voltage". The
            // last cell shows the raw settings value with "$" replaced by "0x".
            put({QString::number(number), QString::asprintf("0x%.4x", unsigned(reg->Adress())), caps.TabSheet,
                 caps.Node, groupText, caps.Protection, caption.section(u',', 0, 0), text,
                 types ? types->ConstraintStr(reg->RegType(), typeName) : QString(), reg->Name(),
                 QString(hex).replace(u'$', QStringLiteral("0x"))});
        }
        TEventUtils::StrProgressEvent(i + 1, progress, fMBRegsCount, QStringLiteral("0.0"));
        sb->Panel(cExcelProgressPanel)->SetText(progress);
    }
    TEventUtils::StrProgressEvent(0, progress, fMBRegsCount, QStringLiteral("0.0"));
    sb->Panel(cExcelProgressPanel)->SetText(progress);
}

// The result of the read itself is not looked at. The count is zeroed first and set only by the
// completion handler, so a cancelled or failed read gives false. Exceptions end here as well, and
// the caller shows its general failure message.
bool TfrmKV61_DevMain::PrepareXLSExport()
{
    try {
        TotalRegList->Clear();
        fMBRegsCount = 0;
        // The completion runs inside the transfer's window: its error is taken out and reported here.
        std::exception_ptr failure;
        // The empty second argument makes SaveRegsToComp use this event directly. Capturing
        // failure by reference relies on the window being modal: the event has finished before
        // this scope ends.
        SaveRegsToComp(TNotifyEvent([this, &failure](QObject* Sender) {
                           try {
                               SaveRegsToExcelEvent(Sender);
                           } catch (...) {
                               failure = std::current_exception();
                           }
                       }),
                       {});
        if (failure) std::rethrow_exception(failure);
        return fMBRegsCount > 0;
    } catch (...) {
        return false;
    }
}

bool TfrmKV61_DevMain::ExportSettingsToExcel(const QString& FileName)
{
    // Stored before anything can fail, because the failure message names this file.
    fExcelTarget = FileName;
    KV61::TfrmExcelExport* form = KV61::CreateExcelExport();
    TFreeExcelExport freeForm;
    form->Init(fInfo, ExcelLangFunc(), QStringLiteral("ExportSet"), QString());
    if (!PrepareXLSExport()) return false;
    // Fitted to the texts with room for the cell's own margins, so that no value shows cut.
    form->sgData->AutoSizeColumns(cExcelCellPadding);
    // The stored setting says "show" while the form's flag says "hide", hence the inversion. A
    // stored 1 gives HideNextTime false, and the form is shown. Without fInfo it stays hidden
    // unless Ctrl was held.
    form->SetHideNextTime(!fInfo || fInfo->GetStorageIntValue(cShowExportDlgKey) != 1);
    const bool show = !form->HideNextTime() || Ctrl_Down;
    bool done = false;
    try {
        done = form->XLSExport(FileName, show, fInfo ? fInfo->DeviceName() : QString(), -1, 1, false);
    } catch (const Exception&) {
        done = false;
    }
    if (!fInfo) return done;
    // The user's choice in the form is saved even when the export failed; the file name below is
    // saved only on success.
    fInfo->SetMapStorageIntValue(cShowExportDlgKey, form->HideNextTime() ? 0 : 1);
    if (done) {
        ExcelFileName = FileName;
        fInfo->SetMapStorageStrValue(cExportFileNameKey, FileName);
    }
    return done;
}

void TfrmKV61_DevMain::ExportAsXLS()
{
    // Read before the file dialog opens, so it reflects the key at the moment of the command.
    // ExportSettingsToExcel uses it later to force the form to appear.
    Ctrl_Down = KV61::Ctrl_Is_Down();
    std::unique_ptr<TFileDialog> dialog(
        TFileUtils::CreateFileDialogEx(nullptr, QStringLiteral("Excel"), false));
    if (dialog) {
        const QString title = ExcelLang(QStringLiteral("ExportSet"), QStringLiteral("File_Dlg_Caption"));
        if (!title.isEmpty()) dialog->SetTitle(title);
        if (!DevName().isEmpty() && dialog->FileName().isEmpty())
            dialog->SetFileName(GenerateFileName(cSettingsPrefix, dialog->DefaultExt()));
    }
    // A null dialog is passed on as it is, since ProcessCustomFile reports it.
    ProcessCustomFile(
        dialog.get(), [this](const QString& File) { ShowCompleteExportMsg(ExportSettingsToExcel(File)); },
        cSettingsPrefix, true);
}

void TfrmKV61_DevMain::ShowCompleteExportMsg(bool Success)
{
    if (Success) {
        sb->Panel(cExcelProgressPanel)->SetText(ExcelFileName);
        KV61::ShowLangCustomDialog(QStringLiteral("ExportSet"), QStringLiteral("Export_OK_Msg"),
                                   QStringLiteral("Export_Caption"), {QFileInfo(ExcelFileName).fileName()},
                                   dlgInfo);
    } else {
        // Uses fExcelTarget because ExcelFileName still holds the last file that succeeded.
        KV61::ShowLangCustomDialog(QStringLiteral("ExportSet"), QStringLiteral("Export_No_Msg"),
                                   QStringLiteral("Export_Caption"), {fExcelTarget}, dlgError);
    }
}

// ------------------------------------------------------------------ Excel import

void TfrmKV61_DevMain::SetExcelImportResult(TExcelImportError Value)
{
    // Keeps only the latest error, while the set in the next line collects them all. The import
    // decides by the set.
    FExcelImportResult = Value;
    ExcelImportErrors.Include(Value);
}

// XLSImport opens the file and triggers OnAfterOpenXlsFile, which checks the sheet and finds its
// columns. Only a sheet without errors goes on to CompleteXLSImport, which reads the device and
// converts the rows. On success the lines are in fGlobalDataList.
bool TfrmKV61_DevMain::ImportSettingsFromExcel(const QString& FileName)
{
    ExcelImportErrors = TExcelImportErrors();
    fExcelImportAborted = false;
    // The lines of an earlier import never pass for this one's.
    fGlobalDataList->Clear();
    KV61::TfrmExcelExport* form = KV61::CreateExcelExport();
    TFreeExcelExport freeForm;
    form->Init(fInfo, ExcelLangFunc(), QStringLiteral("ImportSet"), QString());
    form->SetProgressEvent({});
    form->SetOnAfterOpenFile(TNotifyEvent(this, &TfrmKV61_DevMain::OnAfterOpenXlsFile));
    form->SetErrorProc([this](TExcelImportErrors Errors) { ShowImportErrors(Errors); });
    form->SetHideNextTime(!fInfo || fInfo->GetStorageIntValue(cShowExportDlgKey) != 1);
    const bool show = !form->HideNextTime() || Ctrl_Down;
    bool result = form->XLSImport(FileName, show);
    // Tested first because the exception behind an abort has already been reported; going on would
    // risk a second message.
    if (fExcelImportAborted) return false;
    if (!ExcelImportErrors.Empty()) {
        // A shown form has reported them through its error procedure.
        if (!show) ShowImportErrors(ExcelImportErrors);
        return false;
    }
    if (fInfo) fInfo->SetMapStorageIntValue(cShowExportDlgKey, form->HideNextTime() ? 0 : 1);
    if (!result) return false;
    if (fInfo) fInfo->SetMapStorageStrValue(cExportFileNameKey, FileName);
    try {
        // Still needs the form, since the rows are read from its cells. The guard above keeps it
        // alive until this method returns.
        result = CompleteXLSImport();
    } catch (const Exception& e) {
        // A value the type refuses: reported, nothing imported.
        fGlobalDataList->Clear();
        HandleException(e);
        return false;
    }
    if (result) ExcelFileName = FileName;
    return result;
}

void TfrmKV61_DevMain::ImportFromXLS()
{
    Ctrl_Down = KV61::Ctrl_Is_Down();
    std::unique_ptr<TFileDialog> dialog(
        TFileUtils::CreateFileDialogEx(nullptr, QStringLiteral("Excel"), true));
    if (dialog) {
        const QString title = ExcelLang(QStringLiteral("ImportSet"), QStringLiteral("File_Dlg_Caption"));
        if (!title.isEmpty()) dialog->SetTitle(title);
        if (dialog->FileName().isEmpty())
            dialog->SetFileName(GenerateFileName(cSettingsPrefix, dialog->DefaultExt()));
    }
    // Nothing further is shown when the import returns false.
    ProcessCustomFile(
        dialog.get(),
        [this](const QString& File) {
            if (ImportSettingsFromExcel(File)) LoadAllTextData(nullptr);
        },
        cSettingsPrefix, true);
}

void TfrmKV61_DevMain::OnAfterOpenXlsFile(QObject*)
{
    KV61::TfrmExcelExport* form = KV61::ExcelExportInstance();
    if (!form) return;
    try {
        form->SetGoodFileValue(false);
        // The device block, the two rows after it and nothing less: with 10 block lines the sheet
        // needs at least 12 rows besides the fixed ones. Shorter sheets never reach the header
        // search.
        const int minRows = int(GetDevInfoItems().size()) + 2;
        form->SetMinRowCount(minRows);
        if (form->sgData->RowCount() - form->sgData->FixedRows() < minRows)
            SetExcelImportResult(errBadRowCount);
        else
            DetectExcelHeadersRow();
    } catch (const Exception& e) {
        // A sheet this program cannot read: reported, nothing imported.
        fExcelImportAborted = true;
        // The exception is handled here because this method runs as an event inside XLSImport. The
        // flag set above carries the outcome to ImportSettingsFromExcel.
        HandleException(e);
    }
}

void TfrmKV61_DevMain::DetectExcelHeadersRow()
{
    // A row number left from an earlier sheet must not pass for this one's.
    ExcelHeadersRow = -1;
    KV61::TfrmExcelExport* form = KV61::ExcelExportInstance();
    if (!form) return;
    int cols = 0, rows = 0;
    form->GetTableSize(cols, rows);
    // The block keeps its labels in column 1 and the values in column 2. A sheet with no language
    // row, or with a blank value there, is taken as "Ru".
    const int languageRow = form->FindRowOfCell(1, 0, rows, QStringLiteral("Language"));
    QString language = languageRow >= 0 ? form->CellValue(2, languageRow).trimmed() : QString();
    if (language.isEmpty()) language = QStringLiteral("Ru");
    const QStringList allowed = KVLib ? KVLib->GetAllowLangNames() : QStringList{QStringLiteral("Ru")};
    // The name comes from the sheet, so it is compared with the library's list before any headers
    // are looked up with it. The exception is caught in OnAfterOpenXlsFile and ends the import.
    if (!allowed.contains(language))
        throw Exception(QStringLiteral("Language %1 is not available").arg(language));
    QStringList names, titles;
    GetColNamesAndTitles(names, titles);
    // Besides the errors this call delivers the header row and the number, value, parameter and
    // address columns, which XLSImportToListEx depends on. The headers are compared in the sheet's
    // own language.
    const TExcelImportErrors errors =
        form->CheckDataStructure(names, GetDevInfoPageHeaders(language), 0, ExcelHeadersRow, ExcelNumberCol,
                                 ExcelValueCol, ExcelParamCol, ExcelAddrCol);
    for (int k = errGood; k <= errNoAddress; ++k)
        if (errors.Contains(TExcelImportError(k))) SetExcelImportResult(TExcelImportError(k));
}

void TfrmKV61_DevMain::ShowImportErrors(TExcelImportErrors Errors)
{
    const QString text =
        TfrmExcelExportBase::ImportErrorTexts(Errors, ExcelLangFunc()).join(QStringLiteral("\r\n"));
    // An error set without texts opens no message.
    if (text.trimmed().isEmpty()) return;
    TfrmAppError::AddError(text, ExcelLang(QStringLiteral("ImportError"), QStringLiteral("AppErrorTitle")),
                           ExcelLang(QStringLiteral("ImportError"), QStringLiteral("AppErrorCaption")));
}

bool TfrmKV61_DevMain::CompleteXLSImport()
{
    TColOrders orders{};
    QStringList titles;
    QList<int> widths;
    GetColOrdersAndTitles(orders, titles, widths);
    return XLSImportToList(GetDevInfoItems(), fGlobalDataList.get(), orders);
}

bool TfrmKV61_DevMain::XLSImportToList(const QStringList& InfoList, TStrings* DataList,
                                       const TColOrders& ColOrders)
{
    // The device is read again even though the values come from the sheet: the letter supplies the
    // registers, their sizes and the current state of the bits the sheet does not list.
    TotalRegList->Clear();
    bool converted = false;
    // The conversion runs inside the transfer's window: its error is taken out and raised here.
    std::exception_ptr failure;
    const bool read = SaveRegsToComp({}, [&](QObject* Sender) {
        try {
            converted = XLSImportToListEx(Sender, InfoList, DataList, ColOrders);
        } catch (...) {
            failure = std::current_exception();
        }
    });
    // Raised only after the modal window has closed, so it reaches the handler in
    // ImportSettingsFromExcel. A conversion that succeeded still counts for nothing if the read
    // was not completed.
    if (failure) std::rethrow_exception(failure);
    return read && converted;
}

bool TfrmKV61_DevMain::XLSImportToListEx(QObject* Sender, const QStringList& InfoList, TStrings* DataList,
                                         const TColOrders&)
{
    // Converts the sheet rows into settings lines. Columns come from the header search, not from
    // the column order argument. The lines are built in a local list and assigned at the very end,
    // so any failure leaves DataList empty.
    if (!DataList) return false;
    DataList->Clear();
    BitWriter.ClearBinData();
    KV61::TfrmExcelExport* form = KV61::ExcelExportInstance();
    auto* fill = qobject_cast<TDBMBRegsAutoFill*>(Sender);
    TMBLetter* letter = fill ? fill->MBLetter() : nullptr;
    TMBRegs* regs = letter ? letter->Regs() : nullptr;
    TMBTypeInfo* types = fInfo ? fInfo->GetMBTypeInfo() : nullptr;
    if (!form || !regs || !types || !fInfo) return false;
    // A missing parameter, value or address column would make the rows unreadable, so the
    // conversion does not start.
    if (ExcelParamCol < 0 || ExcelValueCol < 0 || ExcelAddrCol < 0) return false;

    // Line i of the block sits in row i of the sheet, so the index of the line holding the token
    // is also the row of its value.
    const auto blockRow = [&InfoList](const QString& Token) {
        for (int i = 0; i < InfoList.size(); ++i)
            if (InfoList[i].contains(Token)) return i;
        return -1;
    };
    const int nameRow = blockRow(QStringLiteral("|$DevName"));
    // The name must match exactly, spaces and case included. This keeps settings exported for
    // another device from being imported into this one.
    if (nameRow < 0 || form->CellValue(2, nameRow) != fInfo->DeviceName()) return false;
    const int specRow = blockRow(QStringLiteral("$Spec"));
    const QString spec = specRow >= 0 ? form->CellValue(2, specRow).trimmed() : QString();
    const int cpuRow = blockRow(QStringLiteral("$CPUVer"));
    QString cpu = cpuRow >= 0 ? form->CellValue(2, cpuRow).trimmed() : QString();
    if (cpu.isEmpty()) cpu = fInfo->Get_CPU_Version();

    TStringList lines;
    // The first line identifies the device and is no register: the identity alone, or the
    // identity, "_" and the sheet's "$Spec" value when there is one.
    lines.Add(spec.isEmpty() ? fInfo->DevIdentName() : fInfo->DevIdentName() + u'_' + spec);
    QStringList bitLines;
    int cols = 0, rows = 0;
    form->GetTableSize(cols, rows);
    const int dataRows = rows - form->sgData->FixedRows();
    int line = 0;
    // Starts after the block and the two rows that follow it, at row 12 for a block of 10 lines.
    for (int r = int(InfoList.size()) + 2; r < dataRows; ++r) {
        ++line;
        const QString name = form->CellValue(ExcelParamCol, r).trimmed();
        TMBReg* reg = nullptr;
        // Blank rows and names this device does not have are passed over, not treated as errors.
        if (name.isEmpty() || !regs->TryGetRegByName(name, reg) || !reg) continue;
        const QString value = form->CellValue(ExcelValueCol, r).trimmed();
        if (value.isEmpty()) {
            TVclUtils::ShowErrorDialog(QStringLiteral("Error in TfrmKV61_DevMain.XLSImportToListEx"),
                                       QStringLiteral("Empty value for: Line %1 , RegName %2")
                                           .arg(QString::number(line), u'\'' + name + u'\''));
            // One known register without a value stops the whole import, and nothing of the sheet
            // is taken over.
            return false;
        }
        const int size = reg->CountInByte();
        const QString typeName = GetRegTypeName(reg, cpu, spec);
        if (reg->RegType() == rtBin) {
            // The register's other bits keep what the device holds.
            if (!BitWriter.HasImage(name)) BitWriter.SeedImage(name, reg->DataAr());
            const QString address = WriterBitAddress(form->CellValue(ExcelAddrCol, r).trimmed(), size);
            // The bits of one register are spread over several rows, so its first accepted bit
            // only reserves a line "name=" at this place. The list of names prevents a second such
            // line.
            if (BitWriter.AddBinData(address, name, value, size) && !bitLines.contains(name)) {
                bitLines << name;
                lines.Add(name + u'=');
            }
            continue;
        }
        TMBRegTypeColItem* item = fill->LoadType(reg->RegType(), typeName, types);
        // The size is bounded before it is narrowed to one byte in the StrToData call below.
        if (!item || size <= 0 || size > TMBReg::MaxDataBytes) continue;
        TBytes bytes;
        try {
            // The check comes before the conversion, so that an excessive number is refused
            // instead of being forced into the register's few bytes.
            CheckNumberRange(item, value);
            bytes = item->StrToData(value, std::uint8_t(size));
        } catch (const Exception& e) {
            // Raised again with the register and type names, since the original message does not
            // say which row is at fault.
            throw Exception(QStringLiteral("Error in XLSImportToList: ") + e.Message() +
                            QStringLiteral(" ; RegName: ") + name + QStringLiteral(" ; TypeName: ") +
                            typeName);
        }
        if (bytes.size() != size) continue;
        // A list key 5 in two bytes arrives as 05 00 and is turned into 00 05, the order the other
        // types already deliver.
        if (LittleEndianKind(reg->RegType())) std::reverse(bytes.begin(), bytes.end());
        lines.Add(name + u'=' + TMBLib::ByteArrayToHexStr(bytes, false));
    }
    // Must wait until the loop has ended, because only then are all bits of each register known
    // and the reserved lines ready to receive their values.
    if (BitWriter.Count() > 0) BitWriter.ApplyBinData(&lines);
    DataList->Assign(lines);
    return true;
}
