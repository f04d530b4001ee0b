/*
 * Shows live input and coil states as rows beside a circuit picture that depends on a flags
 * register. The constructor builds the rows and binds indicators and labels to one shared letter
 * and register filler; Init then supplies the client, type information and database connection.
 * KVUpdate, also called when the window is shown, starts a read of all registers. When the letter
 * reports the read done, DBLetterReadAllRegs marks inverted inputs and picks the picture, and
 * SizeMain fits the window to the result.
 */
#include "uKV610GYD_frmCntrl_BV_di.h"

#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "ExtCtrlsExt.h"
#include "Graphics.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "MBRegTypes.h"
#include "StdCtrls.h"
#include "TKVRegImage.h"
#include "TKVRegLable.h"
#include "TMBLib.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uKVImages.h"
#include "uLanguage.h"
#include "uMBLetters.h"

#include <QImage>
#include <QMdiSubWindow>

#include <algorithm>

namespace {

const QString cAddFlags = QStringLiteral("UST_ToAI_AddFags");
constexpr int cSchemeBit = 5;
constexpr int cInvDI46Bit = 6;
constexpr int cInvDI47Bit = 7;
constexpr int cInvertedText = 2517;
constexpr int cRowHeight = 24;
constexpr int cIndicatorSize = 20;
constexpr int cStatusWidth = 230;

// Bit b of the register counted from its first byte; a register too short for it reads as clear.
bool FlagBit(const TMBReg& Reg, int Bit)
{
    const TBytes& data = Reg.DataAr();
    // The length is tested first so that a short register is not read past its end. Bits 5 to 7
    // need one byte, as 7 / 8 is 0; with no data they all read as clear.
    return Bit / 8 < data.size() && TMBLib::BitFromAr(data, Bit, false);
}

} // namespace

namespace KV610GYD {

TfrmCntrl_BV_DI::TfrmCntrl_BV_DI(QObject* AOwner) : TForm(AOwner)
{
    setWindowFlag(Qt::Tool, true);
    SetName(QStringLiteral("frmCntrl_BV_DI"));
    SetCaption(QStringLiteral("frmCntrl_BV_DI"));
    SetColor(clWhite);
    Padding()->SetLeft(5);
    Padding()->SetTop(5);
    Padding()->SetRight(5);
    Padding()->SetBottom(5);
    pnlMain = new TPanel(this);
    pnlMain->SetName(QStringLiteral("pnlMain"));
    pnlMain->SetParent(this);
    pnlMain->SetCaption(QStringLiteral("No data"));
    pnlMain->SetColor(clSkyBlue);
    pnlMain->SetBounds(5, 5, cStatusWidth + 20, cRowHeight * 8 + 15);
    img = new TImage(this);
    img->SetName(QStringLiteral("img"));
    img->SetParent(pnlMain);
    pnlStatus = new TPanel(this);
    pnlStatus->SetName(QStringLiteral("pnlStatus"));
    pnlStatus->SetParent(pnlMain);
    pnlStatus->SetBevelOuter(bvNone);
    pnlStatus->SetCaption(QString());
    pnlStatus->SetColor(clWhite);
    pnlStatus->SetBounds(5, 5, cStatusWidth, cRowHeight * 8);
    DBLetter = new TMBLetterAutoFill(this);
    DBLetter->SetName(QStringLiteral("DBLetter"));
    DBAutoFill = new TDBMBRegsAutoFill(this);
    DBAutoFill->SetName(QStringLiteral("DBAutoFill"));
    DBAutoFill->SetMBLetter(DBLetter);
    DBAutoFill->SetChanelID(-1);
    DBAutoFill->SetChanelIDMask(QStringLiteral("%d"));
    // No row shows this register, so it is added to the list by name. DBLetterReadAllRegs needs it
    // and does nothing when it is absent.
    DBAutoFill->RegNameList()->Add(cAddFlags);
    DBLetter->OnReadAllRegs = [this](TMBLetter* L) { Guarded([&] { DBLetterReadAllRegs(L); }); };

    int tag = 1;
    // The inputs get tags 1 to 5, and the tags decide the final order of the rows.
    for (const char* di : {"DI45", "DI46", "DI47", "DI48", "DI49"})
        AddRow(di, tag++, new TKVRegDI(this), QStringLiteral("MEAS_") + QLatin1String(di));
    AddRow("KL41", 6, new TKVRegKL(this), QStringLiteral("MEAS_KL41"));
    AddRow("KL42", 7, new TKVRegKL(this), QStringLiteral("MEAS_KL42"));
    // Shares tag 7 with the row before it and stays below that row because the sort keeps the
    // order of creation.
    AddRow("MeasAI", 7, new TKVRegDI(this), QStringLiteral("MEAS_AI"));
    SizeMain();
}

TfrmCntrl_BV_DI::~TfrmCntrl_BV_DI()
{
    // The callback captures this window, and the letter is still there when this body runs.
    // Clearing the callback first keeps a late read from reaching members that are already
    // destroyed.
    DBLetter->OnReadAllRegs = nullptr;
}

void TfrmCntrl_BV_DI::AddRow(const char* Name, int Tag, TKVRegImage* Indicator, const QString& RegName)
{
    auto* row = new TPanel(this);
    row->SetName(QStringLiteral("pnl") + QLatin1String(Name));
    row->SetParent(pnlStatus);
    row->SetTag(Tag);
    row->SetBevelOuter(bvNone);
    row->SetCaption(QString());
    // The row is appended to fRows at the end, so the size here is the number of rows already
    // present: the first goes to 0, the third to 2 * 24 = 48.
    row->SetBounds(0, int(fRows.size()) * cRowHeight, cStatusWidth, cRowHeight);
    Indicator->SetName(QLatin1String(Name));
    Indicator->SetParent(row);
    Indicator->SetBounds(2, (cRowHeight - cIndicatorSize) / 2, cIndicatorSize, cIndicatorSize);
    Indicator->SetCenter(true);
    Indicator->SetRegName(RegName);
    // Indicator and label are bound to the same letter, filler and register name, so one read
    // serves both.
    Indicator->SetMBLetterAutoFill(DBLetter);
    Indicator->SetMBRegsAutoFill(DBAutoFill);
    auto* label = new TKVRegLable(this);
    label->SetName(QStringLiteral("lbl") + QLatin1String(Name));
    label->SetParent(row);
    label->SetAutoSize(false);
    label->SetLayout(tlCenter);
    label->SetBounds(cIndicatorSize + 8, 0, cStatusWidth - cIndicatorSize - 10, cRowHeight);
    label->SetShowRegStrValue(false);
    label->SetShowRegCaption(true);
    label->SetCaption(RegName);
    label->SetRegName(RegName);
    label->SetMBLetterAutoFill(DBLetter);
    label->SetMBRegsAutoFill(DBAutoFill);
    fRows.append({row, Indicator, label});
}

// Compares the full register name and returns null when no row has it; SetLabel relies on that.
TKVRegLable* TfrmCntrl_BV_DI::LabelOf(const QString& RegName) const
{
    for (const TRow& r : fRows)
        if (r.Label->RegName() == RegName) return r.Label;
    return nullptr;
}

void TfrmCntrl_BV_DI::Init(TKV610_RootInfo* Info)
{
    // Stored before InitCntrl runs, because that method takes the ident name for the captions from
    // it.
    fInfo = Info;
    if (!Info) return;
    // Must come before FillRegs, which works on the connection and letter that are set up here.
    InitCntrl(Info->GetClient(), Info->GetMBTypeInfo(), Info->GetDevDBCon());
    // The registers once: a second Init (the page's first activation) only rebinds.
    if (!fFilled) {
        DBAutoFill->FillRegs();
        fFilled = true;
    }
    SortPnlStatusByTag();
}

void TfrmCntrl_BV_DI::InitCntrl(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon)
{
    if (fInfo && TKV610_RootInfo::DB_KV610_Connected() && DB_KV610Forms->Lang)
        DB_KV610Forms->Lang->LangLoadFormClassCaptions(fInfo->DevIdentName(), this);
    DBAutoFill->SetDBConnection(DBCon);
    DBLetter->SetClient(MBClient);
    DBLetter->Regs()->SetMBTypeInfo(MBTypeInfo);
}

void TfrmCntrl_BV_DI::SortPnlStatusByTag()
{
    QList<TPanel*> rows;
    for (const TRow& r : std::as_const(fRows)) rows << r.Panel;
    // A stable sort is needed because two rows carry tag 7; with a plain sort they could change
    // places.
    std::stable_sort(rows.begin(), rows.end(), [](TPanel* a, TPanel* b) { return a->Tag() < b->Tag(); });
    int top = 0;
    for (TPanel* row : std::as_const(rows)) {
        row->SetTop(top);
        top += row->Height();
    }
    // Eight rows of 24 end at 192, which gives a height of 207. SizeMain has to follow, as it
    // derives the outer panel from this height.
    pnlStatus->SetHeight(top + 15);
    SizeMain();
}

// Works outwards from the status panel and the picture to the panel, the window and its frame, so
// it is called again whenever one of the first two changes. With a status panel 230 wide and a
// picture 300 wide, the picture starts at 5 + 230 + 10 = 245 and ends at 545, the panel is 550
// wide and the client area 560. With no picture the panel is 250 wide.
void TfrmCntrl_BV_DI::SizeMain()
{
    const int picW = img->Picture()->Empty() ? 0 : img->Picture()->Width();
    const int picH = img->Picture()->Empty() ? 0 : img->Picture()->Height();
    img->SetBounds(pnlStatus->Left() + pnlStatus->Width() + 10, 5, picW, picH);
    pnlMain->SetWidth(pnlStatus->Width() + picW + 20);
    pnlMain->SetHeight(std::max(pnlStatus->Height(), picH) + 15);
    // The window follows its panel (auto-size), and so does its frame in the work area.
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    // The frame's extra size is measured before the window is resized and added to the new size at
    // the end. Measured later, it would mix the old outer size with the new inner one. Outside a
    // work area there is no frame to adjust.
    const QSize frame = sub ? sub->size() - size() : QSize();
    SetClientWidth(pnlMain->Left() + pnlMain->Width() + 5);
    SetClientHeight(pnlMain->Top() + pnlMain->Height() + 5);
    if (sub) sub->resize(size() + frame);
}

void TfrmCntrl_BV_DI::LoadPic(bool Value)
{
    // fPicVaue starts as false, so comparing values alone would skip the first load when the
    // scheme bit is clear. The test for an empty picture lets that load through.
    if (!img->Picture()->Empty() && Value == fPicVaue) return;
    fPicVaue = Value;
    fPicName = Value ? QStringLiteral("Pic_BV_DI_1") : QStringLiteral("Pic_BV_DI_2");
    QImage picture;
    TKVImages::GetResource(&picture, fPicName);
    img->Picture()->SetImage(picture);
    ++fPicLoads;
    // Removes the "No data" text that the constructor put on the panel, now that a picture is
    // there.
    pnlMain->SetCaption(QString());
    SizeMain();
}

void TfrmCntrl_BV_DI::SetLabel(const QString& RegName, bool Inverted)
{
    TKVRegLable* label = LabelOf(RegName);
    const TMBReg* reg = DBLetter->Regs()->GetItemByName(RegName);
    if (!label || !reg) return;
    // The text starts from the register's own caption on each read and not from the label, so the
    // inverted mark does not pile up and goes away once the bit is cleared.
    QString text = reg->Caption();
    if (Inverted && TKV610_RootInfo::DB_KV610_Connected()) text += DB_KV610Forms->getLangValue(cInvertedText);
    label->SetCaption(text);
}

void TfrmCntrl_BV_DI::DBLetterReadAllRegs(TMBLetter* Letter)
{
    TMBRegs* regs = Letter ? Letter->Regs() : nullptr;
    const TMBReg* flags = regs ? regs->GetItemByName(cAddFlags) : nullptr;
    // When the flags register is absent or not of the binary type, the captions and the picture
    // stay as they were.
    if (!flags || flags->RegType() != rtBin) return;
    SetLabel(QStringLiteral("MEAS_DI46"), FlagBit(*flags, cInvDI46Bit));
    SetLabel(QStringLiteral("MEAS_DI47"), FlagBit(*flags, cInvDI47Bit));
    LoadPic(FlagBit(*flags, cSchemeBit));
}

void TfrmCntrl_BV_DI::KVUpdate()
{
    // The results are not used here: they come back through OnReadAllRegs. Before Init has
    // supplied a client the call does nothing, so the window can be shown unbound.
    if (DBLetter->Client()) DBLetter->ReadAllRegs();
}

void TfrmCntrl_BV_DI::showEvent(QShowEvent* Event)
{
    TForm::showEvent(Event);
    Guarded([this] { KVUpdate(); });
}

} // namespace KV610GYD
