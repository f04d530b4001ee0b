// The tree page in a window over the family's test model on an emulated relay: three work combos on
// SET_MODE are read from the device, the page scripts paint the tree from what was read, and a new
// choice repaints the stage's node and its parent.
#include "../../../../shared/controls/tests/KVControlsTestSupport.h"

#include "KV61/KV61Forms/ufrm61_TreePage.h"

#include "Forms.h"
#include "ImgList.h"
#include "JvPageList.h"
#include "TFDConnection.h"
#include "TKVComboBox.h"
#include "TStrings.h"
#include "TreeView.h"
#include "uProgSettings.h"

#include "TestImages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class KV61TreePageEmul : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString path = fDir.filePath("KV61Test.db");
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_KV61TEST_DB), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        fCon.Params().Add("Database=" + path);
        fCon.Open();
        Fill.SetMBLetter(&B.Group);
        Fill.SetDBConnection(&fCon);
        B.Device.insert(QStringLiteral("SET_MODE"), QByteArray::fromHex("0003")); // "Выведено", the third item

        Window.SetBounds(0, 0, 664, 423);
        Page = new Tfrm61_TreePage(&Window);
        Page->SetParent(&Window);
        Page->SetAlign(alClient);
        Page->sthCommon->AddStrings({"--Common--", "<Prepare>", "Ready = 1", "Fired = 0", "Shown = 0", "<Fire>",
                                     "Fired = Ready, Event", "<Update>", "Shown = Fired, Update"});
        TTreeNode* stage = nullptr;
        const char* pages[] = {"pgGeneral", "pgMTZ1", "pgMTZ2", "pgTO"};
        const char* nodes[] = {"Общие", "МТЗ 1", "МТЗ 2", "ТО"};
        for (int i = 0; i < 4; ++i) {
            auto* p = new TJvStandardPage(Page);
            p->SetName(QString::fromLatin1(pages[i]));
            p->SetPageList(Page->pgPageList);
            p->SetTag(i == 1 || i == 2 ? i : 0);
            if (i == 1) {
                stage = Page->pgTreeView->Items()->Add(nullptr, QStringLiteral("МТЗ"));
                TJvPageListTreeView::SetPageIndexOf(stage, 1);
            }
            TTreeNode* node = Page->pgTreeView->Items()->AddChild(i == 1 || i == 2 ? stage : nullptr,
                                                                   QString::fromUtf8(nodes[i]));
            TJvPageListTreeView::SetPageIndexOf(node, i);
            if (i > 0) Combos.append(WorkCombo(p, i == 3 ? "cbb_TO_Work" : i == 1 ? "cbb_MTZ1_Work" : "cbb_MTZ2_Work"));
        }
        for (const QColor& color : {QColor(Qt::gray), QColor(Qt::green)}) {
            QImage image(16, 16, QImage::Format_ARGB32);
            image.fill(color);
            Page->il_Images->Add(image);
        }
        Fill.FillRegs();
    }

    TKVComboBox* WorkCombo(TJvStandardPage* Parent, const char* Name)
    {
        auto* c = new TKVComboBox(Page);
        c->SetName(QString::fromLatin1(Name));
        c->SetParent(Parent);
        c->SetRegName(QStringLiteral("SET_MODE"));
        c->SetMBRegsAutoFill(&Fill);
        c->SetMBLetterAutoFill(&B.Group);
        return c;
    }

    void ReadAll()
    {
        bool done = false;
        B.Group.OnReadAllRegs = [&done](TMBLetter*) { done = true; };
        B.Group.ReadAllRegs();
        ASSERT_TRUE(SpinUntil([&] { return done; }, 5000));
        B.Group.OnReadAllRegs = {};
    }

    TTreeNode* Node(const char* Text) const
    {
        TTreeNodes* nodes = Page->pgTreeView->Items();
        for (int i = 0; i < nodes->Count(); ++i)
            if (nodes->Item(i)->Text() == QString::fromUtf8(Text)) return nodes->Item(i);
        return nullptr;
    }

    QTemporaryDir fDir;
    TFDConnection fCon;
    TKVBench B;
    TDBMBRegsAutoFill Fill;
    TForm Window;
    Tfrm61_TreePage* Page = nullptr;
    QList<TKVComboBox*> Combos;
};

} // namespace

TEST_F(KV61TreePageEmul, NodesShowWhatTheScriptsMakeOfTheValuesRead)
{
    ReadAll();
    for (TKVComboBox* c : Combos)
        ASSERT_EQ(c->ItemIndex(), 2) << c->Name().toStdString();

    Page->FillCompilers();
    TStringList scripts;
    scripts.AddStrings({"--Pages--", "pgMTZ!", "--pgMTZ!--", "Enabled = TCustomCombo(cbb_MTZ!_Work).ItemIndex",
                        "Enabled = Enabled > 0", "Node.SelectedIndex = Enabled, Event",
                        "Node.ImageIndex = Enabled, Update", "--pgTO--",
                        "Enabled = TCustomCombo(cbb_TO_Work).ItemIndex", "Enabled = Enabled > 0",
                        "Node.SelectedIndex = Enabled, Event", "Node.ImageIndex = Enabled, Update"});
    Page->LoadScripts(&scripts);
    for (const char* text : {"МТЗ", "МТЗ 1", "МТЗ 2", "ТО"})
        EXPECT_EQ(Node(text)->ImageIndex(), 1) << text;
    EXPECT_TRUE(Page->EnableStyles);

    // The second stage switched on: its node and the parent follow.
    Combos[1]->SetItemIndex(0);
    EXPECT_TRUE(Page->ExecuteScriptDef(QStringLiteral("pgMTZ2"), true, true));
    EXPECT_EQ(Node("МТЗ 2")->ImageIndex(), 0);
    EXPECT_EQ(Node("МТЗ")->ImageIndex(), 0);
    EXPECT_EQ(Node("МТЗ 1")->ImageIndex(), 1);

    Window.show();
    Page->FirstActive();
    QCoreApplication::processEvents();
    const QImage shot = Window.grab().toImage();
    EXPECT_TRUE(ImageNotBlank(shot));
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    EXPECT_TRUE(shot.save(VORNA_BUILD_DIR "/artefacts/kv61-tree-page.png"));
}
