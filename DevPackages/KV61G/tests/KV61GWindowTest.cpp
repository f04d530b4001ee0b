// The KV61G device window in emulation: start-up, pages from the model's tree tables and from the
// database, page properties, information pages, the tool bar and the descriptor.

#include "KV61GWindowFixture.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "JvPageList.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RT/RemoteControl.h"
#include "Menus.h"
#include "TJclCounter.h"
#include "uSplashForm.h"
#include "uTwoPanels.h"

#include <utility>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QRegularExpression>
#include <QToolBar>

namespace {

using KV61G::TfrmPage_Grid;
using KV61G::TfrmTreeBig;

// The node texts of a tree frame, a tab per level.
QStringList KV61GTreeLines(const TfrmTreeBig* Tree)
{
    // Only the line breaks are split off, so the leading tabs that show a node's level stay in the
    // text. A null tree gives an empty list, and a missing frame then shows as a text mismatch
    // instead of a crash.
    return Tree ? Tree->GetTreeText().split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts)
                : QStringList();
}

QStringList KV61GGridTexts(const TfrmPage_Grid* Grid)
{
    // Row 0 is the header, so the tests read data from index 1 on. A null grid ends the loop at
    // once and returns no rows, which is why callers check the size before they index.
    QStringList rows;
    for (int r = 0; Grid && r < Grid->grd()->RowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < Grid->grd()->ColCount(); ++c)
            cells << Grid->grd()->DisplayText(c, r);
        rows << cells.join(u'|');
    }
    return rows;
}

} // namespace

TEST_F(KV61GWindowFixture, EmulatedStartReadsTheSixAreasOnceAndBuildsEveryPage)
{
    KV61GDemo::TKV61G_TestForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Boxes->Requests().empty());
    EXPECT_EQ(w->CreateFramesCalls, 1);
    EXPECT_TRUE(w->Loaded());
    // The sum of the area values 2 + 8 + 1 + 32 + 16 + 64, the same total the progress test sees
    // reached step by step.
    EXPECT_EQ(w->CompareFlags(), 123);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Устройство KV61G-TEST - (Эмуляция)"));
    EXPECT_EQ(KV61RT::MaxBufSize(), 240);

    // The channel layout of the model's storage.
    ASSERT_EQ(w->ChannelVars(), &w->Channels);
    // Four channels of one 16-bit sample each make 2 * 4 = 8 bytes. This must hold before the four
    // coefficients below are read through the bare pointer.
    ASSERT_EQ(w->Channels.GetAIPointSize(), 8);
    const double* coefs = w->Channels.GetScaleCoefs();
    ASSERT_NE(coefs, nullptr);
    EXPECT_EQ((std::vector<double>(coefs, coefs + 4)), (std::vector<double>{0.5, 0.5, 0.5, 0.1}));

    // Settings: two groups, a grid per group over both stages.
    auto* settings = Find<TfrmTreeBig>("frmTreeBig_pSettings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->TreeInfo().Caption, QStringLiteral("Уставки"));
    EXPECT_EQ(settings->TreeInfo().Description, QStringLiteral("Уставки устройства"));
    // The caption is the part after the bar in the model's "MTZ|MT3" entry, and its count of 2
    // repeats the node under both groups.
    EXPECT_EQ(KV61GTreeLines(settings), QStringList({"Группа 1", "\tMT3", "Группа 2", "\tMT3"}));
    for (int g : {1, 2}) {
        // Pages from the tree tables are named by tab, "_grd_", entry key and group number.
        // Entries without groups end in 0, as pConfig_grd_KT0 does below.
        auto* grid = Find<TfrmPage_Grid>(QStringLiteral("pSettings_grd_MTZ%1").arg(g));
        ASSERT_NE(grid, nullptr) << g;
        EXPECT_EQ(grid->property("GroupIndex").toInt(), g);
        // One caption column and one column per stage, so column 1 must hold MTZ1 registers and
        // column 2 MTZ2 registers.
        ASSERT_EQ(grid->grd()->ColCount(), 3);
        EXPECT_EQ(grid->CellReg(1, 1)->RegInfo()->FullPath(),
                  QStringLiteral("ToAI_Ix_GRP%1_MTZ1_Ust").arg(g));
        EXPECT_EQ(grid->CellReg(2, 1)->RegInfo()->FullPath(),
                  QStringLiteral("ToAI_Ix_GRP%1_MTZ2_Ust").arg(g));
    }
    const QStringList firstGroup = KV61GGridTexts(Find<TfrmPage_Grid>("pSettings_grd_MTZ1"));
    ASSERT_GE(firstGroup.size(), 3);
    // Only the ends of the rows are compared: the two stage values are fixed here, the parameter
    // caption in column 0 is not.
    EXPECT_TRUE(firstGroup[1].endsWith("|5.00|7.50")) << firstGroup[1].toStdString();
    EXPECT_TRUE(firstGroup[2].endsWith("|0.30|0.50")) << firstGroup[2].toStdString();

    // Configuration with the ratios and the group control; measurements read-only.
    auto* config = Find<TfrmTreeBig>("frmTreeBig_pConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->TreeInfo().Caption, QStringLiteral("Конфиг."));
    EXPECT_NE(Find<TfrmPage_Grid>("pConfig_grd_KT0"), nullptr);
    EXPECT_NE(Find<TfrmPage_Grid>("pConfig_grd_SetGroup0"), nullptr);
    auto* meas = Find<KV61G::TfrmPage_MeasGrid>("pMeas_grd_PhV_phs_0");
    ASSERT_NE(meas, nullptr);
    EXPECT_TRUE(meas->IsReadOnly());
    EXPECT_EQ(Find<TfrmTreeBig>("frmTreeBig_pMeas")->TreeInfo().Caption, QStringLiteral("Измерения"));
    // Columns 1 to 3 of the first data row are the phases, in the order of the "A,B,C" list in the
    // model's entry.
    EXPECT_EQ((QStringList{meas->grd()->DisplayText(1, 1), meas->grd()->DisplayText(2, 1),
                           meas->grd()->DisplayText(3, 1)}),
              QStringList({"57.7", "57.8", "57.6"}));

    // The log factories ran once each.
    EXPECT_EQ(w->LogFactoryCalls, 4);
    EXPECT_NE(Find<QObject>("lblEvents"), nullptr);

    // Complete: the loading time in the status bar, no splash window, the main menu usable.
    EXPECT_FALSE(w->StatusBar()->Panel(1)->Text().isEmpty());
    EXPECT_EQ(SplashForm(), nullptr);
    EXPECT_TRUE(w->MenuItem("mnuFile")->Enabled());
}

TEST_F(KV61GWindowFixture, EmulatedAreasReportTheirKeysThenEveryPageStep)
{
    MakeDescriptor();
    KV61RT::TKV61RT_Dev* dev = Descriptor->FindDevObjByDevInfo(Descriptor->CreateDevInfo(0));
    ASSERT_NE(dev, nullptr);
    KV61GDemo::TKV61G_TestForm form;
    QList<int> progress;
    // The hook has to be in place before Init, because the first value, -123, is reported while
    // Init runs.
    form.OnProgress = [&progress](int V) { progress << V; };
    form.Init(dev);
    // The sums after UST (2), its CRC (8), the information (1), the other data (32), the state (16) and
    // the user information (64); then the pages from 0 to 1200.
    EXPECT_EQ(progress, QList<int>({-123, 2,   10,  11,  43,  59,  123, -1200, 100,  200,
                                    300,  400, 500, 600, 700, 800, 900, 1000,  1100, 1200}));
    EXPECT_EQ(form.CreateFramesCalls, 1);
}

TEST_F(KV61GWindowFixture, WithoutADeviceOrAnAreaTheWindowStaysWithoutPages)
{
    MakeDescriptor();
    KV61GDemo::TKV61G_TestForm form;
    try {
        form.Init(nullptr);
        // FAIL() records a fatal failure and returns from the test, so a run that raises nothing
        // cannot pass by skipping the catch.
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Device is not Assigned"));
    }

    // A model without the state area never completes its start.
    ExecModel("DELETE FROM tblAdresMap WHERE Name = 'GlobalState';");
    KV61GDemo::TKV61G_TestForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    // The pages are built only after the start has completed, so here CreateFrames is not even
    // entered and no settings frame can be found.
    EXPECT_EQ(w->CreateFramesCalls, 0);
    EXPECT_FALSE(w->Loaded());
    EXPECT_EQ(Find<TfrmTreeBig>("frmTreeBig_pSettings"), nullptr);
}

TEST_F(KV61GWindowFixture, AFailingPageStopsTheConstructionAndLeavesAUsableWindow)
{
    // The log tab needs the log area's description.
    ExecModel("DELETE FROM tblAdresMap WHERE Name = 'MapLogs';");
    KV61GDemo::TKV61G_TestForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    // The error ends in one message box and the window is still returned. The assertion on the
    // count protects the index in the next line.
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_EQ(Boxes->Requests()[0].Text, QStringLiteral("Failed to get address for Cluster: MapLogs"));
    EXPECT_FALSE(w->Loaded());
    // Pages built before the failing one stay in place. The failure comes ahead of the first log
    // factory, so its counter remains 0.
    EXPECT_NE(Find<TfrmTreeBig>("frmTreeBig_pSettings"), nullptr);
    EXPECT_EQ(w->LogFactoryCalls, 0);
    EXPECT_TRUE(w->MenuItem("mnuFile")->Enabled());
}

TEST_F(KV61GWindowFixture, BadChannelValueStopsTheWindow)
{
    // The first line converts and is stored as 0.5; the second is cut at "=" into the name "Ix"
    // and the text "abc", the two parts the message must quote.
    DevStorage("OscilPage\\Channels", "Ia=0.5\r\nIx=abc");
    MakeDescriptor();
    QObject* info = Descriptor->CreateDevInfo(0);
    try {
        // The form is created directly through the descriptor, so the conversion error raised
        // while the channels are filled arrives in this catch.
        Descriptor->CreateDevForm(nullptr, info);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Failed to convert value 'abc' of Ix"));
    }
    // A window whose creation failed must not be left registered as the descriptor's child.
    EXPECT_EQ(Descriptor->KV61GChild(), nullptr);
}

TEST_F(KV61GWindowFixture, ProgressIsThrottledExceptForStartsAndResets)
{
    KV61GDemo::TKV61G_TestForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    std::int64_t now = 0;
    // The counter reads the local variable instead of real time, so the loop can move the clock
    // without waiting.
    w->Counter()->SetClock([&now] { return now; });
    w->Counter()->Start();
    // At 0 ms, -200 sets the maximum to 200 and the position to 0. The 50 at 20 ms comes too soon
    // and is dropped, the 60 at 60 ms is shown, and the 0 at 70 ms takes effect although only 10
    // ms have passed since.
    const struct
    {
        int AtMs;
        int Value;
        int Max;
        int Position;
    } steps[] = {{0, -200, 200, 0}, {20, 50, 200, 0}, {60, 60, 200, 60}, {70, 0, 200, 0}};
    for (const auto& s : steps) {
        // The clock counts in nanoseconds: 20 ms becomes 20,000,000.
        now = std::int64_t(s.AtMs) * 1000000;
        w->ClusterProgress(s.Value);
        EXPECT_EQ(w->ProgressBar()->Max(), s.Max) << s.Value;
        EXPECT_EQ(w->ProgressBar()->Position(), s.Position) << s.Value;
    }
}

TEST_F(KV61GWindowFixture, PageOptionsOfTheModelDatabase)
{
    // Disabled configuration paths compare without case; hidden tabs get no pages, not even the
    // oscillogram page of the log tab.
    DevStorage("MainForm\\DisabledConfigList", "mapsetingsb_ust\\CGroup");
    // The leading tab makes pLog a child of pgcMain, so only that tab is hidden and not the whole
    // page control.
    DevStorage("MainForm\\HiddenTabs", "pgcMain\r\n\tpLog");
    KV61GDemo::TKV61G_TestForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    QList<int> progress;
    // Hooked after the window has opened, so the list holds only the steps of the second build
    // below.
    w->OnProgress = [&progress](int V) { progress << V; };
    // The disabled path removes the group control page alone; the ratios page of the same tab has
    // to survive.
    EXPECT_EQ(Find<TfrmPage_Grid>("pConfig_grd_SetGroup0"), nullptr);
    EXPECT_NE(Find<TfrmPage_Grid>("pConfig_grd_KT0"), nullptr);
    EXPECT_FALSE(w->pLog->TabVisible());
    EXPECT_EQ(w->LogFactoryCalls, 0);

    // A parent that holds controls is left alone.
    EXPECT_EQ(w->CreateConfigFrameEx(w->pConfig, {"Config"}), nullptr);
    EXPECT_EQ(w->pConfig->findChildren<TfrmTreeBig*>().size(), 1);

    // Building again reports every step in order (the log steps skipped with their tab).
    for (auto* tab : {w->pSettings, w->pConfig, w->pUserInfo, w->pDevInfo, w->pMeas})
        qDeleteAll(tab->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    // The tabs had to be emptied first, because a parent that still holds controls gets no new
    // frame. Only direct children were deleted: each widget deletes its own descendants, so a
    // recursive list would delete some of them twice.
    w->CreateFramesDef();
    QCoreApplication::processEvents();
    // The four log steps, 600 to 900, are missing, while the later steps keep their usual values
    // and the run still ends at its maximum of 1200.
    EXPECT_EQ(progress, QList<int>({-1200, 100, 200, 300, 400, 500, 1000, 1100, 1200}));
}

TEST_F(KV61GWindowFixture, SettingsAndInformationPagesFromTheDatabase)
{
    DevStorage("Settings\\LoadFrame", 1);
    DevStorage("Settings\\TreeView", "Группа $N\r\n\tМТЗ\r\n");
    // The tabs give the nesting: group, node, stages, registers. "@MTZ{2}" yields two stage
    // columns, and Ust and T become their rows.
    DevStorage("Settings\\Items", "$N\r\n\tМТЗ\r\n\t\t@MTZ{2}\r\n\t\t\tUst\r\n\t\t\tT\r\n\t\t\t?Mode|");
    DevStorage("Settings\\ItemVars", "");
    // This defines the @MTZ name that the settings items use. For group 2 and stage 1 it leads to
    // the path ToAI_Ix_GRP2_MTZ1_Ust checked below.
    DevStorage("Global\\ItemVars", "@MTZ=$G_MTZ");
    DevStorage("UserInfo\\LoadFrame", 1);
    DevStorage("UserInfo\\TreeView", "Имена");
    DevStorage("UserInfo\\Items", "Имена\r\n\t$Root\r\n\t\tDev_STATION_C\r\n\t\tDev_LINK_C");
    KV61GDemo::TKV61G_TestForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Boxes->Requests().empty());

    auto* settings = Find<TfrmTreeBig>("frmTreeBig_pSettings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(KV61GTreeLines(settings), QStringList({"Группа 1", "\tМТЗ", "Группа 2", "\tМТЗ"}));
    // Pages from the database are named by the tab and the node captions on the way down, without
    // the "_grd_" of the tree-table pages.
    auto* second = Find<TfrmPage_Grid>(QStringLiteral("pSettings_Группа 2_МТЗ"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->property("GroupIndex").toInt(), 2);
    ASSERT_NE(second->CellReg(1, 1), nullptr);
    EXPECT_EQ(second->CellReg(1, 1)->RegInfo()->FullPath(), "ToAI_Ix_GRP2_MTZ1_Ust");
    // The mode line shows only with the hidden registers.
    EXPECT_EQ(second->grd()->RowCount(), 3);

    // Every settings register the pages show, ordered by address: the 8 of the two groups' pages and the
    // 10 of the configuration pages the window built from the tree tables.
    const auto& items = w->RegSorter().Items;
    // Two groups of two stages with two registers each give the 8 settings registers; the 10 of
    // the configuration pages make 18.
    ASSERT_EQ(items.size(), 18u);
    // The comparison is strict, so a register listed twice would fail as well as one out of order.
    // The bit number decides between bits at the same offset.
    for (std::size_t i = 1; i < items.size(); ++i)
        EXPECT_LT(std::pair(items[i - 1].Offset, items[i - 1].BitNum), std::pair(items[i].Offset, items[i].BitNum));

    // The user information from the database: the station and feeder names.
    auto* names = Find<TfrmPage_Grid>("pUserInfo_Имена");
    ASSERT_NE(names, nullptr);
    const QStringList texts = KV61GGridTexts(names);
    // The header and one row for each of the two registers listed under $Root.
    ASSERT_EQ(texts.size(), 3);
    EXPECT_TRUE(texts[1].endsWith(QStringLiteral("Подстанция 1"))) << texts[1].toStdString();
    EXPECT_TRUE(texts[2].endsWith(QStringLiteral("Фидер 3"))) << texts[2].toStdString();
}

TEST_F(KV61GWindowFixture, InformationPagesOfTheTreeTables)
{
    DevStorage("DevInfoPage\\FrameDivider", 40);
    KV61GDemo::TKV61G_TestForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    // The stored share comes with the first showing of an emulated window.
    auto* frame = Find<TTwoPanelFrame>("frmDevInfoPanels");
    ASSERT_NE(frame, nullptr);
    // 70 is the default share, still in force because the window has not been shown.
    EXPECT_EQ(frame->GetSharePos(), 70);
    w->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->GetSharePos(), 40);
    auto* user = Find<TfrmTreeBig>("frmTreeBig_pUserInfo");
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->TreeInfo().Caption, QStringLiteral("Информация об устройстве"));
    EXPECT_EQ(user->TreeInfo().Description, QStringLiteral("Инф. об устр."));
    EXPECT_EQ(KV61GTreeLines(user), QStringList({"Инф. об устр.", "\tНазв. станции", "\tНазв. присоед."}));
    const QStringList station = KV61GGridTexts(Find<TfrmPage_Grid>("pUserInfo_grd_STATION0"));
    const QStringList feeder = KV61GGridTexts(Find<TfrmPage_Grid>("pUserInfo_grd_LINK0"));
    // Each name has a page of its own here, so a grid holds the header and a single data row.
    ASSERT_EQ(station.size(), 2);
    ASSERT_EQ(feeder.size(), 2);
    EXPECT_TRUE(station[1].endsWith(QStringLiteral("Подстанция 1"))) << station[1].toStdString();
    EXPECT_TRUE(feeder[1].endsWith(QStringLiteral("Фидер 3"))) << feeder[1].toStdString();

    // The device information: the decoder beside the versions grid, tree and buttons hidden.
    EXPECT_TRUE(w->pDevInfo->TabVisible());
    auto* panels = Find<TTwoPanelFrame>("frmDevInfoPanels");
    ASSERT_NE(panels, nullptr);
    EXPECT_NE(panels->GetPanels(0)->findChild<KV61G::TfrmKV61G_SpecDecode*>(), nullptr);
    auto* info = panels->findChild<TfrmTreeBig*>("frmTreeBig_pnlDevInfo");
    ASSERT_NE(info, nullptr);
    // The frame has only one page to offer here, so its navigation tree is switched off.
    EXPECT_FALSE(info->tv->Visible());
    EXPECT_EQ(Find<QObject>("pnlDevInfo")->property("Caption").toString(),
              QStringLiteral("Информация об устройстве"));
    auto* versions = info->findChild<TfrmPage_Grid*>("pnlDevInfo_Версии");
    ASSERT_NE(versions, nullptr);
    // The header and three version rows; the first and the last of them are checked by path.
    EXPECT_EQ(versions->grd()->RowCount(), 4);
    EXPECT_EQ(versions->CellReg(1, 1)->RegInfo()->FullPath(), "VerCPU_C");
    EXPECT_EQ(versions->CellReg(1, 3)->RegInfo()->FullPath(), "VerCOM_C");

    // The stored divider share: 5..95 kept, anything else 70.
    for (const auto& [stored, shown] : {std::pair{4, 70}, {5, 5}, {95, 95}, {96, 70}}) {
        // The value is written to the open window's own database, and the event below makes the
        // window read the share again without being reopened. The pairs sit on both sides of each
        // limit.
        w->Map()->DBDev()->SetStorageIntValue("DevInfoPage\\FrameDivider", stored);
        // sendEvent does not take the event: it lives on the stack.
        QEvent props(QEvent::Type(KV61G::TKV61G_MainForm::WM_ControlProps));
        QCoreApplication::sendEvent(w, &props);
        EXPECT_EQ(panels->GetSharePos(), shown) << stored;
    }
}

TEST_F(KV61GWindowFixture, PlatformPagesComeOncePerWindowThroughTheirFactories)
{
    int workData = 0, remote = 0;
    // The factories go into a shared table and must be set before the window opens, since the work
    // data page is created during the start.
    KV61G::KV61GPageFactories().NewWorkDataPage = [&](KV61G::TKV61G_MainForm* Owner, TWinControl* Parent) {
        ++workData;
        auto* p = new TPanel(Owner);
        // The panel is constructed with the window as owner and then moved onto the tab, which is
        // what parent() returns in the checks below.
        p->SetParent(Parent);
        return p;
    };
    KV61G::KV61GPageFactories().NewRemoteControlFrame = [&](KV61G::TKV61G_MainForm* Owner,
                                                            TWinControl* Parent) {
        ++remote;
        auto* p = new TPanel(Owner);
        p->SetParent(Parent);
        return p;
    };
    KV61GDemo::TKV61G_TestForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    w->CreateRemoteControlFrame(w->pMeasControl);
    EXPECT_EQ(workData, 1);
    // The count covers the start and the explicit call together, so a second creation in either
    // place would show.
    EXPECT_EQ(remote, 1);
    EXPECT_EQ(w->WorkDataPage()->parent(), w->pWorkData);
    EXPECT_EQ(w->RemoteControlFrame()->parent(), w->pMeasControl);
    // The table outlives this test while its lambdas refer to the local counters, so it is emptied
    // before those go out of scope.
    KV61G::KV61GPageFactories() = {};
}

TEST_F(KV61GWindowFixture, RemoteControlTabHoldsThePlatformsOscillographFrame)
{
    KV61GDemo::TKV61G_TestForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    w->CreateRemoteControlFrame(w->pMeasControl);
    // The cast gives null for a frame of another class, so the next assertion checks the type as
    // well as the existence.
    auto* frame = qobject_cast<KV61G::TfrmKV61G_RemoteControl*>(w->RemoteControlFrame());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->parent(), w->pMeasControl);
    w->CreateRemoteControlFrame(w->pMeasControl);
    EXPECT_EQ(w->RemoteControlFrame(), frame) << "one frame per window";
}

TEST_F(KV61GWindowFixture, StoredPropertyTextsReachOnlyTheWindowsPublishedProperties)
{
    GlobalStorage("FormPages\\Properties", "pgcMain\r\n\tpSettings\r\n\t\t$Caption=Уставки (2 гр.)");
    // This entry is keyed by a class name rather than a component name, and it reaches pSettings
    // as a page of that class.
    GlobalStorage("TabPager\\Properties", "TAdvOfficePage\r\n\tImageIndex=3");
    DevStorage("MainForm\\CustomPropList", "Nope.Caption=x\r\npnlMain.Hint=подсказка");
    // A Qt message handler is a plain function pointer, so the lambda cannot capture and has to
    // write to a static list. The list keeps its content between runs in one process, hence the
    // clear().
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& M) { warnings << M; });
    KV61GDemo::TKV61G_TestForm* w = OpenWindow();
    // The earlier handler is put back before the first assertion, which could leave the test.
    qInstallMessageHandler(previous);
    ASSERT_NE(w, nullptr);
    // The line naming no component of the window is skipped with one diagnostic line.
    EXPECT_EQ(warnings.filter("Nope").size(), 1) << warnings.join('\n').toStdString();
    EXPECT_EQ(w->pSettings->Caption(), QStringLiteral("Уставки (2 гр.)"));
    EXPECT_EQ(w->pSettings->ImageIndex(), 3);
    // The caption was stored for pSettings alone, so its neighbour keeps its own.
    EXPECT_EQ(w->pConfig->Caption(), QStringLiteral("Конфигурация"));
    EXPECT_EQ(w->pnlMain->Hint(), QStringLiteral("подсказка"));
    EXPECT_EQ(Find<QObject>("Nope"), nullptr);
}

TEST_F(KV61GWindowFixture, ApplyEventSwitchesTheMenuAndTheSaveButtons)
{
    KV61GDemo::TKV61G_TestForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    auto* grid = Find<KV61G::TfrmPage_GridsWithTopBtn>("pSettings_grd_MTZ1");
    ASSERT_NE(grid, nullptr);
    // The button is switched on first; otherwise finding it disabled later would prove nothing.
    grid->btnSave->SetEnabled(true);
    // A null argument locks the menu and the save buttons for the time of an apply; a non-null
    // one, as sent below, releases the menu.
    w->ApplyDataEvent(nullptr);
    EXPECT_FALSE(w->MenuItem("mnuFile")->Enabled());
    EXPECT_FALSE(grid->btnSave->Enabled());
    w->ApplyDataEvent(w);
    EXPECT_TRUE(w->MenuItem("mnuFile")->Enabled());
}

namespace {

// A main window that takes the device windows' tool bars.
class KV61GToolBarHost : public QMainWindow, public IfrmMain
{
public:
    void InsertToolBar(QWidget* ToolBar) override
    {
        // The interface passes a plain QWidget. Anything but a QToolBar leaves Inserted null and
        // is not added to the window.
        Inserted = qobject_cast<QToolBar*>(ToolBar);
        if (Inserted) addToolBar(Inserted);
    }
    void SelectDevInList(const QString& DevName, std::uint8_t DevAdres, const QString& DevSpec,
                         bool Emul) override
    {
        // One line per call, with the address as a number and the emulation flag as 0 or 1, for
        // example "KV61G-TEST|0|15A42|1".
        Selected << QStringLiteral("%1|%2|%3|%4").arg(DevName).arg(DevAdres).arg(DevSpec).arg(Emul);
    }
    QToolBar* Inserted = nullptr;
    QStringList Selected;
};

} // namespace

TEST_F(KV61GWindowFixture, ActivationHandsTheToolBarToTheMainWindow)
{
    KV61GToolBarHost host;
    KV61GDemo::TKV61G_TestForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    // The Qt::Window flag keeps the device window a top-level window although it now has a parent,
    // through which the main window is found.
    w->setParent(&host, Qt::Window);
    w->InsertToolBarIntoMainForm();
    ASSERT_EQ(host.Inserted, w->ToolBar());
    QStringList texts;
    for (QAction* a : host.Inserted->actions())
        texts << a->text();
    EXPECT_EQ(texts, QStringList({"Обновить", "Доступ"}));
    EXPECT_EQ(host.Selected, QStringList({"KV61G-TEST|0|15A42|1"}));

    // Without the main window's interface the activation fails with a message, through the guard.
    QMainWindow plain;
    w->setParent(&plain, Qt::Window);
    try {
        w->InsertToolBarIntoMainForm();
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Main form must have IfrmMain interface"));
    }
    // A QObject deletes its children, so the window is detached before the local main windows are
    // destroyed.
    w->setParent(nullptr);
}

TEST_F(KV61GWindowFixture, DescriptorKnowsItsIdentAndOpensTheModelWindow)
{
    KV61GDemo::TKV61G_Test_InfoCreate* d = MakeDescriptor();
    // The header must be the exact ident followed by the byte 0xFF. A missing end byte or a space
    // before it is refused.
    EXPECT_TRUE(d->CheckHeadReg(QByteArray("KV61G-TEST\xFF")));
    EXPECT_FALSE(d->CheckHeadReg(QByteArray("KV61G-TEST")));
    EXPECT_FALSE(d->CheckHeadReg(QByteArray("KV61G-TEST \xFF")));
    // Without device information the descriptor answers with null instead of raising an exception.
    EXPECT_EQ(d->CreateDevForm(nullptr, nullptr), nullptr);
    KV61GDemo::TKV61G_TestForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(d->KV61GChild(), w);
    EXPECT_EQ(w->FormStyle(), fsMDIChild);
}

namespace {

// A main window whose extended register list is switched on.
class KV61GExtListHost : public QMainWindow, public IProgOptions
{
public:
    bool ExtRegListEnabled() override { return true; }
};

} // namespace

TEST_F(KV61GWindowFixture, CaptionMarksTheExtendedRegisterListOfTheMainWindow)
{
    // The main window is the active one while a device window opens.
    KV61GExtListHost host;
    host.show();
    QApplication::setActiveWindow(&host);
    QCoreApplication::processEvents();
    // The caption depends on which window is active, so the test stops here if the activation did
    // not take effect.
    ASSERT_EQ(QApplication::activeWindow(), &host);
    MakeDescriptor();
    QObject* info = Descriptor->CreateDevInfo(0);
    // The form is created with the host as owner and kept in the fixture's Window pointer.
    Window = qobject_cast<KV61GDemo::TKV61G_TestForm*>(Descriptor->CreateDevForm(&host, info));
    ASSERT_NE(Window.data(), nullptr);
    EXPECT_EQ(Window->windowTitle().toStdString(), "Устройство KV61G-TEST - (Эмуляция) - расш.");
}
