/*
 * Defines which rows and group captions each relay-model package shows on its log pages. A row
 * carries a bit mask of packages, and ModelPackageBit turns a model record into the single bit to
 * test against it. Readers walk the tables through the begin/end pairs and keep the rows whose
 * log, tree name and mask fit. Row order matters, because it becomes the order of the resulting
 * table.
 */
#include "LogTables.h"

#include <cstring>
#include <iterator>

namespace KV61RTModels {

namespace LogTables_impl {

// 64 | 256 = 320. Rows masked with ~cU6 skip these two packages, which get the "Data" row in
// FLData instead of "$Root" and no FLWork row.
constexpr unsigned cU6 = pRT_U6_N5 | pRT_U6_N4;
// 1 | 2 = 3. In FLMeas these two have the Ucx row but neither PPV_phs? nor I_phs?, which makes
// seven rows with "$Common".
constexpr unsigned cJR6 = pG_JR6 | pRT_JR6_N4;
// 16 | 32 | 4 = 52. These get eight FLMeas rows: "$Common", four phase and line rows, 3Uo_m and
// the two 3Io rows.
constexpr unsigned cRK6 = pG_RK6 | pG_RK6_TZO | pRT_RK6_N4;
// 1 | 16 | 32 = 49. The two "$Common" rows of FLMeas have disjoint masks, one for this set and one
// without it; an overlap would show the node twice.
constexpr unsigned cG3 = pG_JR6 | pG_RK6 | pG_RK6_TZO;
// 49 | 512 = 561. LDMeas has rows for this set alone, and pG_Y6 takes five of them: four shared
// ones and its own Uni.
constexpr unsigned cAllG = cG3 | pG_Y6;
constexpr TModelLog F = TModelLog::Fails, E = TModelLog::Events, L = TModelLog::Loads, O = TModelLog::Oscil;

// clang-format off
const TLogTableRow cRows[] = {
    // --- failure log: the record as a whole ---
    {F, "AlarmList", pAllModels,              ".|Код|0"},
    {F, "AlarmList", pAllModels,              "Data|Гр. уст.|0", "", "NUst"},
    {F, "AlarmList", pAllModels,              "Data|Сост. KL|0", "", "KLs"},
    {F, "AlarmList", pAllModels,              "Data|Сост. DI|0", "", "DIs"},
    {F, "AlarmList", pAllModels,              "Data_DT_Date|Дата|0"},
    {F, "AlarmList", pAllModels,              "Data_DT_Time|Время|0"},
    {F, "AlarmList", pAllModels & ~pRT_E6_N4, "Data_Meas_PhV_phs?|U фазное|0|A,B,C"},
    {F, "AlarmList", pAllModels & ~pRT_E6_N4, "Data_Meas_PPV_phs?|U линейное|0|AB,BC,CA"},
    {F, "AlarmList", pAllModels & ~pRT_E6_N4, "Data_Meas_I_phs?|I линейное|0|AB,BC,CA"},
    {F, "AlarmList", pAllModels & ~pRT_E6_N4, "Data_Meas_3Uo_m|3Uo_и|0"},
    {F, "AlarmList", pAllModels & ~pRT_E6_N4, "Data_Meas_3Io_c|3Io_р|0"},
    // The feeder model without voltage inputs shows its currents instead.
    {F, "AlarmList", pRT_E6_N4,               "Data_Meas_A_phs?|I фазное|0|A,B,C"},
    {F, "AlarmList", pRT_E6_N4,               "Data_Meas_I_phs?|I линейное|0|AB,BC,CA"},
    {F, "AlarmList", pRT_E6_N4,               "Data_Meas_3Uo_m|3Uo_и|0"},
    {F, "AlarmList", pRT_E6_N4,               "Data_Meas_3Io_c|3Io_р|0"},
    {F, "AlarmList", pRT_E6_N4,               "Data_Meas_3Io_m|3Io_р|0"},

    // --- failure log: the record's groups ---
    {F, "FLCommon",  pAllModels,              "$Common|Код|0"},
    {F, "FLData",    pAllModels & ~cU6,       "$Root|Гр. уст.|0"},
    {F, "FLData",    cU6,                     "Data|Гр. уст.|0", "", "NUst"},
    {F, "LogStates", pAllModels,              "$States|Сост. KL|0", "", "KLs"},
    {F, "LogStates", pAllModels,              "$States|Сост. DI|0", "", "DIs"},
    {F, "DateTime",  pAllModels,              "Date|Дата|0"},
    {F, "DateTime",  pAllModels,              "Time|Время|0"},
    // The two voltage-only models show their "Meas" table here instead (see FailureMeasIsMeasTable).
    {F, "FLMeas",    cG3,                     "$Common|Общие|0", "LogCommon", "", "a3Iom3Uom"},
    {F, "FLMeas",    pAllModels & ~cG3 & ~pRT_Y6_N4 & ~pG_Y6, "$Common|Общие|0", "LogCommon"},
    {F, "FLMeas",    cJR6 | cRK6,             "PhV_phs?|U фазное|0|A,B,C"},
    {F, "FLMeas",    cRK6,                    "PPV_phs?|U линейное|0|AB,BC,CA"},
    {F, "FLMeas",    cJR6 | cRK6 | pRT_E6_N4, "A_phs?|I фазное|0|A,B,C"},
    {F, "FLMeas",    cRK6 | pRT_E6_N4,        "I_phs?|I линейное|0|AB,BC,CA"},
    {F, "FLMeas",    cJR6 | cRK6 | pRT_E6_N4, "3Uo_m|3Uo_и|0"},
    {F, "FLMeas",    cJR6 | cRK6 | pRT_E6_N4, "3Io_c|3Io_р|0"},
    {F, "FLMeas",    cJR6 | cRK6 | pRT_E6_N4, "3Io_m|3Io_и|0"},
    {F, "FLMeas",    cJR6,                    "Ucx|Ucx|0"},
    {F, "FLWork",    pAllModels & ~cU6,       "$Work|Раб. c ускор.|0", "", "Acce"},
    {F, "FLMode",    pG_JR6,                  "$Mode|Режимы защит|0", "", "Mode"},

    // --- event log ---
    {E, "EVCommon",   pAllModels, "$Common|Код|0"},
    {E, "EVDateTime", pAllModels, "Date|Дата|0"},
    {E, "EVDateTime", pAllModels, "Time|Время|0"},
    {E, "EV_DEPCOD",  pAllModels, "$Bytes|Байты|0"},

    // --- load log (the KV61RT models show their failure measurements, see LoadMeasIsFailureMeas) ---
    {L, "LDDateTime", pAllModels, "Date|Дата|0"},
    {L, "LDDateTime", pAllModels, "Time|Время|0"},
    {L, "LDMeas",     cAllG,      "$Common|Общие|0", "LogCommon"},
    {L, "LDMeas",     cAllG,      "PhV_phs?|U фазное|0|A,B,C"},
    {L, "LDMeas",     cAllG,      "PPV_phs?|U линейное|0|AB,BC,CA"},
    {L, "LDMeas",     cG3,        "A_phs?|I фазное|0|A,B,C"},
    {L, "LDMeas",     cG3,        "I_phs?|I линейное|0|AB,BC,CA"},
    {L, "LDMeas",     cAllG,      "3Uo_m|3Uo_и|0"},
    {L, "LDMeas",     cG3,        "3Io_c|3Io_р|0"},
    {L, "LDMeas",     cG3,        "3Io_m|3Io_и|0"},
    {L, "LDMeas",     pG_Y6,      "Uni|Uни|0"},

    // --- oscillograms ---
    {O, "OscCommon",   pAllModels, "$Common|Общие|0"},
    {O, "OscDateTime", pAllModels, "Date|Дата|0"},
    {O, "OscDateTime", pAllModels, "Time|Время|0"},
};

// Captions and rows are independent. EVData has a caption but no row, FLWork has a caption even
// for the cU6 packages that have no such row, and AlarmList has rows but no caption.
const TLogCaptionRow cCaptions[] = {
    {F, "FLCommon",    pAllModels, "Общие"},
    {F, "FLData",      pAllModels, "Данные"},
    {F, "LogStates",   pAllModels, "Состояния"},
    {F, "DateTime",    pAllModels, "Дата и время"},
    {F, "FLMeas",      pAllModels, "Аналог. измерения"},
    {F, "FLWork",      pAllModels, "Работы"},
    {F, "FLMode",      pG_JR6,     "Режимы"},
    {E, "EVCommon",    pAllModels, "Общие"},
    {E, "EVData",      pAllModels, "Данные"},
    {E, "EVDateTime",  pAllModels, "Дата и время"},
    {E, "EV_DEPCOD",   pAllModels, "Доп. данные"},
    {L, "LDDateTime",  pAllModels, "Дата и время"},
    {L, "LDMeas",      pAllModels, "Аналог. измерения"},
    {O, "OscCommon",   pAllModels, "Общие"},
    {O, "OscDateTime", pAllModels, "Дата и время"},
};
// clang-format on

const struct
{
    // Matched by text with TModelTraits::Package, not by position, so the order here is free but
    // the spelling must agree with cModels.
    const char* Package;
    // A new package needs its own bit and entry here, and pAllModels must grow with it: (1u << 10)
    // - 1 = 1023 covers bits 0 to 9 only.
    unsigned Bit;
} cPackageBits[] = {{"kvgKV61G_JR6", pG_JR6},         {"kvgKV61RT_JR6_N4", pRT_JR6_N4},
                    {"kvgKV61RT_RK6_N4", pRT_RK6_N4}, {"kvgKV61RT_E6_N4", pRT_E6_N4},
                    {"kvgKV61G_RK6", pG_RK6},         {"kvgKV61G_RK6_TZO", pG_RK6_TZO},
                    {"kvgKV61RT_U6_N5", pRT_U6_N5},   {"kvgKV61RT_Y6_N4", pRT_Y6_N4},
                    {"kvgKV61RT_U6_N4", pRT_U6_N4},   {"kvgKV61G_Y6", pG_Y6}};

} // namespace LogTables_impl

unsigned ModelPackageBit(const TModelTraits& Model)
{
    // strcmp compares the characters, since equal names may lie at different addresses. The null
    // test has to come first, as strcmp on a null pointer is undefined.
    for (const auto& p : LogTables_impl::cPackageBits)
        if (Model.Package && std::strcmp(Model.Package, p.Package) == 0) return p.Bit;
    // Zero shares no bit with a mask, so a mask test with it keeps no row.
    return 0;
}

const TLogTableRow* LogTableBegin()
{
    return std::begin(LogTables_impl::cRows);
}

const TLogTableRow* LogTableEnd()
{
    // Marks the end of the walk and is not a row itself, so it must not be dereferenced.
    return std::end(LogTables_impl::cRows);
}

const TLogCaptionRow* LogCaptionBegin()
{
    return std::begin(LogTables_impl::cCaptions);
}

const TLogCaptionRow* LogCaptionEnd()
{
    return std::end(LogTables_impl::cCaptions);
}

} // namespace KV61RTModels
