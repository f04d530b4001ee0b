// The record of model KV610-LNa, the sixteen-group sibling of LNb: 44 inputs, 40 relays, 16 LEDs, LNb's
// assignment masks read back as W4's, the items of its lists with literal captions (the oscillograph list
// LNb's items), LNb's configuration tabs with W4's breaker tab and the four-input group page, the KV61-JR
// journals and the settings window of ten functions with literal captions.

#include "KV610/Pattern/uKV610Pattern_Model.h"

#include "KV610/Pattern/models/ModelSettingsFuncs.h"
#include "KV610/Pattern/uKV610LNa_DerivedRows.h"
#include "KV610/Pattern/uKV610LNa_GroupSettings.h"
#include "KV610/Pattern/uKV610LNb_DFSettingsChanel.h"
#include "KV610/Pattern/uKV610W4_ConfigVV.h"
#include "KV610/Pattern/uKV61JR_OZSettingsPage.h"
#include "KV610/Pattern/ufrmKV610LNa.h"

#include <cstring>

namespace KV610Pattern {

namespace {

QPointer<QWidget> gLNaEmulWindow;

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

// LNb's tables but the read-back, which binds the input registers by type as W4's, over W4's group
// registers of the four inputs A-D.
TKV610AppointTables MakeAppointLNa()
{
    TKV610AppointTables t = ModelLNb().Appoint;
    const TKV610AppointTables& w4 = ModelW4().Appoint;
    t.DIChannels = 44;
    t.KLChannels = 40;
    t.VDChannels = 16;
    t.ReadBack = TKV610AppointTables::TReadBack::ByTypes;
    t.GlobalDI = w4.GlobalDI;
    t.GlobalDIByInput.clear();
    t.GlobalDITail.clear();
    t.GlobalKLDF = w4.GlobalKLDF;
    return t;
}

// LNb's configuration frames, but the breaker tab W4's over LNb's registers and the group page of four
// inputs chosen freely.
std::vector<TKV610ConfigFrame> MakeConfigFramesLNa()
{
    std::vector<TKV610ConfigFrame> frames = ModelLNb().ConfigFrames;
    for (TKV610ConfigFrame& f : frames) {
        if (std::strcmp(f.Tab, "tsConfigVV") == 0) f = ConfigFrameOf<KV610LNa::TfrmConfigVV>(f.Tab, f.Field);
        else if (std::strcmp(f.Tab, "tsGroupSetting") == 0)
            f = ConfigFrameOf<KV610LNa::TfrmGroupSettings>(f.Tab, f.Field);
    }
    return frames;
}

// The ten functions in list order: LNb's masks (OZ without the three common ones, ZNZ without IsrbL), the
// OZ, ZNZ and OBR pages laid out by this model's rules, no KC.
std::vector<TKV610SettingsFunc> MakeSettingsLNa(const TKV610ModelTables& Tables)
{
    QStringList oz = LNbMasks("OZ");
    oz.removeAll(QStringLiteral("UST_ToAI_GYST"));
    oz.removeAll(QStringLiteral("UST_GRP!_ToAI_Common_Zn"));
    oz.removeAll(QStringLiteral("UST_GRP!_ToAI_Common_Fn"));
    QStringList znz = LNbMasks("ZNZ");
    znz.removeAll(QStringLiteral("UST_GRP!_ToAI_ZNZ%_IsrbL"));
    std::vector<TKV610SettingsFunc> f;
    f.push_back(LiteralSettingsFunc<KV610LNa::TfrmOZSettingsPage>("OZ", "ОЗ", "ОЗ !", 8, oz));
    f.push_back(LiteralSettingsFunc<KV610LNa::TfrmZNZSettingsPage>("ZNZ", "ЗНЗ", "ЗНЗ !", 8, znz));
    f.push_back(LiteralSettingsFunc<KV610LNa::TfrmOBRSettingsPage>("OBR", "ОБР", "ОБР !", 2, LNbMasks("OBR")));
    f.push_back(LiteralSettingsFunc<TfrmZNSettingsPage>("ZN", "ЗН", "ЗН !", 2, LNbMasks("ZN")));
    TKV610SettingsFunc df = DFSettingsFunc(Tables);
    df.ListCaptionLiteral = "Д.Ф.";
    f.push_back(std::move(df));
    f.push_back(LiteralSettingsFunc<TfrmAPVSettingsPage>("APV", "АПВ", "АПВ !", 2, LNbMasks("APV")));
    f.push_back(LiteralSettingsFunc<TfrmAChRChAPVSettingsPage>("AChRChAPV", "АЧР/ЧАПВ", "АЧР !/ЧАПВ !", 2,
                                                               LNbMasks("AChRChAPV")));
    f.push_back(LiteralSettingsFunc<TfrmUROVSettingsPage>("UROV", "УРОВ", "УРОВ !", 2, LNbMasks("UROV")));
    f.push_back(LiteralSettingsFunc<TfrmBasicSettingsPage>("Basic", "Общие уставки", "Общие настройки", 1,
                                                           LNbMasks("Basic")));
    f.push_back(LiteralSettingsFunc<TfrmOMPSettingsPage>("OMP", "ОМП", "ОМП", 1, LNbMasks("OMP")));
    return f;
}

} // namespace

const TKV610PatternModel& ModelLNa()
{
    static const TKV610PatternModel model = [] {
        TKV610PatternModel m;
        m.Name = QStringLiteral("KV610-LNa");
        m.SettingsGroupCount = 16;
        m.KTRegNames = LatinNames({"UST_ToAI_KT_KTT", "UST_ToAI_KT_KTT0", "UST_ToAI_KT_KTN", "UST_ToAI_KT_KTN0",
                                   "SysData_KtnDivKtt", "SysData_Ktn0DivKtt"});
        m.DecodeNoTypeMeas = true;
        m.Appoint = MakeAppointLNa();
        m.Tables = TablesLNa();
        m.ConfigTabs = ModelLNb().ConfigTabs;
        m.ConfigActiveTab = ModelLNb().ConfigActiveTab;
        m.ConfigFrames = MakeConfigFramesLNa();
        // The measurement page: W4's status windows with the lists and "Назначения" over four groups of
        // inputs and relays, read also while an earlier read is out; the remote control with the breaker and
        // no phasor chart; the ratios not read first; the table's line currents and quadrature angles.
        m.Meas.InWindow = true;
        m.Meas.DIGroups = 4;
        m.Meas.KLGroups = 4;
        m.Meas.ListsShown = true;
        m.Meas.ReadsWhilePending = true;
        m.Meas.Chart = false;
        m.Meas.ReadsRatios = false;
        m.Meas.Buttons = LatinNames({"frmTeleMesurment", "frmDIStatus", "frmKLStatus", "frmVDStatus", "frmDateTime", "frmTU"});
        m.Meas.DerivedRow = &::KV610LNa::DerivedRow;
        // The oscillograms on W4's rules, item by item: eight channels with their factors and ratios, every
        // value of a point written, a bit item's bits from its last byte, the template required, the
        // model's own texts.
        m.Osc.InWindow = true;
        m.Osc.W4Rules = true;
        m.Osc.RatioRegs = m.KTRegNames;
        m.Osc.Table = {{"Ia", "tnOscil_K_I", "UST_ToAI_KT_KTT"}, {"Ib", "tnOscil_K_I", "UST_ToAI_KT_KTT"},
                       {"Ic", "tnOscil_K_I", "UST_ToAI_KT_KTT"}, {"3U0", "tnOscil_K_U", "UST_ToAI_KT_KTN0"},
                       {"Ua", "tnOscil_K_U", "UST_ToAI_KT_KTN"}, {"Ub", "tnOscil_K_U", "UST_ToAI_KT_KTN"},
                       {"Uc", "tnOscil_K_U", "UST_ToAI_KT_KTN"}, {"Uad", "tnOscil_K_U", "UST_ToAI_KT_KTN"}};
        m.Osc.Calibrations = 8;
        m.Osc.BitsHiFirst = true;
        m.Osc.NoTemplateError = QStringLiteral("Ошибка чтения маски файла конфигурации ComTrade");
        m.Osc.Literals = {
            {148, QStringLiteral("В данный момент устройство занято. Повторите попытку чтения позже.")},
            {149, QStringLiteral("Внимание")},
            {150, QStringLiteral("Нет записаных осциллограмм")},
            {151, QStringLiteral("Выделите осциллограмму которую необходимо сохранить")},
            {152, QStringLiteral("Данные осциллограммы изменились.")},
            {153, QStringLiteral("Обновити информацию о записаных осцилограммах и повторите попытку чтения.")},
            {154, QStringLiteral("Неправильная длинна масива аналоговых данных")}};
        // The journals as the KV61-JR's: LNb's alarm record with the computed values, the mode and
        // acceleration fields the code names, W4's event tree with its acceleration column; the errors
        // begin with two literals of their own.
        m.Log = ModelJR().Log;
        m.Log.EventAcceleration = true;
        m.Log.AlarmErrorPrefix.clear();
        m.Log.AlarmErrorTexts = {QStringLiteral("Ошибка данных: "), QStringLiteral("Ошибка расчета данных: ")};
        m.Log.UserNames = m.Tables.NameMasks;
        m.SettingsFuncs = MakeSettingsLNa(m.Tables);
        m.SettingsNoInfo = "OZ info not assigned";
        m.CreateWindow = [](QObject* Owner, QObject* Info) -> QWidget* { return new TfrmKV610LNa(Owner, Info); };
        m.EmulWindow = &gLNaEmulWindow;
        return m;
    }();
    return model;
}

} // namespace KV610Pattern
