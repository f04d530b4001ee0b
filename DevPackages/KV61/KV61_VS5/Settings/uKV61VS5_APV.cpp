/*
 * Sets up the APV1 page from a register list and a two-box layout whose numbers are positions in
 * that list: 1, DI_Block, fills the second box, and 5, the Action_ LED register, ends the first.
 */
#include "uKV61VS5_APV.h"

#include "uKV61VS5_StageNames.h"

namespace KV61VS5 {

TfrmSettingsAPV1VS5::TfrmSettingsAPV1VS5(int Group, QObject* AOwner)
    : ::TfrmSettingsAPV1(QStringLiteral("APV1_%1_").arg(Group),
                         StageRegNames(QStringLiteral("APV"), 1, Group,
                                       {"Work", "DI_Block", "T_Ready", "T_Work", "ChAPV", "VD"}),
                         AOwner)
{
}

const TStageFamily& TfrmSettingsAPV1VS5::Family()
{
    static const TStageFamily family{
        {{"Ru", 50, 1.3}, {"Ua", 50, 1.3}, {"En", 50, 1.3}},
        {
            {1, false, "TfrmConfigDIVS5", "grpBaseTag8", {{0}, {2}, {3}, {4}, {5}}, 100},
            {2, true, "TfrmConfigDIVS5", "grpBaseTag0", {{1, "[%]|2|15"}}, 150},
        }};
    return family;
}

} // namespace KV61VS5
