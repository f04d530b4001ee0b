/*
 * Builds the remote control window: an acknowledge button and six rows, each with a relay
 * indicator and an on and an off button. The indicators follow the STATE_KL registers, while the
 * buttons write the separate TU_KL and TU_Kvit registers that Init adds to the same group. A
 * command first passes Accessed, then looks up its register, writes two bytes and requests a new
 * read. Init has to run before a command can find its register, and access depends on the password
 * object found with the info from SetInfo.
 */
#include "uKV24SOLK_frmTU.h"

#include "Buttons.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/Units/uKV61_Password.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TKVRegImage.h"
#include "TMBRegs.h"
#include "uDBAutoFill.h"
#include "uKVLib.h"
#include "uLanguage.h"
#include "uMBLetters.h"

namespace uKV24SOLK_frmTU_impl {

// Has to agree with the range 1 to 6 in the TU_KL name that Init registers; a further row would
// have no register to write.
constexpr int cFrameCount = 6;
constexpr int cFrameStep = 40;

} // namespace uKV24SOLK_frmTU_impl

using namespace uKV24SOLK_frmTU_impl;

TframeTU::TframeTU(QObject* AOwner) : TFrame(AOwner)
{
    SetBounds(0, 0, 220, 40);
    lbl = new TLabel(this);
    lbl->SetName(QStringLiteral("lbl"));
    lbl->SetParent(this);
    lbl->SetAutoSize(false);
    lbl->SetBounds(20, 0, 40, 40);
    lbl->SetLayout(tlCenter);
    lbl->Font()->SetStyle(TFontStyles(fsBold));
    img = new TKVRegKL(this);
    img->SetName(QStringLiteral("img"));
    img->SetParent(this);
    img->SetBounds(62, 1, 25, 38);
    img->SetCenter(true);
    img->SetOnResourceName(QStringLiteral("KLOn"));
    img->SetOffResourceName(QStringLiteral("KLOff"));
    const auto button = [this](const char* Name, const QString& Caption, int Left) {
        auto* b = new TSpeedButton(this);
        b->SetName(QString::fromLatin1(Name));
        b->SetParent(this);
        b->SetCaption(Caption);
        b->SetBounds(Left, 8, 55, 24);
        return b;
    };
    btnOn = button("btnOn", QStringLiteral("Вкл."), 92);
    btnOff = button("btnOff", QStringLiteral("Откл."), 150);
}

void TframeTU::Init(TMBLetterAutoFill* DBLetter, TDBMBRegsAutoFill* DBAutoFill, int ChanelHeight)
{
    img->SetMBLetterAutoFill(DBLetter);
    img->SetMBRegsAutoFill(DBAutoFill);
    SetHeight(ChanelHeight);
}

// ---------------------------------------------------------------------------------------------------

TKV24_SOLK_frmTU::TKV24_SOLK_frmTU(QObject* AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("KV24_SOLK_frmTU"));
    setWindowFlag(Qt::Tool, true);
    SetCaption(QStringLiteral("ТУ"));
    SetHint(QStringLiteral("Телеуправление"));
    DBLetter = new TMBLetterAutoFill(this);
    DBLetter->SetName(QStringLiteral("DBLetter"));
    DBAutoFill = new TDBMBRegsAutoFill(this);
    DBAutoFill->SetName(QStringLiteral("DBAutoFill"));
    DBAutoFill->SetMBLetter(DBLetter);
    DBAutoFill->SetChanelID(-1);

    pnlMain = new TPanel(this);
    pnlMain->SetName(QStringLiteral("pnlMain"));
    pnlMain->SetParent(this);
    pnlMain->SetAlign(alClient);
    pnlMain->SetBevelOuter(bvNone);
    pnlMain->SetCaption(QString());
    btnReset = new TButton(this);
    btnReset->SetName(QStringLiteral("btnReset"));
    btnReset->SetParent(pnlMain);
    btnReset->SetCaption(QStringLiteral("Квитировать"));
    btnReset->SetBounds(20, 8, 180, 25);
    btnReset->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { btnResetClick(); }); }));
    for (int n = 1; n <= cFrameCount; ++n) {
        auto* frame = new TframeTU(this);
        frame->SetName(QStringLiteral("frmTU%1").arg(n));
        frame->SetParent(pnlMain);
        // The first row starts below the button at 8 + 25 + 8 = 41, the second at 81.
        frame->SetTop(btnReset->Top() + btnReset->Height() + 8 + (n - 1) * cFrameStep);
        frame->lbl->SetCaption(QStringLiteral("KL%1").arg(n));
        // Set before the row's Init below connects the indicator to the filler.
        frame->img->SetRegName(QStringLiteral("STATE_KL%1").arg(n));
        // The height of 25 does not last: LayoutFrames sets each row to cFrameStep.
        frame->Init(DBLetter, DBAutoFill, 25);
        // The handler passes on the sender, whose tag tells OutputCommand which output is meant.
        // Guarded takes the exception thrown when the register is missing.
        frame->btnOn->SetOnClick(
            TNotifyEvent([this](QObject* Sender) { Guarded([&] { OutputCommand(Sender, 0xFF); }); }));
        frame->btnOff->SetOnClick(
            TNotifyEvent([this](QObject* Sender) { Guarded([&] { OutputCommand(Sender, 0x00); }); }));
        Frames << frame;
    }
    // Also numbers the buttons; until this runs their tags do not identify an output.
    LayoutFrames();
}

void TKV24_SOLK_frmTU::Init(TMBClient* Client, TMBTypeInfo* TypeInfo, TFDConnection* DBCon)
{
    if (KVLib && KVLib->Lang())
        KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KV61Forms"), QStringLiteral("frmTU"), this);
    if (KV61::KV61_Lib) {
        QList<QObject*> components = findChildren<QObject*>();
        // findChildren does not return the form itself, so it is added for its own caption to be
        // translated.
        components << this;
        for (QObject* c : std::as_const(components)) {
            const QString caption = c->property("Caption").toString();
            // An object without a Caption property yields an empty string too, so this one test
            // skips it as well.
            if (!caption.isEmpty())
                c->setProperty("Caption", KV61::KV61_Lib->GetLangPropValue(QStringLiteral("Caption"), caption));
        }
    }
    DBAutoFill->SetDBConnection(DBCon);
    DBLetter->SetClient(Client);
    DBLetter->Regs()->SetMBTypeInfo(TypeInfo);
    // No control names the command registers, so they are listed by hand, before FillRegs creates
    // the registers.
    DBAutoFill->RegNameList()->Add(QStringLiteral("TU_Kvit"));
    // The pattern covers TU_KL1 to TU_KL6, the names OutputCommand builds from the button tags.
    DBAutoFill->RegNameList()->Add(QStringLiteral("TU_KL%|1|6"));
    DBAutoFill->FillRegs();
    KVUpdate();
}

void TKV24_SOLK_frmTU::SetInfo(TKV61Common_Info* Info)
{
    // Stored before GetKVPassword runs, because the password object is looked up with fInfo.
    fInfo = Info;
    if (TKV61_Password* password = GetKVPassword()) password->UpdatePassword({});
}

int TKV24_SOLK_frmTU::GetKVPasswordKey()
{
    return 1;
}

TKV61_Password* TKV24_SOLK_frmTU::GetKVPassword()
{
    return KV61::GetPasswordObjByPage(this, fInfo);
}

void TKV24_SOLK_frmTU::KVUpdate()
{
    if (DBLetter->Client()) DBLetter->ReadAllRegs();
}

void TKV24_SOLK_frmTU::LayoutFrames()
{
    // 25 + 260 = 285 leaves room for the six rows, which end at 41 + 6 * 40 = 281.
    pnlMain->SetClientHeight(btnReset->Height() + 260);
    pnlMain->SetClientWidth(220);
    SetClientWidth(220);
    SetClientHeight(btnReset->Height() + 260);
    int top = -1;
    for (int k = 1; k <= Frames.size(); ++k) {
        TframeTU* frame = Frames[k - 1];
        // The first row keeps its top and the others follow from it in steps of 40: 41, 81, up to
        // 241 for the sixth.
        top = k == 1 ? frame->Top() : top + cFrameStep;
        frame->SetBounds(frame->Left(), top, frame->Width(), cFrameStep);
        // The tag is the output number, counted from 1, and becomes the end of the register name.
        frame->btnOn->SetTag(k);
        frame->btnOff->SetTag(k);
    }
}

void TKV24_SOLK_frmTU::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    Guarded([this] { LayoutFrames(); });
}

bool TKV24_SOLK_frmTU::Accessed()
{
    // Granted access is remembered, so later commands skip the check. A refusal is not, so the
    // next click asks again; without a password object the answer is no.
    if (IsAccessed) return true;
    TKV61_Password* password = GetKVPassword();
    if (!password || !password->CheckAccess()) return false;
    IsAccessed = true;
    return true;
}

void TKV24_SOLK_frmTU::OutputCommand(QObject* Sender, std::uint8_t Value)
{
    if (!Accessed()) return;
    auto* button = qobject_cast<TSpeedButton*>(Sender);
    if (!button) return;
    const QString name = QStringLiteral("TU_KL") + QString::number(button->Tag());
    TMBReg* reg = DBLetter->Regs()->GetItemByName(name);
    // Thrown rather than ignored, so a command that cannot be sent does not look as if it had been
    // carried out.
    if (!reg) throw Exception(QStringLiteral("Reg not found: ") + name);
    TBytes data(2, '\0');
    // Only the first byte carries the command and the second stays 0: on is sent as FF 00, off as
    // 00 00.
    data[0] = char(Value);
    DBLetter->WriteReg(reg, 0, data);
    // Reads the group again, so the indicator follows the state the device reports and not the
    // button pressed.
    KVUpdate();
}

void TKV24_SOLK_frmTU::btnResetClick()
{
    if (!Accessed()) return;
    TMBReg* reg = DBLetter->Regs()->GetItemByName(QStringLiteral("TU_Kvit"));
    if (!reg) throw Exception(QStringLiteral("Reg not found: 'TU_Kvit'"));
    // The same two bytes as an on command; there is no matching off write for the acknowledgement.
    DBLetter->WriteReg(reg, 0, TBytes::fromHex("FF00"));
    KVUpdate();
}
