/*
 * Lays out the OBR pages from a table of five groups, two boxes on the left and three on the
 * right. The constructors store the register names in DBAutoFill, and FirstActive reads them back
 * through CommonFirstSteps before it builds the boxes, because the table refers to registers by
 * their position in that list. Within a column the boxes are created from top to bottom, since
 * tops and widths depend on the boxes before them.
 */
#include "uKV61RK5_SettingsOBR.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "TMBLib.h"
#include "uDBAutoFill.h"
#include "uProgSettings.h"

#include <algorithm>

namespace {

// The page's registers by position; the groups refer to them so.
const QStringList ObrRegisterNames{"Work", "DI_Block", "I_Work",  "T_Work", "Char",
                                   "APV_Run", "KL_UROV", "KL_LZSH", "KL_Work"};

} // namespace

const TStageFamily& TfrmSettingsOBR::Family()
{
    static const TStageFamily family{
        {{"Ru", 50, 1.5}, {"Ua", 50, 1.5}, {"En", 50, 1.5}},
        {
            {1, false, "TfrmConfigDIRK5", "grpBaseTag8", {{0}, {2}, {3}, {4}, {5}}, 100},
            {2, false, "TfrmSettingsMTZ1_1", "grpBaseTag1", {{1, "[%]|2|15"}}},
            {3, true, "TfrmSettings1Ust", "UROVCapt", {{6, "[%]|3|3"}, {6, "[%]|6|6"}}},
            {4, true, "TfrmSettings1Ust", "LeshCapt", {{7, "[%]|2|2"}, {7, "[%]|5|5"}}},
            {5, true, "TfrmSettings1Ust", "WorkCaption",
             {{8, "[%]|0|0"}, {8, "[%]|2|3"}, {8, "[%]|5|6"}, {8, "[%]|8|15"}}},
        }};
    return family;
}

// The page's read-all event stays the pattern's: the save button follows the changes.
TfrmSettingsOBR::TfrmSettingsOBR(int Stage, int Group, QObject* AOwner)
    : TKV61RK5_StageFrame(AOwner), fPrefix(QStringLiteral("OBR%1_%2_").arg(Stage).arg(Group))
{
    QStringList names;
    for (const QString& n : ObrRegisterNames) names << fPrefix + n;
    TMBLib::StrDynArrayToList(DBAutoFill->RegNameList(), names, true);
}

// Prefix is only kept for Prefix() and not added to the names, whose order has to match the
// positions in the table StageFamily returns.
TfrmSettingsOBR::TfrmSettingsOBR(const QString& Prefix, const QStringList& RegNames, QObject* AOwner)
    : TKV61RK5_StageFrame(AOwner), fPrefix(Prefix)
{
    TMBLib::StrDynArrayToList(DBAutoFill->RegNameList(), RegNames, true);
}

TfrmSettingsOBR::~TfrmSettingsOBR() = default;

void TfrmSettingsOBR::FirstActive()
{
    TKV61RK5_StageFrame::FirstActive();
    CommonFirstSteps();
    const TStageFamily& family = StageFamily();
    const TStageLangFactor factor = LanguageFactor(family, ProgLanguage.Ident);
    int m = 0;
    // Every group is as wide as the widest content built so far.
    auto build = [&](int i, int Top, int Height) {
        TGroupBox* box = BuildGroup(family.Groups.at(i), TKeyEvent());
        box->SetTop(Top);
        box->SetHeight(Height >= 0 ? Height : ContentHeight(box) + 10);
        m = std::max(m, ContentWidth(box));
        // Widths grow along the build order and earlier boxes are not revisited: contents of 200,
        // 260 and 180 with an extra of 50 give boxes 250, 310 and 310 wide.
        box->SetWidth(m + factor.ExtraWidth);
        return box;
    };
    auto bottom = [](TGroupBox* b) { return b->Top() + b->Height(); };
    TGroupBox* g1 = build(0, 0, -1);
    TGroupBox* g2 = build(1, bottom(g1) + 10, -1);
    TGroupBox* g3 = build(2, 0, -1);
    TGroupBox* g4 = build(3, bottom(g3) + RightGap(), -1);
    // The last box takes the height of the input blocking box instead of one from its own content.
    build(4, bottom(g4) + 10, g2->Height());
    pnlRight->SetHeight(ContentHeight(pnlRight) + 20);
    pnlLeft->SetWidth(ContentWidth(pnlLeft));
    pnlRight->SetWidth(ContentWidth(pnlRight));
    // This call sets a height as well, which the assignment below replaces, so the order of the
    // two matters.
    SizeMainPanel(factor.WidthFactor);
    // The button strip takes 30 below the left column here.
    pnlMain->SetHeight(bottom(g2) + pnlBtn->Height() + 30);
}
