/*
 * Checks the further standard controls, among them lists, trees, pictures and panels, through
 * their own interface and through the Qt widget that displays them. Many tests change one side and
 * read the other, because both hold the same content and must agree. Others count handler calls,
 * since it depends on the control whether a change made by the program is reported like one made
 * by the user. Refused input is covered too: it should raise an error and leave the control as it
 * was.
 */
#include "Exception.h"
#include "ExtCtrls.h"
#include "ExtCtrlsExt.h"
#include "Forms.h"
#include "ListView.h"
#include "StdCtrlsExt.h"
#include "TreeView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

TEST(ExtControls, MemoKeepsLinesAndTextInStep)
{
    TMemo memo;
    memo.SetText("one\r\ntwo");
    EXPECT_EQ(memo.Lines()->Count(), 2);
    EXPECT_EQ(memo.Lines()->Get(1), "two");
    memo.Lines()->Add("three");
    // The text joins lines with "\r\n" and has no break after the last, while the Qt editor uses a
    // bare "\n".
    EXPECT_EQ(memo.Text(), "one\r\ntwo\r\nthree");
    EXPECT_EQ(memo.Editor()->toPlainText(), "one\ntwo\nthree");
    memo.SetMaxLength(5);
    // A line break counts as one character towards the limit: three letters, the break and "t"
    // make 5, though the returned text is 6 long.
    EXPECT_EQ(memo.Text(), "one\r\nt");
    EXPECT_EQ(memo.Lines()->Count(), 2);
}

TEST(ExtControls, RadioButtonsOfOneParentExcludeEachOther)
{
    TForm form;
    auto* a = new TRadioButton(&form);
    auto* b = new TRadioButton(&form);
    // On a panel of its own, so it forms a separate group and stays checked while the other two
    // exclude each other.
    auto* elsewhere = new TRadioButton(&form);
    auto* panel = new TPanel(&form);
    a->SetParent(&form);
    b->SetParent(&form);
    panel->SetParent(&form);
    elsewhere->SetParent(panel);
    int clicks = 0;
    b->SetOnClick(TNotifyEvent([&](QObject*) { ++clicks; }));
    elsewhere->SetChecked(true);
    a->SetChecked(true);
    // Checking from code counts as a click here, unlike choosing an item in a list box.
    b->SetChecked(true);
    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(b->Checked());
    EXPECT_TRUE(elsewhere->Checked());
    EXPECT_EQ(clicks, 1);
}

TEST(ExtControls, ListBoxClicksOnUserSelectionOnly)
{
    TListBox list;
    list.Items()->AddStrings(QStringList{"a", "b", "c"});
    QList<int> clicked;
    list.SetOnClick(TNotifyEvent([&](QObject*) { clicked.append(list.ItemIndex()); }));
    list.SetItemIndex(0);
    list.SetItemIndex(2);
    EXPECT_TRUE(clicked.isEmpty()) << "the program's selection clicks nothing";
    // Back to the first item, so that the Down key moves to index 1.
    list.SetItemIndex(0);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // The key goes straight to the inner list widget, as a user's key press would.
    QApplication::sendEvent(list.ListWidget(), &down);
    EXPECT_EQ(clicked, QList<int>{1});
    // A key that leaves the selection where it is (Up on the first item) is no click.
    list.SetItemIndex(0);
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(list.ListWidget(), &up);
    EXPECT_EQ(clicked, QList<int>{1});
}

TEST(ExtControls, ListBoxAndRadioGroupSelection)
{
    TListBox list;
    list.Items()->AddStrings(QStringList{"a", "b"});
    EXPECT_EQ(list.ListWidget()->count(), 2);
    list.SetItemIndex(1);
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_TRUE(list.Selected(1));
    // An index out of range clears the selection without an error, whereas asking Selected for a
    // missing item throws.
    list.SetItemIndex(7);
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_THROW(list.Selected(2), Exception);

    TRadioGroup group;
    int clicks = 0;
    group.SetOnClick(TNotifyEvent([&](QObject*) { ++clicks; }));
    group.SetBounds(0, 0, 200, 100);
    // Four buttons in two columns fill downwards: 0 and 1 on the left, 2 and 3 on the right.
    group.SetColumns(2);
    group.Items()->AddStrings(QStringList{"a", "b", "c", "d"});
    ASSERT_EQ(group.ButtonCount(), 4);
    // Column by column: the third button heads the second column.
    EXPECT_EQ(group.Buttons(2)->x(), group.Buttons(3)->x());
    EXPECT_GT(group.Buttons(2)->x(), group.Buttons(1)->x());
    group.Buttons(3)->click();
    EXPECT_EQ(group.ItemIndex(), 3);
    EXPECT_EQ(clicks, 1);
    // The same rule as for the list box; the button that was on must go off, leaving the group
    // with none checked.
    group.SetItemIndex(9);
    EXPECT_EQ(group.ItemIndex(), -1);
    EXPECT_FALSE(group.Buttons(3)->isChecked());
}

TEST(ExtControls, TreeNodesWalkDepthFirst)
{
    TTreeView tree;
    TTreeNodes* nodes = tree.Items();
    TTreeNode* a = nodes->AddChild(nullptr, "a");
    TTreeNode* a1 = nodes->AddChild(a, "a1");
    TTreeNode* a2 = nodes->AddChildObject(a, "a2", 7);
    // Add puts the new node beside the given one, at the end of its level; AddChild puts it
    // beneath. AddFirst uses the same level too, but at the front.
    TTreeNode* b = nodes->Add(a, "b");
    TTreeNode* first = nodes->AddFirst(a, "first");
    ASSERT_EQ(nodes->Count(), 5);
    // A parent comes before its children, and these before the parent's next sibling. The index
    // must work both ways, from number to node and back.
    const std::vector<TTreeNode*> order = {first, a, a1, a2, b};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(nodes->Item(i), order[size_t(i)]) << i;
        EXPECT_EQ(order[size_t(i)]->AbsoluteIndex(), i);
    }
    EXPECT_EQ(a2->Level(), 1);
    EXPECT_EQ(a2->Index(), 1);
    EXPECT_EQ(a2->Data(), 7);
    EXPECT_EQ(a1->GetNextSibling(), a2);
    EXPECT_EQ(tree.TreeWidget()->topLevelItemCount(), 3);
    EXPECT_THROW(nodes->Item(5), Exception);

    TTreeNode* changedTo = nullptr;
    // The handler receives its arguments as a list, with the node second; a missing entry would
    // come out as null.
    tree.SetOnChange(TTVChangedEvent(TMethod{TMethodCode::Native([&](QObject*, const QVariantList& args) {
                                                 changedTo = args.value(1).value<TTreeNode*>();
                                                 return QVariant();
                                             }),
                                             nullptr}));
    tree.SetSelected(a2);
    EXPECT_EQ(changedTo, a2);
    EXPECT_EQ(tree.Selected(), a2);

    // Takes the two children along, so 5 nodes become 2 and "b" moves up to index 1.
    a->Delete();
    EXPECT_EQ(nodes->Count(), 2);
    EXPECT_EQ(nodes->Item(1), b);
    EXPECT_EQ(tree.TreeWidget()->topLevelItemCount(), 2);
}

TEST(ExtControls, SortedTreeKeepsNodesInTextOrder)
{
    TTreeView tree;
    tree.Items()->AddChild(nullptr, "b");
    tree.Items()->AddChild(nullptr, "C");
    TTreeNode* a = tree.Items()->AddChild(nullptr, "a");
    // Sorts the nodes already there. Case is ignored: by character code "C" would come before "a".
    tree.SetSortType(stText);
    EXPECT_EQ(tree.Items()->Item(0)->Text(), "a");
    EXPECT_EQ(tree.Items()->Item(2)->Text(), "C");
    tree.Items()->AddChild(nullptr, "B2");
    // A node added later is put in its place at once: a, b, B2, C.
    EXPECT_EQ(tree.Items()->Item(2)->Text(), "B2");
    a = tree.Items()->Item(0);
    // Renaming moves the node, giving b, B2, C, z. It must be the same object at index 3, so
    // pointers held elsewhere stay valid.
    a->SetText("z");
    EXPECT_EQ(tree.Items()->Item(3), a);
    EXPECT_EQ(tree.TreeWidget()->topLevelItem(3)->text(0), "z");
}

TEST(ExtControls, StoredItemDataIsChecked)
{
    TTreeView tree;
    TTreeNode* n = tree.Items()->AddChild(nullptr, "n");
    // A nested node, so the stored data also covers a child and not just one level.
    tree.Items()->AddChild(n, "child");
    const QByteArray nodeData = tree.Items()->NodeData();
    TListView view;
    view.Items()->Add()->SetCaption("row");
    const QByteArray itemData = view.Items()->ItemData();

    // Tries each shorter length, from no bytes to one byte less than the whole. A fresh tree is
    // used for each cut, so a count of 0 shows that no half-read node was left behind.
    for (qsizetype cut = 0; cut < nodeData.size(); ++cut) {
        TTreeView other;
        EXPECT_THROW(other.Items()->SetNodeData(nodeData.left(cut)), Exception) << cut;
        EXPECT_EQ(other.Items()->Count(), 0);
    }
    for (qsizetype cut = 0; cut < itemData.size(); ++cut) {
        TListView other;
        EXPECT_THROW(other.Items()->SetItemData(itemData.left(cut)), Exception) << cut;
        EXPECT_EQ(other.Items()->Count(), 0);
    }
    // A count far beyond the data is refused before anything is allocated.
    EXPECT_THROW(tree.Items()->SetNodeData(QByteArray::fromHex("FFFFFF7F")), Exception);
}

TEST(ExtControls, ListViewShowsCaptionsAndSubItemsInColumns)
{
    TListView view;
    view.SetViewStyle(vsReport);
    // Add returns a more general item type, so the cast is needed to reach the caption.
    static_cast<TListColumn*>(view.Columns()->Add())->SetCaption("Name");
    static_cast<TListColumn*>(view.Columns()->Add())->SetCaption("Value");
    TListItem* item = view.Items()->Add();
    item->SetCaption("Ia");
    item->SubItems()->Add("1.5");
    EXPECT_EQ(view.TreeWidget()->columnCount(), 2);
    EXPECT_FALSE(view.TreeWidget()->isHeaderHidden());
    // The caption fills column 0, so the first sub-item is found in column 1.
    EXPECT_EQ(item->WidgetItem()->text(1), "1.5");
    view.SetItemIndex(0);
    EXPECT_EQ(view.Selected(), item);
    // Deleting the selected item must also clear the selection, or it would point to a freed item.
    // The list is empty after this, so a second deletion throws.
    view.Items()->Delete(0);
    EXPECT_EQ(view.Selected(), nullptr);
    EXPECT_THROW(view.Items()->Delete(0), Exception);
}

TEST(ExtControls, SplitterResizesTheControlItBorders)
{
    TForm form;
    form.SetBounds(0, 0, 400, 300);
    auto* left = new TPanel(&form);
    left->SetParent(&form);
    left->SetAlign(alLeft);
    left->SetWidth(100);
    auto* splitter = new TSplitter(&form);
    splitter->SetParent(&form);
    // Moves the splitter to the far side of the panel; alignment then pulls it up against the
    // panel's right edge, at 100.
    splitter->SetLeft(150);
    int moves = 0;
    splitter->SetOnMoved(TNotifyEvent([&](QObject*) { ++moves; }));
    EXPECT_EQ(splitter->Left(), 100);
    EXPECT_EQ(splitter->ResizedControl(), left);
    splitter->MoveBy(40);
    EXPECT_EQ(left->Width(), 140);
    EXPECT_EQ(splitter->Left(), 140);
    // Would make the panel far narrower than nothing, so it stops at the minimum size. The
    // shortened move is still reported, which makes two.
    splitter->MoveBy(-500);
    EXPECT_EQ(left->Width(), splitter->MinSize());
    EXPECT_EQ(moves, 2);
}

TEST(ExtControls, PictureDataAndShapes)
{
    TPicture picture;
    QImage image(8, 4, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    picture.SetImage(image);
    const QByteArray data = picture.Data();
    TPicture copy;
    copy.SetData(data);
    EXPECT_EQ(copy.Width(), 8);
    EXPECT_EQ(copy.Image().pixelColor(0, 0), QColor(Qt::blue));
    // Data cut short is an error, and so is a lone byte. Empty data is not: it clears the picture.
    EXPECT_THROW(copy.SetData(data.left(12)), Exception);
    EXPECT_THROW(copy.SetData(QByteArray("\x20", 1)), Exception);
    copy.SetData(QByteArray());
    EXPECT_TRUE(copy.Empty());

    TImage img;
    img.SetBounds(0, 0, 100, 100);
    img.Picture()->SetImage(image);
    img.SetProportional(true);
    img.SetStretch(true);
    img.SetCenter(true);
    // The picture is 8 by 4 and the box 100 by 100, so the width sets the scale: 100 / 8 = 12.5,
    // giving a height of 4 * 12.5 = 50. Centring leaves (100 - 50) / 2 = 25 above.
    EXPECT_EQ(img.DestRect(), QRect(0, 25, 100, 50));

    TShape shape;
    shape.SetBounds(0, 0, 80, 40);
    shape.SetShape(stCircle);
    EXPECT_EQ(shape.ShapeRect().width(), shape.ShapeRect().height());
}

TEST(ExtControls, FlowPanelWrapsChildrenIntoRows)
{
    TFlowPanel flow;
    // Without the bevel the children start at 0, 0 and have the full width of 250.
    flow.SetBevelOuter(bvNone);
    flow.SetBounds(0, 0, 250, 300);
    std::vector<TPanel*> panels;
    for (int i = 0; i < 5; ++i) {
        auto* p = new TPanel(&flow);
        // The second panel is taller, so the height of the first row is set by it and not by its
        // first child.
        p->SetBounds(0, 0, 100, i == 1 ? 60 : 40);
        p->SetParent(&flow);
        panels.push_back(p);
    }
    // Two a row; the second row starts below the tallest of the first.
    const QPoint expected[] = {{0, 0}, {100, 0}, {0, 60}, {100, 60}, {0, 100}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(panels[i]->pos(), expected[i]) << i;
    // A hidden child takes no room: panel 2 moves up beside panel 0, and the next row starts at
    // 40, as the 60 high panel no longer counts.
    panels[1]->SetVisible(false);
    EXPECT_EQ(panels[2]->pos(), QPoint(100, 0));
    EXPECT_EQ(panels[3]->pos(), QPoint(0, 40));
}

TEST(ExtControls, MemoDoubleClickReachesItsHandler)
{
    TMemo memo;
    int clicks = 0;
    memo.SetOnDblClick(TNotifyEvent([&clicks](QObject*) { ++clicks; }));
    // A Qt text editor gets its mouse events through its viewport, so the double click is sent
    // there; the memo has to pass it on to its own handler.
    QWidget* viewport = memo.Editor()->viewport();
    const QPoint at(3, 3);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &dbl);
    EXPECT_EQ(clicks, 1);
}
