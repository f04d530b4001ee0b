// The KV610-VS6 package in the program: opened from the emulated-device list with its information page,
// and found by the scan over the relay simulator with its station and feeder.

#include "KV610PackagesFixture.h"

#include "ComCtrls.h"
#include "KV610/KV610Forms/Units/uKV610_ModBusMap.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "SQLite.h"
#include "KV610/KV610Forms/ufrmDevMain.h"
#include "uFrmPageControl.h"
#include "uScan.h"

using namespace scantest;

namespace {

class KV610VS6 : public KV610PackagesFixture
{
protected:
    static QString StatusTexts(QWidget* Window)
    {
        QStringList texts;
        if (auto* sb = Window->findChild<TStatusBar*>(QStringLiteral("sb")))
            for (int i = 0; i < sb->Panels()->Count(); ++i) texts << sb->Panel(i)->Text();
        return texts.join(u'\n');
    }
};

} // namespace

TEST_F(KV610VS6, OpensFromTheEmulatedListOnceWhileItIsOpen)
{
    const QString name = QStringLiteral("KV610-VS6");
    QPointer<QWidget> window = OpenEmulated(name);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->metaObject()->className(), QByteArray("TfrmKV610_VS6"));
    EXPECT_TRUE(window->windowTitle().contains(name + QStringLiteral(" - (Эмуляция)")))
        << window->windowTitle().toStdString();
    ASSERT_TRUE(WaitFor(5000, [&] { return StatusTexts(window).contains(QStringLiteral("Спецификация: 44440020")); }))
        << StatusTexts(window).toStdString();
    EXPECT_TRUE(StatusTexts(window).contains(QStringLiteral("123456"))) << StatusTexts(window).toStdString();
    auto* main = qobject_cast<TfrmDevMain*>(window);
    ASSERT_NE(main, nullptr);
    TKV610_RootInfo* info = main->DevInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(WaitFor(5000, [&] { return info->SubStation() == QStringLiteral("ПС Южная"); }))
        << info->SubStation().toStdString();
    EXPECT_EQ(info->Fider(), QStringLiteral("Т-1"));

    window->resize(760, 480);
    KeepGrab(window, QStringLiteral("kv610-vs6-emul.png"));
    // A second opening shows the same window: no new one.
    EXPECT_EQ(OpenEmulated(name), nullptr);
    EXPECT_EQ(Windows().size(), 1);
    EXPECT_TRUE(window);
    CloseWindow(window);
    QPointer<QWidget> second = OpenEmulated(name);
    ASSERT_TRUE(second);
    EXPECT_NE(second, window);
    CloseWindow(second);
}

TEST_F(KV610VS6, TheScanFindsTheRelayWithItsStationAndFeeder)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_VS6.db"), 1));
    ScanRange(fSlave.MasterPath(), 1, 1);
    ASSERT_EQ(MainScan->FoundDevices().size(), 1) << fSlave.RelaySimLog().join('\n').toStdString();
    auto* dev = qobject_cast<IDevGlobalInfo*>(MainScan->FoundDevices()[0].data());
    ASSERT_NE(dev, nullptr);
    EXPECT_EQ(dev->DeviceName(), QStringLiteral("KV610-VS6"));
    EXPECT_TRUE(WaitFor(5000, [dev] { return dev->Fider() == QStringLiteral("Т-1"); })) << dev->Fider().toStdString();
    EXPECT_EQ(dev->SubStation(), QStringLiteral("ПС Южная"));

    ASSERT_EQ(Windows().size(), 0);
    MainScan->CreateDevForm(0);
    ASSERT_TRUE(WaitFor(3000, [&] { return Windows().size() == 1; }));
    QPointer<QWidget> window = Windows()[0];
    ASSERT_EQ(window->metaObject()->className(), QByteArray("TfrmKV610_VS6"));
    EXPECT_TRUE(WaitFor(5000, [&] {
        return window->windowTitle().contains(QStringLiteral("1. KV610-VS6_44440020_Т-1_ПС Южная"));
    })) << window->windowTitle().toStdString();
    window->resize(760, 480);
    KeepGrab(window, QStringLiteral("kv610-vs6-pty.png"));
    CloseWindow(window);
}

// A relay with CPU firmware 0.088: after the window's first read the shared map is on the older database.
TEST_F(KV610VS6, ARelayBeforeFirmware0089PutsTheMapOnTheOlderDatabase)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_VS6.db"), 1, {},
                                       QJsonObject{{"registers", QJsonObject{{"14", "0058"}}}}));
    ScanRange(fSlave.MasterPath(), 1, 1);
    ASSERT_EQ(MainScan->FoundDevices().size(), 1) << fSlave.RelaySimLog().join('\n').toStdString();
    MainScan->CreateDevForm(0);
    ASSERT_TRUE(WaitFor(3000, [&] { return Windows().size() == 1; }));
    auto* main = qobject_cast<TfrmDevMain*>(Windows()[0]);
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->DevInfo(), nullptr);
    TKV610_ModBusMap* map = main->DevInfo()->KV610_ModBusMap();
    ASSERT_NE(map, nullptr);
    const auto generation = [map] {
        return map->DBCon->Connected()
                   ? map->DBCon
                         ->ExecSQLScalar(QStringLiteral(
                             "SELECT Value FROM Storage WHERE Section = 'Model' AND \"Key\" = 'Generation'"))
                         .toString()
                   : QString();
    };
    EXPECT_TRUE(WaitFor(5000, [&] { return generation() == QStringLiteral("0.088"); })) << generation().toStdString();
    EXPECT_EQ(map->DevName(), QStringLiteral("KV610-VS6"));
    CloseWindow(Windows()[0]);
}
