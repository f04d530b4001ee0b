// The database-described page tree: one options text of the model database gives its nodes, the key that
// names its pages, whether frames are built, and property values for the tree and the window holding it.

#include "E5PPagesFixture.h"

#include "ufrmKV61_E58_Load_DBTreePage.h"
#include "ufrmKV61_E5P_Load_DBTreePage.h"

#include "Buttons.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "StdCtrls.h"
#include "TreeView.h"

namespace {

// Tab-indented text from lines whose leading ">" stand for tabs.
QString Tabbed(const QStringList& Lines)
{
    QStringList out;
    for (QString line : Lines) {
        qsizetype depth = 0;
        while (depth < line.size() && line[depth] == u'>') ++depth;
        out << QString(depth, u'\t') + line.mid(depth);
    }
    return out.join(u'\n');
}

// The options of the test tree: frame key TI, one node over two, property values for the holder, the
// tree, its Save button and a component it does not have (hints: the tree's own captions are set after
// them); Extra lines are appended.
QString Options(const QStringList& Extra)
{
    QStringList lines{"FrameKey", ">TI",           "LoadTreeView", ">1", "TreeView", ">Main", ">>Counters", ">>Hardware",
                      "Owner",    ">PropValues",   ">>Caption=Тех. информация",
                      "PropValues", ">@Self",      ">>Hint=Тех. информация", ">btnSave",   ">>Hint=Тех. информация",
                      ">NoSuchPart", ">>Caption=Лишний"};
    return Tabbed(lines + Extra);
}

class KV61E5PLoadDBTreePage : public E5PPages
{
protected:
    void TearDown() override
    {
        fHolder.reset();
        E5PPages::TearDown();
    }
    // The device of DeviceID with the tree's options under the section "frmTechTree" and a tab row that
    // gives the page "jvpg_TI_Counters" a layout under the key "frmTechInfo".
    void Start(int DeviceID, const QString& OptionsText, const QString& Lang = QStringLiteral("Ru"))
    {
        Run(ProgFile("LangData.db"), "INSERT INTO tblWords (ID, Ru, IsNum, IsTree, Ua, En) VALUES "
                                     "(100, 'Тех. информация', 0, 0, 'Тех. інформація', 'Technical information')");
        QString options = OptionsText;
        options.replace(u'\'', QStringLiteral("''"));
        StartDevice(DeviceID,
                    "INSERT INTO TabNames (ID, KeyName, TabName, Channel, Level, Source, LinkName, Ru, En, Ua, "
                    "ConfigName) VALUES (40, 'frmTechInfo', 'jvpg_TI_Counters', 0, 0, '', '', 'Счётчики', "
                    "'Counters', 'Лічильники', 'CFG_ITEMS');"
                    "INSERT INTO Storage (Section, \"Key\", SubKey, Value) VALUES ('frmTechTree', 'Options', '', '" +
                        options + "');");
        ProgLanguage.Ident = Lang;
    }
    // The tree on a holder window, named and initialised as the technical-information window does.
    TfrmKV61_E5P_Load_DBTreePage* Tree()
    {
        fHolder = std::make_unique<TForm>();
        fHolder->SetBounds(0, 0, 900, 600);
        fHolder->SetCaption(QStringLiteral("Окно"));
        TfrmKV61_E5P_Load_DBTreePage* tree = fE58 ? new TfrmKV61_E58_Load_DBTreePage(fHolder.get())
                                                  : new TfrmKV61_E5P_Load_DBTreePage(fHolder.get());
        tree->SetName(QStringLiteral("frmTechTree"));
        tree->SetParent(fHolder.get());
        tree->Init(Info.get());
        return tree;
    }
    static QStringList PageNames(Tfrm61_DBTreePage* Tree)
    {
        QStringList names;
        for (int i = 0; i < Tree->pgPageList->PageCount(); ++i)
            names << Tree->pgPageList->Pages(i)->Name();
        return names;
    }
    static TfrmKV61_E5P_Cfg_DI3* FrameOn(Tfrm61_DBTreePage* Tree, const QString& Page)
    {
        QWidget* page = Tree->findChild<QWidget*>(Page);
        return page ? page->findChild<TfrmKV61_E5P_Cfg_DI3*>() : nullptr;
    }

    void CheckBuiltFromOptions(int DeviceID);

    std::unique_ptr<TForm> fHolder;
};

} // namespace

// Pages for the leaves only, named by the frame key; the key name keys the data module; property values
// reach the holder, the tree and its Save button (a line naming no component changes nothing); the page
// with a layout under the key name gets its frame at the first activation.
void KV61E5PLoadDBTreePage::CheckBuiltFromOptions(int DeviceID)
{
    Start(DeviceID, Options({"KeyName", ">frmTechInfo", "CreateGroups", ">1"}));
    if (HasFatalFailure()) return;
    TfrmKV61_E5P_Load_DBTreePage* tree = Tree();
    EXPECT_EQ(tree->inherits("TfrmKV61_E58_Load_DBTreePage"), DeviceID == 304);
    EXPECT_EQ(PageNames(tree), QStringList({"jvpg_TI_Counters", "jvpg_TI_Hardware"}));
    ASSERT_NE(tree->dmConfig(), nullptr);
    EXPECT_EQ(tree->dmConfig()->KeyName(), "frmTechInfo");
    EXPECT_EQ(fHolder->Caption(), "Тех. информация");
    EXPECT_EQ(tree->Hint(), "Тех. информация");
    EXPECT_EQ(tree->btnSave->Hint(), "Тех. информация");
    EXPECT_EQ(FrameOn(tree, "jvpg_TI_Counters"), nullptr);
    tree->FirstActive();
    EXPECT_NE(FrameOn(tree, "jvpg_TI_Counters"), nullptr);
}

TEST_F(KV61E5PLoadDBTreePage, TheOptionsMakeTheTreeItsPagesFramesAndProperties)
{
    CheckBuiltFromOptions(303);
}

TEST_F(KV61E5PLoadDBTreePage, TheE58TreeIsMadeTheSameWay)
{
    CheckBuiltFromOptions(304);
}

TEST_F(KV61E5PLoadDBTreePage, OnlyTheOwnersValuesAreTranslated)
{
    Start(303, Options({"KeyName", ">frmTechInfo"}), QStringLiteral("En"));
    if (HasFatalFailure()) return;
    ASSERT_NE(KV61::KV61_Lib, nullptr);
    TfrmKV61_E5P_Load_DBTreePage* tree = Tree();
    EXPECT_EQ(fHolder->Caption(), "Technical information");
    EXPECT_EQ(tree->Hint(), "Тех. информация");
    EXPECT_EQ(tree->btnSave->Hint(), "Тех. информация");
}

TEST_F(KV61E5PLoadDBTreePage, WithoutKeyNameTheTreesNameKeysTheModuleAndWithoutCreateGroupsPagesStayEmpty)
{
    Start(303, Options({"CreateGroups", ">0"}));
    if (HasFatalFailure()) return;
    // The layout row is keyed "frmTechInfo"; give the tree's own name one too, so only the option stops it.
    Exec("UPDATE TabNames SET KeyName = 'frmTechTree' WHERE ID = 40");
    TfrmKV61_E5P_Load_DBTreePage* tree = Tree();
    EXPECT_EQ(tree->dmConfig()->KeyName(), "frmTechTree");
    tree->FirstActive();
    EXPECT_EQ(PageNames(tree), QStringList({"jvpg_TI_Counters", "jvpg_TI_Hardware"}));
    EXPECT_TRUE(tree->findChildren<TfrmKV61_E5P_Cfg_DI3*>().isEmpty());
}

TEST_F(KV61E5PLoadDBTreePage, WithoutAFrameKeyInitStops)
{
    QString options = Options({});
    options.replace(QStringLiteral("FrameKey\n\tTI\n"), QString());
    Start(303, options);
    if (HasFatalFailure()) return;
    try {
        Tree();
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Error: FrameKey is not specified");
    }
    EXPECT_EQ(fHolder->Caption(), "Окно");
}

TEST_F(KV61E5PLoadDBTreePage, WithLoadTreeViewOffTheTreeHasNoNodesAndNoPages)
{
    QString options = Options({});
    options.replace(QStringLiteral("LoadTreeView\n\t1"), QStringLiteral("LoadTreeView\n\t0"));
    Start(303, options);
    if (HasFatalFailure()) return;
    TfrmKV61_E5P_Load_DBTreePage* tree = Tree();
    EXPECT_EQ(tree->pgTreeView->Items()->Count(), 0);
    EXPECT_TRUE(PageNames(tree).isEmpty());
}
