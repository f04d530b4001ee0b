#include "uKV61JR_OZSettingsPage.h"

namespace KV61JR {

namespace {

// Mode 0 and 1 their own columns; from mode 2 the characteristic decides, nothing while none is chosen.
int OZColumn(int M, int C)
{
    if (M == 0 || M == 1) return M;
    if (M < 2 || C < 0) return -1;
    return C <= 2 ? 2 + C : -2;
}

// Modes 0-4; any other changes nothing.
int ZNZColumn(int M, int)
{
    return M >= 0 && M <= 4 ? M : -1;
}

} // namespace

const KV610Pattern::TModeLayout& OZLayout()
{
    //                                      M=0  1  C0 C1 C2
    static const KV610Pattern::TModeLayout layout{
        "UST_GRP!_ToAI_OZ%_",
        {{"CH", "--+++"},     {"Zsrb", "--++-"},   {"K", "---+-"},      {"FL[4]", "--+++"},   {"Zsz", "--+++"},
         {"FL[5]", "-++++"},  {"Isrb", "-++++"},   {"FL[1]", "-++--"},  {"Fms", "-++++"},     {"Fw", "-++-+"},
         {"T_Sr", "--+++"},   {"Tmtz", "-++++"},   {"FL[0]", "-++++"},  {"T_VAU", "-++++"},   {"T_SrAU", "-++++"},
         {"T_SrOU", "-++++"}, {"FL[2]", "-++++"},  {"FL[6]", "-+---"},  {"BlocBNN", "-++++"}, {"BlocU", "-++++"},
         {"FL[3]", "--+++"}},
        true,
        OZColumn,
        "Недупустимое значение хар-ки"};
    return layout;
}

const KV610Pattern::TModeLayout& ZNZLayout()
{
    //                                       M=0 1 2 3 4
    static const KV610Pattern::TModeLayout layout{
        "UST_GRP!_ToAI_ZNZ%_",
        {{"IsrbL", "----+"},  {"Zsrb", "---+-"},   {"K", "-----"},      {"Isrb", "-+---"},   {"FL[1]", "-+-++"},
         {"Fms", "-+-++"},    {"Fw", "-+-++"},     {"T_Sr", "-++++"},   {"FL[0]", "-++++"},  {"T_VAU", "-++++"},
         {"T_SrAU", "-++++"}, {"T_SrOU", "-++++"}, {"FL[2]", "---++"},  {"FL[3]", "-+--+"},  {"3Uo", "-++-+"}},
        false,
        ZNZColumn};
    return layout;
}

} // namespace KV61JR
