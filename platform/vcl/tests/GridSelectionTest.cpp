// The string grid's selected block: what a user's Shift-click and Ctrl-click make of it with and without
// range selection and row selection, and setting it from code.
#include "Exception.h"
#include "Forms.h"
#include "Grids.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// A click on the cell's centre as the user makes it, with the modifier keys held.
void ClickCell(TStringGrid* Grid, int Col, int Row, Qt::KeyboardModifiers Keys = Qt::NoModifier)
{
    QTableWidget* table = Grid->Table();
    const QPointF at = table->visualRect(table->model()->index(Row, Col)).center();
    QWidget* port = table->viewport();
    QMouseEvent press(QEvent::MouseButtonPress, at, port->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Keys);
    QApplication::sendEvent(port, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, port->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Keys);
    QApplication::sendEvent(port, &release);
}

TStringGrid* Grid(TForm& Form, TGridOptions Options)
{
    auto* grid = new TStringGrid(&Form);
    grid->SetParent(&Form);
    grid->SetBounds(0, 0, 400, 300);
    grid->SetColCount(3);
    grid->SetRowCount(6);
    grid->SetOptions(Options);
    Form.SetBounds(0, 0, 420, 320);
    Form.show();
    return grid;
}

} // namespace

TEST(GridSelection, UserClicksMakeOneBlockOnlyWithRangeSelection)
{
    struct Case
    {
        const char* What;
        TGridOptions Options;
        TGridRect AfterShift; // click on (1, 2), Shift-click on (2, 4)
        TGridRect AfterCtrl;  // then a Ctrl-click on (1, 5)
    };
    const TGridOptions lines = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine;
    const Case cases[] = {
        {"cells, range", lines | goRangeSelect, {1, 2, 2, 4}, {1, 2, 1, 5}},
        {"rows, range", lines | goRowSelect | goRangeSelect, {1, 2, 2, 4}, {1, 2, 2, 5}},
        {"cells, no range", lines, {2, 4, 2, 4}, {1, 5, 1, 5}},
        {"rows, no range", lines | goRowSelect, {1, 4, 2, 4}, {1, 5, 2, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TForm form;
        TStringGrid* grid = Grid(form, c.Options);
        ClickCell(grid, 1, 2);
        ClickCell(grid, 2, 4, Qt::ShiftModifier);
        EXPECT_EQ(grid->Selection(), c.AfterShift);
        EXPECT_EQ(grid->Row(), 4);
        // Ctrl adds no second block: with range selection the one block reaches from the first
        // click to this one, without it the clicked cell alone is selected.
        ClickCell(grid, 1, 5, Qt::ControlModifier);
        EXPECT_EQ(grid->Selection(), c.AfterCtrl);
    }
}

TEST(GridSelection, SetFromCodeAndCollapsedByMovingTheCurrentCell)
{
    TForm form;
    TStringGrid* grid = Grid(form, goRowSelect | goRangeSelect);
    EXPECT_EQ(grid->Selection(), (TGridRect{1, grid->Row(), 2, grid->Row()}));
    grid->SetSelection({2, 4, 1, 1}); // corners in any order
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 2, 4}));
    EXPECT_EQ(grid->Row(), 4);
    grid->SetRow(3);
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 3, 2, 3}));
    EXPECT_THROW(grid->SetSelection({1, 1, 2, 6}), Exception);
    EXPECT_THROW(grid->SetSelection({-1, 1, 2, 2}), Exception);
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 3, 2, 3}));
}
