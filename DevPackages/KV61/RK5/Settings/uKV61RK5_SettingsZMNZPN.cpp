/*
 * Builds the ZMN and ZPN pages, which share one register list and one table and differ only in the
 * names derived from function, stage and group. The constructor prefixes the register names and
 * stores them. FirstActive then loads the registers, builds two boxes on the left and one on the
 * right, and sizes the columns before the main panel, whose width is computed from them.
 */
#include "uKV61RK5_SettingsZMNZPN.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "TMBLib.h"
#include "uDBAutoFill.h"
#include "uProgSettings.h"

#include <algorithm>
#include <cmath>

namespace {

// The page's registers by position; the groups refer to them so.
const QStringList ZmnRegisterNames{"Work",    "DI_Block", "Logic_Work", "U_Work",
                                   "T_Work",  "KL_Work",  "AVR_Block",  "ZOCN_Block"};

} // namespace

const TStageFamily& TfrmSettingsZMNZPN::Family()
{
    static const TStageFamily family{
        {{"Ru", 50, 1.5}, {"Ua", 50, 1.5}, {"En", 50, 1.5}},
        {
            {1, false, "TfrmConfigDIRK5", "grpBaseTag8", {{0}, {2}, {3}, {4}, {6}, {7}}, 100},
            {2, false, "TfrmSettingsMTZ1_1", "grpBaseTag1", {{1, "[%]|2|15"}}, 150},
            {3, true, "TfrmSettings1Ust", "WorkCaption", {{5, "[%]|0|0"}, {5, "[%]|2|3"}, {5, "[%]|5|6"}, {5, "[%]|8|15"}},
             150},
        }};
    return family;
}

TfrmSettingsZMNZPN::TfrmSettingsZMNZPN(const QString& Function, int Stage, int Group, QObject* AOwner)
    : TKV61RK5_StageFrame(AOwner), fPrefix(QStringLiteral("%1%2_%3_").arg(Function).arg(Stage).arg(Group)),
      fGroupPrefix(QStringLiteral("grpBase") + Function)
{
    // For "ZMN", stage 2, group 1 the fourth name becomes "ZMN2_1_U_Work", which the table reaches
    // as position 3.
    QStringList names;
    for (const QString& n : ZmnRegisterNames) names << fPrefix + n;
    TMBLib::StrDynArrayToList(DBAutoFill->RegNameList(), names, true);
}

void TfrmSettingsZMNZPN::FirstActive()
{
    TKV61RK5_StageFrame::FirstActive();
    CommonFirstSteps();
    const TStageFamily& family = Family();
    const TStageLangFactor factor = LanguageFactor(family, ProgLanguage.Ident);
    int m = 0;
    // Each group takes its top, its content's height and the widest content so far: widths never shrink.
    auto build = [&](int i, int Top) {
        TGroupBox* box = BuildGroup(family.Groups.at(i), TKeyEvent());
        box->SetTop(Top);
        box->SetHeight(ContentHeight(box) + 10);
        m = std::max(m, ContentWidth(box));
        box->SetWidth(m + factor.ExtraWidth);
        return box;
    };
    TGroupBox* g1 = build(0, 0);
    // The first box needs its final height by now, because this top is taken from it: a height of
    // 200 puts the second box at 210.
    TGroupBox* g2 = build(1, g1->Top() + g1->Height() + 10);
    build(2, 0);
    pnlRight->SetHeight(ContentHeight(pnlRight) + 20);
    pnlLeft->SetWidth(ContentWidth(pnlLeft));
    pnlRight->SetWidth(ContentWidth(pnlRight));

    pnlMain->SetWidth(int(std::nearbyint(factor.WidthFactor * (ContentWidth(pnlLeft) + ContentWidth(pnlRight)))));
    pnlMain->SetLeft(0);
    // Measured from the lower left box; the height of the right box does not enter.
    pnlMain->SetHeight(g2->Top() + g2->Height() + pnlBtn->Height() + 30);
}
