#include "KV61RTWindowFixture.h"
#include "Exception.h"
#include "FileDialogs.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/uKV61RT_Password.h"
#include "KV61RT/Lib/Num.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/DevModBus.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "ModbusClient.h"
#include "ModbusConnection.h"
#include "PtyModbusSlave.h"
#include "TFDConnection.h"
#include "TestWait.h"
#include "TMBRTUConnection.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QJsonObject>

namespace {

// The RT-Demo relay on slave 1 of the relay simulator over a pty: its settings start with 500 (01 F4) and
// both CRCs are made right; the edit-status byte says nothing changed.
class KV61RTSerialEndToEnd : public KV61RTWindowFixture
{
protected:
    void SetUp() override
    {
        KV61RTWindowFixture::SetUp();
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
    }
    void TearDown() override
    {
        delete Window.data();
        TFileDialog::SetRunner({});
        if (Connection) Connection->Close();
        if (Line) Line->Stop();
        Line.reset();
        KV61RTWindowFixture::TearDown();
    }
    static QString Hex(const QByteArray& B) { return QString::fromLatin1(B.toHex()); }
    bool StartRelay()
    {
        StartKVLib();
        // The relay holds the model's own settings image but for the first value (500).
        QByteArray ust;
        {
            TFDConnection con;
            con.Params().Add(QStringLiteral("Database=") + ModelDB());
            con.Open();
            ust = con.ExecSQLScalar(QStringLiteral("SELECT EmulData FROM tblAdresMap WHERE Name = ?"),
                                    {QStringLiteral("MapSetingsB_UST")})
                      .toByteArray();
        }
        if (ust.size() < 300) return false;
        // Every overcurrent stage (two groups of four, 5 bytes each from 258) holds the first one's
        // settings, so the whole image lies inside its ranges and a file of it loads back cleanly.
        for (int stage = 1; stage < 8; ++stage)
            ust.replace(258 + stage * 5, 5, ust.mid(258, 5));
        ust[0] = char(0x01);
        ust[1] = char(0xF4);
        const quint16 crc0 = KV61RT::TLib_Num::CRC16(ust.left(256));
        ust[256] = char(crc0 & 0xFF);
        ust[257] = char(crc0 >> 8);
        const quint16 crc1 = KV61RT::TLib_Num::CRC16(ust.mid(258));
        QByteArray word(2, '\0');
        word[0] = char(crc1 & 0xFF);
        word[1] = char(crc1 >> 8);
        RelayUst = ust;
        const QJsonObject memory{{"0xE000", "07"}, {"65536", Hex(ust)}, {"66048", Hex(word)}};
        const QJsonObject scenario{{"memory", memory}, {"server_id", Hex(QByteArray("RT-DEMO-MODEL-1\xFF"))}};
        Line = std::make_unique<TPtyModbusSlave>();
        if (!Line->StartRelaySim({ModelDB(), GlobalDB()}, scenario, TKVPaths::DataDir())) {
            ADD_FAILURE() << Line->Error().toStdString();
            return false;
        }
        // The program's serial connection on the other end of the line.
        Connection = KVLib->RTUConnection();
        Connection->SetPort(Line->MasterPath());
        Connection->SetBaudRate(br115200);
        Connection->SetMaxRetries(0);
        Connection->SetReceiveTimeout(500);
        Connection->Open();
        return true;
    }
    // The window of the relay at address 1, its map on the simulator's line.
    KV61RT::TKV61RT_MainForm* OpenRelayWindow()
    {
        MakeDescriptor();
        QObject* info = Descriptor->CreateDevInfo(1);
        KV61RT::TKV61RT_Dev* dev = Descriptor->FindDevObjByDevInfo(info);
        if (!dev || !dev->Map()) return nullptr;
        Window = qobject_cast<KV61RT::TKV61RT_MainForm*>(Descriptor->CreateDevForm(nullptr, info));
        return Window.data();
    }
    QByteArray Ust() const
    {
        return Window->Map()->FindCluster("MapSetingsB_UST")->Data()->Bytes();
    }

    QByteArray RelayUst;
    std::unique_ptr<TPtyModbusSlave> Line;
    QPointer<TMBRTUConnection> Connection;
};

} // namespace

TEST_F(KV61RTSerialEndToEnd, RelaySettingsSavedChangedAndLoadedBack)
{
    ASSERT_TRUE(StartRelay());
    KV61RT::TKV61RT_MainForm* w = nullptr;
    try {
        w = OpenRelayWindow();
    } catch (const Exception& e) {
        FAIL() << e.Message().toStdString() << "\n" << Line->RelaySimLog().join("\n").toStdString();
    }
    ASSERT_NE(w, nullptr);
    auto iset = [w] { return w->findChild<TWinControl*>("numIset"); };
    // Ready once the pages show the relay's number and the password register has been read after them.
    ASSERT_TRUE(SpinUntil([&] { return Window && iset() && iset()->property("Text").toString() == "500" &&
                                       w->DevPassword() >= 0 && !KV61RT::RequestIsRunning(); }, 10000))
        << (Window && iset() ? iset()->property("Text").toString().toStdString() : "no window or control");
    EXPECT_EQ(Ust(), RelayUst);

    const QString file = QDir(TKVPaths::DataDir()).filePath("relay.set");
    TFileDialog::SetRunner([file](TFileDialog& d) {
        d.SetFileName(file);
        return true;
    });
    w->mnuSaveToFileClick();
    ASSERT_TRUE(QFile::exists(file));

    QByteArray changed = Ust();
    changed[1] = char(0x58); // 600
    w->Map()->FindCluster("MapSetingsB_UST")->Data()->Bytes()[1] = char(0x58);
    w->LoadControlsOnPage(nullptr);
    // The engineer has entered the password.
    w->DevObj()->Info()->pswd()->SetAccess(true);
    w->mnuLoadFromFileClick();
    EXPECT_EQ(Ust(), RelayUst);
    EXPECT_TRUE(SpinUntil([&] { return iset()->property("Text").toString() == "500"; }, 3000));
    EXPECT_TRUE(w->Caption().endsWith(" *"));

    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    EXPECT_TRUE(w->grab().save(VORNA_BUILD_DIR "/artefacts/kv61rt-serial.png"));
}

// Reading the settings from the relay again puts the relay's values back on the page each time, however
// often the cluster's bytes were replaced since the controls were bound.
TEST_F(KV61RTSerialEndToEnd, SettingsReadTwiceFromTheRelayShowItsValues)
{
    ASSERT_TRUE(StartRelay());
    KV61RT::TKV61RT_MainForm* w = OpenRelayWindow();
    ASSERT_NE(w, nullptr);
    // The pages are built once the relay has answered.
    const auto text = [w] {
        auto* iset = w->findChild<TWinControl*>("numIset");
        return iset ? iset->property("Text").toString() : QString();
    };
    ASSERT_TRUE(SpinUntil([&] { return text() == "500" && w->DevPassword() >= 0 && !KV61RT::RequestIsRunning(); },
                          10000))
        << text().toStdString();
    for (int read = 1; read <= 2; ++read) {
        SCOPED_TRACE(read);
        // 600 in the program's image only: the read must bring the relay's 500 back.
        w->Map()->FindCluster("MapSetingsB_UST")->Data()->Bytes()[1] = char(0x58);
        const std::size_t asked = Boxes->Requests().size();
        Boxes->Answer({IDYES});
        w->Action("actKVUpdate")->trigger();
        ASSERT_TRUE(SpinUntil([&] { return Boxes->Requests().size() >= asked + 2 && !KV61RT::RequestIsRunning(); },
                              10000))
            << Line->RelaySimLog().join("\n").toStdString();
        EXPECT_EQ(Boxes->Requests()[asked + 1].Text, "Уставки прочитаны из устройства");
        EXPECT_EQ(text(), "500");
        EXPECT_EQ(Ust(), RelayUst);
    }
}

namespace {

class KV61RTUpdateAction : public KV61RTWindowFixture
{};

} // namespace

// "Обновить" on the settings page reads the settings back: in emulation from the emulation data. Each read
// replaces the cluster's bytes while the page's controls are bound to them, so the second read, of changed
// data, shows whether the controls still read the cluster's live bytes.
TEST_F(KV61RTUpdateAction, SettingsPageReadsTheSettingsBack)
{
    KV61RT::TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    auto* iset = w->findChild<TWinControl*>("numIset");
    ASSERT_NE(iset, nullptr);
    KV61RT::TKV61RT_Dev_DB* db = w->Map()->DBDev();
    ASSERT_NE(db, nullptr);
    const QString emul = db->DBFieldNames().EmulData_FieldName;
    TBytes stored;
    ASSERT_GT(db->ReadClusterBytesDef("MapSetingsB_UST", stored), 257);

    const struct
    {
        quint16 Value;
        const char* Shown;
    } reads[] = {{100, "100"}, {250, "250"}, {7, "7"}};
    for (const auto& r : reads) {
        SCOPED_TRACE(r.Shown);
        stored[0] = char(r.Value >> 8);
        stored[1] = char(r.Value & 0xFF);
        const quint16 crc = KV61RT::TLib_Num::CRC16(stored.left(256));
        stored[256] = char(crc & 0xFF);
        stored[257] = char(crc >> 8);
        ASSERT_TRUE(db->SaveClusterData(stored, "MapSetingsB_UST", emul));
        w->SetSettingChanged(true);
        const std::size_t asked = Boxes->Requests().size();
        Boxes->Answer({IDYES});
        w->Action("actKVUpdate")->trigger();
        ASSERT_EQ(Boxes->Requests().size(), asked + 2);
        EXPECT_EQ(Boxes->Requests()[asked].Caption, "Чтение уставок");
        EXPECT_EQ(Boxes->Requests()[asked + 1].Text, "Уставки прочитаны из данных эмуляции");
        EXPECT_FALSE(w->SettingChanged());
        EXPECT_EQ(iset->property("Text").toString(), r.Shown);
        EXPECT_EQ(w->Map()->FindCluster("MapSetingsB_UST")->Data()->Bytes().left(2), stored.left(2));
    }
}
