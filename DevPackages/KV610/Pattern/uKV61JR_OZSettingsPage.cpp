#include "uKV61JR_OZSettingsPage.h"

#include <algorithm>
#include <cstring>

namespace KV61JR {

namespace {

const char* const cInvalidShape = "Недупустимое значение хар-ки";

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
        cInvalidShape};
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

namespace KV610LNa {

namespace {

// Modes 0-2 their own columns, mode 3 by its characteristic 0-2, mode 4 and anything else nothing.
int ZNZColumn(int M, int C)
{
    if (M >= 0 && M <= 2) return M;
    if (M != 3 || C < 0) return -1;
    return C <= 2 ? 3 + C : -2;
}

// LNb's table of a function with this model's error text, and Column in place of LNb's when given.
KV610Pattern::TModeLayout LNbWithRules(const KV610Pattern::TModeLayout& LNb, int (*Column)(int, int) = nullptr)
{
    KV610Pattern::TModeLayout l = LNb;
    l.InvalidText = KV61JR::cInvalidShape;
    if (Column) l.Column = Column;
    return l;
}

} // namespace

const KV610Pattern::TModeLayout& OZLayout()
{
    static const KV610Pattern::TModeLayout layout = LNbWithRules(KV610Pattern::OZLayout());
    return layout;
}

const KV610Pattern::TModeLayout& ZNZLayout()
{
    static const KV610Pattern::TModeLayout layout = [] {
        KV610Pattern::TModeLayout l = LNbWithRules(KV610Pattern::ZNZLayout(), ZNZColumn);
        std::erase_if(l.Rows, [](const KV610Pattern::TModeLayoutRow& r) { return std::strcmp(r.Ending, "IsrbL") == 0; });
        return l;
    }();
    return layout;
}

const KV610Pattern::TModeLayout& OBRLayout()
{
    static const KV610Pattern::TModeLayout layout = LNbWithRules(KV610Pattern::OBRLayout());
    return layout;
}

} // namespace KV610LNa
