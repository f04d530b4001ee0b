/*
 * Carries the shared part of the stage pages: a scrolling two-column panel, boxes filled from a
 * family table, change tracking and saving. CommonFirstSteps takes a snapshot of the register
 * names, GroupRegNames resolves table positions against it, and BuildGroup turns the result into
 * controls, so a page needs the snapshot before it builds and sizes the panels last. Edits, and by
 * default finished reads, end in OnControlChange, which sets the save button; a click writes the
 * registers and then updates the page.
 */
#include "uKV61RK5_StageFrame.h"

#include "ExtCtrls.h"
#include "ScrollBox.h"
#include "StdCtrls.h"
#include "TMBLib.h"
#include "TMBRegs.h"
#include "uBasicLibRK5.h"
#include "uDBAutoFill.h"
#include "uKV61RK5_Info.h"
#include "uKV61RK5_ModBusMap.h"
#include "uKVControlsLib.h"
#include "uMBLetters.h"
#include "ufrmKV61RK5_Circle.h"

#include "Exception.h"

#include <QScrollArea>
#include <QWheelEvent>
#include <cmath>

TKV61RK5_StageFrame::TKV61RK5_StageFrame(QObject* AOwner) : TPnlFrame(AOwner)
{
    sbxMain = new TScrollBox(this);
    sbxMain->SetName(QStringLiteral("sbxMain"));
    sbxMain->SetParent(this);
    sbxMain->SetAlign(alClient);
    pnlMain->SetParent(sbxMain);
    // The wheel is caught at the viewport, where eventFilter passes it to wheelEvent, so the
    // scroll step is the page's own.
    sbxMain->ScrollArea()->viewport()->installEventFilter(this);

    pnlAll = new TPanel(this);
    pnlAll->SetName(QStringLiteral("pnlAll"));
    pnlAll->SetParent(pnlMain);
    pnlAll->SetBevelOuter(bvNone);
    pnlAll->SetCaption(QString());
    pnlAll->SetBounds(0, 0, 425, 441);
    pnlAll->SetAlign(alClient);
    pnlLeft = new TPanel(this);
    pnlLeft->SetName(QStringLiteral("pnlLeft"));
    pnlLeft->SetParent(pnlAll);
    pnlLeft->SetBevelOuter(bvNone);
    pnlLeft->SetCaption(QString());
    pnlLeft->SetWidth(249);
    pnlLeft->SetAlign(alLeft);
    pnlRight = new TPanel(this);
    pnlRight->SetName(QStringLiteral("pnlRight"));
    pnlRight->SetParent(pnlAll);
    pnlRight->SetBevelOuter(bvNone);
    pnlRight->SetCaption(QString());
    pnlRight->SetAlign(alClient);
    pnlAll->SetOnResize(TNotifyEvent([this](QObject* Sender) { pnlAllResize(Sender); }));

    // The page's own handlers take the places of the panel page's.
    btnSave->SetOnClick(TNotifyEvent([this](QObject* Sender) { btnSaveClick(Sender); }));
    DBLetter->OnReadAllRegs = [this](TMBLetter* Sender) { DBLetterReadAllRegs(Sender); };
}

TKV61RK5_StageFrame::~TKV61RK5_StageFrame()
{
    // A read answered while the page goes must not reach it.
    DBLetter->OnReadAllRegs = nullptr;
    DiagCircles.clear();
}

void TKV61RK5_StageFrame::Init(TKV61RK5_Info* Info)
{
    // A null Info is stored too, but then nothing is bound and the page is not centred.
    fInfoRK5 = Info;
    if (!Info) return;
    InitFrame(Info->GetClient(), Info->GetMBTypeInfo(), Info->GetDevDBCon());
    Recenter();
}

void TKV61RK5_StageFrame::CommonFirstSteps()
{
    // While fRegList is empty, GroupRegNames skips the table's positions and the boxes get no
    // controls, so this runs before BuildGroup.
    fRegList = TMBLib::ListToStrDynArray(DBAutoFill->RegNameList());
    TMBLib::StrDynArrayToList(DBAutoFill->RegNameList(), fRegList, true);
    DBAutoFill->FillRegs();
}

TStageLangFactor TKV61RK5_StageFrame::LanguageFactor(const TStageFamily& Family, const QString& Lang)
{
    // A language without its own factors takes the English ones rather than a page 0 pixels wide.
    TStageLangFactor english;
    // An exact match returns at once; "Fr" against Ru, Ua and En runs to the end and gets the
    // factors of En. A table without En leaves the default-constructed factor.
    for (const TStageLangFactor& f : Family.Factors) {
        if (f.Lang == Lang) return f;
        if (f.Lang == QLatin1String("En")) english = f;
    }
    return english;
}

QStringList TKV61RK5_StageFrame::GroupRegNames(const TStageGroup& Group) const
{
    QStringList names;
    for (const TStageReg& r : Group.Regs) {
        if (r.Position < 0 || r.Position >= fRegList.size()) continue; // a shorter list in the form
        const QString& name = fRegList.at(r.Position);
        // A position without a mask gives one name. With a mask the two are joined first,
        // "MTZ1_1_KL_UROV" and "[%]|3|3" to "MTZ1_1_KL_UROV[%]|3|3", and what RegNameDecode
        // returns for that is appended.
        if (r.BitMask.isEmpty())
            names << name;
        else
            names << TMBLib::RegNameDecode(name + r.BitMask, QStringLiteral("%"), QStringLiteral("|"),
                                           QStringLiteral("!"), -1, QStringLiteral("%d"));
    }
    return names;
}

// Only the left edge is set here; top, height and width stay with the caller, because they depend
// on the content just created and on the neighbouring boxes.
TGroupBox* TKV61RK5_StageFrame::BuildGroup(const TStageGroup& Group, const TKeyEvent& KeyHandler)
{
    TWinControl* column = Group.RightColumn ? pnlRight : pnlLeft;
    TGroupBox* box = TBasicLibRK5::CreateGBKVControls(GroupPrefix(), Group.Number, column);
    box->SetCaption(TBasicLibRK5::LangText(Group.FormName, Group.ElementName, QStringLiteral("Caption")));
    box->SetLeft(0);
    TBasicLibRK5::AddKVControls(box, GroupRegNames(Group), DBAutoFill, DBLetter, ChangeEvent(), Access(), 10, 10,
                                Group.CntrlWidth, 10, false, KeyHandler);
    return box;
}

int TKV61RK5_StageFrame::ContentWidth(TWinControl* Container)
{
    return TKVControlsLib::MaxWidthAllKVControls(Container, 1.15);
}

int TKV61RK5_StageFrame::ContentHeight(TWinControl* Container)
{
    return TBasicLibRK5::AutoHigth(Container);
}

void TKV61RK5_StageFrame::SizeMainPanel(double WidthFactor)
{
    // In the default rounding mode nearbyint takes halves to the even number: contents of 300 and
    // 203 at a factor of 1.5 give 754.5, so 754.
    pnlMain->SetWidth(int(std::nearbyint(WidthFactor * (ContentWidth(pnlLeft) + ContentWidth(pnlRight)))));
    pnlMain->SetLeft(0);
    // An empty column has no last control, and the index below would be -1.
    if (pnlLeft->ControlCount() == 0)
        throw Exception(TBasicLibRK5::LangText(QStringLiteral("Except_msg"), QStringLiteral("exmsg"),
                                               QStringLiteral("NotComponentControll")));
    TControl* last = pnlLeft->Controls(pnlLeft->ControlCount() - 1);
    pnlMain->SetHeight(last->Top() + last->Height() + pnlBtn->Height() + 20);
}

TNotifyEvent TKV61RK5_StageFrame::ChangeEvent()
{
    return TNotifyEvent([this](QObject* Sender) { OnControlChange(Sender); });
}

void TKV61RK5_StageFrame::OnControlChange(QObject*)
{
    btnSave->SetEnabled(TKVControlsLib::ChekValToSave(pnlMain));
}

void TKV61RK5_StageFrame::btnSaveClick(QObject*)
{
    // The control being edited hands its text over when it loses the focus.
    if (!hasFocus()) setFocus(Qt::OtherFocusReason);
    SaveChange();
    KVUpdate();
}

void TKV61RK5_StageFrame::SaveChange()
{
    TMBRegs* regs = DBLetter->Regs();
    // Binary registers go out in a call of their own, before the list and number registers.
    TBasicLibRK5::WriteBinRegToDev(pnlMain, regs->RegNameAr({rtBin}), TBytes(), 0);
    TKVControlsLib::WriteToDevKVControlWithRegName(pnlMain, regs->RegNameAr({rtList, rtNum}), 0);
}

void TKV61RK5_StageFrame::DBLetterReadAllRegs(TMBLetter*)
{
    OnControlChange(this);
}

void TKV61RK5_StageFrame::pnlAllResize(QObject*)
{
    // This is an integer half: a width of 425 gives 212 on the left, and the client-aligned right
    // panel takes the other 213. A width given to pnlLeft elsewhere lasts only until the next
    // resize.
    pnlLeft->SetWidth(pnlAll->Width() / 2);
}

int TKV61RK5_StageFrame::VertScrollPosition() const
{
    return sbxMain->VertPosition();
}

void TKV61RK5_StageFrame::SetVertScrollPosition(int Value)
{
    sbxMain->SetVertPosition(Value);
}

void TKV61RK5_StageFrame::wheelEvent(QWheelEvent* Event)
{
    // A notch (120) moves the page by 12 pixels.
    SetVertScrollPosition(VertScrollPosition() - Event->angleDelta().y() / 10);
    Event->accept();
}

bool TKV61RK5_StageFrame::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::Wheel && Watched == sbxMain->ScrollArea()->viewport()) {
        wheelEvent(static_cast<QWheelEvent*>(Event));
        // Reporting the event as handled keeps the scroll area from moving by its own step as
        // well.
        return true;
    }
    return TPnlFrame::eventFilter(Watched, Event);
}
