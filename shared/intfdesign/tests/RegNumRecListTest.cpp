/*
 * Checks a record list that turns the numbered parts of a path into rows of a string grid and
 * reads the edited numbers back. UpdateGridWithPath fills the records and the grid, and the list
 * then answers the grid's questions about cell editors through the assigned events. Parameter
 * strings go in and out, and the values in the grid fill the % marks of a template.
 */
#include "Grids.h"
#include "TestHelpers.h"
#include "uRegNumRecList.h"

#include <gtest/gtest.h>

namespace RegNumRecListTest_impl {

struct TNumGrid
{
    TStringGrid Grid;
    TRegNumRecList List;
    TNumGrid()
    {
        Grid.SetColCount(2);
        Grid.SetFixedRows(1);
        Grid.SetFixedCols(1);
        // The three marks split "GRP%4=Group\\FN%3=Function": the backslash parts the path, the
        // percent sign precedes the highest number, and the equals sign precedes the caption.
        List.Init(u'\\', u'%', u'=');
        // The grid asks the list through these events, so the list must be attached before a test
        // looks at cell editors.
        List.AssignEvents(&Grid);
    }
};

} // namespace RegNumRecListTest_impl

TEST(RegNumRecList, RowsFromAPathNumbersIntoTemplateAndParameterString)
{
    RegNumRecListTest_impl::TNumGrid g;
    // "plain" has no percent sign and "X%" no number, so neither gets a row. Two records plus the
    // fixed header make three grid rows.
    g.List.UpdateGridWithPath("GRP%4=Group\\FN%3=Function\\plain\\X%=");
    ASSERT_EQ(g.List.Recs.size(), 2);
    EXPECT_EQ(g.Grid.RowCount(), 3);
    EXPECT_EQ(g.Grid.Cells(0, 1), "Group");
    EXPECT_EQ(g.Grid.Cells(0, 2), "Function");
    EXPECT_EQ(g.Grid.Cells(1, 2), "1");

    EXPECT_EQ(g.Grid.CellEditorType(1, 1), edSpinEdit);
    const TGridEditorProp e = g.Grid.CellEditorProp(1, 1);
    EXPECT_EQ(e.MinValue, 1);
    EXPECT_EQ(e.MaxValue, 4);
    EXPECT_EQ(e.Increment, 1);
    EXPECT_EQ(e.MaxLength, 8);
    EXPECT_EQ(g.Grid.CellEditorProp(1, 2).MaxValue, 3);
    // The caption column, the header row and a row past the last record get no editor.
    for (auto [col, row] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{1, 3}})
        EXPECT_EQ(g.Grid.CellEditorType(col, row), edNone) << col << "," << row;
    g.List.Recs[1].FParams.PrecVal = 2;
    EXPECT_EQ(g.Grid.CellEditorType(1, 2), edFloatSpinEdit);
    EXPECT_EQ(g.Grid.CellEditorProp(1, 2).Precision, 2);
    g.List.Recs[1].FEditEnabled = false;
    EXPECT_FALSE(g.Grid.CanEditCell(1, 2)) << "a number whose editing is off";

    // Both numbers change from 1 to 2. The template takes them as shown, while the string with
    // names gives them one lower, counted from zero.
    g.List.SetParamStr("GRP=2;FN=2", u';');
    EXPECT_EQ(g.List.ApplyParamValues("GRP%\\FN%\\Val"), "GRP2\\FN2\\Val");
    EXPECT_EQ(g.List.GetParamStr(";", true, true, true), "GRP=1;FN=1");
    EXPECT_EQ(g.List.GetParamStr(",", false, true, false), "2,2");
    EXPECT_EQ(g.List.GetParamValue("FN"), "2");
    EXPECT_EQ(g.List.GetParamValue("none"), "");
    // Index -1 means the last record, here FN with a highest number of 3.
    EXPECT_EQ(g.List.MaxValueByIndex(-1), 3);
}

TEST(RegNumRecList, BadParametersChangeNothingAndBadNumbersCountOneOrRaise)
{
    RegNumRecListTest_impl::TNumGrid g;
    EXPECT_EQ(g.List.ApplyParamValues("GRP%"), "GRP%"); // no records yet
    g.List.UpdateGridWithPath("GRP%4=Group\\FN%3=Function");
    // No value, unknown name, empty name and empty value: each is ignored without an error, so the
    // cell keeps its 1.
    for (const char* bad : {"GRP", "XX=3", "=3", "GRP="})
        g.List.SetParam(bad);
    EXPECT_EQ(g.Grid.Cells(1, 1), "1");

    g.Grid.SetCells(1, 1, "abc");
    // The bulk read puts 1 in place of text that is not a number, whereas ValueByIndex raises for
    // the same cell.
    EXPECT_EQ(g.List.GetPathParamValues(), (QList<int>{1, 1}));
    EXPECT_EQ(ErrorText([&] { g.List.ValueByIndex(1); }), "'abc' is not a valid integer value");
    EXPECT_EQ(g.List.ValueByIndex(-1), 1);
    EXPECT_NE(ErrorText([&] { g.List.UpdateGridWithPath("GRP%x=Group"); }), "<no error>");
}
