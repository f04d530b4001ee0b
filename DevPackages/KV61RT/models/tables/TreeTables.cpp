/*
 * Supplies the page-tree rows from which a model's settings, user-information and measurement
 * trees are built. One constant array serves all model groups: a reader walks it from
 * TreeTableBegin to TreeTableEnd and keeps the rows with the wanted tree name and the model's
 * group bit. For group C (4), a gAB row (3) gives 4 & 3 = 0 and is skipped, while a gABC row (7)
 * gives 4 and stays. Rows do not record their root cluster, so a tree name must not be used again
 * under another root.
 */
#include "TreeTables.h"

#include <iterator>

namespace KV61RTModels {

namespace TreeTables_impl {

// clang-format off
const TTreeTableRow cRows[] = {
    // --- settings trees (root cluster "MapSetingsB_UST") ---
    {"Settings", gA,   "OZ|О3", 7},
    {"Settings", gA,   "OZ?_T|О3-Таймеры", 7, "", "", "", "", "", "Таймер-ОЗ"},
    {"Settings", gA,   "DZ|Д3", 0},
    {"Settings", gA,   "DZ_T|Д3-Таймеры", 0},
    {"Settings", gA,   "MTZ|MT3", 2},
    {"Settings", gB,   "MTZ|MT3", 8},
    {"Settings", gAB,  "ZNZ|ЗНЗ", 4},
    {"Settings", gAB,  "ZNZBG|ЗНЗ ВГ", 2},
    {"Settings", gAB,  "ZN|ЗН", 4},
    {"Settings", gC,   "ZN|ЗН", 8},
    {"Settings", gAB,  "OBR|ОБР", 2},
    {"Settings", gAB,  "APV?|АПВ", 2},
    {"Settings", gAB,  "APV1_PuskZ|АПВ1-Пуск", 0},
    {"Settings", gAB,  "APV2_PuskZ|АПВ2-Пуск", 0},
    {"Settings", gAB,  "ACHRC|АЧРЧ", 2},
    {"Settings", gC,   "ACHRC|АЧРЧ", 4},
    {"Settings", gAB,  "CAPVC|ЧАПВЧ", 2},
    {"Settings", gC,   "CAPVC|ЧАПВЧ", 4},
    {"Settings", gAB,  "UROV|УРОВ", 2},
    {"Settings", gAB,  "UROV1_PuskZ|УРОВ1-Пуск", 0},
    {"Settings", gAB,  "UROV2_PuskZ|УРОВ2-Пуск", 0},
    {"Settings", gAB,  "OMP|ОМП", 10},
    {"Settings", gABC, "Common|Общ. парам.", 0},
    {"Settings", gB,   "LZSh|ЛЗШ", 0},
    {"Settings", gAB,  "ACHPV|АЧР/ЧАПВ", 2},
    {"Settings", gABC, "DF|Д.ф.", 8},
    {"Settings", gA,   "KC|KC", 0},

    {"Config", gABC, "KT|Коэф. тр.", 0},
    {"Config", gAB,  "BNN|БНН", 0},
    {"Config", gC,   "BNN|БНН-Общие", 0, "Common", "", "Mode"},
    {"Config", gC,   "BNN|БНН-Режим", 0, "Mode", "Mode"},
    {"Config", gAB,  "ruBLCa|Ресурс выкл.", 0},
    {"Config", gABC, "$AIData|Данные АИ", 0},

    {"SetGroup", gABC, "$SetGroup|Управление", 0},
    {"SetGroup", gABC, "DI|Входы DI", 0},

    {"CfgRoot", gABC, "$CfgRoot|Параметры", 0, "ExcOSC", "KVT|DIforACHRCH|NextMenuInput|EnsTC", "", "#OSC|KVT"},

    {"ConfigDI", gABC, "$VirtualDI|Вирт. DI|0", 0, "Virtual", "Virtual"},
    {"ConfigDI", gABC, "$VirtualOverlayDI|Прогр. кнопки|0", 0, "VirtualOverlayDI", "VirtualOverlayDI!"},
    {"ConfigDI", gABC, "$VirtualOverlayDIMode|Режим пр. кнопок|0", 0, "VirtualOverlayDIMode", "VirtualOverlayDIMode"},
    {"ConfigDI", gABC, "DI?|Парам. DI|0", 40},
    {"ConfigDI", gABC, "DI?_LogUse_Blok|Блок. DI|2", 40},
    {"ConfigDI", gABC, "DI?_LogUse_Acce|ОУ защ. DI|2", 40},

    {"ConfigKL", gABC, "$KLConfig|Общие|0", 40},
    {"ConfigKL", gABC, "KL?|Парам. KL|0", 40, "ExcLOGIC", "", "LOGIC"},
    {"ConfigKL", gABC, "KL?|Логика|0", 40, "IncLOGIC", "LOGIC"},
    {"ConfigKL", gABC, "KL?_OnKL|Назн. на вкл.|2", 40},
    {"ConfigKL", gABC, "KL?_OnKL_Psk|Вкл. - пуск защ.|2", 40},
    {"ConfigKL", gABC, "KL?_OnKL_Rab|Вкл. - раб. защ.|2", 40},
    {"ConfigKL", gAB,  "KL?_OnKL_VV|Вкл. - ВВ.|2", 40},
    {"ConfigKL", gABC, "KL?_OnKL_Acce|Вкл. - раб. с уск.|2", 40},
    {"ConfigKL", gA,   "KL?_OnKL|Вкл. - другие|0", 40, "KL_ON_Others", "BatteryLow|WorkMem", "", "", "", "     KL%d     "},
    {"ConfigKL", gABC, "KL?_OffKL|Назн. на сброс|2", 40},
    {"ConfigKL", gABC, "KL?_LogUse|Блок. защ.|2", 40, "_Acce", "", "LogUse_Acce"},
    {"ConfigKL", gABC, "KL?_LogUse|ОУ защ.|2", 40, "_Blok", "", "LogUse_Blok"},

    {"ConfigVD", gABC, "$VDConfig|Цвет|0", 40, "Colors", "Colors"},
    {"ConfigVD", gABC, "$VDConfig|Режим|0", 40, "Modes", "Modes"},
    {"ConfigVD", gABC, "$VDConfig|Откл. VD по квит.|0", 40, "OffKVT", "OffKVT"},
    {"ConfigVD", gAB,  "$VDConfig|Откл. VD по вкл. ВВ|0", 40, "OffByOnVV", "OffByOnVV"},
    {"ConfigVD", gAB,  "$VDConfig|Откл. VD по откл. ВВ|0", 40, "OffByOffVV", "OffByOffVV"},
    {"ConfigVD", gABC, "VD?_ON|Вкл. - сост. вх.|2", 16, "DIs", "DIs"},
    {"ConfigVD", gABC, "VD?_ON_Pusks|Вкл. - Алг. - Пуски ДФ|2", 16, "Pusks_DFs", "DFs"},
    {"ConfigVD", gABC, "VD?_ON_Pusks|Вкл. - Алг. - Пуски защ.|2", 16, "PRs", "PRs"},
    {"ConfigVD", gABC, "VD?_ON_Works|Вкл. - Раб. алг. - Раб. ДФ|2", 16, "Works_DFs", "DFs"},
    {"ConfigVD", gABC, "VD?_ON_Works|Вкл. - Раб. алг. - Раб. защ.|2", 16, "Works_PRs", "PRs"},
    {"ConfigVD", gAB,  "VD?_ON|Вкл. - Управ. выкл.|2", 16, "VV", "VV"},
    {"ConfigVD", gABC, "VD?_ON|Вкл. - Раб. с ускор.|2", 16, "Acce", "Acce"},
    {"ConfigVD", gAB,  "VD?_ON|Вкл. - Сост. АПВ1|2", 16, "APV1", "APV1"},
    {"ConfigVD", gAB,  "VD?_ON|Вкл. - Сост. АПВ2|2", 16, "APV2", "APV2"},
    {"ConfigVD", gABC, "VD?_ON|Вкл. - Доп. инф. от АИ|2", 16, "Inf", "Inf"},
    {"ConfigVD", gABC, "VD?_OFF|Назн. на откл.|2", 16},

    {"ControlHV", gAB, "$HVConfig|Общие|0", 0},
    {"ControlHV", gAB, "ON|Вкл.|0", 0},
    {"ControlHV", gAB, "OFF|Откл.|0", 0},
    {"ControlHV", gAB, "AvOFF|Авар. откл.|0", 0},
    {"ControlHV", gAB, "AvOFF_Ss|Авар. сигналы ДФ.|0", 0, "DFs", "DFs"},
    {"ControlHV", gAB, "AvOFF_Ss|Авар. сигналы защ.|0", 0, "PRs", "PRs"},
    {"ControlHV", gA,  "AvOFFnb|Авар. не блок. ДФ.|0", 0, "DFs", "DFs"},
    {"ControlHV", gA,  "AvOFFnb|Авар. не блок. защ.|0", 0, "PRs", "PRs"},

    {"Oscil", gABC, "$OscConfig|Общие|0", 0},
    {"Oscil", gABC, "Start|Старт - по DI|0", 0, "", "DI"},
    {"Oscil", gABC, "Start|Старт - пуски ДФ|0", 0, "", "PuskDF"},
    {"Oscil", gABC, "Start|Старт - пуски защ.|0", 0, "", "PusksOsc"},
    {"Oscil", gABC, "Start|Старт - раб. ДФ|0", 0, "", "WorkDF"},
    {"Oscil", gABC, "Start|Старт - раб. защ.|0", 0, "", "WorksOsc"},
    {"Oscil", gAB,  "Start|Сост./Упр. ВВ|0", 0, "", "Start_VV"},
    {"Oscil", gABC, "$OscRoot|Разрешения", 0, "IncOSC", "", "KVT|DIforACHRCH|NextMenuInput", "OSC|#KVT", "."},

    {"EventLog", gABC, "$Start|Старт - KL|0", 0, "EventLogKL", "KL"},
    {"EventLog", gABC, "$Start|Старт - DI|0", 0, "EventLogDI", "DI"},
    {"EventLog", gABC, "Pusks|Пуски ДФ|0", 0, "EventLogRunDF", "DFs"},
    {"EventLog", gABC, "Pusks|Пуски защ.|0", 0, "EventLogRunPR", "PRs"},
    {"EventLog", gABC, "Works|Раб. ДФ|0", 0, "EventLogWorkDF", "DFs"},
    {"EventLog", gABC, "Works|Раб. защ.|0", 0, "EventLogWorkPRs", "PRs"},
    {"EventLog", gAB,  "$VV|Сост./Упр. ВВ|0", 0, "", "VV"},
    {"EventLog", gABC, "$InfoAI|Инф. АИ|0", 0, "", "InfoAI"},

    {"AlarmLog", gABC, "WAlg|Работы ДФ|0", 0, "", "DFs"},
    {"AlarmLog", gABC, "WAlg|Работы защ.|0", 0, "", "PRs"},

    // --- user-information trees (root cluster "MapSetingsB_UserInfo") ---
    {"UserInfo", gABC, "STATION|Назв. станции|0", 0},
    {"UserInfo", gABC, "LINK|Назв. присоед.|0", 0},
    {"UserNames", gABC, "KL|KL|0", 40},
    {"UserNames", gABC, "DI|DI|0", 40},

    {"UserWorkNames", gABC, "DF|Д.ф.|0", 8},
    {"UserWorkNames", gA,   "OZ|OЗ|0", 7},
    {"UserWorkNames", gA,   "DZ|ДЗ|0", 0},
    {"UserWorkNames", gA,   "MTZ|MTЗ|0", 2},
    {"UserWorkNames", gB,   "MTZ|MTЗ|0", 4},
    {"UserWorkNames", gAB,  "ZNZ|ЗНЗ|0", 4},
    {"UserWorkNames", gAB,  "ZNZbg|ЗНЗ ВГ|0", 2},
    {"UserWorkNames", gAB,  "OBR|ОБР|0", 2},
    {"UserWorkNames", gAB,  "ZN|ЗН|0", 4},
    {"UserWorkNames", gC,   "ZN|ЗН|0", 8},
    {"UserWorkNames", gAB,  "ACHRCH|АЧРЧ|0", 2},
    {"UserWorkNames", gC,   "ACHRCH|АЧРЧ|0", 4},
    {"UserWorkNames", gAB,  "CHAPVCH|ЧАПВЧ|0", 2},
    {"UserWorkNames", gC,   "CHAPVCH|ЧАПВЧ|0", 4},
    {"UserWorkNames", gB,   "LZCH|ЛЗШ", 0},
    {"UserWorkNames", gAB,  "UROV|УРОВ", 2},
    {"UserWorkNames", gAB,  "APV|АПВ|0", 2},
    {"UserWorkNames", gAB,  "CHAPV|ЧАПВ|0", 2},
    {"UserWorkNames", gAB,  "ACHR|АЧР|0", 2},
    {"UserWorkNames", gAB,  "BNN|БНН|0", 0},
    {"UserWorkNames", gAB,  "RetACHRCH|Возвр. АЧРЧ|0", 2},
    {"UserWorkNames", gC,   "RetACHRCH|Возвр. АЧРЧ|0", 4},
    {"UserWorkNames", gA,   "KC|KC", 0},
    {"UserWorkNames", gA,   "KCKON|KCKOH", 0},
    {"UserWorkNames", gABC, "nPower|Нет питания|0", 0},
    {"UserWorkNames", gABC, "BatteryLow|Бат. разряж.|0", 0},

    // --- measurement trees (root cluster "MapRamAIRx_vrIOAI_RX") ---
    {"Meas", gABC, "PhV_phs?|U фазное|0|A,B,C", 0},
    {"Meas", gBC,  "PPV_phs?|U линейное|0|AB,BC,CA", 0},
    {"Meas", gAB,  "A_phs?|I фазное|0|A,B,C", 0},
    {"Meas", gB,   "I_phs?|I линейное|0|AB,BC,CA", 0},
    {"Meas", gABC, "3Uo_m|3Uo_и|0", 0},
    {"Meas", gAB,  "3Io_c|3Io_р|0", 0},
    {"Meas", gAB,  "3Io_m|3Io_и|0", 0},
    {"Meas", gA,   "Ucx|Ucx|0", 0},
    {"Meas", gC,   "Uni|Uни|0", 0},
    // The model flag MeasLastExcluded decides whether this row keeps its Excluded.
    {"Meas", gAB,  "$MeasData|Другие|0|", 0, "MeasData", "", "a3Iom3Uom"},
    {"Meas", gC,   "$MeasData|Другие|0|", 0},

    {"MeasCalc", gA, "PPV_phs?|U линейное|0|AB,BC,CA", 0},
    {"MeasCalc", gA, "I_phs?|I линейное|0|AB,BC,CA", 0},
    {"MeasCalc", gA, "Zab|Zab|0", 0},
    {"MeasCalc", gA, "Zbc|Zbc|0", 0},
    {"MeasCalc", gA, "Zca|Zca|0", 0},
    {"MeasCalc", gA, "Za0|Za0|0", 0},
    {"MeasCalc", gA, "Zb0|Zb0|0", 0},
    {"MeasCalc", gA, "Zc0|Zc0|0", 0},
    {"MeasCalc", gA, "$MeasData|Другие|0|", 0},
};
// clang-format on

} // namespace TreeTables_impl

// Where groups need different instance ranges, the table has one row per variant with disjoint
// group sets: ZN in "Settings" has 4 instances for gAB and 8 for gC. If those sets overlapped, a
// model would get the node twice. Taken together, "Settings" gives a group C model five rows, ZN,
// ACHRC, CAPVC, Common and DF, while a group A model gets 22. A tree can also be empty for a
// group: "ControlHV" has no row for group C, and "MeasCalc" has rows for group A alone.
const TTreeTableRow* TreeTableBegin()
{
    // The mask is not a key, so rows must not be merged or looked up by it. Several rows of a tree
    // may share a mask and split its content through Included and Excluded: for group C, BNN
    // appears once without "Mode" and once with only "Mode", and "KL?" is divided the same way by
    // "LOGIC". A filter changed in one of such a pair has to be changed in the other, or items
    // show up twice or not at all.
    return std::begin(TreeTables_impl::cRows);
}

// Tree names must be compared whole, because some begin with another one: a prefix test for
// "Config" would also take "ConfigDI", "ConfigKL" and "ConfigVD", and one for "Meas" would take
// "MeasCalc". Fields left out at the end of a row are empty strings and not null pointers, so they
// can be read without a test. Instances come either from Count or from the items in the fourth
// part of Text, as in "A,B,C"; no row here uses both.
const TTreeTableRow* TreeTableEnd()
{
    // The end follows the array's size, so rows can be added freely, but their place decides where
    // the node appears in its tree. In "Meas" the "$MeasData" row has to stay last for its group,
    // since MeasLastExcluded is defined for the last row. By group, "Meas" yields 7 rows for A, 8
    // for B and 5 for C; group A has its PPV_phs? and I_phs? rows in "MeasCalc" instead.
    return std::end(TreeTables_impl::cRows);
}

} // namespace KV61RTModels
