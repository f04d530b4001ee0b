// The "RT-Demo" window on a relay (the relay simulator over a pty): the page write with its CRC after
// the edit-status wait, raw memory reads, the user information write, and the trees and monitor end to
// end with a picture of the window.

#include "KV61RTTestSupport.h"
#include "KV61RTWindowFixture.h"
#include "ModalDriver.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "JvPageList.h"
#include "KV61RT/DateTimeEditor.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/Pages/GridsWithTopBtn.h"
#include "KV61RT/Forms/TextViewer.h"
#include "KV61RT/Forms/Trees/Big.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/Lib/Num.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/DevModBus.h"
#include "KV61RT/uKV61RT_Password.h"
#include "KV61RT/ufrmMeasStatus.h"
#include "Menus.h"
#include "Messages.h"
#include "PtyModbusSlave.h"
#include "StdCtrlsExt.h"
#include "TFDConnection.h"
#include "TMBRTUConnection.h"
#include "TestImages.h"
#include "TestWait.h"
#include "TreeView.h"
#include "uFormPanel.h"
#include "uKVFormEnv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>
#include <QTabBar>

namespace {

// A test opens the line through OpenRelayWindow, acts on the window, and then judges the frames
// that the simulator logged. Frame checks work on a slice: the log's length is noted before the
// action, so the window's start-up reads stay out of the comparison.
class KV61RTPageWriteLine : public KV61RTWindowFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes first because the steps below build on it. A FAIL here skips the
        // test body but gtest still runs TearDown, which therefore has to cope with an empty Line
        // and Connection.
        KV61RTWindowFixture::SetUp();
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
        KV61RT::SetUpdateValuesStatus(true);
    }
    void TearDown() override
    {
        // The window goes first, while the connection and the simulator it talks to still exist.
        // The connection is then closed before its far end stops, and the base fixture is taken
        // down last.
        delete Window.data();
        KV61RT::SetUpdateValuesStatus(false);
        if (Connection) Connection->Close();
        if (Line) Line->Stop();
        Line.reset();
        KV61RTWindowFixture::TearDown();
    }
    static QString Hex(const QByteArray& B) { return QString::fromLatin1(B.toHex()); }
    // The relay holds the model's settings with both CRCs right; its edit status is Status.
    bool StartRelay(int Status, const QStringList& Faults = {})
    {
        StartKVLib();
        QByteArray ust;
        {
            // The inner block ends this database connection before the simulator is handed the
            // same model file.
            TFDConnection con;
            con.Params().Add(QStringLiteral("Database=") + ModelDB());
            con.Open();
            ust = con.ExecSQLScalar(QStringLiteral("SELECT EmulData FROM tblAdresMap WHERE Name = ?"),
                                    {QStringLiteral("MapSetingsB_UST")})
                      .toByteArray();
        }
        // The offsets below assume exactly 300 bytes: settings at 0 to 255, their CRC at 256 and
        // 257, and a second part of 42 bytes from 258. Another size gives false, which
        // OpenRelayWindow turns into a null window.
        if (ust.size() != 300) return false;
        // The CRC word is stored low byte first, so a CRC of 0x1234 becomes 34 12. The second CRC
        // starts behind this word and is kept apart from the settings, at 66048 (0x010200).
        const quint16 crc0 = KV61RT::TLib_Num::CRC16(ust.left(256));
        ust[256] = char(crc0 & 0xFF);
        ust[257] = char(crc0 >> 8);
        const quint16 crc1 = KV61RT::TLib_Num::CRC16(ust.mid(258));
        const QByteArray word = QByteArray(1, char(crc1 & 0xFF)) + QByteArray(1, char(crc1 >> 8));
        // The password register the window reads after its start holds the session's password.
        const QJsonObject memory{{"0xE000", QString::asprintf("%02X", Status)},
                                 {"0x00F100", "0007"},
                                 {"65536", Hex(ust)},
                                 {"66048", Hex(word)}};
        // The relay's edit session; with RequireSession it refuses settings written outside one.
        const QJsonObject session{
            {"status", Status},
            {"password", 7},
            {"requireSession", RequireSession},
            {"guarded", QJsonArray{QJsonArray{"0x010000", 300}, QJsonArray{"0x010200", 2}}},
            {"crc", QJsonObject{{"ust", "0x010000"}, {"length", 300}, {"offset", 256}, {"cluster", "0x010200"}}}};
        const QJsonObject scenario{{"memory", memory},
                                   {"server_id", Hex(QByteArray("RT-DEMO-MODEL-1\xFF"))},
                                   {"kv61rtSession", session}};
        Line = std::make_unique<TPtyModbusSlave>();
        // Faults are passed on as the simulator's own switches. An empty list gives a relay that
        // answers normally.
        if (!Line->StartRelaySim({ModelDB(), GlobalDB()}, scenario, TKVPaths::DataDir(), Faults)) {
            ADD_FAILURE() << Line->Error().toStdString();
            return false;
        }
        Connection = KVLib->RTUConnection();
        Connection->SetPort(Line->MasterPath());
        Connection->SetBaudRate(br115200);
        // With no retries the connection does not repeat a request by itself, which would upset
        // the tests that compare whole frame lists.
        Connection->SetMaxRetries(0);
        Connection->SetReceiveTimeout(500);
        Connection->Open();
        return true;
    }
    // Returns null when the relay does not start, the form has another class, or the start takes
    // more than 10 s; callers assert on that. The session password is fixed at 7, whatever Status
    // is.
    KV61RTDemo::TKV61RT_Demo_MainForm* OpenRelayWindow(int Status = 7, const QStringList& Faults = {})
    {
        if (!StartRelay(Status, Faults)) return nullptr;
        // Emulation is switched off before the info object and the form are created, so that both
        // are built for a real line.
        MakeDescriptor()->SetEmul(false);
        QObject* info = Descriptor->CreateDevInfo(1);
        Window = qobject_cast<KV61RT::TKV61RT_MainForm*>(Descriptor->CreateDevForm(nullptr, info));
        // Started once its password is read: the tests' frames begin after that read.
        if (!Window || !SpinUntil(
                           [this] {
                               return Window && Window->pMain() && Window->DevPassword() == 7 && Idle() &&
                                      !KV61RT::RequestIsRunning();
                           },
                           10000))
            return nullptr;
        // Access is granted directly, so that the writes under test are not held up by a password
        // dialog.
        Window->DevObj()->Info()->pswd()->SetAccess(true);
        return qobject_cast<KV61RTDemo::TKV61RT_Demo_MainForm*>(Window.data());
    }
    // Looks at the three settings clusters and no others, so a raw memory read can still be
    // running when this gives true. A cluster that the map does not hold counts as idle.
    bool Idle() const
    {
        for (const char* name : {"MapSetingsB_UST", "MapSetingsB_UstCRC16", "MapSetingsB_UserInfo"})
            if (KV61RT::TCluster* c = Window->Map()->FindCluster(QString::fromLatin1(name));
                c && Window->Map()->ModBus()->IsOutstanding(c))
                return false;
        return true;
    }
    void ClickTab(int Index) const
    {
        // Moves the tab bar by index instead of sending a mouse click. The tests use 4 for the
        // page with "tsReserve" and 5 for the monitor.
        qobject_cast<TPageControl*>(Window->pMain())->TabBar()->setCurrentIndex(Index);
    }
    // The settings tree on the empty tab "tsReserve"; its group 1 page.
    KV61RT::TfrmPage_Grid* SettingsOnServiceTab()
    {
        ClickTab(4);
        TWinControl* tab = Window->pnlMainPanel()->findChild<TWinControl*>("tsReserve");
        qobject_cast<KV61RTDemo::TKV61RT_Demo_MainForm*>(Window.data())->CreateSettingsFrame(tab);
        return Window->GetActiveGridControl();
    }
    // The simulator's request frames without address and CRC, upper-case hex with blanks.
    QStringList Frames() const
    {
        return Line->RelaySimRequests(true);
    }
    // Count bytes of the relay's memory, read through the window's map.
    QByteArray RelayBytes(int Address, int Count, const char* Cluster)
    {
        // Sends a read with function 0x44 and turns the map's callback into a blocking call; after
        // 5 s without an answer the result is empty. The read adds a frame of its own to the
        // simulator's log, so tests take their frame slice before calling this.
        auto data = std::make_shared<TBytes>();
        bool done = false;
        Window->Map()->ReadMemDataEx(
            data, Address, Count, {}, [&](TObject*) { done = true; }, 0x44,
            Window->Map()->FindCluster(QString::fromLatin1(Cluster)));
        return SpinUntil([&] { return done; }, 5000) ? QByteArray(*data) : QByteArray();
    }
    // Gives caption and text of the first visible text viewer, or two empty strings while there is
    // none. ReadCustomDataByCRCTypeOrAddress polls the empty caption as "not shown yet".
    static std::pair<QString, QString> Viewer()
    {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* v = qobject_cast<KV61RT::TKV61RT_TextViewer*>(w); v && v->isVisible())
                return {v->Caption(), v->meTextViewer->Lines()->Text()};
        return {};
    }
    // Caption and text must match exactly. Boxes from earlier in the same test count too, so this
    // tells that a message came, not when.
    bool HasBox(const QString& Caption, const QString& Text) const
    {
        for (const auto& r : Boxes->Requests())
            if (r.Caption == Caption && r.Text == Text) return true;
        return false;
    }
    // Compares the text alone, so boxes with different captions are added together.
    int CountBoxes(const QString& Text) const
    {
        int n = 0;
        for (const auto& r : Boxes->Requests())
            n += r.Text == Text ? 1 : 0;
        return n;
    }

    // Keeps the decimal sign a point for the life of the test, as cell texts such as "42.5" are
    // typed with one.
    KV61RTDecimalScope Dot{u'.'};
    // Must be set before OpenRelayWindow, because StartRelay copies it into the scenario and later
    // changes do not reach the simulator.
    bool RequireSession = false;
    std::unique_ptr<TPtyModbusSlave> Line;
    // The connection comes from KVLib and is not owned here. The guarded pointer turns null if
    // that object is destroyed first, which TearDown checks.
    QPointer<TMBRTUConnection> Connection;
};

} // namespace

// The menu path is traced with a stand-alone session: the hooks log their calls in place of the
// window's own session frames. That leaves three frames, the status read, the page and the CRC
// word.
TEST_F(KV61RTPageWriteLine, SavePageWritesItsBytesThenTheCRCInsideTheSession)
{
    ASSERT_NE(OpenRelayWindow(7), nullptr);
    KV61RT::TfrmPage_Grid* grid = SettingsOnServiceTab();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->grd()->EditCellText(2, 2, "30"));
    grid->ApplyChange();
    QStringList session;
    // The start hook must call FollowUp, since that continues the save; without it no page would
    // be written.
    Window->SetPageSessionHooks(
        [&session](const std::function<void()>& FollowUp) {
            session << "start";
            FollowUp();
        },
        [&session](bool Check) { session << QString("complete %1").arg(Check); });
    const int seen = int(Frames().size());
    Window->MenuItem("mnuSavePageToDevice")->Click();
    // Two entries mean that both start and completion were logged, and the completion comes after
    // the CRC write. The frame list is therefore complete here.
    ASSERT_TRUE(SpinUntil([&] { return session.size() == 2; }, 5000))
        << Frames().mid(seen).join('\n').toStdString();
    EXPECT_EQ(session, QStringList({"start", "complete 0"}));
    const QStringList frames = Frames().mid(seen);
    ASSERT_EQ(frames.size(), 3) << frames.join('\n').toStdString();
    EXPECT_EQ(frames[0], "44 00 E0 00 01");
    // The expected frame is built from the window's own bytes. The page begins at offset 258,
    // which is address 0x010102, and holds 20 bytes, the 14 in the frame. The pattern puts a blank
    // after each hex pair except the last.
    const QByteArray ust = Window->Map()->FindCluster("MapSetingsB_UST")->Data()->Bytes();
    EXPECT_EQ(frames[1],
              "66 01 01 02 14 " +
                  Hex(ust.mid(258, 20)).toUpper().replace(QRegularExpression("(..)(?!$)"), "\\1 "));
    // The typed 30 is 0x1E and is stored low byte first. Offset 264 is byte 6 of the page, where
    // the relay's copy is checked below.
    EXPECT_EQ(ust.mid(264, 2), QByteArray::fromHex("1E00"));
    // The CRC covers the 42 bytes from 258 to the end of the settings, not just the 20 bytes of
    // the page. The frame carries its low byte first.
    const quint16 crc = KV61RT::TLib_Num::CRC16(ust.mid(258));
    EXPECT_EQ(frames[2], QString::asprintf("66 01 02 00 02 %02X %02X", crc & 0xFF, crc >> 8));
    // The relay holds the page and a CRC that matches its settings behind the first CRC word.
    const QByteArray relay = RelayBytes(0x010102, 42, "MapSetingsB_UST");
    EXPECT_EQ(relay.mid(6, 2), QByteArray::fromHex("1E00"));
    const QByteArray word = RelayBytes(0x010200, 2, "MapSetingsB_UstCRC16");
    // Both operands come from the relay's memory, so this proves that the stored word fits the
    // stored settings even if the window's copy were different.
    EXPECT_EQ(quint16(quint8(word[0]) | (quint8(word[1]) << 8)), KV61RT::TLib_Num::CRC16(relay));
}

TEST_F(KV61RTPageWriteLine, AShortWriteReplyStopsBeforeTheCRC)
{
    // The fault is limited to function 0x66, so the reads at the window's start still succeed and
    // the first write is what fails.
    ASSERT_NE(OpenRelayWindow(7, {"--corrupt", "short", "--fault-functions", "0x66"}), nullptr);
    ASSERT_NE(SettingsOnServiceTab(), nullptr);
    int completed = 0;
    Window->SetPageSessionHooks([](const std::function<void()>& FollowUp) { FollowUp(); },
                                [&completed](bool) { ++completed; });
    const int seen = int(Frames().size());
    // Called directly instead of through the menu, so no status read comes first and frame 0 is
    // already the page write.
    Window->SavePageToDeviceSafe();
    ASSERT_TRUE(SpinUntil([&] { return Frames().size() > seen; }, 5000));
    // Lets three receive timeouts of 500 ms pass, so that a CRC frame sent after the failed page
    // would be in the log by now. The spin's result is not used.
    SpinUntil([] { return false; }, 1500);
    const QStringList frames = Frames().mid(seen);
    ASSERT_FALSE(frames.isEmpty());
    EXPECT_TRUE(frames[0].startsWith("66 01 01 02 14")) << frames.join('\n').toStdString();
    EXPECT_TRUE(frames.filter(QRegularExpression("^66 01 02 00")).isEmpty())
        << frames.join('\n').toStdString();
    // The completion hook stays silent after a failed page, so a caller cannot take it as a signal
    // that fires on failure too.
    EXPECT_EQ(completed, 0);
}

TEST_F(KV61RTPageWriteLine, WaitForAUsableStatusGivesUpAfterTheLimit)
{
    // The relay reports a cancellation in progress (its start reads the settings all the same).
    ASSERT_NE(OpenRelayWindow(2), nullptr);
    ASSERT_NE(SettingsOnServiceTab(), nullptr);
    qint64 now = 0;
    // The clock gives 0, 1000, 2000 and so on, one step per call, so the limit of 5000 is reached
    // without real waiting. The counts below depend on how often the window asks the clock: an
    // additional call in the wait loop would change them.
    Window->SetWaitClock([&now] {
        const qint64 t = now;
        now += 1000;
        return t;
    });
    int started = 0;
    Window->SetPageSessionHooks([&started](const std::function<void()>&) { ++started; }, {});
    const int seen = int(Frames().size());
    Window->WaitForEditStatusEnabled(5000);
    ASSERT_TRUE(SpinUntil([&] { return !Window->WaitingForEditStatus(); }, 5000));
    // The count goes by text, so the closing box with the caption "WaitForGoodEditStatus" is one
    // of these four. Five status reads go out, and the session never starts.
    EXPECT_EQ(CountBoxes("Edit Status is not enabled"), 4);
    EXPECT_TRUE(HasBox("WaitForGoodEditStatus", "Edit Status is not enabled"));
    EXPECT_EQ(Frames().mid(seen), QStringList(5, "44 00 E0 00 01"));
    EXPECT_EQ(started, 0);
}

TEST_F(KV61RTPageWriteLine, EditStatusMessageStartsTheWaitingWriteOnce)
{
    ASSERT_NE(OpenRelayWindow(2), nullptr);
    ASSERT_NE(SettingsOnServiceTab(), nullptr);
    // A clock that stands still keeps the limit from ever being reached. The relay goes on
    // reporting 2, so the good status can come from the posted message alone.
    Window->SetWaitClock([] { return qint64(0); });
    int started = 0;
    Window->SetPageSessionHooks([&started](const std::function<void()>&) { ++started; }, {});
    const int seen = int(Frames().size());
    Window->WaitForEditStatusEnabled(5000);
    // The first status read shows that the wait is under way before the messages are posted.
    ASSERT_TRUE(SpinUntil([&] { return Frames().size() > seen; }, 5000));
    PostMessage(Window, KV61RT::TKV61RT_MainForm::WM_CheckLoad, 7);
    // The second message is the point of the test: the first one ends the wait, so this one must
    // find nothing left to start. The 300 ms below give it time to do harm.
    PostMessage(Window, KV61RT::TKV61RT_MainForm::WM_CheckLoad, 7);
    ASSERT_TRUE(SpinUntil([&] { return started > 0; }, 2000));
    SpinUntil([] { return false; }, 300);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(Window->WaitingForEditStatus());
    EXPECT_TRUE(Window->EditStatusGood());
}

TEST_F(KV61RTPageWriteLine, PagesOutsideOneCRCGroupOrTooLargeSendNothing)
{
    ASSERT_NE(OpenRelayWindow(7), nullptr);
    ClickTab(4);
    TWinControl* tab = Window->pnlMainPanel()->findChild<TWinControl*>("tsReserve");
    // The first page mixes the CRC bytes with a group setting, so no single CRC group holds it.
    // The second spans more bytes than a write frame can announce, as its byte count is a single
    // byte (14 for the 20-byte page).
    struct TCase
    {
        QStringList Rows;
        const char* Caption;
        const char* Text;
    } cases[] = {
        {{"CRC16_Byte1", "CRC16_Byte2", "Ix_GRP1_MTZ1_Mode"}, "Detect_CRC_Type", "Failed to Detect CRC Type"},
        {{"Base_Iset", "Ix_Cnt"}, "Save Page to Device", "The page holds more than 255 bytes"},
    };
    int started = 0;
    Window->SetPageSessionHooks([&started](const std::function<void()>&) { ++started; }, {});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        // Removes the tree of the previous case, so that the window finds the new grid as its
        // active one; the first pass has nothing to delete.
        qDeleteAll(tab->findChildren<KV61RT::TfrmTreeBig*>(Qt::FindDirectChildrenOnly));
        auto* tree = new KV61RT::TfrmTreeBig(Window);
        tree->SetParent(tab);
        tree->SetAlign(alClient);
        KV61RT::TfrmPage_GridsWithTopBtn* grid = Window->CreateGridsWithTopBtn("MapSetingsB_UST", false);
        TStringList rows;
        for (const QString& r : c.Rows)
            rows.Add(r);
        grid->LoadByParentMaskAndChildren("ToAI", &rows, false);
        // A minimal tree, a root with one page that carries the grid, is enough for the window to
        // take that grid as the active page.
        tree->TreeInfo() = KV61RT::TMainTreeInfo::Create(
            "x", {}, {}, nullptr, {KV61RT::TMainTreeInfo::Create("page", {}, {}, grid)});
        tree->LoadTreeInfo();
        ASSERT_EQ(Window->GetActiveGridControl(), grid);
        const int seen = int(Frames().size());
        // The refusal comes before anything is queued, so its box can be checked at once without
        // waiting.
        Window->SavePageToDeviceSafe();
        EXPECT_TRUE(HasBox(c.Caption, c.Text));
        // Neither page lies inside one CRC group: there is no CRC to show.
        Window->Show_CRC_Value();
        // The last box is checked because the refusal above has already left one of its own.
        EXPECT_EQ(Boxes->Requests().back().Caption, "Show_CRC_Value");
        EXPECT_EQ(Boxes->Requests().back().Text, "Failed to auto-detect CRC Type");
        // A short wait gives a wrongly queued frame time to show up before the count is compared.
        SpinUntil([] { return false; }, 100);
        EXPECT_EQ(Frames().size(), seen);
    }
    EXPECT_EQ(started, 0);
}

TEST_F(KV61RTPageWriteLine, ReadCustomDataByCRCTypeOrAddress)
{
    ASSERT_NE(OpenRelayWindow(7), nullptr);
    ASSERT_NE(SettingsOnServiceTab(), nullptr);
    const QByteArray ust = Window->Map()->FindCluster("MapSetingsB_UST")->Data()->Bytes();
    const QByteArray word = Window->Map()->FindCluster("MapSetingsB_UstCRC16")->Data()->Bytes();
    // The inputs answer the prompts in turn. Types 2 and 1 lead straight to the CRC words at
    // 0x010200 and 0x010100, while type 0 goes on to ask for an address and a count: 65536 and 4
    // become "44 01 00 00 04".
    struct TCase
    {
        std::vector<QString> Inputs;
        QString Request;
        QByteArray Shown;
    } cases[] = {
        {{"2"}, "44 01 02 00 02", word},
        {{"1"}, "44 01 01 00 02", ust.mid(256, 2)},
        {{"0", "65536", "4"}, "44 01 00 00 04", ust.left(4)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Request.toStdString());
        // A viewer left from the previous case would satisfy the wait below at once and show old
        // bytes.
        KV61RT::TextViewer::FreeTextViewer();
        Inputs = c.Inputs;
        const int seen = int(Frames().size());
        Window->MenuItem("mnuReadCustomData")->Click();
        ASSERT_TRUE(SpinUntil([] { return !Viewer().first.isEmpty(); }, 5000));
        EXPECT_EQ(Frames().mid(seen), QStringList({c.Request}));
        const auto [caption, text] = Viewer();
        EXPECT_EQ(caption, "Read Custom Data");
        EXPECT_EQ(text.trimmed(), QString::fromLatin1(c.Shown.toHex(' ').toUpper()));
    }
}

TEST_F(KV61RTPageWriteLine, UserInformationIsWrittenWithoutTheSettingsCRC)
{
    ASSERT_NE(OpenRelayWindow(7), nullptr);
    // The page stands in a form of its own, outside the window's tabs, and is saved by its own
    // button instead of the window's menu.
    TForm host;
    KV61RT::TfrmPage_GridsWithTopBtn* grid = Window->CreateGridsWithTopBtn("MapSetingsB_UserInfo", false);
    grid->SetParent(&host);
    TStringList rows;
    rows.Add("STATION_C");
    grid->LoadByParentMaskAndChildren("Dev", &rows, false);
    ASSERT_TRUE(grid->grd()->EditCellText(1, 1, "PS-220"));
    grid->ApplyChange();
    const int seen = int(Frames().size());
    grid->btnSave->Click();
    ASSERT_TRUE(SpinUntil(
        [&] { return HasBox("Запись польз. информации", "Польз. информация сохранена на устройстве"); },
        5000))
        << Frames().mid(seen).join('\n').toStdString();
    const QStringList frames = Frames().mid(seen);
    ASSERT_FALSE(frames.isEmpty());
    // Address 0x011000, 16 bytes (10), then "PS-220" in ASCII. It is the first frame, so no edit
    // status is read before this write.
    EXPECT_TRUE(frames[0].startsWith("66 01 10 00 10 50 53 2D 32 32 30")) << frames.join('\n').toStdString();
    for (const QString& f : frames)
        EXPECT_FALSE(f.startsWith("66 01 02 00")) << f.toStdString();
    EXPECT_EQ(RelayBytes(0x011000, 6, "MapSetingsB_UserInfo"), QByteArray("PS-220"));
}

TEST_F(KV61RTPageWriteLine, TreesAndMonitorEndToEnd)
{
    // The window's own session: the relay takes the page only inside it.
    RequireSession = true;
    ASSERT_NE(OpenRelayWindow(7), nullptr);
    Window->SetClientWidth(900);
    Window->SetClientHeight(560);
    Window->Show();
    KV61RT::TfrmPage_Grid* grid = SettingsOnServiceTab();
    ASSERT_NE(grid, nullptr);
    auto* tree = Window->GetActiveGridParent();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->tv->Items()->GetFirstNode()->Text(), "Группа 1");
    ASSERT_TRUE(grid->grd()->EditCellText(3, 2, "42.5"));
    grid->ApplyChange();
    const int seen = int(Frames().size());
    Window->MenuItem("mnuSavePageToDevice")->Click();
    // Nine frames are the full sequence. The further 100 ms let an unwanted tenth one arrive,
    // which the exact size check would then catch.
    ASSERT_TRUE(SpinUntil([&] { return Frames().mid(seen).size() >= 9 && Idle(); }, 5000))
        << Frames().mid(seen).join('\n').toStdString();
    SpinUntil([] { return false; }, 100);
    // The status wait, the session's start with the password, the page and its CRC, the completion.
    const QStringList frames = Frames().mid(seen);
    // "66 00 E0 10 02 00 07" writes the two password bytes for 7, and "66 00 E0 20 01 01" is the
    // completion. The entries that end in a blank are prefixes whose data or CRC bytes are left
    // open.
    const char* const expected[] = {"44 00 E0 00 01", "44 00 E0 00 01",  "66 00 E0 10 02 00 07",
                                    "44 00 E0 00 01", "66 01 01 02 14 ", "66 01 02 00 02 ",
                                    "44 00 E0 00 01", "66 00 E0 20 01 01", "44 00 E0 00 01"};
    ASSERT_EQ(frames.size(), std::size(expected)) << frames.join('\n').toStdString();
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_TRUE(frames[int(i)].startsWith(QString::fromLatin1(expected[i]))) << i << ": "
                                                                                 << frames[int(i)].toStdString();
    // 42.5 is stored as a whole part and 256ths: 2A is 42 and 80 is 128/256. The address is 11
    // bytes into the page that starts at 0x010102.
    EXPECT_EQ(RelayBytes(0x01010D, 2, "MapSetingsB_UST"), QByteArray::fromHex("2A80"));
    const QByteArray relay = RelayBytes(0x010102, 42, "MapSetingsB_UST");
    const QByteArray word = RelayBytes(0x010200, 2, "MapSetingsB_UstCRC16");
    EXPECT_EQ(quint16(quint8(word[0]) | (quint8(word[1]) << 8)), KV61RT::TLib_Num::CRC16(relay));

    ClickTab(5);
    KV61RT::TfrmMeasStatus* monitor = Window->Monitor();
    ASSERT_NE(monitor, nullptr);
    for (const char* name : {"Monitor_DI", "Monitor_KL", "Monitor_RC"})
        EXPECT_NE(monitor->findChild<TFormPanel*>(name), nullptr) << name;
    SpinUntil([] { return false; }, 200);
    ClickTab(4);
    SpinUntil([] { return false; }, 100);
    // QImage::save does not create folders, so the target folder has to exist first.
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    const QImage settings = Window->grab().toImage();
    ClickTab(5);
    SpinUntil([] { return false; }, 100);
    const QImage monitorShot = Window->grab().toImage();
    QImage both(settings.width() + monitorShot.width(), std::max(settings.height(), monitorShot.height()),
                QImage::Format_ARGB32);
    // A new QImage has undefined pixels, and the lower of the two pictures would leave a strip of
    // them below it.
    both.fill(Qt::white);
    {
        // The block ends the painter before the image is used again, as a picture should not be
        // saved while it is being painted on.
        QPainter p(&both);
        p.drawImage(0, 0, settings);
        p.drawImage(settings.width(), 0, monitorShot);
    }
    EXPECT_TRUE(ImageNotBlank(settings));
    EXPECT_TRUE(ImageNotBlank(monitorShot));
    EXPECT_TRUE(both.save(VORNA_BUILD_DIR "/artefacts/kv61rt-trees.png"));
}

// The clock menu item opens the clock dialog; its message follows only a finished clock write, so a
// cancelled dialog sends nothing and says nothing.
TEST_F(KV61RTPageWriteLine, ClockMenuOpensTheClockDialogAndACancelSendsNothing)
{
    ASSERT_NE(OpenRelayWindow(7), nullptr);
    bool shown = false;
    // Registered before the click, because the dialog is modal and Click returns after it has
    // closed. That is also why "shown" can be checked without waiting.
    WhenModal<KV61RT::TKV61RT_DateTimeEditor>([&shown](KV61RT::TKV61RT_DateTimeEditor* d) {
        shown = true;
        d->SetModalResult(mrCancel);
    });
    const int seen = int(Frames().size());
    Window->MenuItem("mnuSetClock")->Click();
    EXPECT_TRUE(shown);
    SpinUntil([] { return false; }, 200);
    // Frames that begin with 69 are the clock writes; other traffic is left out of this check.
    EXPECT_TRUE(Frames().mid(seen).filter(QRegularExpression("^69")).isEmpty())
        << Frames().mid(seen).join('\n').toStdString();
    // The message of "MainProg\SetClockMessage" (its key's parts while the language data lacks it).
    QStringList expected = KVGlobal::FormLangStr("MainProg\\SetClockMessage").split('|');
    if (expected.size() != 2) expected = QStringList({"MainProg", "SetClockMessage"});
    EXPECT_FALSE(HasBox(expected[0], expected[1]));
}
