/*
 * Holds the fixed table of model records and gives access to it by walking a begin/end pair or by
 * looking up a plug-in name. The rows are initialised by position, so their columns must keep the
 * field order of TModelTraits. The pointers handed out lead into this constant table, so callers
 * neither free nor change what they get.
 */
#include "ModelTraits.h"

#include <QString>
#include <iterator>

namespace KV61RTModels {

namespace ModelTraits_impl {

// clang-format off
const TModelTraits cModels[] = {
    // package              prefix            KV61G  DevCode     group refresh switchres fromDB measExcl file        product
    {"kvgKV61G_JR6",        "KV61G_JR6",      true,  "71EBA52C", gA,   true,   true,     false,  true,    "1.0.0.9",  "1.0.0.0"},
    {"kvgKV61RT_JR6_N4",    "KV61RT_JR6_N4",  false, "71EBA52C", gB,   false,  false,    false,  true,    "1.0.0.9",  "1.0.0.0"},
    {"kvgKV61RT_RK6_N4",    "KV61RT_RK6_N4",  false, "71EBA52C", gB,   false,  false,    false,  false,   "1.0.0.9",  "1.0.0.0"},
    {"kvgKV61RT_E6_N4",     "KV61RT_E6_N4",   false, "71EBA52C", gB,   false,  false,    false,  true,    "1.0.0.9",  "1.0.0.0"},
    {"kvgKV61G_RK6",        "KV61G_RK6",      true,  "71EBA52C", gB,   true,   true,     false,  true,    "1.0.0.9",  "1.0.0.0"},
    {"kvgKV61G_RK6_TZO",    "KV61G_RK6_TZO",  true,  "71EBA52C", gB,   false,  true,     true,   true,    "1.0.0.10", "1.0.0.10"},
    {"kvgKV61RT_U6_N5",     "KV61RT_U6_N5",   false, "F39EDC62", gC,   true,   false,    false,  false,   "1.0.0.9",  "1.0.0.0"},
    {"kvgKV61RT_Y6_N4",     "KV61RT_Y6_N4",   false, "F39EDC62", gC,   true,   false,    false,  false,   "1.0.0.9",  "1.0.0.0"},
    {"kvgKV61RT_U6_N4",     "KV61RT_U6_N4",   false, "F39EDC62", gC,   true,   false,    false,  false,   "1.0.0.9",  "1.0.0.0"},
    {"kvgKV61G_Y6",         "KV61G_Y6",       true,  "F39EDC62", gC,   true,   false,    false,  false,   "1.0.0.9",  "1.0.0.0"},
};
// clang-format on

} // namespace ModelTraits_impl

const TModelTraits* ModelTraitsBegin()
{
    return std::begin(ModelTraits_impl::cModels);
}

const TModelTraits* ModelTraitsEnd()
{
    // One past the last record, taken from the array's size, so an added row is walked without a
    // change here.
    return std::end(ModelTraits_impl::cModels);
}

const TModelTraits* FindModelTraits(QStringView Package)
{
    // An exact, case-sensitive match: "kvgKV61G_Y6" finds the last record, while its prefix
    // "KV61G_Y6" finds none.
    for (const TModelTraits& t : ModelTraits_impl::cModels)
        if (Package == QLatin1StringView(t.Package)) return &t;
    // PackageTraits dereferences the result directly, so the name in a package must be spelled as
    // in the table.
    return nullptr;
}

} // namespace KV61RTModels
