/*
 * Describes the earth-fault page and links its mode box to the operate current. The constructor
 * passes twelve registers to the directional base and appends the LED register; the layout then
 * refers to all thirteen by position. When a control changes, OnControlChange checks whether it is
 * this stage's mode box, and if so SetGetZNZWorkMode retypes the current's editor before the base
 * handles the change.
 */
#include "uKV61VS5_SettingsZNZ.h"

#include "StdCtrls.h"
#include "TStrings.h"
#include "uBasicLibRK5.h"
#include "uDBAutoFill.h"
#include "uExtraUtilsRK5.h"
#include "uKVComboBoxRK5.h"
#include "uKVSpinEditRK5.h"

namespace KV61VS5 {

namespace {

// The page's registers by position; the LED register (12) follows, named apart.
const QStringList ZnzItems{"Work",    "DI_Block", "I_Work",    "T_Work",    "APV_Run",     "KL_UROV",
                           "KL_LZSH", "KL_Work",  "Operation", "Maxmumset", "Angle_wight", "Run_U"};

} // namespace

TfrmSettingsZNZVS5::TfrmSettingsZNZVS5(int Stage, int Group, QObject* AOwner)
    : TKV61RK5_DirStageFrame(QStringLiteral("ZNZ"), Stage, Group, ZnzItems, AOwner)
{
    // Must stay the first name added after the twelve items, as the layout expects it at position
    // 12.
    DBAutoFill->RegNameList()->Add(QStringLiteral("Action_ZNZ%1_%2_VD").arg(Stage).arg(Group));
}

const TStageFamily& TfrmSettingsZNZVS5::Family()
{
    static const TStageFamily family{
        {{"Ru", 50, 1.1}, {"Ua", 50, 1.2}, {"En", 50, 1.1}},
        {
            {1, false, "TfrmConfigDIVS5", "grpBaseTag8", {{0}, {2}, {3}, {4}, {11}, {12}}},
            {2, false, "TfrmSettings1Ust", "UROVCapt", {{5, "[%]|3|3"}, {5, "[%]|6|6"}}},
            {3, false, "TfrmSettingsMTZ1_1", "grpBaseTag1", {{1, "[%]|2|15"}}},
            {4, true, "TfrmSettings1Ust", "LeshCapt", {{6, "[%]|2|2"}, {6, "[%]|5|5"}}},
            {5, true, "TfrmSettings1Ust", "WorkCaption",
             {{7, "[%]|0|0"}, {7, "[%]|2|3"}, {7, "[%]|5|6"}, {7, "[%]|8|15"}}},
            {6, true, "TfrmSettings1Ust", "NapravCapt", {{8}, {9}, {10}}},
        }};
    return family;
}

void TfrmSettingsZNZVS5::OnControlChange(QObject* Sender)
{
    auto* combo = qobject_cast<TKVComboBoxRK5*>(Sender);
    // The prefix in the name keeps other combo boxes of the page from changing the current's type.
    if (combo && combo->objectName() == QStringLiteral("cb") + Prefix() + QStringLiteral("Work"))
        SetGetZNZWorkMode(combo);
    TKV61RK5_DirStageFrame::OnControlChange(Sender);
}

void TfrmSettingsZNZVS5::SetGetZNZWorkMode(TKVComboBoxRK5* Combo)
{
    auto* edit = qobject_cast<TKVSpinEditRK5*>(
        TBasicLibRK5::FindControlByName(pnlLeft, QStringLiteral("sedt") + Prefix() + QStringLiteral("I_Work")));
    // The editor may not be found on the left panel, so a missing one ends the call quietly.
    if (!Combo || !edit) return;
    static const QStringList types{"F4_I_ZNZ_Work_1", "F4_I_ZNZ_Work_2", "F4_I_ZNZ_Work_3"};
    const int index = Combo->ItemIndex();
    // An index of -1, no selection, stops here; index 1 goes on to "F4_I_ZNZ_Work_2".
    if (index < 0 || index >= types.size()) return;
    // Without the register in the page's group, or the type in the model, nothing changes.
    KV61RK5::SetNumberTypeOf(DBAutoFill, edit, types.at(index));
}

} // namespace KV61VS5
