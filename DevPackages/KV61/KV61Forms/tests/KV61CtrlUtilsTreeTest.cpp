// Page-tree and node routines of the family's control utilities: the node that stands for a page,
// node relations and captions.
#include "KV61/KV61Forms/Units/uCtrlUtils.h"

#include "JvPageList.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "TreeView.h"

#include <gtest/gtest.h>

using namespace KV61;

namespace {

// Top nodes of the given page indexes; -1 leaves a node without one.
void AddPages(TJvPageListTreeView& tree, const QList<int>& pages)
{
    for (int page : pages) {
        TTreeNode* n = tree.Items()->Add(nullptr, QString::number(page));
        // A node for -1 is never given a page index, so those cases exercise the tree's default
        // for an unassigned node.
        if (page >= 0) TJvPageListTreeView::SetPageIndexOf(n, page);
    }
}

// Looks up the whole string and returns unknown ones unchanged. "Ступень 2" is not an entry, so
// translating it depends on the caller splitting off the number first.
TTranslateFunc Dictionary()
{
    return [](const QString& s) {
        if (s == "Ступень") return QStringLiteral("Stage");
        if (s == "Защиты") return QStringLiteral("Protections");
        return s;
    };
}

} // namespace

// A node without a page does not end a run, but a node of another page does: for page 1, {0, 1,
// -1, 1, 2} gives index 3, while {0, 1, 2, 1} stops at index 1.
TEST(KV61CtrlUtilsTree, BestNodeIsTheLastOfTheFirstRunOfThePage)
{
    const struct
    {
        QList<int> pages;
        int page;
        int expected; // absolute index, -1 for none
    } cases[] = {
        {{0, 1, 1, 2}, 1, 2},      {{0, 1, -1, 1, 2}, 1, 3}, {{0, 1, 1, 2}, 3, -1},
        {{0, 1, 1, 2}, 0, 0},      {{0, 1, 2, 1}, 1, 1},     {{-1, -1}, 0, -1},
    };
    for (const auto& c : cases) {
        TJvPageListTreeView tree(nullptr);
        AddPages(tree, c.pages);
        TTreeNode* best = FindBestNode(tree.Items(), c.page);
        EXPECT_EQ(best ? best->AbsoluteIndex() : -1, c.expected) << "case of page " << c.page << " over " << c.pages.size() << " nodes";
        // The variant taking the tree view must return the same node, or the same null, as the one
        // taking its node list.
        EXPECT_EQ(FindBestNodeInTreeView(&tree, c.page), best);
    }
    EXPECT_EQ(FindBestNode(nullptr, 0), nullptr);

    TJvPageListTreeView pages(nullptr);
    AddPages(pages, {3, 4});
    // The answer is the page index stored in the first node, 3, not the node's position.
    EXPECT_EQ(GetFirstNodePageIndex(pages.Items()), 3);
    TTreeView plain(nullptr);
    EXPECT_EQ(GetFirstNodePageIndex(plain.Items()), -1); // empty
    plain.Items()->Add(nullptr, "x");
    EXPECT_EQ(GetFirstNodePageIndex(plain.Items()), -1); // no page index
    EXPECT_EQ(GetFirstNodePageIndex(nullptr), -1);
}

TEST(KV61CtrlUtilsTree, NodesByTextIndexAndRelation)
{
    TTreeView tree(nullptr);
    TTreeNodes* nodes = tree.Items();
    // The absolute indexes that follow from this order are top 0, other 1, child 2 and grand 3;
    // the index lookups below rely on them.
    TTreeNode* top = nodes->Add(nullptr, "Общие");
    TTreeNode* other = nodes->Add(nullptr, "МТЗ");
    TTreeNode* child = nodes->AddChild(other, "МТЗ 1");
    TTreeNode* grand = nodes->AddChild(child, "Ступень");

    // Text is compared without regard to case. The last argument decides whether the ancestors of
    // the found node are expanded: false leaves the branch closed, true opens both levels above
    // "Ступень".
    EXPECT_EQ(GetNodeByText(nodes, "мтз 1", false), child);
    EXPECT_FALSE(other->Expanded());
    EXPECT_EQ(GetNodeByText(nodes, "СТУПЕНЬ", true), grand);
    EXPECT_TRUE(other->Expanded());
    EXPECT_TRUE(child->Expanded());
    EXPECT_EQ(GetNodeByText(nodes, "нет", true), nullptr);
    EXPECT_EQ(GetTreeNodes(&tree), nodes);
    TEdit edit(nullptr);
    EXPECT_EQ(GetTreeNodes(&edit), nullptr);
    EXPECT_EQ(FindObjectInTree(&tree, 2), child);
    // Index 4 is one past the last node and gives null instead of failing.
    EXPECT_EQ(FindObjectInTree(&tree, 4), nullptr);
    EXPECT_EQ(FindObjectInTree(&edit, 0), nullptr);

    // Parenthood holds across levels, here two, but a node is not its own parent.
    EXPECT_TRUE(IsParentOfNode(other, grand));
    EXPECT_FALSE(IsParentOfNode(grand, grand));
    EXPECT_FALSE(IsParentOfNode(top, child));
    EXPECT_TRUE(IsSiblingOfNode(top, other)); // two top nodes
    EXPECT_FALSE(IsSiblingOfNode(top, child));

    grand->SetImageIndex(5);
    grand->SetSelectedIndex(6);
    // Both image indexes are copied upwards through the ancestors. The neighbouring top node is
    // outside that chain and keeps -1.
    PropagateImageIndexes(grand);
    EXPECT_EQ(QList<int>({child->ImageIndex(), other->ImageIndex(), other->SelectedIndex(), top->ImageIndex()}),
              QList<int>({5, 5, 6, -1}));
    PropagateImageIndexes(nullptr);

    // One nested and one top node carry data, so clearing only the top level would leave a sum of
    // 7.
    child->SetData(7);
    top->SetData(8);
    ClearDataForNodes(nodes);
    EXPECT_EQ(child->Data() + top->Data(), 0);
    ClearDataForNodes(nullptr);
}

TEST(KV61CtrlUtilsTree, NodeCaptionsFromTextsAndTranslation)
{
    TTreeView tree(nullptr);
    TTreeNodes* nodes = tree.Items();
    TTreeNode* prot = nodes->Add(nullptr, "x");
    TTreeNode* a = nodes->AddChild(prot, "a");
    TTreeNode* b = nodes->AddChild(prot, "b");
    TTreeNode* second = nodes->Add(nullptr, "y");
    TTreeNode* third = nodes->Add(nullptr, "z");

    // The text before the bracket goes to the node itself, and the items inside go to its children
    // in order. With two children the third item is dropped.
    ReplaceTreeNodeCaptions(prot, "Защиты(МТЗ;ТО;ЗНЗ)");
    EXPECT_EQ(QStringList({prot->Text(), a->Text(), b->Text()}), QStringList({"Защиты", "МТЗ", "ТО"}));
    // Without a bracket the whole text becomes the node's caption.
    ReplaceTreeNodeCaptions(a, "Просто");
    EXPECT_EQ(a->Text(), "Просто");

    TStringList lines;
    lines.Add("Первая(п1;п2)");
    lines.Add("Вторая");
    // Lines go to the top nodes by position, in the same bracket form. The third top node has no
    // line and keeps "z"; the empty function means no translation.
    ReplaceCaptionsOfTreeNodes(nodes, &lines, {});
    EXPECT_EQ(QStringList({prot->Text(), a->Text(), b->Text(), second->Text(), third->Text()}),
              QStringList({"Первая", "п1", "п2", "Вторая", "z"}));

    a->SetText("Ступень 2");
    prot->SetText("Защиты");
    // Without lines the present captions are translated in place. A trailing number survives, as
    // in "Stage 2", and "п2", which the dictionary does not know, stays as it is.
    ReplaceCaptionsOfTreeNodes(nodes, nullptr, Dictionary());
    EXPECT_EQ(QStringList({prot->Text(), a->Text(), b->Text()}), QStringList({"Protections", "Stage 2", "п2"}));
}
