/*
 * Supplies what the MTZ pages add to the directional stage frame: a table that maps register
 * positions to six boxes, and saving on Enter. The constructor hands the unprefixed names to the
 * base with stage and group. KeyHandler and FormKeyPress both ask SavesOnEnter, so a page that
 * answers false gets an empty handler and ignores a direct call too.
 */
#include "uKV61RK5_SettingsMTZ.h"

#include "Keys.h"
#include "StdCtrls.h"
#include "uKVSpinEditRK5.h"

namespace {

// The page's registers by position; the groups refer to them so.
const QStringList MtzRegisterNames{"Work",    "DI_Block", "I_Work",  "T_Work",  "Char",      "Accel",
                                "T_Accel", "Block2H",  "APV_Run", "KL_UROV", "KL_LZSH",   "KL_Work",
                                "Operation", "Maxmumset", "Angle_wight", "Run_U"};

} // namespace

const TStageFamily& TfrmSettingsMTZ::Family()
{
    // Table order is the order of the names handed on: group 1 ends with position 15 (Run_U) after
    // 8 (APV_Run), and group 2 takes position 9 (KL_UROV) twice with different masks.
    static const TStageFamily family{
        {{"Ru", 50, 1.1}, {"Ua", 30, 1.2}, {"En", 50, 1.1}},
        {
            {1, false, "TfrmConfigDIRK5", "grpBaseTag8", {{0}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {15}}},
            {2, false, "TfrmSettings1Ust", "UROVCapt", {{9, "[%]|3|3"}, {9, "[%]|6|6"}}},
            {3, false, "TfrmSettingsMTZ1_1", "grpBaseTag1", {{1, "[%]|2|15"}}},
            {4, true, "TfrmSettings1Ust", "LeshCapt", {{10, "[%]|2|2"}, {10, "[%]|5|5"}}},
            {5, true, "TfrmSettings1Ust", "WorkCaption",
             {{11, "[%]|0|0"}, {11, "[%]|2|3"}, {11, "[%]|5|6"}, {11, "[%]|8|15"}}},
            {6, true, "TfrmSettings1Ust", "NapravCapt", {{12}, {13}, {14}}},
        }};
    return family;
}

TfrmSettingsMTZ::TfrmSettingsMTZ(int Stage, int Group, QObject* AOwner)
    : TKV61RK5_DirStageFrame(QStringLiteral("MTZ"), Stage, Group, MtzRegisterNames, AOwner)
{
}

TfrmSettingsMTZ::~TfrmSettingsMTZ() = default;

TKeyEvent TfrmSettingsMTZ::KeyHandler()
{
    if (!SavesOnEnter()) return TKeyEvent();
    return TKeyEvent([this](QObject* Sender, TKeyCode& Key, TShiftState Shift) { FormKeyPress(Sender, Key, Shift); });
}

void TfrmSettingsMTZ::FormKeyPress(QObject* Sender, TKeyCode& Key, TShiftState)
{
    if (!SavesOnEnter() || Key != VK_RETURN || !btnSave->Enabled()) return;
    try {
        // A value outside the range is pulled to the nearer limit before the save: with limits 1
        // and 10, 12 becomes 10 and 0 becomes 1.
        if (auto* sed = qobject_cast<TKVSpinEditRK5*>(Sender)) {
            if (sed->Value() > sed->MaxValue())
                sed->SetValue(sed->MaxValue());
            else if (sed->Value() < sed->MinValue())
                sed->SetValue(sed->MinValue());
        }
    } catch (...) {
        // The save below still runs: it writes what the controls hold.
    }
    btnSaveClick(Sender);
}
