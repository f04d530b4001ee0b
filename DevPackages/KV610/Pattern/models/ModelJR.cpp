// The record of model KV61-JR: a KV61 relay on the KV610 pattern with 44 inputs, 40 relays, 16 LEDs and
// four setting groups; its ratios and assignment tables, the configuration window's fourteen tabs and the
// frames made so far, in creation order, and the settings window's thirteen functions. The read-back
// binds the input registers by type, as W4's does.

#include "KV610/Pattern/uKV610Pattern_Model.h"
#include "KV610/Pattern/models/ModelSettingsFuncs.h"

#include "KV610/Pattern/inputs/uKV610LNb_DI.h"
#include "KV610/Pattern/inputs/uKV610LNb_VD.h"
#include "KV610/Pattern/relays/uKV610LNb_KL.h"
#include "KV610/Pattern/uKV610LNb_BNN1.h"
#include "KV610/Pattern/uKV610LNb_ConfigBasic.h"
#include "KV610/Pattern/uKV610LNb_ConfigDuty.h"
#include "KV610/Pattern/uKV610LNb_ConfigNTZVOV.h"
#include "KV610/Pattern/uKV610LNb_ConfigVV.h"
#include "KV610/Pattern/uKV610LNb_CustomNameLst.h"
#include "KV610/Pattern/uKV610LNb_DFSettingsChanel.h"
#include "KV610/Pattern/uKV610LNb_DFSettingsPage.h"
#include "KV610/Pattern/uKV610LNb_JournalMaskLsts.h"
#include "KV610/Pattern/uKV610LNb_OscillConfLst.h"
#include "KV610/Pattern/uKV610LNb_SettingsChanels.h"
#include "KV610/Pattern/uKV610W4_ConfigKvit.h"
#include "KV610/Pattern/uKV61JR_GroupSettings.h"
#include "KV610/Pattern/uKV61JR_OZSettingsPage.h"
#include "KV610/Pattern/ufrmKV61JR.h"

namespace KV610Pattern {

namespace {

// File-level so that its address outlives every caller; ModelJR stores that address in the record.
// QPointer turns null by itself when the widget it holds is destroyed, so a closed and deleted
// window doesn't leave a dangling pointer behind.
QPointer<QWidget> gJREmulWindow;

// Builds the tables that say which register bits or name masks stand behind each row of choices.
// An entry is a short caption, box captions split by bars, and one group of masks or bit runs for
// each box in the same order. A box added to the caption string therefore needs its group at the
// same place in the list, and the reverse.
TKV610ModelTables TablesJR()
{
    using B = TKV610Bits;
    TKV610ModelTables t;
    t.LedCount = 16;
    // These nine entries name the same fifteen masks as Appoint.DI in MakeAppointJR, only grouped
    // by function and in another order. A mask added to or renamed in one list has to be changed
    // in the other too. Where a percent sign stands in a mask, the fields after the bars give its
    // first and last number: 1 to 8 for ОЗ, 1 to 4 for ЗНЗ.
    t.InputItems = {
        {"ОЗ", "Блокировка ОЗ|Ускорение ОЗ", {"UST_DI!_LogUse_blocking_OZ%|1|8", "UST_DI!_LogUse_AcceP_OZ%|1|8"}},
        {"ЗНЗ", "Блокировка ЗНЗ|Ускорение ЗНЗ", {"UST_DI!_LogUse_blocking_ZNZ%|1|4", "UST_DI!_LogUse_AcceP_ZNZ%|1|4"}},
        {"МТЗ", "Блокировка МТЗ|Ускорение МТЗ", {"UST_DI!_LogUse_blocking_MTZ%|1|2", "UST_DI!_LogUse_AcceP_MTZ%|1|2"}},
        {"ЗЧ", "Блокировка ЗЧ|Возврат ЗЧ", {"UST_DI!_LogUse_blocking_ZC%|1|2", "UST_DI!_LogUse_AcceP_retZC%|1|2"}},
        {"ОБР", "Блокировка ОБР|Ускорение ОБР", {"UST_DI!_LogUse_blocking_OBR%|1|2", "UST_DI!_LogUse_AcceP_OBR%|1|2"}},
        {"ЗН", "Блокировка ЗН|Ускорение ЗН", {"UST_DI!_LogUse_blocking_ZN%|1|2", "UST_DI!_LogUse_AcceP_ZN%|1|2"}},
        {"УРОВ", "Блокировка УРОВ", {"UST_DI!_LogUse_blocking_UROV%|1|2"}},
        {"АПВ", "Блокировка АПВ", {"UST_DI!_LogUse_blocking_APV%|1|2"}},
        {"ТУ", "Блокировка ТУ", {"UST_DI!_BLTU"}},
    };
    // Functions share packed bytes, so the bit runs must not overlap. B1 is all ОЗ; B2 holds ЗНЗ
    // in bits 0-3, МТЗ in 4-5 and ЗЧ in 6-7; B3 holds ОБР, ЗН, УРОВ and АЧР in pairs; B4 holds
    // АПВ, ЧАПВ and КС in bits 0-5. In the DI entry each box gathers eleven inputs across byte
    // borders: the second takes five bits of DIs_B2 and six of DIs_B3. The 44 inputs end at bit 3
    // of DIs_B6, and bit 4 goes to АУВ.
    t.LedItems = {
        {"ОЗ", "Пуск ОЗ|Работа ОЗ|Работа ОЗ с ускр.", SameBits({"Pusk_PRs_B1", "Working_PRs_B1", "AcceWP_B1"}, 0, 7)},
        {"ЗНЗ", "Пуск ЗНЗ|Работа ЗНЗ|Работа ЗНЗ с ускр.", SameBits({"Pusk_PRs_B2", "Working_PRs_B2", "AcceWP_B2"}, 0, 3)},
        {"МТЗ", "Пуск МТЗ|Работа МТЗ|Работа МТЗ с ускр.", SameBits({"Pusk_PRs_B2", "Working_PRs_B2", "AcceWP_B2"}, 4, 5)},
        {"ЗЧ", "Пуск ЗЧ|Работа ЗЧ|Возврат ЗЧ", SameBits({"Pusk_PRs_B2", "Working_PRs_B2", "AcceWP_B2"}, 6, 7)},
        {"ОБР", "Пуск ОБР|Работа ОБР|Работа ОБР с ускр.", SameBits({"Pusk_PRs_B3", "Working_PRs_B3", "AcceWP_B3"}, 0, 1)},
        {"ЗН", "Пуск ЗН|Работа ЗН|Работа ЗН с ускр.", SameBits({"Pusk_PRs_B3", "Working_PRs_B3", "AcceWP_B3"}, 2, 3)},
        {"УРОВ", "Пуск УРОВ|Работа УРОВ", SameBits({"Pusk_PRs_B3", "Working_PRs_B3"}, 4, 5)},
        {"АЧР", "Работа АЧР", {{B{"Working_PRs_B3", 6, 7}}}},
        {"АПВ", "Работа АПВ", {{B{"Working_PRs_B4", 0, 1}}}},
        {"ЧАПВ", "Работа ЧАПВ", {{B{"Working_PRs_B4", 2, 3}}}},
        {"КС", "Работа КС", {{B{"Working_PRs_B4", 4, 5}}}},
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
    t.DF.Groups = 4;
    t.DF.TabCaption = "Д.Ф. !";
    t.DF.WorkLabel = "Работа\nД.Ф.";
    t.DF.StartLabel = "Пуск\nД.Ф.";

    // Four boxes of eleven inputs and, below, four of ten relays. These captions serve several
    // tables, and the groups written beside them must split 44 and 40 in the same way. Both point
    // to string literals, which last for the whole run, so the pointers remain valid after this
    // function returns.
    const char* di = "DI1-11|DI12-22|DI23-33|DI34-44";
    const char* kl = "KL1-10|KL11-20|KL21-30|KL31-40";
    // The DI boxes count bits from zero, so input N is bit N-1: the second box, DI12-22, is bits
    // 11 to 21. Only the first box names the register; the others give a null name and let the bit
    // numbers run on. The ВВ entry takes bits 44 to 46 of that same register, straight after the
    // last input. The ТУ entry uses the register that the firmware rule in MakeAppointJR is about.
    t.Oscill = {
        {"DI", di, {{B{"UST_OSC_StOnDI", 0, 10}}, {B{nullptr, 11, 21}}, {B{nullptr, 22, 32}}, {B{nullptr, 33, 43}}}},
        {"ОЗ", "Пуск ОЗ|Работа ОЗ", SameBits({"UST_OSC_StOnPAlg_PRs_B1", "UST_OSC_StOnWAlg_PRs_B1"}, 0, 7)},
        {"ЗНЗ", "Пуск ЗНЗ|Работа ЗНЗ", SameBits({"UST_OSC_StOnPAlg_PRs_B2", "UST_OSC_StOnWAlg_PRs_B2"}, 0, 3)},
        {"МТЗ", "Пуск МТЗ|Работа МТЗ", SameBits({"UST_OSC_StOnPAlg_PRs_B2", "UST_OSC_StOnWAlg_PRs_B2"}, 4, 5)},
        {"ЗЧ", "Пуск ЗЧ|Работа ЗЧ", SameBits({"UST_OSC_StOnPAlg_PRs_B2", "UST_OSC_StOnWAlg_PRs_B2"}, 6, 7)},
        {"ОБР", "Пуск ОБР|Работа ОБР", SameBits({"UST_OSC_StOnPAlg_PRs_B3", "UST_OSC_StOnWAlg_PRs_B3"}, 0, 1)},
        {"ЗН", "Пуск ЗН|Работа ЗН", SameBits({"UST_OSC_StOnPAlg_PRs_B3", "UST_OSC_StOnWAlg_PRs_B3"}, 2, 3)},
        {"Д.Ф.", "Пуск Д.Ф.|Работа Д.Ф.", SameBits({"UST_OSC_StOnPAlg_DFs", "UST_OSC_StOnWAlg_DFs"}, 0, 7)},
        {"УРОВ", "Пуск УРОВ|Работа УРОВ", SameBits({"UST_OSC_StOnPAlg_PRs_B3", "UST_OSC_StOnWAlg_PRs_B3"}, 4, 5)},
        {"БНН", "Пуск БНН", {{B{"UST_OSC_StOnPAlg_PRs_B3", 6, 7}}}},
        {"АЧР", "Работа АЧР", {{B{"UST_OSC_StOnWAlg_PRs_B3", 6, 7}}}},
        {"АПВ", "Работа АПВ", {{B{"UST_OSC_StOnWAlg_PRs_B4", 0, 1}}}},
        {"ЧАПВ", "Работа ЧАПВ", {{B{"UST_OSC_StOnWAlg_PRs_B4", 2, 3}}}},
        {"КС", "Работа КС", {{B{"UST_OSC_StOnWAlg_PRs_B4", 4, 5}}}},
        {"ВВ", "ВВ", {{B{"UST_OSC_StOnDI", 44, 46}}}},
        {"ТУ", "ТУ", {{B{"UST_ResolutionTC[1]", 0, 0}}}},
    };
    t.OscillFull = 12;
    // Shorthand for the common event entry with two boxes, start and work, that use the same bits
    // of two different masks. Entries with a single box, or whose two sides differ, are written
    // out in full in the list below.
    const auto ev = [](const char* Caption, const char* Boxes, const char* P, const char* W, int First, int Last) {
        return TKV610BitItem{Caption, Boxes, SameBits({P, W}, First, Last)};
    };
    // Bits follow the same packing as the LED table: ЗНЗ is B2 bits 0-3, МТЗ 4-5, ЗЧ 6-7. Relay N
    // is bit N-1 of its mask, so KL31-40 is bits 30 to 39. The ВВ entry shares UST_LogEvent_MaskDI
    // with the inputs and begins at bit 44, just past input 44.
    t.Event = {
        {"DI", di,
         {{B{"UST_LogEvent_MaskDI", 0, 10}}, {B{nullptr, 11, 21}}, {B{nullptr, 22, 32}}, {B{nullptr, 33, 43}}}},
        {"KL", kl,
         {{B{"UST_LogEvent_MaskKL", 0, 9}}, {B{nullptr, 10, 19}}, {B{nullptr, 20, 29}}, {B{nullptr, 30, 39}}}},
        ev("ОЗ", "Пуск ОЗ|Работа ОЗ", "UST_LogEvent_MaskPAlg_PRs_B1", "UST_LogEvent_MaskAlg_PRs_B1", 0, 7),
        ev("ЗНЗ", "Пуск ЗНЗ|Работа ЗНЗ", "UST_LogEvent_MaskPAlg_PRs_B2", "UST_LogEvent_MaskAlg_PRs_B2", 0, 3),
        ev("МТЗ", "Пуск МТЗ|Работа МТЗ", "UST_LogEvent_MaskPAlg_PRs_B2", "UST_LogEvent_MaskAlg_PRs_B2", 4, 5),
        ev("ЗЧ", "Пуск ЗЧ|Работа ЗЧ", "UST_LogEvent_MaskPAlg_PRs_B2", "UST_LogEvent_MaskAlg_PRs_B2", 6, 7),
        ev("ОБР", "Пуск ОБР|Работа ОБР", "UST_LogEvent_MaskPAlg_PRs_B3", "UST_LogEvent_MaskAlg_PRs_B3", 0, 1),
        ev("ЗН", "Пуск ЗН|Работа ЗН", "UST_LogEvent_MaskPAlg_PRs_B3", "UST_LogEvent_MaskAlg_PRs_B3", 2, 3),
        ev("Д.Ф.", "Пуск Д.Ф.|Работа Д.Ф.", "UST_LogEvent_MaskPAlg_DFs", "UST_LogEvent_MaskAlg_DFs", 0, 7),
        ev("УРОВ", "Пуск УРОВ|Работа УРОВ", "UST_LogEvent_MaskPAlg_PRs_B3", "UST_LogEvent_MaskAlg_PRs_B3", 4, 5),
        {"БНН", "Пуск БНН", {{B{"UST_LogEvent_MaskPAlg_PRs_B3", 6, 6}}}},
        {"АЧР", "Работа АЧР", {{B{"UST_LogEvent_MaskAlg_PRs_B3", 6, 7}}}},
        {"АПВ", "Работа АПВ", {{B{"UST_LogEvent_MaskAlg_PRs_B4", 0, 1}}}},
        {"ЧАПВ", "Работа ЧАПВ", {{B{"UST_LogEvent_MaskAlg_PRs_B4", 2, 3}}}},
        {"КС", "Работа КС", {{B{"UST_LogEvent_MaskAlg_PRs_B4", 4, 5}}}},
        {"Блок.", "Срабатывание блокировок", {{B{"UST_LogEvent_MaskAIInfo_B1", 0, 5}}}},
        {"ВВ", "ВВ", {{B{"UST_LogEvent_MaskDI", 44, 46}}}},
    };
    // One box for each function, over the work masks alone; start bits, inputs and relays have no
    // entry here. The bit places are those of the event table's work masks, so a function moved
    // within a byte has to move in both tables.
    t.Alarm = {
        {"ОЗ", "Работа ОЗ", {{B{"UST_LogFl_MaskAlg_PRs_B1", 0, 7}}}},
        {"ЗНЗ", "Работа ЗНЗ", {{B{"UST_LogFl_MaskAlg_PRs_B2", 0, 3}}}},
        {"МТЗ", "Работа МТЗ", {{B{"UST_LogFl_MaskAlg_PRs_B2", 4, 5}}}},
        {"ЗЧ", "Работа ЗЧ", {{B{"UST_LogFl_MaskAlg_PRs_B2", 6, 7}}}},
        {"ОБР", "Работа ОБР", {{B{"UST_LogFl_MaskAlg_PRs_B3", 0, 1}}}},
        {"ЗН", "Работа ЗН", {{B{"UST_LogFl_MaskAlg_PRs_B3", 2, 3}}}},
        {"КС", "Работа КС", {{B{"UST_LogFl_MaskAlg_PRs_B4", 4, 5}}}},
        {"Д.Ф.", "Работа Д.Ф.", {{B{"UST_LogFl_MaskAlg_DFs", 0, 7}}}},
        {"УРОВ", "Работа УРОВ", {{B{"UST_LogFl_MaskAlg_PRs_B3", 4, 5}}}},
        {"АЧР", "Работа АЧР", {{B{"UST_LogFl_MaskAlg_PRs_B3", 6, 7}}}},
        {"АПВ", "Работа АПВ", {{B{"UST_LogFl_MaskAlg_PRs_B4", 0, 1}}}},
        {"ЧАПВ", "Работа ЧАПВ", {{B{"UST_LogFl_MaskAlg_PRs_B4", 2, 3}}}},
    };
    // Order matters: the Names table below refers to these masks by position, counted from zero.
    // DI is 0, KL is 1, the functions run from 2 to 12, and SET_LINK and SET_STATION are 13 and
    // 14. Inserting a mask in the middle would shift the names of every entry after it, so a new
    // one is best appended.
    t.NameMasks = LatinNames({"UseNameAlg_DI%|1|44|2", "UseNameAlg_KL%|1|40|2", "UseNameAlg_DF%|1|8",
                              "UseNameAlg_OZ%|1|8", "UseNameAlg_ZNZ%|1|4", "UseNameAlg_OBR%|1|2",
                              "UseNameAlg_ZN%|1|2", "UseNameAlg_UROV%|1|2", "UseNameAlg_ACHR%|1|2",
                              "UseNameAlg_APV%|1|2", "UseNameAlg_CAPV%|1|2", "UseNameAlg_MTZ%|1|2",
                              "UseNameAlg_ZC%|1|2", "SET_LINK", "SET_STATION"});
    // A group is a position in NameMasks, optionally followed by the first and last number to take
    // from it. {0, 12, 22} is the DI mask cut to inputs 12 to 22, while {3} is the whole ОЗ mask.
    // МТЗ and ЗЧ point to 11 and 12 because their masks stand after the others, although their
    // entries are shown in the middle.
    t.Names = {
        {"М. установки", "Место установки", {{{13}, {14}}}},
        {"DI", di, {{{0, 1, 11}}, {{0, 12, 22}}, {{0, 23, 33}}, {{0, 34, 44}}}},
        {"KL", kl, {{{1, 1, 10}}, {{1, 11, 20}}, {{1, 21, 30}}, {{1, 31, 40}}}},
        {"Д.Ф.", "Имена Д.Ф.", {{{2}}}},
        {"ОЗ", "Имена ОЗ", {{{3}}}},
        {"ЗНЗ", "Имена ЗНЗ", {{{4}}}},
        {"МТЗ", "Имена МТЗ", {{{11}}}},
        {"ЗЧ", "Имена ЗЧ", {{{12}}}},
        {"ОБР", "Имена ОБР", {{{5}}}},
        {"ЗН", "Имена ЗН", {{{6}}}},
        {"УРОВ", "Имена УРОВ", {{{7}}}},
        {"АЧР", "Имена АЧР", {{{8}}}},
        {"АПВ", "Имена АПВ", {{{9}}}},
        {"ЧАПВ", "Имена ЧАПВ", {{{10}}}},
    };
    return t;
}

// Builds the lists of register masks for assigning inputs, relays and LEDs. Several lists are read
// by position elsewhere: MakeRelayDialogsJR indexes KLToOn and KLLogicOut by number, so their
// order is part of the contract and not a matter of taste. The lists that this model shares with
// LNb are taken from ModelLNb, which is therefore built first if it has not been yet.
TKV610AppointTables MakeAppointJR()
{
    TKV610AppointTables t;
    t.DI = LatinNames({"UST_DI!_LogUse_blocking_OZ%|1|8",   "UST_DI!_LogUse_blocking_ZNZ%|1|4",
                       "UST_DI!_LogUse_blocking_OBR%|1|2",  "UST_DI!_LogUse_blocking_ZN%|1|2",
                       "UST_DI!_LogUse_blocking_UROV%|1|2", "UST_DI!_LogUse_blocking_APV%|1|2",
                       "UST_DI!_BLTU",                      "UST_DI!_LogUse_AcceP_OZ%|1|8",
                       "UST_DI!_LogUse_AcceP_ZNZ%|1|4",     "UST_DI!_LogUse_AcceP_OBR%|1|2",
                       "UST_DI!_LogUse_AcceP_ZN%|1|2",      "UST_DI!_LogUse_blocking_MTZ%|1|2",
                       "UST_DI!_LogUse_blocking_ZC%|1|2",   "UST_DI!_LogUse_AcceP_MTZ%|1|2",
                       "UST_DI!_LogUse_AcceP_retZC%|1|2"});
    // Positions 0, 1 and 2: the inputs, then start and work of the eight Д.Ф. The relay dialogs
    // count from here.
    t.KLToOn = LatinNames({"UST_KL!_OnKL_DI%|1|44|2", "UST_KL!_OnKL_PskDF%|1|8", "UST_KL!_OnKL_RabDF%|1|8"});
    // Adds twelve masks, three for each function with the function as the outer loop, so that
    // start, work and accelerated work lie side by side. OZ gets positions 3, 4, 5, ZNZ 6 to 8,
    // OBR 9 to 11 and ZN 12 to 14. Swapping the two loops would keep the same masks but put them
    // under the wrong dialog items.
    for (const char* f : {"OZ%|1|8", "ZNZ%|1|4", "OBR%|1|2", "ZN%|1|2"})
        for (const char* kind : {"PskProt_", "RabProt_", "AcceWP_"})
            t.KLToOn << QStringLiteral("UST_KL!_OnKL_") + QLatin1String(kind) + QLatin1String(f);
    // Positions 15 to 34. The two UROV masks are 15 and 16, BNN1 is 17, and the KC pair is 27 and
    // 28. The MTZ and ZC triples come last, at 29-31 and 32-34, instead of joining the loop above,
    // which leaves positions 0 to 28 undisturbed.
    t.KLToOn << LatinNames({"UST_KL!_OnKL_PskProt_UROV%|1|2", "UST_KL!_OnKL_RabProt_UROV%|1|2",
                            "UST_KL!_OnKL_PskProt_BNN1",      "UST_KL!_OnKL_RabProt_ACHR%|1|2",
                            "UST_KL!_OnKL_RabProt_APV%|1|2",  "UST_KL!_OnKL_RabProt_CAPV%|1|2",
                            "UST_KL!_LOGIC[2]",               "UST_KL!_OnKL_CS_ON",
                            "UST_KL!_OnKL_CS_OFF",            "UST_KL!_OnKL_CS_ErrOFF",
                            "UST_KL!_OnKL_CS_RBM",            "UST_KL!_OnKL_NCEVO",
                            "UST_KL!_OnKL_RabProt_KC",        "UST_KL!_OnKL_RabProt_KCKON",
                            "UST_KL!_OnKL_PskProt_MTZ%|1|2",  "UST_KL!_OnKL_RabProt_MTZ%|1|2",
                            "UST_KL!_OnKL_AcceWP_MTZ%|1|2",   "UST_KL!_OnKL_PskProt_ZC%|1|2",
                            "UST_KL!_OnKL_RabProt_ZC%|1|2",   "UST_KL!_OnKL_AcceWP_retZC%|1|2"});
    // Blocking words take positions 0 to 3 and acceleration words 4 to 6. The acceleration word
    // for the same byte is thus four places further on: blocking B2 is 1, acceleration B2 is 5.
    // There is no fourth acceleration word.
    t.KLLogicOut = LatinNames({"UST_KL!_LogUse_blocking_B1", "UST_KL!_LogUse_blocking_B2", "UST_KL!_LogUse_blocking_B3",
                               "UST_KL!_LogUse_blocking_B4", "UST_KL!_LogUse_AcceP_B1", "UST_KL!_LogUse_AcceP_B2",
                               "UST_KL!_LogUse_AcceP_B3"});
    // The Д.Ф. mask here is an array index running from 0 to 7, unlike the other Д.Ф. masks, which
    // number the same eight from 1 to 8.
    t.KLReset = LatinNames({"UST_KL!_OffKL_DI", "UST_KL!_LOGIC[3]", "UST_KL!_LOGIC[4]", "UST_KL!_LOGIC[5]",
                            "UST_KL!_OffKL_DF[%]|0|7"});
    // The LED, breaker, journal and oscillograph tables are LNb's; the firmware rule is this model's.
    const TKV610AppointTables& lnb = ModelLNb().Appoint;
    t.VD = lnb.VD;
    t.VDToOn = lnb.VDToOn;
    t.VDReset = lnb.VDReset;
    t.VV = lnb.VV;
    t.LogEvent = lnb.LogEvent;
    t.LogAlarm = lnb.LogAlarm;
    t.OScillConfig = lnb.OScillConfig;
    // "UST_ResolutionTC[1]" from CPU firmware 1.04; the table refuses a relay whose version has not been read.
    t.OScillConfigNewer = lnb.OScillConfigNewer;
    // The version is written without its point, so 103 is 1.03. The bound itself still belongs to
    // the older table; 104 is the first version to get the newer one.
    t.OScillNewerAfter = 103;
    t.OScillNeedsVersion = true;
    t.OScillNoVersion = "PO CPU version not set";

    // The counts 44 and 40 are also written into mask ranges, box captions, bit runs and the
    // inputs loop of the relay dialogs. None of those is derived from these two fields, so a
    // change here alone would leave the tables disagreeing.
    t.DIChannels = 44;
    t.KLChannels = 40;
    t.ReadBack = TKV610AppointTables::TReadBack::ByTypes;
    // Besides the input selectors of single functions, this list takes in masks spread over other
    // channels: the reset inputs of 40 relays, the switch-off inputs of 16 LEDs, and VS01 to VS04
    // of the eight Д.Ф.
    t.GlobalDI = LatinNames({"UST_KVT_Input", "UST_NextMenuInput", "UST_CGroup_GRP", "UST_CGroup_Inp_A",
                             "UST_CGroup_Inp_B", "UST_CVV_ErrOFF_DI", "UST_CVV_OFF_DI", "UST_CVV_ON_DI",
                             "UST_CVV_ON_fLockDI", "UST_CVV_ON_sLockDI", "UST_CVV_RPV", "UST_OSC_StOnDI",
                             "UST_KL%_OffKL_DI|1|40|2", "UST_ToAI_BNN1_DI", "UST_VDs_VD%_OFF_DI|1|16|2",
                             "UST_GRP!_DF%_not|1|8", "UST_GRP!_ACHR%_ACHRDI|1|2", "UST_GRP!_DF%_VS01|1|8",
                             "UST_GRP!_DF%_VS02|1|8", "UST_GRP!_DF%_VS03|1|8", "UST_GRP!_DF%_VS04|1|8"});
    // Makes VS09 to VS16. The arguments 2, 10 and the zero character ask for two decimal digits,
    // so 9 gives UST_GRP!_DF%_VS09|1|8. Only %1 is a place marker for arg; the bare percent sign
    // before the underscore has no digit after it and survives for the later expansion over 1 to
    // 8.
    for (int vs = 9; vs <= 16; ++vs)
        t.GlobalKLDF << QStringLiteral("UST_GRP!_DF%_VS%1|1|8").arg(vs, 2, 10, QChar(u'0'));
    // The same mask also stands in GlobalDI, so it belongs to both global lists.
    t.GlobalKLDF << QStringLiteral("UST_GRP!_DF%_not|1|8");
    return t;
}

// Prefix followed by each ending, in order.
QStringList JRMasks(const char* Prefix, std::initializer_list<const char*> Endings)
{
    QStringList out;
    // Plain joining, with no arg call, so the percent and exclamation signs in the prefix come
    // through untouched: UST_GRP!_ToAI_OZ%_ and Mode give UST_GRP!_ToAI_OZ%_Mode. An empty list of
    // endings gives an empty result.
    for (const char* e : Endings) out << QString::fromLatin1(Prefix) + QString::fromLatin1(e);
    return out;
}

// The thirteen functions in list order with their captions, stages and masks of one stage: OZ, ZNZ, MTZ,
// ZC and KC this model's own, the others LNb's.
std::vector<TKV610SettingsFunc> MakeSettingsJR()
{
    // The order of the calls below is the order of the functions in the list. The number before
    // the masks is the count of stages, which is why these masks carry no range after bars as the
    // assignment masks do.
    std::vector<TKV610SettingsFunc> f;
    f.push_back(LiteralSettingsFunc<KV61JR::TfrmOZSettingsPage>(
        "OZ", "ОЗ", "ОЗ !", 8,
        JRMasks("UST_GRP!_ToAI_OZ%_", {"Mode", "CH", "Zsrb", "K", "FL[4]", "Zsz", "FL[5]", "Isrb", "FL[1]", "Fms", "Fw",
                                        "T_Sr", "Tmtz", "FL[0]", "T_VAU", "T_SrAU", "T_SrOU", "FL[2]", "FL[6]",
                                        "BlocBNN", "BlocU", "FL[3]"})));
    f.push_back(LiteralSettingsFunc<KV61JR::TfrmZNZSettingsPage>(
        "ZNZ", "ЗНЗ", "ЗНЗ !", 4,
        JRMasks("UST_GRP!_ToAI_ZNZ%_", {"Mode", "IsrbL", "Zsrb", "K", "Isrb", "FL[1]", "Fms", "Fw", "T_Sr", "FL[0]",
                                         "T_VAU", "T_SrAU", "T_SrOU", "FL[2]", "FL[3]", "3Uo"})));
    // MTZ, like ZC below, names no page class and so takes the helper's default page. Its five
    // Mode elements are listed one by one as separate masks.
    f.push_back(LiteralSettingsFunc("MTZ", "МТЗ", "МТЗ !", 2,
                       JRMasks("UST_GRP!_ToAI_MTZ%_", {"Mode[0]", "Mode[1]", "Mode[2]", "Mode[3]", "Mode[4]", "Tvau",
                                                        "TsrOU", "Tau", "Tsr", "Imtz", "Fms", "Fw", "TMode", "BlocBNN",
                                                        "BlocU"})));
    f.push_back(LiteralSettingsFunc("ZC", "ЗЧ", "ЗЧ !", 2,
                       JRMasks("UST_GRP!_ToAI_ZC%_", {"Mode", "Tsr", "Tret", "Fsr", "Fret", "BlocRPO"})));
    f.push_back(LiteralSettingsFunc<TfrmOBRSettingsPage>("OBR", "ОБР", "ОБР !", 2, LNbMasks("OBR")));
    f.push_back(LiteralSettingsFunc<TfrmZNSettingsPage>("ZN", "ЗН", "ЗН !", 2, LNbMasks("ZN")));
    // Kept in a variable, unlike the others, because its channel factory has to be replaced before
    // it joins the list. Its masks come from the channel class itself, so the class and this entry
    // can't drift apart.
    TKV610SettingsFunc df = LiteralSettingsFunc<TfrmDFSettingsPage>("DF", "Д.Ф.", "Д.Ф. !", 8, TfrmDFSettingsChanel::RegsName());
    // The mask list passed in goes unused, since this channel class knows its own registers. Each
    // call makes a new channel and hands it the given owner.
    df.CreateChanel = [](QObject* Owner, const QStringList&) -> TfrmSettingsChanel* {
        return new TfrmDFSettingsChanel(Owner);
    };
    f.push_back(std::move(df));
    // APV and UROV: the family's pages of three boxes.
    f.push_back(LiteralSettingsFunc<TfrmAPVSettingsPage>("APV", "АПВ", "АПВ !", 2, LNbMasks("APV")));
    f.push_back(LiteralSettingsFunc<TfrmAChRChAPVSettingsPage>("AChRChAPV", "АЧР/ЧАПВ", "АЧР !/ЧАПВ !", 2, LNbMasks("AChRChAPV")));
    f.push_back(LiteralSettingsFunc<TfrmUROVSettingsPage>("UROV", "УРОВ", "УРОВ !", 2, LNbMasks("UROV")));
    // The prefix has no percent sign: there is a single stage, so nothing in the names varies by
    // stage number.
    f.push_back(LiteralSettingsFunc<TfrmKCSettingsPage>("KC", "КС", "КС !", 1,
                       JRMasks("UST_GRP!_ToAI_KC_", {"Mode[2]", "Mode[6]", "Ukon", "Ukonsh", "KLtoKON", "KLtoKC",
                                                      "Mode[5]", "Ukc", "Uminkc", "Mode[4]", "fUcx", "aUkc", "Mode[3]",
                                                      "Fkc", "Twkc", "DItoPKB"})));
    f.push_back(LiteralSettingsFunc<TfrmBasicSettingsPage>("Basic", "Общие уставки", "Общие настройки", 1, LNbMasks("Basic")));
    f.push_back(LiteralSettingsFunc<TfrmOMPSettingsPage>("OMP", "ОМП", "ОМП", 1, LNbMasks("OMP")));
    return f;
}

// The relay dialogs by numbered texts over the model's own masks (positions in the switch-on and
// logic-output tables above): one item per function, every mask of both tables in an item, the MTZ and
// frequency stages among them.
TKV610RelayDialogs MakeRelayDialogsJR(const TKV610AppointTables& Appoint)
{
    TKV610RelayDialogs d;
    d.FunctionTitleId = 40;
    d.LogicOutTitleId = 67;
    const QStringList& k = Appoint.KLToOn;
    // Turns positions in KLToOn into a dialog item, with one inner list for each box. It holds the
    // mask list by reference and is only used inside this function, while Appoint is still alive.
    // The null argument means that the caption comes from the numbered text; the DI item below
    // does the opposite, with number 0 and a literal caption.
    const auto item = [&k](int Caption, int Groups, std::initializer_list<std::initializer_list<int>> Boxes) {
        return RelayItemOf(k, Caption, nullptr, Groups, Boxes);
    };
    // Each position from 0 to 34 of KLToOn appears exactly once. The first item, {3}, {4}, {5}, is
    // OZ start, work and accelerated work in three boxes; {27, 28} puts both KC masks in one box.
    // A mask added to KLToOn needs a place here as well, or it can't be reached through these
    // items.
    d.FunctionItems = {
        item(9050, 2994, {{3}, {4}, {5}}),    item(13, 2994, {{6}, {7}, {8}}),   item(19, 2994, {{9}, {10}, {11}}),
        item(1786, 2994, {{12}, {13}, {14}}), item(618, 2994, {{29}, {30}, {31}}), item(2969, 2994, {{32}, {33}, {34}}),
        item(638, 48, {{15}, {16}}),          item(21, 1365, {{17}}),            item(15, 166, {{18}}),
        item(636, 985, {{19}}),               item(17, 166, {{20}}),             item(9051, 166, {{27, 28}}),
        item(7, 48, {{1}, {2}}),              item(642, 166, {{26}}),            item(645, 646, {{23, 24}, {22, 25}}),
        RelayItemOf(k, 0, "DI", 49, {{0}}),   item(29, 3012, {{21}}),
    };
    // The inputs item: four boxes of eleven inputs.
    TKV610RelayItem& di = d.FunctionItems[d.FunctionItems.size() - 2];
    // The item is found by its place, second from the end of seventeen, so anything appended to
    // the list above would make this edit hit a different item. The single box it was given,
    // position 0 with all 44 inputs, is dropped to make way for the four below.
    di.Boxes.clear();
    // Runs with from at 1, 12, 23 and 34, giving the ranges 1-11, 12-22, 23-33 and 34-44. The
    // first pass makes UST_KL!_OnKL_DI%|1|11|2; the percent sign before the bar has no digit after
    // it, so arg leaves it alone. Another input count would need a new bound and step.
    for (int from = 1; from <= 34; from += 11)
        di.Boxes << QStringList{QStringLiteral("UST_KL!_OnKL_DI%|%1|%2|2").arg(from).arg(from + 10)};
    // Blocking by the four masks, acceleration by the first three, bit by bit as the masks' types name them.
    const QStringList& o = Appoint.KLLogicOut;
    // Each run is a position in KLLogicOut followed by its first and last bit, so {5, 4, 5} means
    // bits 4 and 5 of the second acceleration word.
    const auto out = [&o](int Caption, int Groups, std::initializer_list<TKV610BitRun> Boxes) {
        return LogicOutItemOf(o, Caption, Groups, Boxes);
    };
    // The first box of an item is blocking and the second, where there is one, acceleration. For
    // 618 these are bits 4-5 of words 1 and 5, the place МТЗ has in the other tables. From 638 on
    // the items have blocking only. The runs don't overlap, and together they use the blocking
    // words up to bit 5 of the fourth.
    d.LogicOutItems = {out(9050, 632, {{0, 0, 7}, {4, 0, 7}}), out(13, 632, {{1, 0, 3}, {5, 0, 3}}),
                       out(618, 632, {{1, 4, 5}, {5, 4, 5}}),  out(2969, 632, {{1, 6, 7}, {5, 6, 7}}),
                       out(19, 632, {{2, 0, 1}, {6, 0, 1}}),   out(1786, 632, {{2, 2, 3}, {6, 2, 3}}),
                       out(638, 637, {{2, 4, 5}}),             out(9052, 637, {{2, 6, 7}}),
                       out(636, 637, {{3, 0, 1}}),             out(17, 637, {{3, 2, 3}}),
                       out(9051, 637, {{3, 4, 5}})};
    return d;
}

} // namespace

// Builds the record on the first call and returns the same constant object from then on; the
// language makes that first build run once even if several threads arrive together. ModelLNb and
// ModelW4 are called during the build, so neither may call back here: re-entering the
// initialisation of a local static is undefined.
const TKV610PatternModel& ModelJR()
{
    static const TKV610PatternModel model = [] {
        TKV610PatternModel m;
        m.Name = QStringLiteral("KV61-JR");
        m.SettingsGroupCount = 4;
        // Firmware above 1.03 keeps its settings image under a column of its own.
        m.DevUst410After = 103;
        m.DevUstNewerColumn = "DevUst_103";
        // The same list is handed to the oscillograms further down as RatioRegs, so it has to be
        // filled before that line.
        m.KTRegNames = LatinNames({"UST_ToAI_KT_KTT", "UST_ToAI_KT_KTT0", "UST_ToAI_KT_KTN", "UST_ToAI_KT_KTN0",
                                   "UST_ToAI_KT_KTNcx", "SysData_KtnDivKtt", "SysData_Ktn0DivKtt"});
        m.DecodeNoTypeMeas = true;
        // Must come before the relay dialogs are made, because they pick masks out of these lists
        // by position. With the lists still empty those positions would lie out of range.
        m.Appoint = MakeAppointJR();
        // Tabs in order with their pictures.
        m.ConfigTabs = {
            {"tsBasic", "Общие настройки", true, 0},
            {"tsKL", "Выходы KL", true, 1},
            {"tsDI", "Входы DI", true, 2},
            {"tsVD", "Светодиоды VD", true, 3},
            {"tsConfigVV", "Управление ВВ", true, 15},
            {"tsGroupSetting", "Группа уставок", true, 4},
            {"tsConfigKvit", "Квитирование", true, 5},
            {"tsLogAlarm", "Журнал аварий", true, 8},
            {"tsLogEvent", "Журнал событий", true, 7},
            {"tsOscillConf", "Конфиг. осциллографа", true, 6},
            {"tsNTZVOV", "НЦЭВО", true, 11},
            {"tsBNN1", "БНН", true, 9},
            {"tsConfigDuty", "Меню дежурного оператора", true, 12},
            {"tsCustomName", "Пользовательские имена", true, 11},
        };
        // Tabs are matched by their string names, so this must be one of the names listed above.
        // The frames below use the same fourteen names, one frame for each tab, in an order of
        // their own; a misspelt name would compile all the same.
        m.ConfigActiveTab = "tsBasic";
        // Creation order: basic, relays, inputs, LEDs, group, acknowledgement, duty menu, BNN, oscillograph
        // list, event journal, alarm journal, user names, NTsEVO, breaker; the frames not made yet join this
        // list in their places.
        m.ConfigFrames = {
            ConfigFrameOf<TfrmConfigBasic>("tsBasic", "frmConfigBasic"),
            ConfigFrameOf<TfrmKL>("tsKL", "frmKL"),
            ConfigFrameOf<TfrmDI>("tsDI", "frmDI"),
            ConfigFrameOf<TfrmVD>("tsVD", "frmVD"),
            ConfigFrameOf<KV61JR::TfrmGroupSettings>("tsGroupSetting", "frmGroupSetting"),
            ConfigFrameOf<KV610W4::TfrmConfigKvit>("tsConfigKvit", "frmConfigKvit"),
            ConfigFrameOf<TfrmConfigDuty>("tsConfigDuty", "frmConfigDuty"),
            ConfigFrameOf<TfrmBNN1>("tsBNN1", "frmBNN1"),
            ConfigFrameOf<TfrmOscillConfLst>("tsOscillConf", "frmOscillConfLst"),
            ConfigFrameOf<TfrmLogEventLst>("tsLogEvent", "frmLogEventLst"),
            ConfigFrameOf<TfrmLogAlarm>("tsLogAlarm", "frmLogAlarm"),
            ConfigFrameOf<TfrmCustomNameLst>("tsCustomName", "frmCustomNameLst"),
            ConfigFrameOf<TfrmConfigNTZVOV>("tsNTZVOV", "frmConfigNTZVOV"),
            // The breaker control: LNb's tab over the same registers.
            ConfigFrameOf<TfrmConfigVV>("tsConfigVV", "frmConfigVV"),
        };
        // The measurement page: inputs and relays as the type code has them, no lists asked, the LED colours
        // from their pair of words, the remote control with the breaker and the chart of twelve leaves.
        m.Meas.InWindow = true;
        m.Meas.AsksAssignments = false;
        m.Meas.TURelaysByDevice = true;
        // Twelve channels in three groups of four, I, U and Z, each with a value register and its
        // angle register. The last number, the colour, repeats by place within the group, so the
        // first channel of each group looks alike on the chart.
        m.Meas.ChartChannels = {
            {"I", "Ia", "MEAS_Ia", "MEAS_Ia_Angle", 52428},       {"I", "Ib", "MEAS_Ib", "MEAS_Ib_Angle", 4227072},
            {"I", "Ic", "MEAS_Ic", "MEAS_Ic_Angle", 255},         {"I", "3Io", "MEAS_3I0_i", "MEAS_3I0_i_Angle", 33023},
            {"U", "Ua", "MEAS_Ua", "MEAS_Ua_Angle", 52428},       {"U", "Ub", "MEAS_Ub", "MEAS_Ub_Angle", 4227072},
            {"U", "Uc", "MEAS_Uc", "MEAS_Uc_Angle", 255},         {"U", "3Uo", "MEAS_3U0_i", "MEAS_3U0_i_Angle", 33023},
            {"Z", "Zao", "MEAS_Za0", "MEAS_Za0_Angle", 52428},    {"Z", "Zbo", "MEAS_Zb0", "MEAS_Zb0_Angle", 4227072},
            {"Z", "Zco", "MEAS_Zc0", "MEAS_Zc0_Angle", 255},      {"Z", "Zp 0p", "MEAS_Zp_0p", "MEAS_Zp_0p_Angle", 33023},
        };
        // The journals: LNb's alarm record with the computed values, the mode and acceleration fields
        // named by the code, the model's literal texts; no analog-input journal.
        m.Log.InWindow = true;
        m.Log.AIJournal = false;
        m.Log.AlarmStateList = QStringLiteral("lstAlarmLog_OZ_RegBit");
        m.Log.AlarmSkipsShort = true;
        m.Log.AlarmLkzOverText = QStringLiteral("L > макс.");
        // The %1 is left in place here; it is a marker for whoever reports the error to fill in.
        m.Log.AlarmErrorPrefix = QStringLiteral("Error in: ufrmKV61JR_LogAlarmTable.TfrmLogAlarmTable.%1, ");
        m.Log.AlarmHeaderCaptions = {QStringLiteral("Дата создания"), QStringLiteral("Имя устройства"),
                                     QStringLiteral("Спецификация"),  QStringLiteral("Серийный №"),
                                     QStringLiteral("Подстанция"),    QStringLiteral("Фидер")};
        m.Log.AlarmCellButtonBeeps = true;
        // The first thirteen entries of NameMasks in TablesJR, in the same order, without SET_LINK
        // and SET_STATION. It is a separate copy, so a new user name has to be added in both
        // places.
        m.Log.UserNames = LatinNames({"UseNameAlg_DI%|1|44|2", "UseNameAlg_KL%|1|40|2", "UseNameAlg_DF%|1|8",
                                      "UseNameAlg_OZ%|1|8", "UseNameAlg_ZNZ%|1|4", "UseNameAlg_OBR%|1|2",
                                      "UseNameAlg_ZN%|1|2", "UseNameAlg_UROV%|1|2", "UseNameAlg_ACHR%|1|2",
                                      "UseNameAlg_APV%|1|2", "UseNameAlg_CAPV%|1|2", "UseNameAlg_MTZ%|1|2",
                                      "UseNameAlg_ZC%|1|2"});
        // The oscillograms, decoded item by item: the ten channels with their factors and ratios, the
        // low-range zero-sequence voltage left out of the data lines, the template under one key.
        m.Osc.InWindow = true;
        m.Osc.W4Rules = true;
        // The inputs' bits as the template's 44 digital channels.
        m.Osc.BitsApart = true;
        m.Osc.RatioRegs = m.KTRegNames;
        // A row is the channel, its scale factor and its transformer ratio. The phase currents
        // share one pair; 3I0 has both a factor and a ratio of its own, while 3U0 has its own
        // ratio but the common voltage factor. The ratio registers named here are all found in
        // RatioRegs.
        m.Osc.Table = {{"Ia", "tnOscil_K_I", "UST_ToAI_KT_KTT"},    {"Ib", "tnOscil_K_I", "UST_ToAI_KT_KTT"},
                       {"Ic", "tnOscil_K_I", "UST_ToAI_KT_KTT"},    {"3I0", "tnOscil_K_3I0", "UST_ToAI_KT_KTT0"},
                       {"Ua", "tnOscil_K_U", "UST_ToAI_KT_KTN"},    {"Ub", "tnOscil_K_U", "UST_ToAI_KT_KTN"},
                       {"Uc", "tnOscil_K_U", "UST_ToAI_KT_KTN"},    {"3U0", "tnOscil_K_U", "UST_ToAI_KT_KTN0"},
                       {"Uni", "tnOscil_K_U", "UST_ToAI_KT_KTN"},   {"Ucx", "tnOscil_K_U", "UST_ToAI_KT_KTN"}};
        m.Osc.Dropped = {10};
        // Equal to the number of rows in the table above, and to be changed along with it.
        m.Osc.Calibrations = 10;
        m.Osc.TemplateKey = QStringLiteral("ComTradeConfigFile");
        m.Osc.NoTemplateError = QStringLiteral(
            "ufrmKV61JR_OscilRead.TfrmGetOscil.SaveConfigFile: Error reading mask from ComTrade configuration file");
        m.Osc.Literals = {{150, QStringLiteral("Нет записаных осциллограмм")},
                          {154, QStringLiteral("Неправильная длинна масива аналоговых данных")}};
        m.SettingsFuncs = MakeSettingsJR();
        m.Tables = TablesJR();
        // Reads the lists in m.Appoint filled earlier in this function; the dialogs and those
        // lists must come from the same model for the positions to agree.
        m.RelayDialogs = MakeRelayDialogsJR(m.Appoint);
        // The relay tab: the family's relay frame over the switch-on masks above (their first 29 in the
        // family's order), its timing diagrams with W4's numbered texts.
        m.DiagramsAnyCaptionCount = ModelW4().DiagramsAnyCaptionCount;
        m.DiagramTexts = ModelW4().DiagramTexts;
        m.SettingsNoInfo = "OZ info not assigned";
        // Each call makes a new window; nothing is kept in the record itself.
        m.CreateWindow = [](QObject* Owner, QObject* Info) -> QWidget* { return new TfrmKV61JR(Owner, Info); };
        // The record is constant once built, but it holds the address of a variable that isn't, so
        // the current window can still change through it.
        m.EmulWindow = &gJREmulWindow;
        return m;
    }();
    return model;
}

} // namespace KV610Pattern
