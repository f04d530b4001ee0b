// The value-list editor: rows follow its string list, keys and values by row and by key.
#include "TStrings.h"
#include "ValEdit.h"

#include <gtest/gtest.h>

namespace {

QStringList VleColumn(const TValueListEditor& Vle, int Col)
{
    QStringList cells;
    for (int r = 0; r < Vle.RowCount(); ++r) cells << Vle.Cells(Col, r);
    return cells;
}

} // namespace

TEST(ValueListEditor, RowsFollowTheStringList)
{
    TValueListEditor vle(nullptr);
    EXPECT_EQ(vle.ColCount(), 2);
    EXPECT_EQ(vle.FixedRows(), 1);
    EXPECT_EQ(vle.RowCount(), 1); // the title row only

    vle.Strings()->Add("a=1");
    vle.Strings()->Add("bare");       // a key without a value
    vle.Strings()->Add("c=x=y");      // the first "=" separates
    EXPECT_EQ(VleColumn(vle, 0), QStringList({"Key", "a", "bare", "c"}));
    EXPECT_EQ(VleColumn(vle, 1), QStringList({"Value", "1", "", "x=y"}));
    EXPECT_EQ(vle.Keys(2), "bare");
    EXPECT_EQ(vle.Keys(9), "");

    vle.Strings()->Delete(0);
    vle.TitleCaptions()->Put(1, "Значение");
    EXPECT_EQ(VleColumn(vle, 0), QStringList({"Key", "bare", "c"}));
    EXPECT_EQ(vle.Cells(1, 0), "Значение");
    vle.Strings()->Clear();
    EXPECT_EQ(vle.RowCount(), 1);
}

TEST(ValueListEditor, ValuesByKeyAndInsertedRows)
{
    TValueListEditor vle(nullptr);
    vle.SetValues("a", "1");
    vle.SetValues("b", "2");
    vle.SetValues("a", "3"); // the existing row
    EXPECT_EQ(vle.Strings()->Text(), "a=3\r\nb=2\r\n");
    EXPECT_EQ(vle.Values("b"), "2");
    EXPECT_EQ(vle.Values("none"), "");

    EXPECT_EQ(vle.InsertRow("z", "9", true), 3);
    vle.SetRow(2);
    EXPECT_EQ(vle.InsertRow("m", "5", false), 2); // before the selected row
    EXPECT_EQ(VleColumn(vle, 0), QStringList({"Key", "a", "m", "b", "z"}));
    EXPECT_EQ(vle.Cells(1, 2), "5");
}
