#include "TestImages.h"
#include "KV61RT/Forms/Pages/LogFails.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "Forms.h"
#include "JvPageList.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/Pages/Grids.h"
#include "KV61RT/Forms/Pages/Meas_Grid.h"
#include "KV61RT/Forms/Trees/Big.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/Lib/Procs.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/PathMask.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "KV61RT/TreeBigContr.h"
#include "KV61RTWindowFixture.h"
#include "PtyConnection.h"
#include "PtyModbusSlave.h"
#include "StdCtrls.h"
#include "TMBRTUConnection.h"
#include "TestWait.h"
#include "TreeView.h"
#include "uDevModBusProxyExt.h"
#include "uModBusQueue.h"
#include "uSafeObjects.h"
#include "uTimeCounter.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QPointer>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Offsets of the demo model's log area.
constexpr int LogFailsRecords = 144;
constexpr int LogFailsRecSize = 32;

// The failure page of a model: its tree tables and captions, one grid per key showing the key's whole
// directory. "TestUst" roots a branch in the settings.
class LogPageTestFails : public KV61RT::TKV61RT_LogFailsPage
{
    Q_OBJECT
public:
    using TKV61RT_LogFailsPage::TKV61RT_LogFailsPage;
    using TKV61RT_LogPage::fRecIndexes;

    QStringList Keys = TreeKeys;
    // Run once while the list is being built.
    std::function<void()> OnAddListItem;

    void AddListItem(int Row) override
    {
        if (auto f = std::exchange(OnAddListItem, {})) f();
        TKV61RT_LogFailsPage::AddListItem(Row);
    }
    // Called while the last branch is made: the grids of the record shown before.
    std::function<void()> OnLastBranch;

    bool GetConfigStrings(KV61RT::TConfigStringRec& Rec, const QString& Name, int Option) override
    {
        if (Name == u"TestUst") {
            Rec = KV61RT::TConfigStringRec();
            Rec.RootName = QStringLiteral("MapSetingsB_UST");
            Rec.RootPath = QStringLiteral("ToAI_Base");
            Rec.NodeCaption = QStringLiteral("Уставки");
            Rec.IsReadOnly = false;
            return true;
        }
        if (!TKV61RT_LogFailsPage::GetConfigStrings(Rec, Name, Option)) return false;
        static const QHash<QString, QString> captions{
            {"FLCommon", "Общие"},        {"LogStates", "Состояния"},
            {"DateTime", "Дата и время"}, {"FLMeas", "Аналог. измерения"},
            {"FLWork", "Работы"},         {"FLMode", "Режимы"},
            {"FLData", "Данные"}};
        Rec.NodeCaption = captions.value(Name);
        return true;
    }
    void InitTreeInfoRecArrayFull(KV61RT::TTreeInfoRecArray& Items, const QString& Key,
                                  const QString&) override
    {
        if (Key == Keys.last() && OnLastBranch) OnLastBranch();
        // The model's tables: per key its node strings ("mask|caption|path count|items") and filters. The
        // demo model keeps its phase voltages as registers of "Meas_PhV", so that table names the directory.
        struct TRow
        {
            QString Node, Included;
        };
        static const QHash<QString, QList<TRow>> tables{
            {"FLCommon", {{"$Common|Код|0", ""}}},
            {"LogStates", {{"$States|Сост. KL|0", "KLs"}, {"$States|Сост. DI|0", "DIs"}}},
            {"DateTime", {{"Date|Дата|0", ""}, {"Time|Время|0", ""}}},
            {"FLMeas", {{"PhV|U фазное|0", ""}}},
            {"FLWork", {{"$Work|Раб. c ускор.|0", "Acce"}}},
            {"FLMode", {{"$Mode|Режимы защит|0", "Mode"}}},
            {"TestUst", {{"$Base|Основные|0", ""}}}};
        for (const TRow& row : tables.value(Key)) {
            KV61RT::TTreeInfoRec rec;
            KV61RT::ChangeConfigInfo(rec, row.Node);
            rec.ADesc = rec.ACaption;
            rec.Included = row.Included;
            Items.append(rec);
        }
    }
    void CreateLogPageFrame() override
    {
        if (Keys == TreeKeys)
            TKV61RT_LogFailsPage::CreateLogPageFrame();
        else
            CreateLogPageFrameEx(Keys);
    }
    void Order(const QByteArray& Header, int Rows)
    {
        TBytes& image = fRoot->Data()->Bytes();
        image.replace(0, Header.size(), Header);
        lvRecList->setRowCount(Rows);
        fRecIndexes.resize(size_t(Rows));
        for (int i = 0; i < Rows; ++i)
            fRecIndexes[size_t(i)] = quint16(i);
        SetInfoForRecListItems(false, true);
    }
};

QByteArray LogHeader(int CountFL, int IndexFL, int CapacityFL = 5)
{
    QByteArray h = QByteArray::fromHex("00100008002000050003000200050001");
    const auto put = [&h](int At, int V) {
        h[At] = char((V >> 8) & 0xFF);
        h[At + 1] = char(V & 0xFF);
    };
    put(6, CapacityFL);
    put(12, CountFL);
    put(14, IndexFL);
    return h;
}

class LogPageTest : public KV61RTWindowFixture
{
protected:
    void TearDown() override
    {
        delete Host.data();
        KV61RTWindowFixture::TearDown();
    }
    // Changes bytes of the emulation image of the log area (the relay simulator reads it too).
    void PatchLog(int Offset, const QByteArray& Bytes)
    {
        TSQLiteConnection db;
        db.Open(ModelDB(), TSQLiteConnection::TOpenMode::ReadWrite);
        QByteArray image;
        {
            TSQLiteStatement st(db,
                                QStringLiteral("SELECT EmulData FROM tblAdresMap WHERE Name = 'MapLogs'"));
            ASSERT_TRUE(st.Step());
            image = st.Column(0).toByteArray();
        }
        ASSERT_LE(Offset + Bytes.size(), image.size());
        image.replace(Offset, Bytes.size(), Bytes);
        TSQLiteStatement up(db,
                            QStringLiteral("UPDATE tblAdresMap SET EmulData = ?1 WHERE Name = 'MapLogs'"));
        up.Bind(1, QVariant(image));
        up.Step();
    }
    void PatchRec(int Number, int At, const QByteArray& Bytes)
    {
        PatchLog(LogFailsRecords + Number * LogFailsRecSize + At, Bytes);
    }
    void OpenDevice(bool Emul = true)
    {
        MakeDescriptor();
        Descriptor->SetEmul(Emul);
    }
    void MakePage()
    {
        QObject* info = Descriptor->CreateDevInfo(Descriptor->Emul() ? 0 : 1);
        Dev = Descriptor->FindDevObjByDevInfo(info);
        ASSERT_NE(Dev, nullptr);
        NewPage();
    }
    // A new page over the same device.
    void NewPage()
    {
        delete Host.data();
        Host = new TForm();
        Host->SetBounds(0, 0, 900, 520);
        Page = new LogPageTestFails(Host);
        Page->SetParent(Host);
        Page->SetAlign(alClient);
        Page->Init(Dev, "MapLogs", {}, {});
    }
    void Open()
    {
        OpenDevice();
        MakePage();
    }
    void Read()
    {
        Page->btnReadRecords->Click();
        QApplication::processEvents();
    }
    QString Row(int R) const
    {
        QStringList cells;
        for (int c = 0; c < 3; ++c)
            cells << (Page->lvRecList->item(R, c) ? Page->lvRecList->item(R, c)->text() : QString());
        return cells.join(u'\t');
    }
    QStringList Rows() const
    {
        QStringList r;
        for (int i = 0; i < Page->lvRecList->rowCount(); ++i)
            r << Row(i);
        return r;
    }
    std::vector<int> Order() const { return {Page->fRecIndexes.begin(), Page->fRecIndexes.end()}; }
    QString Panel(int I) const { return Page->sbStatus->Panel(I)->Text(); }
    QStringList TopNodes() const
    {
        QStringList r;
        for (TTreeNode* n = Page->TreeBig()->tv->Items()->GetFirstNode(); n; n = n->GetNextSibling())
            r << n->Text();
        return r;
    }
    QList<QPointer<KV61RT::TfrmPage_Grid>> Grids() const
    {
        // In tree order: the grid on each page of the tree frame's page list.
        QList<QPointer<KV61RT::TfrmPage_Grid>> r;
        TJvPageList* list = Page->TreeBig()->lst;
        for (int i = 0; i < list->PageCount(); ++i)
            for (auto* g : list->Pages(i)->findChildren<KV61RT::TfrmPage_Grid*>(Qt::FindDirectChildrenOnly))
                r << g;
        return r;
    }
    QByteArray Image() const { return Page->Root()->Data()->Bytes(); }

    KV61RT::TKV61RT_Dev* Dev = nullptr;
    QPointer<TForm> Host;
    LogPageTestFails* Page = nullptr;
};

const QStringList LogPageTestNames = {"УРОВ гр.1", "ЗНЗ гр.1", "МТЗ-2 гр.1", "МТЗ-1 гр.1", "АЧР гр.1"};

} // namespace

// In emulation "Прочитать" lists the emulation image's failures newest first, completed from their groups.
TEST_F(LogPageTest, EmulationReadListsCompletedRecordsNewestFirst)
{
    Open();
    std::int64_t now = 0;
    Page->TimeCounter()->SetClock([&now] { return now; });
    Page->TimeCounter()->Start();
    // The reading time: a quarter of a second passes while the page reads.
    Page->AcceptRequestCallBack(TNotifyEvent([&now](QObject* S) {
        if (!S) now = 250'000'000;
    }));
    Read();
    EXPECT_EQ(Order(), (std::vector<int>{1, 0, 4, 3, 2}));
    ASSERT_EQ(Rows().size(), 5);
    EXPECT_EQ(Row(0), "  1\t15/03/2024,10:20:30.250\tУРОВ гр.1");
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(Row(i).endsWith(LogPageTestNames[i])) << Row(i).toStdString();
    EXPECT_EQ(Row(3), "  4\t15/03/2024,10:15:00.100\tМТЗ-1 гр.1");
    EXPECT_EQ(Page->gbxRecList->Caption(), "Записей: 5");
    EXPECT_EQ(Panel(3), "Код: 5");
    EXPECT_EQ(Panel(4), "Запись: 2");
    EXPECT_EQ(Panel(1), "Время чтения: 0.25 с");
    EXPECT_TRUE(Page->ReadingEnabled());
    EXPECT_TRUE(Page->btnExport->isEnabled());

    // Completion: records 0 and 4 carry record 1's bytes, record 2 record 3's, each its own code; the
    // marks are gone from the image but kept in the copy as the relay delivered it.
    const QByteArray image = Image();
    const auto rec = [&image](int N) {
        return image.mid(LogFailsRecords + N * LogFailsRecSize, LogFailsRecSize);
    };
    EXPECT_EQ(rec(0).mid(1), rec(1).mid(1));
    EXPECT_EQ(rec(4).mid(1), rec(1).mid(1));
    EXPECT_EQ(rec(2).mid(1), rec(3).mid(1));
    EXPECT_NE(rec(3).mid(1), rec(1).mid(1));
    const QByteArray codes = QByteArray(1, rec(1)[0]) + rec(0)[0] + rec(4)[0] + rec(3)[0] + rec(2)[0];
    EXPECT_EQ(codes, QByteArray::fromHex("0503020104"));
    const QByteArray origin = Page->OriginData();
    ASSERT_EQ(origin.size(), 160);
    EXPECT_EQ(quint8(origin[1 * LogFailsRecSize]), 0x85);
    EXPECT_EQ(quint8(origin[3 * LogFailsRecSize]), 0x81);
    // Record 0 as delivered: its own group and time.
    EXPECT_EQ(origin.mid(0, 2), QByteArray::fromHex("0302"));
}

TEST_F(LogPageTest, RecordOrderFollowsTheHeader)
{
    Open();
    Read();
    const struct
    {
        QByteArray Header;
        int Rows;
        std::vector<int> Order;
    } cases[] = {
        {LogHeader(4, 1), 4, {1, 0, 3, 2}},
        {LogHeader(4, 0xFFFF), 4, {0, 1, 2, 3}},
        {LogHeader(0xFFFF, 1), 3, {1, 0, 2}},
        {LogHeader(5, 1), 5, {1, 0, 4, 3, 2}},
        // A newest record beyond the ring the structure holds keeps the array order.
        {LogHeader(5, 9), 5, {0, 1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        Page->Order(c.Header, c.Rows);
        EXPECT_EQ(Order(), c.Order) << c.Header.toHex().toStdString();
    }
    const struct
    {
        int Newest, Capacity, Count;
        QList<int> Walk;
    } walks[] = {{0, 5, 3, {0, 4, 3}}, {1, 5, 5, {1, 0, 4, 3, 2}}, {7, 5, 3, {}}};
    for (const auto& w : walks)
        EXPECT_EQ(KV61RT::TKV61RT_LogFailsPage::WalkOrder(w.Newest, w.Capacity, w.Count), w.Walk) << w.Newest;
}

TEST_F(LogPageTest, SelectingWhileTheListIsBuiltDoesNothing)
{
    Open();
    Read();
    int changes = 0;
    Page->SetOnChangeRecListItem(TNotifyEvent([&changes](QObject*) { ++changes; }));
    Page->OnAddListItem = [this] { Page->RecListSelectRow(3); };
    Page->SetInfoForRecListItems(false, true);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Page->lvRecList->currentRow(), 0);
    EXPECT_EQ(Panel(4), "Запись: 2");
    // Afterwards a selection goes through.
    Page->RecListSelectRow(3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Panel(4), "Запись: 4");
}

TEST_F(LogPageTest, RecListItemKeyOutsideTheListRaises)
{
    Open();
    EXPECT_EQ(Page->GetRecListItemKey(0), -1);
    Read();
    try {
        Page->GetRecListItemKey(7);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "GetRecListItemKey: failed to get Rec Index by 7");
    }
}

// An empty log clears list, tree and the record panels, and hands on to the next item of a reading
// queue once, through a posted message.
TEST_F(LogPageTest, EmptyLogClearsAndFiresTheNextEventOnce)
{
    Open();
    Read();
    ASSERT_EQ(Page->lvRecList->rowCount(), 5);
    ASSERT_FALSE(TopNodes().isEmpty());
    PatchLog(12, QByteArray::fromHex("0000"));
    int fired = 0;
    QObject* sender = nullptr;
    Page->SetNextEvent(TNotifyEvent([&](QObject* S) {
        ++fired;
        sender = S;
    }));
    Page->btnReadRecords->Click();
    EXPECT_EQ(fired, 0) << "called, not posted";
    QApplication::processEvents();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(sender, Page);
    EXPECT_EQ(Page->lvRecList->rowCount(), 0);
    EXPECT_TRUE(TopNodes().isEmpty());
    for (int i = 3; i <= 5; ++i)
        EXPECT_EQ(Panel(i), "") << i;
    EXPECT_EQ(Page->gbxRecList->Caption(), "Записей: 0");
    Page->SetNextEvent({});
    Read();
    EXPECT_EQ(fired, 1);
}

// Relay counts beyond the record array are held to it: the page lists what the structure holds.
TEST_F(LogPageTest, CountsBeyondTheRecordArrayAreHeldToIt)
{
    PatchLog(0, LogHeader(300, 1, 300));
    Open();
    Read();
    EXPECT_EQ(Page->lvRecList->rowCount(), 5);
    EXPECT_EQ(Order(), (std::vector<int>{1, 0, 4, 3, 2}));
    EXPECT_EQ(Page->OriginData().size(), 160);
}

// An emulation image that ends inside the failure records: the header is read, the records are not, and the
// list keeps its numbers.
TEST_F(LogPageTest, ShortImageLeavesTheRecordsUnread)
{
    ExecFile(ModelDB(), "UPDATE tblAdresMap SET EmulData = substr(EmulData, 1, 200) WHERE Name = 'MapLogs';");
    Open();
    Read();
    EXPECT_TRUE(Page->ReadingEnabled());
    ASSERT_EQ(Page->lvRecList->rowCount(), 5);
    EXPECT_EQ(Row(0), "  1\t\t");
    EXPECT_FALSE(Page->DataCorrected());
    EXPECT_TRUE(TopNodes().isEmpty());
}

TEST_F(LogPageTest, ListTextsOfNamesDatesAndAcceleration)
{
    // Record 3 (the group of records 3 and 2): an unnamed code 7 and no date; record 1 (the group of 1, 0
    // and 4): every acceleration bit set.
    PatchRec(3, 0, QByteArray::fromHex("87"));
    PatchRec(3, 12, QByteArray(8, '\0'));
    PatchRec(1, 26, QByteArray::fromHex("FF"));
    const struct
    {
        QString Codes;
        int Offset;
        QStringList Ends;
    } cases[] = {
        // Code 5 and 4 are accelerated (bits 2 and 1), 3 too (bit 0, of record 1's byte).
        {"3-5", 26, {"УРОВ гр.1 с уск.", "ЗНЗ гр.1 с уск.", "МТЗ-2 гр.1", "_ гр.1", "АЧР гр.1"}},
        {"", 26, {"УРОВ гр.1", "ЗНЗ гр.1", "МТЗ-2 гр.1", "_ гр.1", "АЧР гр.1"}},
        // Unsorted codes: 3 lies below the first one and has no bit; 5 is bit 0.
        {"5,3", 26, {"УРОВ гр.1 с уск.", "ЗНЗ гр.1", "МТЗ-2 гр.1", "_ гр.1", "АЧР гр.1"}},
        // A bit field past the record is never read.
        {"3-5", 40, {"УРОВ гр.1", "ЗНЗ гр.1", "МТЗ-2 гр.1", "_ гр.1", "АЧР гр.1"}},
    };
    Open();
    for (const auto& c : cases) {
        // The model database as the device uses it (the data folder's copy once the page wrote to it).
        Dev->Map()->DBDev()->SetStorageStrValue("LogFailsPage\\AccelValidCodes", c.Codes);
        Dev->Map()->DBDev()->SetStorageStrValue("LogFailsPage\\AccelValuesOffset", QString::number(c.Offset));
        NewPage();
        Read();
        const QStringList rows = Rows();
        ASSERT_EQ(rows.size(), 5);
        for (int i = 0; i < 5; ++i)
            EXPECT_TRUE(rows[i].endsWith(u'\t' + c.Ends[i]))
                << c.Codes.toStdString() << ": " << rows[i].toStdString();
    }
    EXPECT_EQ(Row(3), "  4\tНет даты\t_ гр.1");
    EXPECT_EQ(Row(4), "  5\tНет даты\tАЧР гр.1");
}

TEST_F(LogPageTest, RecordTreeBranchesAndGrids)
{
    Open();
    Read();
    EXPECT_EQ(TopNodes(),
              QStringList({"Общие", "Состояния", "Дата и время", "Аналог. измерения", "Работы", "Режимы"}));
    const auto grids = Grids();
    ASSERT_EQ(grids.size(), 8);
    for (const auto& g : grids) {
        EXPECT_TRUE(g->IsReadOnly());
        EXPECT_TRUE(qobject_cast<KV61RT::TfrmPage_Meas_Grid*>(g.data()));
    }
    // The measurement branch shows the selected record's phase voltages (record 1).
    KV61RT::TfrmPage_Grid* meas = grids[5];
    QStringList values;
    for (int r = 0; r < meas->grd()->RowCount(); ++r)
        for (int c = 0; c < meas->grd()->ColCount(); ++c)
            values << meas->grd()->Cells(c, r);
    EXPECT_TRUE(values.contains("577") && values.contains("579")) << values.join(',').toStdString();
    EXPECT_FALSE(values.contains("600"));
    // The states branch: one row per relay and per input of the record.
    EXPECT_EQ(grids[1]->grd()->RowCount(), 1 + 8);
    EXPECT_EQ(grids[2]->grd()->RowCount(), 1 + 8);

    // Another record: the previous grids live until the new tree stands, then go.
    bool aliveWhileBuilding = false;
    Page->OnLastBranch = [&] {
        aliveWhileBuilding =
            std::all_of(grids.begin(), grids.end(), [](const auto& g) { return !g.isNull(); });
    };
    Page->RecListSelectRow(3);
    EXPECT_TRUE(aliveWhileBuilding);
    EXPECT_TRUE(std::all_of(grids.begin(), grids.end(), [](const auto& g) { return g.isNull(); }));
    EXPECT_EQ(Grids().size(), 8);
    EXPECT_EQ(Panel(3), "Код: 1");
    EXPECT_EQ(Panel(4), "Запись: 4");

    // A branch rooted outside the log area is editable.
    Page->Keys = {"FLMeas", "TestUst"};
    Page->RecListSelectRow(0);
    ASSERT_EQ(TopNodes(), QStringList({"Аналог. измерения", "Уставки"}));
    const auto two = Grids();
    ASSERT_EQ(two.size(), 2);
    QStringList selected;
    for (int r = 0; r < two[0]->grd()->RowCount(); ++r)
        for (int c = 0; c < two[0]->grd()->ColCount(); ++c)
            selected << two[0]->grd()->Cells(c, r);
    EXPECT_TRUE(selected.contains("577")) << selected.join(',').toStdString();
    EXPECT_TRUE(two[0]->IsReadOnly());
    EXPECT_FALSE(two[1]->IsReadOnly());
}

// A stored page tree: grids named after their node paths, refilled for each selected record.
TEST_F(LogPageTest, StoredPageTreeRefillsItsGridsByName)
{
    DevStorage("LogFailsPage\\LoadTree", 1);
    DevStorage("LogFailsPage\\PageTree",
               QStringLiteral("TreeView\n\tDT\n\t\tDate\n\t\tTime\n"
                              "Items\n\tDT\n"
                              "\t\tDate\n\t\t\tREC$N_Data_DT\n\t\t\t\tDate_Year\n\t\t\t\tDate_Month\n"
                              "\t\t\t\tDate_Day\n"
                              "\t\tTime\n\t\t\tREC$N_Data_DT\n\t\t\t\tTime_Hour\n\t\t\t\tTime_Min\n"
                              "Captions\n\tDT\n\t\tDate\n\t\t\tДата\n"
                              "Root\n\tLOGFL\n"));
    Open();
    Read();
    const auto cells = [this](const QString& Name) {
        QStringList paths;
        auto* grid = Page->FindGrid(Name);
        for (int r = 0; grid && r < grid->grd()->RowCount(); ++r)
            for (int c = 0; c < grid->grd()->ColCount(); ++c)
                if (KV61RT::TRegWithData* reg = grid->CellReg(c, r))
                    paths << reg->RegInfo()->FullPath() + u'=' + grid->grd()->Cells(c, r);
        return paths;
    };
    QPointer<KV61RT::TfrmPage_Grid> date = Page->FindGrid("frmGrid_Fails_DT_Date");
    QPointer<KV61RT::TfrmPage_Grid> time = Page->FindGrid("frmGrid_Fails_DT_Time");
    ASSERT_TRUE(date && time);
    EXPECT_EQ(TopNodes(), QStringList({"DT"}));
    // Row 0 shows record 1: "$N" is 2.
    EXPECT_EQ(cells("frmGrid_Fails_DT_Date"),
              QStringList({"LOGFL_REC2_Data_DT_Date_Year=24", "LOGFL_REC2_Data_DT_Date_Month=3",
                           "LOGFL_REC2_Data_DT_Date_Day=15"}));
    EXPECT_EQ(cells("frmGrid_Fails_DT_Time"),
              QStringList({"LOGFL_REC2_Data_DT_Time_Hour=10", "LOGFL_REC2_Data_DT_Time_Min=20"}));
    EXPECT_FALSE(date->IsReadOnly());

    Page->RecListSelectRow(3);
    EXPECT_EQ(Page->FindGrid("frmGrid_Fails_DT_Date"), date.data());
    EXPECT_EQ(Page->FindGrid("frmGrid_Fails_DT_Time"), time.data());
    EXPECT_EQ(cells("frmGrid_Fails_DT_Time"),
              QStringList({"LOGFL_REC4_Data_DT_Time_Hour=10", "LOGFL_REC4_Data_DT_Time_Min=15"}));
}

// Export mode: the exported row's record is built in the shared export tree; the page's own tree and list
// stay as they are.
TEST_F(LogPageTest, ExportModeBuildsTheSharedTree)
{
    Open();
    Read();
    const QStringList own = TopNodes();
    const auto ownGrids = Grids();
    Page->ProcessTreeBigWhenExport(false);
    ASSERT_TRUE(Page->InExportMode());
    KV61RT::TfrmTreeBig* shared = KV61RT::GetTreeBigObject();
    ASSERT_EQ(Page->TreeBig(), shared);
    EXPECT_EQ(KV61RT::GetTreeBigOwner()->Owner(), Page);
    for (int row : {3, 4}) {
        Page->SetExportRow(row);
        Page->RecListSelectRow(row);
        EXPECT_EQ(shared->tv->Items()->TopCount(), 6);
        EXPECT_EQ(shared->lst->PageCount(), 8) << row;
    }
    EXPECT_EQ(Panel(4), "Запись: 3");
    EXPECT_EQ(Page->lvRecList->currentRow(), 0);
    Page->ProcessTreeBigWhenExport(true);
    EXPECT_FALSE(Page->InExportMode());
    EXPECT_EQ(Page->TreeBig(), Page->frm_TreeBig);
    EXPECT_EQ(TopNodes(), own);
    EXPECT_EQ(Grids(), ownGrids);
}

TEST_F(LogPageTest, ReadingRefusedWhileCancelledOrBusy)
{
    Open();
    Dev->Map()->CreateDevExt();
    TSafeBoolObject* cancel = Dev->Map()->DevExt()->GetCancelObj();
    ASSERT_NE(cancel, nullptr);
    cancel->SetValue(true);
    Read();
    EXPECT_EQ(Page->lvRecList->rowCount(), 0);
    EXPECT_TRUE(Boxes->Requests().empty());
    cancel->SetValue(false);
    KV61RT::SetRequestState(true);
    Read();
    KV61RT::SetRequestState(false);
    EXPECT_EQ(Page->lvRecList->rowCount(), 0);
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_TRUE(Boxes->Requests()[0].Text.contains("Wait for the end") ||
                Boxes->Requests()[0].Text.contains("Дождитесь"))
        << Boxes->Requests()[0].Text.toStdString();
}

TEST_F(LogPageTest, WithoutConnectionTheConnectionErrorShows)
{
    OpenDevice(false);
    MakePage();
    Read();
    EXPECT_EQ(Page->lvRecList->rowCount(), 0);
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_EQ(Boxes->Requests()[0].Text, "Нет связи с устройством");
}

TEST_F(LogPageTest, ControlsSettingsAndDetaching)
{
    DevStorage("LogFailsPage\\RecList", "40|150|210");
    DevStorage("LogFailsPage\\ListHeader", "№|Время|Авария");
    Open();
    EXPECT_EQ(Page->lvRecList->columnWidth(1), 150);
    EXPECT_EQ(Page->lvRecList->horizontalHeaderItem(2)->text(), "Авария");
    EXPECT_FALSE(Page->btnSaveRecords->Visible());
    Page->ShowExtraButtons();
    EXPECT_TRUE(Page->btnSaveRecords->Visible());
    EXPECT_TRUE(Page->cmbFileType->Visible());
    Read();

    // The top-left header cell asks for a row, the current one preset.
    Inputs = {"4"};
    emit Page->lvRecList->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(Page->lvRecList->currentRow(), 3);
    EXPECT_EQ(Panel(4), "Запись: 4");

    // Detached, a refresh of the log area posts nothing to the page.
    int posted = 0;
    struct TCounter : QObject
    {
        int* N;
        explicit TCounter(int* n) : N(n) {}
        bool eventFilter(QObject*, QEvent* E) override
        {
            if (E->type() == QEvent::Type(KV61RT::TKV61RT_LogPage::WM_UpdateClusterData)) ++*N;
            return false;
        }
    } counter(&posted);
    Page->installEventFilter(&counter);
    Page->Root()->DoOnAfterGetData();
    QApplication::processEvents();
    EXPECT_EQ(posted, 1);
    Page->Close();
    Page->Root()->DoOnAfterGetData();
    QApplication::processEvents();
    EXPECT_EQ(posted, 1);
    Page->removeEventFilter(&counter);

    // Widths are stored at destruction.
    Page->lvRecList->setColumnWidth(2, 233);
    delete Host.data();
    EXPECT_EQ(DevStored("LogFailsPage\\RecList"), "40|150|233");
}

// The page shown in a window over the emulated relay.
TEST_F(LogPageTest, EmulatedWindowShowsTheFailures)
{
    Open();
    Host->show();
    Read();
    QApplication::processEvents();
    ASSERT_EQ(Rows().size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(Row(i).endsWith(LogPageTestNames[i]));
    EXPECT_EQ(TopNodes().size(), 6);
    // The tree shows the selected record's phase voltages.
    ASSERT_EQ(Grids().size(), 8);
    QStringList volts;
    for (int r = 0; r < Grids()[5]->grd()->RowCount(); ++r)
        volts << Grids()[5]->grd()->Cells(0, r) + u'=' + Grids()[5]->grd()->Cells(1, r);
    EXPECT_EQ(volts.mid(1), QStringList({"Ua=577", "Ub=578", "Uc=579"})) << volts.join(',').toStdString();
    Page->TreeBig()->tv->SetSelected(
        Page->TreeBig()->tv->Items()->GetFirstNode()->GetNextSibling()->GetNextSibling()->GetNextSibling());
    QApplication::processEvents();
    const QImage shot = Host->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    EXPECT_TRUE(shot.save(VORNA_BUILD_DIR "/artefacts/kv61rt-log.png"));
    EXPECT_TRUE(ImageNotBlank(shot)) << "the page's grab is blank";
}

namespace {

// The relay simulator on a pty line serving the demo model, the device at address 1.
class LogPageOnLine : public LogPageTest
{
protected:
    void SetUp() override
    {
        LogPageTest::SetUp();
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
    }
    void TearDown() override
    {
        delete Host.data();
        if (Connection) Connection->Close();
        if (Line) Line->Stop();
        Line.reset();
        LogPageTest::TearDown();
    }
    void Start(const QStringList& Extra = {})
    {
        Line = std::make_unique<TPtyModbusSlave>();
        ASSERT_TRUE(Line->StartRelaySim({ModelDB(), GlobalDB()}, {}, {}, Extra)) << Line->Error().toStdString();
        OpenDevice(false);
        Connection = KVLib->RTUConnection();
        OpenOnPty(*Connection, *Line);
        MakePage();
    }
    QStringList Requests() const
    {
        return Line->RelaySimRequests();
    }

    std::unique_ptr<TPtyModbusSlave> Line;
    QPointer<TMBRTUConnection> Connection;
};

} // namespace

// The header (16 bytes at 0x050000), then the five records (160 bytes from 0x050090), with exact frames.
TEST_F(LogPageOnLine, ReadsHeaderThenRecordsWithExactFrames)
{
    Start();
    if (HasFatalFailure()) return;
    // The window's own handler of failed transfers is back once the page has read.
    ASSERT_NE(Dev->Map()->DevExt(), nullptr);
    int windowFailures = 0;
    Dev->Map()->DevExt()->ModBusQueue()->OnFatalException = [&windowFailures](TObject*, const QString&) {
        ++windowFailures;
    };
    Page->btnReadRecords->Click();
    EXPECT_FALSE(Page->ReadingEnabled());
    ASSERT_TRUE(SpinUntil([&] { return Page->lvRecList->rowCount() == 5; }, 5000))
        << Line->RelaySimLog().join('\n').toStdString();
    // Before the records are in the list shows numbers only.
    EXPECT_EQ(Row(0), "  1\t\t");
    ASSERT_TRUE(SpinUntil([&] { return Page->ReadingEnabled(); }, 5000));
    EXPECT_EQ(Requests(), QStringList({"01 44 05 00 00 10 F0 C5", "01 44 05 00 90 A0 9D 71"}));
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(Row(i).endsWith(LogPageTestNames[i])) << Row(i).toStdString();
    EXPECT_EQ(Row(0), "  1\t15/03/2024,10:20:30.250\tУРОВ гр.1");
    EXPECT_TRUE(Boxes->Requests().empty());
    ASSERT_TRUE(Dev->Map()->DevExt()->ModBusQueue()->OnFatalException);
    Dev->Map()->DevExt()->ModBusQueue()->OnFatalException(nullptr, QString());
    EXPECT_EQ(windowFailures, 1);

    // The page in its window: the names and the selected record's voltages.
    Host->show();
    Page->TreeBig()->tv->SetSelected(
        Page->TreeBig()->tv->Items()->GetFirstNode()->GetNextSibling()->GetNextSibling()->GetNextSibling());
    QApplication::processEvents();
    ASSERT_EQ(Grids().size(), 8);
    EXPECT_EQ(Grids()[5]->grd()->Cells(1, 1), "577");
    const QImage shot = Host->grab().toImage();
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    EXPECT_TRUE(shot.save(VORNA_BUILD_DIR "/artefacts/kv61rt-fails.png"));
    EXPECT_NE(shot.pixel(5, 5), shot.pixel(60, 45)) << "the page's grab is blank";
}

// A short reply to the records is asked again; one that stays short ends the read with the error shown and
// the list left with its numbers.
TEST_F(LogPageOnLine, ShortRecordRepliesAreRetriedThenGivenUp)
{
    const struct
    {
        QString FaultAt;
        bool Listed;
    } cases[] = {{"2", true}, {"2,3,4,5,6,7", false}};
    for (const auto& c : cases) {
        Start({"--corrupt", "short", "--fault-at", c.FaultAt});
        if (HasFatalFailure()) return;
        Page->btnReadRecords->Click();
        ASSERT_TRUE(SpinUntil([&] { return Page->ReadingEnabled(); }, 8000))
            << Line->RelaySimLog().join('\n').toStdString();
        QApplication::processEvents();
        ASSERT_EQ(Page->lvRecList->rowCount(), 5);
        if (c.Listed) {
            EXPECT_EQ(Requests().mid(1), QStringList({"01 44 05 00 90 A0 9D 71", "01 44 05 00 90 A0 9D 71"}));
            EXPECT_EQ(Row(4), "  5\t15/03/2024,10:15:00.100\tАЧР гр.1");
            EXPECT_TRUE(Boxes->Requests().empty());
        } else {
            EXPECT_EQ(Row(0), "  1\t\t");
            ASSERT_EQ(Boxes->Requests().size(), 1u);
            EXPECT_EQ(Boxes->Requests()[0].Caption, "Ошибка в работе программы");
        }
        delete Host.data();
        Connection->Close();
        Line->Stop();
    }
}

TEST_F(LogPageOnLine, OversizedCountsReadOnlyTheRecordArray)
{
    PatchLog(0, LogHeader(300, 1, 300));
    Start();
    if (HasFatalFailure()) return;
    Page->btnReadRecords->Click();
    ASSERT_TRUE(SpinUntil([&] { return Page->ReadingEnabled() && Page->lvRecList->rowCount() == 5; }, 5000));
    EXPECT_EQ(Requests(), QStringList({"01 44 05 00 00 10 F0 C5", "01 44 05 00 90 A0 9D 71"}));
}

// An exception reply ends the read: the controls come back and the error shows under its caption.
TEST_F(LogPageOnLine, ExceptionReplyRestoresTheControls)
{
    Start({"--exception", "2", "--fault-functions", "0x44"});
    if (HasFatalFailure()) return;
    Page->btnReadRecords->Click();
    ASSERT_TRUE(SpinUntil([&] { return Page->ReadingEnabled(); }, 8000))
        << Line->RelaySimLog().join('\n').toStdString();
    QApplication::processEvents();
    EXPECT_EQ(Page->lvRecList->rowCount(), 0);
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_EQ(Boxes->Requests()[0].Caption, "Ошибка в работе программы");
    EXPECT_FALSE(Boxes->Requests()[0].Text.isEmpty());
}

#include "KV61RTLogPageTest.moc"
