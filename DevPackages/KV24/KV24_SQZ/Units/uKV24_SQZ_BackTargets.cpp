/*
 * Builds the per-input list of functions by first making the opposite list, function to role to
 * input, and then transposing it into this object. A constant table ties each input register to
 * its function and role, and the caller supplies the register values through a function. The
 * intermediate list is local and lives for one call.
 */
#include "Units/uKV24_SQZ_BackTargets.h"

#include "QueryList.h"

namespace {

// One row per register; a function such as APV has several rows, one for each role.
struct TSqzDISource
{
    const char* Reg;
    const char* Function;
    const char* Role;
};

// The registers naming an input, with the function and the role the input has for it.
constexpr TSqzDISource cSqzDISources[] = {
    {"MTZ1_DI_Block", "MTZ1", "Block"},     {"MTZ2_DI_Block", "MTZ2", "Block"},
    {"TO1_DI_Block", "TO1", "Block"},       {"TO2_DI_Block", "TO2", "Block"},
    {"ZNZ1_DI_Block", "ZNZ1", "Block"},     {"ZNZ2_DI_Block", "ZNZ2", "Block"},
    {"AChR_DI_Function", "AChR", "Start"},  {"APV_DI_Block", "APV", "Block"},
    {"APV_DI_BKV", "APV", "BKV"},           {"APV_DI_Start", "APV", "Start"},
    {"VZ_DI_Function", "VZ", "Start"},      {"DI_ForKvit", "Kvit", "Start"},
};

constexpr int cSqzDICount = 4;
constexpr int cSqzInverted = 100;

} // namespace

QStringList TKV24_SQZ_BackTargets::DIRegNames()
{
    QStringList names;
    for (const TSqzDISource& s : cSqzDISources)
        names << QString::fromLatin1(s.Reg);
    return names;
}

// With an empty ValueOf each register counts as 0, so the transposition gets an empty source.
void TKV24_SQZ_BackTargets::FillBackTargets(const TRegValueFunc& ValueOf)
{
    // The source list has the shape the transposition reads: function -> role -> the bracketed caption
    // "<function>@<role>" and then one "DI@<inverted>@<input>" entry.
    KV61::TKV61_TargetsList source;
    for (const TSqzDISource& s : cSqzDISources) {
        const int value = ValueOf ? ValueOf(QString::fromLatin1(s.Reg)) : 0;
        const bool inverted = value > cSqzInverted;
        const int input = inverted ? value - cSqzInverted : value;
        // Value 3 gives "DI@@3" and 103 gives "DI@Inv@3"; 0, 5 and 100 are skipped, 100 because
        // inversion starts above it.
        if (input < 1 || input > cSqzDICount) continue;
        TQueryList* function = source.FindItemList(QString::fromLatin1(s.Function), true);
        TStrings* lines = function ? function->FindItemStrings(QString::fromLatin1(s.Role), true, qlNewQueryList)
                                   : nullptr;
        if (!lines) continue;
        lines->Clear();
        lines->Add(u'[' + QString::fromLatin1(s.Function) + u'@' + QString::fromLatin1(s.Role) + u']');
        lines->Add(QStringLiteral("DI@%1@%2").arg(inverted ? QStringLiteral("Inv") : QString()).arg(input));
    }
    source.TransposeTargets(this, QStringLiteral("DI=%1").arg(cSqzDICount));
}
