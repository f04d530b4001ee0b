/*
 * Checks two containers that look names up without regard to case: a table of double variables and
 * a splitter of section texts. A table built with true keeps its values in cells of its own, one
 * built with false binds names to variables of the caller, and a table given another table falls
 * back on it for names it lacks. The splitter keeps one list per level, so a later call can go on
 * from the level an earlier call filled. The two helpers turn Qt string lists into library lists
 * and back, so that results can be compared with literals.
 */
#include "Exception.h"
#include "QueryList.h"
#include "UCommonVarList.h"
#include "uMultiLevelStrings.h"

#include <gtest/gtest.h>

namespace UCommonVarListTest_impl {

// A null list becomes the single line "<nil>", so a failed lookup shows as a plain mismatch
// instead of a crash.
QStringList LinesOfList(const TStrings* list)
{
    return list ? list->ToStringList() : QStringList({"<nil>"});
}

std::unique_ptr<TStringList> StringListOf(const QStringList& lines)
{
    auto list = std::make_unique<TStringList>();
    list->AddStrings(lines);
    return list;
}

} // namespace UCommonVarListTest_impl

using UCommonVarListTest_impl::StringListOf;
using UCommonVarListTest_impl::LinesOfList;

TEST(CommonVarList, NamesMatchInAnyCaseAndTheExternalTableIsConsulted)
{
    // ext is declared first because vars is given its address; locals are destroyed in reverse
    // order, so ext outlives vars.
    TCommonVarList ext(nullptr, true);
    ext.AddVar(QStringLiteral("k"), 2.0);
    TCommonVarList vars(&ext, true);
    double* speed = vars.AddVar(QStringLiteral("speed"), 1.5);
    EXPECT_EQ(vars.GetValue(QStringLiteral("SPEED"), 0), 1.5);
    EXPECT_EQ(vars.FindVar(QStringLiteral("Speed")), speed);
    EXPECT_EQ(vars.GetValue(QStringLiteral("K"), -1), 2.0);
    EXPECT_EQ(vars.GetValue(QStringLiteral("none"), -1), -1);
    EXPECT_EQ(vars.FindVar(QStringLiteral("none")), nullptr);

    // A name only the external table holds is changed there; nothing is added here.
    EXPECT_EQ(vars.AddVar(QStringLiteral("K"), 7.0), ext.FindVar(QStringLiteral("k")));
    EXPECT_EQ(ext.GetValue(QStringLiteral("k"), 0), 7.0);
    EXPECT_EQ(vars.Count(), 1);
    // AddExtVar creates the name in ext and returns the cell there; a table without an external
    // one can only answer null.
    double* m = vars.AddExtVar(QStringLiteral("m"), 3.0);
    EXPECT_EQ(m, ext.FindVar(QStringLiteral("M")));
    TCommonVarList alone(nullptr, true);
    EXPECT_EQ(alone.AddExtVar(QStringLiteral("m"), 3.0), nullptr);
    EXPECT_EQ(alone.FindExtVar(QStringLiteral("m")), nullptr);

    // Index 0 is speed, the one name vars holds itself; k and m live in ext.
    vars.Delete(0);
    EXPECT_EQ(vars.FindVar(QStringLiteral("speed")), nullptr);
}

TEST(CommonVarList, BindingTableFollowsOutsideVariablesAndRefusesNewNames)
{
    double outside = 1.0;
    double other = 5.0;
    TCommonVarList bound(nullptr, false);
    bound.AddVarPtr(QStringLiteral("x"), &outside);
    // The table reads through the pointer at each lookup, so it gives 4.25 and not the 1.0 that
    // was there at binding time.
    outside = 4.25;
    EXPECT_EQ(bound.GetValue(QStringLiteral("X"), 0), 4.25);
    bound.AddVar(QStringLiteral("x"), 9.0); // writes through to the outside variable
    EXPECT_EQ(outside, 9.0);
    bound.AddVarPtr(QStringLiteral("x"), &other); // a new binding replaces the old one
    EXPECT_EQ(bound.GetValue(QStringLiteral("x"), 0), 5.0);
    EXPECT_EQ(bound.Count(), 1);
    // The message is compared as well as the type, which EXPECT_THROW alone would not do.
    try {
        bound.AddVar(QStringLiteral("y"), 1.0);
        FAIL() << "a binding table accepted a new name";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("AddVar is not valid if FOwnsPointers = False"));
    }
    // The refused name must leave no half-made entry behind.
    EXPECT_EQ(bound.Count(), 1);

    // An owning table copies the given value into its own cell.
    TCommonVarList owning(nullptr, true);
    // outside is 9.0 here: it was written through the first binding, and binding x to other did
    // not change it.
    double* cell = owning.AddVarPtr(QStringLiteral("v"), &outside);
    EXPECT_NE(cell, &outside);
    EXPECT_EQ(*cell, 9.0);
    // A null source is accepted by an owning table and gives a cell holding 0.0.
    EXPECT_EQ(*owning.AddVarPtr(QStringLiteral("w"), nullptr), 0.0);
}

TEST(MultiLevelStrings, SectionsDescendThreeLevels)
{
    TMultiLevelStrings ml;
    const auto text = StringListOf({"--F--", "<DATA>", "{S}", "a", "b", "--G--", "plain"});
    ml.LoadFromList(*text);
    // A null list means the search starts at the top level. The header {S} belongs to the next
    // level down, so here it is still an ordinary line of DATA.
    EXPECT_EQ(LinesOfList(ml.ParseFiltItemStrings(nullptr, QStringLiteral("F"), QStringLiteral("DATA"))),
              QStringList({"{S}", "a", "b"}));
    // The level 1 list still holds the sections of F from the call above, so DATA and S are found
    // without naming F again; the order of these calls matters.
    EXPECT_EQ(LinesOfList(ml.ParseFiltItemStrings(ml.GetFiltQueryList(1), QStringLiteral("DATA"), QStringLiteral("S"))),
              QStringList({"a", "b"}));
    EXPECT_EQ(LinesOfList(ml.ParseFiltItemStrings(nullptr, QStringLiteral("G"), QString())), QStringList({"plain"}));
    EXPECT_EQ(ml.ParseFiltItemStrings(nullptr, QStringLiteral("missing"), QStringLiteral("DATA")), nullptr);
    // Level 2 is the deepest list, so a search starting there has nothing to descend into.
    EXPECT_EQ(ml.ParseFiltItemStrings(ml.GetFiltQueryList(2), QStringLiteral("S"), QString()), nullptr);
    EXPECT_EQ(ml.GetFiltQueryList(3), nullptr);
    EXPECT_EQ(ml.GetFiltQueryList(-1), nullptr);
    EXPECT_EQ(ml.GetFiltQueryIndex(ml.GetFiltQueryList(2)), 2);
    TQueryList foreign;
    EXPECT_EQ(ml.GetFiltQueryIndex(&foreign), -1);
}

TEST(MultiLevelStrings, DefaultSectionOnlyWhenTheTextStartsWithIt)
{
    TMultiLevelStrings ml;
    const auto withData = StringListOf({"<data>", "x = 1", "<OTHER>", "y"});
    // The lower-case <data> header still matches, and the section ends before <OTHER>.
    EXPECT_EQ(LinesOfList(ml.FindFiltItemStringsDef(withData.get())), QStringList({"x = 1"}));
    const auto plain = StringListOf({"x = 1", "<DATA>", "y"});
    // The text opens with an ordinary line, so the very same list comes back, not a copy, and the
    // later <DATA> header is left alone.
    EXPECT_EQ(ml.FindFiltItemStringsDef(plain.get()), plain.get());
    EXPECT_EQ(ml.FindFiltItemStringsDef(nullptr), nullptr);
    EXPECT_EQ(ml.FindFiltItemStrings(1, QStringLiteral("DATA"), nullptr), nullptr);
    EXPECT_EQ(ml.FindFiltItemStrings(5, QStringLiteral("DATA"), plain.get()), nullptr);
    // An empty key gives the whole level list.
    EXPECT_EQ(ml.FindFiltItemStrings(1, QString(), withData.get()), ml.GetFiltQueryList(1));
    // The two entries are the sections <data> and <OTHER> of withData.
    EXPECT_EQ(ml.GetFiltQueryList(1)->Count(), 2);
}
