/*
 * Drives the check-box grid frame TfrmASGCheck the way a window and a user would, and reads names,
 * box states and column widths back. A test sets a frame up with Init, then changes it through the
 * frame's methods or through the table under its grid. The two user helpers act on that table, so
 * the frame learns of the change from the table and not from a call. Frames are locals of their
 * test, so no state passes from one test to the next.
 */
#include "Grids.h"
#include "ufrmASGCheck.h"

#include <QTableWidget>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A user's click on a cell, as the grid's view reports it.
void ClickCell(TfrmASGCheck& f, int col, int row)
{
    // The table's signal takes the row first, while this helper, like the grid, takes the column
    // first.
    emit f.Grid()->Table()->cellClicked(row, col);
}

// A user's click on a check box: the view changes the item's state itself.
void ToggleByUser(TfrmASGCheck& f, int col, int row)
{
    QTableWidgetItem* item = f.Grid()->Table()->item(row, col);
    // A failed ASSERT leaves this helper only; the calling test runs on.
    ASSERT_NE(item, nullptr);
    // A partly checked item becomes checked too, as just the fully checked state leads to
    // unchecked.
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

QStringList Names(const TfrmASGCheck& f)
{
    QStringList out;
    for (int r = 0; r < f.GetRowCount(); ++r)
        out << f.GetNameValue(r);
    return out;
}

} // namespace

TEST(CheckGridFrame, InitPlacesColumnsByColumnCount)
{
    TfrmASGCheck two;
    // Two columns leave none fixed: name in 0, box in 1. The mask's number is the row counted from
    // 0, so the third row reads "Item 2".
    two.Init(2, 3, 2, 1, -1, QStringLiteral("Item %d"), false, QString());
    EXPECT_EQ(two.Grid()->FixedCols(), 0);
    EXPECT_EQ(two.CheckCol(), 1);
    EXPECT_EQ(two.NameCol(), 0);
    EXPECT_TRUE(two.Grid()->HasCheckBox(1, 0));
    EXPECT_EQ(two.Grid()->Cells(0, 2), QStringLiteral("Item 2"));

    TfrmASGCheck three;
    // With three columns the first is fixed and numbers the rows from 1, which moves the boxes to
    // column 2.
    three.Init(3, 3, 2, 1, -1, QStringLiteral("Item %d"), false, QString());
    EXPECT_EQ(three.Grid()->FixedCols(), 1);
    EXPECT_EQ(three.CheckCol(), 2);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(three.Grid()->Cells(0, r), QString::number(r + 1));
}

TEST(CheckGridFrame, RowCountRebuildsOnlyOnChange)
{
    TfrmASGCheck f;
    f.Init(2, 2, 2, 1, -1, QStringLiteral("Item %d"), false, QString());
    // Both rows are changed first, so that a rebuild by the equal row count below would show as a
    // lost name or check.
    f.SetNameValue(0, QStringLiteral("renamed"));
    f.SetCheckBoxState(1, true);
    f.SetGridRowCount(2);
    EXPECT_EQ(f.GetNameValue(0), QStringLiteral("renamed"));
    EXPECT_TRUE(f.GetCheckBoxState(1));

    // Asking for 0 rows leaves one row without name or box. The second pass shows that this row is
    // emptied again, although text was written to it in between.
    for (int pass = 0; pass < 2; ++pass) {
        f.SetGridRowCount(0);
        EXPECT_EQ(f.GetRowCount(), 1);
        EXPECT_EQ(f.GetNameValue(0), QString()) << pass;
        EXPECT_FALSE(f.Grid()->HasCheckBox(f.CheckCol(), 0));
        f.SetNameValue(0, QStringLiteral("left over"));
    }
}

TEST(CheckGridFrame, DefaultNamesAndInformationSuffix)
{
    TfrmASGCheck f;
    f.Init(2, 0, 2, 1, -1, QStringLiteral("Bit %d"), false, QString());
    // Start and suffix are set while there are no rows; the row count then builds the names from
    // them. Row r gets 1 + r and 100 + 2 * r, so row 2 reads "Bit 3 (104)".
    f.SetNameStart(1);
    f.SetInfoMask(QStringLiteral(" (%d);100;2"));
    f.SetGridRowCount(3);
    EXPECT_EQ(Names(f), QStringList({"Bit 1 (100)", "Bit 2 (102)", "Bit 3 (104)"}));
    EXPECT_EQ(f.property("InfoMask").toString(), QString()); // written only

    // The setter appends " %d" to a mask without a number, whereas Init below takes such a mask as
    // it is and names both rows alike.
    f.SetNameMask(QStringLiteral("Bit"));
    EXPECT_EQ(f.NameMask(), QStringLiteral("Bit %d"));

    TfrmASGCheck same;
    same.Init(2, 2, 2, 1, -1, QStringLiteral("Bit"), false, QString());
    EXPECT_EQ(Names(same), QStringList({"Bit", "Bit"}));
}

TEST(CheckGridFrame, ToggleAllAndStateModes)
{
    TfrmASGCheck f;
    f.Init(2, 4, 2, 1, -1, QStringLiteral("%d"), false, QString());
    f.SetCheckBoxState(1, true);
    f.SetCheckBoxState(3, true);
    f.ToggleAll();
    EXPECT_TRUE(f.GetCheckBoxState(0));
    EXPECT_FALSE(f.GetCheckBoxState(1));
    EXPECT_TRUE(f.GetCheckBoxState(2));
    EXPECT_FALSE(f.GetCheckBoxState(3));

    TfrmASGCheck cycled;
    // Three state texts make a text cell instead of a box. It starts at the second text, and each
    // click moves on by one, from the last back to the first.
    cycled.Init(2, 2, 2, 1, -1, QStringLiteral("%d"), true, QStringLiteral("Off,On,Auto"));
    const int col = cycled.CheckCol();
    EXPECT_EQ(cycled.Grid()->Cells(col, 0), QStringLiteral("On"));
    ClickCell(cycled, col, 0);
    EXPECT_EQ(cycled.Grid()->Cells(col, 0), QStringLiteral("Auto"));
    ClickCell(cycled, col, 0);
    EXPECT_EQ(cycled.Grid()->Cells(col, 0), QStringLiteral("Off"));
    EXPECT_EQ(cycled.GetCheckBoxGrayState(0), 0);
    // A text outside the list reads as state 2.
    cycled.Grid()->SetCells(col, 1, QStringLiteral("foreign"));
    EXPECT_EQ(cycled.GetCheckBoxGrayState(1), 2);

    TfrmASGCheck tri;
    tri.Init(2, 3, 2, 1, -1, QStringLiteral("%d"), true, QStringLiteral("Off,On"));
    EXPECT_EQ(tri.GetCheckBoxGrayState(0), 1); // three-state boxes start checked
    tri.SetCheckBoxGrayState(1, 0);
    tri.SetCheckBoxGrayState(2, 2);
    EXPECT_EQ(tri.GetCheckBoxGrayState(1), 0);
    EXPECT_EQ(tri.GetCheckBoxGrayState(2), 2);
    EXPECT_EQ(tri.Grid()->CheckBoxState(tri.CheckCol(), 2), cbGrayed);
    // Grayed counts as checked for the two-state getter.
    EXPECT_TRUE(tri.GetCheckBoxState(2));

    EXPECT_THROW(
        {
            try {
                // EXPECT_THROW sees the exception's type only, so the text is compared here and
                // the exception thrown on.
                tri.InitLogicColumn(1, QStringLiteral("AND"), 0);
            } catch (const std::exception& e) {
                EXPECT_STREQ(e.what(), "Error Message");
                throw;
            }
        },
        std::exception);
}

TEST(CheckGridFrame, OnlyTwoStateBoxesAreEditableAndRaiseOnChange)
{
    TfrmASGCheck f;
    f.Init(2, 2, 2, 1, -1, QStringLiteral("%d"), false, QString());
    EXPECT_TRUE(f.CanEditCol(f.CheckCol(), 2));
    EXPECT_FALSE(f.CanEditCol(f.NameCol(), 2));
    int changes = 0;
    f.SetOnChange(TNotifyEvent([&](QObject*) { ++changes; }));
    ToggleByUser(f, f.CheckCol(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(f.GetCheckBoxState(1));
    f.SetCheckBoxState(0, true); // set by code: no change event
    f.CheckAll();
    EXPECT_EQ(changes, 1);

    TfrmASGCheck tri;
    tri.Init(2, 1, 2, 1, -1, QStringLiteral("%d"), true, QStringLiteral("a,b"));
    EXPECT_FALSE(tri.CanEditCol(tri.CheckCol(), 2));
    const QTableWidgetItem* box = tri.Grid()->Table()->item(0, tri.CheckCol());
    // Without this flag Qt does not change the box on a click.
    EXPECT_FALSE(box->flags().testFlag(Qt::ItemIsUserCheckable));
}

TEST(CheckGridFrame, ColumnWidthsText)
{
    TfrmASGCheck f;
    f.Init(3, 1, 2, 1, -1, QStringLiteral("%d"), false, QString());
    // The part that is no number becomes -1, so column 1 is compared with the grid's own width and
    // not with a fixed one.
    f.SetColWidthStr(QStringLiteral("60,x,95"));
    EXPECT_EQ(f.Grid()->ColWidths(0), 60);
    EXPECT_EQ(f.Grid()->ColWidths(2), 95);
    const QStringList back = f.ColWidthStr().split(u',');
    ASSERT_EQ(back.size(), 3);
    EXPECT_EQ(back[0], QStringLiteral("60"));
    EXPECT_EQ(back[1].toInt(), f.Grid()->ColWidths(1)); // what the grid made of -1
    EXPECT_EQ(back[2], QStringLiteral("95"));
}
