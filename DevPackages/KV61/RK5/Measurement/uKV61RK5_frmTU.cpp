/*
 * Turns button clicks into coil commands, or into changes of the stored relay word in emulation,
 * and shows the relay states read back. FirstActive() fills the registers after Init() has set the
 * connection; reads then end in ReadAllRegsDone(), which stores each relay's state as its button's
 * picture index. SendComandKL() takes that index as the present state and commands the opposite,
 * so a relay has to be read before it can be switched. The oscillograph wait runs on a single-shot
 * timer, with a wait cursor that must be restored exactly once.
 */
#include "uKV61RK5_frmTU.h"

#include "ButtonGroup.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Format.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uBasicLibRK5.h"
#include "uDBAutoFill.h"
#include "uKV61RK5_Info.h"
#include "uKV61RK5_ModBusMap.h"
#include "uKVLib.h"
#include "uLanguage.h"
#include "uMBLetters.h"

#include <QGuiApplication>
#include <QTimer>
#include <cmath>

namespace {

constexpr int cRK5ButtonWidth = 50;
// Builds a two-byte value with the high byte first, the order in which ReadAllRegsDone() joins
// register bytes.
TBytes Word(std::uint8_t Hi, std::uint8_t Lo)
{
    TBytes b(2, '\0');
    b[0] = char(Hi);
    b[1] = char(Lo);
    return b;
}

// Gives an empty string when the device, its map or the language table is absent, so callers need
// no test of their own.
QString ModelText(TKV61RK5_Info* Info, const QString& Form, const QString& Element, const QString& Name)
{
    TKV61RK5_ModBusMap* map = Info ? Info->ModBusMap() : nullptr;
    if (!map || !map->Lang) return QString();
    return map->Lang->LangReadStr(Form, Element, Name);
}

} // namespace

TfrmTURK5::TfrmTURK5(QObject* AOwner) : TKV61_frmTU(AOwner)
{
    SetName(QStringLiteral("frmTURK5"));
    // No breaker on this model.
    grpQ->SetVisible(false);
    btnGroup->SetButtonWidth(cRK5ButtonWidth);
    // Room for five buttons in a row plus six pixels: 50 * 5 + 6 = 256. It has to agree with the
    // column count in GetKLColRowCount().
    pnlRigth->SetWidth(cRK5ButtonWidth * 5 + 6);
    lblOscilInfo->SetCaption(QStringLiteral("Tзаписи: 1 с"));
    lblOscilInfo->SetWidth(140);
    lblOscilRecTime->SetVisible(false);
    lblOscilRecUnit->SetVisible(false);
    tmrOscil = new QTimer(this);
    tmrOscil->setSingleShot(true);
    connect(tmrOscil, &QTimer::timeout, this, [this] { Guarded([this] { OscilWaitDone(); }); });
    // FirstActive() fills the registers from this list, and reads and commands find them by name.
    // A command whose register is absent is dropped by WriteCommand().
    DBAutoFill->RegNameList()->Clear();
    for (const char* n : {"MEAS_KL", "TU_KL%|1|16|2", "TU_Kvit", "TU_Oscil_Start", "Osc_Time_Write"})
        DBAutoFill->RegNameList()->Add(QString::fromLatin1(n));
    DBLetter->OnReadAllRegs = [this](TMBLetter*) { ReadAllRegsDone(); };
    btnKvit->SetOnClick(TNotifyEvent([this](QObject*) { btnKvitClick(); }));
    btnOscilStart->SetOnClick(TNotifyEvent([this](QObject*) { btnOscilStartClick(); }));
    SetKLCountRK5(16);
}

TfrmTURK5::~TfrmTURK5()
{
    // The callback captures this window, so it is cleared before the base destructor runs.
    DBLetter->OnReadAllRegs = nullptr;
}

void TfrmTURK5::GetKLColRowCount(int& Cols, int& Rows)
{
    Cols = 5;
    Rows = 0;
}

void TfrmTURK5::SetKLCountRK5(int N)
{
    if (N == KLCount()) return;
    SetKLCount(N);
    // The family window captions its buttons to their width; these carry just the relay name, no picture.
    for (int i = 0; i < btnGroup->Count(); ++i) {
        // Buttons count from 0 and relays from 1, so the first one reads "KL01".
        btnGroup->Item(i)->SetCaption(Format(QStringLiteral("KL%.2d"), {i + 1}));
        // Index -1 also means "state not known": SendComandKL() sends nothing until a read has set
        // 0 or 1.
        btnGroup->Item(i)->SetImageIndex(-1);
    }
    SetFormSize();
}

// Makes the client area high enough for both the button rows and the group boxes. Rows are rounded
// up, so 16 relays give (16 + 4) / 5 = 4, and one more row height is added as a margin. The title
// height cancels out, leaving the larger of five button heights and the lowest visible box edge
// plus 3.
void TfrmTURK5::SetFormSize()
{
    const int title = TBasicLibRK5::FormTitleBarHeight();
    const int rows = (KLCount() + 4) / 5;
    int left = 0;
    for (TGroupBox* g : {grpKvit, grpOscil})
        if (g->isVisibleTo(this)) left = std::max(left, g->Top() + g->Height());
    SetClientHeight(std::max((rows + 1) * btnGroup->ButtonHeight() + title, left + title + 3) - title);
}

void TfrmTURK5::Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon, TKV61RK5_Info* Info)
{
    fInfoRK5 = Info;
    TKV61RK5_ModBusMap* map = Info ? Info->ModBusMap() : nullptr;
    if (map && map->Lang) map->Lang->LangLoadFormClassCaptions(this);
    DBAutoFill->SetDBConnection(DBCon);
    DBLetter->SetClient(MBClient);
    DBLetter->Regs()->SetMBTypeInfo(MBTypeInfo);
    // The breaker group is hidden: the groups below it close up.
    const int shift = grpKvit->Top() - grpQ->Top();
    if (shift > 0)
        for (TGroupBox* g : {grpKvit, grpOscil})
            g->SetTop(g->Top() - shift);
    SetFormSize();
}

void TfrmTURK5::FirstActive()
{
    if (DBAutoFill->DBConnection()) DBAutoFill->FillRegs();
}

// The recording time is read only here, on an explicit update or after a command; the automatic
// refresh leaves it out.
void TfrmTURK5::KVUpdate()
{
    if (!DBLetter->Client()) return;
    if (DBLetter->Regs()->GetItemByName(QStringLiteral("Osc_Time_Write")))
        DBLetter->ReadRegsByName({QStringLiteral("Osc_Time_Write")});
    KVAutoUpdate();
}

void TfrmTURK5::KVAutoUpdate()
{
    if (!DBLetter->Client() || DBLetter->Regs()->Count() == 0) return;
    QStringList names{QStringLiteral("TU_Oscil_Start")};
    for (int n = 1; n <= 16; ++n)
        names << Format(QStringLiteral("TU_KL%.2d"), {n});
    names << QStringLiteral("MEAS_KL");
    DBLetter->ReadRegsByName(names);
}

// Runs over all registers of the letter, not just those of the last request, and passes over those
// that hold no bytes yet.
void TfrmTURK5::ReadAllRegsDone()
{
    TMBRegs* regs = DBLetter->Regs();
    for (int r = 0; r < regs->Count(); ++r) {
        TMBReg* reg = regs->Items(r);
        if (!reg || reg->CountInByte() == 0) continue;
        const QString& name = reg->Name();
        if (name.contains(QStringLiteral("MEAS_KL"))) {
            // Least significant bit first: relay n is bit n - 1 of the big-endian word.
            std::uint32_t v = 0;
            // At most four bytes fit the 32-bit value. Bytes 00 05 give 5, so KL01 and KL03 show
            // as on and the rest as off.
            for (int i = 0; i < reg->CountInByte() && i < 4; ++i)
                v = v << 8 | reg->GetData(i);
            const int bits = 8 * std::min(4, reg->CountInByte());
            int count = btnGroup->Count();
            for (int j = 0; j < bits; ++j) {
                const bool on = (v >> j) & 1;
                if (j < count) {
                    btnGroup->Item(j)->SetImageIndex(on ? 1 : 0);
                } else {
                    // The first bit without a button raises one error and ends the loop. With 16
                    // buttons and a four-byte register that is bit 16, reported as number 17.
                    Guarded([&] {
                        throw Exception(ModelText(fInfoRK5, QStringLiteral("Except_msg"), QStringLiteral("exmsg"),
                                                  QStringLiteral("eKLName")) +
                                        QString::number(j + 1) + QStringLiteral(")"));
                    });
                    break;
                }
            }
        } else if (name == QLatin1String("TU_Oscil_Start")) {
            // The timer test keeps a read that arrives during the wait from enabling the button
            // early.
            btnOscilStart->SetEnabled(!tmrOscil->isActive() && reg->GetData(reg->CountInByte() - 1) != 1);
        } else if (name == QLatin1String("Osc_Time_Write")) {
            const QString text = regs->RegValueByName(name).Srt;
            lblOscilInfo->SetCaption(
                text.isEmpty()
                    ? Format(ModelText(fInfoRK5, LangForm(), QStringLiteral("TWriteOsc"),
                                       QStringLiteral("EmptyValue")),
                             {QStringLiteral("-")})
                    : Format(ModelText(fInfoRK5, LangForm(), QStringLiteral("TWriteOsc"),
                                       QStringLiteral("NormValue")),
                             {regs->RegValueByName(name).R}));
        }
    }
}

// The flag from the family is ignored; the button's picture decides. A number without a button
// gives -1, which sends nothing.
void TfrmTURK5::SendComandKL(int KLNumber, bool)
{
    TGrpButtonItem* item = btnGroup->Item(KLNumber - 1);
    SendComandKL(KLNumber, item ? item->ImageIndex() : -1);
}

// State is the present state, and the relay is switched to the other one. The closing update reads
// the result back, so the picture follows the data and not the click.
void TfrmTURK5::SendComandKL(int KLNumber, int State)
{
    if (State != 0 && State != 1) return; // not read yet: nothing is sent
    if (fInfoRK5 && fInfoRK5->Emul()) {
        TMBReg* kl = DBLetter->Regs()->GetItemByName(QStringLiteral("MEAS_KL"));
        if (!kl || kl->CountInByte() < 2 || KLNumber < 1 || KLNumber > 16) return;
        std::uint16_t v = std::uint16_t(kl->GetData(0) << 8 | kl->GetData(1));
        const std::uint16_t mask = std::uint16_t(1u << (KLNumber - 1));
        // Only one relay's bit changes in the last word read. With 0x0005 stored, switching on
        // KL02 uses mask 0x0002 and stores 0x0007.
        v = State == 0 ? v | mask : v & ~mask;
        StoreEmulKL(Word(std::uint8_t(v >> 8), std::uint8_t(v)));
    } else {
        WriteCommand(Format(QStringLiteral("TU_KL%.2d"), {KLNumber}), State == 0);
    }
    KVUpdate();
}

void TfrmTURK5::btnKvitClick()
{
    // The emulated acknowledgement replaces the whole word: 0x0080 has only bit 7 set, so KL08
    // shows as on and the other relays as off.
    if (fInfoRK5 && fInfoRK5->Emul()) StoreEmulKL(Word(0x00, 0x80));
    else WriteCommand(QStringLiteral("TU_Kvit"), true);
    KVUpdate();
}

void TfrmTURK5::btnOscilStartClick()
{
    WriteCommand(QStringLiteral("TU_Oscil_Start"), true);
    TMBReg* t = DBLetter->Regs()->GetItemByName(QStringLiteral("Osc_Time_Write"));
    if (!t) return;
    // The recording runs for the relay's recording time; the window waits without holding the program.
    const double seconds = DBLetter->Regs()->RegValueByName(QStringLiteral("Osc_Time_Write")).R;
    // A time of zero, below zero or not finite gives no wait, and the message follows at once. 1.5
    // s gives 1500 ms; the cap of 65535 s keeps the product within an int.
    const double ms = std::isfinite(seconds) && seconds > 0 ? std::min(seconds, 65535.0) * 1000.0 : 0.0;
    // Disabling the button prevents a second start, which would push another override cursor that
    // nothing restores.
    btnOscilStart->SetEnabled(false);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    tmrOscil->start(int(std::min(ms, double(std::numeric_limits<int>::max()))));
}

void TfrmTURK5::OscilWaitDone()
{
    QGuiApplication::restoreOverrideCursor();
    btnOscilStart->SetEnabled(true);
    const QString text = KVLib ? KVLib->LangStrFunc(QStringLiteral("RemoteControl\\OscRunReady")) : QString();
    if (OnOscilReady) OnOscilReady(text);
    else ::MessageBox(text, QString(), MB_ICONINFORMATION);
}

void TfrmTURK5::hideEvent(QHideEvent* event)
{
    // Closing the window cancels the wait.
    if (tmrOscil->isActive()) {
        tmrOscil->stop();
        QGuiApplication::restoreOverrideCursor();
        btnOscilStart->SetEnabled(true);
    }
    TKV61_frmTU::hideEvent(event);
}

void TfrmTURK5::WriteCommand(const QString& RegName, bool On)
{
    if (!DBLetter->Regs()->GetItemByName(RegName)) return;
    // FF 00 switches on and 00 00 switches off, the two values Modbus defines for writing a single
    // coil.
    DBLetter->WriteRegByName(RegName, 0, On ? Word(0xFF, 0x00) : Word(0x00, 0x00));
}

// Stores the complete relay word, so the caller must supply the bits of every relay and not just
// the changed one.
void TfrmTURK5::StoreEmulKL(const TBytes& Data)
{
    TKVLib::DataToDB(QStringLiteral("RegData"), QStringLiteral("RegName"), QStringLiteral("EmulData"),
                     QStringLiteral("MEAS_KL"), Data, DBAutoFill->DBConnection());
}
