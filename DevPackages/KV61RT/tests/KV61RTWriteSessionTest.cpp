// Writing settings: the clusters a write sends, the write in emulation and on a relay inside an edit
// session (over a pty against the relay simulator), the session's service commands, and closing a window
// that holds unsaved changes.

#include "KV61RTWindowFixture.h"
#include "Exception.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/Lib/Num.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/DevModBus.h"
#include "KV61RT/uKV61RT_Password.h"
#include "ComCtrls.h"
#include "Menus.h"
#include "ModbusClient.h"
#include "ModbusConnection.h"
#include "PtyConnection.h"
#include "PtyModbusSlave.h"
#include "TFDConnection.h"
#include "TMBRTUConnection.h"
#include "TestWait.h"
#include "uBasicLib.h"
#include "uRegCommon.h"
#include "uKVLibRoutines.h"
#include "uKVPassword.h"
#include "uDevModBusProxyExt.h"
#include "uModBusQueue.h"
#include "uRegCtlManager.h"
#include "uRegList.h"
#include "ufrmCopyColumn.h"
#include "Buttons.h"
#include "Spin.h"
#include "StdCtrls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTabBar>
#include <QTimer>

using KV61RT::TKV61RT_MainForm;

namespace {

QByteArray KV61RTWsEmulData(const QString& File, const char* Name)
{
    TSQLiteConnection db;
    db.Open(File, TSQLiteConnection::TOpenMode::ReadOnly);
    TSQLiteStatement st(db, QStringLiteral("SELECT EmulData FROM tblAdresMap WHERE Name = ?1"));
    st.Bind(1, QString::fromLatin1(Name));
    return st.Step() ? st.Column(0).toByteArray() : QByteArray();
}

// The number on the settings tab edited as the engineer does it.
void KV61RTWsEditNumber(TKV61RT_MainForm* W, double Value)
{
    auto* iset = W->findChild<TWinControl*>("numIset");
    ASSERT_NE(iset, nullptr);
    // The demo page gives the control no limits of its own: those of its register type.
    iset->setProperty("MinValue", 0.0);
    iset->setProperty("MaxValue", 1000.0);
    iset->setProperty("Value", Value);
    W->CtlManager()->OnControlChangeEvent(iset);
}

// Answers the password form with Text while it shows; counts the forms answered.
struct KV61RTWsPasswordAnswer
{
    explicit KV61RTWsPasswordAnswer(const QString& Text)
    {
        fTimer.setInterval(5);
        QObject::connect(&fTimer, &QTimer::timeout, [this, Text] {
            auto* f = qobject_cast<TfrmPassword*>(QApplication::activeModalWidget());
            if (!f) return;
            ++Asked;
            if (Text.isEmpty()) {
                f->btnCancel->Click();
                return;
            }
            f->edtPassword->SetText(Text);
            f->btnOk->Click();
        });
        fTimer.start();
    }
    int Asked = 0;

private:
    QTimer fTimer;
};

// Shows the window's top-level page of that name, as a click on its tab does.
bool KV61RTWsShowPage(TKV61RT_MainForm* W, const QString& Name)
{
    auto* pager = qobject_cast<TPageControl*>(W->pMain());
    for (int i = 0; pager && i < pager->PageCount(); ++i)
        if (pager->Pages(i)->Name() == Name) {
            pager->TabBar()->setCurrentIndex(i);
            QCoreApplication::processEvents();
            return true;
        }
    return false;
}

// The stage copy's dialog once the window showed it.
TfrmCopyColumn* KV61RTWsCopyDialog()
{
    TfrmCopyColumn* dlg = CopyColumnDlg();
    return dlg && dlg->isVisible() ? dlg : nullptr;
}

// Stage 1 of group 1 (from 258, 5 bytes) copied onto stage 2 in the copy dialog, written when Save.
void KV61RTWsCopyFirstStage(TfrmCopyColumn* Dlg, bool Save = true)
{
    Dlg->seFromColumn->SetValue(1);
    Dlg->seToColumn->SetValue(2);
    Dlg->cbxSaveToDevice->SetChecked(Save);
    Dlg->sbnCopyColumn->Click();
}

class KV61RTWriteEmul : public KV61RTWindowFixture
{
protected:
    QString LastText() const { return Boxes->Requests().empty() ? QString() : Boxes->Requests().back().Text; }
    QStringList Texts() const
    {
        QStringList texts;
        for (const auto& r : Boxes->Requests())
            texts << r.Caption + " / " + r.Text;
        return texts;
    }
};

} // namespace

// Which clusters a write sends: changed ones with the CRC cluster after the settings, or the full set.
TEST_F(KV61RTWriteEmul, ChoiceOfClusters)
{
    TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    const struct
    {
        QStringList Changed;
        bool Full;
        QStringList Written;
    } cases[] = {
        {{"MapSetingsB_UstCRC16"}, false, {"MapSetingsB_UstCRC16"}},
        {{"MapSetingsB_UST"}, false, {"MapSetingsB_UST", "MapSetingsB_UstCRC16"}},
        {{"GlobalState"}, false, {"GlobalState"}},
        {{"MapSetingsB_UserInfo", "MapSetingsB_UST"},
         false,
         {"MapSetingsB_UST", "MapSetingsB_UstCRC16", "MapSetingsB_UserInfo"}},
        {{"GlobalState"}, true, {"MapSetingsB_UST", "MapSetingsB_UstCRC16", "MapSetingsB_UserInfo"}},
        {{}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Changed.join(",").toStdString() + (c.Full ? " full" : ""));
        w->CtlManager()->ClearRootList();
        w->CtlManager()->AddRoots(c.Changed);
        w->SetNeedFullWrite(c.Full);
        EXPECT_EQ(w->SaveDataClusterNames(), c.Written);
    }
}

// In emulation the write sends nothing, stores the images in the data folder's copy and completes at once.
TEST_F(KV61RTWriteEmul, WriteStoresTheEmulationDataAndCompletesAtOnce)
{
    TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    w->DevObj()->Info()->pswd()->SetAccess(true);
    w->SetNeedFullWrite(false);
    KV61RTWsEditNumber(w, 600);
    w->SaveChangesToDevice();
    const QByteArray ust = KV61RTWsEmulData(TKVPaths::ProgramFilePath("DevMap/KV61RT/RTDemo.db"), "MapSetingsB_UST");
    ASSERT_GE(ust.size(), 258);
    EXPECT_EQ(ust.left(2), QByteArray::fromHex("0258"));
    const quint16 crc0 = KV61RT::TLib_Num::CRC16(ust.left(256));
    EXPECT_EQ(quint8(ust[256]) | quint8(ust[257]) << 8, crc0) << "the CRC word follows the data";
    EXPECT_EQ(KV61RTWsEmulData(ModelDB(), "MapSetingsB_UST").left(2), QByteArray::fromHex("0064"))
        << "the program's own file stays as built";
    EXPECT_EQ(LastText().toStdString(), "Уставки записаны в данные эмуляции") << Texts().join("\n").toStdString();
    EXPECT_EQ(w->StatusBar()->Panel(2)->Text(), "Уставки записаны в данные эмуляции");
    EXPECT_FALSE(w->SettingChanged());
    EXPECT_TRUE(w->NeedFullWrite());
    EXPECT_EQ(w->RegNotSavedCount(), 0);
    EXPECT_EQ(w->CompletedWrites(), 1);
}

// The gate: a running request or a cancelled password writes nothing and resumes the paused refresh.
TEST_F(KV61RTWriteEmul, GateRefusalsWriteNothing)
{
    TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    w->MenuItem("mnuEnableAutoRefresh")->SetChecked(true);
    w->UpdateRefreshActivity();
    ASSERT_TRUE(w->TimerRunning());
    KV61RTWsEditNumber(w, 600);

    KV61RT::SetRequestState(true);
    w->SaveChangesToDevice();
    KV61RT::SetRequestState(false);
    EXPECT_EQ(w->CompletedWrites(), 0);
    EXPECT_TRUE(w->TimerRunning()) << "refresh resumed";

    {
        KV61RTWsPasswordAnswer cancel({});
        w->DevObj()->Info()->pswd()->SetAccess(false);
        w->FormActivate(); // the password object gets its value from the emulation data
        w->SaveChangesToDevice();
        EXPECT_EQ(cancel.Asked, 1);
    }
    EXPECT_EQ(w->CompletedWrites(), 0);
    EXPECT_TRUE(w->TimerRunning());
    EXPECT_EQ(KV61RTWsEmulData(TKVPaths::ProgramFilePath("DevMap/KV61RT/RTDemo.db"), "MapSetingsB_UST").left(2),
              QByteArray::fromHex("0064"));
}

// Closing with unsaved changes: cancel stays, "without saving" closes, "save" writes first; a save the
// gate refuses leaves the close pending until a write completes.
TEST_F(KV61RTWriteEmul, ClosingWithUnsavedChanges)
{
    TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    w->DevObj()->Info()->pswd()->SetAccess(true);
    int answer = jCancel;
    int asked = 0;
    w->SetSaveChangeQuestion([&] { return ++asked, answer; });
    KV61RTWsEditNumber(w, 600);

    w->Close();
    SpinUntil([] { return false; }, 50);
    EXPECT_FALSE(Window.isNull());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(w->AllowClose(), 0);
    EXPECT_EQ(w->CompletedWrites(), 0);

    // Save while a request runs: the gate says so, the window stays with its changes and the close pends.
    answer = jWithSave;
    KV61RT::SetRequestState(true);
    w->Close();
    KV61RT::SetRequestState(false);
    SpinUntil([] { return false; }, 50);
    EXPECT_FALSE(Window.isNull());
    EXPECT_EQ(w->AllowClose(), 2);
    EXPECT_EQ(w->CompletedWrites(), 0);

    // Now the save itself; its completion closes the window.
    w->Close();
    ASSERT_TRUE(SpinUntil([this] { return Window.isNull(); }, 3000));
    EXPECT_EQ(KV61RTWsEmulData(TKVPaths::ProgramFilePath("DevMap/KV61RT/RTDemo.db"), "MapSetingsB_UST").left(2),
              QByteArray::fromHex("0258"));

    // "Without saving" closes at once and writes nothing.
    w = OpenWindow();
    ASSERT_NE(w, nullptr);
    w->SetSaveChangeQuestion([] { return int(jWithOutSave); });
    KV61RTWsEditNumber(w, 700);
    w->Close();
    EXPECT_TRUE(SpinUntil([this] { return Window.isNull(); }, 3000));
    EXPECT_EQ(KV61RTWsEmulData(TKVPaths::ProgramFilePath("DevMap/KV61RT/RTDemo.db"), "MapSetingsB_UST").left(2),
              QByteArray::fromHex("0258"));
}

// With Ctrl, "Update CRC Values" writes the full set and closes the window after the completion.
TEST_F(KV61RTWriteEmul, UpdateCRCWithCtrlSavesAndExits)
{
    TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    w->DevObj()->Info()->pswd()->SetAccess(true);
    w->SetNeedFullWrite(false);
    HoldCtrl = true;
    w->MenuItem("mnuUpdateCRCValues")->Click();
    HoldCtrl = false;
    EXPECT_TRUE(SpinUntil([this] { return Window.isNull(); }, 3000));
    const QByteArray crc =
        KV61RTWsEmulData(TKVPaths::ProgramFilePath("DevMap/KV61RT/RTDemo.db"), "MapSetingsB_UstCRC16");
    EXPECT_EQ(crc.size(), 2);
    EXPECT_NE(crc, QByteArray(2, '\0')) << "the CRC cluster was written with its computed word";
}

namespace {

// The RT-Demo relay at address 1 of the relay simulator over a pty, with the maker's edit session: the
// password 7 in its password register, the settings and user information guarded, both CRCs checked at
// completion.
class KV61RTWriteRelay : public KV61RTWriteEmul
{
protected:
    void SetUp() override
    {
        KV61RTWriteEmul::SetUp();
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
    }
    void TearDown() override
    {
        delete Window.data();
        if (Connection) Connection->Close();
        if (Line) Line->Stop();
        Line.reset();
        KV61RTWriteEmul::TearDown();
    }
    // Session: entries replacing the defaults; Memory: extra scenario bytes.
    bool StartRelay(const QJsonObject& Session = {}, const QStringList& Faults = {},
                    const QByteArray& ServerId = "RT-DEMO-MODEL-1\xFF")
    {
        StartKVLib();
        QJsonObject session{{"status", 7},
                            {"password", 7},
                            {"requireSession", true},
                            {"guarded", QJsonArray{QJsonArray{"0x010000", 300}, QJsonArray{"0x010200", 2},
                                                   QJsonArray{"0x011000", 96}}},
                            {"crc", QJsonObject{{"ust", "0x010000"}, {"length", 300}, {"offset", 256},
                                                {"cluster", "0x010200"}}}};
        for (auto it = Session.begin(); it != Session.end(); ++it)
            session.insert(it.key(), it.value());
        // The relay's settings are the model's, with both CRC words right.
        QByteArray ust = KV61RTWsEmulData(ModelDB(), "MapSetingsB_UST");
        if (ust.size() != 300) return false;
        const quint16 crc0 = KV61RT::TLib_Num::CRC16(ust.left(256));
        ust[256] = char(crc0 & 0xFF);
        ust[257] = char(crc0 >> 8);
        const quint16 crc1 = KV61RT::TLib_Num::CRC16(ust.mid(258));
        QByteArray word(2, '\0');
        word[0] = char(crc1 & 0xFF);
        word[1] = char(crc1 >> 8);
        const QJsonObject memory{{"0x00F100", "0007"},
                                 {"0x00E010", "0000"},
                                 {"0x00E020", "00"},
                                 {"0x010000", QString::fromLatin1(ust.toHex())},
                                 {"0x010200", QString::fromLatin1(word.toHex())}};
        const QJsonObject scenario{{"memory", memory},
                                   {"server_id", QString::fromLatin1(ServerId.toHex())},
                                   {"kv61rtSession", session}};
        Line = std::make_unique<TPtyModbusSlave>();
        if (!Line->StartRelaySim({ModelDB(), GlobalDB()}, scenario, TKVPaths::DataDir(), Faults)) {
            ADD_FAILURE() << Line->Error().toStdString();
            return false;
        }
        Connection = KVLib->RTUConnection();
        OpenOnPty(*Connection, *Line);
        return true;
    }
    // The relay's window, started, its pages showing the relay's number and its password read.
    TKV61RT_MainForm* OpenRelayWindow()
    {
        MakeDescriptor();
        QObject* info = Descriptor->CreateDevInfo(1);
        try {
            Window = qobject_cast<TKV61RT_MainForm*>(Descriptor->CreateDevForm(nullptr, info));
        } catch (const Exception& e) {
            ADD_FAILURE() << e.Message().toStdString();
            return nullptr;
        }
        TKV61RT_MainForm* w = Window.data();
        const bool ready = SpinUntil(
            [&] {
                auto* iset = Window ? w->findChild<TWinControl*>("numIset") : nullptr;
                return iset && iset->property("Text").toString() == "100" && w->DevPassword() == 7 && Idle();
            },
            10000);
        if (!ready) {
            ADD_FAILURE() << "the relay window did not start\n" << Line->RelaySimLog().join("\n").toStdString();
            return nullptr;
        }
        return w;
    }
    bool Idle() const { return !KV61RT::RequestIsRunning(); }
    // Request frames without slave address and CRC, in order.
    QStringList Frames() const
    {
        return Line->RelaySimRequests(true);
    }
    // The frames sent since Seen, a write's data shortened to its header.
    QStringList FramesSince(int Seen) const
    {
        QStringList out;
        for (QString f : Frames().mid(Seen))
            out << (f.startsWith("66 01") ? f.left(14) : f);
        return out;
    }
    bool WaitFor(const std::function<bool()>& Done, int Ms = 8000) { return SpinUntil(Done, Ms); }
    int BoxCount() const { return int(Boxes->Requests().size()); }

    std::unique_ptr<TPtyModbusSlave> Line;
    QPointer<TMBRTUConnection> Connection;
};

} // namespace

// The full write on a relay, frame by frame; the simulator's own CRC check then passes (status 6).
TEST_F(KV61RTWriteRelay, WriteRunsInsideAnEditSession)
{
    ASSERT_TRUE(StartRelay());
    TKV61RT_MainForm* w = OpenRelayWindow();
    ASSERT_NE(w, nullptr);
    w->MenuItem("mnuEnableAutoRefresh")->SetChecked(true);
    w->UpdateRefreshActivity();
    KV61RTWsEditNumber(w, 600);
    const int seen = int(Frames().size());
    {
        KV61RTWsPasswordAnswer password("00007");
        w->MenuItem("mnuSaveToDevice")->Click();
        ASSERT_TRUE(WaitFor([&] { return w->CompletedWrites() == 1; })) << Texts().join("\n").toStdString();
        EXPECT_EQ(password.Asked, 1);
    }
    QStringList frames = FramesSince(seen);
    frames.removeAll("44 00 F0 00 20"); // reads of the refresh, if any, are not the write's
    EXPECT_EQ(frames, QStringList({"44 00 E0 00 01", "66 00 E0 10 02 00 07", "44 00 E0 00 01", "66 01 00 00 78",
                                   "66 01 00 78 78", "66 01 00 F0 3C", "66 01 02 00 02", "66 01 10 00 40",
                                   "44 00 E0 00 01", "66 00 E0 20 01 01", "44 00 E0 00 01"}));
    const QString ust = Frames().filter(QRegularExpression("^66 01 00 00 78")).value(0);
    EXPECT_TRUE(ust.startsWith("66 01 00 00 78 02 58")) << ust.toStdString();
    EXPECT_EQ(Boxes->Requests().back().Text, "Уставки записаны в устройство и приняты им");
    EXPECT_EQ(w->StatusBar()->Panel(2)->Text(), "Уставки записаны");
    EXPECT_FALSE(w->Caption().endsWith(" *"));
    EXPECT_TRUE(w->NeedFullWrite());
    EXPECT_TRUE(w->TimerRunning()) << "automatic refresh resumed";
    // The relay says so: the status after the completion was 6, so its CRCs matched its bytes.
    w->ShowEditStatus();
    ASSERT_TRUE(WaitFor([&] { return Boxes->Requests().back().Caption == "Current Edit Status"; }));
    EXPECT_EQ(Boxes->Requests().back().Text, "ApplyComplete");

    // The queue's request log (each named request starts it anew) shows the session start without the
    // password it carries; other writes as they are.
    TModBusQueue* queue = w->Map()->DevExt()->ModBusQueue();
    ASSERT_TRUE(bool(queue->LogRequestText));
    EXPECT_EQ(queue->LogRequestText(0x66, QByteArray::fromHex("00E010020007")), "00 E0 10 02 ** **");
    EXPECT_EQ(queue->LogRequestText(0x66, QByteArray::fromHex("00E0200101")), "");
    queue->EnableLogMessages = true;
    w->StartEditSettingsSafe();
    ASSERT_TRUE(WaitFor([&] { return Idle() && Texts().last().contains("safe mode"); }));
    for (const QString& line : queue->LogMsgList())
        EXPECT_FALSE(line.contains("00 07")) << line.toStdString();
}

// Every way the session start refuses: nothing is written.
TEST_F(KV61RTWriteRelay, SessionStartRefusals)
{
    const struct
    {
        int Status;
        int Password;
        const char* Text;
    } cases[] = {
        {0, 7, "Start Edit Settings Safe / Edit period increased again"},
        {1, 7, "Start Edit Settings Safe / Edit period increased again"},
        {4, 7, "Редактирование / Редактирование уставок в устройстве запрещено"},
        {2, 7, "Редактирование / Не удалось начать редактирование уставок: устройство занято или не отвечает"},
        {3, 7, "Редактирование / Не удалось начать редактирование уставок: устройство занято или не отвечает"},
        {11, 7, "Редактирование / Не удалось начать редактирование уставок: устройство занято или не отвечает"},
        {7, 8, "Редактирование / Не удалось начать редактирование уставок: устройство занято или не отвечает"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "status " << c.Status << " password " << c.Password);
        // A relay that reports editing disabled opens only after the question.
        if (c.Status == 4) Boxes->Answer({IDYES});
        ASSERT_TRUE(StartRelay({{"status", c.Status}, {"password", c.Password}}));
        TKV61RT_MainForm* w = OpenRelayWindow();
        ASSERT_NE(w, nullptr);
        w->DevObj()->Info()->pswd()->SetAccess(true);
        KV61RTWsEditNumber(w, 600);
        const int seen = int(Frames().size());
        const int boxes = BoxCount();
        w->SaveChangesToDevice();
        ASSERT_TRUE(WaitFor([&] { return BoxCount() > boxes && Idle(); })) << Frames().join("\n").toStdString();
        EXPECT_EQ(Texts().last().toStdString(), c.Text);
        const QStringList frames = FramesSince(seen);
        EXPECT_TRUE(frames.filter(QRegularExpression("^66 01")).isEmpty()) << frames.join("\n").toStdString();
        if (c.Password != 7) {
            EXPECT_EQ(frames, QStringList({"44 00 E0 00 01", "66 00 E0 10 02 00 07", "44 00 E0 00 01"}));
        }
        EXPECT_EQ(w->CompletedWrites(), 0);
        EXPECT_TRUE(w->Caption().endsWith(" *"));
        delete Window.data();
        Connection->Close();
        Line->Stop();
    }
}

// A relay that rejects the settings at completion (status 8) keeps the window's unsaved state.
TEST_F(KV61RTWriteRelay, RejectedSettingsStayUnsaved)
{
    ASSERT_TRUE(StartRelay({{"completeStatus", 8}}));
    TKV61RT_MainForm* w = OpenRelayWindow();
    ASSERT_NE(w, nullptr);
    w->DevObj()->Info()->pswd()->SetAccess(true);
    KV61RTWsEditNumber(w, 600);
    const int boxes = BoxCount();
    w->SaveChangesToDevice();
    ASSERT_TRUE(WaitFor([&] { return BoxCount() > boxes && Idle(); }));
    EXPECT_EQ(Texts().last().toStdString(), "Complete Edit Error / Edit Status: CRCError , Key: 2");
    EXPECT_EQ(w->CompletedWrites(), 0);
    EXPECT_TRUE(w->Caption().endsWith(" *"));
    EXPECT_GT(w->RegNotSavedCount(), 0);
    // Closing still asks about the changes.
    int asked = 0;
    w->SetSaveChangeQuestion([&] { return ++asked, int(jCancel); });
    w->Close();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(Window.isNull());
}

// A line that drops every write: the proxy's failure, no completion; a close answered "save" stays open
// with its changes and the close pending, until a close answered "cancel" resets it.
TEST_F(KV61RTWriteRelay, FailedWriteKeepsTheWindowAndItsChanges)
{
    ASSERT_TRUE(StartRelay({}, {"--drop:1.0", "--fault-functions", "0x66"}));
    TKV61RT_MainForm* w = OpenRelayWindow();
    ASSERT_NE(w, nullptr);
    w->DevObj()->Info()->pswd()->SetAccess(true);
    int answer = jWithSave;
    w->SetSaveChangeQuestion([&] { return answer; });
    w->MenuItem("mnuEnableAutoRefresh")->SetChecked(true);
    w->UpdateRefreshActivity();
    KV61RTWsEditNumber(w, 600);
    const int boxes = BoxCount();
    w->Close();
    ASSERT_TRUE(WaitFor([&] { return BoxCount() > boxes && Idle(); }, 15000)) << Frames().join("\n").toStdString();
    SpinUntil([] { return false; }, 200);
    EXPECT_FALSE(Window.isNull());
    EXPECT_EQ(Boxes->Requests()[std::size_t(boxes)].Icon(), MB_ICONERROR);
    EXPECT_TRUE(Frames().filter(QRegularExpression("^66 00 E0 20")).isEmpty()) << "no completion request";
    EXPECT_TRUE(w->TimerRunning()) << "the refresh the save paused runs again";
    EXPECT_EQ(w->AllowClose(), 2);
    EXPECT_GT(w->RegNotSavedCount(), 0);
    EXPECT_TRUE(w->Caption().endsWith(" *"));
    answer = jCancel;
    w->Close();
    EXPECT_EQ(w->AllowClose(), 0);
    EXPECT_FALSE(Window.isNull());
}

// The session commands of the menus and the service displays.
TEST_F(KV61RTWriteRelay, SessionMenusAndServiceDisplays)
{
    ASSERT_TRUE(StartRelay({}, {}, "RTDEMO0123456789"));
    TKV61RT_MainForm* w = OpenRelayWindow();
    ASSERT_NE(w, nullptr);
    const auto run = [&](const char* Item) {
        const int boxes = BoxCount();
        w->MenuItem(Item)->Click();
        EXPECT_TRUE(WaitFor([&] { return BoxCount() > boxes && Idle(); })) << Item;
        return Texts().last().toStdString();
    };
    EXPECT_EQ(run("mnuShowEditStatus"), "Current Edit Status / NoAnyChange");
    EXPECT_EQ(run("mnuShowModbusTimer"), "Modbus Timer Value / Elapsed Time:   0.00 s");
    w->ShowMBTimerValueEx(0);
    EXPECT_EQ(Texts().last().toStdString(), "Modbus Timer Value / Elapsed Time: 327.68 s");
    EXPECT_EQ(run("mnuShowDeviceIdent"), "Show Device Ident / 'RTDEMO0123456789'")
        << Line->RelaySimLog().join("\n").toStdString();
    EXPECT_EQ(run("mnuStartEdit"), "Start Edit Settings Safe / Settings can be modified in safe mode");

    // Inside the session the relay takes a write; cancelling puts its memory back.
    bool written = false;
    auto data = std::make_shared<TBytes>(QByteArray::fromHex("0258"));
    w->LoadSaveCustomDataByDevProxy(0x010000, 2, true, data, [&](TObject*) { written = true; });
    ASSERT_TRUE(WaitFor([&] { return written; }));
    EXPECT_EQ(run("mnuCancelEdit"), "Cancel Edit Settings / Settings restored inside device ");
    bool read = false;
    auto back = std::make_shared<TBytes>(2, '\0');
    w->LoadSaveCustomDataByDevProxy(0x010000, 2, false, back, [&](TObject*) { read = true; });
    ASSERT_TRUE(WaitFor([&] { return read; }));
    EXPECT_EQ(*back, QByteArray::fromHex("0064"));
    EXPECT_EQ(run("mnuShowEditStatus"), "Current Edit Status / RestoreComplete");

    // "Закончить ред. уставок" checks the status: no session open now.
    EXPECT_EQ(run("mnuCompleteEdit"), "Complete Edit Error / Edit Status: RestoreComplete , Key: 1");
    EXPECT_EQ(run("mnuStartEdit"), "Start Edit Settings Safe / Settings can be modified in safe mode");
    EXPECT_EQ(run("mnuCompleteEdit"), "Запись / Уставки записаны в устройство и приняты им");
}

// Status 11 is no status at all.
TEST_F(KV61RTWriteRelay, StatusAboveTenIsNoStatus)
{
    ASSERT_TRUE(StartRelay({{"status", 11}}));
    TKV61RT_MainForm* w = OpenRelayWindow();
    ASSERT_NE(w, nullptr);
    const int boxes = BoxCount();
    w->ShowEditStatus();
    ASSERT_TRUE(WaitFor([&] { return BoxCount() > boxes && Idle(); }));
    EXPECT_EQ(Texts().last().toStdString(), "Current Edit Status / Failed to show Edit Status");
}

// The clock with Ctrl goes to the relay at once (the full year's low byte, as the clock dialog passes
// it); "Журналы" comes with the service menus on a relay.
TEST_F(KV61RTWriteRelay, ClockWithCtrlAndTheLogsMenu)
{
    ASSERT_TRUE(StartRelay());
    TKV61RT_MainForm* w = OpenRelayWindow();
    ASSERT_NE(w, nullptr);
    w->DevObj()->Info()->pswd()->SetAccess(true);
    w->SetNowFunc([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)); });
    // The clock is a device operation: it needs the password's access, given here as if entered.
    w->DevObj()->Info()->pswd()->SetAccess(true);
    const int seen = int(Frames().size());
    const int boxes = BoxCount();
    HoldCtrl = true;
    w->MenuItem("mnuSetClock")->Click();
    HoldCtrl = false;
    ASSERT_TRUE(WaitFor([&] { return BoxCount() > boxes && Idle(); }));
    EXPECT_EQ(FramesSince(seen), QStringList({"69 F0 01 00 03 18 03 0F 0A 14 1E"}));
    EXPECT_EQ(Texts().last().toStdString(), "Часы / Часы устройства установлены");

    w->ShowDebugMenuItems(true);
    EXPECT_TRUE(w->MenuItem("mnuLogs")->Visible());
}

// The stage copy needs a page with stages: the settings page has none.
TEST_F(KV61RTWriteEmul, StageCopyWithoutStagesIsRefused)
{
    TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    w->MenuItem("mnuCopyStage")->Click();
    EXPECT_EQ(Texts().last().toStdString(), "Копирование / На странице нет группы или ступени");
    EXPECT_EQ(w->CompletedWrites(), 0);
}

// The stage page: a list whose items are not numbered stages is not recognised; numbered ones open the
// copy dialog, whose confirmed copy takes the pending edit of stage 1, reloads the page with the copy's
// changes counted and writes the settings into the emulation data.
TEST_F(KV61RTWriteEmul, StageCopyOnTheStagePage)
{
    TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    w->DevObj()->Info()->pswd()->SetAccess(true);
    ASSERT_TRUE(KV61RTWsShowPage(w, "tsStages"));
    auto* list = w->findChild<TRegList*>("lstStages");
    ASSERT_NE(list, nullptr);

    list->Items()->SetText("Первая\nВторая");
    w->MenuItem("mnuCopyStage")->Click();
    EXPECT_EQ(Texts().last().toStdString(), "Копирование / Структура групп или ступеней страницы не распознана");
    EXPECT_EQ(KV61RTWsCopyDialog(), nullptr);

    list->Items()->SetText("Ступень 1\nСтупень 2");
    // Stage 1's time delay edited and not yet applied: the copy takes it.
    auto* t1 = w->findChild<TWinControl*>("numT1");
    auto* t2 = w->findChild<TWinControl*>("numT2");
    ASSERT_TRUE(t1 && t2);
    EXPECT_EQ(t2->property("Text").toString(), "0");
    t1->setProperty("MinValue", 0.0);
    t1->setProperty("MaxValue", 250.0);
    t1->setProperty("Value", 20.0);
    w->CtlManager()->OnControlChangeEvent(t1);
    const int boxes = int(Boxes->Requests().size());
    w->MenuItem("mnuCopyStage")->Click();
    TfrmCopyColumn* dlg = KV61RTWsCopyDialog();
    ASSERT_NE(dlg, nullptr) << Texts().join("\n").toStdString();
    EXPECT_EQ(dlg->seFromColumn->MaxValue(), 2);
    // Copied without writing: the page shows the copy, counted as unsaved changes.
    KV61RTWsCopyFirstStage(dlg, false);
    EXPECT_EQ(t2->property("Text").toString(), "20") << "the page shows the copy";
    EXPECT_GT(w->CtlManager()->NotSavedCount(), 0);
    EXPECT_TRUE(w->SettingChanged());
    EXPECT_EQ(w->CompletedWrites(), 0);
    // Copied again and written.
    KV61RTWsCopyFirstStage(dlg);
    ASSERT_TRUE(SpinUntil([&] { return w->CompletedWrites() == 1; }, 3000)) << Texts().join("\n").toStdString();
    EXPECT_EQ(w->CtlManager()->NotSavedCount(), 0);
    EXPECT_FALSE(w->SettingChanged());
    const QByteArray ust =
        KV61RTWsEmulData(TKVPaths::ProgramFilePath("DevMap/KV61RT/RTDemo.db"), "MapSetingsB_UST");
    ASSERT_EQ(ust.size(), 300);
    EXPECT_EQ(ust.mid(263, 5).toHex(), ust.mid(258, 5).toHex()) << "stage 2 is stage 1";
    EXPECT_EQ(ust.mid(258, 5).toHex(), "020c801401") << "with the edit made before the copy";
    EXPECT_EQ(quint8(ust[256]) | quint8(ust[257]) << 8, KV61RT::TLib_Num::CRC16(ust.left(256)));
    EXPECT_EQ(Texts().mid(boxes).last().toStdString(), "Запись / Уставки записаны в данные эмуляции");
    FreeCopyColumnDlg();
}

namespace {

// A main window as the program's closes its device windows: each child's close state through the shared
// routine, the close refused while one of them still saves.
class KV61RTWsMainWindow : public QMainWindow
{
public:
    KV61RTWsMainWindow() : Area(new QMdiArea(this)) { setCentralWidget(Area); }
    QMdiArea* Area;
    int CloseEvents = 0;
    bool Closed = false;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        ++CloseEvents;
        int sum = 0;
        for (QMdiSubWindow* sub : Area->subWindowList())
            sum += qMax(0, TKVLibRoutines::DisableClose(sub->widget(), true));
        Closed = sum < 1;
        Closed ? e->accept() : e->ignore();
    }
};

} // namespace

// Closing the main window with three device windows that hold changes, each answered "save": each
// writes, and the main window is asked to close once more, by the window that saved last.
TEST_F(KV61RTWriteEmul, MainWindowCloseWithThreeWindowsSaving)
{
    // Three windows of emulated devices at one address share the page framework's work entry: its test
    // mode lets them.
    GetSetModeValue(1, true);
    KV61RTWsMainWindow main;
    main.show();
    QList<QPointer<TKV61RT_MainForm>> windows;
    std::vector<std::unique_ptr<KV61RTDemo::TKV61RT_Demo_InfoCreate>> descriptors;
    for (int i = 0; i < 3; ++i) {
        MakeDescriptor();
        QObject* info = Descriptor->CreateDevInfo(0);
        auto* w = qobject_cast<TKV61RT_MainForm*>(Descriptor->CreateDevForm(nullptr, info));
        ASSERT_NE(w, nullptr);
        w->DevObj()->Info()->pswd()->SetAccess(true);
        w->SetSaveChangeQuestion([] { return int(jWithSave); });
        KV61RTWsEditNumber(w, 600 + i);
        main.Area->addSubWindow(w)->show();
        windows << w;
        // The descriptor keeps its device objects: the next window gets a descriptor of its own.
        descriptors.push_back(std::move(Descriptor));
    }
    main.close();
    EXPECT_FALSE(main.Closed);
    ASSERT_TRUE(SpinUntil([&] { return main.Closed; }, 5000));
    EXPECT_EQ(main.CloseEvents, 2) << "one close request besides the user's";
    for (const auto& w : windows) {
        ASSERT_FALSE(w.isNull());
        EXPECT_EQ(w->CompletedWrites(), 1);
        EXPECT_TRUE(w->CloseByMainForm());
    }
    EXPECT_EQ(main.property("Tag").toInt(), 0);
    for (const auto& w : windows)
        delete w.data();
    descriptors.clear();
    GetSetModeValue(0, true);
}

// Written once, read back by a new window: the relay holds 600 (02 58) and its start CRC check passes.
TEST_F(KV61RTWriteRelay, WrittenSettingsAreReadBackByTheNextWindow)
{
    ASSERT_TRUE(StartRelay());
    TKV61RT_MainForm* w = OpenRelayWindow();
    ASSERT_NE(w, nullptr);
    w->DevObj()->Info()->pswd()->SetAccess(true);
    KV61RTWsEditNumber(w, 600);
    w->SaveChangesToDevice();
    ASSERT_TRUE(WaitFor([&] { return w->CompletedWrites() == 1 && Idle(); })) << Texts().join("\n").toStdString();
    w->Close();
    ASSERT_TRUE(WaitFor([this] { return Window.isNull(); }, 3000)) << "nothing left unsaved";
    Descriptor.reset();

    const int boxes = BoxCount();
    MakeDescriptor();
    QObject* info = Descriptor->CreateDevInfo(1);
    Window = qobject_cast<TKV61RT_MainForm*>(Descriptor->CreateDevForm(nullptr, info));
    ASSERT_FALSE(Window.isNull());
    const auto iset = [this] { return Window ? Window->findChild<TWinControl*>("numIset") : nullptr; };
    ASSERT_TRUE(WaitFor([&] { return iset() && iset()->property("Text").toString() == "600" && Idle(); }))
        << Texts().join("\n").toStdString();
    EXPECT_EQ(BoxCount(), boxes) << "no CRC question: " << Texts().join("\n").toStdString();
    EXPECT_TRUE(Window->CheckMemCRCValues());
    Window->show();
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    EXPECT_TRUE(Window->grab().save(VORNA_BUILD_DIR "/artefacts/kv61rt-write-readback.png"));
}

// On a relay the confirmed copy is written inside an edit session: the start, the settings, the completion.
TEST_F(KV61RTWriteRelay, StageCopyIsWrittenInsideASession)
{
    ASSERT_TRUE(StartRelay());
    TKV61RT_MainForm* w = OpenRelayWindow();
    ASSERT_NE(w, nullptr);
    w->DevObj()->Info()->pswd()->SetAccess(true);
    ASSERT_TRUE(KV61RTWsShowPage(w, "tsStages"));
    const int seen = int(Frames().size());
    w->MenuItem("mnuCopyStage")->Click();
    TfrmCopyColumn* dlg = KV61RTWsCopyDialog();
    ASSERT_NE(dlg, nullptr) << Texts().join("\n").toStdString();
    KV61RTWsCopyFirstStage(dlg);
    ASSERT_TRUE(WaitFor([&] { return w->CompletedWrites() == 1 && Idle(); })) << Texts().join("\n").toStdString();
    QStringList frames = FramesSince(seen);
    frames.removeAll("44 00 F0 00 20");
    EXPECT_EQ(frames, QStringList({"44 00 E0 00 01", "66 00 E0 10 02 00 07", "44 00 E0 00 01", "66 01 00 00 78",
                                   "66 01 00 78 78", "66 01 00 F0 3C", "66 01 02 00 02", "66 01 10 00 40",
                                   "44 00 E0 00 01", "66 00 E0 20 01 01", "44 00 E0 00 01"}));
    bool read = false;
    auto stages = std::make_shared<TBytes>(10, '\0');
    w->LoadSaveCustomDataByDevProxy(0x010102, 10, false, stages, [&](TObject*) { read = true; });
    ASSERT_TRUE(WaitFor([&] { return read; }));
    EXPECT_EQ(stages->mid(5).toHex(), stages->left(5).toHex());
    EXPECT_EQ(stages->left(5).toHex(), "020c800a01");
    EXPECT_EQ(Boxes->Requests().back().Text, "Уставки записаны в устройство и приняты им");
    FreeCopyColumnDlg();
}
