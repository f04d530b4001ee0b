// Grid pages on the settings groups of the "RT-Demo" model in emulation: two groups of four
// overcurrent stages behind the first CRC word and a counter, with the second CRC word over them.

#include "KV61RT/Dev.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/Pages/Grids.h"
#include "KV61RT/Forms/Pages/GridsWithTopBtn.h"
#include "KV61RT/Forms/Trees/Big.h"
#include "KV61RT/Lib/RegInfo/DevModBus.h"
#include "KV61RT/Forms/Trees/Basic.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/Lib/Procs.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RT/uKV61RT_Password.h"
#include "KV61RTTestSupport.h"
#include "KV61RTWindowFixture.h"

#include "Forms.h"
#include "Grids.h"
#include "MessageBoxService.h"
#include "ModbusErrors.h"
#include "PtyConnection.h"
#include "PtyModbusSlave.h"
#include "SQLite.h"
#include "StdCtrls.h"
#include "TMBRTUConnection.h"
#include "TestWait.h"
#include "uKVLib.h"
#include "uKVPaths.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>
#include <QImage>
#include <QSet>

namespace {

// Rows of a stage page: one per register of a stage, the two bits of Cfg apart.
enum KV61RTDemoGridRow
{
    // Row 0 holds the column titles, so the registers start at 1 and the grid has six rows in all.
    // Cfg takes two rows, which is why five rows stand for four registers.
    rowDemoMode = 1,
    rowDemoUst,
    rowDemoT,
    rowDemoUse,
    rowDemoDir
};

// Pages here work on the emulated device, so a test changes cluster bytes and reads them back
// without any line traffic. The helpers address the settings by byte offset in the cluster: a
// stage takes five bytes, Mode, two for Ust, T and Cfg, and stage 1 of group 1 starts at 258.
class KV61RTDemoGrid : public KV61RTWindowFixture
{
protected:
    void SetUp() override
    {
        KV61RTWindowFixture::SetUp();
        // Switched on after the base setup and off again before the base teardown, so the setting
        // does not leak into the next test.
        KV61RT::SetUpdateValuesStatus(true);
    }
    // The window opens with the first page, so that a test can change the model database before.
    void Open()
    {
        // A test may build several pages; the later ones reuse the window and device of the first.
        if (Win) return;
        Win = OpenWindow();
        // ASSERT_NE leaves only this function, not the test that called it. NewPage therefore
        // looks at Win again before it uses it.
        ASSERT_NE(Win, nullptr);
        Win->DevObj()->Info()->pswd()->SetAccess(true);
    }
    void TearDown() override
    {
        KV61RT::SetUpdateValuesStatus(false);
        KV61RTWindowFixture::TearDown();
    }
    // The stages of group Group as columns ("MapSetingsB_UST\ToAI_Ix_GRP<Group>_MTZ?").
    KV61RT::TfrmPage_Grid* StagePage(int Group, bool ReadOnly = false)
    {
        KV61RT::TTreeInfoRecArray arr;
        KV61RT::AddTreeInfoConfigCustomChild(arr, QStringLiteral("MTZ|МТЗ|0"), 4);
        return NewPage(arr.front(), QStringLiteral("MapSetingsB_UST\\ToAI_Ix_GRP"), ReadOnly, quint8(Group));
    }
    // The record is filled by hand because the counter belongs to no group: root "ToAI_Ix" and
    // mask "$Cnt" lead to the register ToAI_Ix_Cnt, and the group is 0.
    KV61RT::TfrmPage_Grid* CounterPage(bool ReadOnly)
    {
        KV61RT::TTreeInfoRec rec;
        rec.ARoot = QStringLiteral("ToAI_Ix");
        rec.AMask = QStringLiteral("$Cnt");
        return NewPage(rec, QStringLiteral("MapSetingsB_UST\\ToAI_Ix_GRP"), ReadOnly, 0);
    }
    // Common end of the page helpers. The order matters: the window must be open for Init to get
    // its device, and ApplyTreeInfoRec then builds the grid from the registers of that device.
    // Form is both owner and parent of the page, so the tests do not delete it. Gives nullptr if
    // the window did not open.
    KV61RT::TfrmPage_Grid* NewPage(KV61RT::TTreeInfoRec& Rec, const QString& ConfigPath, bool ReadOnly,
                                   quint8 Group)
    {
        Open();
        if (!Win) return nullptr;
        auto* page = new KV61RT::TfrmPage_Grid(&Form);
        page->SetParent(&Form);
        page->Init(Win->DevObj());
        page->ApplyTreeInfoRec(Tree, Rec, {}, ConfigPath, QStringLiteral("MapSetingsB_UST"), ReadOnly, Group,
                               false);
        return page;
    }
    // Needs an open window, so a test calls StagePage or CounterPage before this or UstByte.
    KV61RT::TCluster* Cluster(const char* Name) const { return Win->Map()->FindCluster(QString::fromLatin1(Name)); }
    quint8 UstByte(int Offset) const { return quint8(Cluster("MapSetingsB_UST")->Data()->Bytes()[Offset]); }
    // The emulation image the program keeps in the data folder's copy of the model database.
    static QByteArray StoredImage(const char* Name)
    {
        // A connection of its own, read-only, so that the check sees what was really stored and
        // not the clusters in memory. The statement is declared after the connection and is
        // therefore destroyed before it, as SQLite wants statements finalized before the close. A
        // name without a row gives an empty array.
        TSQLiteConnection db;
        db.Open(TKVPaths::ProgramFilePath(QStringLiteral("DevMap/KV61RT/RTDemo.db")),
                TSQLiteConnection::TOpenMode::ReadOnly);
        TSQLiteStatement st(db, QStringLiteral("SELECT EmulData FROM tblAdresMap WHERE Name = ?1"));
        st.Bind(1, QString::fromLatin1(Name));
        return st.Step() ? st.Column(0).toByteArray() : QByteArray();
    }

    // As a member it is in force before SetUp runs, so the expected texts such as "12.5" do not
    // depend on the system's decimal separator.
    KV61RTDecimalScope Dot{u'.'};
    KV61RT::TKV61RT_MainForm* Win = nullptr;
    TForm Form;
    KV61RT::TMainTreeInfo Tree;
};

} // namespace

TEST_F(KV61RTDemoGrid, StagesAsColumnsWithTheModelValues)
{
    KV61RT::TfrmPage_Grid* page = StagePage(1);
    TStringGrid* grd = page->grd();
    // Four stages and the column of parameter names.
    ASSERT_EQ(grd->ColCount(), 5);
    ASSERT_EQ(grd->RowCount(), 6);
    QStringList titles;
    for (int c = 0; c < grd->ColCount(); ++c)
        titles << grd->Cells(c, 0);
    EXPECT_EQ(titles, QStringList({"Параметр", "МТЗ-1", "МТЗ-2", "МТЗ-3", "МТЗ-4"}));
    // The stage's bytes are 02 0C 80 0A 01. Mode 2 shows as "Отключение", Ust is fixed point with
    // 1/256 steps, so 0C 80 gives 12 + 128/256 = 12.5, and T is the plain byte 0x0A = 10.
    EXPECT_EQ(grd->DisplayText(1, rowDemoMode), "Отключение");
    EXPECT_EQ(grd->DisplayText(1, rowDemoUst), "12.5");
    EXPECT_EQ(grd->DisplayText(1, rowDemoT), "10");
    EXPECT_EQ(grd->CheckBoxState(1, rowDemoUse), cbChecked);
    EXPECT_EQ(grd->DisplayText(1, rowDemoDir), "Прямое");
    EXPECT_EQ(grd->DisplayText(2, rowDemoMode), "Выведено");
    int lo = 0, hi = 0;
    ASSERT_NE(page->GetMinMaxOffset(lo, hi, true), nullptr);
    // The upper bound is exclusive: four stages of five bytes are 20 = 0x14 bytes, and 0x010102 +
    // 0x14 = 0x010116.
    EXPECT_EQ(lo, 0x010102);
    EXPECT_EQ(hi, 0x010116);

    // The counter: one value column titled for want of a caption; all ones is "no value" when read-only.
    KV61RT::TfrmPage_Grid* rw = CounterPage(false);
    KV61RT::TfrmPage_Grid* ro = CounterPage(true);
    ASSERT_EQ(rw->grd()->ColCount(), 2);
    ASSERT_EQ(rw->grd()->RowCount(), 2);
    EXPECT_EQ(rw->grd()->Cells(1, 0), "Значение");
    EXPECT_EQ(rw->grd()->DisplayText(1, 1), "65535");
    EXPECT_EQ(ro->grd()->DisplayText(1, 1), "----");
    // The page has nothing it could spread, and the refused attempt must not mark it as changed.
    EXPECT_FALSE(ro->SpreadCurrentValue());
    EXPECT_FALSE(ro->IsPageChanged());
}

TEST_F(KV61RTDemoGrid, EditApplyAndSpreadLandAtTheStageOffsets)
{
    KV61RT::TfrmPage_Grid* page = StagePage(1);
    TStringGrid* grd = page->grd();
    // The comma is typed on purpose while the separator in force is the dot; the edit has to take
    // it as 25.5.
    ASSERT_TRUE(grd->EditCellText(2, rowDemoUst, "25,5"));
    EXPECT_TRUE(page->IsPageChanged());
    EXPECT_TRUE(grd->CellLook(2, rowDemoUst).Bold);
    page->ApplyChange();
    // Stage 2 starts at 258 + 5 = 263 with Mode, so its Ust is at 264 and 265. 25.5 is stored as
    // 0x19 = 25 and 0x80 = 128/256.
    EXPECT_EQ(UstByte(264), 0x19);
    EXPECT_EQ(UstByte(265), 0x80);
    EXPECT_FALSE(page->IsPageChanged());
    // Applying moves the edit into the cluster but does not write it to the device. The cell, as
    // column and row, stays in ExtraList as a change still to be saved; a successful save to the
    // relay empties the list.
    EXPECT_EQ(page->ExtraList().count({2, rowDemoUst}), 1u);

    // The spread takes the value of the current cell, so column and row are set first: T of stage
    // 1, which is 10.
    grd->SetCol(1);
    grd->SetRow(rowDemoT);
    EXPECT_TRUE(page->SpreadCurrentValue());
    // T is the fourth byte of a stage, 258 + 3 = 261, and repeats every five bytes. The bytes are
    // looked at without another ApplyChange.
    for (int offset : {261, 266, 271, 276})
        EXPECT_EQ(UstByte(offset), 0x0A) << offset;
    EXPECT_EQ(grd->DisplayText(4, rowDemoT), "10");
}

TEST_F(KV61RTDemoGrid, CancelShowsTheDroppedListValueAgain)
{
    KV61RT::TfrmPage_Grid* page = StagePage(1);
    ASSERT_TRUE(page->grd()->SelectComboItem(1, rowDemoMode, 1));
    EXPECT_EQ(page->grd()->DisplayText(1, rowDemoMode), "Сигнал");
    page->CancelChange();
    EXPECT_EQ(page->grd()->DisplayText(1, rowDemoMode), "Отключение");
    // The choice was not applied, so the cluster still holds Mode 2 of stage 1.
    EXPECT_EQ(UstByte(258), 0x02);
}

TEST_F(KV61RTDemoGrid, RefreshInEmulationRereadsTheListedRegistersOfThePagesClusters)
{
    // Must come before StagePage, which opens the window. The list has a register of the page's
    // cluster, one of another cluster and a name that ends in "Nope"; the refresh must finish
    // despite the last one.
    DevStorage("MapSetingsB_UST\\RegList", "MapSetingsB_UST\\ToAI_Ix_Cnt\r\nMapSetingsB_UstCRC16\\Byte1\r\n"
                                          "MapSetingsB_UST\\ToAI_Nope");
    KV61RT::TfrmPage_Grid* page = StagePage(1);
    ASSERT_NE(page, nullptr);
    // Behind the page's back: the counter (outside the page's range) and the CRC word (another cluster).
    Cluster("MapSetingsB_UST")->Data()->SetData(298, 0x12);
    KV61RT::TCluster* crc = Cluster("MapSetingsB_UstCRC16");
    // Inverting the byte makes it differ from the stored one whatever that is, so a reread of this
    // cluster could not go unnoticed.
    const quint8 changed = quint8(crc->Data()->Bytes()[0]) ^ 0xFF;
    crc->Data()->SetData(0, changed);
    int done = 0;
    page->RefreshCellValues({}, TNotifyEvent([&](QObject*) { ++done; }), true, true);
    // Checked straight after the call: in emulation the refresh tells its listener before it
    // returns.
    EXPECT_EQ(done, 1);
    // The counter is back at its stored value although it lies outside the page's range, because
    // RegList names it. The CRC byte keeps the changed value, since its cluster is not the page's.
    EXPECT_EQ(UstByte(298), 0xFF);
    EXPECT_EQ(quint8(crc->Data()->Bytes()[0]), changed);
}

TEST_F(KV61RTDemoGrid, RawDataNamesTheRegisterAndItsRequest)
{
    KV61RT::TfrmPage_Grid* page = StagePage(1);
    // GetRawData describes the current cell, here Ust of stage 1.
    page->grd()->SetCol(1);
    page->grd()->SetRow(rowDemoUst);
    const QString raw = page->GetRawData();
    EXPECT_TRUE(raw.startsWith("MapSetingsB_UST\\ToAI_Ix_GRP1_MTZ1_Ust|")) << raw.toStdString();
    EXPECT_TRUE(raw.contains("$0C $80")) << raw.toStdString();
    // Offset and address name the same byte: 65795 is 0x010103, and 259 is 0x0103, so the
    // cluster's offsets count from 0x010000. The request below carries that address and the length
    // 2.
    EXPECT_TRUE(raw.contains("; Offs=259, Addr=65795")) << raw.toStdString();
    EXPECT_TRUE(raw.endsWith("Reading request: 44 01 01 03 02")) << raw.toStdString();

    page->SetMainClusterName(QStringLiteral("MapSetingsB_UST"));
    TStringList list;
    EXPECT_EQ(page->GetRawDataList(list, true), int(QString("$G_MTZ1_").size())); // the shared leading part
    // Cfg is listed once for each bit row, so five names come from four registers.
    EXPECT_EQ(list.Text().split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts).join(" "),
              "$G_MTZ1_Mode $G_MTZ1_Ust $G_MTZ1_T $G_MTZ1_Cfg[Use] $G_MTZ1_Cfg[Dir]");

    // Without the part all rows share; that part is the stages' pattern.
    QString common;
    page->GetRawDataListAndCommonPart(list, common, true, true);
    // Here the four stages count as one pattern: "{4}" stands in place of the stage number, and
    // the rows keep only the register's own name.
    EXPECT_EQ(common, "$G_MTZ{4}");
    ASSERT_GE(list.Count(), 4);
    EXPECT_EQ(list.Strings(0), "\tMode");
    EXPECT_EQ(list.Strings(1), "\tUst");
    EXPECT_EQ(list.Strings(2), "\tT");
    EXPECT_TRUE(list.Strings(3).startsWith("\tCfg[")) << list.Strings(3).toStdString();

    // One register: no part to share beyond its own directory.
    KV61RT::TfrmPage_Grid* counter = CounterPage(false);
    counter->SetMainClusterName(QStringLiteral("MapSetingsB_UST"));
    counter->GetRawDataListAndCommonPart(list, common, false, false);
    EXPECT_EQ(common, "ToAI_Ix");
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Strings(0), "Cnt");
}

TEST_F(KV61RTDemoGrid, WriteInEmulationStoresTheEditAndTheGroupsCRC)
{
    KV61RT::TfrmPage_Grid* page = StagePage(1);
    QList<QObject*> told;
    // Collects the senders in order, as the listener is called twice in one save: first with
    // nullptr, then with the cluster that was saved.
    page->SetOnSaveDataToDevice(TNotifyEvent([&](QObject* s) { told << s; }));
    ASSERT_TRUE(page->grd()->EditCellText(2, rowDemoUst, "25,5"));
    page->ApplyChange();
    // The number of boxes so far, so that exactly one new message is counted for the save.
    const size_t before = Boxes->Requests().size();
    page->SaveToDev();
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told[0], nullptr);
    EXPECT_EQ(told[1], Win->Map()->FindCluster(QStringLiteral("MapSetingsB_UST")));
    ASSERT_EQ(Boxes->Requests().size(), before + 1);
    EXPECT_EQ(Boxes->Requests().back().Text, "Уставки устройства сохранены в базу данных");
    EXPECT_EQ(Boxes->Requests().back().Caption, "Запись уставок устройства");

    const QByteArray ust = StoredImage("MapSetingsB_UST");
    // The whole cluster is stored and not just the page: 258 bytes before the first stage, 20 for
    // each of the two groups and 2 for the counter.
    ASSERT_EQ(ust.size(), 300);
    EXPECT_EQ(ust.mid(264, 2), QByteArray::fromHex("1980"));
    // The same edit sent over the line yields the same CRC bytes, 44 16, in
    // PageWriteSendsItsBytesTheCRCAndTheConfirmation.
    EXPECT_EQ(StoredImage("MapSetingsB_UstCRC16"), QByteArray::fromHex("4416"));
}

namespace {

// The demo device at address 1 on a pty line, its relay the simulator serving a copy of the built model.
class KV61RTDemoGridLine : public KV61RTWindowFixture
{
protected:
    void SetUp() override
    {
        KV61RTWindowFixture::SetUp();
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
        StartKVLib();
        MakeDescriptor()->SetEmul(false);
        SimModel = ProgFile("SimRTDemo.db");
        // The simulator gets a file of its own, apart from the model database the program works
        // with.
        ASSERT_TRUE(QFile::copy(ModelDB(), SimModel));
        // The hook keeps a pointer to this fixture, so TearDown has to clear it before the fixture
        // goes. It is cleared after the line is closed, so errors up to then are still collected.
        SetModbusErrorHook([this](const QString& m) { Errors << m; });
        Line = std::make_unique<TPtyModbusSlave>();
        // Scenario is virtual and is called from SetUp, not from a constructor, so the override of
        // a derived fixture is the one used. The simulator must run before the connection opens on
        // its line.
        ASSERT_TRUE(Line->StartRelaySim({SimModel}, Scenario(), ProgFile(QString()))) << Line->Error().toStdString();
        Connection = KVLib->RTUConnection();
        OpenOnPty(*Connection, *Line);
        KV61RT::SetUpdateValuesStatus(true);
    }
    // The simulator's data over the model's (JSON), none by default.
    virtual QJsonObject Scenario() const { return {}; }
    void TearDown() override
    {
        KV61RT::SetUpdateValuesStatus(false);
        // The program's end of the line closes first, then the simulator stops.
        if (Connection) Connection->Close();
        if (Line) Line->Stop();
        Line.reset();
        SetModbusErrorHook({});
        KV61RTWindowFixture::TearDown();
    }
    // A new device object of the descriptor with the settings and their CRC word read from the relay.
    KV61RT::TKV61RT_Dev* ReadDevice()
    {
        KV61RT::TKV61RT_Dev* dev = Descriptor->FindDevObjByDevInfo(Descriptor->CreateDevInfo(1));
        if (!dev) return nullptr;
        dev->Info()->pswd()->SetAccess(true);
        for (const char* name : {"MapSetingsB_UST", "MapSetingsB_UstCRC16"})
            dev->Map()->LoadClusterFromDevDB(QString::fromLatin1(name));
        return Idle(dev) ? dev : nullptr;
    }
    // True once neither of the two clusters has a request outstanding, false after five seconds.
    // Requests for other clusters are not waited for, so the names must match those loaded in
    // ReadDevice.
    bool Idle(KV61RT::TKV61RT_Dev* Dev)
    {
        return SpinUntil(
            [&] {
                for (const char* name : {"MapSetingsB_UST", "MapSetingsB_UstCRC16"})
                    if (Dev->Map()->ModBus()->IsOutstanding(Dev->Map()->FindCluster(QString::fromLatin1(name))))
                        return false;
                return true;
            },
            5000);
    }
    // The settings tree: "Уставки" with the stages of group 1 and group 2.
    QList<KV61RT::TfrmPage_GridsWithTopBtn*> SettingsTree(TForm& Form, KV61RT::TKV61RT_Dev* Dev)
    {
        Form.SetClientWidth(640);
        Form.SetClientHeight(360);
        auto* tree = new KV61RT::TfrmTreeBig(&Form);
        tree->SetParent(&Form);
        tree->SetAlign(alClient);
        KV61RT::TMainTreeInfo settings = KV61RT::TMainTreeInfo::Create("Уставки", {}, {}, nullptr);
        QList<KV61RT::TfrmPage_GridsWithTopBtn*> pages;
        for (int g = 1; g <= 2; ++g) {
            auto* page = new KV61RT::TfrmPage_GridsWithTopBtn(tree);
            page->Init(Dev, TNotifyEvent([this](QObject* Sender) {
                int value = 0;
                // ProgressValue gives false when the sender carries no number, which marks the end
                // of the operation.
                Progress << (KV61RT::TfrmPage_Grid::ProgressValue(Sender, value) ? QString::number(value) : "end");
            }));
            KV61RT::TTreeInfoRecArray arr;
            KV61RT::AddTreeInfoConfigCustomChild(arr, QStringLiteral("MTZ|МТЗ|0"), 4);
            // ApplyTreeInfoRec wants a tree description to work on; this one is thrown away,
            // because the page is added to the settings item below.
            KV61RT::TMainTreeInfo scratch;
            page->ApplyTreeInfoRec(scratch, arr.front(), {}, QStringLiteral("MapSetingsB_UST\\ToAI_Ix_GRP"),
                                   QStringLiteral("MapSetingsB_UST"), false, quint8(g), false);
            settings.AddInfoItems(QString("Группа %1").arg(g), {}, {}, page);
            pages << page;
        }
        tree->TreeInfo() = KV61RT::TMainTreeInfo::Create("Устройство", {}, {}, nullptr, {settings});
        tree->LoadTreeInfo();
        Form.Show();
        return pages;
    }
    // Count bytes of the relay's memory at Address, read through Dev's map.
    QByteArray RelayBytes(KV61RT::TKV61RT_Dev* Dev, int Address, int Count, const char* Cluster)
    {
        auto data = std::make_shared<TBytes>();
        bool done = false;
        Dev->Map()->ReadMemDataEx(
            data, Address, Count, {}, [&](TObject*) { done = true; }, 0x44,
            Dev->Map()->FindCluster(QString::fromLatin1(Cluster)));
        return SpinUntil([&] { return done; }, 5000) ? QByteArray(*data) : QByteArray();
    }

    // The simulator's request frames without address and CRC, upper-case hex with blanks.
    QStringList Frames() const
    {
        return Line->RelaySimRequests(true);
    }

    KV61RTDecimalScope Dot{u'.'};
    QStringList Progress;
    QString SimModel;
    std::unique_ptr<TPtyModbusSlave> Line;
    QPointer<TMBRTUConnection> Connection;
    QStringList Errors;
};

} // namespace

TEST_F(KV61RTDemoGridLine, SettingsTreeWritesTheRelayAndReadsItBack)
{
    KV61RT::TKV61RT_Dev* dev = ReadDevice();
    ASSERT_NE(dev, nullptr) << Errors.join('\n').toStdString();
    TForm form;
    QList<KV61RT::TfrmPage_GridsWithTopBtn*> pages = SettingsTree(form, dev);
    KV61RT::TfrmPage_GridsWithTopBtn* group1 = pages[0];
    EXPECT_EQ(group1->grd()->DisplayText(1, rowDemoUst), "12.5");
    EXPECT_EQ(group1->grd()->DisplayText(1, rowDemoMode), "Отключение");
    // A different value from group 1, so a page bound to the wrong group would show.
    EXPECT_EQ(pages[1]->grd()->DisplayText(1, rowDemoUst), "0.5");

    // A refresh reads the page's 20 bytes.
    int seen = int(Frames().size());
    int done = 0;
    group1->RefreshCellValues({}, TNotifyEvent([&](QObject*) { ++done; }), true, true);
    ASSERT_TRUE(SpinUntil([&] { return done == 1; }, 5000)) << Errors.join('\n').toStdString();
    // Function 0x44, address 0x010102 and length 0x14 = 20. Group 2 and the CRC word are not read.
    EXPECT_EQ(Frames().mid(seen), QStringList({"44 01 01 02 14"}));
    // With value updates off the read still runs, but nothing is shown and nobody is told.
    KV61RT::SetUpdateValuesStatus(false);
    seen = int(Frames().size());
    group1->RefreshCellValues({}, TNotifyEvent([&](QObject*) { ++done; }), true, true);
    // The new frame shows that the request went out, and Idle that its answer is in. The wait
    // after it never comes true and just runs its 100 ms, so that a late notification would still
    // be counted.
    ASSERT_TRUE(SpinUntil([&] { return Frames().size() > seen && Idle(dev); }, 5000));
    SpinUntil([] { return false; }, 100);
    KV61RT::SetUpdateValuesStatus(true);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(group1->grd()->DisplayText(1, rowDemoUst), "12.5");

    ASSERT_TRUE(group1->grd()->EditCellText(2, rowDemoUst, "30"));
    // The button has to do the same as ApplyChange: only applied edits reach the relay.
    group1->btnApply->Click();
    seen = int(Frames().size());
    Progress.clear();
    group1->SaveAllChanges();
    KV61RT::TCluster* crc = dev->Map()->FindCluster(QStringLiteral("MapSetingsB_UstCRC16"));
    ASSERT_TRUE(Idle(dev)) << Errors.join('\n').toStdString();
    ASSERT_TRUE(SpinUntil([&] { return !dev->Map()->ModBus()->IsOutstanding(crc); }, 5000));
    // The page's bytes, the groups' CRC word (low byte first), then the relay's confirmation.
    const QStringList writes = Frames().mid(seen);
    ASSERT_EQ(writes.size(), 3) << writes.join('\n').toStdString();
    // After function, address and length come stage 1 unchanged, 02 0C 80 0A 01, then Mode 00 of
    // stage 2 and its new Ust 1E 00, which is 30.
    EXPECT_TRUE(writes[0].startsWith("66 01 01 02 14 02 0C 80 0A 01 00 1E 00")) << writes[0].toStdString();
    EXPECT_EQ(writes[1], "66 01 02 00 02 84 51");
    EXPECT_EQ(writes[2], "67 02 FE FF 00");
    // The page's listener follows the write of its one block and hears its end.
    ASSERT_TRUE(SpinUntil([&] { return Progress.contains("end"); }, 5000)) << Progress.join(' ').toStdString();
    EXPECT_EQ(Progress, QStringList({"-1", "1", "end"}));

    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    const QImage shot = form.grab().toImage();
    EXPECT_TRUE(shot.save(VORNA_BUILD_DIR "/artefacts/kv61rt-grid.png"));
    // Every seventh pixel is enough to tell a drawn page from a blank one, which would have a
    // single colour.
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 7)
        for (int x = 0; x < shot.width(); x += 7)
            colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 3);

    // Ust of stage 2: 0x010102 + 5 for stage 1 + 1 for Mode = 0x010108.
    EXPECT_EQ(RelayBytes(dev, 0x010108, 2, "MapSetingsB_UST"), QByteArray::fromHex("1E00"));
    EXPECT_EQ(RelayBytes(dev, 0x010200, 2, "MapSetingsB_UstCRC16"), QByteArray::fromHex("8451"));

    // A second device object has none of the edits in memory, so the 30.0 it shows must come from
    // the relay.
    KV61RT::TKV61RT_Dev* fresh = ReadDevice();
    ASSERT_NE(fresh, nullptr);
    TForm again;
    QList<KV61RT::TfrmPage_GridsWithTopBtn*> reread = SettingsTree(again, fresh);
    EXPECT_EQ(reread[0]->grd()->DisplayText(2, rowDemoUst), "30.0");
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
}

TEST_F(KV61RTDemoGridLine, PageWriteSendsItsBytesTheCRCAndTheConfirmation)
{
    KV61RT::TKV61RT_Dev* dev = ReadDevice();
    ASSERT_NE(dev, nullptr) << Errors.join('\n').toStdString();
    TForm form;
    auto* page = new KV61RT::TfrmPage_Grid(&form);
    page->SetParent(&form);
    page->Init(dev);
    KV61RT::TTreeInfoRecArray arr;
    KV61RT::AddTreeInfoConfigCustomChild(arr, QStringLiteral("MTZ|МТЗ|0"), 4);
    KV61RT::TMainTreeInfo tree;
    page->ApplyTreeInfoRec(tree, arr.front(), {}, QStringLiteral("MapSetingsB_UST\\ToAI_Ix_GRP"),
                           QStringLiteral("MapSetingsB_UST"), false, 1, false);
    ASSERT_TRUE(page->grd()->EditCellText(2, rowDemoUst, "25.5"));
    page->ApplyChange();
    const int seen = int(Frames().size());
    const size_t boxes = Boxes->Requests().size();
    page->SaveToDev();
    // The message box comes at the end of the write, so once it is there all the frames can be
    // checked.
    ASSERT_TRUE(SpinUntil([&] { return Boxes->Requests().size() > boxes; }, 5000)) << Errors.join('\n').toStdString();
    const QStringList writes = Frames().mid(seen);
    ASSERT_EQ(writes.size(), 3) << writes.join('\n').toStdString();
    EXPECT_TRUE(writes[0].startsWith("66 01 01 02 14 02 0C 80 0A 01 00 19 80")) << writes[0].toStdString();
    EXPECT_EQ(writes[1], "66 01 02 00 02 44 16");
    EXPECT_EQ(writes[2], "67 02 FE FF 00");
    EXPECT_EQ(Boxes->Requests().back().Text, "Уставки сохранены и применены для устройства");
    EXPECT_EQ(Boxes->Requests().back().Caption, "Запись уставок устройства");
    // Unlike after ApplyChange alone, the cell no longer counts as unsaved.
    EXPECT_TRUE(page->ExtraList().empty());
    EXPECT_EQ(RelayBytes(dev, 0x010108, 2, "MapSetingsB_UST"), QByteArray::fromHex("1980"));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
}

namespace {

class KV61RTDemoGridLineScenario : public KV61RTDemoGridLine
{
protected:
    // Replaces Ust of stage 1 in group 1 in the relay's memory: 05 00 is 5.0 where the model has
    // 12.5.
    QJsonObject Scenario() const override { return {{"memory", QJsonObject{{"0x010103", "05 00"}}}}; }
};

} // namespace

TEST_F(KV61RTDemoGridLineScenario, RefreshShowsTheRelaysValueInTheTypesFormat)
{
    KV61RT::TKV61RT_Dev* dev = ReadDevice();
    ASSERT_NE(dev, nullptr) << Errors.join('\n').toStdString();
    TForm form;
    QList<KV61RT::TfrmPage_GridsWithTopBtn*> pages = SettingsTree(form, dev);
    // The image still holds what the first read found; the refresh reads the page's bytes again.
    dev->Map()->FindCluster(QStringLiteral("MapSetingsB_UST"))->Data()->SetData(259, 0x0C);
    int done = 0;
    pages[0]->RefreshCellValues({}, TNotifyEvent([&](QObject*) { ++done; }), true, true);
    ASSERT_TRUE(SpinUntil([&] { return done == 1; }, 5000)) << Errors.join('\n').toStdString();
    EXPECT_EQ(pages[0]->grd()->DisplayText(1, rowDemoUst), "5.0");
    // Leaves time for a second notification, which would raise the count to 2.
    SpinUntil([] { return false; }, 100);
    EXPECT_EQ(done, 1);
}
