// The record of model KV610-LNa as far as its input, LED, DF and list tables go: 44 inputs, 16 LEDs,
// sixteen setting groups, LNb's assignment masks and the items of its lists, every caption a literal
// text. Its own oscillograph list is its package's.

#include "KV610/Pattern/uKV610Pattern_Model.h"

namespace KV610Pattern {

namespace {

TKV610ModelTables TablesLNa()
{
    using B = TKV610Bits;
    TKV610ModelTables t;
    t.LedCount = 16;
    t.InputItems = {
        {"ОЗ", "Блокировка ОЗ|Ускорение ОЗ", {"UST_DI!_LogUse_blocking_OZ%|1|8", "UST_DI!_LogUse_AcceP_OZ%|1|8"}},
        {"ЗНЗ", "Блокировка ЗНЗ|Ускорение ЗНЗ", {"UST_DI!_LogUse_blocking_ZNZ%|1|8", "UST_DI!_LogUse_AcceP_ZNZ%|1|8"}},
        {"ОБР", "Блокировка ОБР|Ускорение ОБР", {"UST_DI!_LogUse_blocking_OBR%|1|2", "UST_DI!_LogUse_AcceP_OBR%|1|2"}},
        {"ЗН", "Блокировка ЗН|Ускорение ЗН", {"UST_DI!_LogUse_blocking_ZN%|1|2", "UST_DI!_LogUse_AcceP_ZN%|1|2"}},
        {"УРОВ", "Блокировка УРОВ", {"UST_DI!_LogUse_blocking_UROV%|1|2"}},
        {"АПВ", "Блокировка АПВ", {"UST_DI!_LogUse_blocking_APV%|1|2"}},
        {"ТУ", "Блокировка ТУ", {"UST_DI!_BLTU"}},
    };
    t.LedItems = {
        {"ОЗ", "Пуск ОЗ|Работа ОЗ|Работа ОЗ с ускр.", SameBits({"Pusk_PRs_B1", "Working_PRs_B1", "AcceWP_B1"}, 0, 7)},
        {"ЗНЗ", "Пуск ЗНЗ|Работа ЗНЗ|Работа ЗНЗ с ускр.", SameBits({"Pusk_PRs_B2", "Working_PRs_B2", "AcceWP_B2"}, 0, 7)},
        {"ОБР", "Пуск ОБР|Работа ОБР|Работа ОБР с ускр.", SameBits({"Pusk_PRs_B3", "Working_PRs_B3", "AcceWP_B3"}, 0, 1)},
        {"ЗН", "Пуск ЗН|Работа ЗН|Работа ЗН с ускр.", SameBits({"Pusk_PRs_B3", "Working_PRs_B3", "AcceWP_B3"}, 2, 3)},
        {"УРОВ", "Пуск УРОВ|Работа УРОВ", SameBits({"Pusk_PRs_B3", "Working_PRs_B3"}, 4, 5)},
        {"АЧР", "Работа АЧР", {{B{"Working_PRs_B3", 6, 7}}}},
        {"АПВ", "Работа АПВ", {{B{"Working_PRs_B4", 0, 1}}}},
        {"ЧАПВ", "Работа ЧАПВ", {{B{"Working_PRs_B4", 2, 3}}}},
        {"Д.Ф.", "Пуск Д.Ф.|Работа Д.Ф.", SameBits({"Pusk_DFs", "Working_DFs"}, 0, 7)},
        {"АУВ", "Сигналы выключателя", {{B{"VV", 0, 3}, B{"DIs_B6", 4, 4}}}},
        {"DI",
         "Плата DI1|Плата DI2|Плата DI3|Плата DI4",
         {{B{"DIs_B1", 0, 7}, B{"DIs_B2", 0, 2}},
          {B{"DIs_B2", 3, 7}, B{"DIs_B3", 0, 5}},
          {B{"DIs_B3", 6, 7}, B{"DIs_B4", 0, 7}, B{"DIs_B5", 0, 0}},
          {B{"DIs_B5", 1, 7}, B{"DIs_B6", 0, 3}}}},
    };
    t.LedFunctionButton = "Назначение на VD!";
    t.DF.Groups = 16;
    t.DF.TabCaption = "Д.Ф. !";
    t.DF.WorkLabel = "Работа\nД.Ф.";
    t.DF.StartLabel = "Пуск\nД.Ф.";

    const char* di = "DI1-11|DI12-22|DI23-33|DI34-44";
    const char* kl = "KL1-10|KL11-20|KL21-30|KL31-40";
    const auto ev = [](const char* Caption, const char* Boxes, const char* P, const char* W, int First, int Last) {
        return TKV610BitItem{Caption, Boxes, SameBits({P, W}, First, Last)};
    };
    t.Event = {
        {"DI", di,
         {{B{"UST_LogEvent_MaskDI", 0, 10}}, {B{nullptr, 11, 21}}, {B{nullptr, 22, 32}}, {B{nullptr, 33, 43}}}},
        {"KL", kl,
         {{B{"UST_LogEvent_MaskKL", 0, 9}}, {B{nullptr, 10, 19}}, {B{nullptr, 20, 29}}, {B{nullptr, 30, 39}}}},
        ev("ОЗ", "Пуск ОЗ|Работа ОЗ", "UST_LogEvent_MaskPAlg_PRs_B1", "UST_LogEvent_MaskAlg_PRs_B1", 0, 7),
        ev("ЗНЗ", "Пуск ЗНЗ|Работа ЗНЗ", "UST_LogEvent_MaskPAlg_PRs_B2", "UST_LogEvent_MaskAlg_PRs_B2", 0, 7),
        ev("ОБР", "Пуск ОБР|Работа ОБР", "UST_LogEvent_MaskPAlg_PRs_B3", "UST_LogEvent_MaskAlg_PRs_B3", 0, 1),
        ev("ЗН", "Пуск ЗН|Работа ЗН", "UST_LogEvent_MaskPAlg_PRs_B3", "UST_LogEvent_MaskAlg_PRs_B3", 2, 3),
        ev("Д.Ф.", "Пуск Д.Ф.|Работа Д.Ф.", "UST_LogEvent_MaskPAlg_DFs", "UST_LogEvent_MaskAlg_DFs", 0, 7),
        ev("УРОВ", "Пуск УРОВ|Работа УРОВ", "UST_LogEvent_MaskPAlg_PRs_B3", "UST_LogEvent_MaskAlg_PRs_B3", 4, 5),
        {"БНН", "Пуск БНН", {{B{"UST_LogEvent_MaskPAlg_PRs_B3", 6, 7}}}},
        {"АЧР", "Работа АЧР", {{B{"UST_LogEvent_MaskAlg_PRs_B3", 6, 7}}}},
        {"АПВ", "Работа АПВ", {{B{"UST_LogEvent_MaskAlg_PRs_B4", 0, 1}}}},
        {"ЧАПВ", "Работа ЧАПВ", {{B{"UST_LogEvent_MaskAlg_PRs_B4", 2, 3}}}},
        {"Блок.", "Срабатывание блокировок", {{B{"UST_LogEvent_MaskAIInfo_B1", 0, 7}}}},
        {"ВВ", "ВВ", {{B{"UST_LogEvent_MaskDI", 44, 46}}}},
    };
    t.Alarm = {
        {"ОЗ", "Работа ОЗ", {{B{"UST_LogFl_MaskAlg_PRs_B1", 0, 7}}}},
        {"ЗНЗ", "Работа ЗНЗ", {{B{"UST_LogFl_MaskAlg_PRs_B2", 0, 7}}}},
        {"ОБР", "Работа ОБР", {{B{"UST_LogFl_MaskAlg_PRs_B3", 0, 1}}}},
        {"ЗН", "Работа ЗН", {{B{"UST_LogFl_MaskAlg_PRs_B3", 2, 3}}}},
        {"Д.Ф.", "Работа Д.Ф.", {{B{"UST_LogFl_MaskAlg_DFs", 0, 7}}}},
        {"УРОВ", "Работа УРОВ", {{B{"UST_LogFl_MaskAlg_PRs_B3", 4, 5}}}},
        {"АЧР", "Работа АЧР", {{B{"UST_LogFl_MaskAlg_PRs_B3", 6, 7}}}},
        {"АПВ", "Работа АПВ", {{B{"UST_LogFl_MaskAlg_PRs_B4", 0, 1}}}},
        {"ЧАПВ", "Работа ЧАПВ", {{B{"UST_LogFl_MaskAlg_PRs_B4", 2, 3}}}},
    };
    t.NameMasks = LatinNames({"UseNameAlg_DI%|1|44|2", "UseNameAlg_KL%|1|40|2", "UseNameAlg_DF%|1|8",
                              "UseNameAlg_OZ%|1|8", "UseNameAlg_ZNZ%|1|8", "UseNameAlg_OBR%|1|2",
                              "UseNameAlg_ZN%|1|2", "UseNameAlg_UROV%|1|2", "UseNameAlg_ACHR%|1|2",
                              "UseNameAlg_APV%|1|2", "UseNameAlg_CAPV%|1|2", "SET_LINK", "SET_STATION"});
    t.Names = {
        {"М. установки", "Место установки", {{{11}, {12}}}},
        {"DI", di, {{{0, 1, 11}}, {{0, 12, 22}}, {{0, 23, 33}}, {{0, 34, 44}}}},
        {"KL", kl, {{{1, 1, 10}}, {{1, 11, 20}}, {{1, 21, 30}}, {{1, 31, 40}}}},
        {"Д.Ф.", "Имена Д.Ф.", {{{2}}}},
        {"ОЗ", "Имена ОЗ", {{{3}}}},
        {"ЗНЗ", "Имена ЗНЗ", {{{4}}}},
        {"ОБР", "Имена ОБР", {{{5}}}},
        {"ЗН", "Имена ЗН", {{{6}}}},
        {"УРОВ", "Имена УРОВ", {{{7}}}},
        {"АЧР", "Имена АЧР", {{{8}}}},
        {"АПВ", "Имена АПВ", {{{9}}}},
        {"ЧАПВ", "Имена ЧАПВ", {{{10}}}},
    };
    return t;
}

} // namespace

const TKV610PatternModel& ModelLNa()
{
    static const TKV610PatternModel model = [] {
        TKV610PatternModel m;
        m.Name = QStringLiteral("KV610-LNa");
        m.SettingsGroupCount = 16;
        const TKV610AppointTables& lnb = ModelLNb().Appoint;
        m.Appoint.DI = lnb.DI;
        m.Appoint.VDToOn = lnb.VDToOn;
        m.Appoint.VD = lnb.VD;
        m.Appoint.VDReset = lnb.VDReset;
        m.Appoint.DIChannels = 44;
        m.Appoint.VDChannels = 16;
        m.Tables = TablesLNa();
        return m;
    }();
    return model;
}

} // namespace KV610Pattern
