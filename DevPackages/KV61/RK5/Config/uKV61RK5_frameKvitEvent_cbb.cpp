/*
 * Lays out one event line: a bold, centred caption on the left and a drop-down list filling the
 * rest. The constructor makes both controls, Init then ties the caption to a register group and
 * stores the event key in the caption's tag, and FrameResize places the controls on each resize.
 */
#include "uKV61RK5_frameKvitEvent_cbb.h"

#include "StdCtrls.h"
#include "TKVRegLable.h"
#include "uBasicLibRK5.h"

#include <QComboBox>
#include <QFont>
#include <cmath>

namespace {

constexpr int cLabelLeft = 5;
constexpr int cBoxSide = 5;

} // namespace

TfrmRK5KvitEvent_cbb::TfrmRK5KvitEvent_cbb(QObject* AOwner) : TFrame(AOwner)
{
    SetName(QStringLiteral("frmRK5KvitEvent_cbb"));
    resize(451, 38);
    lbl = new TKVRegLable(this);
    lbl->SetName(QStringLiteral("lbl"));
    lbl->SetParent(this);
    lbl->SetBounds(cLabelLeft, 0, 13, 38);
    lbl->SetAutoSize(false);
    lbl->SetAlignment(taCenter);
    lbl->SetLayout(tlCenter);
    QFont font(QStringLiteral("Tahoma"), 11);
    font.setBold(true);
    lbl->setFont(font);
    cbb = new TJvComboBox(this);
    cbb->SetName(QStringLiteral("cbb"));
    cbb->SetParent(this);
    cbb->SetStyle(csDropDownList);
    cbb->SetTabStop(false);
    cbbEmptyText = TBasicLibRK5::LangText(QStringLiteral("TfrmRK5VD_cbb"), QStringLiteral("EmptyText"),
                                          QStringLiteral("Value"));
    FrameResize(this);
}

void TfrmRK5KvitEvent_cbb::Init(TMBLetterAutoFill* DBLetter, TDBMBRegsAutoFill* DBAutoFill, int ChanelHeight,
                                int CurTag)
{
    lbl->SetMBLetterAutoFill(DBLetter);
    lbl->SetMBRegsAutoFill(DBAutoFill);
    // The key has no field of its own: it lives in the label's tag, which GetKey reads back, so
    // the tag must not be put to another use.
    lbl->SetTag(CurTag);
    SetHeight(ChanelHeight);
    cbb->Items()->Clear();
    // A drop-down list shows its placeholder while no item is chosen.
    cbb->ComboBox()->setPlaceholderText(cbbEmptyText);
    cbb->ComboBox()->setCurrentIndex(-1);
    FrameResize(this);
}

int TfrmRK5KvitEvent_cbb::GetKey() const
{
    return int(lbl->Tag());
}

QString TfrmRK5KvitEvent_cbb::Caption() const
{
    return lbl->Caption();
}

void TfrmRK5KvitEvent_cbb::SetCaption(const QString& Value)
{
    lbl->SetCaption(Value);
}

void TfrmRK5KvitEvent_cbb::FrameResize(QObject*)
{
    // Rounded half to even, as the line's layout always did.
    fCbbTop = int(std::nearbyint((Height() - cbb->Height()) / 2.0));
    lbl->SetHeight(Height());
    // The list takes what the caption leaves. At the starting size the caption ends at 5 + 13 =
    // 18, the list begins at 23 and gets 451 - 23 - 5 = 423; in a line too narrow for it the width
    // stops at 0 instead of going negative.
    const int left = lbl->Left() + lbl->Width() + cBoxSide;
    cbb->SetBounds(left, fCbbTop, std::max(0, Width() - left - cBoxSide), cbb->Height());
}

void TfrmRK5KvitEvent_cbb::resizeEvent(QResizeEvent* Event)
{
    TFrame::resizeEvent(Event);
    FrameResize(this);
}
