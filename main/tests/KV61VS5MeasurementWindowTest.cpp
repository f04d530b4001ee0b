// End to end with the shipped KV61-VS5 package: the measurement tab of its device window, opened from the
// emulated-device list and over a pty from a scan of the relay simulator at address 5. With "Авто." down
// the refreshing windows read in turn, one at a time; the device clock goes as three register writes and
// is read back.

#include "ModelPackagesFixture.h"

#include "AdvTreeView.h"
#include "ComCtrls.h"
#include "ListView.h"
#include "uBasicLib.h"
#include "TMBClient.h"
#include "uFormDateTime.h"
#include "uFrmPageControl.h"
#include "uMBLetters.h"
#include "uMDIWorkArea.h"
#include "uStatusQueue.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTimer>
#include <map>

using namespace scantest;

namespace KV61VS5MeasurementWindowTest_impl {

class KV61VS5MeasurementWindow : public KV61FamilyWindows
{
protected:
    void TearDown() override
    {
        EnableAutoUpdate(0);
        KV61FamilyWindows::TearDown();
    }
    // The measurement tab shown as a click shows it; its work area once the vector diagram has its tree.
    TfrmMDIWithBtn* ShowMeasurements(QWidget* Window)
    {
        auto* pgc = Window->findChild<TfrmMainPgc*>(QStringLiteral("frmMainPgc"));
        if (!pgc) return nullptr;
        // The window's stored tab is restored 50 ms after it is made: click after that.
        WaitFor(3000, [pgc] { return !pgc->tmrLoad->isActive(); });
        pgc->pgc->TabBar()->setCurrentIndex(pgc->tsMeasurements->TabIndex());
        TfrmMDIWithBtn* area = nullptr;
        WaitFor(5000, [&] {
            area = Window->findChild<TfrmMDIWithBtn*>(QStringLiteral("frmMDIWithBtn"));
            fWindow = Window;
            return area && ChartValue("3I0 изм.") != QStringLiteral("no node");
        });
        fWindow = Window;
        return area;
    }
    static TAdvTreeView* Chart(QWidget* Window)
    {
        QWidget* chart = Window->findChild<QWidget*>(QStringLiteral("frmChart"));
        return chart ? chart->findChild<TAdvTreeView*>(QStringLiteral("tree")) : nullptr;
    }
    // The value column of a channel of the vector diagram's tree.
    QString ChartValue(const char* Channel) const
    {
        TAdvTreeView* tree = Chart(fWindow);
        for (int g = 0; tree && g < tree->TopCount(); ++g)
            for (int c = 0; c < tree->TopNode(g)->Count(); ++c)
                if (tree->TopNode(g)->Child(c)->Text(0) == QString::fromUtf8(Channel))
                    return tree->TopNode(g)->Child(c)->Text(1);
        return QStringLiteral("no node");
    }
    // Counts the turns (status messages) each refreshing window is given.
    void CountTurns()
    {
        for (const char* name : cRefreshing) {
            QWidget* w = fWindow->findChild<QWidget*>(QString::fromLatin1(name));
            if (!w) {
                ADD_FAILURE() << "no window " << name;
                continue;
            }
            w->installEventFilter(&fTurns);
        }
    }
    // The device window maximised and the area's windows side by side, for the picture.
    void ShowAllTiled(QWidget* Window, TfrmMDIWithBtn* Area)
    {
        Main()->resize(1600, 1000);
        if (auto* sub = qobject_cast<QMdiSubWindow*>(Window->parentWidget())) sub->showMaximized();
        if (auto* mdi = Area->findChild<QMdiArea*>()) mdi->tileSubWindows();
        WaitFor(400, [] { return false; });
    }
    static void PressAuto(TfrmMDIWithBtn* Area, bool Down)
    {
        TToolButton* button = Area->btnAutoUpdate;
        button->SetDown(Down);
        button->Click();
    }
    struct TTurns : QObject
    {
        std::map<QString, int> Count;
        bool eventFilter(QObject* Watched, QEvent* Event) override
        {
            if (int(Event->type()) == WM_UPDATE_STATUS) ++Count[Watched->objectName()];
            return false;
        }
    } fTurns;
    static constexpr const char* cRefreshing[] = {"frmDIStatus",      "frmKLStatus",    "frmVDStatus",
                                                  "frmProtectStatus", "frmDateTimeRK5", "frmChart"};
    QPointer<QWidget> fWindow;

    void StartRelay()
    {
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
        const QString model = fData.filePath(QStringLiteral("relay.db"));
        QFile::remove(model);
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_TEST_PLUGIN_DIR "/KV61/KV61_VS5.db"), model));
        QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner);
        TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions({model}, {}, fData.path());
        options.SlaveAddress = 5;
        ASSERT_TRUE(fSlave.Start(options)) << fSlave.Error().toStdString();
    }
    QPointer<QWidget> OpenScanned()
    {
        ScanAddress(fSlave.MasterPath(), 5);
        if (MainScan->FoundDevices().size() != 1) return nullptr;
        MainScan->CreateDevForm(0);
        if (Windows().size() != 1) return nullptr;
        return Windows()[0];
    }
};

} // namespace KV61VS5MeasurementWindowTest_impl

using namespace KV61VS5MeasurementWindowTest_impl;

TEST_F(KV61VS5MeasurementWindow, FromTheEmulatedListEveryWindowRefreshesInTurn)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61-VS5"));
    ASSERT_TRUE(window);
    Main()->resize(1280, 900);
    TfrmMDIWithBtn* area = ShowMeasurements(window);
    ASSERT_NE(area, nullptr);
    QStringList captions;
    area->EnumChildForms([&](TForm* f) { captions << f->Caption(); });
    EXPECT_EQ(captions.join('|'), QStringLiteral("Телеизмерения|Дискретные входы|Выходные реле|Светодиоды|Дата и время|ТУ|"
                                                 "Тормозная хар-ка|Состояние защит|Векторная диаграмма"));
    // A button on the tab's tool bar for each of the nine windows.
    EXPECT_EQ(area->ButtonCount(), 9);
    area->EnumChildForms([&](TForm* f) { EXPECT_NE(area->ButtonOf(f), nullptr) << f->Caption().toStdString(); });
    CountTurns();
    PressAuto(area, true);
    WaitFor(2000, [] { return false; });
    PressAuto(area, false);
    for (const char* name : cRefreshing)
        EXPECT_GE(fTurns.Count[QString::fromLatin1(name)], 2) << name;
    EXPECT_EQ(ChartValue("3I0 изм."), QStringLiteral("1.50 < 87"));
    EXPECT_EQ(ChartValue("3I0 расч."), QStringLiteral("1.00 < -"));
    EXPECT_EQ(ChartValue("Ia вн"), QStringLiteral("0 < 0"));
    auto* clock = window->findChild<TUpdDateTimeFrame*>(QStringLiteral("frmDateTimeRK5"));
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->DevDate.date(), QDate(2025, 1, 2));
    EXPECT_EQ(clock->DevDate.time(), QTime(3, 4, 5, 500));
    // The telemeasurement list took its turns; the braking characteristic asks the device object and
    // draws the active group's curves and the operating points.
    auto* tele = window->findChild<QWidget*>(QStringLiteral("frmTeleMeasurement"));
    ASSERT_NE(tele, nullptr);
    auto* lv = tele->findChild<TListView*>(QStringLiteral("lv"));
    ASSERT_NE(lv, nullptr);
    QStringList values;
    for (int i = 0; i < lv->Items()->Count(); ++i)
        values << lv->Items()->Item(i)->Caption() + u'=' + lv->Items()->Item(i)->SubItems()->Get(0);
    EXPECT_EQ(values.join('|'), QStringLiteral("Iвн=10.00|φIвн=0|Iнн=10.00|φIнн=90|Ia вн=2000.0|Ib вн=100.00|"
                                               "3I0 расч.=100.00|Pвн=-"));
    auto* braking = window->findChild<QWidget*>(QStringLiteral("frmBrakingChartVS5"));
    ASSERT_NE(braking, nullptr);
    auto* measure = qobject_cast<IMDIMeasurment*>(braking);
    ASSERT_NE(measure, nullptr);
    auto* lbl = braking->findChild<QLabel*>(QStringLiteral("lbl"));
    ASSERT_NE(lbl, nullptr);
    measure->KVUpdate();
    WaitFor(3000, [lbl] { return lbl->text().startsWith(QStringLiteral("Ita = 2000.00 A")); });
    EXPECT_TRUE(lbl->text().startsWith(QStringLiteral("Ita = 2000.00 A\nIda = 0.50 A"))) << lbl->text().toStdString();
    KeepGrab(tele, QStringLiteral("vs5-telemeasurement.png"));
    KeepGrab(braking, QStringLiteral("vs5-braking.png"));
    ShowAllTiled(window, area);
    KeepGrab(Main(), QStringLiteral("vs5-measurement.png"));
    CloseWindow(window);
}

TEST_F(KV61VS5MeasurementWindow, OverTheLineTheWindowsReadOneAtATimeAndTheClockGoesAsThreeWrites)
{
    StartRelay();
    QPointer<QWidget> window = OpenScanned();
    ASSERT_TRUE(window) << fSlave.RelaySimLog().join('\n').toStdString();
    Main()->resize(1280, 900);
    TfrmMDIWithBtn* area = ShowMeasurements(window);
    ASSERT_NE(area, nullptr) << fSlave.RelaySimLog().join('\n').toStdString();
    CountTurns();
    auto* clock = window->findChild<TUpdDateTimeFrame*>(QStringLiteral("frmDateTimeRK5"));
    ASSERT_NE(clock, nullptr);
    TMBClient* client = clock->DBLetter->Client();
    WaitFor(3000, [&] { return client->CountPendingTransactions() == 0; });
    int busyMax = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] { busyMax = std::max(busyMax, client->CountPendingTransactions()); });
    watch.start(1);
    PressAuto(area, true);
    WaitFor(6000, [&] { return fTurns.Count["frmChart"] >= 1 && fTurns.Count["frmDIStatus"] >= 2; });
    PressAuto(area, false);
    WaitFor(3000, [&] { return client->CountPendingTransactions() == 0; });
    watch.stop();
    for (const char* name : cRefreshing)
        EXPECT_GE(fTurns.Count[QString::fromLatin1(name)], 1) << name;
    // One window's read at a time: a read is at most its blocks, and the blocks go one after another.
    EXPECT_LE(busyMax, 5);
    EXPECT_EQ(ChartValue("3I0 изм."), QStringLiteral("1.50 < 87"));

    const qsizetype before = fSlave.RelaySimRequests().size();
    clock->FillFields(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    clock->btnSave->Click();
    ASSERT_TRUE(WaitFor(5000, [&] { return clock->DevDate.date() == QDate(2024, 3, 5); }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    const QStringList after = TPtyModbusSlave::WithoutRetries(fSlave.RelaySimRequests().mid(before));
    ASSERT_GE(after.size(), 4) << after.join('|').toStdString();
    EXPECT_EQ(after.mid(0, 3), (QStringList{QStringLiteral("05 10 04 30 00 01 02 18 03 9E A1"),
                                            QStringLiteral("05 10 04 31 00 01 02 05 0E 57 E5"),
                                            QStringLiteral("05 10 04 32 00 01 02 07 09 17 74")}))
        << after.join('|').toStdString();
    EXPECT_TRUE(after[3].startsWith(QStringLiteral("05 03 04 30"))) << after.join('|').toStdString();

    // The telemeasurement list shows the simulator's values; the braking characteristic's update makes the
    // device object ask for the connection group and the setting-group information, then reads and draws.
    auto* lv = window->findChild<QWidget*>(QStringLiteral("frmTeleMeasurement"))->findChild<TListView*>(QStringLiteral("lv"));
    ASSERT_NE(lv, nullptr);
    ASSERT_GE(lv->Items()->Count(), 5);
    EXPECT_EQ(lv->Items()->Item(4)->SubItems()->Get(0), QStringLiteral("2000.0"));
    auto* braking = window->findChild<QWidget*>(QStringLiteral("frmBrakingChartVS5"));
    ASSERT_NE(braking, nullptr);
    auto* lbl = braking->findChild<QLabel*>(QStringLiteral("lbl"));
    ASSERT_NE(lbl, nullptr);
    const qsizetype beforeBraking = fSlave.RelaySimRequests().size();
    qobject_cast<IMDIMeasurment*>(braking)->KVUpdate();
    const QString groupRequest = QStringLiteral("05 03 05 00 00 02 C5 43");
    // The groups' request, then the window's own reads (its last block holds the group's settings).
    EXPECT_TRUE(WaitFor(5000, [&] {
        const QStringList r = fSlave.RelaySimRequests().mid(beforeBraking);
        const qsizetype at = r.indexOf(groupRequest);
        return at >= 0 && r.size() > at + 1 && client->CountPendingTransactions() == 0;
    })) << TPtyModbusSlave::WithoutRetries(fSlave.RelaySimRequests().mid(beforeBraking)).join('|').toStdString();
    EXPECT_TRUE(lbl->text().startsWith(QStringLiteral("Ita = 2000.00 A\nIda = 0.50 A"))) << lbl->text().toStdString();
    ShowAllTiled(window, area);
    KeepGrab(Main(), QStringLiteral("vs5-measurement-pty.png"));
    CloseWindow(window);
}

