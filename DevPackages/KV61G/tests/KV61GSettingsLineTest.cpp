// Settings files and workbooks written to a relay at slave address 1 over a pseudo-terminal pair with the
// relay simulator: the exact frames of a load, repeated loads with their cancel, a failing write, the gate
// that keeps a load from starting and an edited workbook's import.

#include "KV61GRelayWindowFixture.h"
#include "KV61GWorkbook.h"

#include "ComCtrls.h"
#include "FileDialogs.h"
#include "Grids.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "KV61RT/uKV61RT_Password.h"
#include "KeyState.h"
#include "Menus.h"
#include "ModalDriver.h"
#include "ModbusClient.h"
#include "ModbusConnection.h"
#include "PtyConnection.h"
#include "PtyModbusSlave.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TJclCounter.h"
#include "TestWait.h"
#include "uAppErrorForm.h"
#include "uBaseInputQuery.h"
#include "uCancelWindow.h"
#include "uDevModBusProxyExt.h"
#include "uJumpAllow.h"
#include "uModBusQueue.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace {

class KV61GSettingsLine : public KV61GRelayWindowFixture
{
protected:
    void SetUp() override
    {
        KV61GRelayWindowFixture::SetUp();
        ExecFile(TKVPaths::ProgramDir() + QStringLiteral("/ProgSet.db"),
                 "UPDATE LibNames SET Ident = 'KV61G-JR6' WHERE LibID = 70;");
        // Two parts of 32 bytes for the 64 bytes of the settings.
        DevStorage("Modbus\\BufferSize", 32);
    }
    void TearDown() override
    {
        TFileDialog::SetRunner({});
        KeyState::SetModifierSource({});
        KV61RT::SetRequestState(false);
        KV61GRelayWindowFixture::TearDown();
    }
    // The simulator with a scenario given as JSON text.
    bool StartLine(const QByteArray& Scenario = {})
    {
        QJsonParseError parsed{};
        const QJsonObject scenario =
            Scenario.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(Scenario, &parsed).object();
        if (parsed.error != QJsonParseError::NoError) {
            ADD_FAILURE() << "the scenario is no JSON object: " << parsed.errorString().toStdString();
            return false;
        }
        return StartRelay(scenario);
    }
    // The relay's window, loaded, with the device password granted.
    KV61GDemo::TKV61G_TestForm* OpenRelayWindow()
    {
        KV61GRelayWindowFixture::OpenRelayWindow();
        if (!Window || !SpinUntil([this] { return Window->Loaded(); }, 15000)) return nullptr;
        // The toggle the window posts to itself after its start comes first.
        QCoreApplication::processEvents();
        Window->DevObj()->Info()->pswd()->SetAccess(true);
        fStartFrames = Line->RelaySimRequests().size();
        return Window.data();
    }
    // The frames sent since the window was loaded.
    QStringList NewFrames() const { return Line->RelaySimRequests().mid(fStartFrames); }
    // The same without the repeats of a request whose reply came too late on a loaded machine.
    QStringList NewFramesWithoutRetries() const
    {
        QStringList frames = NewFrames();
        frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
        return frames;
    }
    QString WriteSettings(const QByteArray& Ust)
    {
        // The test model's settings image with its first word replaced, and its CRC high byte first.
        QByteArray text = "[DevInfo]\r\nIdent=KV61G-JR6\r\n\r\n[MapSetingsB_UST]\r\nToAI_Ix_GRP1_MTZ1_Ust=$" +
                          Ust + "\r\n\r\n[MapSetingsB_UstCRC16]\r\nByte1=$82\r\nByte2=$39\r\n";
        QFile f(DataPath("relay.set"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        TFileDialog::SetRunner([name = f.fileName()](TFileDialog& D) {
            D.SetFileName(name);
            return true;
        });
        return f.fileName();
    }
    // "01 66 A2 A1 A0 n" and the bytes, as the simulator logs a write request (CRC left off).
    static QString WriteFrame(quint32 Address, const QByteArray& Bytes)
    {
        QString s = QStringLiteral("01 66 %1 %2 %3 %4")
                        .arg((Address >> 16) & 0xFF, 2, 16, QChar('0'))
                        .arg((Address >> 8) & 0xFF, 2, 16, QChar('0'))
                        .arg(Address & 0xFF, 2, 16, QChar('0'))
                        .arg(Bytes.size(), 2, 16, QChar('0'));
        for (char b : Bytes)
            s += QStringLiteral(" %1").arg(quint8(b), 2, 16, QChar('0'));
        return s.toUpper();
    }

    qsizetype fStartFrames = 0;
};

// The test model's settings image with its first word $0258.
QByteArray KV61GRelayImage()
{
    return QByteArray::fromHex(
        "0258004D0100000000000000078000800000000000000000060001000100000000000000080001800000000000"
        "000000006400640064003C0005000000000000");
}

} // namespace

TEST_F(KV61GSettingsLine, AFileGoesToTheRelayInBlocksWithItsCrcAndTheConfirmation)
{
    ASSERT_TRUE(StartLine());
    KV61GDemo::TKV61G_TestForm* w = OpenRelayWindow();
    ASSERT_NE(w, nullptr);
    // Refresh ticks come from the test alone: a slow run must not put a measurement read between the
    // load's frames.
    w->SetAutoUpdatePeriod(600000);
    int clockCalls = 0;
    w->LoadCounter()->SetClock([&clockCalls] { return clockCalls++ == 0 ? 0 : 100'000'000; });
    WriteSettings("0258");
    w->MenuItem("mnuLoadFromFile")->Click();
    EXPECT_FALSE(w->MenuItem("mnuFile")->Enabled());
    ASSERT_TRUE(SpinUntil([&] { return !Boxes->Requests().empty(); }, 15000))
        << NewFrames().join('\n').toStdString();
    const QStringList frames = NewFrames();
    ASSERT_EQ(frames.size(), 4) << frames.join('\n').toStdString();
    const QByteArray image = KV61GRelayImage();
    EXPECT_TRUE(frames[0].startsWith(WriteFrame(0x010000, image.left(32)))) << frames[0].toStdString();
    EXPECT_TRUE(frames[1].startsWith(WriteFrame(0x010020, image.mid(32)))) << frames[1].toStdString();
    EXPECT_TRUE(frames[2].startsWith(WriteFrame(0x010400, QByteArray("\x82\x39", 2))))
        << frames[2].toStdString();
    EXPECT_EQ(frames[3], "01 67 02 FE FF 00 15 BA");
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_EQ(Boxes->Requests()[0].Caption, "Загрузка уставок устройства");
    EXPECT_EQ(Boxes->Requests()[0].Text,
              "Уставки устройства загружены из файла 'relay.set'.\rВремя загрузки 0.1 c");
    EXPECT_TRUE(w->MenuItem("mnuFile")->Enabled());
}

// Refresh ticks as often as the event loop turns, on the measurement page, while a file is written: no
// measurement read falls between the write's first and last frame.
TEST_F(KV61GSettingsLine, RefreshWaitsWhileSettingsAreWritten)
{
    ASSERT_TRUE(StartLine());
    KV61GDemo::TKV61G_TestForm* w = OpenRelayWindow();
    ASSERT_NE(w, nullptr);
    w->SetAutoUpdatePeriod(600000);
    w->pgcMain->SetActivePage(w->pMeasPager);
    w->pgcMeasPager->SetActivePage(w->pMeas);
    int clockCalls = 0;
    w->LoadCounter()->SetClock([&clockCalls] { return clockCalls++ == 0 ? 0 : 100'000'000; });
    WriteSettings("0258");
    QTimer ticks;
    ticks.setInterval(0);
    QObject::connect(&ticks, &QTimer::timeout, w, [w] { w->tmrAutoUpdateTimer(); });
    w->MenuItem("mnuLoadFromFile")->Click();
    ticks.start();
    ASSERT_TRUE(SpinUntil([&] { return !Boxes->Requests().empty(); }, 15000))
        << NewFrames().join('\n').toStdString();
    ticks.stop();
    const QStringList frames = NewFrames();
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < frames.size(); ++i) {
        if (first < 0 && frames[i].startsWith("01 66")) first = i;
        if (frames[i].startsWith("01 67")) last = i;
    }
    ASSERT_GE(first, 0) << frames.join('\n').toStdString();
    ASSERT_EQ(last - first, 3) << frames.join('\n').toStdString();
    EXPECT_EQ(Boxes->Requests()[0].Caption, "Загрузка уставок устройства");
}

TEST_F(KV61GSettingsLine, RepeatedLoadsCountDownAndACancelStopsAfterTheCurrentLoad)
{
    ASSERT_TRUE(StartLine());
    KV61GDemo::TKV61G_TestForm* w = OpenRelayWindow();
    ASSERT_NE(w, nullptr);
    WriteSettings("0258");
    KeyState::SetModifierSource([] { return Qt::KeyboardModifiers(Qt::ShiftModifier); });
    auto answerCount = [](const char* Value) {
        WhenModal<TfmBaseInputQuery>([Value](TfmBaseInputQuery* d) {
            d->lbeValue->SetText(Value);
            d->OKBtn->Click();
        });
    };
    answerCount("3");
    w->MenuItem("mnuLoadFromFile")->Click();
    TStatusPanel* panel = w->StatusBar()->Panel(2);
    QStringList seen;
    SpinUntil(
        [&] {
            if (!panel->Text().isEmpty() && !seen.contains(panel->Text())) seen << panel->Text();
            return !Boxes->Requests().empty();
        },
        30000);
    EXPECT_EQ(seen, QStringList({"Remained loads: 3", "Remained loads: 2"})) << seen.join('|').toStdString();
    EXPECT_EQ(NewFrames().count("01 67 02 FE FF 00 15 BA"), 3);
    ASSERT_EQ(Boxes->Requests().size(), 1u);

    // Five asked, cancelled during the first: that load ends and no other starts.
    Boxes->Service().Requests.clear();
    fStartFrames = Line->RelaySimRequests().size();
    answerCount("5");
    w->MenuItem("mnuLoadFromFile")->Click();
    ASSERT_TRUE(SpinUntil([&] { return CancelWindowVisible() || !Boxes->Requests().empty(); }, 5000));
    ASSERT_TRUE(Boxes->Requests().empty())
        << Boxes->Requests()[0].Caption.toStdString() << " / " << Boxes->Requests()[0].Text.toStdString();
    ASSERT_TRUE(CancelWindowVisible());
    frmCancelWindow()->btnCancelClick(nullptr);
    ASSERT_TRUE(SpinUntil([&] { return !Boxes->Requests().empty(); }, 30000));
    EXPECT_LE(NewFrames().count("01 67 02 FE FF 00 15 BA"), 2);
    EXPECT_EQ(w->LoadsLeft(), 0);
    EXPECT_FALSE(CancelWindowVisible());
}

TEST_F(KV61GSettingsLine, AFailingWriteIsReportedAndALaterLineFailureIsALineFailureAgain)
{
    // The second part of the settings is refused with exception 4.
    ASSERT_TRUE(StartLine(R"({"replies": {"66 01 00 20": "E6 04"}})"));
    KV61GDemo::TKV61G_TestForm* w = OpenRelayWindow();
    ASSERT_NE(w, nullptr);
    WriteSettings("0258");
    w->MenuItem("mnuLoadFromFile")->Click();
    ASSERT_TRUE(SpinUntil([] { return frmAppError() != nullptr; }, 20000));
    EXPECT_FALSE(frmAppError()->mm->Text().isEmpty());
    EXPECT_TRUE(w->MenuItem("mnuFile")->Enabled());
    EXPECT_EQ(NewFrames().count("01 67 02 FE FF 00 15 BA"), 0);
    delete frmAppError();
    // The queue's failure event is the identification handler's again.
    Boxes->Service().Requests.clear();
    TDevModBusProxyExt* proxy = w->Map()->DevExt();
    ASSERT_TRUE(proxy && proxy->ModBusQueue() && proxy->ModBusQueue()->OnFatalException);
    proxy->ModBusQueue()->OnFatalException(nullptr, QStringLiteral("no reply"));
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_EQ(Boxes->Requests()[0].Caption, "Ошибка работы устройства");
}

TEST_F(KV61GSettingsLine, TheGateKeepsLoadsFromStarting)
{
    ASSERT_TRUE(StartLine());
    KV61GDemo::TKV61G_TestForm* w = OpenRelayWindow();
    ASSERT_NE(w, nullptr);
    TFileDialog::SetRunner([](TFileDialog&) {
        ADD_FAILURE() << "no file is asked through a closed gate";
        return false;
    });
    // A request under way, then no password (the relay's one asked for and refused), then the line closed.
    KV61RT::SetRequestState(true);
    w->MenuItem("mnuLoadFromFile")->Click();
    w->MenuItem("mnuLoadDefaults")->Click();
    KV61RT::SetRequestState(false);
    ASSERT_EQ(Boxes->Requests().size(), 2u);
    w->DevObj()->Info()->pswd()->SetAccess(false);
    AnswerPassword(false);
    w->MenuItem("mnuLoadFromFile")->Click();
    EXPECT_EQ(AskedPasswords, QStringList({RelayPassword(w)}));
    ASSERT_EQ(Boxes->Requests().size(), 2u);
    w->DevObj()->Info()->pswd()->SetAccess(true);
    Connection->Close();
    w->MenuItem("mnuLoadDefaults")->Click();
    EXPECT_EQ(Boxes->Requests().size(), 3u);
    EXPECT_TRUE(NewFrames().isEmpty());
}

TEST_F(KV61GSettingsLine, ReconnectionChecksTheRelayThenReadsTheSettingsAgain)
{
    // The relay reports the model's identifier and its run status.
    MakeDescriptor(false);
    const QByteArray ident = Descriptor->Ident_Name().toLatin1().toHex() + "FF";
    DevStorage("MainForm\\ShowReconnectDlg", 1);
    ASSERT_TRUE(StartLine(R"({"server_id": ")" + ident + R"("})"));
    KV61GDemo::TKV61G_TestForm* w = OpenRelayWindow();
    ASSERT_NE(w, nullptr);
    w->DisConnectPort(1);
    EXPECT_FALSE(Connection->Active());
    EXPECT_FALSE(w->TimerRunning());
    Boxes->Answer({IDYES});
    w->DisConnectPort(0);
    EXPECT_TRUE(Connection->Active());
    ASSERT_TRUE(SpinUntil([&] { return Boxes->Requests().size() >= 2; }, 15000))
        << NewFrames().join('\n').toStdString();
    EXPECT_EQ(Boxes->Requests()[0].Caption, "Восстановление уставок устройства");
    EXPECT_EQ(Boxes->Requests()[0].DefaultButton(), IDNO);
    EXPECT_EQ(Boxes->Requests()[1].Caption, "Информация");
    EXPECT_EQ(Boxes->Requests()[1].Text, "Уставки устройства прочитаны заново после подключения.");
    // The settings in the block size of this test (32 bytes), then the work-data page reads its start
    // time of the load log again.
    ASSERT_TRUE(SpinUntil([&] { return NewFramesWithoutRetries().size() >= 6; }, 15000))
        << NewFrames().join('\n').toStdString();
    EXPECT_EQ(NewFramesWithoutRetries(),
              QStringList({"01 11 C0 2C", "01 44 01 04 00 02 30 39", "01 44 01 00 00 20 F1 E1",
                           "01 44 01 00 20 20 E8 21", "01 44 02 00 00 10 F1 B1", "01 44 01 05 40 06 51 FA"}))
        << NewFrames().join(" / ").toStdString();

    // Unchecked: the line only opens again.
    w->MenuItem("mnuShowReconnectDlg")->SetChecked(false);
    fStartFrames = Line->RelaySimRequests().size();
    Boxes->Service().Requests.clear();
    w->DisConnectPort(1);
    w->DisConnectPort(0);
    EXPECT_TRUE(Connection->Active());
    EXPECT_TRUE(Boxes->Requests().empty());
    // Closing: the port no longer concerns the window.
    w->DoOnClose();
    w->DisConnectPort(1);
    EXPECT_TRUE(Connection->Active());
    QCoreApplication::processEvents();
    EXPECT_TRUE(NewFrames().isEmpty());
}

TEST_F(KV61GSettingsLine, AnotherRelayAfterReconnectionClosesTheLine)
{
    DevStorage("MainForm\\ShowReconnectDlg", 1);
    ASSERT_TRUE(StartLine(R"({"server_id": ")" + QByteArray("KV61G-Y6").toHex() + R"(FF"})"));
    KV61GDemo::TKV61G_TestForm* w = OpenRelayWindow();
    ASSERT_NE(w, nullptr);
    // After a settings load the identification read is still the line's check.
    WriteSettings("0258");
    w->MenuItem("mnuLoadFromFile")->Click();
    ASSERT_TRUE(SpinUntil([&] { return !Boxes->Requests().empty(); }, 15000));
    Boxes->Service().Requests.clear();
    w->DisConnectPort(1);
    Boxes->Answer({IDYES});
    w->DisConnectPort(0);
    ASSERT_TRUE(SpinUntil([&] { return Boxes->Requests().size() >= 2; }, 15000));
    EXPECT_EQ(Boxes->Requests()[1].Caption, "Ошибка восстановления связи");
    EXPECT_EQ(Boxes->Requests()[1].Text, "Связь с устройством отсутствует!");
    EXPECT_FALSE(Connection->Active());
    EXPECT_FALSE(w->ReadIdentMode());
}

TEST_F(KV61GSettingsLine, RefreshTicksReadTheMeasurementsAgainWithoutOverlapping)
{
    ASSERT_TRUE(StartLine());
    KV61GDemo::TKV61G_TestForm* w = OpenRelayWindow();
    ASSERT_NE(w, nullptr);
    // The ticks come from the test alone.
    w->SetAutoUpdatePeriod(600000);
    w->pgcMain->SetActivePage(w->pMeasPager);
    w->pgcMeasPager->SetActivePage(w->pMeas);
    // A tick while the last read is still under way reads nothing.
    w->tmrAutoUpdateTimer();
    EXPECT_TRUE(w->Busy());
    w->tmrAutoUpdateTimer();
    ASSERT_TRUE(SpinUntil([&] { return !w->Busy(); }, 10000));
    w->tmrAutoUpdateTimer();
    ASSERT_TRUE(SpinUntil([&] { return !w->Busy(); }, 10000));
    const QStringList frames = NewFrames();
    EXPECT_EQ(frames.size(), 2) << frames.join('\n').toStdString();
    EXPECT_EQ(frames.count(frames.value(0)), frames.size()) << frames.join('\n').toStdString();
    EXPECT_TRUE(frames.value(0).startsWith("01 44 04 00 00")) << frames.value(0).toStdString();
    // Another page: ticks read nothing.
    w->pgcMain->SetActivePage(w->pSettings);
    w->tmrAutoUpdateTimer();
    QCoreApplication::processEvents();
    EXPECT_EQ(NewFrames().size(), 2);
}

// A settings page writes its own bytes, then the CRC of the whole new settings image (high byte first, in
// the CRC area) and the confirmation, and reports the write when the relay has confirmed it.
TEST_F(KV61GSettingsLine, AGridPageWriteCarriesTheNewCrcAndTheConfirmation)
{
    ASSERT_TRUE(StartLine());
    KV61GDemo::TKV61G_TestForm* w = OpenRelayWindow();
    ASSERT_NE(w, nullptr);
    // Refresh ticks come from the test alone: the line carries the write's frames only.
    w->SetAutoUpdatePeriod(600000);
    w->pgcMain->SetActivePage(w->pSettings);
    auto* grid = w->findChild<KV61G::TfrmPage_GridsWithTopBtn*>("pSettings_grd_MTZ1");
    ASSERT_NE(grid, nullptr);
    int from = 0, to = 0;
    grid->GetMinMaxOffset(from, to, false);
    ASSERT_GE(from, 0);
    ASSERT_GT(to, from);
    ASSERT_TRUE(grid->grd()->EditCellText(1, 1, "6.00"));
    grid->SaveChange(false, nullptr);
    ASSERT_TRUE(SpinUntil([&] { return !Boxes->Requests().empty(); }, 15000))
        << NewFrames().join('\n').toStdString();
    // The relay's settings with the first stage at 6.00; CRC-16/MODBUS of the whole image 0x5761.
    QByteArray image =
        QByteArray::fromHex("0500004D0100000000000000078000800000000000000000060001000100000000000000"
                            "080001800000000000000000006400640064003C0005000000000000");
    image[0] = 0x06;
    const QStringList frames = NewFrames();
    ASSERT_EQ(frames.size(), 3) << frames.join('\n').toStdString();
    EXPECT_TRUE(frames[0].startsWith(WriteFrame(0x010000 + quint32(from), image.mid(from, to - from))))
        << frames[0].toStdString();
    EXPECT_TRUE(frames[1].startsWith(WriteFrame(0x010400, QByteArray("\x57\x61", 2))))
        << frames[1].toStdString();
    EXPECT_EQ(frames[2], "01 67 02 FE FF 00 15 BA");
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_EQ(Boxes->Requests()[0].Caption, "Запись уставок устройства");
    EXPECT_EQ(Boxes->Requests()[0].Text, "Уставки сохранены и применены для устройства");
    EXPECT_EQ(w->Map()->FindCluster("MapSetingsB_UstCRC16")->Data()->Bytes().toHex(), "5761");
    EXPECT_FALSE(grid->IsPageChanged());
    EXPECT_TRUE(w->MenuItem("mnuFile")->Enabled());
}

TEST_F(KV61GSettingsLine, ClosingWithEditsWritesTheGridBeforeTheWindowGoes)
{
    ASSERT_TRUE(StartLine());
    KV61GDemo::TKV61G_TestForm* w = OpenRelayWindow();
    ASSERT_NE(w, nullptr);
    w->pgcMain->SetActivePage(w->pSettings);
    auto* grid = w->findChild<KV61G::TfrmPage_GridsWithTopBtn*>("pSettings_grd_MTZ1");
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->grd()->EditCellText(1, 1, "6.00"));
    WhenModal<TfrmJumpAllow>([](TfrmJumpAllow* f) { f->SetModalResult(mrOk); });
    QPointer<KV61GDemo::TKV61G_TestForm> alive(w);
    // "Save": the window stays for now and the settings go to the relay after the close request, with
    // their CRC and the confirmation; the end of that write is the next close request, which lets it go.
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(NewFrames().isEmpty());
    ASSERT_TRUE(SpinUntil([&] { return alive.isNull(); }, 15000)) << NewFrames().join('\n').toStdString();
    const QStringList frames = NewFrames();
    ASSERT_EQ(frames.size(), 3) << frames.join('\n').toStdString();
    EXPECT_TRUE(frames[0].startsWith(QLatin1String("01 66 01 00 00"))) << frames[0].toStdString();
    EXPECT_TRUE(frames[1].startsWith(QLatin1String("01 66 01 04 00 02 57 61"))) << frames[1].toStdString();
    EXPECT_EQ(frames[2], "01 67 02 FE FF 00 15 BA");
    // A close ends without a message: the write's report is the window's going.
    EXPECT_TRUE(Boxes->Requests().empty());
}

// The engineer's round trip: the settings exported to a workbook, one value edited in it, the workbook
// imported and written to the relay with the CRC of the new image; a window opened afterwards reads both
// back from the relay.
TEST_F(KV61GSettingsLine, AnEditedWorkbookGoesToTheRelayWithANewCrc)
{
    KV61GWorkbook::UseDatabasePages([this](const QString& K, const QVariant& V) { DevStorage(K, V); },
                                    [this](const QString& K, const QVariant& V) { GlobalStorage(K, V); });
    ASSERT_TRUE(StartLine());
    KV61GDemo::TKV61G_TestForm* w = OpenRelayWindow();
    ASSERT_NE(w, nullptr);
    // Refresh ticks come from the test alone: the line carries the import's frames only.
    w->SetAutoUpdatePeriod(600000);
    KV61GWorkbook::AddFlagBits(w);
    const QString file = DataPath("settings.xlsx");
    ASSERT_TRUE(w->ExportMainClusterToExcel(file));
    const int row = KV61GWorkbook::RowOfPath(file, "ToAI_Ix_GRP1_MTZ1_Ust");
    ASSERT_GT(row, 0);
    KV61GWorkbook::EditSheet(file, {QString("%1,7,6.00").arg(row)});
    EXPECT_TRUE(NewFrames().isEmpty());

    // A sheet that names no device is refused before anything goes out.
    const QString nameless = DataPath("nameless.xlsx");
    ASSERT_TRUE(QFile::copy(file, nameless));
    KV61GWorkbook::EditSheet(nameless, {"1,3,"});
    QString chosen = nameless;
    TFileDialog::SetRunner([&chosen](TFileDialog& D) {
        D.SetFileName(chosen);
        return true;
    });
    w->MenuItem("mnuImportFromExcel")->Click();
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_EQ(Boxes->Requests()[0].Text, "В файле не найдено имя устройства");
    QCoreApplication::processEvents();
    EXPECT_TRUE(NewFrames().isEmpty()) << NewFrames().join('\n').toStdString();
    Boxes->Service().Requests.clear();

    chosen = file;
    w->MenuItem("mnuImportFromExcel")->Click();
    ASSERT_TRUE(SpinUntil([&] { return !Boxes->Requests().empty(); }, 15000))
        << NewFrames().join('\n').toStdString();
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_EQ(Boxes->Requests()[0].Caption, "Импорт уставок устройства");
    EXPECT_TRUE(Boxes->Requests()[0].Text.startsWith("Уставки устройства импортированы из XLS файла.\r"))
        << Boxes->Requests()[0].Text.toStdString();
    // The model's image as the relay holds it, with the first stage at 6.00; CRC-16/MODBUS 0x5761.
    QByteArray image =
        QByteArray::fromHex("0500004D0100000000000000078000800000000000000000060001000100000000000000"
                            "080001800000000000000000006400640064003C0005000000000000");
    image[0] = 0x06;
    const QStringList frames = NewFrames();
    ASSERT_EQ(frames.size(), 4) << frames.join('\n').toStdString();
    EXPECT_TRUE(frames[0].startsWith(WriteFrame(0x010000, image.left(32)))) << frames[0].toStdString();
    EXPECT_TRUE(frames[1].startsWith(WriteFrame(0x010020, image.mid(32)))) << frames[1].toStdString();
    EXPECT_TRUE(frames[2].startsWith(WriteFrame(0x010400, QByteArray("\x57\x61", 2))))
        << frames[2].toStdString();
    EXPECT_EQ(frames[3], "01 67 02 FE FF 00 15 BA");

    // A new window reads the relay's memory.
    delete Window.data();
    Dev->Map()->ModBus()->MBClient()->SetConnection(nullptr);
    KV61GDemo::TKV61G_TestForm* again = OpenRelayWindow();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Map()->FindCluster("MapSetingsB_UST")->Data()->Bytes().toHex(), image.toHex());
    EXPECT_EQ(again->Map()->FindCluster("MapSetingsB_UstCRC16")->Data()->Bytes().toHex(), "5761");
    EXPECT_EQ(again->Map()->RegDataByCustomPath("MapSetingsB_UST\\ToAI_Ix_GRP1_MTZ1_Ust")->ValueAsString(),
              "6.00");
}
