// The settings windows of the two setting groups on the emulated relay: the tabs each group shows by the
// relay's software version, the pages built and read as their tabs are shown, the access flag, the
// question on leaving a changed page and the group the window reopens on.

#include "RK5StagePageFixture.h"

#include "ModalDriver.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uJumpAllow.h"
#include "uKV61RK5_SettingsMTZ.h"
#include "uKV61RK5_SettingsAPVUROV.h"
#include "uKV61RK5_SettingsOBR.h"
#include "uKV61RK5_SettingsZMNZPN.h"
#include "uKV61RK5_SettingsZNZ.h"
#include "uKV61RK5_frmSettings.h"
#include "uKV61RK5_frmSubSettingsUst.h"
#include "uKVComboBoxRK5.h"
#include "uKVSpinEditRK5.h"

#include "ComCtrls.h"
#include "StdCtrls.h"

#include <QDir>
#include <QTabBar>
#include <QTimer>
#include <QWidget>

namespace {

// The tabs that hold a page on a relay before version 2: all but the ZPN stages.
const QList<int> PagedTabs{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14};

// Lets the page controls' timers and the reads they start run their course.
void Settle(int Ms)
{
    SpinUntil([] { return false; }, Ms);
}

bool Built(TfrmPage* Page)
{
    return Page && !Page->findChildren<TKVComboBoxRK5*>().isEmpty();
}

} // namespace

class KV61RK5SettingsWindow : public RK5StagePageFixture
{
protected:
    void TearDown() override
    {
        fWindow.reset();
        fHost.reset();
        RK5StagePageFixture::TearDown();
    }
    void Start(const QString& Lang = QStringLiteral("En"))
    {
        StartInfo(Lang);
        TMBClient* client = fInfo->GetClient();
        auto fetch = client->OnGetEmulData;
        client->OnGetEmulData = [this, fetch](TMBReg* Reg, TBytes& Bytes) {
            fRead << Reg->Name();
            fetch(Reg, Bytes);
        };
        ReadIdentity();
    }
    // The identity registers as the device window has read them.
    void ReadIdentity()
    {
        int calls = 0;
        fInfo->SetOnAdditionalRegResive(TNotifyEvent([&](QObject*) { ++calls; }));
        fInfo->GetAdditionalReg();
        ASSERT_TRUE(SpinUntil([&] { return calls > 0; }));
        fInfo->SetOnAdditionalRegResive(TNotifyEvent());
    }
    // The settings window in a test window, as the device window sets it up.
    TfrmSettingsRK5* OpenWindow(bool Access = true)
    {
        fWindow.reset();
        fHost = std::make_unique<QWidget>();
        fHost->resize(1000, 800);
        fWindow = std::make_unique<TfrmSettingsRK5>();
        fWindow->setParent(fHost.get());
        fWindow->SetBounds(0, 0, 1000, 800);
        fWindow->Init(fInfo.get());
        fWindow->SetPlacementStorage(KV61RK5_ModBusMap);
        fWindow->KVAccess(Access);
        fHost->show();
        fWindow->KVActive();
        return fWindow.get();
    }
    bool ReadRegister(const QString& Name, int Ms = 3000)
    {
        return SpinUntil([&] { return fRead.contains(Name); }, Ms);
    }
    QStringList ReadOf(const QString& Prefix) const
    {
        QStringList r;
        for (const QString& n : fRead)
            if (n.startsWith(Prefix)) r << n;
        return r;
    }

    std::unique_ptr<QWidget> fHost;
    std::unique_ptr<TfrmSettingsRK5> fWindow;
    QStringList fRead;
};

TEST_F(KV61RK5SettingsWindow, BothGroupsReadTheirFirstStageAndTheOtherPagesWaitForTheirTabs)
{
    Start("Ru");
    TfrmSettingsRK5* w = OpenWindow();
    EXPECT_EQ(w->tsSettings1Ust->Caption(), "1 группа уставок");
    EXPECT_EQ(w->tsSettings2Ust->Caption(), "2 группа уставок");
    ASSERT_NE(w->frmSettings1Ust, nullptr);
    ASSERT_NE(w->frmSettings2Ust, nullptr);
    EXPECT_EQ(w->frmSettings1Ust->Parent(), w->tsSettings1Ust);
    EXPECT_EQ(w->frmSettings2Ust->Parent(), w->tsSettings2Ust);
    ASSERT_TRUE(ReadRegister("MTZ1_1_I_Work"));
    ASSERT_TRUE(ReadRegister("MTZ1_2_I_Work"));
    Settle(150);

    const QStringList captions{"МТЗ 1", "МТЗ 2", "МТЗ 3", "МТЗ 4", "ЗНЗ 1", "ЗНЗ 2", "ОБР 1", "ОБР 2",
                               "ЗМН 1", "ЗМН 2", "ЗПН 1", "ЗПН 2", "АПВ 1", "АПВ 2", "УРОВ"};
    for (TfrmSubSettingsRK5Ust* g : {static_cast<TfrmSubSettingsRK5Ust*>(w->frmSettings1Ust),
                                     static_cast<TfrmSubSettingsRK5Ust*>(w->frmSettings2Ust)}) {
        SCOPED_TRACE(g->Group());
        EXPECT_EQ(g->pgc->PageCount(), 15);
        QList<int> paged;
        for (int i = 0; i < 15; ++i) {
            EXPECT_EQ(g->Sheet(i)->Caption(), captions[i]) << i;
            if (g->Page(i)) {
                paged << i;
                EXPECT_EQ(g->Page(i)->Parent(), g->Sheet(i));
                EXPECT_EQ(g->Page(i)->Owner(), g);
                // Only the page on the group's first tab is built.
                EXPECT_EQ(Built(g->Page(i)), i == 0) << i;
            }
        }
        EXPECT_EQ(paged, PagedTabs);
        EXPECT_EQ(g->Page(0)->objectName(), QStringLiteral("frameMTZ1_%1").arg(g->Group()));
        EXPECT_STREQ(g->Page(4)->metaObject()->className(), g->Group() == 1 ? "TfrmSettingsZNZ1_1" : "TfrmSettingsZNZ1_2");
        EXPECT_STREQ(g->Page(14)->metaObject()->className(), g->Group() == 1 ? "TfrmUROV1RK5" : "TfrmUROV2RK5");
    }
    // No other stage was read from the relay.
    for (const char* p : {"MTZ2_", "MTZ3_", "MTZ4_", "ZNZ", "OBR", "ZMN", "ZPN", "APV", "UROV"})
        EXPECT_TRUE(ReadOf(p).isEmpty()) << p;
    EXPECT_EQ(w->frmSettings1Ust->findChild<TKVSpinEditRK5*>("sedtMTZ1_1_I_Work")->Text(), "5.00");
}

// Software versions starting with "2" have ZPN stages where the others have OBR stages, in both groups.
TEST_F(KV61RK5SettingsWindow, TheSoftwareVersionChoosesBetweenTheObrAndTheZpnTabs)
{
    const struct
    {
        const char* Word;
        const char* Version;
        bool V2;
    } cases[] = {{"0124", "1.36", false}, {"010A", "1.10", false}, {"0301", "3.01", false},
                 {"0205", "2.05", true},  {"1400", "20.00", true}};
    Start();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Version);
        SetEmul("INFO_VERPO", k.Word);
        ReadIdentity();
        ASSERT_EQ(fInfo->POVers(), k.Version);
        TfrmSubSettingsRK5Ust1 g1;
        TfrmSubSettingsRK5Ust2 g2;
        for (TfrmSubSettingsRK5Ust* g : {static_cast<TfrmSubSettingsRK5Ust*>(&g1), static_cast<TfrmSubSettingsRK5Ust*>(&g2)}) {
            g->Init(fInfo.get());
            g->FirstActive();
            for (int obr : {6, 7}) {
                EXPECT_EQ(g->Sheet(obr)->TabVisible(), !k.V2) << obr;
                EXPECT_EQ(qobject_cast<TfrmSettingsOBR*>(g->Page(obr)) != nullptr, !k.V2) << obr;
            }
            for (int zpn : {10, 11}) {
                EXPECT_EQ(g->Sheet(zpn)->TabVisible(), k.V2) << zpn;
                EXPECT_EQ(qobject_cast<TfrmSettingsZMNZPN*>(g->Page(zpn)) != nullptr, k.V2) << zpn;
            }
        }
    }
}

TEST_F(KV61RK5SettingsWindow, TheAccessFlagReachesEveryControlOfTheBuiltPages)
{
    Start();
    TfrmSettingsRK5* w = OpenWindow(false);
    ASSERT_TRUE(ReadRegister("MTZ1_1_I_Work"));
    ASSERT_TRUE(ReadRegister("MTZ1_2_I_Work"));
    Settle(100);
    for (bool access : {false, true, false}) {
        w->KVAccess(access);
        const auto combos = w->findChildren<TKVComboBoxRK5*>();
        const auto edits = w->findChildren<TKVSpinEditRK5*>();
        ASSERT_GT(combos.size(), 40);
        for (auto* c : combos) EXPECT_EQ(c->ReadOnly(), !access) << c->objectName().toStdString();
        for (auto* e : edits) EXPECT_EQ(e->ReadOnly(), !access) << e->objectName().toStdString();
    }
}

TEST_F(KV61RK5SettingsWindow, TheWindowReopensOnTheGroupLastShown)
{
    Start();
    OpenWindow();
    ASSERT_TRUE(ReadRegister("MTZ1_2_I_Work"));
    fWindow->pgc->TabBar()->setCurrentIndex(1);
    EXPECT_EQ(fWindow->pgc->ActivePage(), fWindow->tsSettings2Ust);
    fWindow.reset();
    EXPECT_EQ(KV61RK5_ModBusMap->StorageIntValueDef("TfrmSettingsRK5\\pgc.TabIndex", -1), 1);
    TfrmSettingsRK5* again = OpenWindow();
    ASSERT_TRUE(SpinUntil([&] { return again->pgc->ActivePage() == again->tsSettings2Ust; }));
}

// In emulation: group 1 on its first stage; the first ZNZ stage with the variant's types; a changed page
// asks before its tab is left; group 2's first ZNZ stage saved into the emulated relay.
TEST_F(KV61RK5SettingsWindow, StagesAreBuiltAsTheirTabsAreShownAndAChangedPageAsksBeforeItIsLeft)
{
    Start("Ru");
    TfrmSettingsRK5* w = OpenWindow();
    ASSERT_TRUE(ReadRegister("MTZ1_1_I_Work"));
    TfrmSubSettingsRK5Ust* g1 = w->frmSettings1Ust;
    EXPECT_EQ(g1->pgc->ActivePage()->Caption(), "МТЗ 1");

    // A changed MTZ page asks; "Save" writes it before the ZNZ tab opens.
    auto* time = w->findChild<TKVSpinEditRK5*>("sedtMTZ1_1_T_Work");
    ASSERT_NE(time, nullptr);
    ASSERT_TRUE(SpinUntil([&] { return time->Text() == "1.00"; }));
    // The window and the group each ask the page for its registers as they load; a reply that arrives
    // after the edit puts the relay's value back, and the question would then find nothing to save.
    auto* mtz = qobject_cast<TPnlFrame*>(g1->Page(0));
    ASSERT_NE(mtz, nullptr);
    ASSERT_TRUE(SpinUntil([&] {
        return !w->tmrLoad->isActive() && !g1->tmrLoad->isActive() && mtz->DBLetter->ChekAllRegsResive();
    }));
    time->SetValue(3);
    WhenModal<TfrmJumpAllow>([](TfrmJumpAllow* f) { f->btnSave->Click(); });
    g1->pgc->TabBar()->setCurrentIndex(4);
    ASSERT_EQ(g1->pgc->ActivePage(), g1->Sheet(4));
    ASSERT_TRUE(SpinUntil([&] { return fWrites.contains("MTZ1_1_T_Work"); }));
    EXPECT_EQ(Emul(Copy(), "MTZ1_1_T_Work"), "01 2C");

    // The ZNZ page of the relay's variant "2": five modes, the current up to 10 on the third.
    ASSERT_TRUE(ReadRegister("ZNZ1_1_I_Work"));
    auto* znz = qobject_cast<TfrmSettingsZNZ*>(g1->Page(4));
    ASSERT_NE(znz, nullptr);
    auto* mode = znz->findChild<TKVComboBoxRK5*>("cbZNZ1_1_Work");
    auto* current = znz->findChild<TKVSpinEditRK5*>("sedtZNZ1_1_I_Work");
    ASSERT_TRUE(mode && current);
    EXPECT_EQ(mode->Items()->Count(), 5);
    mode->SetItemIndex(2);
    EXPECT_DOUBLE_EQ(current->MaxValue(), 10);
    mode->SetItemIndex(1);

    // Group 2's first ZNZ stage.
    w->pgc->TabBar()->setCurrentIndex(1);
    TfrmSubSettingsRK5Ust* g2 = w->frmSettings2Ust;
    g2->pgc->TabBar()->setCurrentIndex(4);
    ASSERT_TRUE(ReadRegister("ZNZ1_2_T_Work"));
    auto* znzTime = g2->Page(4)->findChild<TKVSpinEditRK5*>("sedtZNZ1_2_T_Work");
    ASSERT_TRUE(znzTime && SpinUntil([&] { return znzTime->Text() == "1.00"; }));
    znzTime->SetValue(2.5);
    auto* stage = qobject_cast<TPnlFrame*>(g2->Page(4));
    ASSERT_TRUE(stage->btnSave->Enabled());
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    const QImage grab = fHost->grab().toImage();
    ASSERT_TRUE(grab.save(VORNA_BUILD_DIR "/artefacts/rk5-settings.png"));
    EXPECT_GT(grab.convertToFormat(QImage::Format_Indexed8).colorCount(), 2);
    fWrites.clear();
    stage->btnSave->Click();
    ASSERT_TRUE(SpinUntil([&] { return fWrites.contains("ZNZ1_2_T_Work"); }));
    EXPECT_EQ(Emul(Copy(), "ZNZ1_2_T_Work"), "00 FA");
    EXPECT_EQ(fWrites, QStringList({"ZNZ1_2_DI_Block", "ZNZ1_2_KL_UROV", "ZNZ1_2_KL_LZSH", "ZNZ1_2_KL_Work",
                                    "ZNZ1_2_T_Work"}));
}
