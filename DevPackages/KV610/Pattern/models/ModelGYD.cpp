// The record of model KV610-GYD as far as its input, LED and DF tables go: 44 inputs, 14 LEDs on GHT's
// shared registers, four setting groups and the DF page on one inversion register. Its lists are its
// package's.

#include "KV610/Pattern/uKV610Pattern_Model.h"

namespace KV610Pattern {

namespace {

TKV610ModelTables TablesGYD()
{
    TKV610ModelTables t;
    t.LedCount = 14;
    t.InputItems = {
        {29, 30, {"UST_DI!_BLTU"}},
        {618, 2462, {"UST_DI!_LogUse_BLK_MTZP%|1|2", "UST_DI!_LogUse_BLK_MTZO%|1|2"}},
        {2463, 2464, {"UST_DI!_LogUse_BLK_ZSNTP%|1|2", "UST_DI!_LogUse_BLK_ZSNTO%|1|2"}},
        {2233, 2465, {"UST_DI!_LogUse_BLK_DZ%|1|2"}},
        {9, 23, {"UST_DI!_LogUse_BLK_ZMN"}},
        {11, 24, {"UST_DI!_LogUse_BLK_ZPN"}},
        {2445, 2466, {"UST_DI!_LogUse_BLK_ZPT"}},
        {638, 639, {"UST_DI!_LogUse_BLK_UROV1"}},
        {2448, 2467, {"UST_DI!_LogUse_BLK_VTZ"}},
        {2450, 2468, {"UST_DI!_LogUse_BLK_ZNXX"}},
        {636, 637, {"UST_DI!_LogUse_BLK_APV1"}},
        {17, 28, {"UST_DI!_LogUse_BLK_CAPV1"}},
    };
    t.LedPrefix = "UST_VD_VD!_ON_";
    t.DF.Groups = 4;
    t.DF.TabCaption = 162;
    t.DF.InvVS = true;
    for (int& w : t.DF.Widths) w = 80;
    return t;
}

} // namespace

const TKV610PatternModel& ModelGYD()
{
    static const TKV610PatternModel model = [] {
        TKV610PatternModel m;
        m.Name = QStringLiteral("KV610-GYD");
        m.SettingsGroupCount = 4;
        TKV610AppointTables& a = m.Appoint;
        a.DI = LatinNames({"UST_DI!_TDEMP", "UST_DI!_BLTU", "UST_DI!_LogUse_BLK_MTZP%|1|2",
                           "UST_DI!_LogUse_BLK_MTZO%|1|2", "UST_DI!_LogUse_BLK_ZSNTP%|1|2",
                           "UST_DI!_LogUse_BLK_ZSNTO%|1|2", "UST_DI!_LogUse_BLK_DZ%|1|2", "UST_DI!_LogUse_BLK_ZMN",
                           "UST_DI!_LogUse_BLK_ZPN", "UST_DI!_LogUse_BLK_ZPT", "UST_DI!_LogUse_BLK_UROV1",
                           "UST_DI!_LogUse_BLK_VTZ", "UST_DI!_LogUse_BLK_ZNXX", "UST_DI!_LogUse_BLK_APV1",
                           "UST_DI!_LogUse_BLK_CAPV1"});
        a.VDToOn = LatinNames({"UST_VD_VD!_ON_DIs_Bs", "UST_VD_VD!_ON_Pusk_DFs", "UST_VD_VD!_ON_Pusk_PRs_Bs",
                               "UST_VD_VD!_ON_Working_DFs", "UST_VD_VD!_ON_Working_PRs_Bs", "UST_VD_VD!_ON_VV",
                               "UST_VD_VD!_ON_REL", "UST_VD_VD!_ON_APV"});
        const TKV610AppointTables& ght = ModelGHT().Appoint;
        a.VD = ght.VD;
        a.VDReset = ght.VDReset;
        a.DIChannels = 44;
        a.VDChannels = 14;
        m.Tables = TablesGYD();
        return m;
    }();
    return model;
}

} // namespace KV610Pattern
