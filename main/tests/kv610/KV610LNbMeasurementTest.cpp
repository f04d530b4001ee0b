// The KV610-LNb measurement tab in the program: opened from the emulated-device list, its work area holds
// the telemeasurement table, the input, relay and LED status windows, the clock, the remote control and
// the phasor chart, which show the emulated states of the model database; over a line the remote control
// and the clock write the relay.

#include "KV610PackagesFixture.h"

#include "AdvTreeView.h"
#include "ButtonGroup.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "TKVRegImage.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/uKV610_frmMeasurment.h"
#include "KV610/KV610Forms/Units/ufrmDevConfig.h"
#include "KV610/KV610Forms/Units/ufrmFunctionLst.h"
#include "KV610/KV610Forms/Units/ufrmFunctionPage.h"
#include "KV610/KV610Forms/ufrmDevMain.h"
#include "TKVComboBox.h"
#include "TKVEdit.h"
#include "TMBClient.h"
#include "uKVPassword.h"
#include "uFormDateTime.h"
#include "uFrmPageControl.h"
#include "KV610/KV610Forms/Measurement/uKV610_frmChart.h"
#include "KV610/KV610Forms/Measurement/uKV610_frmTU.h"
#include "KV610/KV610Forms/Measurement/ufrmTeleMesurment.h"
#include "uMDIWorkArea.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QTabBar>

#include <algorithm>

using namespace scantest;

namespace {

class KV610LNbMeasurement : public KV610PackagesFixture
{
protected:
    // The captions of a status window's tile groups, left to right.
    static QStringList GroupCaptions(const QWidget* Window)
    {
        QList<TGroupBox*> boxes = Window->findChildren<TGroupBox*>();
        std::sort(boxes.begin(), boxes.end(), [](TGroupBox* a, TGroupBox* b) {
            return a->mapTo(a->window(), QPoint()).x() < b->mapTo(b->window(), QPoint()).x();
        });
        QStringList captions;
        for (const TGroupBox* g : boxes) captions << g->Caption();
        return captions;
    }
    // The package's windows by their family classes (the package's own classes stay inside it).
    static TKV610_frmTU* TU(QWidget* Page) { return Page->findChild<TKV610_frmTU*>(QStringLiteral("frmTU")); }
    static TKV610_frmChart* Chart(QWidget* Page)
    {
        return Page->findChild<TKV610_frmChart*>(QStringLiteral("frmChart"));
    }
    static TFormDateTime* Clock(QWidget* Page)
    {
        return Page->findChild<TFormDateTime*>(QStringLiteral("frmDateTime"));
    }
    // The picture a lamp shows when on.
    static QString OnPicture(const QWidget* Window, const char* RegName)
    {
        const TKVRegImage* lamp = Lamp(Window, QString::fromLatin1(RegName));
        return lamp ? lamp->OnResourceName() : QString();
    }
};

} // namespace

TEST_F(KV610LNbMeasurement, TheStatusWindowsShowTheEmulatedStatesAndLedColours)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-LNb"));
    ASSERT_TRUE(window);
    auto* pgc = window->findChild<TfrmMainPgc*>();
    ASSERT_NE(pgc, nullptr);
    auto* page = window->findChild<TKV610_frmMeasurment*>();
    ASSERT_NE(page, nullptr);
    pgc->pgc->SetActivePage(pgc->tsMeasurements);
    pgc->pgc->OnChange()(pgc->pgc);

    auto* mdi = page->findChild<TfrmMDIWithBtn*>();
    ASSERT_NE(mdi, nullptr);
    auto* di = page->findChild<TForm*>(QStringLiteral("frmDIStatus"));
    auto* kl = page->findChild<TForm*>(QStringLiteral("frmKLStatus"));
    auto* vd = page->findChild<TForm*>(QStringLiteral("frmVDStatus"));
    ASSERT_TRUE(di && kl && vd);
    // One button a window: the telemeasurement table, the inputs, relays, LEDs, clock, remote control, chart.
    TKV610_frmTU* tu = TU(page);
    TKV610_frmChart* chart = Chart(page);
    TFormDateTime* clock = Clock(page);
    auto* tele = page->findChild<TfrmTeleMesurment*>();
    ASSERT_TRUE(tu && chart && clock && tele);
    const QList<TForm*> order{tele, di, kl, vd, clock, tu, chart};
    EXPECT_EQ(mdi->ButtonCount(), 7);
    TToolButton* previous = nullptr;
    for (TForm* w : order) {
        TToolButton* button = mdi->ButtonOf(w);
        ASSERT_NE(button, nullptr) << qPrintable(w->Caption());
        if (previous) EXPECT_GT(button->x(), previous->x()) << qPrintable(w->Caption());
        previous = button;
    }
    // The status windows' hints come from the family forms database.
    EXPECT_EQ(di->Hint(), QStringLiteral("Состояние дискретных входов"));
    EXPECT_EQ(vd->Hint(), QStringLiteral("Состояние светодиодов"));
    EXPECT_EQ(di->Caption(), QStringLiteral("DI"));
    EXPECT_EQ(vd->Caption(), QStringLiteral("VD"));

    // Specification 12441100: four input groups of eleven, four relay groups of ten; the LEDs two of eight.
    for (TForm* w : {di, kl, vd}) w->show();
    ASSERT_TRUE(WaitFor(5000, [&] {
        return GroupCaptions(di).size() == 4 && GroupCaptions(kl).size() == 4 && GroupCaptions(vd).size() == 2;
    })) << GroupCaptions(di).size() << " " << GroupCaptions(kl).size() << " " << GroupCaptions(vd).size();
    EXPECT_EQ(GroupCaptions(di), (QStringList{"DI01 - DI11", "DI12 - DI22", "DI23 - DI33", "DI34 - DI44"}));
    EXPECT_EQ(GroupCaptions(kl), (QStringList{"KL01 - KL10", "KL11 - KL20", "KL21 - KL30", "KL31 - KL40"}));
    EXPECT_EQ(GroupCaptions(vd), (QStringList{"VD01 - VD08", "VD09 - VD16"}));

    ASSERT_TRUE(WaitFor(5000, [&] { return On(di, "MEAS_DI05") && On(kl, "MEAS_KL07") && On(vd, "MEAS_VD09"); }))
        << On(di, "MEAS_DI05") << On(kl, "MEAS_KL07") << On(vd, "MEAS_VD09");
    EXPECT_FALSE(On(di, "MEAS_DI01"));
    EXPECT_FALSE(On(kl, "MEAS_KL08"));
    EXPECT_TRUE(On(vd, "MEAS_VD01"));
    // Bit 0 of the second colour register makes VD09 green, not VD01; a clear bit shows red.
    ASSERT_TRUE(WaitFor(5000, [&] { return OnPicture(vd, "MEAS_VD01") == QStringLiteral("LedRed"); }))
        << qPrintable(OnPicture(vd, "MEAS_VD01"));
    EXPECT_EQ(OnPicture(vd, "MEAS_VD09"), QStringLiteral("LedGreen"));
    EXPECT_EQ(OnPicture(di, "MEAS_DI05"), QStringLiteral("LedRed"));

    // Relay 7 on, the breaker closed, the phasors with their values.
    for (TForm* w : {static_cast<TForm*>(tu), static_cast<TForm*>(chart)}) w->show();
    page->KVUpdate();
    ASSERT_TRUE(WaitFor(5000, [&] {
        return tu->btnGroup->Item(6)->ImageIndex() == 1 && tu->QImgResName() == QStringLiteral("ImgMesQOn");
    })) << tu->btnGroup->Item(6)->ImageIndex() << qPrintable(tu->QImgResName());
    EXPECT_EQ(tu->btnGroup->Item(7)->ImageIndex(), 0);
    EXPECT_EQ(tu->lblOscilInfo->Caption(), QStringLiteral("Tзаписи: 1.00 с"));
    auto leaf = [&](const char* Caption) {
        TAdvTreeViewNode* node = chart->NodeByText(QString::fromUtf8(Caption));
        return node ? node->Text(1) : QString();
    };
    ASSERT_TRUE(WaitFor(5000, [&] { return leaf("Ia") == QStringLiteral("1.00 < 0"); })) << qPrintable(leaf("Ia"));
    EXPECT_EQ(leaf("3Uo"), QStringLiteral("0.50 < -"));
    EXPECT_EQ(leaf("Zp 0p"), QStringLiteral("20.00 < -"));

    // The windows side by side for the picture.
    window->resize(1400, 900);
    TfrmMDIWorkArea* area = mdi->frmMDIWorkArea;
    int x = 0;
    for (TForm* w : {static_cast<TForm*>(di), static_cast<TForm*>(tu)})
        if (QMdiSubWindow* sub = area->SubWindowOf(w)) {
            sub->move(x, 0);
            x += sub->width();
        }
    if (QMdiSubWindow* sub = area->SubWindowOf(chart)) sub->move(x, 0);
    KeepGrab(window, QStringLiteral("kv610-lnb-meas-emul.png"));
    CloseWindow(window);
}

// Over a line: a relay command follows the state read, the acknowledgement always switches on, and the
// clock is written as one request of function 0x47 and read again.
TEST_F(KV610LNbMeasurement, OverTheLineTheRemoteControlAndTheClockWriteTheRelay)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_LNb.db")));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    window->resize(1400, 900);
    TKV610_frmMeasurment* page = ShowMeasurements(window);
    ASSERT_NE(page, nullptr);
    TKV610_frmTU* tu = TU(page);
    TFormDateTime* clock = Clock(page);
    ASSERT_TRUE(tu && clock);
    tu->show();
    ASSERT_TRUE(WaitFor(5000, [&] { return tu->btnGroup->Item(6)->ImageIndex() == 1; }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    qsizetype before = fSlave.RelaySimRequests().size();
    tu->btnGroupButtonClicked(6);
    tu->btnGroupButtonClicked(7);
    tu->btnKvit->Click();
    ASSERT_TRUE(WaitFor(5000, [&] {
        return SentInOrder(before, {"01 05 00 06 00 00 2D CB", "01 05 00 07 FF 00 3D FB", "01 05 00 2A FF 00 AD F2"});
    })) << fSlave.RelaySimLog().mid(before).join('\n').toStdString();

    clock->show();
    ASSERT_TRUE(WaitFor(5000, [&] { return clock->lblDate->Caption() == QStringLiteral("05.03.2024"); }))
        << qPrintable(clock->lblDate->Caption());
    EXPECT_EQ(clock->lblTime->Caption(), QStringLiteral("10:20:30"));
    clock->rg->SetItemIndex(1);
    clock->SourceChanged();
    clock->FillFields(QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)));
    before = fSlave.RelaySimRequests().size();
    clock->btnSave->Click();
    ASSERT_TRUE(WaitFor(5000, [&] {
        return SentInOrder(before, {"01 47 00 28 00 03 06 18 03 05 0A 14 1E BB 15", "01 03 00 28 00 03 85 C3"});
    })) << fSlave.RelaySimLog().mid(before).join('\n').toStdString();

    KeepGrab(window, QStringLiteral("kv610-lnb-meas-pty.png"));
    CloseWindow(window);
}

// Over a line, after the password: the alarm mask's first item reads its register; ticking a bit and
// saving writes the register whole, reads it again and confirms.
TEST_F(KV610LNbMeasurement, OverTheLineTheAlarmMaskIsWrittenWholeAndConfirmed)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_LNb.db")));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    window->resize(1000, 640);
    TfrmDevConfig* config = OpenConfig<TfrmFunctionLst>(window, "frmLogAlarm");
    ASSERT_NE(config, nullptr);
    auto* alarms = config->findChild<TfrmFunctionLst*>(QStringLiteral("frmLogAlarm"));
    ASSERT_NE(alarms, nullptr);
    const qsizetype before = fSlave.RelaySimRequests().size();
    ShowConfigSheet(config, "tsLogAlarm");
    auto combo = [&](int Bit) -> TKVComboBox* {
        for (TKVComboBox* c : alarms->frmFunctionPage()->findChildren<TKVComboBox*>())
            if (c->RegName() == QStringLiteral("UST_LogFl_MaskAlg_PRs_B1") && c->BitNumber() == Bit) return c;
        return nullptr;
    };
    ASSERT_TRUE(WaitFor(5000, [&] { return combo(0) && combo(0)->ItemIndex() == 1; }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    EXPECT_TRUE(fSlave.RelaySimRequests().mid(before).contains(QStringLiteral("01 03 01 55 00 01 95 E6")));

    const qsizetype saved = fSlave.RelaySimRequests().size();
    combo(3)->SetItemIndex(1);
    alarms->frmFunctionPage()->OnCntrlChange(combo(3));
    ASSERT_TRUE(alarms->frmFunctionPage()->btnSave->Enabled());
    alarms->frmFunctionPage()->btnSave->Click();
    ASSERT_TRUE(WaitFor(5000, [&] {
        return SentInOrder(saved, {"01 10 01 55 00 01 02 09 00 BC C5", "01 03 01 55 00 01 95 E6", "01 67 02 FE FF 00 15 BA"});
    })) << fSlave.RelaySimLog().mid(saved).join('\n').toStdString();
    EXPECT_TRUE(WaitFor(5000, [&] { return combo(3) && combo(3)->Text() == QStringLiteral("Вкл."); }));
    KeepGrab(window, QStringLiteral("kv610-lnb-lists-pty.png"));
    CloseWindow(window);
}

// The station renamed on the names list: written, read back, and the window's caption follows.
TEST_F(KV610LNbMeasurement, OverTheLineARenamedStationReCaptionsTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_LNb.db")));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    auto* pgc = window->findChild<TfrmMainPgc*>();
    auto* main = qobject_cast<TfrmDevMain*>(window.data());
    ASSERT_TRUE(pgc && main && main->DevInfo());
    TKV610_RootInfo* info = main->DevInfo();
    if (info->KVPassword && !info->KVPassword->Access() && info->KVPassword->IsFirst()) AnswerPassword("0007");
    ASSERT_TRUE(WaitFor(5000, [&] { return window->windowTitle().contains(QStringLiteral("ПС Северная")); }))
        << window->windowTitle().toStdString();
    pgc->pgc->SetActivePage(pgc->tsConfig);
    pgc->pgc->OnChange()(pgc->pgc);
    auto* config = window->findChild<TfrmDevConfig*>();
    ASSERT_NE(config, nullptr);
    TfrmFunctionLst* names = nullptr;
    ASSERT_TRUE(WaitFor(3000, [&] {
        names = config->findChild<TfrmFunctionLst*>(QStringLiteral("frmCustomNameLst"));
        return names != nullptr;
    }));
    config->pgc->SetActivePage(config->pgc->findChild<TTabSheet*>(QStringLiteral("tsCustomName")));
    config->pgc->OnChange()(config->pgc);
    names->SetSelectIndex(11);
    auto station = [&]() -> TKVEdit* {
        for (TKVEdit* e : names->frmFunctionPage()->findChildren<TKVEdit*>())
            if (e->RegName() == QStringLiteral("SET_STATION")) return e;
        return nullptr;
    };
    ASSERT_TRUE(WaitFor(5000, [&] { return station() && station()->Text().trimmed() == QStringLiteral("ПС Северная"); }));
    station()->SetText(QStringLiteral("ПС Южная"));
    names->frmFunctionPage()->OnCntrlChange(station());
    ASSERT_TRUE(names->frmFunctionPage()->btnSave->Enabled());
    names->frmFunctionPage()->btnSave->Click();
    EXPECT_TRUE(WaitFor(8000, [&] { return window->windowTitle().contains(QStringLiteral("ПС Южная")); }))
        << window->windowTitle().toStdString() << "\n" << fSlave.RelaySimLog().join('\n').toStdString();
    CloseWindow(window);
}

// With "Авто." down the work area refreshes only while this relay's window is the one worked in; another
// device's window in front, or leaving the tab, stops the reads.
TEST_F(KV610LNbMeasurement, TheAutomaticRefreshFollowsTheActiveWindowAndTheTab)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_LNb.db")));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    TKV610_frmMeasurment* page = ShowMeasurements(window);
    ASSERT_NE(page, nullptr);
    auto* mdi = page->findChild<TfrmMDIWithBtn*>();
    TKV610_frmTU* tu = TU(page);
    ASSERT_TRUE(mdi && tu);
    tu->show();
    auto coilReads = [&] {
        int n = 0;
        for (const QString& r : fSlave.RelaySimRequests())
            if (r.startsWith(QStringLiteral("01 01 00 00 00 2A"))) ++n;
        return n;
    };
    // The refresh timer's ticks, counted after the page's own handler has run on each.
    int ticks = 0;
    QObject::connect(mdi->tmrAutoUpdate, &QTimer::timeout, page, [&ticks] { ++ticks; });
    ASSERT_TRUE(WaitFor(30000, [&] { return coilReads() >= 1; }));
    mdi->btnAutoUpdate->SetDown(true);
    mdi->btnAutoUpdate->Click();
    int before = coilReads();
    EXPECT_TRUE(WaitFor(30000, [&] { return coilReads() >= before + 2; })) << coilReads() - before;

    // Another device's window in front: no more reads.
    QPointer<QWidget> other = OpenEmulated(QStringLiteral("KV610-W4"));
    ASSERT_TRUE(other);
    QMdiArea* area = KVLib->MDIArea();
    ASSERT_TRUE(WaitFor(30000, [&] { return area->activeSubWindow() && area->activeSubWindow()->widget() == other; }));
    // A read started before the other window came to the front is let finish first.
    auto* main = qobject_cast<TfrmDevMain*>(window.data());
    ASSERT_TRUE(main && main->DevInfo());
    TMBClient* client = main->DevInfo()->GetClient();
    ASSERT_TRUE(WaitFor(30000, [&] { return client->CountPendingTransactions() == 0; }));
    before = coilReads();
    // Three ticks with the other window in front, and whatever they started answered.
    const int seen = ticks;
    ASSERT_TRUE(WaitFor(30000, [&] { return ticks >= seen + 3; }));
    ASSERT_TRUE(WaitFor(30000, [&] { return client->CountPendingTransactions() == 0; }));
    EXPECT_EQ(coilReads(), before);
    CloseWindow(other);

    // Leaving the tab (a click on another tab) stops the timer.
    auto* pgc = window->findChild<TfrmMainPgc*>();
    pgc->pgc->TabBar()->setCurrentIndex(pgc->tsInfo->TabIndex());
    EXPECT_FALSE(mdi->tmrAutoUpdate->isActive());
    CloseWindow(window);
}
