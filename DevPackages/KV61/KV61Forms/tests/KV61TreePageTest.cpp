// The family's tree page: page scripts deciding from the work combos whether a stage is on, the node
// images that follow, node code, page marking, diagrams of the active page and the save question
// when a page with unsaved changes is left.
#include "KV61/KV61Forms/ufrm61_TreePage.h"

#include "ImgList.h"
#include "JvPageList.h"
#include "NodeHandles.h"
#include "ObjectHandles.h"
#include "QBPanel.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TFDConnection.h"
#include "TFDTable.h"
#include "TStrings.h"
#include "TreeView.h"
#include "uBasicLib.h"
#include "uDMDiagActions.h"
#include "uDiagContr.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "TKVEdit.h"
#include "uJumpAllow.h"
#include "uPropInfoCompiler.h"

#include "ModalDriver.h"

#include <QFile>
#include <memory>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace KV61TreePageTest_impl {

// The common script: every page compiler starts with these three parts.
const QStringList CommonText = {
    "--Common--", "<Prepare>", "Ready = 1",       "Fired = 0",         "Shown = 0",
    "<Fire>",     "Fired = Ready, Event", "<Update>", "Shown = Fired, Update",
};

// One section for the pages of every channel of the overcurrent stage, one for the cut-off page.
const QStringList ScriptText = {
    "--Pages--",
    "pgMTZ!",
    "--pgMTZ!--",
    "Enabled = TCustomCombo(cbb_MTZ!_Work).ItemIndex",
    "Enabled = Enabled > 0",
    "Node.SelectedIndex = Enabled, Event",
    "Node.ImageIndex = Enabled, Update",
    "--pgTO--",
    "Enabled = TCustomCombo(cbb_TO_Work).ItemIndex",
    "Enabled = Enabled > 0",
    "Node.SelectedIndex = Enabled, Event",
    "Node.ImageIndex = Enabled, Update",
};

// Q_OBJECT in a .cpp file needs the .moc include at the end of this file; without it the class's
// meta-object code is not built.
class TTestTreePage : public Tfrm61_TreePage
{
    Q_OBJECT
public:
    explicit TTestTreePage(QObject* AOwner = nullptr) : Tfrm61_TreePage(AOwner) {}

    int Saves = 0;
    int FieldUpdates = 0;
    bool Translate = false;

    // Knows the bare words and no numbered ones: "МТЗ 1" would come back unchanged, so the page
    // has to ask for the text without its digits for "MTZ 1" to come out.
    QString GetTranslation(const QString& Text) override
    {
        if (!Translate) return Text;
        if (Text == QStringLiteral("МТЗ")) return QStringLiteral("MTZ");
        if (Text == QStringLiteral("Общие")) return QStringLiteral("General");
        return Text;
    }
    // Counts in place of the base's work, so a test can tell how often a page change asked for an
    // update.
    void UpdateActiveFields() override { ++FieldUpdates; }
    // Counts and then really saves, because the test of leaving a page looks at the Save button
    // and the need to read afterwards.
    void SaveChange() override
    {
        ++Saves;
        Tfrm61_TreePage::SaveChange();
    }
};

// The caller owns the list. Used as Lines(...).get() in a call, it lives until the end of that
// statement, long enough for LoadScripts to read it.
std::unique_ptr<TStringList> Lines(const QStringList& list)
{
    auto lines = std::make_unique<TStringList>();
    lines->AddStrings(list);
    return lines;
}

// A frame with five pages, three work combos and six nodes, built without a device or a window.
// The combos stand in for values read from a relay: a test sets an item, runs the scripts and
// looks at the nodes.
class TreePage : public ::testing::Test
{
public:
    void SetUp() override
    {
        page = new TTestTreePage();
        page->sthCommon->AddStrings(CommonText);
        // The order gives the page indexes 0 to 4 that the nodes, combos and tests use. pgGeneral
        // and pgNone have no section in ScriptText, so they show what happens to a page without a
        // script.
        for (const char* name : {"pgGeneral", "pgMTZ1", "pgMTZ2", "pgTO", "pgNone"}) {
            auto* p = new TJvStandardPage(page);
            p->SetName(QString::fromLatin1(name));
            p->SetPageList(page->pgPageList);
        }
        // The tag is the channel put in place of "!": page 1 uses cbb_MTZ1_Work, page 2
        // cbb_MTZ2_Work.
        page->pgPageList->Pages(1)->SetTag(1);
        page->pgPageList->Pages(2)->SetTag(2);
        mtz1 = AddCombo("cbb_MTZ1_Work", 1);
        mtz2 = AddCombo("cbb_MTZ2_Work", 2);
        to = AddCombo("cbb_TO_Work", 3);

        TTreeNodes* nodes = page->pgTreeView->Items();
        // The order matters as well: in the tree's item list general is 0, mtz 1, mtz1Node 2,
        // mtz2Node 3, toNode 4 and other 5, and some tests pick nodes by these numbers.
        general = AddNode(nullptr, "Общие", 0);
        mtz = AddNode(nullptr, "МТЗ", 1); // the parent shows its first child's page
        mtz1Node = AddNode(mtz, "МТЗ 1", 1);
        mtz2Node = AddNode(mtz, "МТЗ 2", 2);
        toNode = AddNode(nullptr, "ТО", 3);
        other = AddNode(nullptr, "Прочее", 4);
        ASSERT_EQ(nodes->Count(), 6);
        // Image 0 is gray for a stage that is off, image 1 green for one that is on, matching the
        // Enabled value the scripts assign.
        for (const QColor& color : {QColor(Qt::gray), QColor(Qt::green)}) {
            QImage image(16, 16, QImage::Format_ARGB32);
            image.fill(color);
            page->il_Images->Add(image);
        }
    }

    void TearDown() override
    {
        // Runs after each test, though just one of them makes the list, and while the page whose
        // canvas that test hands to the diagrams still exists.
        DiagEdit::FreeDiagActionsList();
        delete page;
    }

    // The frame owns the combo, and the name is the one the scripts look up. Item 0 means off;
    // items 1 and 2 both give Enabled = 1. The index is set after the items because it needs them
    // to be there.
    TComboBox* AddCombo(const char* name, int pageIndex)
    {
        auto* combo = new TComboBox(page);
        combo->SetName(QString::fromLatin1(name));
        combo->SetParent(page->pgPageList->Pages(pageIndex));
        combo->SetStyle(csDropDownList);
        combo->Items()->SetText(QStringLiteral("Выведено\r\nРабота\r\nСигнал"));
        combo->SetItemIndex(0);
        return combo;
    }

    // A null parent makes a root node; a page index of -1 links the node to no page.
    TTreeNode* AddNode(TTreeNode* parent, const char* text, int pageIndex)
    {
        TTreeNode* node = page->pgTreeView->Items()->AddChild(parent, QString::fromUtf8(text));
        TJvPageListTreeView::SetPageIndexOf(node, pageIndex);
        return node;
    }

    // The compilers come first, as LoadScripts compiles into them and then runs the scripts. Combo
    // items set before Load therefore already show in the node images after it.
    void Load()
    {
        page->FillCompilers();
        page->LoadScripts(Lines(ScriptText).get());
    }

    TPropInfoCompiler* Compiler(const char* name) const { return page->CompilerOf(QString::fromLatin1(name)); }

    TTestTreePage* page = nullptr;
    TComboBox* mtz1 = nullptr;
    TComboBox* mtz2 = nullptr;
    TComboBox* to = nullptr;
    // Plain pointers into the tree, which owns the nodes. After Delete or Clear they must not be
    // used again.
    TTreeNode *general = nullptr, *mtz = nullptr, *mtz1Node = nullptr, *mtz2Node = nullptr, *toNode = nullptr,
              *other = nullptr;
};

} // namespace KV61TreePageTest_impl

using namespace KV61TreePageTest_impl;

TEST_F(TreePage, CompilersFollowThePagesAndTheirChannels)
{
    Load();
    TPropInfoCompilers* compilers = page->Compilers();
    // One compiler for each page, not for each node: there are six nodes.
    ASSERT_EQ(compilers->Count(), 5);
    const QStringList names = {"pgGeneral", "pgMTZ1", "pgMTZ2", "pgTO", "pgNone"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(compilers->Get(i), names[i]);
    // The node of a page is the last of the first run that shows it.
    const TTreeNode* expected[] = {general, mtz1Node, mtz2Node, toNode, other};
    // Page 1 is shown by МТЗ and, right after it, МТЗ 1, so the run ends at МТЗ 1; the other pages
    // have a single node each.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(page->BestNode(i), expected[i]) << i;
    EXPECT_EQ(page->PBestNode(1), int(NodeHandle(mtz1Node)));

    // The channel's template section with "!" made the channel; a page's own section; none.
    EXPECT_TRUE(Compiler("pgMTZ2")->IsCompiled());
    // UsedComps shows which channel was put into the template: with tag 2 the second combo is
    // listed and the first is not, for which IndexOf gives a negative number.
    EXPECT_GE(Compiler("pgMTZ2")->UsedComps->IndexOf(QStringLiteral("cbb_MTZ2_Work")), 0);
    EXPECT_LT(Compiler("pgMTZ2")->UsedComps->IndexOf(QStringLiteral("cbb_MTZ1_Work")), 0);
    EXPECT_TRUE(Compiler("pgTO")->IsCompiled());
    EXPECT_FALSE(Compiler("pgNone")->IsCompiled());
    EXPECT_FALSE(Compiler("pgGeneral")->IsCompiled());
    // Styles stay on although two pages did not compile: a page that simply has no section does
    // not count as a failure.
    EXPECT_TRUE(page->EnableStyles);

    // Channel 0 looks for the page's own section, which pgTO has and pgNone lacks. Channel 1 turns
    // "pgMTZ!" into pgMTZ1 and matches, while -1 finds nothing.
    const struct
    {
        const char* page;
        int channel;
        bool compiled;
    } cases[] = {
        {"pgMTZ1", 1, true}, {"pgTO", 0, true}, {"pgNone", 0, false}, {"pgMTZ1", -1, false},
        {"pgMTZ1", 7, false}, // no template names it and it has no section of its own
    };
    for (const auto& c : cases)
        EXPECT_EQ(page->CompileWithChannel(Compiler(c.page), QString::fromLatin1(c.page), c.channel), c.compiled)
            << c.page << " " << c.channel;
    EXPECT_TRUE(page->CompileScript(QStringLiteral("pgUnknown"), 0)); // no compiler counts as compiled

    // Without "Pages" nothing compiles.
    page->LoadScripts(Lines({"--pgTO--", "Enabled = 1"}).get());
    EXPECT_FALSE(page->CompileWithChannel(Compiler("pgTO"), QStringLiteral("pgTO"), 0));
    EXPECT_FALSE(page->EnableStyles);
}

TEST_F(TreePage, ACommonScriptLackingAPartFailsEveryPage)
{
    // Replaced before Load, because the common text goes into the compilers when they compile. The
    // new text has no <Fire> part.
    page->sthCommon->Clear();
    page->sthCommon->AddStrings({"--Common--", "<Prepare>", "Ready = 1", "<Update>", "Shown = Ready, Update"});
    Load();
    // The channel is read from the name: 'M' at position 2 means an overcurrent page whose digit
    // stands at position 5, so "pgMTZ2" gives 2 and "pgTO" gives 0.
    for (const char* name : {"pgMTZ1", "pgMTZ2", "pgTO"})
        EXPECT_FALSE(page->CompileScript(QString::fromLatin1(name), name[2] == 'M' ? name[5] - '0' : 0)) << name;
    EXPECT_FALSE(page->CompileScripts());
    EXPECT_FALSE(page->EnableStyles);
    EXPECT_FALSE(page->ExecuteScriptDef(QStringLiteral("pgMTZ1"), true, true));
}

TEST_F(TreePage, AScriptThatFailsToCompileRunsNothing)
{
    page->FillCompilers();
    // The common part and the first line compile; the second names no component.
    page->LoadScripts(Lines({"--Pages--", "pgMTZ!", "--pgTO--", "Node.SelectedIndex = Ready, Event",
                             "Enabled = TCustomCombo(cbb_Nope).ItemIndex", "Node.ImageIndex = Ready, Update"})
                          .get());
    EXPECT_FALSE(Compiler("pgTO")->IsCompiled());
    EXPECT_FALSE(page->ExecuteScriptDef(QStringLiteral("pgTO"), true, true));
    EXPECT_FALSE(page->ExecuteScript(QStringLiteral("pgTO"), 1));
    // The first line of the section is valid and would have set this index to Ready, that is 1.
    // The -1 shows that a script is run as a whole or not at all.
    EXPECT_EQ(toNode->SelectedIndex(), -1);
    EXPECT_FALSE(page->EnableStyles);
}

TEST_F(TreePage, APageScriptDecidesWhetherItsStageIsOn)
{
    // Load has run the scripts with styles on, so the first case also shows that a call with
    // doStyles false switches EnableStyles off again.
    Load();
    const struct
    {
        int item;
        bool doStyles;
        int enabled;
        bool styles;
    } cases[] = {{2, false, 1, false}, {0, false, 0, false}, {1, true, 1, true}, {0, true, 0, true}};
    for (const auto& c : cases) {
        mtz1->SetItemIndex(c.item);
        EXPECT_TRUE(page->ExecuteScriptDef(QStringLiteral("pgMTZ1"), c.doStyles, false)) << c.item;
        // EnabledInt is the script's Enabled after the run: item 2 gives 2 > 0, so 1; item 0 gives
        // 0. It is worked out with styles off too.
        EXPECT_EQ(Compiler("pgMTZ1")->EnabledInt(), c.enabled) << c.item;
        EXPECT_EQ(page->EnableStyles, c.styles) << c.item;
    }
    // Styles only with DoStyles; the parent takes the image only with DoPropagate.
    mtz1->SetItemIndex(2);
    // Load has already painted the parent, so its image is cleared first; otherwise the old value
    // could pass for a propagated one.
    mtz->SetImageIndex(-1);
    EXPECT_TRUE(page->ExecuteScriptDef(QStringLiteral("pgMTZ1"), true, false));
    EXPECT_EQ(mtz1Node->ImageIndex(), 1);
    EXPECT_EQ(mtz->ImageIndex(), -1);
    EXPECT_TRUE(page->ExecuteScriptDef(QStringLiteral("pgMTZ1"), true, true));
    EXPECT_EQ(mtz->ImageIndex(), 1);
    EXPECT_EQ(mtz->SelectedIndex(), 1);

    // A page without a compiler never matches; one without a section has no code to run.
    EXPECT_FALSE(page->ExecuteScriptDef(QStringLiteral("pgUnknown"), true, true));
    EXPECT_FALSE(page->ExecuteScriptDef(QStringLiteral("pgNone"), true, true));
    EXPECT_FALSE(page->ExecuteScript(QStringLiteral("pgNone"), 0));
    // The number picks the part to run: 3 is the "Update" code that sets ImageIndex, and a part
    // without code makes the call return false.
    EXPECT_TRUE(page->ExecuteScript(QStringLiteral("pgTO"), 3));
    EXPECT_FALSE(page->ExecuteScript(QStringLiteral("pgTO"), 2)); // no code on "After"
    // Runs several parts in the given order; the first computes Enabled, which the later ones use.
    EXPECT_TRUE(page->ExecuteScriptEx(QStringLiteral("pgTO"), {0, 1, 3}));
    EXPECT_FALSE(page->ExecuteScriptEx(QStringLiteral("pgUnknown"), {0}));
}

TEST_F(TreePage, ScriptsOfAllPagesPaintTheNodesAndTheirParents)
{
    // In the third case МТЗ 1 is on and МТЗ 2 off, and the parent ends at 0 because page 2 paints
    // it after page 1. The fourth case is the reverse and ends at 1.
    const struct
    {
        int item1, item2, image1, image2, parent;
    } cases[] = {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 0, 1, 0, 0}, {0, 2, 0, 1, 1}};
    for (const auto& c : cases) {
        mtz1->SetItemIndex(c.item1);
        mtz2->SetItemIndex(c.item2);
        Load();
        EXPECT_EQ(mtz1Node->ImageIndex(), c.image1);
        EXPECT_EQ(mtz2Node->ImageIndex(), c.image2);
        // Pages propagate in page order: the parent shows the last of its pages.
        EXPECT_EQ(mtz->ImageIndex(), c.parent);
        EXPECT_TRUE(page->EnableStyles);
    }
    to->SetItemIndex(0);
    page->ExecuteScriptsForAllPages();
    EXPECT_EQ(toNode->ImageIndex(), 0);
    to->SetItemIndex(1);
    // Part 0 computes Enabled from the combo and part 3 copies it to the image. Part 3 alone would
    // paint the Enabled of the last run.
    page->ExecuteScripts(0);
    page->ExecuteScripts(3);
    EXPECT_EQ(toNode->ImageIndex(), 1);
}

TEST_F(TreePage, AParentWithCodeFollowsItsFirstEnabledChild)
{
    Load();
    Tfrm61_NodeCode* code1 = page->NewNodeCode(QStringLiteral("pgMTZ1"), 3);
    Tfrm61_NodeCode* code2 = page->NewNodeCode(QStringLiteral("pgMTZ2"), 3);
    // The second child gets its code first; the first child stays without any, so that the next
    // check meets a page node that holds no code.
    mtz2Node->SetData(ObjectHandle(code2));

    // Without code in the page's node the node itself.
    EXPECT_EQ(page->FindMatchingNode(1, mtz), mtz1Node);

    mtz1Node->SetData(ObjectHandle(code1));
    const struct
    {
        // With items 0 and 1 the first child is off, so the second is found. With 0 and 0 none is
        // on and the page's own node is the answer; with 1 and 1 the first in order wins.
        int item1, item2;
        TTreeNode* TreePage::*expected;
    } cases[] = {{0, 1, &TreePage::mtz2Node}, {0, 0, &TreePage::mtz1Node}, {1, 1, &TreePage::mtz1Node}};
    for (const auto& c : cases) {
        mtz1->SetItemIndex(c.item1);
        mtz2->SetItemIndex(c.item2);
        // The search goes by the Enabled values of the last script run, so the scripts have to run
        // after the combos change.
        page->ExecuteScriptsForAllPages();
        EXPECT_EQ(page->FindMatchingNode(1, mtz), this->*c.expected) << c.item1 << c.item2;
    }
    // The node asked about is the page's node, or not above it: the page's node.
    EXPECT_EQ(page->FindMatchingNode(1, mtz1Node), mtz1Node);
    EXPECT_EQ(page->FindMatchingNode(1, toNode), mtz1Node);
    // The pages are numbered 0 to 4, so -1 and 5 lie just outside on both sides.
    EXPECT_EQ(page->FindMatchingNode(-1, mtz), nullptr);
    EXPECT_EQ(page->FindMatchingNode(5, mtz), nullptr);

    // Painting the parent runs the code of the enabled child.
    mtz1->SetItemIndex(0);
    mtz2->SetItemIndex(1);
    page->ExecuteScriptsForAllPages();
    // Earlier calls may have run the codes already, so the counts are taken here and the checks
    // below look at differences.
    const int runs1 = code1->Runs(), runs2 = code2->Runs();
    // The draw handler is called directly, which gives exactly one paint of the parent with no
    // window shown.
    page->pgTreeViewCustomDrawItem(page->pgTreeView, mtz);
    EXPECT_EQ(code2->Runs(), runs2 + 1);
    EXPECT_EQ(code1->Runs(), runs1);
    page->ExecuteCodeForAllNodes(); // МТЗ, МТЗ 1 and МТЗ 2 hold or lead to code
    // The 4 is one run from the paint above and three from this call: МТЗ leads to the code of МТЗ
    // 2, and each child runs its own.
    EXPECT_EQ(code1->Runs() + code2->Runs(), runs1 + runs2 + 4);
}

TEST_F(TreePage, NodeCodeNeverReachesPastThePagesOrIntoDeletedNodes)
{
    Load();
    Tfrm61_NodeCode* code = page->NewNodeCode(QStringLiteral("pgMTZ1"), 3);
    // A node linked to no page, holding code, runs nothing.
    TTreeNode* loose = AddNode(nullptr, "Без страницы", -1);
    loose->SetData(ObjectHandle(code));
    page->ExecuteCodeByNode(loose);
    EXPECT_EQ(code->Runs(), 0);
    // Data that is no code object runs nothing either.
    mtz1Node->SetData(ObjectHandle(page->btnSave));
    page->ExecuteCodeByNode(mtz1Node);
    // A number that was not obtained from ObjectHandle. There is nothing to compare afterwards:
    // the check is that the call returns.
    mtz1Node->SetData(0x7FFFFFF0);
    page->ExecuteCodeByNode(mtz1Node);

    // The tree set again after the compilers were filled: the pages' nodes count as none.
    page->pgTreeView->Items()->Clear();
    page->ExecuteScriptsForAllPages();
    page->ExecuteCodeForAllNodes();
    for (int i = 0; i < page->BestNodeCount(); ++i)
        EXPECT_EQ(page->BestNode(i), nullptr);
    TTreeNode* fresh = page->pgTreeView->Items()->Add(nullptr, QStringLiteral("МТЗ 1"));
    TJvPageListTreeView::SetPageIndexOf(fresh, 1);
    // The new node shows page 1 and holds code, but the page nodes were recorded when the
    // compilers were filled, so it is not taken for the node of its page.
    fresh->SetData(ObjectHandle(code));
    page->ExecuteCodeByNode(fresh); // its page's node is gone
    EXPECT_EQ(code->Runs(), 0);
    EXPECT_EQ(page->FindMatchingNode(1, fresh), nullptr);
}

TEST_F(TreePage, NodesAreFoundByTheirFirstTextsAfterTranslation)
{
    // The first texts must be stored before the translation replaces them, since they are the keys
    // for GetNodeByInitName. The translated "MTZ 1" is no key and finds nothing.
    page->FillInitNodeNames();
    page->Translate = true;
    page->ReplaceTextOfTreeNodes(nullptr);
    EXPECT_EQ(mtz->Text(), QStringLiteral("MTZ"));
    EXPECT_EQ(mtz1Node->Text(), QStringLiteral("MTZ 1")); // digits kept
    EXPECT_EQ(page->GetNodeByInitName(QStringLiteral("МТЗ 1")), mtz1Node);
    EXPECT_EQ(page->GetNodeByInitName(QStringLiteral("Общие")), general);
    EXPECT_EQ(page->GetNodeByInitName(QStringLiteral("MTZ 1")), nullptr);
    EXPECT_EQ(page->GetNodeByInitName(QStringLiteral("Нет")), nullptr);
    // A node a model hides goes: the nodes after it are still found by their names.
    page->pgTreeView->Items()->Delete(general);
    // Delete has destroyed the node, so the fixture's pointer is cleared with it.
    general = nullptr;
    EXPECT_EQ(page->GetNodeByInitName(QStringLiteral("МТЗ 1")), mtz1Node);
    EXPECT_EQ(page->GetNodeByInitName(QStringLiteral("Общие")), nullptr);
    // With the tree empty, a stored name must give nullptr and not the address of a node that is
    // gone.
    page->pgTreeView->Items()->Clear();
    EXPECT_EQ(page->GetNodeByInitName(QStringLiteral("Прочее")), nullptr);
}

TEST_F(TreePage, MarkedPagesAndSuppressedUpdates)
{
    EXPECT_TRUE(page->IsPageMarked()); // no active page
    page->pgPageList->SetActivePageIndex(1);
    EXPECT_FALSE(page->IsPageMarked());
    page->MarkPageAsActive(true);
    // Marking a page twice must leave it marked, not switch the mark off. The mark belongs to page
    // 1, so page 2 shows none.
    page->MarkPageAsActive(true);
    EXPECT_TRUE(page->IsPageMarked());
    page->pgPageList->SetActivePageIndex(2);
    EXPECT_FALSE(page->IsPageMarked());

    // The page changes above have already counted updates, so the checks go by the difference from
    // here.
    const int updates = page->FieldUpdates;
    page->pgPageList->SetActivePageIndex(3);
    EXPECT_EQ(page->FieldUpdates, updates + 1);
    // The calls are counted: two disables and one enable leave 1, so updates stay off and the
    // change to page 0 adds nothing.
    page->DisableUpdatePage();
    page->DisableUpdatePage();
    page->EnableUpdatePage();
    EXPECT_TRUE(page->UpdatePageDisabled());
    page->pgPageList->SetActivePageIndex(0);
    EXPECT_EQ(page->FieldUpdates, updates + 1);
    page->EnableUpdatePage();
    // If this extra call took the counter to -1, a later DisableUpdatePage would bring it to 0 and
    // suppress nothing.
    page->EnableUpdatePage(); // never below zero
    EXPECT_FALSE(page->UpdatePageDisabled());
    page->pgPageList->SetActivePageIndex(1);
    EXPECT_EQ(page->FieldUpdates, updates + 2);
}

TEST_F(TreePage, TheActivePageLoadsItsStoredDiagramOnlyWithChartsEnabled)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KV61Test.db"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_KV61TEST_DB), path));
    // QFile::copy takes over the permissions of the source, so a read-only model would give a copy
    // that refuses the INSERT below.
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    TFDConnection con;
    con.Params().Add(QStringLiteral("Database=") + path);
    con.Params().Add(QStringLiteral("OpenMode=ReadWrite"));
    con.Open();
    // Two logic blocks joined by a line, stored for the page "pgMTZ1" of this frame.
    con.ExecSQL(QStringLiteral(
        "INSERT INTO Storage (Section, \"Key\", BinData_Ru) VALUES ('frmMain.frm61_TreePage.pgMTZ1', 'DiagramChart', "
        "X'4E5DF3980200000002140000000A000000500000006E000000080000000100000018000000120000000001000000260002000000"
        "000000001900000000060000000000004700000001060000010000003A00000030000000000600000700000003A00000000A000000"
        "DC0000006E000000080000000100000018000000120000000001000000310002000000000000001900000000060000000000004700"
        "000000060000010000003A0000003000000000060000090000000100000007000000090000000000000000000000040000004D0000"
        "003A000000780000003A0000007800000023000000A00000002300000001000000FFFFFFFFFFFFFFFF000000000000000000000000')"));
    TFDTable storage;
    storage.SetConnection(&con);
    storage.SetTableName(QStringLiteral("Storage"));
    storage.Open();
    DiagEdit::CreateDiagActionsList(nullptr, &storage, QStringLiteral("frmKV61Test"), QStringLiteral("Ru"));

    auto* canvasPanel = new TQBPanel(page);
    canvasPanel->SetParent(page->pgPageList->Pages(1));
    page->ActiveCanvas = canvasPanel->Canvas();

    page->pgPageList->SetActivePageIndex(1); // charts disabled: nothing loaded
    EXPECT_EQ(DiagEdit::DiagActionsList()->Count(), 0);

    page->DisableCharts = false;
    // Page 1 is already active, and choosing it again would be no page change. Going to page 0 and
    // back makes one, now with charts enabled.
    page->pgPageList->SetActivePageIndex(0);
    page->pgPageList->SetActivePageIndex(1);
    // A page change makes the page's diagram module without loading it; an update with DoLoad loads.
    DiagEdit::TdmDiagActions* module = DiagEdit::DiagActionsList()->Find(QStringLiteral("pgMTZ1"));
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->DiagContr()->ObjList()->Count(), 0);
    page->UpdateCurrentPage(true, false);
    // The two stored blocks, loaded because the first argument asks for it.
    EXPECT_EQ(module->DiagContr()->ObjList()->Count(), 2);
    // A named diagram on a parent of its own.
    page->ActiveName = QStringLiteral("pgMTZ1");
    page->ActiveParent = page->pgPageList->Pages(1);
    page->UpdateCurrentPage(true, false);
    // The name is that of the page, so the module made on the page change is used again and no
    // second one appears.
    EXPECT_EQ(DiagEdit::CurrentDiagActions(), module);
    page->ClearDiagrams(false);
    EXPECT_EQ(module->DiagContr()->ObjList()->Count(), 0);
}

TEST_F(TreePage, LeavingAPageWithUnsavedChangesAsksFirst)
{
    page->pgPageList->SetActivePageIndex(0);
    // Node 2 is МТЗ 1: without saving, page 1 opens. Node 3 is МТЗ 2: after saving, page 2 opens
    // and must be read again. Node 4 is ТО on page 3: Cancel keeps page 2 and the unsaved changes.
    // The saves add up over the cases, so the last row still has 1.
    const struct
    {
        TButton* TfrmJumpAllow::*answer;
        int node;
        int page;
        bool saveEnabled;
        int saves;
        bool needRead;
    } cases[] = {{&TfrmJumpAllow::btnNoSave, 2, 1, false, 0, false},
                 {&TfrmJumpAllow::btnSave, 3, 2, false, 1, true},
                 {&TfrmJumpAllow::btnCancel, 4, 2, true, 1, false}};
    for (const auto& c : cases) {
        // Each round starts with unsaved changes and no need to read, whatever the answer before
        // it left behind.
        page->SetNeedRead(false);
        page->btnSave->SetEnabled(true);
        const auto answer = c.answer;
        // Set up before the selection changes, because the question is modal and SetSelected does
        // not return until it is answered.
        WhenModal<TfrmJumpAllow>([answer](TfrmJumpAllow* form) { (form->*answer)->Click(); });
        page->pgTreeView->SetSelected(page->pgTreeView->Items()->Item(c.node));
        EXPECT_EQ(page->pgPageList->ActivePageIndex(), c.page) << c.node;
        EXPECT_EQ(page->btnSave->Enabled(), c.saveEnabled) << c.node;
        EXPECT_EQ(page->Saves, c.saves) << c.node;
        EXPECT_EQ(page->GetNeedRead(), c.needRead) << c.node;
    }
    // Nothing to save: nothing asked.
    page->btnSave->SetEnabled(false);
    // No answer is prepared here, so the page has to change without the dialog.
    EXPECT_TRUE(page->pgPageList->SetActivePageIndex(4));
}

TEST_F(TreePage, TreeClicksKeysAndTheFrameContract)
{
    EXPECT_TRUE(page->GetNeedRead());
    // The cast by interface must lead to the same object as the static one; it works when the
    // frame declares the interface to Qt's meta-object system.
    EXPECT_EQ(qobject_cast<INeedReadAware*>(static_cast<QObject*>(page)), static_cast<INeedReadAware*>(page));
    EXPECT_EQ(page->GetKVPasswordKey(), 0);
    EXPECT_FALSE(page->AddPageForPasswordCheck());
    EXPECT_FALSE(page->UsePassword());
    EXPECT_EQ(page->GetTranslation(QStringLiteral("МТЗ")), QStringLiteral("МТЗ"));
    // Components are found by these names at run time, so renaming one breaks such a lookup
    // without a compile error.
    for (const char* name : {"Splitter1", "pgPageList", "pnlCategories", "gbxCategories", "pgTreeView", "pnlButtons",
                             "btnSave", "btnLoad", "il_Images"})
        EXPECT_NE(page->FindComponent(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_FALSE(page->btnSave->Enabled());

    // A click on a node with children opens or closes it; a leaf stays.
    page->pgTreeView->SetSelected(mtz);
    // Whether the node starts open is not assumed: the first click must change the state and the
    // second must bring it back.
    const bool open = mtz->Expanded();
    page->pgTreeViewClick(page->pgTreeView);
    EXPECT_NE(mtz->Expanded(), open);
    page->pgTreeViewClick(page->pgTreeView);
    EXPECT_EQ(mtz->Expanded(), open);

    // The first activation opens the whole tree.
    mtz->Collapse(true);
    page->KVActive();
    EXPECT_TRUE(mtz->Expanded());
    // The first activation must leave no disable call open, or later page changes would no longer
    // update the fields.
    EXPECT_FALSE(page->UpdatePageDisabled());

    // Enter in an edit of a page clicks Save; with Shift held it does not.
    auto* edit = new TKVEdit(page);
    edit->SetParent(page);
    int clicks = 0;
    // The counter takes the place of the button's handler, so Enter is counted and nothing is
    // saved.
    page->btnSave->SetOnClick(TNotifyEvent([&clicks](QObject*) { ++clicks; }));
    // Called once the edit has its parent, because the handler is given to the children found at
    // that moment.
    KV61::SetDefKeyDownEventsToChildren(page);
    ASSERT_TRUE(edit->OnKeyDown().Assigned());
    // The clicks add up: Enter gives 1, Enter with Shift and the letter key 65 leave it at 1, and
    // the last Enter gives 2.
    const struct
    {
        TKeyCode key;
        TShiftState shift;
        int clicks;
    } cases[] = {{13, TShiftState(), 1}, {13, TShiftState(ssShift), 1}, {65, TShiftState(), 1}, {13, TShiftState(), 2}};
    for (const auto& c : cases) {
        // The handler takes the key by reference and the table is const, so it gets a copy of its
        // own.
        TKeyCode key = c.key;
        edit->OnKeyDown()(edit, key, c.shift);
        EXPECT_EQ(clicks, c.clicks) << c.key;
    }
}

TEST_F(TreePage, PaintingRunsNodeCodeWithoutLooping)
{
    Load();
    Tfrm61_NodeCode* code = page->NewNodeCode(QStringLiteral("pgTO"), 3);
    toNode->SetData(ObjectHandle(code));
    to->SetItemIndex(1);
    // Parts 0 and 1 run here, part 3 is left to the node's code. The image is still 0 from Load,
    // so the first paint is what turns it to 1.
    page->ExecuteScript(QStringLiteral("pgTO"), 0);
    page->ExecuteScript(QStringLiteral("pgTO"), 1);
    page->resize(664, 423);
    page->show();
    QCoreApplication::processEvents();
    page->grab();
    const int afterFirst = code->Runs();
    // No exact number is checked, because one showing of the window may paint the node more than
    // once.
    EXPECT_GE(afterFirst, 1);
    EXPECT_EQ(toNode->ImageIndex(), 1);
    // The image changed while painting: one more paint is queued, then all is quiet.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        page->grab();
    }
    const int settled = code->Runs();
    // No grab in this loop, since a grab paints by itself and would run the code. A rise in the
    // count could come only from a repaint that painting had queued.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(code->Runs(), settled);
}

#include "KV61TreePageTest.moc"
