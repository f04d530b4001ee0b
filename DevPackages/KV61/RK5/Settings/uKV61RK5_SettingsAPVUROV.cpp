/*
 * Turns short lists of register names into setting pages sized to their contents. A constructor
 * only stores the names in DBAutoFill; the controls appear in FirstActive, which fills the
 * registers first and then creates controls from the same list. The APV1 page picks registers by
 * their position in that list through its family table, so list order and table belong together.
 * The plain pages take the names as they come and send the button to the panel page's SaveChange.
 */
#include "uKV61RK5_SettingsAPVUROV.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "TMBLib.h"
#include "uBasicLibRK5.h"
#include "uDBAutoFill.h"
#include "uKV61RK5_Info.h"
#include "uKVControlsLib.h"
#include "uMBLetters.h"
#include "uProgSettings.h"

#include <algorithm>
#include <cmath>

namespace {

// The APV1 page's registers by position; the groups refer to them so.
const QStringList Apv1RegisterNames{"Work", "DI_Block", "T_Ready", "T_Work", "ChAPV"};

} // namespace

const TStageFamily& TfrmSettingsAPV1::Family()
{
    // Group 1 leaves out position 1, which group 2 takes with a mask: on the first group's page
    // the name handed on for decoding is "APV1_1_DI_Block[%]|2|15". The table is built on the
    // first call and shared by the pages after that.
    static const TStageFamily family{
        {{"Ru", 50, 1.4}, {"Ua", 50, 1.4}, {"En", 50, 1.4}},
        {
            {1, false, "TfrmConfigDIRK5", "grpBaseTag8", {{0}, {2}, {3}, {4}}, 100},
            {2, true, "TfrmConfigDIRK5", "grpBaseTag0", {{1, "[%]|2|15"}}, 150},
        }};
    return family;
}

TfrmSettingsAPV1::TfrmSettingsAPV1(int Group, QObject* AOwner)
    : TKV61RK5_StageFrame(AOwner), fPrefix(QStringLiteral("APV1_%1_").arg(Group))
{
    QStringList names;
    for (const QString& n : Apv1RegisterNames) names << fPrefix + n;
    TMBLib::StrDynArrayToList(DBAutoFill->RegNameList(), names, true);
}

// The names are stored as given, with no prefix added, so their order has to match the table that
// StageFamily returns.
TfrmSettingsAPV1::TfrmSettingsAPV1(const QString& Prefix, const QStringList& RegNames, QObject* AOwner)
    : TKV61RK5_StageFrame(AOwner), fPrefix(Prefix)
{
    TMBLib::StrDynArrayToList(DBAutoFill->RegNameList(), RegNames, true);
}

void TfrmSettingsAPV1::FirstActive()
{
    TKV61RK5_StageFrame::FirstActive();
    CommonFirstSteps();
    const TStageFamily& family = StageFamily();
    const TStageLangFactor factor = LanguageFactor(family, ProgLanguage.Ident);
    int m = 0;
    // m carries the widest content from the first box over to the second, so the second is never
    // narrower than the first one's content.
    auto build = [&](int i) {
        TGroupBox* box = BuildGroup(family.Groups.at(i), TKeyEvent());
        box->SetTop(0);
        box->SetHeight(ContentHeight(box) + 10);
        m = std::max(m, ContentWidth(box));
        return box;
    };
    TGroupBox* g1 = build(0);
    g1->SetWidth(m + factor.ExtraWidth);
    TGroupBox* g2 = build(1);
    g2->SetLeft(10);
    const int w2 = m + 10;
    g2->SetWidth(w2);
    pnlRight->SetHeight(ContentHeight(pnlRight) + 20);
    pnlLeft->SetWidth(ContentWidth(pnlLeft));
    pnlRight->SetWidth(ContentWidth(pnlRight));

    // The main panel's left edge stays where the page places it.
    pnlMain->SetWidth(int(std::nearbyint(factor.WidthFactor * (ContentWidth(pnlLeft) + ContentWidth(pnlRight)))));
    // The second group alone sets the height: a box 260 high at top 0 and a button strip of 40
    // give 330.
    pnlMain->SetHeight(g2->Top() + g2->Height() + pnlBtn->Height() + 30);
    // Both groups end as wide as the second.
    g1->SetWidth(w2);
}

TfrmSettingsPlainRK5::TfrmSettingsPlainRK5(const QStringList& RegNames, QObject* AOwner) : TPnlFrame(AOwner)
{
    TMBLib::StrDynArrayToList(DBAutoFill->RegNameList(), RegNames, true);
    btnSave->SetOnClick(TNotifyEvent([this](QObject* Sender) { btnSaveClick(Sender); }));
}

void TfrmSettingsPlainRK5::Init(TKV61RK5_Info* Info)
{
    fInfoRK5 = Info;
    if (Info) InitFrame(Info->GetClient(), Info->GetMBTypeInfo(), Info->GetDevDBCon());
}

void TfrmSettingsPlainRK5::FirstActive()
{
    TPnlFrame::FirstActive();
    DBAutoFill->FillRegs();
    QStringList names;
    for (const QString& n : TMBLib::ListToStrDynArray(DBAutoFill->RegNameList()))
        if (!n.isEmpty()) names << n;
    const TControlArray made = TBasicLibRK5::AddKVControls(pnlMain, names, DBAutoFill, DBLetter, ControlChangeEvent(),
                                                           Access(), 10, 10, 100, 10, false, TKeyEvent());
    pnlMain->SetWidth(TKVControlsLib::MaxWidthAllKVControls(pnlMain, 1.15));
    // With no control made there is no last one to measure from, and the panel keeps its height.
    if (made.isEmpty()) return;
    TControl* last = made.last();
    pnlMain->SetHeight(last->Top() + last->Height() + pnlBtn->Height() + 20);
}

void TfrmSettingsPlainRK5::btnSaveClick(QObject*)
{
    // The control being edited hands its text over when it loses the focus.
    if (!hasFocus()) setFocus(Qt::OtherFocusReason);
    SaveChange();
    KVUpdate();
}
