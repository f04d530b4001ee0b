// End to end with the shipped KV61-RK5 package: every tab of its window, every stage tab of both setting
// groups and every configuration page, from the emulated-device list on the shipped model database and over
// a pty from a scan of the relay simulator serving a copy of it.

#include "KV61WholeWindowWalk.h"

using namespace scantest;

namespace KV61RK5WholeWindowTest_impl {

// Two alarms of MTZ stage 1 and an external trip (68-byte records), and the two oscillograms the model
// database stores for the emulated relay.
const char* const cAlarm1 =
    "44 0001 1903050E07090C 01 0005 0001 0005 0000 0000 0002 0000 0000 0000 0000 0000 03E8"
    " 0000 168A 0000 0000 FFFF F8F8 1C20 1FA4 0000 0FA0 03E8 0064 04D2 0000 0000 B1 0000";
const char* const cAlarm2 =
    "44 0002 1903050E08000C 14 0001 0000 0010 0010 0010 0000 0000 0000 2710 2710 2710 0000"
    " 0000 0000 0000 0000 0000 0000 0000 0000 0000 0FA0 03E8 0064 0000 0000 0000 00 0000";
const char* const cHeader1 = "0000030FA003E8271000C81903050E070900780001 00";
const char* const cHeader2 = "0100010FA003E8271000C81903050E080000000002 04";

QString Record(int IaM)
{
    return QStringLiteral("1388 0000 %1 00000000000000000000000000000000 03E8 0000000000000000000000000000 "
                          "0005 0001 0001 000000000000")
        .arg(IaM, 4, 16, QChar(u'0'));
}

class KV61RK5WholeWindow : public KV61WholeWindowWalk
{
protected:
    void SetUp() override
    {
        KV61WholeWindowWalk::SetUp();
        fAlarms = QJsonArray{cAlarm1, cAlarm2};
        fOscillograms = QJsonObject{
            {"capacity", 32},
            {"descriptions", QJsonObject{{"1", cHeader1}, {"2", cHeader2}}},
            {"records", QJsonObject{{"1", QJsonArray{Record(1000), Record(1000), Record(2000)}},
                                    {"2", QJsonArray{Record(1000)}}}}};
    }
};

} // namespace KV61RK5WholeWindowTest_impl

using namespace KV61RK5WholeWindowTest_impl;

TEST_F(KV61RK5WholeWindow, EveryPageFromTheEmulatedList)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61-RK5"));
    ASSERT_TRUE(window);
    ASSERT_TRUE(WaitFor(5000, [&] { return Panel(window, 2) == QStringLiteral("Версия ПО: 1.36"); }));
    WalkWindow(window, QStringLiteral("rk5"), QStringLiteral("emul"));
    CloseWindow(window);
}

TEST_F(KV61RK5WholeWindow, EveryPageOverTheLine)
{
    StartRelay(QStringLiteral("KV61_RK5.db"));
    ScanAddress(fSlave.MasterPath(), 5);
    ASSERT_EQ(MainScan->FoundDevices().size(), 1) << fSlave.RelaySimLog().join('\n').toStdString();
    MainScan->CreateDevForm(0);
    ASSERT_EQ(Windows().size(), 1);
    QPointer<QWidget> window = Windows()[0];
    ASSERT_TRUE(
        WaitFor(8000, [&] { return window && Panel(window, 2) == QStringLiteral("Версия ПО: 1.36"); }));
    WalkWindow(window, QStringLiteral("rk5"), QStringLiteral("pty"));
    CloseWindow(window);
}
