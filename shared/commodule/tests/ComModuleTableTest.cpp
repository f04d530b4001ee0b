#include "ComCtrls.h"
#include "ComModuleSessionSupport.h"
#include "ComModuleTableSupport.h"
#include "AdvTreeView.h"
#include "StdCtrls.h"
#include "uEthData.h"
#include "uEtherFrame.h"
#include "uEtherGrid.h"
#include "uEtherTree.h"
#include "uEtherTreeDlg.h"
#include "uEtherVars.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QTabBar>
#include <QPointer>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace ComModuleSessionSupport;
using namespace ComModuleTableSupport;

namespace ComModuleTableTest_impl {

void SetTableParams(TSession& S, const QString& Text)
{
    S.Description.ExecSQL(QStringLiteral("UPDATE Storage SET Value = :v WHERE Section = 'IEC60870' AND Key = 'Params'"),
                          {Text});
}

} // namespace ComModuleTableTest_impl

// Emulation: the table is read in two steps after the image, shown in the frames, and written back
// (only the table) after a signal is ticked.
TEST(ComModuleTable, ReadShowAndWriteInEmulation)
{
    using namespace ComModuleTableTest_impl;
    TSession s;
    s.Host.StoreTable(BoardTable());
    TfrmComModuleSettings& dlg = s.Open(TableParams(s));
    ASSERT_TRUE(dlg.IsReady());
    const std::vector<TMemCall> reads{{0, 16, 1, true}, {16, 64, 1, false}, {40960, 100, 13, true}, {40960, 220, 13, true}};
    EXPECT_EQ(s.Host.Calls, reads);
    EXPECT_TRUE(SessionPanel1(dlg).startsWith(QStringLiteral("Table read in "))) << SessionPanel1(dlg).toStdString();

    auto* rnd = qobject_cast<TEtherFrame*>(dlg.FindComponent(QStringLiteral("frm_Ether_Rnd")));
    auto* gen = qobject_cast<TEtherFrame*>(dlg.FindComponent(QStringLiteral("frm_Ether_Gen")));
    ASSERT_TRUE(rnd && gen);
    EXPECT_EQ(rnd->Parent()->Name(), QStringLiteral("ts_RndQueries_104"));
    EXPECT_EQ(gen->Parent()->Name(), QStringLiteral("ts_GenQueries_104"));
    EXPECT_EQ(rnd->btnEditSignals->Caption(), QStringLiteral("Edit Signals..."));
    EXPECT_EQ(gen->btnEditSignals->Caption(), QStringLiteral("Edit Signals..."));
    EXPECT_EQ(TableRows(rnd, "AV"), (QStringList{"AV 01|12.5|Ua", "AV 02|3|Ia"}));
    EXPECT_EQ(gen->Grid()->FindParent("DI") >= 0, true);
    EXPECT_FALSE(dlg.btnSave->Enabled());

    TickInTree(gen, QStringLiteral("DI"), 2);
    EXPECT_TRUE(dlg.btnSave->Enabled());
    s.Host.Calls.clear();
    dlg.actSaveToDev->trigger();
    const std::vector<TMemCall> writes{{40960, 230, 14, true}};
    EXPECT_EQ(s.Host.Calls, writes);
    const QByteArray stored = s.Host.StoredTable();
    ASSERT_EQ(stored.size(), cEthImageSize);
    const TInfDataArray genRegion = RegionOf(stored, 9);
    ASSERT_EQ(genRegion.size(), 4u);
    EXPECT_EQ((std::vector<int>{genRegion[0].InfNum, genRegion[1].InfNum, genRegion[2].InfNum, genRegion[3].InfNum}),
              (std::vector<int>{160, 161, 162, 339}));
    EXPECT_EQ(quint8(stored[86]), 4); // RecNum of region 9's header line
    EXPECT_EQ(stored.mid(220, 10), QByteArray(10, char(0xFF)));
    EXPECT_EQ(stored.left(10), BoardTable().left(10));
    EXPECT_EQ(stored.mid(100, 30), BoardTable().mid(100, 30));
    EXPECT_EQ(RegionOf(stored, 8).size(), 2u);
    EXPECT_TRUE(SessionPanel1(dlg).startsWith(QStringLiteral("Table written in "))) << SessionPanel1(dlg).toStdString();
    EXPECT_FALSE(dlg.btnSave->Enabled());
    EXPECT_EQ(dlg.WriteFlags(), 0);
    QDir().mkpath(QStringLiteral("artefacts"));
    dlg.resize(870, 500);
    dlg.pnlControls->SetVisible(true);
    if (auto* main = qobject_cast<TPageControl*>(dlg.FindComponent(QStringLiteral("pgcMain"))))
        main->SetActivePage(qobject_cast<TTabSheet*>(dlg.FindComponent(QStringLiteral("ts_Config104"))));
    if (auto* pages = qobject_cast<TPageControl*>(dlg.FindComponent(QStringLiteral("pgcTabs_Config104"))))
        pages->SetActivePage(qobject_cast<TTabSheet*>(rnd->Parent()));
    EXPECT_TRUE(dlg.grab().save(QStringLiteral("artefacts/commodule-table.png")));
}

// No table stored in emulation: the dialog is ready with empty frames, and a save stores the padded
// table.
TEST(ComModuleTable, EmptyEmulationTableIsCreatedOnSave)
{
    using namespace ComModuleTableTest_impl;
    TSession s;
    TfrmComModuleSettings& dlg = s.Open(TableParams(s));
    ASSERT_TRUE(dlg.IsReady());
    EXPECT_TRUE(s.Boxes.Requests().empty());
    auto* gen = qobject_cast<TEtherFrame*>(dlg.FindComponent(QStringLiteral("frm_Ether_Gen")));
    ASSERT_NE(gen, nullptr);
    TickInTree(gen, QStringLiteral("DI"), 0);
    dlg.actSaveToDev->trigger();
    const QByteArray stored = s.Host.StoredTable();
    ASSERT_EQ(stored.size(), cEthImageSize);
    const TInfDataArray region = RegionOf(stored, 9);
    ASSERT_EQ(region.size(), 1u);
    EXPECT_EQ(region[0].InfNum, 160);
}

// The line check the host calls while reading: where it starts, how far it goes, and what it never
// reads.
TEST(ComModuleTable, LineCheck)
{
    using namespace ComModuleTableTest_impl;
    TSession s;
    TfrmComModuleSettings& dlg = s.Open(TableParams(s));
    ASSERT_TRUE(dlg.IsReady());
    struct TCase
    {
        const char* Name;
        int StreamSize;
        int ClearAt; // offset of a line of 0xFF, -1 none
        int Start;
        int Size;
        bool Result;
        int Checked;
    };
    const TCase cases[] = {
        {"block from 25 starts at 20 and covers 35 bytes", 100, -1, 25, 30, true, 55},
        {"stops at the first unused line", 100, 40, 25, 30, false, 40},
        {"a first unused line leaves nothing checked", 100, 0, 0, 100, false, 0},
        {"a block past the stream is judged to its end", 30, -1, 0, 100, true, 30},
        {"a short remainder is not judged", 33, -1, 30, 3, true, 33},
    };
    for (const TCase& c : cases) {
        QByteArray& table = dlg.EthStream();
        table = QByteArray(c.StreamSize, '\x01');
        if (c.ClearAt >= 0) table.replace(c.ClearAt, 10, QByteArray(10, char(0xFF)));
        EXPECT_EQ(dlg.CheckMemory(table.constData(), c.Start, c.Size, 0), c.Result) << c.Name;
        EXPECT_EQ(dlg.CheckedSize(), c.Checked) << c.Name;
    }
    EXPECT_FALSE(dlg.CheckMemory(nullptr, 0, 10, 0));
}

// The paths a table read can take besides the ordinary one.
TEST(ComModuleTable, ReadOutcomes)
{
    using namespace ComModuleTableTest_impl;
    {
        // A header shorter than its size: loaded without table data.
        TSession s;
        s.Host.StoreTable(BoardTable().left(50));
        TfrmComModuleSettings& dlg = s.Open(TableParams(s));
        EXPECT_TRUE(dlg.IsReady());
        EXPECT_EQ(s.Host.Calls.size(), 3u);
        EXPECT_TRUE(TableRows(qobject_cast<TEtherFrame*>(dlg.FindComponent(QStringLiteral("frm_Ether_Rnd"))), "AV").isEmpty());
    }
    {
        // Incomplete table parameters: the load stops without a word.
        TSession s;
        s.Host.StoreTable(BoardTable());
        SetTableParams(s, QStringLiteral("Params_104\n\tTableAddr = 40960\n\tTableSize = 32768\n\tLineSize = 10\n\tCompareSize = 4\n"));
        TfrmComModuleSettings& dlg = s.Open(TableParams(s));
        EXPECT_FALSE(dlg.IsReady());
        EXPECT_EQ(s.Host.Calls.size(), 2u);
        EXPECT_TRUE(s.Boxes.Requests().empty());
        EXPECT_TRUE(dlg.CheckMemory(dlg.EthStream().constData(), 0, 10, 0)); // no line size: nothing judged
    }
    {
        // A header naming a region beyond the table: no more than the table is read.
        TSession s;
        QByteArray table = BoardTable();
        THeaderRec::WriteRegionHeader(table, 3900, 9, 9, 10);
        s.Host.StoreTable(table);
        // What the board names past the table cannot be shown: the frame's load says so.
        EXPECT_THROW(s.Open(TableParams(s)), Exception);
        ASSERT_EQ(s.Host.Calls.size(), 4u);
        EXPECT_EQ(s.Host.Calls[3], (TMemCall{40960, 32768, 13, true}));
    }
    {
        // A read ending with nothing checked (the host's line check found nothing used) and a first
        // line of 0xFF: the load fails.
        TSession s;
        s.Host.StoreTable(BoardTable());
        TfrmComModuleSettings& dlg = s.Open(TableParams(s));
        QByteArray& table = dlg.EthStream();
        table.replace(0, 10, QByteArray(10, char(0xFF)));
        dlg.CheckMemory(table.constData(), 0, 0, 0);
        ASSERT_EQ(dlg.CheckedSize(), 0);
        dlg.OnLoadEthDataComplete(nullptr);
        EXPECT_EQ(dlg.CheckedSize(), 0);
        ASSERT_EQ(s.Boxes.Requests().size(), 1u);
        EXPECT_EQ(s.Boxes.Requests()[0].Caption, QStringLiteral("Error"));
        EXPECT_EQ(s.Boxes.Requests()[0].Text, QStringLiteral("Failed to load Ethernet Data"));
    }
}

// The host's check procedure: the line check at registration, none around every transfer.
TEST(ComModuleTable, HostCheckProcedure)
{
    using namespace ComModuleTableTest_impl;
    EXPECT_FALSE(GetCheckMemoryFunc());
    TSession s;
    s.Host.StoreTable(BoardTable());
    RunModalSession(TableParams(s), [&](TfrmComModuleSettings& dlg) {
        EXPECT_TRUE(GetCheckMemoryFunc());
        s.Host.RegisterCheckProc();
        ASSERT_EQ(s.Host.CheckFuncs, std::vector<bool>{true});
        EXPECT_TRUE(s.Host.CheckFunc(dlg.EthStream().data(), 100, 20, 0));
        s.Host.Progress.clear();
        dlg.actReadFromDev->trigger();
        // The progress of the table read: its size first, then the bytes done.
        EXPECT_EQ(s.Host.Progress, (std::vector<int>{-100, -220}));
        ASSERT_GE(s.Host.CheckFuncs.size(), 4u);
        for (std::size_t i = 1; i < s.Host.CheckFuncs.size(); ++i)
            EXPECT_FALSE(s.Host.CheckFuncs[i]) << i;
    });
    EXPECT_FALSE(GetCheckMemoryFunc());
}

// Which frames and tabs the hidden keys leave.
TEST(ComModuleTable, HiddenKeys)
{
    using namespace ComModuleTableTest_impl;
    struct TCase
    {
        const char* Keys;
        const char* Version;
        bool Rnd, Gen;
        const char* HiddenTab; // a tab whose tab is hidden, "" none
        int TableReads;
    };
    const TCase cases[] = {
        {"Gen", "    2.10", true, false, "ts_GenQueries_104", 2},
        {"Cfg", "    2.10", true, true, "ts_Config104_Common", 2},
        {"Eth", "    2.10", false, false, "", 0},
        {"Dnp", "   2.10d", false, false, "ts_ConfigDNP3", 2},
    };
    for (const TCase& c : cases) {
        TSession s;
        QByteArray image = TestImage();
        image.replace(8, 8, QByteArray(c.Version));
        s.Host.StoreImage(image);
        s.Host.StoreTable(BoardTable());
        TfrmComModuleSettings& dlg = s.Open(TableParams(s, QString::fromLatin1(c.Keys)));
        EXPECT_TRUE(dlg.IsReady()) << c.Keys;
        const bool rnd = dlg.FindComponent(QStringLiteral("frm_Ether_Rnd")) != nullptr;
        const bool gen = dlg.FindComponent(QStringLiteral("frm_Ether_Gen")) != nullptr;
        EXPECT_EQ(rnd, c.Rnd) << c.Keys;
        EXPECT_EQ(gen, c.Gen) << c.Keys;
        if (*c.HiddenTab) {
            auto* tab = qobject_cast<TTabSheet*>(dlg.FindComponent(QString::fromLatin1(c.HiddenTab)));
            ASSERT_NE(tab, nullptr) << c.Keys;
            EXPECT_FALSE(tab->TabVisible()) << c.Keys;
        }
        const auto tableReads = std::count_if(s.Host.Calls.cbegin(), s.Host.Calls.cend(),
                                              [](const TMemCall& m) { return m.Option == 13; });
        EXPECT_EQ(tableReads, c.TableReads) << c.Keys;
    }
}

TEST(ComModuleTable, MeasurementValuesForTheFrames)
{
    using namespace ComModuleTableTest_impl;
    TSession s;
    TfrmComModuleSettings& dlg = s.Open(TableParams(s));
    TEtherFloatParamsAnswer a;
    ASSERT_TRUE(dlg.EtherFloatParamsFunc(-1, a));
    EXPECT_EQ(a.Params.MinVal, 1);
    EXPECT_EQ(a.Params.MaxVal, 3);
    EXPECT_EQ(a.Array.size(), 3u);
    ASSERT_TRUE(dlg.EtherFloatParamsFunc(1, a));
    EXPECT_EQ(a.Params.CapStr, QStringLiteral("Ia"));
    EXPECT_EQ(a.Params.FmtStr, QStringLiteral("%7.4f"));
    ASSERT_TRUE(dlg.EtherFloatParamsFunc(-2, a));
    EXPECT_EQ(a.Captions, (QStringList{"Ua", "Ia", "F"}));
    EXPECT_FALSE(dlg.EtherFloatParamsFunc(3, a));
}

// The table beside a settings file: written with it, taken back with it, and written to the board
// when the description asks for automatic saving.
TEST(ComModuleTable, SettingsFileCarriesTheTable)
{
    using namespace ComModuleTableTest_impl;
    TSession s;
    TScriptedFileDialogs files;
    s.Host.StoreTable(BoardTable());
    TfrmComModuleSettings& dlg = s.Open(TableParams(s));
    ASSERT_TRUE(dlg.IsReady());
    const QString cset = s.Dir.filePath(QStringLiteral("board.cset"));
    const QString ethd = s.Dir.filePath(QStringLiteral("board.ethd"));
    files.Answer = cset;
    dlg.actSaveTo->trigger();
    QFile side(ethd);
    ASSERT_TRUE(side.open(QIODevice::ReadOnly));
    const QByteArray saved = side.readAll();
    side.close();
    ASSERT_EQ(saved.size(), cEthImageSize);
    EXPECT_EQ(RegionOf(saved, 9).size(), 3u);

    // Loaded back: flag 2 set, the frames show the file's regions, nothing read from the board.
    s.Host.StoreTable(QByteArray());
    s.Host.Calls.clear();
    files.Answer = cset;
    dlg.actLoadFrom->trigger();
    EXPECT_TRUE(dlg.IsWriteOption(2));
    EXPECT_TRUE(s.Host.Calls.empty());
    auto* rnd = qobject_cast<TEtherFrame*>(dlg.FindComponent(QStringLiteral("frm_Ether_Rnd")));
    EXPECT_EQ(TableRows(rnd, "AV"), (QStringList{"AV 01|12.5|Ua", "AV 02|3|Ia"}));
    // While the data come from the file, a table write writes nothing.
    dlg.SaveEthData();
    EXPECT_TRUE(s.Host.Calls.empty());
    EXPECT_FALSE(dlg.IsWriteOption(2));

    // Without its side file the table stream stays and flag 2 stays clear.
    QFile::remove(ethd);
    const QByteArray before = dlg.EthStream();
    dlg.actLoadFrom->trigger();
    EXPECT_FALSE(dlg.IsWriteOption(2));
    EXPECT_EQ(dlg.EthStream(), before);
}

TEST(ComModuleTable, SettingsFileWithAutoSaveWritesTheTable)
{
    using namespace ComModuleTableTest_impl;
    TSession s;
    TScriptedFileDialogs files;
    s.Description.ExecSQL(QStringLiteral("UPDATE Storage SET Value = '1' WHERE Section = 'GUI' AND Key = 'AutoSaveData'"));
    s.Host.StoreTable(BoardTable());
    TfrmComModuleSettings& dlg = s.Open(TableParams(s));
    ASSERT_TRUE(dlg.IsReady());
    const QString cset = s.Dir.filePath(QStringLiteral("auto.cset"));
    files.Answer = cset;
    dlg.actSaveTo->trigger();
    s.Host.StoreTable(QByteArray());
    s.Host.Calls.clear();
    dlg.actLoadFrom->trigger();
    ASSERT_EQ(s.Host.Calls.size(), 2u);
    EXPECT_EQ(s.Host.Calls[0].Option, 2);
    EXPECT_EQ(s.Host.Calls[1], (TMemCall{40960, 220, 14, true}));
    EXPECT_EQ(RegionOf(s.Host.StoredTable(), 8).size(), 2u);
    EXPECT_EQ(dlg.WriteFlags(), 0);
}

// The table as text: Ctrl with "Save To..." and "Load From...".
TEST(ComModuleTable, TableTextFile)
{
    using namespace ComModuleTableTest_impl;
    TSession s;
    TScriptedFileDialogs files;
    s.Host.StoreTable(BoardTable());
    TfrmComModuleSettings& dlg = s.Open(TableParams(s));
    ASSERT_TRUE(dlg.IsReady());
    const QString etxt = s.Dir.filePath(QStringLiteral("signals.etxt"));
    files.Answer = etxt;
    files.Keys = Qt::ControlModifier;
    dlg.actSaveTo->trigger();
    EXPECT_EQ(files.Title, QStringLiteral("Select file name for Eth. Text file"));
    EXPECT_EQ(files.Filter, QStringLiteral("Eth. Text files (*.etxt)|*.etxt"));
    QFile file(etxt);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
    EXPECT_EQ(lines, (QStringList{"<Gen>", "\tDI", "\t\tDI_01", "\t\tDI_02", "\tDQ", "\t\tDQ_40", "<Rnd>", "\tAV",
                                  "\t\tAV_01;12.5", "\t\tAV_02;3"}));

    // Loaded back with one signal more: the table stream follows the frames, flag 2 waits for "Save".
    QByteArray edited = bytes;
    edited.replace("\t\tDI_02", "\t\tDI_02\r\n\t\tDI_03");
    QFile out(etxt);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(edited);
    out.close();
    s.Host.Calls.clear();
    dlg.actLoadFrom->trigger();
    EXPECT_TRUE(dlg.IsWriteOption(2));
    EXPECT_TRUE(s.Host.Calls.empty());
    EXPECT_EQ(RegionOf(dlg.EthStream(), 9).size(), 4u);
    EXPECT_TRUE(dlg.btnSave->Enabled());
}

TEST(ComModuleTable, TableTextFileNeedsATable)
{
    using namespace ComModuleTableTest_impl;
    TSession s;
    TScriptedFileDialogs files;
    QByteArray image = TestImage();
    image.replace(8, 8, QByteArray("    1.05"));
    s.Host.StoreImage(image);
    TfrmComModuleSettings& dlg = s.Open(TableParams(s));
    files.Answer = s.Dir.filePath(QStringLiteral("x.etxt"));
    files.Keys = Qt::ControlModifier;
    dlg.actSaveTo->trigger();
    dlg.actLoadFrom->trigger();
    ASSERT_EQ(s.Boxes.Requests().size(), 2u);
    for (const auto& r : s.Boxes.Requests()) {
        EXPECT_EQ(r.Caption, QStringLiteral("DezUdivu Error"));
        EXPECT_EQ(r.Text, QStringLiteral("DezUdivu module has no Ethernet interface"));
    }
    EXPECT_FALSE(QFile::exists(files.Answer));
}

// The signal window follows the tabs: a tab without a frame closes it for good, another frame's tab
// hides it until its own tab returns, and the dialog leaves none behind.
TEST(ComModuleTable, SignalWindowFollowsTheTabs)
{
    using namespace ComModuleTableTest_impl;
    TSession s;
    s.Host.StoreTable(BoardTable());
    TfrmComModuleSettings& dlg = s.Open(TableParams(s));
    dlg.show();
    auto* pages = qobject_cast<TPageControl*>(dlg.FindComponent(QStringLiteral("pgcTabs_Config104")));
    ASSERT_NE(pages, nullptr);
    const auto tab = [&](const char* Name) { return qobject_cast<TTabSheet*>(dlg.FindComponent(QString::fromLatin1(Name))); };
    // As the user picks a tab.
    const auto select = [&](const char* Name) { pages->TabBar()->setCurrentIndex(tab(Name)->TabIndex()); };
    auto* rnd = qobject_cast<TEtherFrame*>(dlg.FindComponent(QStringLiteral("frm_Ether_Rnd")));
    auto* gen = qobject_cast<TEtherFrame*>(dlg.FindComponent(QStringLiteral("frm_Ether_Gen")));
    select("ts_RndQueries_104");
    rnd->btnEditSignals->Click();
    QPointer<TEtherTreeDlg> rndWindow = rnd->TreeDlg();
    ASSERT_TRUE(rndWindow && rndWindow->isVisible());
    EXPECT_TRUE(dlg.EtherDlgVisible());

    select("ts_GenQueries_104");
    EXPECT_FALSE(rndWindow->isVisible());
    select("ts_RndQueries_104");
    EXPECT_TRUE(rndWindow->isVisible());

    select("ts_Config104_Common");
    EXPECT_FALSE(rndWindow->isVisible());
    select("ts_RndQueries_104");
    EXPECT_FALSE(rndWindow->isVisible());
    EXPECT_EQ(GetEtherTreeDlg(), rndWindow.data());

    gen->btnEditSignals->Click();
    ASSERT_TRUE(gen->TreeDlg() && gen->TreeDlg()->isVisible());
    dlg.close();
    EXPECT_FALSE(EtherTreeDlgVisible());
    s.Dlg.reset();
    EXPECT_EQ(GetEtherTreeDlg(), nullptr);
}

// A table text file with automatic saving goes to the board at once.
TEST(ComModuleTable, TableTextFileWithAutoSave)
{
    using namespace ComModuleTableTest_impl;
    TSession s;
    TScriptedFileDialogs files;
    s.Description.ExecSQL(QStringLiteral("UPDATE Storage SET Value = '1' WHERE Section = 'GUI' AND Key = 'AutoSaveData'"));
    s.Host.StoreTable(BoardTable());
    TfrmComModuleSettings& dlg = s.Open(TableParams(s));
    const QString etxt = s.Dir.filePath(QStringLiteral("auto.etxt"));
    QFile out(etxt);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("\xEF\xBB\xBF<Gen>\r\n\tDI\r\n\t\tDI_05\r\n<Other>\r\n\tDI\r\n\t\tDI_07\r\n");
    out.close();
    files.Answer = etxt;
    files.Keys = Qt::ControlModifier;
    s.Host.Calls.clear();
    dlg.actLoadFrom->trigger();
    ASSERT_EQ(s.Host.Calls.size(), 1u);
    EXPECT_EQ(s.Host.Calls[0].Option, 14);
    const TInfDataArray gen = RegionOf(s.Host.StoredTable(), 9);
    ASSERT_EQ(gen.size(), 1u);
    EXPECT_EQ(gen[0].InfNum, 164);
    EXPECT_EQ(RegionOf(s.Host.StoredTable(), 8).size(), 2u); // no "<Rnd>": its frame keeps its signals
    EXPECT_FALSE(dlg.IsWriteOption(2));
}

// A time text of the host that does not take the seconds: the error is raised, no stale status stays.
TEST(ComModuleTable, BadTimeTextLeavesTheStatusEmpty)
{
    using namespace ComModuleTableTest_impl;
    TSession s;
    s.Host.StoreTable(BoardTable());
    TComModuleDlgParams p = TableParams(s);
    const TStrStrFunc host = p.LangStrFunc;
    p.LangStrFunc = [host](const QString& Key) {
        return Key == u"LoadingTime\\Message" ? QStringLiteral("read in %d s") : host(Key);
    };
    std::unique_ptr<TfrmComModuleSettings> dlg = std::make_unique<TfrmComModuleSettings>();
    EXPECT_ANY_THROW(dlg->AcceptParams(p));
    EXPECT_EQ(SessionPanel1(*dlg), QString());
}
