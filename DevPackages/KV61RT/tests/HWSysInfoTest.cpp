#include "KV61RT/HWSysInfo.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RTWindowFixture.h"
#include "TestWait.h"

#include "Grids.h"
#include "StdCtrls.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

namespace {

// The demo model's map leaving the information area out, as a model without one does.
class HWSysInfoNoERInfoMap : public KV61RTDemo::TKV61RT_Demo_Map
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit HWSysInfoNoERInfoMap(QObject* AOwner = nullptr) : TKV61RT_Demo_Map(AOwner) {}
    void Init() override
    {
        const auto keep = [this](KV61RT::TCluster* C, int Key) { InitClusterProc(C, Key); };
        LoadClusterAndStructures({"EEPROM_Trade", "EEPROM_User"}, GetDevDBGlobal(), 1, keep);
        LoadClusterAndStructures({"MapSetingsB_UserInfo"}, GetDevDB(), 1, keep);
    }
};

// The frame on the emulated demo device, its user and information areas loaded.
class HWSysInfoFrame : public KV61RTWindowFixture
{
protected:
    void TearDown() override
    {
        Frame.reset();
        KV61RTWindowFixture::TearDown();
    }
    void Open(const QMetaObject* MapClass = nullptr)
    {
        MakeDescriptor();
        if (MapClass) Descriptor->SetMapClass(MapClass);
        QObject* info = Descriptor->CreateDevInfo(0);
        Dev = Descriptor->FindDevObjByDevInfo(info);
        ASSERT_NE(Dev, nullptr);
        for (const char* name : {"MapSetingsB_UserInfo", "MapSInfo_ERInfo"})
            if (KV61RT::TCluster* c = Dev->Map()->FindCluster(name)) Dev->Map()->LoadClusterData(c);
        Frame = std::make_unique<KV61RT::TKV61RT_HWSysInfo>();
        Frame->Init(Dev);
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

    KV61RT::TKV61RT_Dev* Dev = nullptr;
    std::unique_ptr<KV61RT::TKV61RT_HWSysInfo> Frame;
};

const QStringList HWSysInfoIdentityRu = {"Устройство=RT-Demo", "Спецификация=61RT-2205-A1",
                                         "Серийный номер=1234", "Подстанция=ПС-110", "Присоединение=Фидер 5"};

} // namespace

TEST_F(HWSysInfoFrame, IdentityVersionsAndCaptions)
{
    Open();
    EXPECT_EQ(Identity(), HWSysInfoIdentityRu);
    EXPECT_EQ(Frame->gbxInfoSpec->Caption(), "Идентификация");
    EXPECT_EQ(Frame->gbxInfoVer->Caption(), "Версии ПО");
    EXPECT_EQ(Frame->btnCopy->Caption(), "Копировать");
    // The model has no PIC version: only that cell stays empty.
    EXPECT_EQ(Versions(),
              QStringList({"ПО CPU=105", "Загрузчик CPU=3", "ПО PP=", "ПО AI=201", "Загрузчик AI=4",
                           "ПО COM=310", "Загрузчик COM=5", "ПО DI1=11", "ПО DI2=12", "ПО DI3=13",
                           "ПО DI4=14", "ПО RL1=21", "ПО RL2=22", "ПО RL3=23", "ПО RL4=24"}));
    EXPECT_EQ(Frame->GetVerStr("VerCPU", false), "");
    EXPECT_EQ(Frame->stgInfoVer->DefaultRowHeight(), 24);

    ProgLanguage = {QStringLiteral("En"), QStringLiteral("English")};
    Frame->LoadCaptions(false);
    EXPECT_EQ(Frame->lbeDev->EditLabel()->Caption(), "Device");
    EXPECT_EQ(Frame->lbeLink->EditLabel()->Caption(), "Feeder");
    EXPECT_EQ(Frame->gbxInfoVer->Caption(), "Software versions");
    EXPECT_EQ(Frame->stgInfoVer->Cells(0, 1), "CPU boot loader");
}

TEST_F(HWSysInfoFrame, WithoutInformationAreaAndIdentityRefresh)
{
    Open(&HWSysInfoNoERInfoMap::staticMetaObject);
    ASSERT_EQ(Dev->Map()->FindCluster("MapSInfo_ERInfo"), nullptr);
    EXPECT_EQ(Identity(), HWSysInfoIdentityRu);
    for (int row = 0; row < Frame->stgInfoVer->RowCount(); ++row)
        EXPECT_EQ(Frame->stgInfoVer->Cells(1, row), "");

    // A new station name: the identity refresh reads it and leaves the grid as it is.
    KV61RT::TCluster* user = Dev->Map()->FindCluster("MapSetingsB_UserInfo");
    TBytes image = user->Data()->Bytes();
    image.replace(0, 16, QByteArray("\xCF\xD1-35") + QByteArray(11, ' '));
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
    EXPECT_EQ(lines[0], "Устройство\tRT-Demo");
    EXPECT_EQ(lines[5], "ПО CPU\t105");
    EXPECT_EQ(lines[19], "ПО RL4\t24");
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
    Frame->Init(Dev);
    EXPECT_EQ(Frame->CopyMsgDelay, 300);
    EXPECT_EQ(Frame->stgInfoVer->DefaultRowHeight(), 30);
}

#include "HWSysInfoTest.moc"
