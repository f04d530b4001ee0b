#include "EqnTestControls.h"
#include "TestControls.h"
#include "Exception.h"
#include "QueryList.h"
#include "TExpressionParser.h"
#include "TStrings.h"
#include "uPropExprList.h"
#include "uRegCommon.h"

#include <QHash>
#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

TEST(EquationLines, ReferencesBecomeVariables)
{
    struct Case
    {
        const char* line;
        const char* result;
        const char* hash;
        const char* prop;
    };
    // An eight-digit reference becomes V, the ID in upper case, an underscore and the property. A
    // short ID such as "$1" is left as text. A prefix before the dot stays, with the dot turned to
    // a space, except "---", which vanishes. A name that runs to the end of the line has no end
    // mark, so the variable is written but the property comes back empty.
    const Case cases[] = {
        {"$0A1B2C3D.ItemIndex = 2", "V0A1B2C3D_ItemIndex = 2", "$0A1B2C3D", "ItemIndex"},
        {"$1.Visible", "$1.Visible", "", ""},
        {"x.$0A1B2C3D.Value = 1", "x V0A1B2C3D_Value = 1", "$0A1B2C3D", "Value"},
        {"---.$0A1B2C3D.Tag<3", "V0A1B2C3D_Tag<3", "$0A1B2C3D", "Tag"},
        {"$0A1B2C3D.ItemIndex", "V0A1B2C3D_ItemIndex", "$0A1B2C3D", ""},
        {"$0a1b2c3d.ItemIndex = 1", "V0A1B2C3D_ItemIndex = 1", "$0A1B2C3D", "ItemIndex"},
        {"1 + 2", "1 + 2", "", ""},
    };
    for (const Case& c : cases) {
        // Filled beforehand to show that both outputs are emptied when a line has no reference.
        QString hash = "old", prop = "old";
        EXPECT_EQ(ReplaceLinkIDAndPropName(c.line, hash, prop), c.result) << c.line;
        EXPECT_EQ(hash, c.hash) << c.line;
        EXPECT_EQ(prop, c.prop) << c.line;
    }
}

TEST(EquationLines, ResultsRoundHalfToEvenAndWrapTo32Bits)
{
    // Ties go to the even neighbour, then the low 32 bits are kept: 4294967303 is 2^32 + 7 and
    // gives 7, while 2^31 turns into INT32_MIN. The low 32 bits of 1e300 are all 0.
    const std::pair<double, std::int32_t> cases[] = {
        {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {1.49, 1}, {4294967296.0 + 7, 7}, {2147483648.0, INT32_MIN},
        {-4294967297.0, -1}, {1e300, 0},
    };
    for (const auto& [in, out] : cases) {
        std::int32_t v = 99;
        EXPECT_TRUE(RoundEquationResult(in, v)) << in;
        EXPECT_EQ(v, out) << in;
    }
    // NaN and infinity are refused and the target keeps its 99.
    std::int32_t v = 99;
    EXPECT_FALSE(RoundEquationResult(std::numeric_limits<double>::quiet_NaN(), v));
    EXPECT_FALSE(RoundEquationResult(std::numeric_limits<double>::infinity(), v));
    EXPECT_EQ(v, 99);
}

TEST(EquationLines, StartLinesNeedThreePartsBeforeTheComparison)
{
    QString id, prop, value;
    EXPECT_TRUE(GetEqnParts("S.$0A1B2C3D.ItemIndex=1", id, prop, value));
    EXPECT_EQ(id, "$0A1B2C3D");
    EXPECT_EQ(prop, "ItemIndex");
    EXPECT_EQ(value, "1");
    // A short ID is accepted here, unlike in ReplaceLinkIDAndPropName, and a two-character
    // comparison is left out of the value.
    EXPECT_TRUE(GetEqnParts("S.$1.Value>=x", id, prop, value));
    EXPECT_EQ(value, "x");
    // Refused for having two parts before the comparison; the next line is refused for having no
    // comparison.
    EXPECT_FALSE(GetEqnParts("S.$0A1B2C3D=1", id, prop, value));
    EXPECT_FALSE(GetEqnParts("S.$0A1B2C3D.ItemIndex", id, prop, value));
}

// The result is looked up inside root, so the caller supplies root and keeps it alive while using
// the list.
TQueryList* QueryListOf(const QStringList& lines, TQueryList& root)
{
    TStringList list;
    for (const QString& l : lines)
        list.Add(l);
    root.ImportFromListWithTabs(list, false);
    return root.GetItemList("MapSetingsB_UST");
}

TEST(EquationParents, ListsHoldingClientsAreFoundOnceAtAnyDepth)
{
    TQueryList root;
    TQueryList* eqns = QueryListOf({"MapSetingsB_UST", "\tPage1", "\t\tGroup", "\t\t\t$00BC614E", "\t\t\t\tVisible",
                                    "\t\t\t\t\t1", "\t\t\t$00000002", "\t\t\t\tVisible", "\t\t\t\t\t1", "\t$0",
                                    "\t\t$00000003", "\t\t\tEnabled", "\t\t\t\t0", "\t\t\t\t\t$00000004", "\t\t\t\t\t\tx"},
                                   root);
    // "Group" holds two clients but is entered once. $00000004 sits below a client's own equation,
    // so its list isn't a parent.
    QList<TQueryList*> parents;
    LoadExprParentsEx(eqns, parents);
    ASSERT_EQ(parents.size(), 2);
    EXPECT_EQ(parents[0]->Strings(0), "$00BC614E");
    EXPECT_EQ(parents[1]->Strings(0), "$00000003"); // below "$0", which is no client
    // A null list still empties the output, clearing the two parents found before.
    LoadExprParentsEx(nullptr, parents);
    EXPECT_TRUE(parents.isEmpty());
}

// A page of stand-in controls found by link ID.
class PropExprListTest : public ::testing::Test
{
protected:
    // The hashes are the link IDs used in the equations: 0x0A1B2C3D is written there as
    // "$0A1B2C3D".
    void SetUp() override
    {
        server = Add<TEqnKeyServer>(0x0A1B2C3D, "cmbMode");
        plain = Add<TEqnClient>(0x00000011, "edtPlain");
        chkUse = Add<TEqnClient>(0x00BC614E, "chkUse");
        chkUse->fTemplate = "MapSetingsB_UST\\Use";
        other = Add<TEqnClient>(0x00BC6150, "chkOther");
        func = [this](int hash) -> QObject* { return comps.value(hash, nullptr); };
        SetDesignOwner(&window);
        SetDefCompByHashFunc(func);
    }
    void TearDown() override
    {
        // The design owner is global and points at a member of this fixture, so it is reset before
        // the fixture goes away.
        SetDesignOwner(nullptr);
        RemoveWorkInfo(-1);
    }

    // The new control belongs to owner, and the table holds a plain pointer to it.
    template <class T> T* Add(int hash, const QString& name)
    {
        auto* c = new T(&owner);
        c->SetName(name);
        comps.insert(hash, c);
        return c;
    }

    void Import(const QStringList& lines)
    {
        TStringList list;
        for (const QString& l : lines)
            list.Add(l);
        eqns.ImportCompCode(&list, func);
    }

    TTestDeviceWindow window{0x00330007};
    TWinControl owner;
    QHash<int, QObject*> comps;
    TGetCompByHashFunc func;
    TEqnKeyServer* server = nullptr;
    TEqnClient* plain = nullptr;
    TEqnClient* chkUse = nullptr;
    TEqnClient* other = nullptr;
    // Declared last and so destroyed first, while the controls its records refer to still exist.
    TPropExprList eqns;
};

TEST_F(PropExprListTest, ServerChangesRerunTheirClientsWhoShareOneVariable)
{
    Import({"MapSetingsB_UST", "\tPage", "\t\t$00BC614E", "\t\t\tVisible", "\t\t\t\t$0A1B2C3D.ItemIndex = 2",
            "\t\t$00BC6150", "\t\t\tValue", "\t\t\t\t$0A1B2C3D.ItemIndex * 10 + TabIndex", "\t\t$00000099",
            "\t\t\tVisible", "\t\t\t\tnot compiled at all +", "@Start", "\tS.$0A1B2C3D.ItemIndex=1"});
    // $00000099 isn't in the table, so its broken equation is never compiled and doesn't fail the
    // import.
    EXPECT_EQ(eqns.ClientCount(), 2) << "the client whose link ID names no component is skipped whole";
    EXPECT_EQ(eqns.PropRecs()->IndexOf("V0A1B2C3D_ItemIndex"), 1);
    EXPECT_EQ(eqns.PropRecs()->Count(), 3); // chkUse.Visible, the shared server variable, chkOther.Value
    ASSERT_GE(server->fKey, 0);

    eqns.ExecuteAllCodes(true);
    EXPECT_FALSE(chkUse->Visible());
    // The equations did not see the start value: an ItemIndex of 1 would have given 1 * 10 = 10
    // here.
    EXPECT_EQ(other->fValue, 0);
    EXPECT_EQ(server->fItemIndex, 1) << "start value";

    // Pick alone reruns both clients: 2 = 2 shows chkUse, and 2 * 10 plus a TabIndex of 0 gives
    // 20.
    server->Pick(2);
    EXPECT_TRUE(chkUse->Visible());
    EXPECT_EQ(other->fValue, 20);
    server->Pick(0);
    EXPECT_FALSE(chkUse->Visible());
    EXPECT_EQ(other->fValue, 0);
}

TEST_F(PropExprListTest, ServersWithoutKeyEventsRecomputeOnlyOnExecuteAll)
{
    Import({"MapSetingsB_UST", "\t$00BC614E", "\t\tValue", "\t\t\t$00000011.Tag2 / 2", "\t\tTag2",
            "\t\t\t$00000011.Tag2 / 0 ", "\t\tChecked", "\t\t\t$00000011.Tag2 <> 0"});
    chkUse->fValue = 9;
    chkUse->fTag2 = 5;
    // A plain client raises no key event, so Value keeps its 9 until ExecuteAllCodes computes 5 /
    // 2.
    plain->fTag2 = 5;
    EXPECT_EQ(chkUse->fValue, 9);
    eqns.ExecuteAllCodes(false);
    EXPECT_EQ(chkUse->fValue, 2) << "2.5 rounds to even";
    EXPECT_EQ(chkUse->fTag2, 5) << "an infinite result leaves the property as it was";
    EXPECT_TRUE(chkUse->fChecked);
    plain->fTag2 = 7;
    EXPECT_EQ(chkUse->fValue, 2);
    eqns.ExecuteAllCodes(false);
    EXPECT_EQ(chkUse->fValue, 4) << "3.5 rounds to even";

    // With a zero source, 0 / 0 is not a number and is refused like the infinite 5 / 0 above,
    // while the comparison still yields a result and clears Checked.
    plain->fTag2 = 0;
    chkUse->fTag2 = 5;
    eqns.ExecuteAllCodes(false);
    EXPECT_EQ(chkUse->fTag2, 5) << "0/0 leaves the property as it was";
    EXPECT_FALSE(chkUse->fChecked);
}

TEST_F(PropExprListTest, CompileFailureNamesTheClientAndItsTemplate)
{
    // In the first list the name runs to the end of the line, so no property is found and the
    // variable stays undefined. In the second the comparison lacks its right side.
    const QStringList bad[] = {
        {"MapSetingsB_UST", "\t$00BC614E", "\t\tVisible", "\t\t\t$0A1B2C3D.ItemIndex"}, // no name end
        {"MapSetingsB_UST", "\t$00BC614E", "\t\tVisible", "\t\t\t$0A1B2C3D.ItemIndex = "},
    };
    for (const QStringList& lines : bad) {
        try {
            Import(lines);
            FAIL() << lines.join('|').toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "ParseCodeList Error: Failed to compile code for chkUse ; Template = "
                                   "MapSetingsB_UST\\Use");
        }
    }
    // Defined by another reference, a reference at the line's end compiles.
    Import({"MapSetingsB_UST", "\t$00BC614E", "\t\tVisible", "\t\t\t$0A1B2C3D.ItemIndex = 2", "\t\tValue",
            "\t\t\t$0A1B2C3D.ItemIndex"});
    // Two equations for chkUse count as one client.
    EXPECT_EQ(eqns.ClientCount(), 1);
}

TEST_F(PropExprListTest, StartValuesApplyWithoutEquations)
{
    server->fItemIndex = 3;
    chkUse->fValue = 7;
    Import({"Other", "\tx", "@Start", "\tS.$0A1B2C3D.ItemIndex=1", "\tS.$00BC614E.Value=x", "\tS.$00BC614E=5",
            "\tS.$00000077.Value=5"});
    // "Other" is not the equation list's name, so no parents are found; start values are read
    // regardless.
    EXPECT_EQ(eqns.ParentCount(), 0);
    // Two of the four lines remain: "$00BC614E=5" lacks a property, and $00000077 names no
    // component.
    EXPECT_EQ(eqns.StartRecs()->Count(), 2);
    // False leaves start values out, so ItemIndex keeps its 3 until the call with true.
    eqns.ExecuteAllCodes(false);
    EXPECT_EQ(server->fItemIndex, 3);
    eqns.ExecuteAllCodes(true);
    EXPECT_EQ(server->fItemIndex, 1);
    EXPECT_EQ(chkUse->fValue, 0) << "a start value that is no integer sets 0";
}

TEST_F(PropExprListTest, ManyArgumentsAndEquationsPerClient)
{
    QStringList lines{"MapSetingsB_UST", "\t$00BC614E"};
    QStringList sum;
    for (int i = 0; i < 20; ++i) {
        const int hash = 0x01000000 + i;
        Add<TEqnClient>(hash, QStringLiteral("src%1").arg(i))->fValue = i;
        // Padded to eight digits, the length a reference needs. The "+ 0" puts a space after
        // Value, so the name has an end even on the last line.
        sum << QStringLiteral("$%1.Value + 0").arg(hash, 8, 16, QLatin1Char('0'));
    }
    lines << "\t\tValue";
    // One equation spread over 20 lines: all but the last end in " +" to carry the sum on.
    for (const QString& s : sum)
        lines << "\t\t\t" + s + (&s == &sum.last() ? "" : " +");
    for (int e = 0; e < 299; ++e)
        lines << QStringLiteral("\t\tP%1").arg(e) << "\t\t\t1";
    Import(lines);
    const auto* recs = eqns.ClientRecs(chkUse);
    ASSERT_NE(recs, nullptr);
    // Value plus P0 to P298 makes 300 records; Value came first in the text, so it is at the front
    // with its 20 sources.
    EXPECT_EQ(recs->size(), 300u);
    EXPECT_EQ(recs->front().Args.size(), 20u);
    eqns.ExecuteAllCodes(false);
    // 0 + 1 + ... + 19 = 190, so no source was lost or counted twice.
    EXPECT_EQ(chkUse->fValue, 190);
}

} // namespace
