// The first setting group's ZMN, ZPN, APV and UROV pages on a group page control beside the wide information
// page, on the emulated relay; then a ZMN page and the information page over a serial line to the relay
// simulator.

#include "RK5StagePageFixture.h"

#include "uKV61RK5_SettingsAPVUROV.h"
#include "uKV61RK5_SettingsZMNZPN.h"
#include "uKV61_RK5frmInfo.h"
#include "uKVComboBoxRK5.h"
#include "uKVSpinEditRK5.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "PtyModbusSlave.h"
#include "StdCtrls.h"
#include "TMBConnection.h"
#include "TMBRTUConnection.h"
#include "TStrings.h"
#include "ValEdit.h"
#include "uFrmPageControl.h"

#include <QDir>
#include <QTabBar>
#include <QTimer>

namespace {

QString TextOf(QObject* Page, const QString& Name)
{
    if (auto* c = Page->findChild<TKVComboBoxRK5*>(Name)) return c->Text();
    if (auto* s = Page->findChild<TKVSpinEditRK5*>(Name)) return s->Text();
    return QStringLiteral("<none>");
}

} // namespace

class KV61RK5StageInfoWindow : public RK5StagePageFixture
{
};

TEST_F(KV61RK5StageInfoWindow, TheGroupsTabsShowTheRelaysValuesAndTheInformationPageItsIdentity)
{
    StartInfo();
    TPanel window;
    window.SetBounds(0, 0, 1500, 800);
    auto* pc = new TfrmPageControl(&window);
    pc->SetParent(&window);
    // The tabs take 900 of the 1500 pixels on the left, and the information page, aligned to the
    // client area, gets the rest.
    pc->SetAlign(alLeft);
    pc->SetWidth(900);
    pc->tmrLoad->stop();
    const struct
    {
        TPnlFrame* Page;
        const char* Caption;
        const char* Control;
        const char* Shown;
    } tabs[] = {
        {new TfrmSettingsZMN1_1(pc), "ZMN1", "sedtZMN1_1_U_Work", "57"},
        {new TfrmSettingsZMN2_1(pc), "ZMN2", "sedtZMN2_1_T_Work", "5.00"},
        {new TfrmSettingsZPN1_1(pc), "ZPN1", "cbZPN1_1_Work", "Введена"},
        {new TfrmSettingsZPN2_1(pc), "ZPN2", "cbBitZPN2_1_DI_Block2", "Да"},
        {new TfrmAPV1_1RK5(pc), "APV1", "sedtAPV1_1_T_Ready", "1.00"},
        {new TfrmAPV2_1RK5(pc), "APV2", "sedtAPV2_1_T_Work", "0.50"},
        {new TfrmUROV1RK5(pc), "UROV", "sedtUROV1_1_T_Work", "0.10"},
    };
    for (const auto& t : tabs) {
        auto* sheet = new TTabSheet(pc);
        sheet->SetPageControl(pc->pgc);
        sheet->SetCaption(t.Caption);
        t.Page->SetParent(sheet);
        // Init is called through one of two base classes. Whatever is not a stage frame is cast to
        // the plain one without a check, so a page added to the table must derive from one of the
        // two.
        if (auto* stage = qobject_cast<TKV61RK5_StageFrame*>(t.Page))
            stage->Init(fInfo.get());
        else
            static_cast<TfrmSettingsPlainRK5*>(t.Page)->Init(fInfo.get());
    }
    pc->pgc->SetActivePage(pc->pgc->Pages(0));
    auto* info = new TKV61_RK5frmInfo(&window);
    info->SetParent(&window);
    info->SetAlign(alClient);
    int specCalls = 0;
    info->SetOnSetSpecValue(TNotifyEvent(std::function<void(QObject*)>([&](QObject*) { ++specCalls; })));
    info->Init(fInfo.get());
    window.show();
    pc->KVAccess(true);
    pc->KVActive();
    pc->KVUpdate();
    info->KVActive();

    for (int i = 0; i < int(std::size(tabs)); ++i) {
        SCOPED_TRACE(tabs[i].Caption);
        // The first tab is already active, so only the later ones are switched to. Each wait then
        // covers the read that showing the tab starts.
        if (i > 0) pc->pgc->TabBar()->setCurrentIndex(i);
        EXPECT_TRUE(SpinUntil([&] { return TextOf(tabs[i].Page, tabs[i].Control) == tabs[i].Shown; }, 3000))
            << TextOf(tabs[i].Page, tabs[i].Control).toStdString();
    }

    // A change saved on the first ZMN stage lands in the data folder's copy and comes back with the re-read.
    auto* zmn = static_cast<TfrmSettingsZMN1_1*>(tabs[0].Page);
    int zmnReads = 0;
    auto handler = zmn->DBLetter->OnReadAllRegs;
    // The page's own handler runs first and the counter goes up after it, so once the count
    // changes the controls already show the values that were read.
    zmn->DBLetter->OnReadAllRegs = [&](TMBLetter* Sender) {
        handler(Sender);
        ++zmnReads;
    };
    // Returning to the tab reads the stage again. The edit waits for that read to finish, since a
    // later reply would put the relay's value back over it.
    pc->pgc->TabBar()->setCurrentIndex(0);
    ASSERT_TRUE(SpinUntil([&] { return zmnReads == 1; }, 3000));
    auto* u = zmn->findChild<TKVSpinEditRK5*>("sedtZMN1_1_U_Work");
    u->SetValue(60);
    ASSERT_TRUE(zmn->btnSave->Enabled());
    zmn->btnSave->Click();
    // Saving is followed by a second read. By then 60 is stored as 00 3C, the control shows it
    // again and the save button is off because nothing is left to save.
    ASSERT_TRUE(SpinUntil([&] { return zmnReads == 2; }, 3000));
    EXPECT_EQ(Emul(Copy(), "ZMN1_1_U_Work"), "00 3C");
    EXPECT_EQ(u->Text(), "60");
    EXPECT_FALSE(zmn->btnSave->Enabled());

    EXPECT_TRUE(SpinUntil([&] { return info->lstPoVer->Strings()->ValueFromIndex(0) == "1.36"; }, 3000));
    EXPECT_EQ(info->lstPoVer->Strings()->ValueFromIndex(1), "00000123");
    EXPECT_EQ(info->lstStationFider->Strings()->ValueFromIndex(0), "Б-3");
    EXPECT_EQ(info->lstStationFider->Strings()->ValueFromIndex(1), "Ф-12");
    EXPECT_EQ(info->lstSpec->Strings()->Count(), 6);
    EXPECT_EQ(info->lstSpec->Strings()->ValueFromIndex(0), "21431120");
    EXPECT_EQ(info->lstSpec->Values("Case"), "Surface mounting");
    EXPECT_GE(specCalls, 1);

    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    const QImage grab = window.grab().toImage();
    ASSERT_TRUE(grab.save(VORNA_BUILD_DIR "/artefacts/rk5-zmn-info.png"));
    // A blank picture would have only a colour or two, so more than two shows that something was
    // drawn.
    EXPECT_GT(grab.convertToFormat(QImage::Format_Indexed8).colorCount(), 2);
}

// A real relay at address 5 on a serial line: the page of the second group's first ZMN stage reads its eight
// registers in one request and writes its bit registers whole; the information page fills from the line.
TEST_F(KV61RK5StageInfoWindow, OnTheLineTheZmnPageAndTheInformationPageUseTheRelaysFrames)
{
    StartInfo();
    const QString why = TPtyModbusSlave::RelaySimUnavailable();
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();
    const QString db = fData.filePath("relay.db");
    ASSERT_TRUE(QFile::copy(Model(), db));
    // QFile::copy carries the permissions over, so the copy of a read-only model could not be
    // written to. The simulator has to store the writes made below.
    QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
    TPtyModbusSlave line;
    TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions({db});
    // Must match the address given to the relay object further down; it is the first byte of each
    // frame compared in this test.
    options.SlaveAddress = 5;
    ASSERT_TRUE(line.Start(options)) << line.Error().toStdString();
    TMBRTUConnection rtu;
    rtu.SetComSettings(TComSet{line.MasterPath(), br115200, psNone, db8, sb1, 3, 400});
    rtu.Open();
    auto relay = std::make_unique<TKV61RK5_Info>();
    // The relay's client is put on the serial connection and given its address before any page is
    // bound to it. The check that Emul() is false makes sure the reads below really go over the
    // line.
    relay->GetClient()->Connection()->SetRTU(&rtu);
    relay->SetAdres(5);
    ASSERT_FALSE(relay->Emul());

    auto page = std::make_unique<TfrmSettingsZMN1_2>();
    page->SetAlign(alNone);
    page->SetBounds(0, 0, 900, 700);
    page->Init(relay.get());
    page->KVAccess(true);
    int reads = 0;
    auto handler = page->DBLetter->OnReadAllRegs;
    page->DBLetter->OnReadAllRegs = [&](TMBLetter* Sender) {
        handler(Sender);
        ++reads;
    };
    page->show();
    page->KVActive();
    page->KVUpdate();
    ASSERT_TRUE(SpinUntil([&] { return reads == 1; }, 8000)) << line.Output().toStdString();
    // Address 05, function 03 (read holding registers), start 2100, count 0008, then the checksum
    // 4F B4. One request for eight registers shows that the page does not read them one by one.
    EXPECT_EQ(TPtyModbusSlave::WithoutRetries(line.RelaySimRequests()), QStringList({"05 03 21 00 00 08 4F B4"}));
    EXPECT_EQ(TextOf(page.get(), "sedtZMN1_2_U_Work"), "57");
    EXPECT_EQ(TextOf(page.get(), "cbBitZMN1_2_DI_Block2"), "Да");

    auto* kl8 = page->findChild<TKVComboBoxRK5*>("cbBitZMN1_2_KL_Work8");
    ASSERT_NE(kl8, nullptr);
    kl8->SetItemIndex(kl8->Items()->IndexOf("Да"));
    page->btnSave->Click();
    ASSERT_TRUE(SpinUntil([&] { return reads == 2; }, 8000)) << line.Output().toStdString();
    // The request log keeps growing, so the first read is still in it. Saving adds two writes with
    // function 10, each for one register of two bytes: 00 04 to 2101 and 01 00 to 2105. The same
    // eight-register read then follows, and the page shows its values as unchanged.
    EXPECT_EQ(TPtyModbusSlave::WithoutRetries(line.RelaySimRequests()),
              QStringList({"05 03 21 00 00 08 4F B4", "05 10 21 01 00 01 02 00 04 A5 80",
                           "05 10 21 05 00 01 02 01 00 A4 57", "05 03 21 00 00 08 4F B4"}));
    EXPECT_EQ(kl8->Text(), "Да");
    EXPECT_FALSE(Bold(kl8));
    EXPECT_FALSE(page->btnSave->Enabled());
    page.reset();

    // The information page from the relay's identity registers.
    TKV61_RK5frmInfo info;
    int specCalls = 0;
    info.SetOnSetSpecValue(TNotifyEvent(std::function<void(QObject*)>([&](QObject*) { ++specCalls; })));
    info.Init(relay.get());
    info.show();
    info.KVActive();
    // Init and KVActive may already have raised the event. Counting from here makes the wait end
    // only on a call that comes after them.
    const int before = specCalls;
    info.KVUpdate();
    ASSERT_TRUE(SpinUntil([&] { return specCalls > before; }, 8000)) << line.Output().toStdString();
    EXPECT_EQ(info.lstPoVer->Strings()->ValueFromIndex(0), "1.36");
    EXPECT_EQ(info.lstPoVer->Strings()->ValueFromIndex(1), "00000123");
    EXPECT_EQ(info.lstStationFider->Strings()->ValueFromIndex(0), "Б-3");
    EXPECT_EQ(info.lstStationFider->Strings()->ValueFromIndex(1), "Ф-12");
    EXPECT_EQ(info.lstSpec->Strings()->ValueFromIndex(0), "21431120");
    // Taken down from the user to the provider: first the relay whose client uses the connection,
    // then the connection, then the simulator at the other end.
    relay.reset();
    rtu.Close();
    line.Stop();
}
