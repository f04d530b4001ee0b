/*
 * Fills two key/value grids from two separate register reads. The device object's letter supplies
 * the order code and the INFO_ versions, while the page's own letter supplies the MB_VERDI pairs.
 * Init ties the page to a device, FirstActive writes the keys and subscribes to the device's
 * reads, KVUpdate asks for fresh data, and the two read handlers write the values. Keys and values
 * come from different methods and meet only by row number, so a change of row order has to be made
 * in all of them.
 */
#include "ufrmDevInfo.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Format.h"
#include "Grids.h"
#include "StdCtrls.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uDBAutoFill.h"
#include "udmComCheck.h"
#include "uDevCode.h"
#include "uKV610_DB_KV610Forms.h"
#include "uKV610_ModBusMap.h"
#include "uKV610_RootInfo.h"
#include "uLanguage.h"
#include "uMBLetters.h"
#include "uProgSettings.h"

namespace {

// Rows 0 to 2 hold the INFO_ versions, 3 to 6 the two MB_VERDI pairs, 7 and 8 the communication
// board.
const int PoVerRows = 9;

// Nothing is fixed, so row 0 and column 0 are ordinary data cells. The grid starts without rows
// and grows through EnsureRows.
TStringGrid* NewKeyValueGrid(QObject* Owner, TWinControl* Parent, const QString& Name)
{
    auto* grid = new TStringGrid(Owner);
    grid->SetName(Name);
    grid->SetParent(Parent);
    grid->SetColCount(2);
    grid->SetFixedCols(0);
    grid->SetFixedRows(0);
    grid->SetRowCount(0);
    grid->SetDefaultRowHeight(22);
    return grid;
}

} // namespace

TfrmDevInfo::TfrmDevInfo(QObject* AOwner) : TfrmPage(AOwner)
{
    SetName(QStringLiteral("frmDevInfo"));
    SetAlign(alClient);
    SetAutoScroll(true);
    pnlMain = new TPanel(this);
    pnlMain->SetName(QStringLiteral("pnlMain"));
    pnlMain->SetParent(this);
    pnlMain->SetBevelOuter(bvNone);
    pnlMain->SetCaption(QString());
    pnlMain->SetBounds(0, 0, 995, 553);

    lblDevVersion = new TLabel(this);
    lblDevVersion->SetName(QStringLiteral("lblDevVersion"));
    lblDevVersion->SetParent(pnlMain);
    lblDevVersion->SetCaption(QStringLiteral("Версия устройства:"));
    lblDevVersion->SetAlign(alTop);
    lblDevVersion->SetVisible(false);

    grpSpec = new TGroupBox(this);
    grpSpec->SetName(QStringLiteral("grpSpec"));
    grpSpec->SetParent(pnlMain);
    grpSpec->SetCaption(QStringLiteral("Расшифровка спецификации:"));
    grpSpec->SetAlign(alTop);
    grpSpec->SetHeight(297);
    lstSpec = NewKeyValueGrid(this, grpSpec, QStringLiteral("lstSpec"));
    lstSpec->SetAlign(alClient);
    // Keys and values are read whole: a default column cuts "Спецификация" and every decoded caption.
    lstSpec->SetColWidths(0, 260);
    lstSpec->SetColWidths(1, 300);

    grpPOVersion = new TGroupBox(this);
    grpPOVersion->SetName(QStringLiteral("grpPOVersion"));
    grpPOVersion->SetParent(pnlMain);
    grpPOVersion->SetCaption(QStringLiteral("Версия ПО:"));
    grpPOVersion->SetBounds(0, 310, 329, 241);
    lstPoVer = NewKeyValueGrid(this, grpPOVersion, QStringLiteral("lstPoVer"));
    lstPoVer->SetAlign(alClient);
    lstPoVer->SetScrollBars(ssNone);
    lstPoVer->SetColWidths(0, 205);
    lstPoVer->SetColWidths(1, 115);

    DBAutoFill = new TDBMBRegsAutoFill(this);
    DBAutoFill->SetName(QStringLiteral("DBAutoFill"));
    DBAutoFill->SetChanelID(-1);
    DBAutoFill->SetChanelIDMask(QStringLiteral("%d"));
    DBLetter = new TMBLetterAutoFill(this);
    DBLetter->SetName(QStringLiteral("DBLetter"));
    DBLetter->SetMaxHole(0);
    DBAutoFill->SetMBLetter(DBLetter);
    DBAutoFill->RegNameList()->Add(QStringLiteral("MB_VERDI12"));
    DBAutoFill->RegNameList()->Add(QStringLiteral("MB_VERDI34"));
    // SplitBoardVersions throws on a malformed value; Guarded stands between that exception and
    // the letter that calls this handler.
    DBLetter->OnReadAllRegs = [this](TMBLetter* Sender) { Guarded([&] { DBLetterReadAllRegs(Sender); }); };

    CodeInfo = new TDevCodeInfo(this);
    // Kept in a field because FirstActive looks the listener up in the device's list and the
    // destructor removes it by the same value.
    fListener = TNotifyEvent([this](QObject* Sender) { Guarded([&] { OnInfoReadAllReg(Sender); }); });
}

TfrmDevInfo::~TfrmDevInfo()
{
    // The listener captures this page, so it must leave the list before the page is gone. fInfo is
    // a QPointer and is null if the device object was destroyed first.
    if (fInfo) fInfo->OnLetterReadAllRegs.removeAll(fListener);
}

// Without a device only the general captions and the version mask are loaded; the letter, the
// database connection and the form storage stay unbound.
void TfrmDevInfo::Init(TKV610_RootInfo* Info)
{
    fInfo = Info;
    if (Info) {
        DBLetter->SetClient(Info->GetClient());
        DBLetter->Regs()->SetMBTypeInfo(Info->GetMBTypeInfo());
        DBAutoFill->SetDBConnection(Info->GetDevDBCon());
        FrmStoreg.Bind(Info->KV610_ModBusMap(), QString::fromLatin1(metaObject()->className()));
    }
    if (DB_KV610_Connected()) {
        DB_KV610Forms->Lang->LangLoadFormCaptions(QStringLiteral("KV610Forms"), QStringLiteral("frmDevInfo"),
                                                  this);
        fVersionMask = DB_KV610Forms->Lang->LangReadStr(
            QStringLiteral("KV610"), QString::fromLatin1(metaObject()->className()),
            QStringLiteral("VersionMask"), QStringLiteral("Value"), QStringLiteral("Error"));
    }
    if (Info) {
        // The key ends in the program language's ident, so the decoding rules are looked up per
        // language. With no rules stored, CodeInfo is not initialised here.
        const QString rules =
            Info->GetMapStorageStrValue(QStringLiteral("KV_Init\\DevCodeInfo_") + ProgLanguage.Ident);
        if (!rules.isEmpty()) CodeInfo->Init(rules);
    }
}

void TfrmDevInfo::FirstActive()
{
    TfrmPage::FirstActive();
    if (fInfo && DB_KV610_Connected())
        DB_KV610Forms->Lang->LangLoadFormClassCaptions(fInfo->DevIdentName(), this);
    // This has to come before the keys are written: RegCaption falls back to this page's letter,
    // and a register missing there would get the key "-".
    if (DBAutoFill->DBConnection()) DBAutoFill->FillRegs();
    // The check prevents a second subscription, which would run the handler twice for each read.
    if (fInfo && !fInfo->OnLetterReadAllRegs.contains(fListener))
        fInfo->OnLetterReadAllRegs.append(fListener);
    EnsureRows(lstPoVer, PoVerRows);
    lstPoVer->SetCells(0, 0, RegCaption(QStringLiteral("INFO_VERCPU")));
    lstPoVer->SetCells(0, 1, RegCaption(QStringLiteral("INFO_VERAI")));
    lstPoVer->SetCells(0, 2, RegCaption(QStringLiteral("INFO_VERPW")));
    // The "%" in a register's caption becomes the board number. Pass 0 writes number 1 to row 3
    // and number 3 to row 5; pass 1 writes 2 to row 4 and 4 to row 6.
    for (int i = 0; i < 2; ++i) {
        lstPoVer->SetCells(
            0, 3 + i,
            RegCaption(QStringLiteral("MB_VERDI12")).replace(QLatin1Char('%'), QString::number(1 + i)));
        lstPoVer->SetCells(
            0, 5 + i,
            RegCaption(QStringLiteral("MB_VERDI34")).replace(QLatin1Char('%'), QString::number(3 + i)));
    }
    InitComCaptions();
    EnsureRows(lstSpec, 1);
    lstSpec->SetCells(0, 0, QStringLiteral("Спецификация"));
}

void TfrmDevInfo::KVUpdate()
{
    if (fInfo) fInfo->GetPoVersion();
    if (DBLetter->Client() && DBLetter->Regs()->Count() > 0) DBLetter->ReadAllRegs();
    // Blanking the value column keeps versions from an earlier read from standing as current ones.
    // The keys in column 0 stay.
    for (int r = 0; r < lstPoVer->RowCount(); ++r)
        lstPoVer->SetCells(1, r, QString());
    const QString ident = fInfo ? fInfo->DevIdentName() : QString();
    // Only a 16-character ident yields a device version, taken from its last two characters: with
    // the mask "v%s" an ident ending in "03" shows "v03". For any other length, or without a mask,
    // the label is hidden.
    if (!fVersionMask.isEmpty() && ident.size() == 16) {
        lblDevVersion->SetCaption(Format(fVersionMask, {ident.right(2)}));
        lblDevVersion->SetVisible(true);
    } else {
        lblDevVersion->SetCaption(QString());
        lblDevVersion->SetVisible(false);
    }
}

void TfrmDevInfo::OnInfoReadAllReg(QObject*)
{
    if (!fInfo) return;
    const QString typeCode = fInfo->Spec();
    EnsureRows(lstSpec, 1);
    lstSpec->SetCells(1, 0, typeCode);
    // The code is set before the loop, which reads the decoded parts from CodeInfo.
    CodeInfo->SetCode(typeCode);
    // Row 0 holds the raw code, so part n, stored at index n - 1, goes to row n. Three parts fill
    // rows 1 to 3.
    for (int n = 1; n <= CodeInfo->NumbersInfo.size(); ++n) {
        const TDevCodeNumberInfo* part = CodeInfo->NumbersInfo[n - 1];
        EnsureRows(lstSpec, n + 1);
        lstSpec->SetCells(0, n, part->Caption);
        lstSpec->SetCells(1, n, part->ValueCaption);
    }
    EnsureRows(lstPoVer, PoVerRows);
    lstPoVer->SetCells(1, 0, RegVersionText(QStringLiteral("INFO_VERCPU")));
    lstPoVer->SetCells(1, 1, RegVersionText(QStringLiteral("INFO_VERAI")));
    lstPoVer->SetCells(1, 2, RegVersionText(QStringLiteral("INFO_VERPW")));
    SetComRows();
}

// The pairs land in rows 3 and 4, then 5 and 6. An exception from the first pair ends the handler
// before the second pair and the communication rows are written.
void TfrmDevInfo::DBLetterReadAllRegs(TMBLetter*)
{
    EnsureRows(lstPoVer, PoVerRows);
    SplitBoardVersions(QStringLiteral("MB_VERDI12"), 3);
    SplitBoardVersions(QStringLiteral("MB_VERDI34"), 5);
    SetComRows();
}

// Expects exactly two parts: "1.02|1.05" with FirstRow 3 puts "1.02" in row 3 and "1.05" in row 4.
// A missing register throws the same exception as a value with one or three parts.
void TfrmDevInfo::SplitBoardVersions(const QString& RegName, int FirstRow)
{
    TMBReg* reg = DBLetter->Regs()->GetItemByName(RegName);
    const QStringList parts = (reg ? reg->ValueStr() : QString()).split(QLatin1Char('|'));
    if (!reg || parts.size() != 2) throw Exception(RegName + QStringLiteral(" value parse error"));
    lstPoVer->SetCells(1, FirstRow, parts[0]);
    lstPoVer->SetCells(1, FirstRow + 1, parts[1]);
}

// The communication board's rows from the device object's board check: its firmware version (with the
// serial number when there is one) and its boot loader's; a named plug-in module wins over both.
void TfrmDevInfo::SetComRows()
{
    // Both read handlers, SetCom_Mod_Name and ComBoardDetected come here, so the rows are rebuilt
    // from the current state whichever of them runs last.
    EnsureRows(lstPoVer, PoVerRows);
    TdmComCheck* check = fInfo ? fInfo->ComCheckInDev.data() : nullptr;
    if (check && check->DezUdivuInDev() == cpidYes) {
        const QString serial = check->SerialNumber();
        // Version "2.10" with serial number "1234" gives "2.10 (1234)"; without a serial number
        // the version stands alone.
        lstPoVer->SetCells(1, 7, serial.isEmpty() ? check->Version()
                                                  : Format(QStringLiteral("%s (%s)"), {check->Version(), serial}));
        lstPoVer->SetCells(1, 8, check->VerPOBootLoad());
    } else {
        lstPoVer->SetCells(1, 7, QStringLiteral("Нет платы"));
    }
    // Written last so that the module name replaces whatever row 7 has just received. Row 8 is not
    // touched by it.
    if (!fCom_Mod_Name.isEmpty()) lstPoVer->SetCells(1, 7, fCom_Mod_Name);
}

// An empty name gives row 7 back to the result of the board check.
void TfrmDevInfo::SetCom_Mod_Name(const QString& Value)
{
    fCom_Mod_Name = Value;
    SetComRows();
}

// The keys of rows 7 and 8 are the captions of the board check's registers; until the device object has
// a board check the rows keep their "-" keys.
void TfrmDevInfo::InitComCaptions()
{
    TdmComCheck* check = fInfo ? fInfo->ComCheckInDev.data() : nullptr;
    if (!check) return;
    EnsureRows(lstPoVer, PoVerRows);
    const auto caption = [check](const QString& Name) {
        TMBReg* reg = check->DBLetter->Regs()->GetItemByName(Name);
        return reg ? reg->Caption() : QStringLiteral("-");
    };
    lstPoVer->SetCells(0, 7, caption(QStringLiteral("COM_Ver")));
    lstPoVer->SetCells(0, 8, caption(QStringLiteral("COM_VerPO_BootLoad")));
}

// FirstActive may have run before the board check existed, leaving rows 7 and 8 without its
// captions, so the keys are set again together with the values.
void TfrmDevInfo::ComBoardDetected()
{
    InitComCaptions();
    SetComRows();
}

// Text that parses as a number from 0 up is a row number: "12" grows the grid to 13 rows and
// writes row 12. Anything else, "-1" included, is compared with the keys exactly; the first match
// takes the value.
void TfrmDevInfo::SetValueIntoVersionTable(const QString& KeyOrNum, const QString& Value)
{
    bool isNumber = false;
    const int row = KeyOrNum.toInt(&isNumber);
    if (isNumber && row >= 0) {
        EnsureRows(lstPoVer, row + 1);
        lstPoVer->SetCells(1, row, Value);
        return;
    }
    for (int r = 0; r < lstPoVer->RowCount(); ++r)
        if (lstPoVer->Cells(0, r) == KeyOrNum) {
            lstPoVer->SetCells(1, r, Value);
            return;
        }
    const int r = lstPoVer->RowCount();
    lstPoVer->SetRowCount(r + 1);
    lstPoVer->SetCells(0, r, KeyOrNum);
    lstPoVer->SetCells(1, r, Value);
}

// The device object's letter is asked first, then this page's own; "-" means that neither has the
// register.
QString TfrmDevInfo::RegCaption(const QString& Name) const
{
    TMBReg* reg = nullptr;
    if (fInfo) reg = fInfo->DBLetter->Regs()->GetItemByName(Name);
    if (!reg) reg = DBLetter->Regs()->GetItemByName(Name);
    return reg ? reg->Caption() : QStringLiteral("-");
}

// Looks only in the device object's letter. A decimal comma becomes a point, so "1,05" reads
// "1.05", and a bare "0" is shown as "0.00".
QString TfrmDevInfo::RegVersionText(const QString& Name) const
{
    TMBReg* reg = fInfo ? fInfo->DBLetter->Regs()->GetItemByName(Name) : nullptr;
    if (!reg) return QStringLiteral("-");
    QString text = reg->ValueStr();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text == u"0" ? QStringLiteral("0.00") : text;
}

// Only adds rows, each with "-" in both columns; existing rows keep their content and a larger
// grid is never cut. Callers can therefore repeat it before any write.
void TfrmDevInfo::EnsureRows(TStringGrid* Grid, int Count)
{
    while (Grid->RowCount() < Count) {
        const int r = Grid->RowCount();
        Grid->SetRowCount(r + 1);
        Grid->SetCells(0, r, QStringLiteral("-"));
        Grid->SetCells(1, r, QStringLiteral("-"));
    }
}

void TfrmDevInfo::resizeEvent(QResizeEvent* event)
{
    TfrmPage::resizeEvent(event);
    // Qt does not support exceptions leaving an event handler, hence the guard. The outer panel is
    // placed before the group inside it.
    Guarded([this] {
        TBasicLib::ControlToCenter(pnlMain, TKVCenter{true, false});
        TBasicLib::ControlToCenter(grpPOVersion, TKVCenter{true, false});
    });
}
