// The control grid: cell layout, host size, control properties and events, and re-applying.

#include "Controls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "KV61RT/uControlGrid.h"
#include "Exception.h"
#include "SysUtils.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// A zero in Rows or Cols asks the grid to work out that side from Count. With 3 columns, 7 items
// need 3 rows, the last one holding a single item.
KV61RT::TGridPanelParams GridTestParams(int Count, int Rows, int Cols)
{
    KV61RT::TGridPanelParams p;
    p.Count = quint16(Count);
    p.Start = {4, 4};
    p.Space = {2, 2};
    p.Margin = {4, 4};
    p.ItemSize = {40, 24};
    p.Metric = {quint8(Rows), quint8(Cols)};
    p.CaptionMask = QStringLiteral("KL%d");
    p.ButtonColor = clLime;
    return p;
}

} // namespace

TEST(KV61RTControlGrid, LaysOutCellsSizesTheHostAndWiresTheControls)
{
    // The owner is declared before the grid, so the grid is destroyed first, while the host panel
    // it fills still exists.
    TForm owner;
    auto* host = new TPanel(&owner);
    host->SetParent(&owner);
    int clicks = 0;
    QObject* clicked = nullptr;
    KV61RT::TControlGrid grid(&owner, host, &TPanel::staticMetaObject, TNotifyEvent([&](QObject* s) {
                                  ++clicks;
                                  clicked = s;
                              }),
                              TNotifyEvent(), TNotifyEvent());

    // CellsOut and the Metric fields are what the grid reports back, with the open side filled in.
    // Seven items in 3 columns give a client area of 140 x 92. No items give no rows, so the
    // height shrinks to start plus margin, 8, while the width keeps its 3 columns.
    struct Row
    {
        int Count, Rows, Cols, CellsOut, MetricRows, MetricCols, ClientW, ClientH;
    };
    // Cells are 44 x 28 (item plus space on both sides); start 4 and margin 4 either way.
    const Row rows[] = {{7, 0, 3, 7, 3, 3, 3 * 44 + 8, 3 * 28 + 8},
                        {0, 0, 3, 0, 0, 3, 3 * 44 + 8, 4 + 4},
                        {5, 2, 0, 5, 2, 3, 3 * 44 + 8, 2 * 28 + 8}};
    for (const Row& r : rows) {
        grid.ApplyParams(GridTestParams(r.Count, r.Rows, r.Cols));
        EXPECT_EQ(grid.CellCount(), r.CellsOut) << r.Count;
        EXPECT_EQ(grid.NewMetric().Rows, r.MetricRows) << r.Count;
        EXPECT_EQ(grid.NewMetric().Cols, r.MetricCols) << r.Count;
        EXPECT_EQ(host->ClientWidth(), r.ClientW) << r.Count;
        EXPECT_EQ(host->ClientHeight(), r.ClientH) << r.Count;
    }

    // Re-applying replaces every control; numbering starts at 1 again.
    grid.ApplyParams(GridTestParams(7, 0, 3));
    ASSERT_EQ(grid.CellCount(), 7);
    // Cells fill row by row: index 3 returns to x 4 and moves down one cell height, 4 + 28 = 32.
    const QPoint cells[] = {{4, 4}, {48, 4}, {92, 4}, {4, 32}, {48, 32}, {92, 32}, {4, 60}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(grid.Cell(i).Location, cells[i]) << i;
        TControl* c = grid.GetControl(i);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Tag(), i + 1);
        EXPECT_EQ(c->Caption(), QStringLiteral("KL%1").arg(i + 1));
        // Location is the corner of the cell, and the control sits one Space further in: the cell
        // at (4, 4) puts its control at (6, 6).
        EXPECT_EQ(c->BoundsRect(), QRect(cells[i] + QPoint(2, 2), QSize(40, 24)));
        EXPECT_EQ(c->Color(), clLime);
        EXPECT_FALSE(c->ParentColor());
        EXPECT_EQ(c->Parent(), host);
    }
    EXPECT_EQ(host->ControlList().size(), 7) << "the earlier controls are gone";
    EXPECT_EQ(grid.GetControl(-1), nullptr);
    EXPECT_EQ(grid.GetControl(7), nullptr);
    grid.GetControl(3)->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clicked, grid.GetControl(3));
}

// Exactly one side has to be zero. With 0 x 0 there is nothing to divide by, and with 2 x 3 no
// side is left to work out.
TEST(KV61RTControlGrid, RejectsBothOrNeitherSideOfTheMetric)
{
    TForm owner;
    auto* host = new TPanel(&owner);
    host->SetParent(&owner);
    KV61RT::TControlGrid grid(&owner, host, &TPanel::staticMetaObject, {}, {}, {});
    for (auto [rows, cols] : {std::pair{0, 0}, std::pair{2, 3}}) {
        try {
            grid.ApplyParams(GridTestParams(7, rows, cols));
            ADD_FAILURE() << rows << "x" << cols << " accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "CalcClientSize: Invalid parameters");
        }
    }
}
