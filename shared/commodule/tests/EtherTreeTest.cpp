/*
 * These tests build a TEtherTree from a layout of two groups, DI and KL, drive it with synthetic
 * mouse and key events, and read the result back from node texts, node data, icon indexes and
 * StatesDic. EtherTreeLayout supplies the layout and sets the global column variables; ShownTree
 * turns it into a visible, expanded tree. ClickIcon reaches the tree through ReleaseAt at the
 * icon's position, while PressSpace acts on whichever node has the focus. In each test that uses a
 * layout it is declared before the tree, so it outlives the tree that was given its address.
 */
#include "QueryList.h"
#include "uAdvNodeIcons.h"
#include "uEtherTree.h"
#include "uEtherVars.h"

#include <QApplication>
#include <QColor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

QPixmap FilledPixmap(int size, const QColor& color)
{
    // A new QPixmap has undefined content until it is filled.
    QPixmap p(size, size);
    p.fill(color);
    return p;
}

// The order matters, since a node's icon index is a position in this list: the tests expect 0 for
// nothing checked, 1 for everything checked and 2 for a partly checked group.
TPictureContainer CheckPictures()
{
    return {{"13PIX_00", FilledPixmap(13, Qt::white)},
            {"13PIX_01", FilledPixmap(13, Qt::black)},
            {"13PIX_02", FilledPixmap(13, Qt::gray)}};
}

// The signal grid's layout of two groups, with the tree columns a grid layout of these titles sets.
struct EtherTreeLayout
{
    // The layout keeps the address of this flag, so a test can flip it between two trees. A copied
    // EtherTreeLayout would still point to the flag of the original.
    bool hideClass = false;
    TEtherLayoutParams layout;

    EtherTreeLayout()
    {
        // The reset has to come first: it sets the tree's class column to -1, which would undo the
        // assignment of column 2.
        InitEtherVars();
        AssignEtherTreeVar(evtClass, 2);
        // First number and count: DI gets the signals 160 to 162, KL the signals 200 to 204.
        layout.RangeRecs.AddRangeRec("DI", 1)->AddRange("160,3");
        layout.RangeRecs.AddRangeRec("KL", 1)->AddRange("200,5");
        // Group name and one-based position with two digits, so the first DI signal reads "DI 01".
        layout.CapFormat = "%s %.2d";
        layout.InfoFormat = "%d";
        layout.ColTitles = QStringList{"Kind|L|70|0|1", "Signal|L|90|1|0", "Number|R|60|2|0", "Class|C|50|3|0",
                                       "Text|L|220|4|0"};
        // Only DI gets hints and a class. KL stays without both, which lets the tests see what a
        // group missing from these dictionaries shows.
        layout.NodeHints["DI"] = QStringList{"IOA 1", "IOA 2", "IOA 3"};
        layout.NameClassDic["DI"] = 2;
        layout.HideClsCol = &hideClass;
    }
    // The column variables are global, so they go back to their defaults for the next test.
    ~EtherTreeLayout() { InitEtherVars(); }
};

// A shown tree with its icons, every group expanded.
std::unique_ptr<TEtherTree> ShownTree(EtherTreeLayout& l, int useIndex = 0)
{
    auto tree = std::make_unique<TEtherTree>();
    TQueryGroupList config;
    // With 1 the number column shows the zero-based position in the group instead of the signal
    // number: the third DI signal shows 2, not 162.
    config.SetIntValueByPath("Columns|@Params|UseIndex", useIndex);
    tree->LoadLayoutFromConfigList(&config, &l.layout);
    tree->AssignNodeIcons(CheckPictures());
    // Size, show, expansion and event processing come before any test asks for an icon position,
    // because nodes inside a collapsed group have no place on the screen.
    tree->setGeometry(0, 0, 600, 400);
    tree->show();
    tree->ExpandAll();
    QApplication::processEvents();
    return tree;
}

// Sends a left press and release at a viewport position. They go to the viewport because a scroll
// area gets its mouse events there, and sendEvent returns after handling, so callers can check the
// effect at once.
void ReleaseAt(TEtherTree& tree, const QPoint& pos)
{
    QWidget* viewport = tree.TreeWidget()->viewport();
    QMouseEvent press(QEvent::MouseButtonPress, pos, viewport->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    // On release the button is still named as the cause, but it no longer counts among the buttons
    // held down.
    QMouseEvent release(QEvent::MouseButtonRelease, pos, viewport->mapToGlobal(pos), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
}

void ClickIcon(TEtherTree& tree, TAdvTreeViewNode* node)
{
    ReleaseAt(tree, tree.IconRect(node).center());
}

// The keys go to the tree widget itself, not its viewport, and act on the focused node, so the
// caller sets the focus first.
void PressSpace(TEtherTree& tree)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(tree.TreeWidget(), &press);
    QApplication::sendEvent(tree.TreeWidget(), &release);
}

} // namespace

TEST(EtherTree, LayoutCaptionsNumbersHintsAndClasses)
{
    EtherTreeLayout l;
    auto tree = ShownTree(l);
    ASSERT_EQ(tree->ColumnCount(), 4) << "the kind column is hidden in the tree";
    TAdvTreeViewNode* di = tree->FindParentNode("DI");
    ASSERT_TRUE(di);
    EXPECT_EQ(di->Tag(), 1);
    // An assertion rather than an expectation, because the loop below reads the three children by
    // index.
    ASSERT_EQ(di->Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(di->Child(i)->Text(0), QString("DI 0%1").arg(i + 1));
        EXPECT_EQ(di->Child(i)->Text(1), QString::number(160 + i));
    }
    TAdvTreeViewNode* second = di->Child(1);
    // The signal number is in the high word and the one-based position in the low word: 0x00A1 is
    // 161, and 0x0002 marks the second signal.
    EXPECT_EQ(TEtherTree::NodeDataObject(second), 0x00A10002u);
    EXPECT_EQ(tree->GetInfNum(second), 161);
    // A group node answers 0, which differs from the -1 given when there is no node at all.
    EXPECT_EQ(tree->GetInfNum(di), 0);
    tree->SetFocusedNode(nullptr);
    EXPECT_EQ(tree->GetInfNum(), -1) << "no focused node";
    EXPECT_EQ(second->Text(3), "IOA 2");
    EXPECT_EQ(second->Text(2), "2");
    // KL has no entry in NameClassDic, so its class shows as 0.
    EXPECT_EQ(tree->FindParentNode("KL")->Child(0)->Text(2), "0");
    EXPECT_EQ(tree->GetParentCaption(second), "DI");

    auto indexed = ShownTree(l, 1);
    TAdvTreeViewNode* di2 = indexed->FindParentNode("DI");
    EXPECT_EQ(di2->Child(2)->Text(1), "2");
    // Only the displayed text changes with the index option; the signal number behind the node is
    // still 161.
    EXPECT_EQ(indexed->GetInfNum(di2->Child(1)), 161);

    // The new tree sees the changed flag through the pointer in the layout. Without the class
    // column the hint text moves from column 3 to column 2, and column 3 reads as empty.
    l.hideClass = true;
    auto hidden = ShownTree(l);
    EXPECT_EQ(hidden->ColumnCount(), 3);
    TAdvTreeViewNode* s = hidden->FindParentNode("DI")->Child(1);
    EXPECT_EQ(s->Text(2), "IOA 2");
    EXPECT_EQ(s->Text(3), "");
}

TEST(EtherTree, ClicksOnIconsAndSpace)
{
    EtherTreeLayout l;
    auto tree = ShownTree(l);
    std::vector<TAdvTreeViewNode*> changed;
    tree->OnChangeChildState = [&](TAdvTreeViewNode* n) { changed.push_back(n); };
    TAdvTreeViewNode* kl = tree->FindParentNode("KL");

    ClickIcon(*tree, kl->Child(1));
    ClickIcon(*tree, kl->Child(3));
    EXPECT_EQ(changed, (std::vector<TAdvTreeViewNode*>{kl->Child(1), kl->Child(3)}));
    // StatesDic holds zero-based child positions per group, not signal numbers.
    EXPECT_EQ(tree->StatesDic().value("KL"), (TIntegerDynArray{1, 3}));
    // A group's integer counts its checked children, here two of five, hence the icon for a partly
    // checked group.
    EXPECT_EQ(kl->DataInteger(), 2);
    EXPECT_EQ(TEtherTree::NodeIconIndex(kl), 2);

    // A release on the caption beside the icon is no click.
    const QRect icon = tree->IconRect(kl->Child(0));
    // The point lies a full icon width plus 30 pixels right of the icon's centre, so it is outside
    // the icon but on the same row.
    ReleaseAt(*tree, icon.center() + QPoint(icon.width() + 30, 0));
    EXPECT_FALSE(kl->Child(0)->DataBoolean());

    // A click on a partly checked group clears it. The next click finds nothing checked and checks
    // all five children.
    ClickIcon(*tree, kl);
    EXPECT_EQ(kl->DataInteger(), 0);
    EXPECT_FALSE(kl->DataBoolean());
    EXPECT_TRUE(tree->StatesDic().value("KL").isEmpty());
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(kl->Child(i)->DataBoolean());
    ClickIcon(*tree, kl);
    EXPECT_EQ(tree->StatesDic().value("KL"), (TIntegerDynArray{0, 1, 2, 3, 4}));
    EXPECT_TRUE(kl->DataBoolean());
    // For a click on a group, the last node reported is the group itself.
    EXPECT_EQ(changed.back(), kl);

    // Space clicks the focused node: the last checked DI signal unchecked leaves an empty array.
    TAdvTreeViewNode* di = tree->FindParentNode("DI");
    tree->SetFocusedNode(di->Child(0));
    PressSpace(*tree);
    EXPECT_TRUE(di->Child(0)->DataBoolean());
    EXPECT_EQ(tree->StatesDic().value("DI"), TIntegerDynArray{0});
    PressSpace(*tree);
    EXPECT_FALSE(di->Child(0)->DataBoolean());
    // The key has to be looked up separately, because value() also returns an empty array for a
    // group that is not in the dictionary.
    ASSERT_TRUE(tree->StatesDic().contains("DI"));
    EXPECT_TRUE(tree->StatesDic().value("DI").isEmpty());
    EXPECT_FALSE(di->DataBoolean());
}

TEST(EtherTree, LoadNodesFollowsTheChosenKeys)
{
    EtherTreeLayout l;
    auto tree = ShownTree(l);
    // Key 161 selects only the second DI signal, while FillKeyData selects the whole of KL. The
    // tree shows neither until LoadNodes runs.
    l.layout.RangeRecs.AddKeyToData(161);
    l.layout.RangeRecs.FillKeyData("KL");
    tree->LoadNodes(l.layout.RangeRecs);
    // Both pointers are used again after the second LoadNodes, so the test relies on loading to
    // update the existing nodes rather than replace them.
    TAdvTreeViewNode* di = tree->FindParentNode("DI");
    TAdvTreeViewNode* kl = tree->FindParentNode("KL");
    EXPECT_FALSE(di->Child(0)->DataBoolean());
    EXPECT_TRUE(di->Child(1)->DataBoolean());
    EXPECT_EQ(TEtherTree::NodeIconIndex(di), 2);
    EXPECT_EQ(TEtherTree::NodeIconIndex(kl), 1);
    EXPECT_TRUE(kl->DataBoolean());
    EXPECT_EQ(tree->StatesDic().value("DI"), TIntegerDynArray{1});

    l.layout.RangeRecs.ClearKeyData("DI");
    l.layout.RangeRecs.ClearKeyData("KL");
    tree->LoadNodes(l.layout.RangeRecs);
    EXPECT_EQ(TEtherTree::NodeIconIndex(di), 0);
    EXPECT_TRUE(tree->StatesDic().value("KL").isEmpty());

    // A group with no signals gets the same icon as a fully checked one.
    tree->AddCheckItems("E", 0, 5);
    EXPECT_EQ(TEtherTree::NodeIconIndex(tree->FindParentNode("E")), 1) << "a group without signals";
}

// With two pictures instead of three, AssignNodeIcons answers 0, and neither the mouse nor the
// space key may change a node.
TEST(EtherTree, TooFewIconsLeaveClicksWithoutEffect)
{
    EtherTreeLayout l;
    TEtherTree tree;
    tree.LoadLayoutFromConfigList(nullptr, &l.layout);
    TPictureContainer two = CheckPictures();
    two.pop_back();
    EXPECT_EQ(tree.AssignNodeIcons(two), 0);
    tree.setGeometry(0, 0, 600, 400);
    tree.show();
    tree.ExpandAll();
    TAdvTreeViewNode* di = tree.FindParentNode("DI");
    ClickIcon(tree, di->Child(0));
    tree.SetFocusedNode(di->Child(1));
    PressSpace(tree);
    EXPECT_FALSE(di->Child(0)->DataBoolean());
    EXPECT_FALSE(di->Child(1)->DataBoolean());
    // No group entry appears either, unlike after a check that was set and taken back.
    EXPECT_TRUE(tree.StatesDic().isEmpty());
}

TEST(EtherTree, ClonedIconKeepsItsPicture)
{
    QPixmap source = FilledPixmap(12, Qt::red);
    const QIcon icon = TAdvPictureList::ClonePictureAsIcon(source);
    {
        // The inner block ends the painter before source is copied again below.
        QPainter p(&source);
        p.fillRect(source.rect(), Qt::blue);
    }
    const QImage image = icon.pixmap(12, 12).toImage();
    EXPECT_EQ(image.size(), QSize(12, 12));
    // The icon was made before the blue fill, so red proves that it shares no pixels with source.
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::red));

    TAdvPictureList list;
    list.AddPictureItems({source}, {}, true);
    // One icon and no names: the line gets an empty name, and index 1 is already past the end.
    EXPECT_EQ(list.Strings(0), "");
    EXPECT_NE(list.GetNodeIconAt(0), nullptr);
    EXPECT_EQ(list.GetNodeIconAt(1), nullptr);
}
