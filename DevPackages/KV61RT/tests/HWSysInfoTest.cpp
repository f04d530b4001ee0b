#include "KV61RT/HWSysInfo.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RTDBSupport.h"
#include "TestWait.h"

#include "ExtCtrls.h"
#include "Grids.h"
#include "StdCtrls.h"
#include "uKVLib.h"
#include "uProgSettings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

namespace {

// The test model's map; without ERInfo it leaves the information cluster out, as a model lacking it does.
class HWSysInfoTestMap : public KV61RT::TKV61RT_Dev_Map
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit HWSysInfoTestMap(QObject* AOwner = nullptr) : TKV61RT_Dev_Map(AOwner) {}
    QString DevCode() const override { return QStringLiteral("0000F001"); }
    void Init() override
    {
        if (ERInfo) return TKV61RT_Dev_Map::Init();
        const auto keep = [this](KV61RT::TCluster* C, int Key) { InitClusterProc(C, Key); };
        LoadClusterAndStructures({"EEPROM_Trade", "EEPROM_User"}, GetDevDBGlobal(), 1, keep);
        LoadClusterAndStructures({"MapSetingsB_UserInfo"}, GetDevDB(), 1, keep);
    }
    static inline QString GlobalPath, DevPath;
    static inline bool ERInfo = true;

protected:
    QString GlobalDBFileName() const override { return GlobalPath; }
    QString DevDBFileName(int) const override { return DevPath; }
};

class HWSysInfoTestDescriptor : public KV61RT::TKV61RT_InfoBase
{
public:
    QString DeviceName() const override { return QStringLiteral("KV61RT-TEST"); }
    QString DevIdentName() const override { return QStringLiteral("KV61RT-TEST"); }
    TMBReg* GetHeadReg() override { return nullptr; }
    QObject* CreateDevInfo(std::uint8_t) override { return nullptr; }
    QWidget* CreateDevForm(QObject*, QObject*) override { return nullptr; }
};

// An emulated device of the test model with its user and information clusters loaded, the program's
// language texts from the built program database, and the frame.
class HWSysInfoFrame : public KV61RTDBFolders
{
protected:
    void SetUp() override
    {
        KV61RTDBFolders::SetUp();
        HWSysInfoTestMap::GlobalPath = GlobalDB();
        HWSysInfoTestMap::DevPath = TestDB();
        HWSysInfoTestMap::ERInfo = true;
        QFile f(Prog.filePath("DevMap/KV61RT/F_KV61RT_Test.db"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QString progSet = Prog.filePath("ProgSet.db");
        ASSERT_TRUE(QFile::copy(VORNA_BUILD_DIR "/bin/ProgSet.db", progSet));
        QFile::setPermissions(progSet, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::setPermissions(GlobalDB(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        CreateKVLib();
        ASSERT_NE(KVLib, nullptr);
    }
    void TearDown() override
    {
        Frame.reset();
        Dev.reset();
        DestroyKVLib();
        ProgLanguage = {QStringLiteral("Ru"), QStringLiteral("Русский")};
        KV61RTDBFolders::TearDown();
    }
    void Open()
    {
        Dev = std::make_unique<KV61RT::TKV61RT_Dev>(nullptr, &Descriptor);
        Dev->CreateMap(&HWSysInfoTestMap::staticMetaObject, 60);
        Dev->CreateInfo(0);
        Dev->Init();
        for (const char* name : {"MapSetingsB_UserInfo", "MapSInfo_ERInfo"})
            if (KV61RT::TCluster* c = Dev->Map()->FindCluster(name)) Dev->Map()->LoadClusterData(c);
        Frame = std::make_unique<KV61RT::TKV61RT_HWSysInfo>();
        Frame->Init(Dev.get());
    }
    QStringList Identity() const
    {
        QStringList r;
        for (int t = KV61RT::stDev; t <= KV61RT::stLink; ++t) {
            TLabeledEdit* e = Frame->SpecEdit(KV61RT::TDevInfoSpecType(t));
            r << e->EditLabel()->Caption() + "=" + e->Text();
        }
        return r;
    }
    QStringList Versions() const
    {
        QStringList r;
        for (int row = 0; row < Frame->stgInfoVer->RowCount(); ++row)
            r << Frame->stgInfoVer->Cells(0, row) + "=" + Frame->stgInfoVer->Cells(1, row);
        return r;
    }

    HWSysInfoTestDescriptor Descriptor;
    std::unique_ptr<KV61RT::TKV61RT_Dev> Dev;
    std::unique_ptr<KV61RT::TKV61RT_HWSysInfo> Frame;
};

const QStringList HWSysInfoIdentityRu = {"Устройство=KV61RT-TEST", "Спецификация=61RT-2205-A1",
                                         "Серийный номер=1234", "Подстанция=ПС Северная",
                                         "Присоединение=Ф-12"};

} // namespace

TEST_F(HWSysInfoFrame, IdentityVersionsAndCaptions)
{
    Open();
    EXPECT_EQ(Identity(), HWSysInfoIdentityRu);
    EXPECT_EQ(Frame->gbxInfoSpec->Caption(), "Идентификация");
    EXPECT_EQ(Frame->gbxInfoVer->Caption(), "Версии ПО");
    EXPECT_EQ(Frame->btnCopy->Caption(), "Копировать");
    // The model has no PIC, boot loader of AI and COM, DI or relay board versions: only those cells stay
    // empty.
    EXPECT_EQ(Versions(), QStringList({"ПО CPU=" + Frame->GetVerStr("VerCPU", true),
                                       "Загрузчик CPU=" + Frame->GetVerStr("VerCPUBL", true),
                                       "ПО PP=", "ПО AI=" + Frame->GetVerStr("VerAI", true),
                                       "Загрузчик AI=", "ПО COM=" + Frame->GetVerStr("VerCOM", true),
                                       "Загрузчик COM=", "ПО DI1=", "ПО DI2=", "ПО DI3=", "ПО DI4=",
                                       "ПО RL1=", "ПО RL2=", "ПО RL3=", "ПО RL4="}));
    EXPECT_EQ(Frame->GetVerStr("VerCPU", true), "2.05");
    EXPECT_FALSE(Frame->GetVerStr("VerCPUBL", true).isEmpty());
    EXPECT_EQ(Frame->GetVerStr("VerCPU", false), "");
    EXPECT_EQ(Frame->stgInfoVer->DefaultRowHeight(), 24);

    ProgLanguage = {QStringLiteral("En"), QStringLiteral("English")};
    Frame->LoadCaptions(false);
    EXPECT_EQ(Frame->lbeSerial->EditLabel()->Caption(), "Serial number");
    EXPECT_EQ(Frame->gbxInfoVer->Caption(), "Software versions");
    EXPECT_EQ(Frame->stgInfoVer->Cells(0, 1), "CPU boot loader");
}

TEST_F(HWSysInfoFrame, WithoutInformationClusterAndIdentityRefresh)
{
    HWSysInfoTestMap::ERInfo = false;
    Open();
    EXPECT_EQ(Identity(), HWSysInfoIdentityRu);
    for (int row = 0; row < Frame->stgInfoVer->RowCount(); ++row)
        EXPECT_EQ(Frame->stgInfoVer->Cells(1, row), "");

    // A new station name: the identity refresh reads it and leaves the grid as it is.
    KV61RT::TCluster* user = Dev->Map()->FindCluster("MapSetingsB_UserInfo");
    TBytes image = user->Data()->Bytes();
    const QByteArray station = QByteArray("\xCF\xD1-35") + QByteArray(28, ' ');
    image.replace(0, 32, station);
    user->Data()->SetDataAr(image);
    Frame->stgInfoVer->SetCells(1, 0, "kept");
    Frame->UpdateInfo(true);
    EXPECT_EQ(Frame->lbeStation->Text(), "ПС-35");
    EXPECT_EQ(Frame->stgInfoVer->Cells(1, 0), "kept");
}

TEST_F(HWSysInfoFrame, CopyPutsTwentyLinesAndHidesTheMessageLater)
{
    Open();
    EXPECT_EQ(Frame->CopyMsgDelay, 1500);
    Frame->btnCopy->Click();
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines[0], "Устройство\tKV61RT-TEST");
    EXPECT_EQ(lines[5], "ПО CPU\t2.05");
    EXPECT_EQ(lines[19], "ПО RL4\t");
    EXPECT_EQ(Frame->lblCopyMsg->Caption(), "Скопировано строк: 20");
    EXPECT_TRUE(Frame->lblCopyMsg->Visible());
    ASSERT_TRUE(Frame->HideTimer()->isActive());
    EXPECT_EQ(Frame->HideTimer()->interval(), 1500);
    // The event loop runs meanwhile; the timer is shortened only to keep the test quick.
    Frame->HideTimer()->start(1);
    EXPECT_TRUE(SpinUntil([&] { return !Frame->lblCopyMsg->Visible(); }, 2000));

    // The stored delay and row height are taken when set.
    Dev->Map()->GetDevDBGlobal()->SetStorageIntValue("DevInfoFrame\\CopyMsgDelay", 300);
    Dev->Map()->GetDevDBGlobal()->SetStorageIntValue("DevInfoFrame\\DefRowHeight", 30);
    Frame->Init(Dev.get());
    EXPECT_EQ(Frame->CopyMsgDelay, 300);
    EXPECT_EQ(Frame->stgInfoVer->DefaultRowHeight(), 30);
}

#include "HWSysInfoTest.moc"
