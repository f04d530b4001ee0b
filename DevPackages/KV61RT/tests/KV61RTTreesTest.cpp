// The "RT-Demo" window in emulation: settings and configuration trees from the model's tables and from
// designed texts, the built-in pages, the monitor and measuring tabs, the user information page and the
// services on the grid in focus.

#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/Pages/GridsWithTopBtn.h"
#include "KV61RT/Forms/Pages/MeasGrid.h"
#include "KV61RT/Forms/Pages/UserInfo.h"
#include "KV61RT/Forms/TextViewer.h"
#include "KV61RT/Forms/Trees/Big.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/HWSysInfo.h"
#include "KV61RT/Lib/DB/Tree.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RT/LibInfo.h"
#include "KV61RT/Log/ufrmKV61RT_LogFails.h"
#include "KV61RT/MeasChSelect.h"
#include "KV61RT/MeasChView.h"
#include "KV61RT/uKV61RT_Password.h"
#include "KV61RT/uRemoteControl.h"
#include "KV61RT/uSwitchRes.h"
#include "KV61RT/ufrmMeasStatus.h"
#include "KV61RTTestSupport.h"
#include "KV61RTWindowFixture.h"
#include "ModalDriver.h"
#include "BitBtn.h"
#include "ufrmSelectItem.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "JvPageList.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TestWait.h"
#include "TreeView.h"
#include "uFormPanel.h"
#include "uLibTypes.h"
#include "uPanelFrame.h"

#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QRegularExpression>
#include <QShortcut>
#include <QTabBar>

namespace {

// A page frame that reads the properties of its controls when asked.
class KV61RTTreesPropsFrame : public TPanel, public IPropsOfControlsInterface
{
    Q_OBJECT
    Q_INTERFACES(IPropsOfControlsInterface)
public:
    using TPanel::TPanel;
    void ReadPropsOfControls() override { ++Reads; }
    void WritePropsOfControls() override {}
    // Counts the read requests, so a test can demand exactly one call rather than at least one.
    int Reads = 0;
};

// Common ground for the tests: opens the demo window, reaches its tabs, and reads back what its
// services show in the shared text viewer or in message boxes. Tests build a tree either in a
// panel on a form of their own or in the reserve tab, when the service needs a grid in focus.
class KV61RTTrees : public KV61RTWindowFixture
{
protected:
    // The base fixture is set up first and torn down last, with the update status switched inside
    // that span. The status belongs to no window, so leaving it on would carry over into the next
    // test.
    void SetUp() override
    {
        KV61RTWindowFixture::SetUp();
        KV61RT::SetUpdateValuesStatus(true);
    }
    void TearDown() override
    {
        KV61RT::SetUpdateValuesStatus(false);
        KV61RTWindowFixture::TearDown();
    }
    // Gives null when the window is not the demo form, which is why tests assert on the result
    // first. Password access is granted here, before the test uses a command.
    KV61RTDemo::TKV61RT_Demo_MainForm* Open()
    {
        auto* w = qobject_cast<KV61RTDemo::TKV61RT_Demo_MainForm*>(OpenWindow());
        if (w) w->DevObj()->Info()->pswd()->SetAccess(true);
        return w;
    }
    KV61RTDemo::TKV61RT_Demo_MainForm* Demo() const
    {
        return qobject_cast<KV61RTDemo::TKV61RT_Demo_MainForm*>(Window.data());
    }
    // The search goes through all levels below the main panel and gives null for an unknown name.
    TWinControl* Tab(const char* Name) const
    {
        return Window->pnlMainPanel()->findChild<TWinControl*>(QString::fromLatin1(Name));
    }
    // The tab "tsReserve" (its row is disabled, so it is empty) holds the trees the services act on.
    TWinControl* ServiceTab()
    {
        ClickTab(4);
        return Tab("tsReserve");
    }
    // Shows a tab as a click on it does.
    void ClickTab(int Index) const
    {
        // Qt signals a tab change only when the index differs, so choosing the tab that is already
        // current triggers nothing.
        qobject_cast<TPageControl*>(Window->pMain())->TabBar()->setCurrentIndex(Index);
    }
    static QStringList TopNodes(KV61RT::TfrmTreeBig* Tree)
    {
        QStringList out;
        // Follows siblings from the first node, so only the top level is listed and child pages
        // are left out.
        for (TTreeNode* n = Tree->tv->Items()->GetFirstNode(); n; n = n->GetNextSibling())
            out << n->Text();
        return out;
    }
    // The shared text viewer: its caption and text, empty when none is shown.
    static std::pair<QString, QString> Viewer()
    {
        // A hidden viewer is passed over. As the viewer is shared, each service replaces what the
        // one before showed, so tests call this again after every service.
        for (QWidget* w : QApplication::allWidgets())
            if (auto* v = qobject_cast<KV61RT::TKV61RT_TextViewer*>(w); v && v->isVisible())
                return {v->Caption(), v->meTextViewer->Lines()->Text()};
        return {};
    }
    static void CloseViewer() { KV61RT::TextViewer::FreeTextViewer(); }
    // Gives an empty text instead of reading the back of an empty list when no box has been asked
    // for yet.
    QString LastBox() const { return Boxes->Requests().empty() ? QString() : Boxes->Requests().back().Text; }
    QString LastCaption() const
    {
        return Boxes->Requests().empty() ? QString() : Boxes->Requests().back().Caption;
    }

    // Being a member, it exists before SetUp and until after TearDown, so the window's whole life
    // falls within it.
    KV61RTDecimalScope Dot{u'.'};
};

} // namespace

TEST_F(KV61RTTrees, SettingsTreeHasAGridPerGroupAndIsBuiltOnce)
{
    ASSERT_NE(Open(), nullptr);
    // The host is a local, so the page it owns goes with it when the test body ends, before
    // TearDown.
    TForm host;
    auto* page = new TPanel(&host);
    page->SetParent(&host);
    // The page name is not free to change: the names of the tree and its grids are formed from it,
    // as in "frmTreeBig_tsSettings" and "tsSettings_grd_MTZ1".
    page->SetName(QStringLiteral("tsSettings"));
    Demo()->CreateSettingsFrame(page);
    auto* tree = page->findChild<KV61RT::TfrmTreeBig*>(QStringLiteral("frmTreeBig_tsSettings"));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->TreeInfo().Caption, "Уставки");
    EXPECT_EQ(tree->TreeInfo().Description, "Уставки устройства");
    EXPECT_EQ(TopNodes(tree), QStringList({"Группа 1", "Группа 2"}));
    const QList<KV61RT::TMainTreeInfo>& groups = tree->TreeInfo().Items;
    ASSERT_EQ(groups.size(), 2);
    for (int g = 1; g <= 2; ++g) {
        SCOPED_TRACE(g);
        ASSERT_EQ(groups[g - 1].Items.size(), 1);
        auto* grid = qobject_cast<KV61RT::TfrmPage_GridsWithTopBtn*>(groups[g - 1].Items[0].Frame);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->objectName(), QString("tsSettings_grd_MTZ%1").arg(g));
        EXPECT_EQ(grid->DirMaskRegWithData()->DirMask.Mask,
                  QString("MapSetingsB_UST\\ToAI_Ix_GRP%1_MTZ?").arg(g));
        // One caption column and four stage columns, the stages matched by the "?" in the mask.
        EXPECT_EQ(grid->grd()->ColCount(), 5);
        EXPECT_EQ(grid->MainClusterName(), "MapSetingsB_UST");
        KV61RT::TRegWithData* ust = grid->CellReg(1, 2);
        ASSERT_NE(ust, nullptr);
        // Groups lie 20 bytes apart from 258, and row 2 starts one byte after the mode in row 1.
        // Group 1 gives 258 + 0 + 1 = 259, group 2 gives 258 + 20 + 1 = 279.
        EXPECT_EQ(ust->RegInfo()->Offset(), 258 + (g - 1) * 20 + 1);
    }
    // A filled parent is left as it is.
    const int children = int(page->children().size());
    Demo()->CreateSettingsFrame(page);
    EXPECT_EQ(int(page->children().size()), children);
    EXPECT_EQ(page->findChildren<KV61RT::TfrmTreeBig*>().size(), 1);
}

TEST_F(KV61RTTrees, ConfigurationTreeRootsAndGridKinds)
{
    // Each case stores its list of disabled entries and opens a new window. Either entry naming a
    // register of MapSetingsB_UST takes away one of the two root nodes.
    struct TCase
    {
        const char* Disabled;
        QStringList Nodes;
    } cases[] = {{"", {"?", "?"}}, {"MapSetingsB_UST\\.", {"?"}}, {"MapSetingsB_UST\\ToAI_StDataAI", {"?"}}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Disabled);
        // Stored before the window opens, so the setting is in place whenever the window or the
        // tree reads it.
        DevStorage("MainForm\\DisabledConfigList", QString::fromUtf8(c.Disabled));
        ASSERT_NE(Open(), nullptr);
        TForm host;
        auto* page = new TPanel(&host);
        page->SetParent(&host);
        page->SetName(QStringLiteral("tsConfig"));
        Demo()->CreateConfigFrame(page);
        auto* tree = page->findChild<KV61RT::TfrmTreeBig*>();
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(tree->TreeInfo().Caption, "Конфиг.");
        EXPECT_EQ(tree->TreeInfo().Description, "Конфигурация устройства");
        // "Config" and "CfgRoot" have a table; "ConfigKL" has one too, but its cluster lacks the directory
        // of its path.
        EXPECT_EQ(TopNodes(tree), c.Nodes);
        if (!c.Nodes.isEmpty()) {
            // The frame sits one level below the root node: the first page of the first root.
            auto* grid = qobject_cast<KV61RT::TfrmPage_Grid*>(tree->TreeInfo().Items[0].Items[0].Frame);
            ASSERT_NE(grid, nullptr);
            EXPECT_EQ(grid->grd()->DisplayText(1, 1), "100");
            EXPECT_FALSE(grid->IsReadOnly());
        }
        // The window must go before the next round, which needs one opened with its own stored
        // setting.
        delete Window.data();
    }

    ASSERT_NE(Open(), nullptr);
    // The record is filled even for a root that is refused: "Nope" returns false, yet comes back
    // read-only and with the caption "?".
    struct TRoot
    {
        const char* Root;
        bool Accepted, ReadOnly;
    } roots[] = {{"Meas", true, true},
                 {"DevInfo", true, true},
                 {"Settings", true, false},
                 {"UserInfo", true, false},
                 {"Nope", false, true}};
    for (const TRoot& r : roots) {
        SCOPED_TRACE(r.Root);
        // A new record in each round, so no value from the root before can satisfy the checks.
        KV61RT::TConfigStringRec rec;
        EXPECT_EQ(Window->GetConfigStrings(rec, QString::fromLatin1(r.Root)), r.Accepted);
        EXPECT_EQ(rec.IsReadOnly, r.ReadOnly);
        EXPECT_EQ(rec.NodeCaption, "?");
    }
    // The measuring flag outweighs the cluster name: MapSetingsB_UST gives a measuring grid with
    // the flag and the grid with top buttons without it. With the flag off, the cluster name
    // decides.
    struct TKind
    {
        const char* Cluster;
        bool Meas;
        const QMetaObject* Class;
    } kinds[] = {{"MapSetingsB_UST", true, &KV61RT::TfrmPage_MeasGrid::staticMetaObject},
                 {"MapRamAIRx_vrIOAI_RX", false, &KV61RT::TfrmPage_MeasGrid::staticMetaObject},
                 {"MapSInfo_ERInfo", false, &KV61RT::TfrmPage_GridsUserInfo::staticMetaObject},
                 {"MapSetingsB_UserInfo", false, &KV61RT::TfrmPage_GridsUserInfo::staticMetaObject},
                 {"MapSetingsB_UST", false, &KV61RT::TfrmPage_GridsWithTopBtn::staticMetaObject}};
    for (const TKind& k : kinds) {
        SCOPED_TRACE(k.Cluster);
        KV61RT::TfrmPage_GridsWithTopBtn* grid =
            Window->CreateGridsWithTopBtn(QString::fromLatin1(k.Cluster), k.Meas);
        // Comparing meta objects demands the exact class. A qobject_cast would also accept a
        // derived one, and the special grids all come back through the common base pointer.
        EXPECT_EQ(grid->metaObject(), k.Class);
        EXPECT_EQ(grid->MainClusterName(), QString::fromLatin1(k.Cluster));
        // No parent was given to the grid, so the test deletes it.
        delete grid;
    }
}

TEST_F(KV61RTTrees, DesignedSettingsTreeExpandsGroupsAndVariables)
{
    // Set before opening, this makes the settings page come from a designed text. Its grids are
    // then named by position instead of by "grd_MTZ".
    DevStorage("Settings\\LoadFrame", 1);
    ASSERT_NE(Open(), nullptr);
    TForm host;
    auto* page = new TPanel(&host);
    page->SetParent(&host);
    page->SetName(QStringLiteral("tsSettings"));
    Demo()->CreateSettingsFrame(page);
    auto* tree = page->findChild<KV61RT::TfrmTreeBig*>(QStringLiteral("frmTreeBig_tsSettings"));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(TopNodes(tree), QStringList({"Группа 1", "Группа 2"}));
    // The positions count from 0: tsSettings_1_0 is the first grid of the second group.
    auto* stages = tree->findChild<KV61RT::TfrmPage_GridsWithTopBtn*>(QStringLiteral("tsSettings_1_0"));
    auto* counter = tree->findChild<KV61RT::TfrmPage_GridsWithTopBtn*>(QStringLiteral("tsSettings_0_1"));
    ASSERT_NE(stages, nullptr);
    ASSERT_NE(counter, nullptr);
    // Group 2's stages: "$G_@STG" became "ToAI_Ix_GRP2_MTZ{4}", three rows each.
    ASSERT_EQ(stages->grd()->ColCount(), 5);
    KV61RT::TRegWithData* mode = stages->CellReg(1, 1);
    ASSERT_NE(mode, nullptr);
    // Group 2 starts at 258 + 20 = 278, and its first stage begins with the mode.
    EXPECT_EQ(mode->RegInfo()->Offset(), 278);
    // The largest value that fits in two unsigned bytes, shown without a sign.
    EXPECT_EQ(counter->grd()->DisplayText(1, 1), "65535");

    const int before = Window->NotSaveCount();
    // Editing the cell alone is not the end of the change: the Apply button follows, and the two
    // together must raise the count of unsaved changes by one. The count is compared with its
    // earlier value, so the starting value does not matter.
    ASSERT_TRUE(stages->grd()->EditCellText(1, 3, "20"));
    stages->btnApply->Click();
    EXPECT_EQ(Window->NotSaveCount(), before + 1);
}

TEST_F(KV61RTTrees, BuiltInPagesAndTheFramesOfOtherUnits)
{
    ASSERT_NE(Open(), nullptr);

    ClickTab(2);
    EXPECT_NE(Tab("tsInfo")->findChild<KV61RT::TKV61RT_HWSysInfo*>(), nullptr);

    ClickTab(6);
    ASSERT_NE(Window->MeasView(), nullptr);
    EXPECT_TRUE(Window->MeasViewReady());
    EXPECT_TRUE(Tab("tsMeas")->isAncestorOf(Window->MeasView()));

    TForm host;
    auto* fails = new TPanel(&host);
    fails->SetParent(&host);
    fails->SetName(QStringLiteral("tsLogFails"));
    TWinControl* log = Window->CreateFailsLogFrame(fails);
    ASSERT_NE(qobject_cast<KV61RT::TfrmKV61RT_LogFails*>(log), nullptr);
    // The log frame goes straight into the page it is given, unlike the switch resource frame
    // below.
    EXPECT_EQ(log->Parent(), fails);
    auto* switchPage = new TPanel(&host);
    switchPage->SetParent(&host);
    auto* box = new TGroupBox(&host);
    box->SetParent(switchPage);
    // The name decides the place: the frame looks for this group box inside the page and settles
    // in it rather than in the page itself. The box has the host as owner but the page as parent.
    box->SetName(QStringLiteral("gbxSwitchRes"));
    TWinControl* resource = Window->CreateSwitchResFrame(switchPage);
    ASSERT_NE(qobject_cast<KV61RT::TfrmSwitchRes*>(resource), nullptr);
    EXPECT_EQ(resource->Parent(), box);

    // The monitor's remote-control window gets the remote-control page.
    ClickTab(5);
    ASSERT_NE(Window->RCParent(), nullptr);
    ASSERT_NE(qobject_cast<KV61RT::TfrmRemCont*>(Window->RemoteControl()), nullptr);
    // The page may sit several levels below the window, so ancestry is checked and not the direct
    // parent.
    EXPECT_TRUE(Window->RCParent()->isAncestorOf(Window->RemoteControl()));
}

TEST_F(KV61RTTrees, MonitorTabPlacesItsStatusWindows)
{
    ASSERT_NE(Open(), nullptr);
    ClickTab(5);
    KV61RT::TfrmMeasStatus* monitor = Window->Monitor();
    ASSERT_NE(monitor, nullptr);
    // Places used when nothing is stored. Without stored captions, each window shows its own key.
    struct TPanelCase
    {
        const char* Name;
        const char* Caption;
        int Left, Top;
    } panels[] = {{"Monitor_DI", "DI", 10, 10}, {"Monitor_KL", "KL", 220, 10}, {"Monitor_RC", "RC", 10, 120}};
    for (const TPanelCase& p : panels) {
        SCOPED_TRACE(p.Name);
        auto* panel = monitor->findChild<TFormPanel*>(QString::fromLatin1(p.Name));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->Frame()->pnlTop->Caption(), QString::fromLatin1(p.Caption));
        EXPECT_EQ(panel->Left(), p.Left);
        EXPECT_EQ(panel->Top(), p.Top);
    }
    EXPECT_EQ(Window->RCParent(), monitor->findChild<TFormPanel*>("Monitor_RC"));
    TWinControl* diagram = Window->DiagPanel();
    ASSERT_NE(diagram, nullptr);
    EXPECT_GE(diagram->Width(), 600);
    EXPECT_GE(diagram->Height(), 400);
    // The diagram window is made along with the others but stays hidden at first; only its size
    // has a lower limit.
    EXPECT_FALSE(diagram->Visible());
    EXPECT_EQ(qobject_cast<TFormPanel*>(diagram)->Frame()->pnlTop->Caption(), "Diagram");
    for (const char* key : {"DI", "KL", "RC", "MD"})
        EXPECT_NE(monitor->ButtonByKey(QString::fromLatin1(key)), nullptr) << key;
    // A second fill leaves the tab as it is.
    const int count = int(monitor->findChildren<TFormPanel*>().size());
    // Called directly, since clicking the current tab again would not reach it. The count of
    // windows must stay the same, and so must the monitor object.
    Window->FillMonitorTab();
    EXPECT_EQ(Window->Monitor(), monitor);
    EXPECT_EQ(int(monitor->findChildren<TFormPanel*>().size()), count);

    // A refresh on the monitor ends the busy state when the states are in; one the state monitor
    // refuses (a read still runs) ends it at once.
    Window->AssignBusyState(true);
    Window->RefreshMonitorEvent();
    // Still busy, because the states asked for have not arrived yet: nothing between the two calls
    // lets events run.
    EXPECT_TRUE(Window->IsBusy());
    Window->RefreshMonitorEvent();
    EXPECT_FALSE(Window->IsBusy());
    // No third refresh is made. The read that is still running ends this new busy state when its
    // states arrive, for which the wait allows up to 2000 ms.
    Window->AssignBusyState(true);
    EXPECT_TRUE(SpinUntil([&] { return !Window->IsBusy(); }, 2000));
}

TEST_F(KV61RTTrees, ADiagramThatCannotStartIsSwitchedOffForTheDevice)
{
    // Without loaded data the diagram cannot start, which is the condition this test needs.
    DevStorage("Meas\\LoadData", 0);
    ASSERT_NE(Open(), nullptr);
    ClickTab(5);
    ASSERT_NE(Window->Monitor(), nullptr);
    EXPECT_EQ(Window->DiagPanel(), nullptr);
    // The refusal is kept in the device's storage, not just in the window, while the other status
    // windows are still built.
    EXPECT_EQ(DevStored("Meas\\NoDiagPanel"), "1");
    EXPECT_NE(Window->Monitor()->findChild<TFormPanel*>("Monitor_DI"), nullptr);
}

TEST_F(KV61RTTrees, MonitorCaptionsAndStoredPlaces)
{
    // Each line pairs a window key with its caption: "DI=" names the window Monitor_DI.
    GlobalStorage("DevInfo\\Monitor.Ru", "DI=Входы\r\nKL=Реле");
    // After the key come the left and top positions, 300 and 200, in place of the default 220 and
    // 10.
    DevStorage("MainForm\\ChildFormPos", "KL=300,200,500,300");
    ASSERT_NE(Open(), nullptr);
    ClickTab(5);
    KV61RT::TfrmMeasStatus* monitor = Window->Monitor();
    ASSERT_NE(monitor, nullptr);
    auto* di = monitor->findChild<TFormPanel*>("Monitor_DI");
    auto* kl = monitor->findChild<TFormPanel*>("Monitor_KL");
    ASSERT_NE(di, nullptr);
    ASSERT_NE(kl, nullptr);
    EXPECT_EQ(di->Frame()->pnlTop->Caption(), "Входы");
    EXPECT_EQ(kl->Frame()->pnlTop->Caption(), "Реле");
    EXPECT_EQ(kl->Left(), 300);
    EXPECT_EQ(kl->Top(), 200);
    // A stored place moves the window but does not show it.
    EXPECT_FALSE(kl->Visible());
}

TEST_F(KV61RTTrees, UserInformationSaveReportsItsOwnMessage)
{
    ASSERT_NE(Open(), nullptr);
    TForm host;
    KV61RT::TfrmPage_GridsWithTopBtn* grid = Window->CreateGridsWithTopBtn("MapSetingsB_UserInfo", false);
    grid->SetParent(&host);
    // The row list is a local that must live through the load call; its two names pick the rows
    // below the parent "Dev".
    TStringList rows;
    rows.Add("STATION_C");
    rows.Add("LINK_C");
    grid->LoadByParentMaskAndChildren("Dev", &rows, false);
    ASSERT_TRUE(grid->grd()->EditCellText(1, 1, "ПС-220"));
    // Takes the edited cell over into the data before saving, so the save has a change to write.
    grid->ApplyChange();
    // Keeps the bytes from before the save. User information lies outside the settings checksum,
    // so saving it must leave this cluster untouched.
    const QByteArray crcBefore = Window->Map()->FindCluster("MapSetingsB_UstCRC16")->Data()->Bytes();
    grid->btnSave->Click();
    EXPECT_EQ(LastCaption(), "Запись польз. информации");
    EXPECT_EQ(LastBox(), "Польз. информация сохранена в базу данных");
    EXPECT_EQ(Window->Map()->FindCluster("MapSetingsB_UstCRC16")->Data()->Bytes(), crcBefore);
}

TEST_F(KV61RTTrees, ServicesOnTheGridInFocus)
{
    ASSERT_NE(Open(), nullptr);
    // Without a grid page.
    Window->GetRegNames({"[MapSetingsB_UST]", "ToAI_Base_Iset=$0064"}, "x.set");
    EXPECT_EQ(LastBox(), "GetRegNames: Failed to find active grid control");
    // With no grid in focus the service fails softly: it returns false and shows a box instead of
    // the viewer.
    EXPECT_FALSE(Window->ShowStepDownStructure());
    EXPECT_EQ(LastBox(), "Failed to Show StepDown Structure");
    EXPECT_EQ(LastCaption(), "ShowStepDownStructure");
    Window->GetRawData();
    EXPECT_EQ(LastBox(), "Raw data not found");

    TWinControl* tab = ServiceTab();
    ASSERT_NE(tab, nullptr);
    // Filling the empty reserve tab gives the window an active grid. The first page, group 1, is
    // the one in focus.
    Demo()->CreateSettingsFrame(tab);
    KV61RT::TfrmPage_Grid* grid = Window->GetActiveGridControl();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->objectName(), "tsReserve_grd_MTZ1");
    int offset = 0, size = 0;
    ASSERT_NE(Window->GetPageOffsetAndSize(offset, size), nullptr);
    EXPECT_EQ(offset, 258);
    // The page covers its whole group: from 258 up to, but not including, 278, where group 2
    // begins.
    EXPECT_EQ(size, 20);
    EXPECT_EQ(Window->Auto_Detect_CRC_Type(), 1);

    grid->grd()->SetCol(1);
    // Column 1, row 2 is the setting of stage 1 in group 1, the register at offset 259.
    grid->grd()->SetRow(2);
    Window->GetRawData();
    auto [caption, text] = Viewer();
    EXPECT_EQ(caption, "Get Raw Data");
    EXPECT_TRUE(text.startsWith("RegName = MapSetingsB_UST\\ToAI_Ix_GRP1_MTZ1_Ust")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nCaptionName = ")) << text.toStdString();
    // The two bytes appear in the same order as in the settings text "$0C80" used further down.
    EXPECT_TRUE(text.contains("\nValue = $0C $80")) << text.toStdString();

    EXPECT_TRUE(Window->ShowStepDownStructure());
    // The names are assigned again from a new read, as the pair above holds a copy of the earlier
    // text.
    std::tie(caption, text) = Viewer();
    EXPECT_EQ(caption, "Show StepDown Structure");
    // The chain runs from the main form on the first line down to the grid in focus on the last.
    EXPECT_TRUE(text.trimmed().endsWith("tsReserve_grd_MTZ1: KV61RT::TfrmPage_GridsWithTopBtn"))
        << text.toStdString();
    EXPECT_TRUE(text.startsWith("KV61RT_MainForm: ")) << text.toStdString();

    // Only the section of the active page's cluster is used, so the entries under [DevInfo] and
    // [MapSetingsB_UstCRC16] drop out. Each remaining name is shown as offset[size], so the
    // setting at 258 + 1 with two bytes reads 259[2]. The values in the list do not appear.
    EXPECT_TRUE(Window->GetRegNames({"[DevInfo]", "Ident=RT", "[MapSetingsB_UST]", "ToAI_Base_Iset=$0064",
                                     "ToAI_Ix_GRP1_MTZ1_Ust=$0C80", "[MapSetingsB_UstCRC16]", "Byte1=$00"},
                                    "x.set"));
    std::tie(caption, text) = Viewer();
    EXPECT_EQ(caption, "RegNames from List: x.set");
    EXPECT_EQ(text.split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts),
              QStringList({"ToAI_Base_Iset=0[2]", "ToAI_Ix_GRP1_MTZ1_Ust=259[2]"}));

    Window->Show_CRC_Value();
    std::tie(caption, text) = Viewer();
    EXPECT_EQ(caption, "Show CRC Value - Full");
    // Only the form is checked, two hex bytes for each checksum, so the test does not depend on
    // their values or on whether they agree.
    EXPECT_TRUE(
        QRegularExpression("^MemCRC: [0-9A-F]{2} [0-9A-F]{2} \\| RealCRC: [0-9A-F]{2} [0-9A-F]{2}\\s*$")
            .match(text)
            .hasMatch())
        << text.toStdString();

    // The line colour: stored in the global database and used by the grid at once.
    Window->SetColorRunner([](TColor& C) {
        // Stands in for the colour dialog: the reference carries the chosen colour out, and true
        // means it was accepted.
        C = TColor(0x00FF00);
        return true;
    });
    Window->SetSelectedLineColor();
    // Stored as a decimal text: 0x00FF00 becomes "65280".
    EXPECT_EQ(GlobalStored("Grids\\SelectLineColor"), QString::number(0x00FF00));
    EXPECT_EQ(grid->SelectLineColor(), TColor(0x00FF00));

    // The spread behind the gate: the stage's time delay over the row.
    grid->grd()->SetCol(1);
    grid->grd()->SetRow(3);
    Window->MenuItem("mnuSpreadValue")->Click();
    // Column 4 is the last stage, so the value has reached the end of the row.
    EXPECT_EQ(grid->grd()->DisplayText(4, 3), "10");

    // Ctrl+Right spreads without the gate: the stage's mode over the row.
    grid->grd()->SetCol(1);
    grid->grd()->SetRow(1);
    // The signal is emitted directly, so the test needs neither a real key press nor keyboard
    // focus.
    for (QShortcut* s : Window->findChildren<QShortcut*>())
        if (s->key() == QKeySequence(Qt::CTRL | Qt::Key_Right)) emit s->activated();
    EXPECT_EQ(grid->grd()->DisplayText(3, 1), "Отключение");

    // The clock in emulation only says so.
    const size_t boxes = Boxes->Requests().size();
    Window->MenuItem("mnuSetClock")->Click();
    // Exactly one box more: the command shows its message and asks nothing else.
    EXPECT_EQ(Boxes->Requests().size(), boxes + 1);
}

TEST_F(KV61RTTrees, CaptionCollectionFiltersWhatNeedsNoTranslation)
{
    ASSERT_NE(Open(), nullptr);
    TWinControl* tab = ServiceTab();
    // One label for each outcome. "123" has nothing to translate, while "Список" does, so lstSpec
    // can only be dropped because of its name.
    for (const auto& [name, caption] : {std::pair<const char*, const char*>{"lblUst", "Уставка"},
                                        {"lblNumber", "123"},
                                        {"lstSpec", "Список"}}) {
        auto* label = new TLabel(Window);
        label->SetParent(tab);
        label->SetName(QString::fromLatin1(name));
        label->SetCaption(QString::fromUtf8(caption));
    }
    auto* broken = new TLabel(Window);
    broken->SetParent(tab);
    broken->SetName("lblTwoLines");
    // A real line break in the caption must come out as a backslash and "n". Otherwise one item
    // would take two lines and the item count in the title would not match.
    broken->SetCaption("Первая\nвторая");
    // Both collecting services must filter alike; they differ here only in the title.
    for (bool components : {true, false}) {
        SCOPED_TRACE(components);
        if (components)
            Window->CollectComponentCaptions(true);
        else
            Window->CollectControlCaptions();
        auto [caption, text] = Viewer();
        const QStringList lines = text.split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
        EXPECT_EQ(caption, QString(components ? "CollectComponentCaptions: ItemCount = "
                                              : "CollectControlCaptions: ItemCount = ") +
                               QString::number(lines.size()));
        EXPECT_EQ(lines.filter(QRegularExpression("^lblUst;")).size(), 1) << text.toStdString();
        EXPECT_TRUE(lines.filter(QRegularExpression("^lblNumber;")).isEmpty());
        EXPECT_TRUE(lines.filter(QRegularExpression("^lstSpec;")).isEmpty());
        EXPECT_TRUE(text.contains("Первая\\nвторая")) << text.toStdString();
    }
    // The menu's variant keeps everything, with its own columns.
    Window->CollectComponentCaptions(false);
    auto [caption, text] = Viewer();
    EXPECT_TRUE(caption.startsWith("CollectControlCaptions: ItemCount = "));
    // A name counts only at the start of a line, so one that occurs inside another entry does not
    // pass.
    for (const char* name : {"lblUst;", "lblNumber;", "lstSpec;"})
        EXPECT_TRUE(text.contains(QString("\n") + name) || text.startsWith(name)) << name;
}

TEST_F(KV61RTTrees, DialogsNamesOnlyLoadAndSensorStates)
{
    ASSERT_NE(Open(), nullptr);
    Demo()->CreateSettingsFrame(ServiceTab());
    ASSERT_NE(Window->GetActiveGridControl(), nullptr);

    // The answer is prepared before the click, because a modal dialog keeps the click from
    // returning until it is closed.
    WhenModal<KV61RT::TKV61RT_TextViewer>([](KV61RT::TKV61RT_TextViewer* v) {
        QStringList lines = v->meTextViewer->Lines()->Text().split("\n", Qt::SkipEmptyParts);
        // Changing a single line is enough. Line breaks are put back by the join, so the other
        // captions keep their places.
        lines[0] = "Режим работы ступени";
        v->meTextViewer->Lines()->SetText(lines.join("\n"));
        v->SetModalResult(mrOk);
    });
    Window->MenuItem("mnuEditGridCaptions")->Click();
    // The count must start with 1 to 9, so "0 captions were changed" fails. The exact number is
    // left open, as one caption may serve several registers.
    EXPECT_TRUE(QRegularExpression("^[1-9][0-9]* captions were changed$").match(LastBox()).hasMatch())
        << LastBox().toStdString();

    bool treeShown = false;
    WhenModal<KV61RT::TKV61RT_Lib_DBTree>([&treeShown](KV61RT::TKV61RT_Lib_DBTree* d) {
        treeShown = true;
        d->SetModalResult(mrCancel);
    });
    Window->MenuItem("mnuShowDBTree")->Click();
    // Proves that the dialog really appeared; without the flag, a menu item that does nothing
    // would pass.
    EXPECT_TRUE(treeShown);

    // The names-only load: the page's cluster section as register places.
    const QString file = ProgFile("names.set");
    {
        // The inner block closes the file at its end, so all its text is on disk before the window
        // reads it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[DevInfo]\r\nIdent=RT-DEMO-MODEL-1\r\n\r\n[MapSetingsB_UST]\r\nToAI_Ix_GRP2_MTZ1_T=$0A\r\n"
                "ToAI_Ix_GRP1_MTZ1_Ust=$0C80\r\n");
    }
    // With true, the file is only listed as register places. The list keeps the order of the file,
    // so 281 = 258 + 20 + 3 comes before 259.
    Window->LoadSettingsFromNamedFile(file, true);
    auto [caption, text] = Viewer();
    EXPECT_EQ(caption, "RegNames from List: " + file);
    EXPECT_EQ(text.split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts),
              QStringList({"ToAI_Ix_GRP2_MTZ1_T=281[1]", "ToAI_Ix_GRP1_MTZ1_Ust=259[2]"}));

    // Removes the list of names, so the text checked next can come only from the sensor states.
    CloseViewer();
    Window->MenuItem("mnuShowSensorStates")->Click();
    // The states are read in the background, so the viewer appears some time after the click.
    ASSERT_TRUE(SpinUntil([] { return Viewer().first == "Show Sensor States"; }, 2000));
    EXPECT_FALSE(Viewer().second.trimmed().isEmpty());
}

// With Ctrl, "Show Sensor States..." asks for a status page again and again, reading the states for each
// choice, until the question is cancelled.
TEST_F(KV61RTTrees, SensorStatesWithCtrlLoopsOverStatusPagesUntilCancelled)
{
    ASSERT_NE(Open(), nullptr);
    QStringList offered;
    int asked = 0;
    // A std::function, because the handler has to name itself to be set again for the next
    // question.
    std::function<void(TfmSelectItem*)> answer = [&](TfmSelectItem* d) {
        offered << d->ContainerItems()->Text().trimmed();
        // The first question takes item 0, the second item 1, and the third is cancelled, which
        // makes three questions in all.
        if (++asked > 2) {
            d->bbCancel->Click();
            return;
        }
        d->SetContainerItemIndex(asked - 1);
        d->bbOk->Click();
        // A handler serves one dialog, so it is set again after each choice; after the cancel none
        // is left waiting.
        WhenModal<TfmSelectItem>(answer);
    };
    WhenModal<TfmSelectItem>(answer);
    HoldCtrl = true;
    Window->MenuItem("mnuShowSensorStates")->Click();
    // Released at once, so no later command sees Ctrl as held.
    HoldCtrl = false;
    EXPECT_EQ(asked, 3);
    ASSERT_EQ(offered.size(), 3);
    for (const QString& items : offered)
        EXPECT_EQ(items.split(QRegularExpression("\\r?\\n")), QStringList({"[000]: DI_Mon|201", "[001]: KL_Mon|202", "[002]: RC_Mon|203"}));
    // The second choice was item 1, "KL_Mon|202". Cancelling the third question does not clear it.
    EXPECT_EQ(Window->StatusFormKey(), "FormKey=202") << "the last choice is kept";
    ASSERT_NE(Window->StateMon(), nullptr);
    EXPECT_TRUE(Viewer().first.isEmpty()) << "the loop shows no state list";
}

TEST_F(KV61RTTrees, ReadPropertiesAsksThePageFrame)
{
    ASSERT_NE(Open(), nullptr);
    TWinControl* tab = ServiceTab();
    auto* frame = new KV61RTTreesPropsFrame(Window);
    // The reserve tab is empty, so this frame is the only page frame the command can find there.
    frame->SetParent(tab);
    Window->MenuItem("mnuReadProperties")->Click();
    EXPECT_EQ(frame->Reads, 1);
}

TEST_F(KV61RTTrees, ActiveControlInfoNamesTheLinkIdentifier)
{
    ASSERT_NE(Open(), nullptr);
    // A control can hold the keyboard focus only in a shown and active window.
    Window->Show();
    Window->activateWindow();
    auto* number = Tab("tsSettings")->findChild<QWidget*>("numIset");
    ASSERT_NE(number, nullptr);
    // Activation may take effect later, so both requests are repeated until they do. The focus may
    // land on an inner editor of the control, which counts as well.
    SpinUntil(
        [&] {
            Window->activateWindow();
            number->setFocus();
            return QApplication::focusWidget() == number || number->isAncestorOf(QApplication::focusWidget());
        },
        2000);
    Window->GetRawData();
    auto [caption, text] = Viewer();
    EXPECT_EQ(caption, "Active Control Info");
    // With no grid in focus but a linked control, the service describes that control. The
    // identifier has eight hex digits: $00000051 is 81.
    EXPECT_EQ(text.trimmed(), "Name=numIset ; LinkID=$00000051");
}

#include "KV61RTTreesTest.moc"
