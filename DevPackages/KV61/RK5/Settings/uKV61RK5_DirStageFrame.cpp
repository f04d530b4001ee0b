/*
 * Builds the settings page of one directional protection stage: six group boxes in two columns,
 * with a circle diagram inside the sixth that shows the angle sector. The constructor registers
 * the stage's register names, and FirstActive creates the controls, measures them and then
 * attaches the diagram. From then on both an edit of either angle and a completed register read
 * end in UpdateDiagCircleEvent, which redraws the sector. Registers and edits find each other
 * through the shared name prefix.
 */
#include "uKV61RK5_DirStageFrame.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "TMBLib.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uBasicLibRK5.h"
#include "uDBAutoFill.h"
#include "uKVSpinEditRK5.h"
#include "uMBLetters.h"
#include "uProgSettings.h"
#include "ufrmKV61RK5_Circle.h"

#include "Exception.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Zero-based indexes into the family's Groups list, which must hold at least six entries; control
// names count the same groups from 1.
constexpr int Group1 = 0, Group2 = 1, Group3 = 2, Group4 = 3, Group5 = 4, Group6 = 5;

// Rounding and clamping come before the cast so that the conversion stays in range: -45.6 gives
// -46 and 40000 gives 32767.
std::int16_t DirAngle(double Value)
{
    // Beyond a 16-bit angle is out of the diagram's range anyway.
    return std::int16_t(std::clamp(std::nearbyint(Value), -32768.0, 32767.0));
}

} // namespace

TKV61RK5_DirStageFrame::TKV61RK5_DirStageFrame(const QString& Function, int Stage, int Group,
                                               const QStringList& RegNames, QObject* AOwner)
    : TKV61RK5_StageFrame(AOwner), fFunction(Function),
      fPrefix(QStringLiteral("%1%2_%3_").arg(Function).arg(Stage).arg(Group))
{
    // RegNames holds short names. For function "F", stage 2, group 1 the prefix is "F2_1_", so
    // "Maxmumset" is registered as "F2_1_Maxmumset".
    QStringList names;
    for (const QString& n : RegNames) names << fPrefix + n;
    TMBLib::StrDynArrayToList(DBAutoFill->RegNameList(), names, true);
}

TKV61RK5_DirStageFrame::~TKV61RK5_DirStageFrame() = default;

void TKV61RK5_DirStageFrame::FirstActive()
{
    TKV61RK5_StageFrame::FirstActive();
    CommonFirstSteps();
    const TStageFamily& family = StageFamily();
    const TStageLangFactor factor = LanguageFactor(family, ProgLanguage.Ident);
    const TKeyEvent key = KeyHandler();
    // The widest content so far. It is never reset between the columns, so the right column starts
    // from the left one's maximum.
    int m = 0;
    // Builds group i, measures it and gives it its top and height; the width follows per column.
    auto build = [&](int i, int Top, int Height, int ExtraHeight) {
        // A negative Height means the box is sized to its content, so content of 120 with
        // ExtraHeight 10 gives 130; with a given Height, ExtraHeight is ignored.
        TGroupBox* box = BuildGroup(family.Groups.at(i), key);
        box->SetTop(Top);
        box->SetHeight(Height >= 0 ? Height : ContentHeight(box) + ExtraHeight);
        m = std::max(m, ContentWidth(box));
        return box;
    };
    TGroupBox* g1 = BuildGroup(family.Groups.at(Group1), key);
    g1->SetTop(0);
    g1->SetHeight(Group1Height(ContentHeight(g1)));
    m = std::max(m, ContentWidth(g1));
    // Taken before Group1Built runs, so a height changed in that hook would not move the groups
    // placed by h1.
    const int h1 = g1->Height();
    const int w1 = m + factor.ExtraWidth;
    g1->SetWidth(w1);
    Group1Built(g1);
    TGroupBox* g2 = build(Group2, h1, -1, 10);
    g2->SetWidth(w1);
    const int top3 = g2->Top() + g2->Height() + 10;
    TGroupBox* g3 = build(Group3, top3, -1, 10);
    g3->SetWidth(w1);
    // The left panel must be finished first, because the right panel copies its height below.
    pnlLeft->SetHeight(ContentHeight(pnlLeft) + 10);
    pnlLeft->SetWidth(ContentWidth(pnlLeft));

    // The right column lines up with the rows of the left one.
    TGroupBox* g4 = build(Group4, g2->Top(), g2->Height(), 0);
    // By now m covers groups 1 to 4; groups 5 and 6 take this width without widening it.
    const int w2 = m + RightExtraWidth(factor);
    g4->SetWidth(w2);
    TGroupBox* g5 = build(Group5, g3->Top(), g3->Height(), 0);
    g5->SetWidth(w2);
    // Group 6 is built last but stands at the top of the right column, as high as group 1 beside
    // it.
    TGroupBox* g6 = build(Group6, 0, h1, 0);
    g6->SetWidth(w2);
    AddCircleGroup(g6, h1, w2);
    pnlRight->SetHeight(pnlLeft->Height());
    pnlRight->SetWidth(ContentWidth(pnlRight));

    // This needs the angle edits and the circle's box to exist, and the first drawing below needs
    // the circle it creates.
    AddDirectionObjects();
    SizeMainPanel(factor.WidthFactor);
    UpdateDiagCircleEvent(nullptr);
}

void TKV61RK5_DirStageFrame::AddCircleGroup(TGroupBox* Group6, int H1, int W2)
{
    try {
        TGroupBox* box = TBasicLibRK5::CreateGBKVControls(CircleBoxPrefix(), 1, Group6);
        box->SetCaption(TBasicLibRK5::LangText(QStringLiteral("TfrmSettings1Ust"), QStringLiteral("CircleCapt"),
                                               QStringLiteral("Caption")));
        box->SetAlign(alNone);
        // The box is a square in the lower right of group 6. With H1 = 300 and W2 = 500 it gets
        // top 85, height and width 200 and left 290, ending 15 above the group's bottom and 10
        // from its right edge. Height must be set before width, and width before left.
        box->SetTop(H1 / 2 - 65);
        box->SetHeight(H1 / 2 + 50);
        box->SetWidth(box->Height());
        box->SetLeft(W2 - box->Width() - 10);
    } catch (...) {
        // Whatever fails above reaches the caller as this one translated message.
        throw Exception(TBasicLibRK5::LangText(QStringLiteral("Except_msg"), QStringLiteral("exmsg"),
                                               QStringLiteral("eCreateItem")));
    }
}

// Returns null when Below is null, when no control has the name, or when the control is of another
// type, so callers must test the result.
TKVSpinEditRK5* TKV61RK5_DirStageFrame::AngleEdit(TWinControl* Below, const QString& Name) const
{
    if (!Below) return nullptr;
    return qobject_cast<TKVSpinEditRK5*>(
        TBasicLibRK5::FindControlByName(Below, QStringLiteral("sedt") + fPrefix + Name));
}

void TKV61RK5_DirStageFrame::AddDirectionObjects()
{
    // Emptying the list first keeps the new circle at the first position, the one
    // UpdateDiagCircleEvent draws.
    DiagCircles.clear();
    FillDiagCircles();
    TKVSpinEditRK5* angle = AngleEdit(pnlRight, QStringLiteral("Maxmumset"));
    TKVSpinEditRK5* width = AngleEdit(pnlRight, QStringLiteral("Angle_wight"));
    if (!angle || !width) return;
    const TNotifyEvent redraw([this](QObject* Sender) { UpdateDiagCircleEvent(Sender); });
    // The redraw handler ends in OnControlChange, so these two edits still take part in the page's
    // ordinary change handling.
    angle->SetOnChange(redraw);
    width->SetOnChange(redraw);
}

void TKV61RK5_DirStageFrame::FillDiagCircles()
{
    auto* box = findChild<TWinControl*>(CircleBoxPrefix() + QLatin1Char('1'));
    if (!box) return;
    auto* circle = new TfrmKV61RK5_Circle(this);
    circle->SetName(QStringLiteral("DiagCircle1"));
    circle->SetParent(box);
    circle->SetAlign(alNone); // the page places it
    // A client area of 200 by 200 leaves a circle of 155 by 155, with the larger margin at the
    // top.
    circle->SetBounds(15, 30, box->ClientWidth() - 45, box->ClientHeight() - 45);
    circle->Init();
    DiagCircles.append(circle);
}

void TKV61RK5_DirStageFrame::UpdateDiagCircleEvent(QObject* Sender)
{
    // Without the circle or an angle edit (an angle typed other than a number) only the button follows.
    auto* group6 = findChild<TWinControl*>(GroupPrefix() + QLatin1Char('6'));
    // The list entry can be null as well, if the circle has been destroyed in the meantime.
    TfrmKV61RK5_Circle* circle = DiagCircles.isEmpty() ? nullptr : DiagCircles.first().data();
    TKVSpinEditRK5* angle = AngleEdit(group6, QStringLiteral("Maxmumset"));
    TKVSpinEditRK5* width = AngleEdit(group6, QStringLiteral("Angle_wight"));
    if (circle && angle && width) circle->MTZArea(DirAngle(angle->Value()), DirAngle(width->Value()));
    OnControlChange(Sender);
}

void TKV61RK5_DirStageFrame::DBLetterReadAllRegs(TMBLetter* Sender)
{
    TKVSpinEditRK5* angle = AngleEdit(pnlRight, QStringLiteral("Maxmumset"));
    TMBReg* reg = angle && Sender ? Sender->Regs()->GetItemByName(fPrefix + QStringLiteral("Maxmumset")) : nullptr;
    // Two bytes are needed to form the register word; with fewer, the hint keeps its former text.
    if (reg && reg->DataAr().size() >= 2) {
        const TBytes& d = reg->DataAr();
        const int w = TMBLib::ToByteToWord(std::uint8_t(d[0]), std::uint8_t(d[1]));
        // The word is shown as a signed 16-bit angle: 65506 appears as -30. The hint holds the
        // value read, so it stays visible while the edit is being changed.
        angle->SetHint(QString::number(w > 32767 ? w - 65536 : w));
        angle->SetShowHint(true);
    }
    // The redraw runs even when the hint could not be set, so the diagram follows each completed
    // read.
    UpdateDiagCircleEvent(this);
}
