/*
 * Builds small windows that mirror device registers, all refreshed along one path: KVUpdate has
 * the window's own letter read its group, and the letter's completion callback runs the virtual
 * AfterRead, where a window redraws whatever is not a lamp. Constructors lay out the rows and name
 * the registers; Init then binds the line and database, merges those names and fills the group, so
 * the rows and fExtraRegs must be complete before Init. Lamps are tied straight to the same letter
 * and fill. The remote control window keeps its command coils in a second letter, apart from the
 * states it reads.
 */
#include "uKV61Y7_frmStatus.h"

#include "ExtCtrls.h"
#include "Graphics.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TKVRegImage.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uKV61Y7_Info.h"
#include "uKV61Y7_ModBusMap.h"
#include "uKV61Y7_frmDIStatus.h"
#include "uKVPassword.h"
#include "uLanguage.h"
#include "uRegExpUtils.h"
#include "ExceptionGuard.h"
#include "uMBLetters.h"

namespace KV61Y7 {

namespace {

// Three cases fall back to Default: no model map, an empty text and the word "Error", which would
// otherwise stand in the window as a caption. With an empty Default, as in TfrmCondition::Init,
// the caller can tell that no text was found.
QString StatusText(const char* Form, const char* Element, const char* Name, const QString& Default)
{
    if (!KV61Y7_ModBusMap) return Default;
    const QString text = KV61Y7_ModBusMap->LangText(QString::fromLatin1(Form), QString::fromLatin1(Element),
                                                    QString::fromLatin1(Name));
    return text.isEmpty() || text == QStringLiteral("Error") ? Default : text;
}

} // namespace

// ---------------------------------------------------------------- base

TfrmStatus::TfrmStatus(QObject* AOwner) : TForm(AOwner)
{
    pnlMain = new TPanel(this);
    pnlMain->SetName(QStringLiteral("pnlMain"));
    pnlMain->SetParent(this);
    pnlMain->SetAlign(alClient);
    pnlMain->SetBevelOuter(bvNone);
    pnlMain->SetCaption(QString());
    DBLetter = new TMBLetterAutoFill(this);
    DBLetter->SetName(QStringLiteral("DBLetter"));
    DBAutoFill = new TDBMBRegsAutoFill(this);
    DBAutoFill->SetName(QStringLiteral("DBAutoFill"));
    DBAutoFill->SetMBLetter(DBLetter);
    DBAutoFill->SetChanelID(-1);
    // The call is virtual, so the derived window's AfterRead runs; windows made of lamps alone
    // inherit the empty one.
    DBLetter->OnReadAllRegs = [this](TMBLetter*) { AfterRead(); };
}

TfrmStatus::~TfrmStatus()
{
    // The letter is owned by the form and still exists when this body runs. A read ending during
    // destruction would otherwise call AfterRead on an object whose derived part is already gone.
    DBLetter->OnReadAllRegs = nullptr;
}

// A null Info still loads the captions but leaves the group unbound, and KVUpdate then does
// nothing. The name list is cleared before it is filled, so a second call replaces the names
// instead of doubling them.
void TfrmStatus::Init(TKV61Y7_Info* Info)
{
    // The window's texts in the program's language, before the replacements rename its rows.
    if (KV61Y7_ModBusMap && KV61Y7_ModBusMap->Lang) KV61Y7_ModBusMap->Lang->LangLoadFormClassCaptions(this);
    fInfo = Info;
    if (!Info) return;
    DBLetter->SetClient(Info->Client);
    DBLetter->Regs()->SetMBTypeInfo(Info->GetMBTypeInfo());
    DBAutoFill->SetDBConnection(Info->GetDevDBCon());
    // A register is named once however many lamps show its bits. The sixteen input lamps give a
    // single MEAS_DI, which with the five configuration names makes six for that window.
    QStringList names;
    for (TKVRegImage* lamp : fRowLamps)
        if (!names.contains(lamp->RegName())) names << lamp->RegName();
    for (const QString& name : fExtraRegs)
        if (!names.contains(name)) names << name;
    DBAutoFill->RegNameList()->Clear();
    for (const QString& name : names)
        DBAutoFill->RegNameList()->Add(name);
    KV61Y7FillEachReg(DBAutoFill);
    ApplyReplacements();
}

// Works on the captions as they stand, so it has to follow the language load in Init, which would
// overwrite its result. Windows that leave fReplaceChild empty, such as the LEDs, keep their
// captions.
void TfrmStatus::ApplyReplacements()
{
    if (fReplaceChild.isEmpty() || !KV61Y7_ModBusMap) return;
    TRegExTaskArray tasks;
    KV61Y7_ModBusMap->LoadRegExpArray(QStringLiteral("GlobalOptions\\DoReplace"),
                                      QStringLiteral("GlobalOptions\\Replacements"), QStringLiteral("Replacements"),
                                      fReplaceChild, tasks);
    if (tasks.isEmpty()) return;
    for (TLabel* lbl : fRowLabels) {
        int count = 0;
        const QString text = ReplaceStrWithTaskArray(lbl->Caption(), tasks, &count);
        // A caption is set again only when some rule matched, so the other rows stay untouched.
        if (count > 0) lbl->SetCaption(text);
    }
}

void TfrmStatus::KVUpdate()
{
    // A hidden window costs no traffic on the line, and a tick that comes while the last read is
    // still running is dropped, not queued, so a slow line does not pile up reads.
    if (!isVisible() || !fInfo || DBLetter->RunActive()) return;
    if (DBLetter->Regs()->Count() == 0) return;
    DBLetter->ReadAllRegs();
}

TMBReg* TfrmStatus::Reg(const QString& Name) const
{
    return DBLetter->Regs()->GetItemByName(Name);
}

// Label and lamp are appended together, so one index finds both through RowLabel and RowLamp, and
// the order of the calls is the row number. Names count from 1: the first row gets lbl1 and img1.
// Column and Row count from 0, so column 1, row 2 at width 250 puts the lamp at x = 256, y = 60.
// The lamp comes in already made because its class decides how the bit is drawn.
TKVRegImage* TfrmStatus::AddLampRow(TKVRegImage* Lamp, const QString& Caption, const QString& RegName, int Bit,
                                    int Column, int Row, int Width)
{
    auto* lbl = new TLabel(this);
    lbl->SetName(QStringLiteral("lbl%1").arg(fRowLabels.size() + 1));
    lbl->SetParent(pnlMain);
    lbl->SetBounds(Column * Width + 34, Row * ChanelHeight + 6, Width - 40, ChanelHeight - 8);
    lbl->SetCaption(Caption);
    Lamp->SetName(QStringLiteral("img%1").arg(fRowLamps.size() + 1));
    Lamp->SetParent(pnlMain);
    Lamp->SetBounds(Column * Width + 6, Row * ChanelHeight + 4, 20, 20);
    Lamp->SetCenter(true);
    Lamp->SetRegName(RegName);
    Lamp->SetIOIndex(Bit);
    Lamp->SetMBLetterAutoFill(DBLetter);
    Lamp->SetMBRegsAutoFill(DBAutoFill);
    fRowLabels << lbl;
    fRowLamps << Lamp;
    return Lamp;
}

void TfrmStatus::SizeToRows(int Columns, int Rows, int Width)
{
    SetClientWidth(Columns * Width);
    SetClientHeight(Rows * ChanelHeight + 2);
}

// ---------------------------------------------------------------- inputs

TfrmDIStatus::TfrmDIStatus(QObject* AOwner) : TfrmStatus(AOwner)
{
    SetName(QStringLiteral("KV61Y7_frmDIStatus"));
    SetCaption(QStringLiteral("Состояние DI"));
    fReplaceChild = QStringLiteral("DI");
    EmptyText = StatusText("TframeDI_cbb", "EmptyText", "Value", QStringLiteral("Не назначен"));
    // Row n shows bit n, so DI 01 is bit 0 and DI 16 is bit 15. AfterRead picks the BCD inputs by
    // these row indexes, so a row inserted here would shift them.
    for (int n = 0; n < 16; ++n)
        AddLampRow(new TKVRegDI(this), QStringLiteral("DI %1").arg(n + 1, 2, 10, QLatin1Char('0')),
                   QStringLiteral("MEAS_DI"), n, 0, n, 110);
    cbbDI05 = new TComboBox(this);
    cbbDI05->SetName(QStringLiteral("cbbDI05"));
    cbbDI05->SetParent(pnlMain);
    cbbDI05->SetStyle(csDropDownList);
    cbbDI05->SetBounds(112, 4 * ChanelHeight + 3, 260, ChanelHeight - 6);
    // n is the row counted from 0 and the name carries n + 1: n = 5 makes lblFunction06 beside DI
    // 06, kept at index 0 of lblFunction.
    for (int n = 5; n <= 8; ++n) {
        auto* lbl = new TLabel(this);
        lbl->SetName(QStringLiteral("lblFunction%1").arg(n + 1, 2, 10, QLatin1Char('0')));
        lbl->SetParent(pnlMain);
        lbl->SetBounds(112, n * ChanelHeight + 6, 260, ChanelHeight - 8);
        lbl->SetCaption(EmptyText);
        lblFunction << lbl;
    }
    auto* bcdCaption = new TLabel(this);
    bcdCaption->SetName(QStringLiteral("lblBCDCaption"));
    bcdCaption->SetParent(pnlMain);
    bcdCaption->SetAutoSize(false);
    bcdCaption->SetWordWrap(true);
    bcdCaption->SetBounds(112, 10 * ChanelHeight + 6, 260, 2 * ChanelHeight - 8);
    bcdCaption->SetCaption(QStringLiteral("Положение привода РПН\nпо BCD матрице:"));
    lblBCD = new TLabel(this);
    lblBCD->SetName(QStringLiteral("lblBCD"));
    lblBCD->SetParent(pnlMain);
    lblBCD->SetBounds(112, 12 * ChanelHeight + 6, 260, ChanelHeight - 8);
    lblBCD->SetCaption(QStringLiteral("-"));
    lblBCD->Font()->SetStyle(TFontStyles(fsBold));
    // These registers have no lamp, so they must be named here to be read with the inputs;
    // AfterRead hands DIShown a lookup by name into this same group.
    fExtraRegs = {QStringLiteral("CONFIG_TimeSet"), QStringLiteral("CONFIG_CntrlChanel"),
                  QStringLiteral("CONFIG_DI6DI7Work"), QStringLiteral("CONFIG_RPNMode"), QStringLiteral("CONFIG_DIKvit")};
    SizeToRows(1, 16, 380);
}

void TfrmDIStatus::Init(TKV61Y7_Info* Info)
{
    TfrmStatus::Init(Info);
    // Drawn once before the first read, so that the list and the function labels are filled as
    // soon as the window is bound.
    AfterRead();
}

void TfrmDIStatus::AfterRead()
{
    const TDIShown shown = DIShown([this](const QString& Name) { return Reg(Name); }, EmptyText);
    // The list is rebuilt after every read, so a choice made in the box returns to the first item.
    cbbDI05->Items()->Clear();
    for (const QString& item : shown.DI05)
        cbbDI05->Items()->Add(item);
    cbbDI05->SetItemIndex(0);
    // One flag covers both inputs: DI 06 and DI 07 show their own names together or the empty text
    // together.
    lblFunction[0]->SetCaption(shown.DI67BitNames ? QStringLiteral("DI 06") : EmptyText);
    lblFunction[1]->SetCaption(shown.DI67BitNames ? QStringLiteral("DI 07") : EmptyText);
    lblFunction[2]->SetCaption(shown.DI08);
    lblFunction[3]->SetCaption(shown.DI09);
    // Rows 9 to 14 are DI 10 to DI 15, so lit[0] is DI 10 and lit[5] is DI 15. Any lamp state
    // other than 1 counts as not lit.
    std::array<bool, 6> lit{};
    for (int i = 0; i < 6; ++i)
        lit[std::size_t(i)] = RowLamp(9 + i) && RowLamp(9 + i)->IOState() == 1;
    lblBCD->SetCaption(BCDPosition(lit));
}

// ---------------------------------------------------------------- relays and LEDs

TfrmKLStatus::TfrmKLStatus(QObject* AOwner) : TfrmStatus(AOwner)
{
    SetName(QStringLiteral("KV61Y7_frmKLStatus"));
    SetCaption(QStringLiteral("Состояние KL"));
    fReplaceChild = QStringLiteral("KL");
    // Four rows to a column: n = 5, which is KL 06, gives column 1, row 1.
    for (int n = 0; n < 8; ++n)
        AddLampRow(new TKVRegKL(this), QStringLiteral("KL %1").arg(n + 1, 2, 10, QLatin1Char('0')),
                   QStringLiteral("MEAS_KL"), n, n / 4, n % 4);
    SizeToRows(2, 4);
}

TfrmVDStatus::TfrmVDStatus(QObject* AOwner) : TfrmStatus(AOwner)
{
    SetName(QStringLiteral("KV61Y7_frmVDStatus"));
    SetCaption(QStringLiteral("Состояние VD"));
    for (int n = 0; n < 18; ++n) {
        auto* lamp = new TKVRegVD(this);
        const bool green = n == 0 || n == 1 || n == 2 || n == 7;
        lamp->SetVDColor(green ? TKVRegVD::VDGreen : TKVRegVD::VDRed);
        // The last two LEDs show input bits: n = 16 takes bit 3 of MEAS_DI and n = 17 bit 2, in
        // falling order. With nine rows to a column, VD 17 lands in column 1, row 7.
        const bool fromDI = n >= 16;
        AddLampRow(lamp, QStringLiteral("VD %1").arg(n + 1, 2, 10, QLatin1Char('0')),
                   fromDI ? QStringLiteral("MEAS_DI") : QStringLiteral("MEAS_VD"), fromDI ? (n == 16 ? 3 : 2) : n,
                   n / 9, n % 9, 130);
    }
    SizeToRows(2, 9, 130);
}

// ---------------------------------------------------------------- position

TfrmRPN::TfrmRPN(QObject* AOwner) : TfrmStatus(AOwner)
{
    SetName(QStringLiteral("KV61Y7_RPN"));
    SetCaption(QStringLiteral("Положение РПН"));
    auto label = [this](const char* Name, int Left, int Top, int Width) {
        auto* l = new TLabel(this);
        l->SetName(QString::fromLatin1(Name));
        l->SetParent(pnlMain);
        l->SetBounds(Left, Top, Width, 22);
        return l;
    };
    lblLogCaption = label("lblLogCaption", 8, 8, 200);
    lblLog = label("lblLog", 212, 8, 60);
    lblPhisCaption = label("lblPhisCaption", 8, 36, 200);
    lblPhis = label("lblPhis", 212, 36, 60);
    for (TLabel* l : {lblLog, lblPhis})
        l->Font()->SetStyle(TFontStyles(fsBold));
    // The window has no lamps, so these two names are its whole group.
    fExtraRegs = {QStringLiteral("MEAS_Log"), QStringLiteral("MEAS_Phis")};
    SetClientWidth(280);
    SetClientHeight(66);
}

void TfrmRPN::AfterRead()
{
    // A register absent from the group gives an empty caption and "-". One that is there but holds
    // fewer than the two bytes of a Modbus register keeps its caption and shows "-", so a missing
    // value is not taken for position 0.
    const auto show = [this](const char* Name, TLabel* Caption, TLabel* Value) {
        TMBReg* reg = Reg(QString::fromLatin1(Name));
        Caption->SetCaption(reg ? reg->Caption() : QString());
        Value->SetCaption(reg && reg->DataAr().size() >= 2 ? reg->ValueStr() : QStringLiteral("-"));
    };
    show("MEAS_Log", lblLogCaption, lblLog);
    show("MEAS_Phis", lblPhisCaption, lblPhis);
}

// ---------------------------------------------------------------- condition

TfrmCondition::TfrmCondition(QObject* AOwner) : TfrmStatus(AOwner)
{
    SetName(QStringLiteral("KV61Y7_frmCondition"));
    SetCaption(QStringLiteral("Состояние"));
    // The order is shared with cRegs in AfterRead: index i is the same group box, list and
    // register in both places.
    static const char* const cCaptions[3] = {"События для квитирования", "Состояние блокировок",
                                             "Состояние устройства"};
    for (int i = 0; i < 3; ++i) {
        grp[i] = new TGroupBox(this);
        grp[i]->SetName(QStringLiteral("grp%1").arg(i + 1));
        grp[i]->SetParent(pnlMain);
        grp[i]->SetBounds(4 + i * 224, 4, 220, 200);
        grp[i]->SetCaption(QString::fromUtf8(cCaptions[i]));
        lst[i] = new TListBox(this);
        lst[i]->SetName(QStringLiteral("lst%1").arg(i + 1));
        lst[i]->SetParent(grp[i]);
        lst[i]->SetAlign(alClient);
    }
    fExtraRegs = {QStringLiteral("MEAS_Reset"), QStringLiteral("MEAS_Block"), QStringLiteral("MEAS_Dev")};
    SetClientWidth(676);
    SetClientHeight(208);
}

void TfrmCondition::Init(TKV61Y7_Info* Info)
{
    TfrmStatus::Init(Info);
    // Follows the base Init, whose language load may set captions too, so the stored item text has
    // the last word.
    SetGroupCaptions(StatusText("TfrmCondition", "GrpCaptionAr", "Items", QString()));
}

void TfrmCondition::SetGroupCaptions(const QString& Text)
{
    if (Text.isEmpty()) return;
    // Empty parts are kept by the split: "a||c" blanks the second caption, while "a|b" leaves the
    // third as it was. Parts beyond the third are ignored.
    const QStringList parts = Text.split(QLatin1Char('|'));
    for (int i = 0; i < 3 && i < parts.size(); ++i)
        grp[i]->SetCaption(parts[i]);
}

void TfrmCondition::AfterRead()
{
    static const char* const cRegs[3] = {"MEAS_Reset", "MEAS_Block", "MEAS_Dev"};
    for (int i = 0; i < 3; ++i) {
        // Cleared on each read, because the list holds the bits set now; without it names would
        // pile up from read to read.
        lst[i]->Items()->Clear();
        for (const QString& name : ConditionList(Reg(QString::fromLatin1(cRegs[i]))))
            lst[i]->Items()->Add(name);
    }
}

// ---------------------------------------------------------------- remote control

TfrmTU::TfrmTU(QObject* AOwner) : TfrmStatus(AOwner)
{
    SetName(QStringLiteral("KV61Y7_frmTU"));
    SetCaption(QStringLiteral("ТУ"));
    fReplaceChild = QStringLiteral("KL");
    // The command coils get their own letter and fill, so KVUpdate, which reads all of DBLetter,
    // does not ask for them along with the states.
    fCmdLetter = new TMBLetterAutoFill(this);
    fCmdLetter->SetName(QStringLiteral("CmdLetter"));
    fCmdFill = new TDBMBRegsAutoFill(this);
    fCmdFill->SetName(QStringLiteral("CmdFill"));
    fCmdFill->SetMBLetter(fCmdLetter);
    fCmdFill->SetChanelID(-1);
    for (int n = 0; n < 2; ++n) {
        AddLampRow(new TKVRegKL(this), QStringLiteral("KL %1").arg(n + 1, 2, 10, QLatin1Char('0')),
                   QStringLiteral("MEAS_KL"), n, 0, n, 160);
        btnKL[n] = new TButton(this);
        btnKL[n]->SetName(QStringLiteral("btnKL%1").arg(n + 1));
        btnKL[n]->SetParent(pnlMain);
        btnKL[n]->SetBounds(164, n * ChanelHeight + 3, 90, ChanelHeight - 6);
        btnKL[n]->SetCaption(QStringLiteral("Вкл."));
        // The name is copied into the handler, since this variable is gone when the button is
        // pressed.
        const QString reg = QStringLiteral("TU_KL%1").arg(n + 1);
        btnKL[n]->SetOnClick(TNotifyEvent([this, reg](QObject*) { Guarded([&] { SendCommand(reg); }); }));
    }
    btnKvit = new TButton(this);
    btnKvit->SetName(QStringLiteral("btnKvit"));
    btnKvit->SetParent(pnlMain);
    btnKvit->SetBounds(6, 2 * ChanelHeight + 6, 248, ChanelHeight - 4);
    btnKvit->SetCaption(QStringLiteral("Квитировать"));
    btnKvit->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([&] { SendCommand(QStringLiteral("TU_Kvit")); }); }));
    // The LED states come with the relay states, in one read.
    fExtraRegs = {QStringLiteral("MEAS_VD")};
    SetClientWidth(260);
    SetClientHeight(3 * ChanelHeight + 10);
}

void TfrmTU::Init(TKV61Y7_Info* Info)
{
    TfrmStatus::Init(Info);
    if (!Info) return;
    fCmdLetter->SetClient(Info->Client);
    fCmdLetter->Regs()->SetMBTypeInfo(Info->GetMBTypeInfo());
    fCmdFill->SetDBConnection(Info->GetDevDBCon());
    // SendCommand looks a command up in this group, so a button for a further coil needs its name
    // here as well.
    for (const char* name : {"TU_KL1", "TU_KL2", "TU_Kvit"})
        fCmdFill->RegNameList()->Add(QString::fromLatin1(name));
    KV61Y7FillEachReg(fCmdFill);
}

// Checks run from cheap to costly: the device, the password object, the coil's presence in the
// group, and only then the password itself, so nobody is asked to type one for a command that
// cannot be sent.
void TfrmTU::SendCommand(const QString& RegName)
{
    // Commands go to a relay on a line only; in emulation they ask nothing and send nothing.
    if (!fInfo || fInfo->Emul()) return;
    if (!fInfo->KVPassword) fInfo->CreateKVPasword();
    TKVPassword* password = fInfo->KVPassword;
    if (!password || !fCmdLetter->Regs()->GetItemByName(RegName)) return;
    // The window may be closed before the password has been read from the device, so the callback
    // holds a weak pointer and gives up when the window is gone.
    const QPointer<TfrmTU> self = this;
    password->UpdatePassword([self, password, RegName] {
        if (!self || !password->EnterPassword()) return;
        // FF 00 is the value with which Modbus function 5 switches a coil on. The bytes are
        // appended one by one because the second is zero and would end a C string.
        TBytes on;
        on.append(char(0xFF));
        on.append(char(0x00));
        self->fCmdLetter->WriteRegByName(RegName, 0, on);
        // Shows the relays' new state without waiting for the next tick; KVUpdate's own conditions
        // still apply, so a read already running makes this one drop out.
        self->KVUpdate();
    });
}

} // namespace KV61Y7
