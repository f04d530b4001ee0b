/*
 * Builds the disconnector box in code beneath the breaker box and ties its two buttons to the
 * relay's command registers. A press goes from btnRELGroupButtonClicked through SendComandREL to
 * WriteCommand, while register replies come in through ApplyReg and end up as a button's image
 * index. That image index is the only place the disconnector state is kept, so the next press
 * depends on the last reply shown. AutoUpdateNames has to list both commands for those replies to
 * be asked for.
 */
#include "uKV610GYD_frmTU.h"

#include "ButtonGroup.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "TMBReg.h"
#include "TStrings.h"
#include "uDBAutoFill.h"

#include <algorithm>

namespace {

const QString cRELOn = QStringLiteral("TU_REL_On");
const QString cRELOff = QStringLiteral("TU_REL_Off");
constexpr int cGroupHeight = 55;
constexpr int cGap = 2;

} // namespace

namespace KV610GYD {

TKV610GYD_frmTU::TKV610GYD_frmTU(QObject* AOwner) : TKV610LNb_frmTU(AOwner)
{
    // Both names join the list here in the constructor, before Init does the binding.
    TStrings* names = DBAutoFill->RegNameList();
    names->Add(cRELOn);
    names->Add(cRELOff);

    // The breaker box keeps only its two buttons; the disconnector's box follows it.
    imgQ->SetVisible(false);
    // Each box is placed from the one above it, so this height must be set before grpREL is
    // placed, and SetFormSize must come last. With grpQ at top 0, grpREL lands at 0 + 55 + 2 = 57
    // and grpKvit at 114.
    grpQ->SetHeight(cGroupHeight);
    btnQGroup->SetTop(18);
    grpREL = new TGroupBox(this);
    grpREL->SetName(QStringLiteral("grpREL"));
    grpREL->SetParent(pnlLeft);
    grpREL->SetCaption(QStringLiteral("Разъеденитель:"));
    grpREL->SetBounds(grpQ->Left(), grpQ->Top() + grpQ->Height() + cGap, grpQ->Width(), cGroupHeight);
    btnRELGroup = new TButtonGroup(this);
    btnRELGroup->SetName(QStringLiteral("btnRELGroup"));
    btnRELGroup->SetParent(grpREL);
    btnRELGroup->SetBounds(btnQGroup->Left(), 18, btnQGroup->Width(), btnQGroup->Height());
    btnRELGroup->SetButtonHeight(btnQGroup->Height());
    btnRELGroup->SetImages(il);
    btnRELGroup->AddItem(QStringLiteral("Откл."));
    btnRELGroup->AddItem(QStringLiteral("Вкл."));
    btnRELGroup->SetButtonWidth(btnRELGroup->Width() / 2);
    btnRELGroup->SetOnButtonClicked(GroupClickEvent(this, [this](int Index) { btnRELGroupButtonClicked(Index); }));
    grpKvit->SetTop(grpREL->Top() + grpREL->Height() + cGap);
    grpOscil->SetTop(grpKvit->Top() + grpKvit->Height() + cGap);
    SetFormSize();
}

void TKV610GYD_frmTU::Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon)
{
    TKV610LNb_frmTU::Init(MBClient, MBTypeInfo, DBCon);
    LoadOffOnCaptions(btnRELGroup);
}

void TKV610GYD_frmTU::SetFormSize()
{
    // The bottom edge of the lowest box plus a margin of 10, not a horizontal position.
    const int left = grpOscil->Top() + grpOscil->Height() + 10;
    SetClientHeight(std::max(left, ClientHeight()));
}

int TKV610GYD_frmTU::GetBtnRELOnOffState(int Index) const
{
    const TGrpButtonItem* item = btnRELGroup->Item(Index);
    return item && item->ImageIndex() > 0 ? item->ImageIndex() : 0;
}

void TKV610GYD_frmTU::SetBtnRELOnOffState(int Index, int Value)
{
    if (TGrpButtonItem* item = btnRELGroup->Item(Index)) item->SetImageIndex(Value);
}

void TKV610GYD_frmTU::btnRELGroupButtonClicked(int Index)
{
    // Only image index 1 counts as on; 0, a missing item or a higher index sends the command as
    // from off.
    SendComandREL(Index, GetBtnRELOnOffState(Index) == 1);
}

void TKV610GYD_frmTU::SendComandREL(int Index, bool State)
{
    // An index outside the two buttons writes nothing; without this test it would fall through to
    // the switch-on register.
    if (Index != 0 && Index != 1) return;
    WriteCommand(Index == 0 ? cRELOff : cRELOn, !State);
}

QStringList TKV610GYD_frmTU::AutoUpdateNames() const
{
    // The relays, both breaker and both disconnector commands and the oscillograph start; the breaker's
    // position word is bound but not asked for, as it has no picture here.
    QStringList names = TKV610LNb_frmTU::AutoUpdateNames();
    names.removeAll(QStringLiteral("STATUS_DI_33_44_RPO"));
    // The position is taken once, before either insert, so the second name pushes the first back:
    // the list reads on, off, TU_OscilStart. Without TU_OscilStart both go to the end, off before
    // on.
    const int at = int(names.indexOf(QStringLiteral("TU_OscilStart")));
    names.insert(at < 0 ? names.size() : at, cRELOff);
    names.insert(at < 0 ? names.size() : at, cRELOn);
    return names;
}

void TKV610GYD_frmTU::ApplyReg(TMBReg* Reg)
{
    const QString& name = Reg->Name();
    if (name != cRELOn && name != cRELOff) return TKV610LNb_frmTU::ApplyReg(Reg);
    // A hidden box keeps its old images. isVisibleTo asks about the box relative to this window,
    // so a window not yet shown does not block the update.
    if (!grpREL->isVisibleTo(this)) return;
    const TBytes& data = Reg->DataAr();
    // The last data byte becomes the image index: data 00 01 for TU_REL_On gives button 1 the
    // index 1, and its next press passes State true. Empty data counts as 0.
    SetBtnRELOnOffState(name == cRELOn ? 1 : 0, data.isEmpty() ? 0 : std::uint8_t(data.back()));
}

} // namespace KV610GYD
