/*
 * Builds the overcurrent pages and describes the boxes of the OBR pages. A constructor only hands
 * over register names; FirstActive creates and sizes the boxes later, taking the contents from
 * StageFamily and the sizing from Rules. Each layout refers to registers by position in its item
 * list, so reordering a list without its layout puts the wrong register in a box.
 */
#include "uKV61VS5_SettingsMTZ.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "TMBLib.h"
#include "uDBAutoFill.h"
#include "uKV61VS5_StageNames.h"
#include "uProgSettings.h"

#include <algorithm>

namespace KV61VS5 {

namespace {

// By position: 0 Work, 1 DI_Block, 9 to 11 the three KL relay registers, 12 the LED register.
const QStringList MtzItems{"Work",    "DI_Block", "I_Work",  "T_Work",  "Char",    "Accel",  "T_Accel",
                           "Block2H", "APV_Run",  "KL_UROV", "KL_LZSH", "KL_Work", "VD"};
const QStringList ObrItems{"Work",    "DI_Block", "I_Work",  "T_Work",  "Char",
                           "APV_Run", "KL_UROV",  "KL_LZSH", "KL_Work", "VD"};

int Bottom(const TControl* C)
{
    return C->Top() + C->Height();
}

} // namespace

TfrmSettingsFiveBoxVS5::TfrmSettingsFiveBoxVS5(const QString& Code, int Stage, int Group, const QStringList& Items,
                                               QObject* AOwner)
    : TKV61RK5_StageFrame(AOwner)
{
    // No box can be built here, because StageFamily is pure virtual until the derived constructor
    // runs.
    TMBLib::StrDynArrayToList(DBAutoFill->RegNameList(), StageRegNames(Code, Stage, Group, Items), true);
}

// Works strictly top down, since each box's place or size is taken from boxes already sized.
void TfrmSettingsFiveBoxVS5::FirstActive()
{
    TKV61RK5_StageFrame::FirstActive();
    CommonFirstSteps();
    const TStageFamily& family = StageFamily();
    const TFiveBoxRules rules = Rules();
    const TStageLangFactor factor = LanguageFactor(family, ProgLanguage.Ident);
    // w: the widest content measured so far, as the boxes are built.
    int w = 0;
    // Tag counts from 0, while the layout numbers its boxes from 1. Only a measured box can raise
    // w.
    auto build = [&](int Tag, int Top, bool Measured) {
        TGroupBox* box = BuildGroup(family.Groups.at(Tag), TKeyEvent());
        box->SetTop(Top);
        if (Measured) w = std::max(w, ContentWidth(box));
        return box;
    };
    TGroupBox* settings = build(0, 0, true);
    settings->SetHeight(ContentHeight(settings) + 10);
    // At this point w holds the settings box alone: a measure of 300 with an ExtraWidth of 50
    // gives 350.
    settings->SetWidth(rules.WidenBox0 ? w + factor.ExtraWidth : ContentWidth(settings));
    TGroupBox* blocking = build(1, Bottom(settings), rules.Box1Measured);
    blocking->SetHeight(ContentHeight(blocking) + 10);
    blocking->SetWidth(settings->Width());

    // The right column: two halves of the settings box's height, then the trip relays level with the blocking.
    TGroupBox* urov = build(2, 0, true);
    urov->SetHeight(settings->Height() / 2);
    // By now w may also include the blocking box. With measures of 300, 320 and 280 and the
    // default rules the right column is 330 wide; the differential rules ignore the 320 and give
    // 200.
    urov->SetWidth(w + rules.RightExtra);
    TGroupBox* lzsh = build(3, Bottom(urov), false);
    // Integer halves: a settings height of 301 gives two boxes of 150, ending one pixel above the
    // trip box.
    lzsh->SetHeight(settings->Height() / 2);
    lzsh->SetWidth(urov->Width());
    TGroupBox* trip = build(4, blocking->Top(), false);
    trip->SetHeight(blocking->Height());
    trip->SetWidth(urov->Width());

    // The panels are measured only now, when their boxes have final sizes, and the main panel
    // comes last.
    pnlLeft->SetHeight(ContentHeight(pnlLeft) + 10);
    pnlLeft->SetWidth(ContentWidth(pnlLeft));
    pnlRight->SetHeight(pnlLeft->Height());
    pnlRight->SetWidth(ContentWidth(pnlRight));
    SizeMainPanel(factor.WidthFactor);
}

TfrmSettingsMTZVS5::TfrmSettingsMTZVS5(int Stage, int Group, QObject* AOwner)
    : TfrmSettingsFiveBoxVS5(QStringLiteral("MTZ"), Stage, Group, MtzItems, AOwner)
{
}

const TStageFamily& TfrmSettingsMTZVS5::Family()
{
    static const TStageFamily family{
        {{"Ru", 50, 1.55}, {"Ua", 30, 1.5}, {"En", 50, 1.1}},
        {
            {1, false, "TfrmConfigDIVS5", "grpBaseTag8", {{0}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {12}}},
            {2, false, "TfrmSettingsMTZ1_1", "grpBaseTag1", {{1, "[%]|2|15"}}},
            {3, true, "TfrmSettings1Ust", "UROVCapt", {{9, "[%]|3|3"}, {9, "[%]|6|6"}}},
            {4, true, "TfrmSettings1Ust", "LeshCapt", {{10, "[%]|2|2"}, {10, "[%]|5|5"}}},
            {5, true, "TfrmSettings1Ust", "WorkCaption",
             {{11, "[%]|0|0"}, {11, "[%]|2|3"}, {11, "[%]|5|6"}, {11, "[%]|8|15"}}},
        }};
    return family;
}

TfrmSettingsOBRVS5::TfrmSettingsOBRVS5(int Stage, int Group, QObject* AOwner)
    : ::TfrmSettingsOBR(QStringLiteral("OBR%1_%2_").arg(Stage).arg(Group), StageRegNames("OBR", Stage, Group, ObrItems),
                        AOwner)
{
}

const TStageFamily& TfrmSettingsOBRVS5::Family()
{
    static const TStageFamily family{
        {{"Ru", 50, 1.55}, {"Ua", 30, 1.5}, {"En", 50, 1.5}},
        {
            {1, false, "TfrmConfigDIVS5", "grpBaseTag8", {{0}, {2}, {3}, {4}, {5}, {9}}},
            {2, false, "TfrmSettingsMTZ1_1", "grpBaseTag1", {{1, "[%]|2|15"}}},
            {3, true, "TfrmSettings1Ust", "UROVCapt", {{6, "[%]|3|3"}, {6, "[%]|6|6"}}},
            {4, true, "TfrmSettings1Ust", "LeshCapt", {{7, "[%]|2|2"}, {7, "[%]|5|5"}}},
            {5, true, "TfrmSettings1Ust", "WorkCaption",
             {{8, "[%]|0|0"}, {8, "[%]|2|3"}, {8, "[%]|5|6"}, {8, "[%]|8|15"}}},
        }};
    return family;
}

} // namespace KV61VS5
