/*
 * Checks grouped check buttons on a tool bar, the choice of picture from a multi-part glyph, and
 * the editors a string grid creates for its cells. User actions are played on the inner Qt
 * widgets, and the results are read back through the outer controls or the created editor. The
 * grid asks two hooks in turn, one for the kind of editor and one for its limits, so both are set
 * before an editor is requested.
 */
#include "Buttons.h"
#include "ComCtrls.h"
#include "Grids.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace ToolBarGlyphEditorTest_impl {

// The parent is set last, so the button joins the bar with its style, group flag and caption
// already in place.
TToolButton* GroupedCheck(TToolBar* bar, const QString& caption)
{
    auto* b = new TToolButton(bar);
    b->SetStyle(tbsCheck);
    b->SetGrouped(true);
    b->SetCaption(caption);
    b->SetParent(bar);
    return b;
}

} // namespace ToolBarGlyphEditorTest_impl

TEST(ToolBarGrouping, AUserClickLeavesExactlyOneGroupedButtonDownAndCaptionsFollowTheBar)
{
    using namespace ToolBarGlyphEditorTest_impl;
    TToolBar bar;
    TToolButton* a = GroupedCheck(&bar, "A");
    TToolButton* b = GroupedCheck(&bar, "B");
    TToolButton* c = GroupedCheck(&bar, "C");
    a->SetDown(true);
    // click() on the inner button goes the way of a user's click, unlike SetDown, and must raise A
    // as it lowers C.
    c->ToolButton()->click();
    EXPECT_FALSE(a->Down());
    EXPECT_FALSE(b->Down());
    EXPECT_TRUE(c->Down());
    c->ToolButton()->click(); // a second click keeps the group's only down button down
    EXPECT_TRUE(c->Down());
    b->ToolButton()->click();
    EXPECT_TRUE(b->Down());
    EXPECT_FALSE(c->Down());

    EXPECT_EQ(a->Caption(), "A");
    EXPECT_EQ(a->ToolButton()->text(), ""); // the bar shows no captions by default
    bar.SetShowCaptions(true);
    EXPECT_EQ(a->ToolButton()->text(), "A");
    // A button added after the switch picks up the bar's setting as well, not only those already
    // there.
    EXPECT_EQ(GroupedCheck(&bar, "D")->ToolButton()->text(), "D");
}

TEST(SpeedButtonGlyph, TheStatePartOfATwoStateGlyph)
{
    TSpeedButton btn;
    EXPECT_TRUE(btn.StateGlyph().isNull());
    // Two 16 by 16 pictures side by side: the left half stays red for the up state and the right
    // half is blue for the disabled state.
    QImage glyph(32, 16, QImage::Format_ARGB32);
    glyph.fill(Qt::red);
    for (int y = 0; y < 16; ++y)
        for (int x = 16; x < 32; ++x)
            glyph.setPixel(x, y, qRgb(0, 0, 255));
    btn.SetGlyph(glyph);
    btn.SetNumGlyphs(2);
    // The width is divided by the number of glyphs, 32 / 2 = 16, while the height is kept.
    EXPECT_EQ(btn.StateGlyph().size(), QSize(16, 16));
    EXPECT_EQ(btn.StateGlyph().pixel(0, 0), qRgb(255, 0, 0));
    btn.SetEnabled(false);
    EXPECT_EQ(btn.StateGlyph().pixel(0, 0), qRgb(0, 0, 255));
    btn.SetEnabled(true);
    btn.SetDown(true); // no third picture: the up picture
    EXPECT_EQ(btn.StateGlyph().pixel(0, 0), qRgb(255, 0, 0));
}

TEST(StringGridEditors, TheHookChoosesIntegerFloatOrNoEditor)
{
    TStringGrid grid;
    grid.SetColCount(2);
    grid.SetRowCount(3);
    // Column 0 gets no editor in any row; elsewhere row 1 gets the integer editor and the other
    // rows the float one.
    grid.OnGetEditorType = [](int col, int row, TEditorType& e) {
        e = col == 0 ? edNone : row == 1 ? edSpinEdit : edFloatSpinEdit;
    };
    grid.OnGetEditorProp = [](int, int row, TEditorType, TGridEditorProp& p) {
        p.MinValue = 1;
        p.MaxValue = 4;
        p.Increment = 1;
        p.Precision = row == 1 ? 0 : 2;
        p.MaxLength = 8;
    };
    // With no fixed cells, column 0 is an ordinary column, so the missing editor there comes from
    // the hook.
    grid.SetFixedCols(0);
    grid.SetFixedRows(0);
    // Adds editing to the options already set instead of replacing them.
    grid.SetOptions(grid.Options() | goEditing);
    QTableWidget* t = grid.Table();
    QAbstractItemDelegate* d = t->itemDelegate();
    QStyleOptionViewItem opt;
    // The model takes row before column while the hooks take column before row, so index(1, 0)
    // reaches the hook as column 0, row 1.
    EXPECT_EQ(d->createEditor(t->viewport(), opt, t->model()->index(1, 0)), nullptr);

    // The viewport is the editor's parent, but the pointer is declared after the grid and deletes
    // the editor first, which also detaches it, so it is not freed twice.
    std::unique_ptr<QWidget> ed(d->createEditor(t->viewport(), opt, t->model()->index(1, 1)));
    auto* spin = qobject_cast<QSpinBox*>(ed.get());
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->minimum(), 1);
    EXPECT_EQ(spin->maximum(), 4);
    // The spin box has no length limit of its own, so MaxLength is looked for on the line edit
    // inside it.
    EXPECT_EQ(spin->findChild<QLineEdit*>()->maxLength(), 8);

    std::unique_ptr<QWidget> fed(d->createEditor(t->viewport(), opt, t->model()->index(2, 1)));
    auto* fspin = qobject_cast<QDoubleSpinBox*>(fed.get());
    ASSERT_NE(fspin, nullptr);
    // Row 2 is not row 1, so the hook gives a precision of 2, which becomes the number of
    // decimals.
    EXPECT_EQ(fspin->decimals(), 2);
    EXPECT_DOUBLE_EQ(fspin->maximum(), 4.0);
}
