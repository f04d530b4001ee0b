// The record of model KV610-Y5 as far as its input, LED, DF and list tables go: 44 inputs, 16 LEDs with
// three reset registers (one shared reset bit), two setting groups, its assignment masks and the items of
// its lists.

#include "KV610/Pattern/uKV610Pattern_Model.h"

namespace KV610Pattern {

namespace {

TKV610ModelTables TablesY5()
{
    using B = TKV610Bits;
    TKV610ModelTables t;
    t.LedCount = 16;
    t.InputItems = {
        {9, 23, {"UST_DI!_LogUse_blocking_ZMN%|1|4"}},
        {11, 24, {"UST_DI!_LogUse_blocking_ZPN%|1|4"}},
        {19, 25, {"UST_DI!_LogUse_blocking_U2max%|1|2"}},
        {13, 26, {"UST_DI!_LogUse_blocking_ZNZ%|1|4"}},
        {15, 27, {"UST_DI!_LogUse_blocking_ACR%|1|4"}},
        {17, 28, {"UST_DI!_LogUse_blocking_CAPV%|1|4"}},
        {29, 30, {"UST_DI!_BLTU"}},
    };
    t.LedBitCaption = "{@RegStr @BitStr}";
    t.LedItems = {
        {9, 41, SameBits({"Pusk_PRs_B1", "Working_PRs_B1"}, 0, 3)},
        {11, 42, SameBits({"Pusk_PRs_B1", "Working_PRs_B1"}, 4, 7)},
        {19, 46, SameBits({"Pusk_PRs_B3", "Working_PRs_B3"}, 4, 5)},
        {13, 43, SameBits({"Pusk_PRs_B2", "Working_PRs_B2"}, 0, 3)},
        {21, 47, SameBits({"Pusk_PRs_B3", "Working_PRs_B3"}, 6, 7)},
        {15, 44, SameBits({"Pusk_PRs_B2", "Working_PRs_B2"}, 4, 7)},
        {17, 45, SameBits({"Pusk_PRs_B3", "Working_PRs_B3"}, 0, 3)},
        {7, 90, SameBits({"Pusk_DFs", "Working_DFs"}, 0, 7)},
        {"DI",
         49,
         {{B{"DIs_B1", 0, 7}, B{"DIs_B2", 0, 2}},
          {B{"DIs_B2", 3, 7}, B{"DIs_B3", 0, 5}},
          {B{"DIs_B3", 6, 7}, B{"DIs_B4", 0, 7}, B{"DIs_B5", 0, 0}},
          {B{"DIs_B5", 1, 7}, B{"DIs_B6", 0, 3}}}},
    };
    t.DF.Groups = 2;
    t.DF.TabCaption = 162;

    const char* di = "DI1-11|DI12-22|DI23-33|DI34-44";
    const char* kl = "KL1-10|KL11-20|KL21-30|KL31-40";
    const auto osc = [&](int Caption, int Boxes, const char* P, const char* W, int First, int Last) {
        return TKV610BitItem{Caption, Boxes, SameBits({P, W}, First, Last)};
    };
    t.Oscill = {
        {"DI", di, {{B{"UST_OSC_StOnDI", 0, 10}}, {B{nullptr, 11, 21}}, {B{nullptr, 22, 32}}, {B{nullptr, 33, 43}}}},
        osc(7, 48, "UST_OSC_StOnPAlg_DFs", "UST_OSC_StOnWAlg_DFs", 0, 7),
        osc(9, 41, "UST_OSC_StOnPAlg_PRs_B1", "UST_OSC_StOnWAlg_PRs_B1", 0, 3),
        osc(11, 42, "UST_OSC_StOnPAlg_PRs_B1", "UST_OSC_StOnWAlg_PRs_B1", 4, 7),
        osc(13, 43, "UST_OSC_StOnPAlg_PRs_B2", "UST_OSC_StOnWAlg_PRs_B2", 0, 3),
        osc(15, 44, "UST_OSC_StOnPAlg_PRs_B2", "UST_OSC_StOnWAlg_PRs_B2", 4, 7),
        osc(17, 45, "UST_OSC_StOnPAlg_PRs_B3", "UST_OSC_StOnWAlg_PRs_B3", 0, 3),
        osc(19, 46, "UST_OSC_StOnPAlg_PRs_B3", "UST_OSC_StOnWAlg_PRs_B3", 4, 5),
        osc(21, 47, "UST_OSC_StOnPAlg_PRs_B3", "UST_OSC_StOnWAlg_PRs_B3", 6, 7),
        {29, 29, {{B{"UST_ResolutionTC[1]", 0, 0}}}},
    };
    t.OscillFull = 11;
    const auto one = [](int Caption, int Boxes, const char* Reg, int First, int Last) {
        return TKV610BitItem{Caption, Boxes, {{B{Reg, First, Last}}}};
    };
    t.Event = {
        {"DI", di,
         {{B{"UST_LogEvent_MaskDI", 0, 10}}, {B{nullptr, 11, 21}}, {B{nullptr, 22, 32}}, {B{nullptr, 33, 43}}}},
        {"KL", kl,
         {{B{"UST_LogEvent_MaskKL", 0, 9}}, {B{nullptr, 10, 19}}, {B{nullptr, 20, 29}}, {B{nullptr, 30, 39}}}},
        one(9, 9, "UST_LogEvent_MaskAlg_PRs_B1", 0, 3),
        one(11, 11, "UST_LogEvent_MaskAlg_PRs_B1", 4, 7),
        one(19, 19, "UST_LogEvent_MaskAlg_PRs_B3", 4, 5),
        one(13, 13, "UST_LogEvent_MaskAlg_PRs_B2", 0, 3),
        one(21, 21, "UST_LogEvent_MaskAlg_PRs_B3", 6, 7),
        one(15, 15, "UST_LogEvent_MaskAlg_PRs_B2", 4, 7),
        one(17, 17, "UST_LogEvent_MaskAlg_PRs_B3", 0, 3),
        one(7, 71, "UST_LogEvent_MaskAlg_DFs", 0, 7),
    };
    t.Alarm = {
        one(9, 9, "UST_LogFl_MaskAlg_PRs_B1", 0, 3),
        one(11, 11, "UST_LogFl_MaskAlg_PRs_B1", 4, 7),
        one(19, 19, "UST_LogFl_MaskAlg_PRs_B3", 4, 5),
        one(13, 13, "UST_LogFl_MaskAlg_PRs_B2", 0, 3),
        one(21, 21, "UST_LogFl_MaskAlg_PRs_B3", 6, 7),
        one(15, 15, "UST_LogFl_MaskAlg_PRs_B2", 4, 7),
        one(17, 17, "UST_LogFl_MaskAlg_PRs_B3", 0, 3),
        one(7, 71, "UST_LogFl_MaskAlg_DFs", 0, 7),
    };
    t.NameMasks = LatinNames({"UseNameAlg_DI%|1|44|2", "UseNameAlg_KL%|1|40|2", "UseNameAlg_DF%|1|8",
                              "UseNameAlg_ZMN%|1|4", "UseNameAlg_ZPN%|1|4", "UseNameAlg_ZNZ%|1|4",
                              "UseNameAlg_AChR%|1|4", "UseNameAlg_ChAPV%|1|4", "UseNameAlg_OBR%|1|2",
                              "UseNameAlg_BNN%|1|2"});
    t.Names = {
        {"DI", di, {{{0, 1, 11}}, {{0, 12, 22}}, {{0, 23, 33}}, {{0, 34, 44}}}},
        {"KL", kl, {{{1, 1, 10}}, {{1, 11, 20}}, {{1, 21, 30}}, {{1, 31, 40}}}},
        {7, 8, {{{2}}}},
        {9, 10, {{{3}}}},
        {11, 12, {{{4}}}},
        {13, 14, {{{5}}}},
        {15, 16, {{{6}}}},
        {17, 18, {{{7}}}},
        {19, 20, {{{8}}}},
        {21, 22, {{{9}}}},
    };
    return t;
}

} // namespace

const TKV610PatternModel& ModelY5()
{
    static const TKV610PatternModel model = [] {
        TKV610PatternModel m;
        m.Name = QStringLiteral("KV610-Y5");
        m.SettingsGroupCount = 2;
        TKV610AppointTables& a = m.Appoint;
        a.DI = LatinNames({"UST_DI!_LogUse_blocking_ZMN%|1|4", "UST_DI!_LogUse_blocking_ZPN%|1|4",
                           "UST_DI!_LogUse_blocking_U2max%|1|2", "UST_DI!_LogUse_blocking_ZNZ%|1|4",
                           "UST_DI!_LogUse_blocking_ACR%|1|4", "UST_DI!_LogUse_blocking_CAPV%|1|4", "UST_DI!_BLTU"});
        a.VDToOn = LatinNames({"UST_VDs_VD!_ON_DIs_B1", "UST_VDs_VD!_ON_DIs_B2", "UST_VDs_VD!_ON_DIs_B3",
                               "UST_VDs_VD!_ON_DIs_B4", "UST_VDs_VD!_ON_DIs_B5", "UST_VDs_VD!_ON_DIs_B6",
                               "UST_VDs_VD!_ON_Pusk_DFs", "UST_VDs_VD!_ON_Pusk_PRs_B1", "UST_VDs_VD!_ON_Pusk_PRs_B2",
                               "UST_VDs_VD!_ON_Pusk_PRs_B3", "UST_VDs_VD!_ON_Working_DFs",
                               "UST_VDs_VD!_ON_Working_PRs_B1", "UST_VDs_VD!_ON_Working_PRs_B2",
                               "UST_VDs_VD!_ON_Working_PRs_B3"});
        a.VD = ModelLNb().Appoint.VD;
        a.VDReset = LatinNames({"UST_VDs_VD!_OFF_DI", "UST_VDs_VD!_OFF_PuskDF", "UST_VDs_OffKVT"});
        a.OScillConfig = LatinNames({"UST_OSC_StOnDI", "UST_OSC_StOnPAlg_DFs", "UST_OSC_StOnPAlg_PRs_B1",
                                     "UST_OSC_StOnPAlg_PRs_B2", "UST_OSC_StOnPAlg_PRs_B3", "UST_OSC_StOnWAlg_DFs",
                                     "UST_OSC_StOnWAlg_PRs_B1", "UST_OSC_StOnWAlg_PRs_B2", "UST_OSC_StOnWAlg_PRs_B3",
                                     "UST_OSC_TZAP"});
        // The telecontrol start from CPU firmware 1.01; an unread version counts as 0.
        a.OScillConfigNewer = QStringLiteral("UST_ResolutionTC[1]");
        a.OScillNewerAfter = 100;
        a.OScillNeedsVersion = false;
        a.DIChannels = 44;
        a.VDChannels = 16;
        m.Tables = TablesY5();
        return m;
    }();
    return model;
}

} // namespace KV610Pattern
