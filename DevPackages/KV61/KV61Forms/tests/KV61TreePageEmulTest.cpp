// The tree page in a window on the family's emulated test device: three work combos on SET_MODE are
// bound to the device through the family's page binding and read from it, the page scripts paint the
// tree from what was read, and a new choice repaints the stage's node and its parent.
#include "KV61TestModelFixture.h"

#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_DevInfo.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestInfo.h"
#include "KV61/KV61Forms/ufrm61_TreePage.h"

#include "Forms.h"
#include "ImgList.h"
#include "JvPageList.h"
#include "TKVComboBox.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "TreeView.h"
#include "uDBAutoFill.h"
#include "uKVDevInfo.h"

#include "TestImages.h"
#include "TestWait.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <memory>

namespace {

// The descriptor differs from its base in the device class it names. MakeEmulatedInfo casts what
// CreateDevInfo returns to TKV61Test_Info without a check, so this class and the TInfo argument in
// SetUp must stay in step.
class TKV61TreeTest_DevInfo : public TKV61Common_DevInfo
{
public:
    explicit TKV61TreeTest_DevInfo(bool IsEmul) : TKV61Common_DevInfo(IsEmul)
    {
        cKV61Common_Info = KV61Common_InfoClass<TKV61Test_Info>();
    }
};

// The three parts form a chain: Ready is set to 1, Fired takes Ready on "Event" and Shown takes
// Fired on "Update".
const QStringList CommonScript = {"--Common--", "<Prepare>", "Ready = 1", "Fired = 0", "Shown = 0", "<Fire>",
                                  "Fired = Ready, Event", "<Update>", "Shown = Fired, Update"};

// The "!" stands for the channel kept in a page's tag: for pgMTZ2 with tag 2 the section reads
// cbb_MTZ2_Work. Item index 2 gives Enabled = 1 and so image 1; item index 0 gives image 0.
const QStringList PageScripts = {
    "--Pages--", "pgMTZ!",
    "--pgMTZ!--", "Enabled = TCustomCombo(cbb_MTZ!_Work).ItemIndex", "Enabled = Enabled > 0",
    "Node.SelectedIndex = Enabled, Event", "Node.ImageIndex = Enabled, Update",
    "--pgTO--", "Enabled = TCustomCombo(cbb_TO_Work).ItemIndex", "Enabled = Enabled > 0",
    "Node.SelectedIndex = Enabled, Event", "Node.ImageIndex = Enabled, Update"};

class KV61TreePageEmul : public KV61TestModelFixture
{
protected:
    void SetUp() override
    {
        FormsOnKVLib::SetUp();
        StartOnTheTestModel();
        // A failed ASSERT in StartOnTheTestModel leaves that function alone, so without this check
        // SetUp would go on with no map.
        if (HasFatalFailure()) return;
        fInfo = MakeEmulatedInfo<TKV61TreeTest_DevInfo, TKV61Test_Info>();
        ASSERT_NE(fInfo, nullptr);
        BuildPage();
    }

    // Users go before what they use: the window holds combos given raw pointers to fFill and
    // fLetter, those two are bound to fInfo, and fInfo was made on fMap. The library is destroyed
    // last, once no object of the family is left.
    void TearDown() override
    {
        fWindow.reset();
        fFill.reset();
        fLetter.reset();
        fInfo.reset();
        fMap.reset();
        KV61::DestroyKV61_Lib();
        SetDeviceID(0);
        FormsOnKVLib::TearDown();
    }

    // Pages "pgGeneral", "pgMTZ1" (channel 1), "pgMTZ2" (channel 2), "pgTO"; tree "Общие", "МТЗ" with
    // "МТЗ 1" and "МТЗ 2", "ТО"; a work combo on each stage's page.
    void BuildPage()
    {
        fWindow = std::make_unique<TForm>();
        fWindow->SetBounds(0, 0, 664, 423);
        Page = new Tfrm61_TreePage(fWindow.get());
        Page->SetParent(fWindow.get());
        Page->SetAlign(alClient);
        Page->sthCommon->AddStrings(CommonScript);
        fLetter = std::make_unique<TMBLetterAutoFill>();
        fFill = std::make_unique<TDBMBRegsAutoFill>();
        // Comes before the combos are made, because WorkCombo hands each of them the fill and
        // letter objects bound to the device here.
        KV61::InitAutoFillObjects(fInfo.get(), fFill.get(), fLetter.get(), 0, true);

        const char* pages[] = {"pgGeneral", "pgMTZ1", "pgMTZ2", "pgTO"};
        const char* nodes[] = {"Общие", "МТЗ 1", "МТЗ 2", "ТО"};
        const char* combos[] = {nullptr, "cbb_MTZ1_Work", "cbb_MTZ2_Work", "cbb_TO_Work"};
        TTreeNode* stage = nullptr;
        for (int i = 0; i < 4; ++i) {
            auto* p = new TJvStandardPage(Page);
            p->SetName(QString::fromLatin1(pages[i]));
            p->SetPageList(Page->pgPageList);
            const bool channel = i == 1 || i == 2;
            // The tag is the channel number that selects the "!" template; 0 marks a page without
            // channels.
            p->SetTag(channel ? i : 0);
            if (i == 1) {
                // The parent is made just before its first child and shows the same page 1, so
                // page 1 has two nodes and the others have one.
                stage = Page->pgTreeView->Items()->Add(nullptr, QStringLiteral("МТЗ"));
                TJvPageListTreeView::SetPageIndexOf(stage, 1);
            }
            TTreeNode* node =
                Page->pgTreeView->Items()->AddChild(channel ? stage : nullptr, QString::fromUtf8(nodes[i]));
            TJvPageListTreeView::SetPageIndexOf(node, i);
            // pgGeneral gets no combo, so Combos holds МТЗ 1, МТЗ 2 and ТО at indexes 0, 1 and 2.
            if (combos[i]) Combos.append(WorkCombo(p, combos[i]));
        }
        // The position in the image list is the value of Enabled: 0 is light gray for off, 1 is
        // dark green for on.
        for (const QColor& color : {QColor(Qt::lightGray), QColor(Qt::darkGreen)}) {
            QImage image(16, 16, QImage::Format_ARGB32);
            image.fill(color);
            Page->il_Images->Add(image);
        }
        // Runs last, when the combos have named their register and are tied to fFill.
        fFill->FillRegs();
    }

    TKVComboBox* WorkCombo(TJvStandardPage* Parent, const char* Name)
    {
        auto* c = new TKVComboBox(Page);
        c->SetName(QString::fromLatin1(Name));
        c->SetParent(Parent);
        c->SetRegName(QStringLiteral("SET_MODE"));
        c->SetMBRegsAutoFill(fFill.get());
        c->SetMBLetterAutoFill(fLetter.get());
        return c;
    }

    // The handler refers to the local variable done, so it is taken off before returning, also
    // after a timeout; a late answer would otherwise write to a variable that no longer exists.
    bool ReadAll()
    {
        bool done = false;
        fLetter->OnReadAllRegs = [&done](TMBLetter*) { done = true; };
        fLetter->ReadAllRegs();
        const bool read = SpinUntil([&] { return done; }, 5000);
        fLetter->OnReadAllRegs = {};
        return read;
    }

    // Gives the first node with this text, or nullptr. The test uses the result unchecked, so the
    // text must be one that BuildPage made.
    TTreeNode* Node(const char* Text) const
    {
        TTreeNodes* nodes = Page->pgTreeView->Items();
        for (int i = 0; i < nodes->Count(); ++i)
            if (nodes->Item(i)->Text() == QString::fromUtf8(Text)) return nodes->Item(i);
        return nullptr;
    }

    std::unique_ptr<TKV61Test_Info> fInfo;
    std::unique_ptr<TMBLetterAutoFill> fLetter;
    std::unique_ptr<TDBMBRegsAutoFill> fFill;
    std::unique_ptr<TForm> fWindow;
    // Owned by fWindow, as the combos are owned by the page: both are dead once the window is
    // reset.
    Tfrm61_TreePage* Page = nullptr;
    QList<TKVComboBox*> Combos;
};

} // namespace

TEST_F(KV61TreePageEmul, NodesShowWhatTheScriptsMakeOfTheValuesRead)
{
    // The emulated relay holds 3 ("Выведено", the third item) in SET_MODE.
    ASSERT_TRUE(ReadAll());
    for (TKVComboBox* c : Combos)
        ASSERT_EQ(c->ItemIndex(), 2) << c->Name().toStdString();

    // LoadScripts needs the compilers of the pages to exist. It also runs what it compiles, which
    // is why the images can be checked with no further call.
    Page->FillCompilers();
    TStringList scripts;
    scripts.AddStrings(PageScripts);
    Page->LoadScripts(&scripts);
    for (const char* text : {"МТЗ", "МТЗ 1", "МТЗ 2", "ТО"})
        EXPECT_EQ(Node(text)->ImageIndex(), 1) << text;
    EXPECT_TRUE(Page->EnableStyles);

    // Another choice on the second stage: its node and the parent follow, the first stage keeps its own.
    Combos[1]->SetItemIndex(0);
    // Index 0 makes Enabled 0 for channel 2. The last argument passes the image on to the parent,
    // which therefore turns to 0 although МТЗ 1 is still on.
    EXPECT_TRUE(Page->ExecuteScriptDef(QStringLiteral("pgMTZ2"), true, true));
    EXPECT_EQ(Node("МТЗ 2")->ImageIndex(), 0);
    EXPECT_EQ(Node("МТЗ")->ImageIndex(), 0);
    EXPECT_EQ(Node("МТЗ 1")->ImageIndex(), 1);

    fWindow->show();
    Page->FirstActive();
    QCoreApplication::processEvents();
    const QImage shot = fWindow->grab().toImage();
    EXPECT_TRUE(ImageNotBlank(shot));
    // QImage::save does not create folders, so the folder has to be there first.
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    EXPECT_TRUE(shot.save(VORNA_BUILD_DIR "/artefacts/kv61-tree-page.png"));
}
