/*
 * Exercises the helpers that edit, fill and export list views, combo boxes, check lists and trees,
 * mostly by running one call on a small control and comparing the resulting texts or indexes. The
 * list views come from a shared builder whose cell texts encode row and column, so an expected
 * string shows where it was read. Popup and input-box checks cover refusals: no menu opens, and
 * the input dialog is driven by a callback queued before it appears.
 */
#include "CheckLst.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "ListView.h"
#include "Menus.h"
#include "MessageBoxService.h"
#include "ModalDriver.h"
#include "QueryList.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "TVclUtils.h"
#include "TreeView.h"
#include "uBaseInputQuery.h"

#include <QPushButton>
#include <array>
#include <gtest/gtest.h>

namespace {

// The caller owns the returned view. Column 0 is the item caption, so a row gets one sub-item
// fewer than there are columns: with 3 columns, row 1 reads r1, v11, v12. The fixed width of 50
// lets a test see whether a width was changed.
TListView* ListViewWith(int columns, int rows)
{
    auto* lv = new TListView;
    for (int c = 0; c < columns; ++c) {
        auto* col = static_cast<TListColumn*>(lv->Columns()->Add());
        col->SetCaption(QStringLiteral("c%1").arg(c));
        col->SetWidth(50);
    }
    for (int r = 0; r < rows; ++r) {
        TListItem* item = lv->Items()->Add();
        item->SetCaption(QStringLiteral("r%1").arg(r));
        for (int c = 1; c < columns; ++c) item->SubItems()->Add(QStringLiteral("v%1%2").arg(r).arg(c));
    }
    return lv;
}

} // namespace

TEST(ListUtils, DeletionSelectsTheNeighbour)
{
    struct Case
    {
        int count, index, expected;
    };
    // The selection stays at the same index unless that was the last item. Deleting index 2 of 3
    // gives 1, index 0 of 3 stays 0, and the sole item or no selection at all gives -1.
    for (const Case c : {Case{3, 2, 1}, Case{1, 0, -1}, Case{3, 0, 0}, Case{3, -1, -1}}) {
        std::unique_ptr<TListView> lv(ListViewWith(1, c.count));
        lv->SetItemIndex(c.index);
        EXPECT_EQ(TVclUtils::DeleteItemInListView(lv.get()), c.expected) << c.count << " " << c.index;
        EXPECT_EQ(lv->ItemIndex(), c.expected);

        TComboBox combo;
        for (int i = 0; i < c.count; ++i) combo.Items()->Add(QString::number(i));
        combo.SetItemIndex(c.index);
        EXPECT_EQ(TVclUtils::DeleteItemInComboBox(&combo), c.expected);
    }
    // Through the list-operation procedure: the end of the bracket comes also after a failure.
    QStringList calls;
    TStringList list;
    list.SetText("a\nb\nc");
    // The meaning of p depends on the operation: it points to the index to delete for lotDelete
    // and to the count to fill in for lotGetCount. After index 2 goes, the count is 2, so the next
    // index is 1.
    const int next = TVclUtils::DeleteItemInList(2, [&](void* p, TListOperType op) {
        calls << QString::number(op);
        if (op == lotDelete) list.Delete(*static_cast<int*>(p));
        if (op == lotGetCount) *static_cast<int*>(p) = list.Count();
    });
    EXPECT_EQ(next, 1);
    EXPECT_EQ(calls, QStringList({"0", "5", "4", "3", "1"}));
}

TEST(ListUtils, ColumnDescriptionsCombosAndExport)
{
    std::unique_ptr<TListView> lv(ListViewWith(3, 2));
    lv->Column(2)->SetWidth(77);
    // The number after a colon sets the width. A missing or unreadable one leaves the width alone,
    // so column 1 keeps 50 and column 2 keeps the 77 set just before.
    TVclUtils::SetColCaptions(lv.get(), "Name:120|Value|Unit:x");
    EXPECT_EQ(lv->Column(0)->Caption(), "Name");
    EXPECT_EQ(lv->Column(0)->Width(), 120);
    EXPECT_EQ(lv->Column(1)->Caption(), "Value");
    EXPECT_EQ(lv->Column(1)->Width(), 50);
    EXPECT_EQ(lv->Column(2)->Caption(), "Unit");
    EXPECT_EQ(lv->Column(2)->Width(), 77);

    TStringList out;
    out.Add("kept");
    // The result equals the list's total of 4, with the line that was already there, not the 3
    // lines appended.
    EXPECT_EQ(TVclUtils::SaveListItemsToListFast(lv.get(), &out, u';', true), 4);
    EXPECT_EQ(out.ToStringList(), QStringList({"kept", "Name;Value;Unit", "r0;v01;v02", "r1;v11;v12"}));
    EXPECT_EQ(TVclUtils::ExtractItemCaptions(lv.get(), nullptr, nullptr, 1, "<", ">", ","), ",<v11>");

    TComboBox combo;
    EXPECT_EQ(TVclUtils::LoadItemsInComboBox(&combo, {"a", "b", "c"}, 0, -1, 7, true), 0);
    EXPECT_EQ(TVclUtils::LoadItemsInComboBox(&combo, {}, 0, -1, 7, true), -1);
}

TEST(ListUtils, CheckListSelectionsStayWithinTheirBlock)
{
    TCheckListBox clb;
    clb.Items()->SetText("a\nb\nc");
    clb.SetChecked(0, true);
    clb.SetChecked(2, true);
    EXPECT_EQ(TVclUtils::GetCLBSelection(&clb, ";"), "a;c");
    // Items 0 and 2 give 1 + 4 = 5. The block starts with its upper four bits set, and they
    // survive because three items own just bits 0 to 2: 0xF0 becomes 0xF5.
    std::array<std::uint8_t, 1> bits{0xF0};
    EXPECT_EQ(TVclUtils::GetCLBSelectionInt(&clb, MemBlock(bits)), 5u);
    EXPECT_EQ(bits[0], 0xF5);

    TCheckListBox many;
    for (int i = 0; i < 40; ++i) many.Items()->Add(QString::number(i));
    // One byte holds bits for 8 of the 40 items, so item 7 is the last that can be checked from
    // it.
    std::array<std::uint8_t, 1> one{0xFF};
    EXPECT_EQ(TVclUtils::SetCLBSelection(&many, ConstMemBlock(one)), 0xFFu);
    EXPECT_TRUE(many.Checked(7));
    EXPECT_FALSE(many.Checked(8)); // past the block: not read
}

TEST(ListUtils, TreeTextNodesAndSwaps)
{
    TTreeView tree;
    // The number of leading tabs is the depth. Saving ends lines with CR LF, the last one too,
    // though the input had bare LF and no final break.
    TVclUtils::LoadTreeFromString(&tree, "Root\n\tA\n\t\tA1\n\tB\nNext");
    EXPECT_EQ(tree.Items()->Count(), 5);
    EXPECT_EQ(TVclUtils::SaveTreeAsString(&tree), "Root\r\n\tA\r\n\t\tA1\r\n\tB\r\nNext\r\n");

    TStringList out;
    // The node itself is left out and its children start at depth zero, so A1 has one tab here
    // instead of two.
    TVclUtils::SaveNodeToList(tree.Items()->GetFirstNode(), &out, {}, -1);
    EXPECT_EQ(out.ToStringList(), QStringList({"A", "\tA1", "B"}));

    TTreeNode* a = TVclUtils::FindChildNodeByText(tree.Items()->GetFirstNode(), "A");
    ASSERT_NE(a, nullptr);
    a->Expand(false);
    TVclUtils::SwapTreeNodes(a, true);
    // Nodes are fetched again from the root instead of through a, so the checks hold whether the
    // swap moves nodes or rebuilds them.
    TTreeNode* root = tree.Items()->GetFirstNode();
    EXPECT_EQ(root->Item(0)->Text(), "B");
    EXPECT_EQ(root->Item(1)->Text(), "A");
    EXPECT_TRUE(root->Item(1)->Expanded());
    EXPECT_EQ(root->Item(1)->Item(0)->Text(), "A1");

    TQueryList q;
    q.ImportFromStrWithTabs("x\n\ty\nz", false);
    // Loading replaces the five nodes already in the tree.
    TVclUtils::LoadNodesFromQueryList(tree.Items(), &q);
    EXPECT_EQ(TVclUtils::SaveTreeAsString(&tree), "x\r\n\ty\r\nz\r\n");
}

// The three refusals are a right click without the demanded Ctrl, a left click even with Ctrl, and
// a missing menu.
TEST(ListUtils, PopupOnlyOnRightClickAndWithCtrlWhenAsked)
{
    TPopupMenu menu;
    EXPECT_FALSE(TVclUtils::InvokePopupMenu(nullptr, &menu, Qt::RightButton, Qt::NoModifier, 0, 0, true));
    EXPECT_FALSE(TVclUtils::InvokePopupMenu(nullptr, &menu, Qt::LeftButton, Qt::ControlModifier, 0, 0, false));
    EXPECT_FALSE(TVclUtils::InvokePopupMenu(nullptr, nullptr, Qt::RightButton, Qt::NoModifier, 0, 0, false));
}

TEST(ListUtils, InputIntegerShowsTheAnswerInTheError)
{
    struct Case
    {
        QString answer, error, shown;
    };
    for (const Case& c : {Case{"12", "Bad: %s", "Bad: 12"}, Case{" ", "Bad: %s", "Bad:  "}, Case{"x", "No", "No"}}) {
        TScopedRecordingMessageBoxes boxes;
        // This has to be queued before InputInteger, which does not return until its dialog
        // closes.
        WhenModal<TfmBaseInputQuery>([a = c.answer](TfmBaseInputQuery* f) {
            f->lbeValue->SetText(a);
            f->OKBtn->PushButton()->click();
        });
        // Starting from 0 shows that a rejected answer still writes the default 3 to the result.
        // 12 is above the limit of 10; the blank and x are not numbers.
        int res = 0;
        EXPECT_FALSE(TVclUtils::InputInteger(3, 1, 10, res, "Cap", "%d-%d", "", c.error));
        EXPECT_EQ(res, 3);
        ASSERT_EQ(boxes.Requests().size(), 1u);
        EXPECT_EQ(boxes.Requests()[0].Text, c.shown);
    }
}
