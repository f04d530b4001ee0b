/*
 * Builds TAdvTreeView controls in code and checks them from two sides: through the view's own
 * nodes and columns, and through the QTreeWidget that TreeWidget() returns. Columns are added
 * before nodes, and each node is then read back by column, level and index. One test writes a form
 * to text lines, reads them into a second form and writes that one again. The last test sets and
 * toggles check boxes while a callback records what the view reports.
 */
#include "AdvTreeView.h"
#include "FormStreaming.h"
#include "Forms.h"
#include "TObject.h"

#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace AdvTreeViewTest_impl {

class TPayload : public TObject
{
};

// The form is both owner and parent, so a test never deletes the view it gets here.
TAdvTreeView* NewView(TForm& form)
{
    auto* view = new TAdvTreeView(&form);
    view->SetParent(&form);
    return view;
}

} // namespace AdvTreeViewTest_impl

using AdvTreeViewTest_impl::NewView;

// Nodes keep one text per column and their data slots; the header follows the columns, and the
// tree's shape (levels, indexes, children) reads back as built.
TEST(AdvTreeView, NodesCarryColumnTextsAndDataUnderTheirParents)
{
    TForm form;
    TAdvTreeView* view = NewView(form);
    view->AddColumn("Name", 120);
    view->AddColumn("Type", 60)->SetHorizontalTextAlign(taRightJustify);
    QTreeWidget* tree = view->TreeWidget();
    ASSERT_EQ(tree->columnCount(), 2);
    EXPECT_EQ(tree->headerItem()->text(1), "Type");
    EXPECT_EQ(tree->header()->sectionSize(0), 120);

    // A local declared after the form is destroyed before it. By then Clear() below has removed
    // the node that points to the payload.
    AdvTreeViewTest_impl::TPayload payload;
    TAdvTreeViewNode* top = view->AddNode();
    top->SetText(0, "Grp");
    top->SetText(1, "struc");
    top->SetDataObject(&payload);
    TAdvTreeViewNode* child = view->AddNode(top);
    child->SetText(0, "Val");
    // There is no column -1: the call changes nothing, and column 0 still reads "Val" below.
    child->SetText(-1, "ignored");
    child->SetDataInteger(7);
    child->SetDataBoolean(true);
    TAdvTreeViewNode* second = view->AddNode(top);

    EXPECT_EQ(view->TopCount(), 1);
    // TopCount() counts the roots only, TotalCount() the nodes of every level: one root and its
    // two children make 3.
    EXPECT_EQ(view->TotalCount(), 3);
    EXPECT_EQ(view->TopNode(0), top);
    // An index one past the end gives null, for top nodes and for children alike.
    EXPECT_EQ(view->TopNode(1), nullptr);
    EXPECT_EQ(top->Count(), 2);
    EXPECT_EQ(top->Child(1), second);
    EXPECT_EQ(top->Child(2), nullptr);
    EXPECT_EQ(child->Parent(), top);
    EXPECT_EQ(top->Parent(), nullptr);
    EXPECT_EQ(child->Level(), 1);
    EXPECT_EQ(second->Index(), 1);
    EXPECT_EQ(top->DataObject(), &payload);
    EXPECT_EQ(child->DataInteger(), 7);
    EXPECT_TRUE(child->DataBoolean());
    EXPECT_EQ(child->Text(0), "Val");
    // Reading a column that does not exist gives an empty text, just as writing one is ignored.
    EXPECT_EQ(child->Text(5), "");
    EXPECT_EQ(top->WidgetItem()->text(1), "struc");
    // The data object is never shown: no column holds it as text.
    EXPECT_EQ(top->WidgetItem()->columnCount(), 2);
    // textAlignment() holds horizontal and vertical flags together, so the mask keeps the
    // horizontal part for the comparison.
    EXPECT_EQ(top->WidgetItem()->textAlignment(1) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(view->NodeOf(child->WidgetItem()), child);

    view->ExpandAll();
    EXPECT_TRUE(top->Expanded());
    view->SetFocusedNode(child);
    EXPECT_EQ(view->FocusedNode(), child);

    view->RemoveNode(child);
    EXPECT_EQ(top->Count(), 1);
    // The remaining child moves up from index 1 to 0, so an index kept across RemoveNode can mean
    // another node.
    EXPECT_EQ(top->Child(0), second);
    view->Clear();
    EXPECT_EQ(view->TotalCount(), 0);
    // Clear() drops the columns as well as the nodes; a caller that fills the view again has to
    // add them first.
    EXPECT_EQ(view->ColumnCount(), 0);
    EXPECT_EQ(view->FocusedNode(), nullptr);
}

// Updates nest: the view draws again only when the outermost bracket closes, and an unmatched
// EndUpdate is harmless.
TEST(AdvTreeView, UpdateBracketsNest)
{
    TForm form;
    TAdvTreeView* view = NewView(form);
    view->BeginUpdate();
    view->BeginUpdate();
    for (int i = 0; i < 3; ++i)
        view->AddNode()->SetText(0, QString::number(i));
    view->EndUpdate();
    // Two brackets were opened and one is closed, so one is still open and drawing stays off.
    EXPECT_FALSE(view->TreeWidget()->updatesEnabled());
    view->EndUpdate();
    EXPECT_TRUE(view->TreeWidget()->updatesEnabled());
    view->EndUpdate();
    // The third EndUpdate leaves the count at 0. At -1, the next BeginUpdate would only bring it
    // back to 0.
    EXPECT_EQ(view->UpdateCount(), 0);
    EXPECT_EQ(view->TopNode(2)->Text(0), "2");
}

// The columns travel through form text, so a page or window text can declare the view.
TEST(AdvTreeView, ColumnsRoundTripThroughFormText)
{
    // The text names the class of the view, so the class is registered before a form is read from
    // it.
    RegisterClass<TAdvTreeView>();
    TForm form;
    TAdvTreeView* view = NewView(form);
    view->SetName("Tree1");
    view->AddColumn("Name", 150);
    view->AddColumn("Caption", 90)->SetHorizontalTextAlign(taCenter);
    view->SetShowHeader(false);
    const QStringList lines = WriteComponentToLines(&form);

    TForm copy;
    ReadComponentFromText(&copy, lines.join(u'\n'));
    auto* back = copy.findChild<TAdvTreeView*>("Tree1");
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->ColumnCount(), 2);
    EXPECT_EQ(back->Column(1)->Text(), "Caption");
    EXPECT_EQ(back->Column(1)->Width(), 90);
    EXPECT_EQ(back->Column(1)->HorizontalTextAlign(), taCenter);
    EXPECT_FALSE(back->ShowHeader());
    EXPECT_EQ(back->TreeWidget()->headerItem()->text(0), "Name");
    // Writing the copy again has to give the same lines, which also catches a property that the
    // checks above do not name.
    EXPECT_EQ(WriteComponentToLines(&copy), lines);
}

// SetChecked() stands for a change from code and raises nothing; ToggleCheck() stands for the
// user's click and raises OnNodeCheckChanged.
TEST(AdvTreeView, CheckBoxesRaiseEventsOnlyForTheUsersChanges)
{
    TAdvTreeView view;
    view.AddColumn("Name");
    TAdvTreeViewNode* node = view.AddNode();
    std::vector<std::pair<TAdvTreeViewNode*, bool>> events;
    view.OnNodeCheckChanged = [&events](TAdvTreeViewNode* n, int, bool checked) {
        events.emplace_back(n, checked);
    };

    EXPECT_FALSE(node->Checkable(0));
    view.ToggleCheck(node, 0); // no check box yet
    // Setting a state also gives the node its check box, without a SetCheckable() call before it.
    node->SetChecked(0, true);
    EXPECT_TRUE(node->Checkable(0));
    EXPECT_TRUE(node->Checked(0));
    EXPECT_TRUE(events.empty());

    // The box was checked, so the toggle clears it and the one event carries false, the new state.
    view.ToggleCheck(node, 0);
    EXPECT_FALSE(node->Checked(0));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, node);
    EXPECT_FALSE(events[0].second);

    QPixmap pm(12, 12);
    pm.fill(Qt::red);
    node->SetIcon(0, QIcon(pm));
    EXPECT_FALSE(node->Icon(0).isNull());
    node->SetCheckable(0, false);
    EXPECT_FALSE(node->Checkable(0));
}
