#include "TestImages.h"
#include "KV61RT/DevInfoTree.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/Exceptions.h"
#include "KV61RTWindowFixture.h"
#include "PtyConnection.h"
#include "PtyModbusSlave.h"
#include "TMBRTUConnection.h"
#include "TestWait.h"
#include "uKVLib.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonObject>

#include "Forms.h"
#include "Grids.h"
#include "JvPageList.h"
#include "TreeView.h"

namespace {

// Two topics: the versions behind the "Show" flag, and one whose flag is the COM version's bit.
const char* const DevInfoTreeOptions =
    "Info\n"
    "\tCaption\n\t\tВерсии\n"
    "\tColWidths\n\t\t400:150|250\n"
    "\tColumns\n\t\tПараметр|Значение\n"
    "\tOptions\n"
    "\t\tGlobal\n\t\t\tRoot\n\t\t\t\tInfoFlags\n\t\t\tFlag\n\t\t\t\tShow\n"
    "\t\tItems\n\t\t\tVerCPU\n\t\t\tVerAI\n\t\t\tVerPIC\n\t\t\tVerCOM\n"
    "Other\n"
    "\tCaption\n\t\tПрочее\n"
    "\tOptions\n"
    "\t\tGlobal\n\t\t\tRoot\n\t\t\t\tInfoFlags\n\t\t\tFlag\n\t\t\t\tVerCOM\n"
    "\t\tItems\n\t\t\tVerCOM\n";

// The demo model's map without the information area.
class DevInfoTreeNoERInfoMap : public KV61RTDemo::TKV61RT_Demo_Map
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit DevInfoTreeNoERInfoMap(QObject* AOwner = nullptr) : TKV61RT_Demo_Map(AOwner) {}
    void Init() override
    {
        const auto keep = [this](KV61RT::TCluster* C, int Key) { InitClusterProc(C, Key); };
        LoadClusterAndStructures({"EEPROM_Trade", "EEPROM_User"}, GetDevDBGlobal(), 1, keep);
    }
};

class DevInfoTreeFrame : public KV61RTWindowFixture
{
protected:
    void TearDown() override
    {
        Frame.reset();
        KV61RTWindowFixture::TearDown();
    }
    // Opens the emulated demo device with the information area's flag byte set to Flags.
    void Open(int Flags, bool WithOptions = true, const QMetaObject* MapClass = nullptr)
    {
        if (WithOptions) DevStorage("DevInfoPage\\Information", QString::fromUtf8(DevInfoTreeOptions));
        MakeDescriptor();
        if (MapClass) Descriptor->SetMapClass(MapClass);
        QObject* info = Descriptor->CreateDevInfo(0);
        Dev = Descriptor->FindDevObjByDevInfo(info);
        ASSERT_NE(Dev, nullptr);
        Root = Dev->Map()->FindCluster("MapSInfo_ERInfo");
        if (Root) {
            Dev->Map()->LoadClusterData(Root);
            SetFlags(Flags);
        }
        Frame = std::make_unique<KV61RT::TfrmDevInfoTree>();
        Frame->Init(Dev);
    }
    void SetFlags(int Flags)
    {
        TBytes image = Root->Data()->Bytes();
        image[28] = char(Flags);
        Root->Data()->SetDataAr(image);
    }
    // "name=value" per row, joined, so a failure prints readable text.
    static std::string Rows(TStringGrid* Grid)
    {
        QStringList r;
        for (int row = 0; Grid && row < Grid->RowCount(); ++row)
            r << Grid->Cells(0, row) + "=" + Grid->Cells(1, row);
        return Joined(r);
    }
    static std::string Joined(const QStringList& Rows) { return Rows.join(" | ").toStdString(); }
    // The grid the page list shows after selecting top node Index.
    TStringGrid* Shown(int Index)
    {
        TTreeNode* node = Frame->tv->Items()->GetFirstNode();
        for (int i = 0; i < Index; ++i)
            node = node->GetNextSibling();
        Frame->tv->SetSelected(node);
        Frame->tv->ShowNodePage(node);
        TJvStandardPage* page = Frame->lst->ActivePage();
        for (QObject* c : page ? page->children() : QObjectList())
            if (auto* g = qobject_cast<TStringGrid*>(c)) return g;
        return nullptr;
    }

    KV61RT::TKV61RT_Dev* Dev = nullptr;
    KV61RT::TCluster* Root = nullptr;
    std::unique_ptr<KV61RT::TfrmDevInfoTree> Frame;
};

// The relay simulator on a pty line serving the demo model with the flag byte of the information area
// set, and the demo device at address 1 on the program's serial connection.
class DevInfoTreeOnLine : public DevInfoTreeFrame
{
protected:
    void SetUp() override
    {
        DevInfoTreeFrame::SetUp();
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
    }
    void TearDown() override
    {
        Frame.reset();
        if (Connection) Connection->Close();
        if (Line) Line->Stop();
        Line.reset();
        DevInfoTreeFrame::TearDown();
    }
    void Start(const QByteArray& FlagHex)
    {
        DevStorage("DevInfoPage\\Information", QString::fromUtf8(DevInfoTreeOptions));
        const QJsonObject scenario{{"memory", QJsonObject{{"0x01201C", QString::fromLatin1(FlagHex)}}}};
        Line = std::make_unique<TPtyModbusSlave>();
        ASSERT_TRUE(Line->StartRelaySim({ModelDB(), GlobalDB()}, scenario, ProgFile(QString())))
            << Line->Error().toStdString();
        MakeDescriptor();
        Descriptor->SetEmul(false);
        Connection = KVLib->RTUConnection();
        OpenOnPty(*Connection, *Line);
        Dev = Descriptor->FindDevObjByDevInfo(Descriptor->CreateDevInfo(1));
        ASSERT_NE(Dev, nullptr);
        Frame = std::make_unique<KV61RT::TfrmDevInfoTree>();
        Frame->Init(Dev);
    }
    void Refresh(const QByteArray& Flags, int RowCount)
    {
        Start(Flags);
        if (HasFatalFailure()) return;
        KV61RT::TCluster* info = Dev->Map()->FindCluster("MapSInfo_ERInfo");
        ASSERT_NE(info, nullptr);
        const int before = Frame->TopicGrid(0)->RowCount();
        Frame->UpdateTreeGridCells();
        // Nothing changes before the reply is in.
        EXPECT_EQ(Frame->TopicGrid(0)->RowCount(), before);
        ASSERT_TRUE(
            SpinUntil([&] { return ReadsSent() == 1 && !Dev->Map()->ModBus()->IsOutstanding(info); }, 5000))
            << Line->RelaySimLog().join('\n').toStdString();
        ASSERT_TRUE(SpinUntil([&] { return Frame->TopicGrid(0)->RowCount() == RowCount; }, 2000))
            << Rows(Frame->TopicGrid(0));
        EXPECT_EQ(ReadsSent(), 1);
        EXPECT_EQ(Frame->tv->Items()->GetFirstNode()->Text(), "Версии");
        EXPECT_EQ(Frame->tv->Items()->GetFirstNode()->GetNextSibling()->Text(), "Прочее");
        EXPECT_NE(Frame->TopicGrid(1), Frame->TopicGrid(0));
        EXPECT_EQ(Frame->lst->PageCount(), 2);
    }
    int ReadsSent() const
    {
        int n = 0;
        for (const QString& frame : Line->RelaySimRequests())
            if (frame.startsWith(QLatin1String("01 44 01 20 00 20"))) ++n;
        return n;
    }

    std::unique_ptr<TPtyModbusSlave> Line;
    QPointer<TMBRTUConnection> Connection;
};

const QStringList DevInfoTreeFull = {"Параметр=Значение", "Код заказа=61RT-2205-A1", "Серийный номер=1234",
                                     "VerCPU=105", "VerAI=201"};
const QStringList DevInfoTreeEmpty = {"Параметр=Значение", "="};
// The second topic names no columns.
const QStringList DevInfoTreeUntitled = {"=", "="};

} // namespace

TEST_F(DevInfoTreeFrame, NilDeviceIsRefused)
{
    KV61RT::TfrmDevInfoTree frame;
    try {
        frame.Init(nullptr);
        FAIL() << "no exception";
    } catch (const KV61RT::TKV61RT_Exception& e) {
        EXPECT_EQ(e.Message(), "Device is not Assigned");
    }
}

TEST_F(DevInfoTreeFrame, FlagsDecideTablesAndRows)
{
    // Flag byte -> rows of the first topic: nothing without "Show"; with it the identity, then each item
    // whose bit is set and whose version register exists (no VerPIC_C; VerCOM's bit is clear).
    const struct
    {
        int Flags;
        QStringList Rows;
    } cases[] = {
        {0x00, DevInfoTreeEmpty},
        {0x01, DevInfoTreeFull.mid(0, 3)},
        {0x0F, DevInfoTreeFull},
    };
    Open(0x00);
    ASSERT_EQ(Frame->tv->Items()->TopCount(), 2);
    EXPECT_EQ(Frame->tv->Items()->GetFirstNode()->Text(), "Версии");
    EXPECT_EQ(Frame->tv->Items()->GetFirstNode()->GetNextSibling()->Text(), "Прочее");
    EXPECT_EQ(Frame->sgDevInfo->ColWidths(0), 150);
    EXPECT_EQ(Frame->sgDevInfo->ColWidths(1), 250);
    for (const auto& c : cases) {
        SetFlags(c.Flags);
        Frame->Init(Dev);
        EXPECT_EQ(Rows(Frame->TopicGrid(0)), Joined(c.Rows)) << c.Flags;
        EXPECT_EQ(Rows(Shown(0)), Joined(c.Rows)) << c.Flags;
    }
    // Filling again reuses the topics' pages.
    EXPECT_EQ(Frame->lst->PageCount(), 2);
    // Each topic keeps its own node and page: selecting the second one shows its own (empty) table and the
    // first one's comes back unchanged.
    EXPECT_EQ(Rows(Shown(1)), Joined(DevInfoTreeUntitled));
    EXPECT_NE(Shown(1), Frame->sgDevInfo);
    EXPECT_EQ(Rows(Shown(0)), Joined(DevInfoTreeFull));
    EXPECT_EQ(Shown(0), Frame->sgDevInfo);

    // Nothing is editable; a new type code changes only the value of row 1.
    for (int row = 0; row < Frame->sgDevInfo->RowCount(); ++row)
        for (int col = 0; col < 2; ++col)
            EXPECT_FALSE(Frame->sgDevInfo->CanEditCell(col, row));
    ASSERT_TRUE(Dev->Info()->Basic()->SetSpecValue("65RT-2205-A1"));
    Frame->UpdateUserDevInfo(nullptr);
    QStringList changed = DevInfoTreeFull;
    changed[1] = "Код заказа=65RT-2205-A1";
    EXPECT_EQ(Rows(Frame->sgDevInfo), Joined(changed));
}

TEST_F(DevInfoTreeFrame, WindowShowsTheVersionsTopic)
{
    Open(0x0F);
    TForm host;
    host.SetBounds(0, 0, 640, 300);
    Frame->SetParent(&host);
    host.show();
    QApplication::processEvents();
    EXPECT_EQ(Rows(Frame->TopicGrid(0)), Joined(DevInfoTreeFull));
    const QImage shot = host.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    EXPECT_TRUE(shot.save(VORNA_BUILD_DIR "/artefacts/kv61rt-devinfo.png"));
    EXPECT_TRUE(ImageNotBlank(shot)) << "the frame's grab is blank";
    Frame->SetParent(nullptr);
}

TEST_F(DevInfoTreeFrame, MissingOptionsOrInformationArea)
{
    // No option text: the designed tree (no nodes) and table stay.
    Open(0x0F, false);
    EXPECT_EQ(Frame->tv->Items()->Count(), 0);
    EXPECT_EQ(Frame->sgDevInfo->RowCount(), 4);
}

TEST_F(DevInfoTreeFrame, WithoutInformationAreaTablesKeepTitlesOnly)
{
    Open(0x0F, true, &DevInfoTreeNoERInfoMap::staticMetaObject);
    ASSERT_EQ(Root, nullptr);
    EXPECT_EQ(Rows(Frame->TopicGrid(0)), Joined(DevInfoTreeEmpty));
    EXPECT_EQ(Rows(Frame->TopicGrid(1)), Joined(DevInfoTreeUntitled));
}

// One refresh sends one read of the information area; the tables follow the relay's flag byte only once
// the reply is in, each topic on its own node and page.
TEST_F(DevInfoTreeOnLine, FlagClearedOnTheRelayHidesTheRows)
{
    Refresh("00", 2);
}

TEST_F(DevInfoTreeOnLine, FlagsSetOnTheRelayShowTheVersions)
{
    Refresh("0F", 5);
    EXPECT_EQ(Frame->TopicGrid(0)->Cells(1, 3), "105");
    EXPECT_EQ(Frame->TopicGrid(0)->Cells(1, 4), "201");
}

#include "DevInfoTreeTest.moc"
