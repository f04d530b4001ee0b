// A settings window in the style of the KV61 family: a tree of pages, each page with its own
// compiler whose script decides whether the page is enabled from the combo boxes on it.

#include "Forms.h"
#include "NodeHandles.h"
#include "ObjectHandles.h"
#include "QueryList.h"
#include "StdCtrls.h"
#include "TreeView.h"
#include "uFuncList.h"
#include "uMultiLevelStrings.h"
#include "uPropInfoCompiler.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace PageScriptsTest_impl {

// The scripts of the window: one section per page kind, "!" standing for the page's channel.
const QStringList ScriptText = {
    "--MTZ--",
    "<DATA>",
    "{Script}",
    "; the stage is enabled while it works and has a mode",
    "Enabled = TCustomCombo(cbb_MTZ!_Work).ItemIndex",
    "Enabled = Enabled > 0",
    "P = TCustomCombo(cbb_MTZ!_Mode).ItemIndex",
    "Enabled = Enabled & P",
    "Sel = TCustomTreeView(Owner).Selected",
    "IF Enabled > 0 THEN (Event)",
    "Node.SelectedIndex = 1, Event",
    "ELSE",
    "Node.SelectedIndex = 0, Event",
    "END",
    "Node.ImageIndex = Enabled, Update",
    "{Other}",
    "X = 1",
};

// Node belongs to the tree and the combo boxes to the form, so the pointers here own nothing.
// Reruns grows just in Refresh with changed true, which leaves the first refresh in SetUp
// uncounted.
struct TPage
{
    TTreeNode* Node = nullptr;
    TComboBox* Work = nullptr;
    TComboBox* Mode = nullptr;
    TPropInfoCompiler* Compiler = nullptr;
    int Reruns = 0;
};

struct PageTree : ::testing::Test
{
    TForm form;
    TTreeView* tree = nullptr;
    // Declared after form, so it is destroyed before it, while the tree and the combo boxes that
    // the scripts refer to still exist.
    TPropInfoCompilers compilers;
    std::vector<TPage> pages{2};

    // The name matters: once "!" has become the channel, the script looks the combo box up by it,
    // as in cbb_MTZ1_Work. The items go in before the index, since an index needs an item to
    // select.
    TComboBox* AddCombo(const QString& name, int index)
    {
        auto* combo = new TComboBox(&form);
        combo->SetName(name);
        combo->SetParent(&form);
        combo->SetStyle(csDropDownList);
        combo->Items()->SetText(QStringLiteral("Off\r\nOn\r\nSignal"));
        combo->SetItemIndex(index);
        return combo;
    }

    void SetUp() override
    {
        tree = new TTreeView(&form);
        tree->SetName(QStringLiteral("tvPages"));
        tree->SetParent(&form);
        TTreeNode* root = tree->Items()->Add(nullptr, QStringLiteral("Protection"));
        TMultiLevelStrings sections;
        TStringList text;
        text.AddStrings(ScriptText);
        sections.LoadFromList(text);
        // The first search goes from the top to the MTZ section, the second from the level 1 list
        // to {Script}, so X = 1 under {Other} stays out of the page scripts.
        TStrings* data = sections.ParseFiltItemStrings(nullptr, QStringLiteral("MTZ"), BlobTextDefSection);
        ASSERT_NE(data, nullptr);
        TStrings* script =
            sections.ParseFiltItemStrings(sections.GetFiltQueryList(1), BlobTextDefSection, QStringLiteral("Script"));
        ASSERT_NE(script, nullptr);

        for (int i = 0; i < 2; ++i) {
            const QString channel = QString::number(i + 1);
            TPage& page = pages[std::size_t(i)];
            page.Node = tree->Items()->AddChild(root, QStringLiteral("Stage ") + channel);
            page.Work = AddCombo(QStringLiteral("cbb_MTZ%1_Work").arg(channel), 1);
            page.Mode = AddCombo(QStringLiteral("cbb_MTZ%1_Mode").arg(channel), 1);
            page.Compiler = compilers.AddCompiler(QStringLiteral("Stage") + channel, &form, GetVclFuncList());
            // Objects reach the script as numeric handles. Owner is the same tree for both pages,
            // while Node is the page's own, and both are defined before the script that names them
            // is compiled.
            page.Compiler->AddExtVar(QStringLiteral("Owner"), int(ObjectHandle(tree)));
            page.Compiler->AddExtVar(QStringLiteral("Node"), int(NodeHandle(page.Node)));
            TStringList lines;
            for (const QString& line : script->ToStringList())
                lines.Add(QString(line).replace(u'!', channel));
            page.Compiler->CompileEventList(lines, true);
            ASSERT_TRUE(page.Compiler->IsCompiled()) << page.Compiler->BadCompileStr().toStdString();
            // The handler takes i by value, as the loop variable is gone by the time a combo box
            // changes.
            page.Compiler->SetOnChangeEvent(TNotifyEvent([this, i](QObject*) { Refresh(i, true); }), nullptr);
            Refresh(i, false);
        }
    }

    // What the window does for a page: the change events run Normal; then Event and Update show it.
    void Refresh(int i, bool changed)
    {
        TPage& page = pages[std::size_t(i)];
        if (changed) ++page.Reruns;
        // Normal has to run first, as it works out Enabled; Event then sets SelectedIndex and
        // Update sets ImageIndex from it.
        for (const char* engine : {"Normal", "Event", "Update"})
            page.Compiler->Execute(QString::fromLatin1(engine));
        // Cuts the text to its first two words and adds the mark anew, so repeated refreshes don't
        // pile it up: "Stage 1 (off)" becomes "Stage 1" first.
        page.Node->SetText(page.Node->Text().section(u' ', 0, 1) +
                           (page.Compiler->EnabledInt() ? QString() : QStringLiteral(" (off)")));
    }

    void Choose(TComboBox* combo, int index)
    {
        combo->SetItemIndex(index);
        // Qt emits activated when the user picks an item, not when code sets the index, so the
        // signal is sent by hand to stand for a real choice.
        emit combo->ComboBox()->activated(index);
    }
};

} // namespace PageScriptsTest_impl

using PageScriptsTest_impl::PageTree;

TEST_F(PageTree, EachPageShowsItsOwnStateAndRerunsOnlyOnItsOwnCombos)
{
    for (const auto& page : pages) {
        // One binding for each of the page's two combo boxes. With both at index 1 the script gets
        // 1 > 0 = 1, then 1 & 1 = 1.
        EXPECT_EQ(page.Compiler->UsedEventCount(), 2);
        EXPECT_EQ(page.Compiler->EnabledInt(), 1);
        EXPECT_EQ(page.Node->ImageIndex(), 1);
        EXPECT_EQ(page.Node->SelectedIndex(), 1);
        EXPECT_EQ(page.Node->Text().endsWith(QStringLiteral("(off)")), false);
    }

    Choose(pages[0].Work, 0);
    EXPECT_EQ(pages[0].Reruns, 1);
    EXPECT_EQ(pages[1].Reruns, 0);
    EXPECT_EQ(pages[0].Compiler->EnabledInt(), 0);
    EXPECT_EQ(pages[0].Node->ImageIndex(), 0);
    EXPECT_EQ(pages[0].Node->SelectedIndex(), 0);
    EXPECT_EQ(pages[0].Node->Text(), QStringLiteral("Stage 1 (off)"));
    EXPECT_EQ(pages[1].Compiler->EnabledInt(), 1);
    EXPECT_EQ(pages[1].Node->Text(), QStringLiteral("Stage 2"));

    Choose(pages[1].Mode, 0);
    EXPECT_EQ(pages[1].Reruns, 1);
    EXPECT_EQ(pages[0].Reruns, 1);
    EXPECT_EQ(pages[1].Node->ImageIndex(), 0);

    // Index 2 goes through the comparison first, so Enabled is 2 > 0 = 1 and the image index is 1,
    // not 2.
    Choose(pages[0].Work, 2);
    EXPECT_EQ(pages[0].Node->ImageIndex(), 1);
    EXPECT_EQ(pages[0].Node->Text(), QStringLiteral("Stage 1"));

    // The tree view reached through "Owner" gives its selected node's handle.
    tree->SetSelected(pages[1].Node);
    pages[0].Compiler->Execute(QStringLiteral("Normal"));
    EXPECT_EQ(quint32(pages[0].Compiler->GetVarValue(QStringLiteral("Sel"), 0)), NodeHandle(pages[1].Node));
}

TEST_F(PageTree, APageRebuiltWhileBoundNeitherCrashesNorDisturbsTheOthers)
{
    // The page's node goes: its scripts fail at the node instead of touching freed memory.
    pages[1].Node->Delete();
    // The Node variable still holds the old handle, so Node.ImageIndex has nothing to resolve to
    // and the run ends with an error code, not an exception.
    pages[1].Compiler->Execute(QStringLiteral("Update"));
    EXPECT_EQ(pages[1].Compiler->Error(), etPropValueNotFound);
    // Its combo boxes go too: the bindings die with them.
    delete pages[1].Work;
    delete pages[1].Mode;
    // Both counts fall to zero without a new compile. The pointers in pages[1] are stale from here
    // on, so later steps must keep to pages[0].
    EXPECT_EQ(pages[1].Compiler->UsedEventCount(), 0);
    EXPECT_EQ(pages[1].Compiler->UsedCompCount(), 0);

    Choose(pages[0].Mode, 0);
    EXPECT_EQ(pages[0].Reruns, 1);
    EXPECT_EQ(pages[0].Node->ImageIndex(), 0);
    EXPECT_EQ(pages[0].Compiler->Error(), etNone);
}
