// Page trees grown from level descriptions and pruned again: node texts, the pages asked of the
// page-list proxy, the positions handed to the line callback, and a real page list whose indexes shift
// as pages go.
#include "KV61/KV61Forms/Units/uTreeViewCreator.h"

#include "Classes.h"
#include "JvPageList.h"
#include "KV61/KV61Forms/Units/uJVUtils.h"
#include "TStrings.h"
#include "TreeView.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61_Types.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

using namespace KV61;
namespace KV61TreeViewCreatorTest_impl {}
using namespace KV61TreeViewCreatorTest_impl;

namespace KV61TreeViewCreatorTest_impl {

// Records what the builder asks of a page list; its pages are plain components named after the page.
class TRecordingProxy : public IPageListProxy
{
public:
    ~TRecordingProxy() override
    {
        for (const QPointer<QObject>& p : fPages)
            delete p.data();
    }

    QObject* AddPage(const QString& AName, TTreeNode* Node) override { return NewPage(AName, Node, false); }
    QObject* AddNewPage(const QString& AName, TTreeNode* Node, bool Decorate) override
    {
        return NewPage(AName, Node, Decorate);
    }
    void LinkPage(QObject* Page, TTreeNode* Node) override
    {
        Log << QStringLiteral("link %1 %2").arg(Page->objectName(), Node->Text());
        fLinks[Node] = Page;
    }
    int PageIndex(QObject* Page) override { return Live().indexOf(Page); }
    int PageIndexByNode(TTreeNode* Node) override
    {
        const auto it = fLinks.find(Node);
        return it == fLinks.end() ? -1 : Live().indexOf(it->second.data());
    }
    int PageCount() override { return int(Live().size()); }
    QObject* GetPage(int Index) override { return Live().value(Index); }

    QStringList Log;
    std::vector<TTreeNode*> PageNodes;

private:
    QObject* NewPage(const QString& AName, TTreeNode* Node, bool Decorate)
    {
        auto* page = new TComponent();
        page->setObjectName(AName);
        QObject::connect(page, &QObject::destroyed, [this, AName] { Log << QStringLiteral("free ") + AName; });
        Log << QStringLiteral("add %1%2").arg(AName, Decorate ? QString() : QStringLiteral(" plain"));
        PageNodes.push_back(Node);
        fPages.emplace_back(page);
        fLinks[Node] = page;
        return page;
    }
    QList<QObject*> Live() const
    {
        QList<QObject*> live;
        for (const QPointer<QObject>& p : fPages)
            if (p) live << p.data();
        return live;
    }

    std::vector<QPointer<QObject>> fPages;
    std::map<TTreeNode*, QPointer<QObject>> fLinks;
};

// A level description from lines whose leading "|" each stand for a tab.
std::unique_ptr<TStringList> Description(const QStringList& Lines)
{
    auto list = std::make_unique<TStringList>();
    for (QString line : Lines) {
        int depth = 0;
        while (depth < line.size() && line.at(depth) == u'|')
            ++depth;
        list->Add(QString(depth, u'\t') + line.mid(depth));
    }
    return list;
}

// "A,B(C,D)": the nodes with their children.
QString Dump(TTreeNode* First)
{
    QStringList parts;
    for (TTreeNode* node = First; node; node = node->GetNextSibling())
        parts << node->Text() + (node->HasChildren() ? "(" + Dump(node->GetFirstChild()) + ")" : QString());
    return parts.join(u',');
}

const QStringList TwoLevels = {"Options", "|Index=1-2", "|Mask=Level%d", "Level1", "|~A", "|B", "Level2",
                               "|~S%d=1-3"};

struct GrowCase
{
    const char* Name;
    QStringList Lines;
    QString Tree;
    QString Pages; // the pages asked for, in order
};

// Named by the case, so that the test's name and a failure show which description grew wrong.
void PrintTo(const GrowCase& c, std::ostream* os)
{
    *os << c.Name;
}

class KV61TreeGrowing : public ::testing::TestWithParam<GrowCase>
{};

} // namespace KV61TreeViewCreatorTest_impl

TEST_P(KV61TreeGrowing, GivesTheNodesAndPagesOfTheDescription)
{
    const GrowCase& c = GetParam();
    TTreeView tree;
    tree.Items()->Add(nullptr, QStringLiteral("Kept"));
    TRecordingProxy proxy;
    AddTreeNodesFromList(tree.Items(), Description(c.Lines).get(), &proxy, nullptr);
    EXPECT_EQ(Dump(tree.Items()->GetFirstNode()), "Kept" + (c.Tree.isEmpty() ? QString() : "," + c.Tree));
    QStringList added;
    for (const QString& entry : proxy.Log)
        added << entry.mid(4);
    EXPECT_EQ(added.join(u','), c.Pages);
}

INSTANTIATE_TEST_SUITE_P(
    Descriptions, KV61TreeGrowing,
    ::testing::Values(
        // "~A" loses its mark on the second pass and gets no children; the last level keeps "~".
        GrowCase{"TwoLevels", TwoLevels, "A,B(~S1,~S2,~S3)", "A,S1,S2,S3"},
        // "@" matches a parent whose text the rest begins, and ends that parent's scan.
        GrowCase{"AtLines",
                 {"Options", "|Index=1-2", "|Mask=Level%d", "Level1", "|Protections", "|General", "Level2",
                  "|@Pro", "|X"},
                 "Protections(Pro),General(X)",
                 "Pro"},
        // "@L" is the number of the top-level ancestor, inherited further down.
        GrowCase{"Ancestors",
                 {"Options", "|Index=1-3", "|Mask=L%d", "L1", "|P1", "|P2", "L2", "|G@L_%d=1-2", "L3",
                  "|H@L_%d=1-1"},
                 "P1(G1_1(H1_1),G1_2(H1_1)),P2(G2_1(H2_1),G2_2(H2_1))",
                 ""},
        // A marked range gives a page per node; page names lose "~" and their first blank and "-".
        GrowCase{"MarkedRangesAndPageNames",
                 {"Options", "|Index=1-1", "|Mask=L%d", "L1", "|@R%d=1-2", "|~MTZ 1-st", "|%d=x"},
                 "R1,R2,~MTZ 1-st,%d=x",
                 "R1,R2,MTZ_1_st"},
        GrowCase{"NoOptions", {"Level1", "|A"}, "", ""},
        // A missing level item counts as empty: nothing grows below it.
        GrowCase{"MissingLevel", {"Options", "|Index=1-3", "|Mask=L%d", "L1", "|A", "L3", "|B"}, "A", ""}),
    [](const ::testing::TestParamInfo<GrowCase>& info) { return std::string(info.param.Name); });

TEST(KV61TreeBuilder, PagesBelongToTheirNodesAndPageNamesFollowTheirRule)
{
    TTreeView tree;
    TRecordingProxy proxy;
    AddTreeNodesFromList(tree.Items(), Description(TwoLevels).get(), &proxy, nullptr);
    ASSERT_EQ(proxy.PageNodes.size(), 4u);
    TTreeNode* b = tree.Items()->TopItem(1);
    EXPECT_EQ(proxy.PageNodes[0], tree.Items()->TopItem(0));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(proxy.PageNodes[i + 1], b->Item(i));

    for (const auto& [text, name] : std::vector<std::pair<QString, QString>>{
             {"~MTZ 1-st", "MTZ_1_st"}, {"A-B-C D E", "A_B-C_D E"}, {"~~X", "~X"}, {"Plain", "Plain"}})
        EXPECT_EQ(TreeNodePageName(text), name) << text.toStdString();
    // Without a proxy the nodes still grow.
    TTreeView alone;
    AddTreeNodesFromList(alone.Items(), Description(TwoLevels).get(), nullptr, nullptr);
    EXPECT_EQ(Dump(alone.Items()->GetFirstNode()), "A,B(~S1,~S2,~S3)");
}

TEST(KV61TreeBuilder, TheCallbackSeesLineAndAncestorAndMayDropLines)
{
    TTreeView tree;
    TRecordingProxy proxy;
    QStringList seen;
    const TTreeNodeTextFunc func = [&seen](const QString& line, std::uint32_t position) {
        seen << QStringLiteral("%1:%2:%3").arg(line).arg(position & 0xFFFF).arg(HiWord(position));
        if (line == "P2") return QString();
        return line == "C" ? line + QString::number(HiWord(position)) : line;
    };
    AddTreeNodesFromList(tree.Items(),
                         Description({"Options", "|Index=1-2", "|Mask=Level%d", "Level1", "|P1", "|P2", "|~P3",
                                      "Level2", "|C", "|~D"})
                             .get(),
                         &proxy, func);
    // The dropped "P2" is no parent: "P3" is the second top-level node.
    EXPECT_EQ(Dump(tree.Items()->GetFirstNode()), "P1(C1,~D),P3");
    EXPECT_EQ(seen, QStringList({"P1:0:0", "P2:1:0", "~P3:2:0", "C:0:1", "~D:1:1"}));
    EXPECT_EQ(proxy.Log, QStringList({"add P3", "add D"}));
}

namespace KV61TreeViewCreatorTest_impl {

// Grows "~A", "~B", "~C" (one level) and answers "" for Hidden when asked with a level number.
struct PruneFixture
{
    explicit PruneFixture(const QStringList& Lines) : list(Description(Lines))
    {
        AddTreeNodesFromList(tree.Items(), list.get(), &proxy, nullptr);
        proxy.Log.clear();
    }
    TTreeNodeTextFunc Hiding(const QString& Hidden) const
    {
        return [Hidden](const QString& line, std::uint32_t position) {
            return line == Hidden && HiWord(position) != 0 ? QString() : line;
        };
    }

    TTreeView tree;
    TRecordingProxy proxy;
    std::unique_ptr<TStringList> list;
};

const QStringList ThreePages = {"Options", "|Index=1-1", "|Mask=Level%d", "Level1", "|~A", "|~B", "|~C"};

} // namespace KV61TreeViewCreatorTest_impl

TEST(KV61TreePruning, AHiddenNodeGoesWithItsPageAndTheRestAreLinkedAgain)
{
    {
        PruneFixture f(ThreePages);
        DelTreeNodesFromList(f.tree.Items(), f.list.get(), &f.proxy, f.Hiding("~B"), 0);
        EXPECT_EQ(Dump(f.tree.Items()->GetFirstNode()), "~A,~C");
        EXPECT_EQ(f.proxy.Log, QStringList({"free B", "link A ~A", "link C ~C"}));
        EXPECT_EQ(f.proxy.PageCount(), 2);
    }
    // Level 2 leaves the level-1 item alone; Level 1 uses it.
    for (const auto& [level, tree] : std::vector<std::pair<int, QString>>{{2, "~A,~B,~C"}, {1, "~A,~C"}}) {
        PruneFixture f(ThreePages);
        DelTreeNodesFromList(f.tree.Items(), f.list.get(), &f.proxy, f.Hiding("~B"), level);
        EXPECT_EQ(Dump(f.tree.Items()->GetFirstNode()), tree) << level;
    }
    // Nothing hidden, no callback, or no description: nothing goes and nothing is linked.
    PruneFixture f(ThreePages);
    DelTreeNodesFromList(f.tree.Items(), f.list.get(), &f.proxy, f.Hiding("~Z"), 0);
    DelTreeNodesFromList(f.tree.Items(), f.list.get(), &f.proxy, nullptr, 0);
    DelTreeNodesFromList(f.tree.Items(), Description({"Level1", "|~B"}).get(), &f.proxy, f.Hiding("~B"), 0);
    EXPECT_EQ(Dump(f.tree.Items()->GetFirstNode()), "~A,~B,~C");
    EXPECT_TRUE(f.proxy.Log.isEmpty());
}

TEST(KV61TreePruning, NodesBelowTheTopGoWithThePagesOfEveryLeafTheyTake)
{
    const QStringList groups = {"Options", "|Index=1-2", "|Mask=L%d", "L1", "|G1", "|G2", "L2", "|~S1", "|~S2"};
    {
        PruneFixture f(groups);
        DelTreeNodesFromList(f.tree.Items(), f.list.get(), &f.proxy, f.Hiding("~S2"), 0);
        EXPECT_EQ(Dump(f.tree.Items()->GetFirstNode()), "G1(~S1),G2(~S1)");
        EXPECT_EQ(f.proxy.Log.filter("free"), QStringList({"free S2", "free S2"}));
        EXPECT_EQ(f.proxy.PageCount(), 2);
    }
    PruneFixture f(groups);
    DelTreeNodesFromList(f.tree.Items(), f.list.get(), &f.proxy, f.Hiding("G1"), 0);
    EXPECT_EQ(Dump(f.tree.Items()->GetFirstNode()), "G2(~S1,~S2)");
    EXPECT_EQ(f.proxy.Log.filter("free"), QStringList({"free S1", "free S2"}));
    EXPECT_EQ(f.proxy.PageCount(), 2);
}

TEST(KV61TreeOnAPageList, PagesAreNamedAfterTheKeyAndPrunedOnesLeaveTheRestShowingFromTheirNodes)
{
    TJvPageList pages;
    TJvPageListTreeView tree;
    tree.SetPageList(&pages);
    TJvPageListProxy proxy(&pages, "Set");
    const auto list = Description(TwoLevels);
    AddTreeNodesFromList(tree.Items(), list.get(), &proxy, nullptr);
    QStringList names;
    for (int i = 0; i < pages.PageCount(); ++i)
        names << pages.Pages(i)->Name();
    EXPECT_EQ(names, QStringList({"jvpg_Set_A", "jvpg_Set_S1", "jvpg_Set_S2", "jvpg_Set_S3"}));

    TJvPageListTreeView pruned;
    TJvPageList prunedPages;
    pruned.SetPageList(&prunedPages);
    TJvPageListProxy prunedProxy(&prunedPages, "Set");
    const auto explicitPages = Description({"Options", "|Index=1-2", "|Mask=Level%d", "Level1", "|~A", "|B",
                                            "Level2", "|~S1", "|~S2", "|~S3"});
    AddTreeNodesFromList(pruned.Items(), explicitPages.get(), &prunedProxy, nullptr);
    ASSERT_EQ(prunedPages.PageCount(), 4);
    DelTreeNodesFromList(pruned.Items(), explicitPages.get(), &prunedProxy,
                         [](const QString& line, std::uint32_t position) {
                             return HiWord(position) == 2 && line == "~S2" ? QString() : line;
                         },
                         0);
    EXPECT_EQ(Dump(pruned.Items()->GetFirstNode()), "A,B(~S1,~S3)");
    ASSERT_EQ(prunedPages.PageCount(), 3);
    // "~S3" was linked to index 3; its page now stands at 2, and the node shows it.
    TTreeNode* s3 = pruned.Items()->TopItem(1)->Item(1);
    EXPECT_EQ(TJvPageListTreeView::PageIndexOf(s3), 2);
    ASSERT_TRUE(pruned.ShowNodePage(s3));
    EXPECT_EQ(prunedPages.ActivePage()->Name(), "jvpg_Set_S3");
    ASSERT_TRUE(pruned.ShowNodePage(pruned.Items()->TopItem(0)));
    EXPECT_EQ(prunedPages.ActivePage()->Name(), "jvpg_Set_A");
}
