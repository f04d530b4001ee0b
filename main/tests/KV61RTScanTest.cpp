// End to end: the main window's scan finds the "RT-Demo" relay (the relay simulator on a pty, serving
// the model's databases) by its identification, lists it with its type code and serial number, and opens
// its window over the line.

#include "ScanFixture.h"

#include "BitBtn.h"
#include "ModalDriver.h"
#include "PtyModbusSlave.h"
#include "TMBRTUConnection.h"
#include "uJumpAllow.h"
#include "uKVDevInfo.h"
#include "uKVMessages.h"
#include "uScan.h"
#include "ufrmSelectItem.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>

using namespace scantest;

namespace {

class KV61RTScan : public TProgramFixture
{
protected:
    QString ExtraSQL() const override
    {
        return QStringLiteral(
            "INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES "
            "(50, 'NVL', 1, 7, 'RT-Demo', 'RT-DEMO-MODEL-1', 'libkvgKV61RT_Demo.so', 'KV61RT/RTDemo.db');"
            "INSERT INTO LibInfo (LibID, Active, FormClass) VALUES (50, 1, 'TKV61RT_DEMO_MAINFORM');");
    }
    void TearDown() override
    {
        if (KVLib && KVLib->RTUConnection()) KVLib->RTUConnection()->Close();
        fSlave.Stop();
        TProgramFixture::TearDown();
    }
    // The simulator on slave 1 with the model's databases; ServerId answers function 17, the trade area
    // at 0xF000 holds the type code and the serial number.
    void StartRelay(const QByteArray& ServerId, const QString& EditStatus = QStringLiteral("07"))
    {
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
        const QString models = QStringLiteral(VORNA_TEST_PLUGIN_DIR "/KV61RT/");
        const QByteArray trade =
            QByteArray("61RT-2205-A1") + QByteArray(4, '\xFF') + QByteArray("1234") + QByteArray(12, '\xFF');
        const QJsonObject scenario{{"memory", QJsonObject{{"0xE000", EditStatus},
                                                          {"61440", QString::fromLatin1(trade.toHex())}}},
                                   {"server_id", QString::fromLatin1(ServerId.toHex())}};
        ASSERT_TRUE(fSlave.StartRelaySim(
            {models + QStringLiteral("RTDemo.db"), models + QStringLiteral("KV61RT_Global.db")}, scenario,
            fData.path()))
            << fSlave.Error().toStdString();
    }
    // The pty line at 115200 with the scan range of address 1 alone, then connect and scan.
    void Scan() { ScanAddressOne(fSlave.MasterPath()); }
    // The PDUs the simulator received from the edit-status request on.
    QStringList FramesFromEditStatus() const
    {
        QStringList frames;
        bool started = false;
        for (const QString& pdu : fSlave.RelaySimRequests(true)) {
            started = started || pdu == QLatin1String("44 00 E0 00 01");
            // Once its pages are up the window reads the relay's password register: not part of the start.
            if (started && pdu != QLatin1String("44 00 F1 00 10")) frames << pdu;
        }
        return frames;
    }
    QWidget* WaitForNumber(const QPointer<QWidget>& Window)
    {
        QWidget* number = nullptr;
        WaitFor(15000, [&] {
            number = Window ? Window->findChild<QWidget*>(QStringLiteral("numIset")) : nullptr;
            return number != nullptr;
        });
        return number;
    }

    TPtyModbusSlave fSlave;
};

} // namespace

TEST_F(KV61RTScan, ListsTheRelayByItsIdentificationAndOpensItsWindowOverTheLine)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/IntfData.db"),
                            fProg.filePath(QStringLiteral("IntfData.db"))));
    StartRelay(QByteArray("RT-DEMO-MODEL-1\xFF"));
    Scan();
    ASSERT_EQ(MainScan->FoundDevices().size(), 1);
    auto* dev = qobject_cast<IDevGlobalInfo*>(MainScan->FoundDevices()[0].data());
    ASSERT_NE(dev, nullptr);
    EXPECT_EQ(dev->GetAdres(), 1);
    EXPECT_EQ(dev->DeviceName(), QStringLiteral("RT-Demo"));
    // The trade area is read after the identification.
    EXPECT_TRUE(WaitFor(5000, [dev] { return !dev->Spec().isEmpty(); }));
    EXPECT_EQ(dev->Spec(), QStringLiteral("61RT-2205-A1"));
    EXPECT_EQ(dev->Serial(), QStringLiteral("1234"));

    // Its window reads the settings over the line and shows the model's number.
    MainScan->CreateDevForm(0);
    ASSERT_EQ(Windows().size(), 1);
    QPointer<QWidget> window = Windows()[0];
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Устройство RT-Demo - (Адрес 1)"));
    QWidget* number = WaitForNumber(window);
    ASSERT_NE(number, nullptr) << [&] {
        QString t;
        for (const auto& b : Boxes())
            t += b.Caption + " / " + b.Text + "\n";
        return (t + fSlave.RelaySimLog().join("\n")).toStdString();
    }();
    EXPECT_EQ(number->property("Text").toString(), QStringLiteral("100"));
    // After the scan's reads: the edit status, then the user information up to its names, the settings
    // in items of the model's buffer size, their CRC word and the device information.
    const QStringList frames = FramesFromEditStatus();
    EXPECT_EQ(frames, QStringList({"44 00 E0 00 01", "44 01 10 00 40", "44 01 00 00 78", "44 01 00 78 78",
                                   "44 01 00 F0 3C", "44 01 02 00 02", "44 01 20 00 20"}));
    window->close();
    WaitFor(3000, [&] { return window.isNull(); });
}

// Another identification, or one with a trailing blank, is no RT-Demo.
TEST_F(KV61RTScan, OtherIdentificationsAreNotListed)
{
    StartRelay(QByteArray("RT-DEMO-MODEL-1 \xFF"));
    Scan();
    EXPECT_TRUE(MainScan->FoundDevices().isEmpty());
}

// A relay reporting a CRC error: the defaults chosen in the dialog read only the user and device areas
// and the trade data, and the window opens with the model's default settings.
TEST_F(KV61RTScan, CrcErrorOnTheRelayOpensWithTheModelsDefaults)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/IntfData.db"),
                            fProg.filePath(QStringLiteral("IntfData.db"))));
    StartRelay(QByteArray("RT-DEMO-MODEL-1\xFF"), QStringLiteral("08"));
    Scan();
    ASSERT_EQ(MainScan->FoundDevices().size(), 1);
    QString caption;
    WhenModal<TfmSelectItem>([&caption](TfmSelectItem* d) {
        caption = d->Caption();
        d->SetContainerItemIndex(2);
        d->bbOk->Click();
    });
    MainScan->CreateDevForm(0);
    ASSERT_EQ(Windows().size(), 1);
    QPointer<QWidget> window = Windows()[0];
    QWidget* number = WaitForNumber(window);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(caption, QStringLiteral("Ошибка CRC уставок"));
    EXPECT_EQ(number->property("Text").toString(), QStringLiteral("50"));
    EXPECT_TRUE(Boxes().empty()) << Boxes().front().Caption.toStdString() << " / "
                                 << Boxes().front().Text.toStdString();
    EXPECT_EQ(FramesFromEditStatus(),
              QStringList({"44 00 E0 00 01", "44 01 10 00 40", "44 01 20 00 20", "44 00 F0 00 20"}));
    // The defaults are not on the relay yet: closing asks, and is answered "without saving".
    WhenModal<TfrmJumpAllow>([](TfrmJumpAllow* d) { d->SetModalResult(mrIgnore); });
    window->close();
    WaitFor(3000, [&] { return window.isNull(); });
}
