#include "ScanFixture.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "PtyModbusSlave.h"
#include "TFDMemTable.h"
#include "TField.h"
#include "TMBClient.h"
#include "TMBRTUConnection.h"
#include "TMBReg.h"
#include "uDetailDevInfo.h"
#include "uKVDevInfo.h"
#include "uKVLibRoutines.h"
#include "uScan.h"

#include <QAction>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>

using namespace scantest;

TEST(ScanInfoList, EveryPortNameGetsANumberAndPollsAreRecordedOnce)
{
    TScanInfoList list;
    std::uint8_t address = 1;
    for (const char* port : {"/dev/ttyUSB0", "/dev/ttyS0", "/dev/pts/3", "COM3"}) {
        const QString name = QString::fromLatin1(port);
        EXPECT_GT(TScanInfoList::PortNumber(name), 0) << port;
        int index = -1;
        EXPECT_EQ(list.SearchFor(address, 3, 16, name, 0, &index), -1) << port;
        ASSERT_GE(index, 0) << port;
        EXPECT_EQ(list.SearchFor(address, 3, 16, name, 0, nullptr), index) << port;
        ++address;
    }
    EXPECT_EQ(list.size(), 4);
    EXPECT_EQ(TScanInfoList::PortNumber(QStringLiteral("COM3")), 3);
    EXPECT_EQ(TScanInfoList::PortNumber(QStringLiteral("/dev/ttyUSB0")),
              TScanInfoList::PortNumber(QStringLiteral("/dev/ttyUSB0")));
    EXPECT_NE(TScanInfoList::PortNumber(QStringLiteral("/dev/ttyUSB0")),
              TScanInfoList::PortNumber(QStringLiteral("/dev/ttyS0")));

    // No port, no function or nothing to read: no poll.
    struct
    {
        const char* Port;
        std::uint8_t Func, Count;
    } const none[] = {{"", 3, 16}, {"COM", 3, 16}, {"/dev/ttyS0", 0, 16}, {"/dev/ttyS0", 3, 0}};
    for (const auto& c : none) {
        int index = -1;
        EXPECT_EQ(list.SearchFor(9, c.Func, c.Count, QString::fromLatin1(c.Port), 0, &index), -1) << c.Port;
        EXPECT_EQ(index, -1) << c.Port;
    }
    EXPECT_EQ(list.size(), 4);
    EXPECT_EQ(TScanInfoList::Describe({1, 3, 16, 1, 0}), QStringLiteral("a: 1; f: 3; n: 16; c: 1; m: 0"));
}

namespace {

// A scan-only device type with its own identification register (function 4 at 0x10), so a scan that
// finds nothing with the first register has a second one to try.
class TOtherRegInfo : public TKVDevInfo_Base
{
public:
    TOtherRegInfo()
    {
        fReg.SetName(QStringLiteral("INFO_OTHER"));
        fReg.SetAdress(0x10);
        fReg.SetMBFuncRead(4);
        fReg.SetBytesInOneReg(2);
        fReg.SetCount(2);
    }
    TMBReg* GetHeadReg() override { return &fReg; }
    QObject* CreateDevInfo(std::uint8_t) override { return nullptr; }
    QWidget* CreateDevForm(QObject*, QObject*) override { return nullptr; }

private:
    TMBReg fReg;
};

// A device type whose device objects answer to nothing: the program cannot hand them their descriptor.
class TFaultyObjInfo : public TKVDevInfo_Base
{
public:
    TFaultyObjInfo()
    {
        fReg.SetName(QStringLiteral("INFO_DEVNAME"));
        fReg.SetAdress(0);
        fReg.SetMBFuncRead(3);
        fReg.SetBytesInOneReg(2);
        fReg.SetCount(8);
    }
    TMBReg* GetHeadReg() override { return &fReg; }
    QObject* CreateDevInfo(std::uint8_t) override { return new QObject(); }
    QWidget* CreateDevForm(QObject*, QObject*) override { return nullptr; }

private:
    TMBReg fReg;
};

class ScanOverPty : public TProgramFixture
{
protected:
    void TearDown() override
    {
        qunsetenv("VORNA_TESTPLUGIN_LATE_MS");
        TProgramFixture::TearDown();
    }

    void StartSlave(const QByteArray& Text = IdentA().toLatin1())
    {
        const QString why = TPtyModbusSlave::Unavailable();
        if (!why.isEmpty()) FAIL() << why.toStdString();
        TPtyModbusSlave::TOptions options;
        options.SlaveAddress = 5;
        options.Text = Text;
        ASSERT_TRUE(fSlave.Start(options)) << fSlave.Error().toStdString();
    }

    // The port of the pty link, 115200, one retry, 250 ms (a reply on a loaded machine may take well over
    // 100 ms, and a reply too late would be a retry the tests count), the range, then connect.
    void Connect(int Min, int Max)
    {
        Main();
        ASSERT_NE(MainScan, nullptr);
        TMBRTUConnection* con = KVLib->RTUConnection();
        TComSet set = con->ComSettings();
        set.Name = fSlave.MasterPath();
        set.Speed = br115200;
        set.MaxRetries = 1;
        set.ReceiveTimeout = 250;
        con->SetComSettings(set);
        TfrmScan* frame = MainScan->ScanFrame();
        frame->edtMax->setValue(Max);
        frame->edtMin->setValue(Min);
        frame->edtMax->setValue(Max);
        Main()->ComPortExecute();
        ASSERT_TRUE(con->Active());
        ASSERT_TRUE(frame->btnScan->isEnabled());
    }

    void PressScan() { MainScan->ScanFrame()->btnScan->click(); }

    void ScanToEnd(int Ms = 10000)
    {
        PressScan();
        ASSERT_TRUE(WaitFor(Ms, [] { return !MainScan->Scanning(); }));
    }

    // Polls of the identification register at an address, retries included.
    int IdentPolls(int Address)
    {
        return fSlave.CountRequests(QByteArray::number(Address, 16).rightJustified(2, '0').toUpper() +
                                    " 03 00 00 00 08");
    }

    void DoubleClick(const QPoint& Pos)
    {
        QWidget* viewport = MainScan->ScanFrame()->lst->viewport();
        QMouseEvent event(QEvent::MouseButtonDblClick, Pos, viewport->mapToGlobal(Pos), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &event);
    }

    TPtyModbusSlave fSlave;
};

} // namespace

TEST_F(ScanOverPty, FindsTheDeviceWithOnePollPerAddressLogsItAndOpensItsWindow)
{
    StartSlave();
    Connect(1, 6);
    Main()->findChild<QAction*>(QStringLiteral("mnuLogScanning"))->setChecked(true);
    // Both test types share one identification register: one poll per address serves both.
    ASSERT_EQ(MainLib->DevListForScan().size(), 2u);
    ScanToEnd();

    ASSERT_EQ(MainScan->FoundDevices().size(), 1);
    auto* dev = qobject_cast<IDevGlobalInfo*>(MainScan->FoundDevices()[0].data());
    ASSERT_NE(dev, nullptr);
    EXPECT_EQ(dev->GetAdres(), 5);
    EXPECT_EQ(dev->DeviceName(), QStringLiteral("TestDevA"));
    EXPECT_EQ(MainScan->ScanFrame()->ListCount(), 1);
    // One poll per address (an empty address is tried 1 + MaxRetries times on the line), no second pass.
    for (int address = 1; address <= 6; ++address)
        EXPECT_EQ(IdentPolls(address), address == 5 ? 1 : 2) << address;

    QFile log(TKVPaths::DataDir() + QStringLiteral("DeviceScanLog.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Found Device = \"TestDevA\""))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("--- End of Reply View for Address #5")));

    QDir().mkpath(ArtefactDir());
    Main()->grab().save(ArtefactDir() + QStringLiteral("/scan-list.png"));

    // Below the last entry nothing opens; on the entry its window opens, and a second time it comes back
    // from minimised instead of opening again.
    TfrmScan* frame = MainScan->ScanFrame();
    frame->SetItemIndex(0);
    const QRect entry = frame->lst->visualRect(frame->lst->model()->index(0, 0));
    DoubleClick(QPoint(entry.center().x(), entry.bottom() + 20));
    EXPECT_TRUE(Windows().isEmpty());
    DoubleClick(entry.center());
    ASSERT_EQ(Windows().size(), 1);
    auto* sub = qobject_cast<QMdiSubWindow*>(Windows()[0]->parentWidget());
    ASSERT_NE(sub, nullptr);
    sub->showMinimized();
    DoubleClick(entry.center());
    EXPECT_EQ(Windows().size(), 1);
    EXPECT_FALSE(sub->isMinimized());

    // Other port with devices listed: confirmed, the window gets DoOnClose and goes, the list empties.
    QPointer<QWidget> window = Windows()[0];
    KVLib->RTUConnection()->Close();
    TComSet set = KVLib->RTUConnection()->ComSettings();
    set.Name = QStringLiteral("/dev/vorna-no-such-port");
    KVLib->RTUConnection()->SetComSettings(set);
    AnswerBoxes({IDYES});
    Main()->ComPortExecute();
    Settle(50);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(MainScan->FoundDevices().isEmpty());
}

TEST_F(ScanOverPty, RangeOfOneAddressAndNoTypeSelected)
{
    StartSlave();
    Connect(5, 5);
    ScanToEnd();
    EXPECT_EQ(IdentPolls(5), 1);
    ASSERT_EQ(MainScan->FoundDevices().size(), 1);

    // Without active types the button changes nothing: no scan, the list stays, nothing on the line.
    KVLib->SaveDevNames({});
    MainLib->LoadDevListForScan();
    const QByteArray before = fSlave.Output();
    PressScan();
    EXPECT_FALSE(MainScan->Scanning());
    PressScan();
    EXPECT_FALSE(MainScan->Scanning());
    Settle(200);
    EXPECT_EQ(fSlave.Output(), before);
    EXPECT_EQ(MainScan->FoundDevices().size(), 1);
}

namespace {
// A third active type (its package registers nothing) that the test gives a descriptor of its own.
class ScanWithOtherRegister : public ScanOverPty
{
protected:
    QString ExtraSQL() const override
    {
        return QStringLiteral(
            "INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) "
            "VALUES (3, 'NVL', 1, 7, 'TestDevC', 'TESTDEV-C', 'libTestPluginNone.so', 'TestModel.db');"
            "INSERT INTO LibInfo (LibID, Active) VALUES (3, 1);");
    }
    void TearDown() override
    {
        if (fOther && DevInfoList()) DevInfoList()->Remove(fOther.get());
        ScanOverPty::TearDown();
        fOther.reset();
    }
    std::unique_ptr<TKVDevInfo_Base> fOther;
};
} // namespace

TEST_F(ScanWithOtherRegister, NothingFoundRunsTheRangeAgainWithTheNextRegister)
{
    StartSlave();
    Main();
    SetDeviceID(3);
    fOther = std::make_unique<TOtherRegInfo>();
    ASSERT_NE(fOther.get(), nullptr);
    DevInfoList()->Add(fOther.get());
    ASSERT_EQ(fOther->DeviceName(), QStringLiteral("TestDevC"));
    MainLib->LoadDevListForScan();
    ASSERT_EQ(MainLib->DevListForScan().size(), 3u);
    Connect(1, 2);
    QStringList lines;
    MainScan->GetScanInfoList(lines, false);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("00. a: 1; f: 3; n: 16; c: "))) << lines[0].toStdString();
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("03. a: 2; f: 4; n: 4; c: "))) << lines[3].toStdString();
    ScanToEnd();
    // The slave's log of the last requests may still be on its way on a busy machine.
    WaitFor(10000, [this] { return IdentPolls(2) >= 2 && fSlave.CountRequests("02 04 00 10 00 02") >= 2; });
    EXPECT_EQ(IdentPolls(1), 2);
    EXPECT_EQ(IdentPolls(2), 2);
    EXPECT_EQ(fSlave.CountRequests("01 04 00 10 00 02"), 2);
    EXPECT_EQ(fSlave.CountRequests("02 04 00 10 00 02"), 2);
    EXPECT_TRUE(MainScan->FoundDevices().isEmpty());
}

TEST_F(ScanOverPty, LateInformationNeitherStallsTheScanNorStartsASecondPoll)
{
    StartSlave();
    Connect(4, 6);
    // The device object reports only after the scan gave up waiting.
    qputenv("VORNA_TESTPLUGIN_LATE_MS", QByteArray::number(MainScan->InfoTimeout() + 1000));
    QElapsedTimer clock;
    clock.start();
    PressScan();
    // The late event is watched from the moment the device is listed: this object goes when it comes.
    ASSERT_TRUE(WaitFor(10000, [] { return !MainScan->FoundDevices().isEmpty(); }));
    QObject* dev = MainScan->FoundDevices()[0].data();
    ASSERT_NE(dev, nullptr);
    QPointer<QObject> notSeen = new QObject(Main());
    ASSERT_TRUE(QObject::connect(dev, SIGNAL(infoReceived()), notSeen, SLOT(deleteLater())));
    ASSERT_TRUE(WaitFor(20000, [] { return !MainScan->Scanning(); }));
    EXPECT_GE(clock.elapsed(), MainScan->InfoTimeout());
    ASSERT_EQ(MainScan->FoundDevices().size(), 1);
    EXPECT_EQ(MainScan->ScanFrame()->ListCount(), 1);
    // The slave's log of the last requests may still be on its way on a busy machine.
    WaitFor(10000, [this] { return IdentPolls(6) >= 2; });
    EXPECT_EQ(IdentPolls(6), 2);
    // Wait for the late event itself (a loaded machine may delay it well past its time), then give a
    // poll it might wrongly start the time to reach the line.
    ASSERT_TRUE(WaitFor(20000, [&] { return notSeen.isNull(); }));
    Settle(300);
    EXPECT_EQ(IdentPolls(6), 2);
    EXPECT_EQ(IdentPolls(4), 2);
    EXPECT_FALSE(MainScan->Scanning());
}

TEST_F(ScanOverPty, StoppedScanIsNotContinuedByTheInformationEvent)
{
    StartSlave();
    qputenv("VORNA_TESTPLUGIN_LATE_MS", "500");
    Connect(5, 6);
    PressScan();
    ASSERT_TRUE(WaitFor(10000, [] { return !MainScan->FoundDevices().isEmpty(); }));
    QPointer<QObject> notSeen = new QObject(Main());
    ASSERT_TRUE(QObject::connect(MainScan->FoundDevices()[0].data(), SIGNAL(infoReceived()), notSeen,
                                 SLOT(deleteLater())));
    ASSERT_TRUE(MainScan->Scanning());
    PressScan();
    EXPECT_FALSE(MainScan->Scanning());
    EXPECT_EQ(MainScan->ScanFrame()->btnScan->text(), QStringLiteral("Сканировать"));
    ASSERT_TRUE(WaitFor(20000, [&] { return notSeen.isNull(); }));
    Settle(300);
    EXPECT_FALSE(MainScan->Scanning());
    EXPECT_EQ(IdentPolls(6), 0);
}

// The line answers requests in order, so a reply still owed to a stopped scan arrives while the next
// scan waits for its own poll; taken for the new poll, it would move every later reply one address on.
TEST_F(ScanOverPty, RestartedScanIsNotMovedOnByTheReplyOwedToTheStoppedOne)
{
    StartSlave();
    Connect(4, 6);
    PressScan();
    PressScan();
    ASSERT_FALSE(MainScan->Scanning());
    ScanToEnd();
    Settle(300);
    ASSERT_EQ(MainScan->FoundDevices().size(), 1);
    auto* dev = qobject_cast<IDevGlobalInfo*>(MainScan->FoundDevices()[0].data());
    ASSERT_NE(dev, nullptr);
    EXPECT_EQ(dev->GetAdres(), 5);
    // Address 4 was asked by both scans, each with its retry.
    EXPECT_EQ(IdentPolls(4), 4);
    EXPECT_EQ(IdentPolls(5), 1);
    EXPECT_EQ(IdentPolls(6), 2);
}

// Another client on the line drops every waiting request, the scan's poll among them; no reply will
// ever come for it.
TEST_F(ScanOverPty, PollDroppedByAnotherClientIsSentAgain)
{
    StartSlave();
    Connect(4, 6);
    TMBClient other;
    other.SetConnection(KVLib->Connection());
    PressScan();
    other.ClearWaitQueueAllLetters();
    ASSERT_TRUE(WaitFor(10000, [] { return !MainScan->Scanning(); }));
    ASSERT_EQ(MainScan->FoundDevices().size(), 1);
    // The slave's log of the last requests may still be on its way on a busy machine.
    WaitFor(10000, [this] { return IdentPolls(4) >= 2 && IdentPolls(6) >= 2; });
    EXPECT_EQ(IdentPolls(4), 2);
    EXPECT_EQ(IdentPolls(5), 1);
    EXPECT_EQ(IdentPolls(6), 2);
}

TEST_F(ScanWithOtherRegister, FaultyDevicePackageDoesNotStallTheScan)
{
    StartSlave("TESTDEV-C");
    Main();
    SetDeviceID(3);
    fOther = std::make_unique<TFaultyObjInfo>();
    DevInfoList()->Add(fOther.get());
    MainLib->LoadDevListForScan();
    ASSERT_EQ(MainLib->DevListForScan().size(), 3u);
    Connect(4, 6);
    QStringList errors;
    TExceptionHandler previous =
        SetApplicationExceptionHandler([&errors](const Exception& E) { errors << E.Message(); });
    ScanToEnd();
    SetApplicationExceptionHandler(previous);
    // Address 5 names TestDevC, whose device object is refused; the scan went on to address 6.
    EXPECT_EQ(errors, QStringList{QStringLiteral("TKVDevInfoDic: Failed to assign Base Owner")});
    EXPECT_EQ(IdentPolls(5), 1);
    EXPECT_EQ(IdentPolls(6), 2);
    EXPECT_TRUE(MainScan->FoundDevices().isEmpty());
    EXPECT_FALSE(MainScan->Scanning());
}

TEST_F(ScanOverPty, DetailsWindowOfTheFoundDevices)
{
    StartSlave();
    Connect(1, 6);
    ScanToEnd();
    ASSERT_EQ(MainScan->FoundDevices().size(), 1);
    QAction* action = Main()->Action(QStringLiteral("actDetailDevInfo"));
    QMenu* view = Main()->findChild<QMenu*>(QStringLiteral("mnuView"));
    ASSERT_TRUE(action->isEnabled());

    action->trigger();
    ASSERT_FALSE(frmDetailDevInfo.isNull());
    EXPECT_TRUE(action->isChecked());
    EXPECT_EQ(frmDetailDevInfo->tblm->RecordCount(), 1);
    EXPECT_EQ(frmDetailDevInfo->tblm->FieldByName(QStringLiteral("Adres"))->AsInteger(), 5);
    EXPECT_EQ(frmDetailDevInfo->tblm->FieldByName(QStringLiteral("DevName"))->AsString(),
              QStringLiteral("TestDevA"));
    EXPECT_TRUE(frmDetailDevInfo->btnPrint->isEnabled());

    // A second request brings the one window forward.
    QPointer<TfrmDetailDevInfo> first = frmDetailDevInfo;
    MainScan->ViewDevInfoWin();
    EXPECT_EQ(frmDetailDevInfo, first);
    EXPECT_EQ(Windows().size(), 1);

    action->trigger(); // checked: closes it
    Settle(50);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // outside a running event loop
    EXPECT_TRUE(frmDetailDevInfo.isNull());
    EXPECT_TRUE(Windows().isEmpty());

    // The menu shows whether the window exists, whoever opened or closed it.
    action->setChecked(true);
    Q_EMIT view->aboutToShow();
    EXPECT_FALSE(action->isChecked());
    MainScan->ViewDevInfoWin();
    Q_EMIT view->aboutToShow();
    EXPECT_TRUE(action->isChecked());
}
