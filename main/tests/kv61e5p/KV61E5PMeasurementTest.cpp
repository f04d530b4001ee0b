// The KV61-E5P window's measurements tab, the tab the window opens on: the child windows the model
// database lists, their values from the emulated relay, and over a line to the relay simulator the
// status windows' turns, the remote commands and the clock write.

#include "KV61E5PFixture.h"

#include "ButtonGroup.h"
#include "Grids.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmProtectStatus.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmTU.h"
#include "ListView.h"
#include "Messages.h"
#include "uFormDateTime.h"
#include "uTeleMeasurment.h"
#include "uMDIWorkArea.h"
#include "uStatusQueue.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIO.h"
#include "KV61/KV61Forms/Measurement/uKV61_MeasIOForm.h"
#include "TKVRegImage.h"
#include "TMBClient.h"
#include "RichEdit.h"

#include "KV61/KV61Forms/Measurement/uKV61_frmMeasurment.h"

#include <QComboBox>
#include <QMdiArea>
#include <QTimer>
#include <QMdiSubWindow>
#include <QTabBar>
#include <map>

using namespace kv61e5p;

namespace {

class KV61E5PMeasurement : public E5PWindows
{
protected:
    void TearDown() override
    {
        EnableAutoUpdate(0);
        E5PWindows::TearDown();
    }
    // The work area of the window's measurement tab once the channel list shows its values.
    TfrmMDIWithBtn* Area(QWidget* Window)
    {
        TfrmMDIWithBtn* area = nullptr;
        WaitFor(5000, [&] {
            area = Window->findChild<TfrmMDIWithBtn*>(QStringLiteral("frmMDIWithBtn"));
            TListView* lv = List(Window);
            return area && lv && lv->Items()->Count() > 0 && !TeleValue(Window, 0).isEmpty();
        });
        return area;
    }
    static TListView* List(QWidget* Window)
    {
        QWidget* tele = Window->findChild<QWidget*>(QStringLiteral("frmTeleMeasurement"));
        return tele ? tele->findChild<TListView*>(QStringLiteral("lv")) : nullptr;
    }
    static QString TeleValue(QWidget* Window, int Row)
    {
        TListView* lv = List(Window);
        return lv && Row < lv->Items()->Count() ? lv->Items()->Item(Row)->SubItems()->Get(0) : QString();
    }
    static void PressAuto(TfrmMDIWithBtn* Area, bool Down)
    {
        Area->btnAutoUpdate->SetDown(Down);
        Area->btnAutoUpdate->Click();
    }
    void ShowAllTiled(QWidget* Window, TfrmMDIWithBtn* Area)
    {
        Main()->resize(1600, 1000);
        if (auto* sub = qobject_cast<QMdiSubWindow*>(Window->parentWidget())) sub->showMaximized();
        if (auto* mdi = Area->findChild<QMdiArea*>()) mdi->tileSubWindows();
        Settle(400);
    }
    // A tile's lamp: 1 lit, 0 dark, -1 never set.
    static int Lamp(TKV61_MeasIOForm* W, int Key)
    {
        TKV61_frmMeasIO* tile = Key >= 1 && Key <= W->PanelCount() ? GetMeasIO(W->GetPanel(Key - 1)) : nullptr;
        return tile && tile->VD_Image ? tile->VD_Image->IOState() : -2;
    }
    static QString Memo(TKV61_MeasIOForm* W, int Key)
    {
        TKV61_frmMeasIO* tile = Key >= 1 && Key <= W->PanelCount() ? GetMeasIO(W->GetPanel(Key - 1)) : nullptr;
        return tile ? tile->meTargets->Lines()->Text().trimmed() : QString();
    }
    // The reads (function 3) the simulator received since From, by start address.
    QStringList ReadStarts(qsizetype From) const
    {
        QStringList starts;
        for (const QString& frame : TPtyModbusSlave::WithoutRetries(fSlave.RelaySimRequests().mid(From)))
            if (frame.mid(3, 2) == u"03") starts << frame.mid(6, 5);
        return starts;
    }
};

// Register start addresses as a read frame holds them.
const QString cProtStart = QStringLiteral("05 1E");
const QString cMeasIa = QStringLiteral("05 14");
const QString cClock = QStringLiteral("05 21");

} // namespace

TEST_F(KV61E5PMeasurement, TheEmulatedWindowOpensOnItsMeasurementsWithEveryChildFilled)
{
    QPointer<TfrmKV61_DevMain> window = OpenEmulatedWindow(QStringLiteral("KV61-E5P"));
    ASSERT_TRUE(window);
    Main()->resize(1400, 1000);
    EXPECT_EQ(window->MainPgc()->pgc->ActivePage(), window->MainPgc()->tsMeasurements);
    TfrmMDIWithBtn* area = Area(window);
    ASSERT_NE(area, nullptr);
    // Telemeasurement, remote control, technical information, protection status, the input, relay and
    // LED windows and the clock.
    EXPECT_EQ(area->ButtonCount(), 8);
    QStringList names;
    area->EnumChildForms([&](TForm* f) { names << f->Name(); });
    names.sort();
    EXPECT_EQ(names, QStringList({"", "frmDI", "frmKL", "frmProtectStatus", "frmTU", "frmTechInfo",
                                  "frmTeleMeasurement", "frmVD"}));

    // A turn for every status window.
    PressAuto(area, true);
    Settle(1500);
    PressAuto(area, false);
    Settle(300);
    // Z1 = 100 + j0 and Z2 = 0 + j100 as modulus and angle, the currents and 3U0 in primary units (the
    // measured 3I0 and 3U0 come in tenths).
    const QStringList expected{"1.00", "0", "1.00", "90", "500.00", "500.00", "500.00", "0.50", "50.00", "570.00"};
    for (int row = 0; row < expected.size(); ++row)
        EXPECT_EQ(TeleValue(window, row), expected[row]) << row;

    // Functions 1 and 3 started, 1 operated; the setting group as text, never a picture.
    auto* status = window->findChild<TKV61_frmProtectStatus*>(QStringLiteral("frmProtectStatus"));
    ASSERT_NE(status, nullptr);
    status->KVUpdate();
    ASSERT_TRUE(WaitFor(3000, [&] { return status->grd->ImageIdx(1, 1) == 1; }));
    const struct
    {
        int Col, Row, Image;
    } cells[] = {{1, 1, 1}, {1, 2, 0}, {1, 3, 1}, {2, 1, 2}, {2, 3, 0}, {3, 1, -1}};
    for (const auto& c : cells)
        EXPECT_EQ(status->grd->ImageIdx(c.Col, c.Row), c.Image) << c.Col << "," << c.Row;
    EXPECT_EQ(status->grd->Cells(3, 1), "Да");
    EXPECT_EQ(status->grd->Cells(3, 2), "");
    auto* group = status->findChild<TLabel*>(QStringLiteral("lblGroupValue"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Caption(), "1");

    // The clock, the counters' page, and the commands emulation does not take.
    TFormDateTime* clock = nullptr;
    area->EnumChildForms([&](TForm* f) {
        if (!clock) clock = qobject_cast<TFormDateTime*>(f);
    });
    ASSERT_NE(clock, nullptr);
    clock->KVUpdate();
    EXPECT_TRUE(WaitFor(3000, [&] { return clock->DevDate == QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7)); }))
        << clock->DevDate.toString().toStdString();
    EXPECT_NE(window->findChild<QWidget*>(QStringLiteral("jvpg_TI_Counters")), nullptr);
    auto* tu = window->findChild<TKV61_frmTU*>(QStringLiteral("frmTU"));
    ASSERT_NE(tu, nullptr);
    EXPECT_EQ(tu->btnGroup->Count(), 16);
    EXPECT_EQ(tu->ClientHeight(), 329);
    EXPECT_EQ(tu->btnGroup->Item(8)->Caption().trimmed(), "KL09");
    tu->btnKvit->Click();
    tu->btnOscilStart->SetEnabled(true);
    tu->btnOscilStart->Click();
    EXPECT_EQ(BoxTexts(), "Квитирование недоступно в режиме эмуляции!\nСтарт осциллографа недоступен в режиме эмуляции!");

    // Every tile filled: input 3 lit and blocking stages 1 and 3, the breaker's tiles with their texts.
    auto* di = window->findChild<TKV61_MeasIOForm*>(QStringLiteral("frmDI"));
    auto* kl = window->findChild<TKV61_MeasIOForm*>(QStringLiteral("frmKL"));
    auto* vd = window->findChild<TKV61_MeasIOForm*>(QStringLiteral("frmVD"));
    ASSERT_TRUE(di && kl && vd);
    EXPECT_EQ(Lamp(di, 3), 1);
    EXPECT_EQ(Lamp(di, 1), 0);
    EXPECT_EQ(Memo(di, 3), "Блокировка MTZ1\r\nБлокировка MTZ3");
    for (TKV61_MeasIOForm* w : {di, kl, vd})
        for (int key = 1; key <= w->PanelCount(); ++key) {
            EXPECT_GE(Lamp(w, key), 0) << w->Name().toStdString() << key;
            if (key < 17) EXPECT_FALSE(Memo(w, key).isEmpty()) << w->Name().toStdString() << key;
        }
    EXPECT_EQ(Memo(vd, 17), "Выключатель включен");

    ShowAllTiled(window, area);
    KeepGrab(Main(), QStringLiteral("e5p-meas.png"));
    CloseFrame(window.data());
}

TEST_F(KV61E5PMeasurement, OverALineTheStatusWindowsTakeTurnsOnlyWhileTheTabIsInFront)
{
    StartE5P();
    if (HasFatalFailure()) return;
    QPointer<TfrmKV61_DevMain> window = OpenFound();
    ASSERT_TRUE(window) << fSlave.RelaySimLog().join('\n').toStdString();
    Main()->resize(1400, 1000);
    TfrmMDIWithBtn* area = Area(window);
    ASSERT_NE(area, nullptr) << fSlave.RelaySimLog().join('\n').toStdString();
    TfrmMain61_Pgc* pgc = window->MainPgc();

    // "Авто." for two seconds: the status windows read in turn, never two of them waiting for a reply.
    auto* page = window->findChild<TKV61_frmMeasurment*>(QStringLiteral("frmMeasurement"));
    ASSERT_TRUE(page && page->StatusQueue());
    int mostPending = 0;
    QTimer sampler;
    sampler.setInterval(1);
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        int pending = 0;
        area->EnumChildForms([&](TForm* f) { pending += page->StatusQueue()->CheckStatusObject(f) ? 1 : 0; });
        mostPending = std::max(mostPending, pending);
    });
    ASSERT_TRUE(WaitFor(5000, [&] { return page->StatusQueue()->StatusQueueIsEmpty(); }));
    sampler.start();
    qsizetype from = RequestCount();
    // Pressed while the remote control's record time is still being read: the round starts after it.
    auto* tu = window->findChild<TKV61_frmTU*>(QStringLiteral("frmTU"));
    ASSERT_NE(tu, nullptr);
    tu->KVUpdate();
    PressAuto(area, true);
    Settle(2000);
    sampler.stop();
    EXPECT_EQ(mostPending, 1);
    QStringList reads = ReadStarts(from);
    EXPECT_GE(reads.count(cProtStart), 2) << reads.join(' ').toStdString();
    EXPECT_GE(reads.count(cMeasIa), 2) << reads.join(' ').toStdString();
    EXPECT_GE(reads.count(cClock), 2) << reads.join(' ').toStdString();
    EXPECT_EQ(TeleValue(window, 4), "500.00");

    // Another tab: no more status reads; back: they resume, "Авто." still on.
    pgc->pgc->TabBar()->setCurrentIndex(pgc->tsInfo->TabIndex());
    Settle(600);
    from = RequestCount();
    Settle(1000);
    reads = ReadStarts(from);
    EXPECT_EQ(reads.count(cProtStart) + reads.count(cMeasIa) + reads.count(cClock), 0) << reads.join(' ').toStdString();
    pgc->pgc->TabBar()->setCurrentIndex(pgc->tsMeasurements->TabIndex());
    from = RequestCount();
    Settle(1500);
    EXPECT_GE(ReadStarts(from).count(cProtStart), 1);
    EXPECT_TRUE(area->btnAutoUpdate->Down());
    PressAuto(area, false);
    Settle(800);

    // Switched off before leaving, it is still off after coming back: the tab's refresh on showing, then
    // no more turns.
    pgc->pgc->TabBar()->setCurrentIndex(pgc->tsInfo->TabIndex());
    Settle(300);
    pgc->pgc->TabBar()->setCurrentIndex(pgc->tsMeasurements->TabIndex());
    Settle(1500);
    from = RequestCount();
    Settle(1000);
    EXPECT_FALSE(area->btnAutoUpdate->Down());
    EXPECT_FALSE(EnableAutoUpdate(-1));
    EXPECT_EQ(ReadStarts(from).count(cProtStart), 0) << ReadStarts(from).join(' ').toStdString();

    // Relay 8 has no command; relay 9 and the acknowledgement are written FF 00.
    from = RequestCount();
    tu->btnGroupButtonClicked(7);
    tu->btnGroupButtonClicked(8);
    tu->btnKvit->Click();
    Settle(800);
    QStringList writes;
    for (const QString& frame : TPtyModbusSlave::WithoutRetries(fSlave.RelaySimRequests().mid(from)))
        if (frame.mid(3, 2) == u"06") writes << frame.left(17);
    EXPECT_EQ(writes, QStringList({"01 06 05 30 FF 00", "01 06 05 38 FF 00"}));
    EXPECT_TRUE(BoxTexts().contains("Квитирование выполнено!")) << BoxTexts().toStdString();

    // The oscillograph start: FF 00 to its register, then the program's "started" message.
    from = RequestCount();
    tu->btnOscilStart->SetEnabled(true);
    tu->btnOscilStart->Click();
    Settle(600);
    writes.clear();
    for (const QString& frame : TPtyModbusSlave::WithoutRetries(fSlave.RelaySimRequests().mid(from)))
        if (frame.mid(3, 2) == u"06") writes << frame.left(17);
    EXPECT_EQ(writes, QStringList({"01 06 05 39 FF 00"}));
    EXPECT_TRUE(BoxTexts().contains("Осциллограф запущен")) << BoxTexts().toStdString();

    // The clock: four single-register writes from Year_Month on, then a read of the clock. The window
    // enters whole seconds: the millisecond word is 0.
    TFormDateTime* clock = nullptr;
    area->EnumChildForms([&](TForm* f) {
        if (!clock) clock = qobject_cast<TFormDateTime*>(f);
    });
    ASSERT_NE(clock, nullptr);
    clock->FillFields(QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7, 890)));
    from = RequestCount();
    clock->btnSave->Click();
    Settle(1200);
    const QStringList after = TPtyModbusSlave::WithoutRetries(fSlave.RelaySimRequests().mid(from));
    QStringList clockWrites;
    for (const QString& frame : after)
        if (frame.mid(3, 2) == u"06") clockWrites << frame.left(17);
    EXPECT_EQ(clockWrites, QStringList({"01 06 05 21 19 03", "01 06 05 22 04 05", "01 06 05 23 06 07",
                                        "01 06 05 24 00 00"}))
        << after.join('\n').toStdString();
    EXPECT_TRUE(ReadStarts(from).contains(cClock)) << after.join('\n').toStdString();

    ShowAllTiled(window, area);
    KeepGrab(Main(), QStringLiteral("e5p-meas-pty.png"));
    CloseFrame(window.data());
}

// The input window over a line: the relay's input word lights its lamp, and a changed blocking register
// changes the tile's back assignment at the next turn.
TEST_F(KV61E5PMeasurement, OverALineTheInputWindowFollowsTheRelaysInputsAndBlockings)
{
    StartE5P();
    if (HasFatalFailure()) return;
    QPointer<TfrmKV61_DevMain> window = OpenFound();
    ASSERT_TRUE(window) << fSlave.RelaySimLog().join('\n').toStdString();
    Main()->resize(1400, 1000);
    TfrmMDIWithBtn* area = Area(window);
    ASSERT_NE(area, nullptr) << fSlave.RelaySimLog().join('\n').toStdString();
    auto* di = window->findChild<TKV61_MeasIOForm*>(QStringLiteral("frmDI"));
    ASSERT_NE(di, nullptr);
    EXPECT_EQ(area->ButtonCount(), 8);

    // The relay sends 00 04 for the inputs and for the blockings of stages 1 and 3: input 3 both ways.
    PressAuto(area, true);
    ASSERT_TRUE(WaitFor(6000, [&] { return Lamp(di, 3) == 1 && Memo(di, 3).contains("MTZ3"); }))
        << Memo(di, 3).toStdString();
    EXPECT_EQ(Lamp(di, 2), 0);
    EXPECT_EQ(Lamp(di, 4), 0);
    EXPECT_EQ(Memo(di, 3), "Блокировка MTZ1\r\nБлокировка MTZ3");
    EXPECT_EQ(Memo(di, 4), "Нет назначений");

    // Stage 3 no longer blocked by any input.
    const qsizetype from = RequestCount();
    static const char owner = 0;
    ASSERT_GT(window->Info()->Client->Write(16, 1202, TBytes::fromHex("0000"), &owner), 0);
    ASSERT_TRUE(WaitFor(6000, [&] { return Memo(di, 3) == u"Блокировка MTZ1"; })) << Memo(di, 3).toStdString();
    QStringList writes;
    for (const QString& frame : TPtyModbusSlave::WithoutRetries(fSlave.RelaySimRequests().mid(from)))
        if (frame.mid(3, 2) == u"10") writes << frame.left(26);
    EXPECT_EQ(writes, QStringList({"01 10 04 B2 00 01 02 00 00"}));
    EXPECT_EQ(Lamp(di, 3), 1);
    PressAuto(area, false);
    Settle(500);

    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) sub->showMaximized();
    Main()->resize(1600, 1000);
    if (auto* mdi = area->findChild<QMdiArea*>())
        for (QMdiSubWindow* sub : mdi->subWindowList())
            if (sub->widget() == di || sub->isAncestorOf(di)) mdi->setActiveSubWindow(sub), sub->showMaximized();
    Settle(400);
    KeepGrab(Main(), QStringLiteral("e5p-di-pty.png"));
    CloseFrame(window.data());
}

TEST_F(KV61E5PMeasurement, TheE58TabHasTwelveRelaysPicturesInEveryColumnAndItsTilesFilled)
{
    QPointer<TfrmKV61_DevMain> window = OpenEmulatedWindow(QStringLiteral("KV61-E58"));
    ASSERT_TRUE(window);
    Main()->resize(1400, 1000);
    TfrmMDIWithBtn* area = Area(window);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->ButtonCount(), 8);
    auto* page = window->findChild<TKV61_frmMeasurment*>(QStringLiteral("frmMeasurement"));
    ASSERT_TRUE(page && page->StatusQueue());
    // Telemeasurement, protection status, clock, inputs, relays and LEDs.
    EXPECT_EQ(page->StatusQueue()->RegisteredCount(), 6);
    auto* tu = window->findChild<TKV61_frmTU*>(QStringLiteral("frmTU"));
    ASSERT_NE(tu, nullptr);
    EXPECT_EQ(tu->btnGroup->Count(), 12);
    EXPECT_EQ(tu->ClientHeight(), 301);
    // No setting-group column, the group read all the same.
    auto* status = window->findChild<TKV61_frmProtectStatus*>(QStringLiteral("frmProtectStatus"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->grd->ColCount(), 3);
    status->KVUpdate();
    ASSERT_TRUE(WaitFor(3000, [&] { return status->grd->ImageIdx(2, 1) == 2; }));
    EXPECT_EQ(status->grd->ImageIdx(1, 3), 1);
    EXPECT_EQ(status->findChild<TLabel*>(QStringLiteral("lblGroupValue"))->Caption(), "1");

    // No computed channels: the list starts with the currents, both zero-sequence ones divided by ten on
    // this type code.
    const QStringList currents{"500.00", "500.00", "500.00", "0.50", "5.00"};
    for (int row = 0; row < currents.size(); ++row)
        EXPECT_EQ(TeleValue(window, row), currents[row]) << row;

    // Eleven inputs, twelve relays, sixteen LEDs and the breaker's two; each tile names the stages wired
    // to it, the stage alone on its line.
    auto* di = window->findChild<TKV61_MeasIOForm*>(QStringLiteral("frmDI"));
    auto* kl = window->findChild<TKV61_MeasIOForm*>(QStringLiteral("frmKL"));
    auto* vd = window->findChild<TKV61_MeasIOForm*>(QStringLiteral("frmVD"));
    ASSERT_TRUE(di && kl && vd);
    EXPECT_EQ(di->PanelCount(), 11);
    EXPECT_EQ(kl->PanelCount(), 12);
    EXPECT_EQ(vd->PanelCount(), 18);
    ASSERT_TRUE(WaitFor(5000, [&] { return Memo(di, 3).contains("MTZ3") && !Memo(vd, 17).isEmpty(); }))
        << Memo(di, 3).toStdString();
    const struct
    {
        TKV61_MeasIOForm* Window;
        int Key, Lamp;
        const char* Memo;
    } tiles[] = {{di, 3, 1, "MTZ1\r\nMTZ3"}, {di, 4, 0, "Нет назначений"}, {kl, 1, 1, "MTZ1\r\nMTZ2"},
                 {kl, 2, 0, "MTZ2"},          {kl, 12, 0, "Нет назначений"}, {vd, 3, -1, "MTZ3"},
                 {vd, 17, -1, "Выключатель включен"}, {vd, 18, -1, "Выключатель отключен"}};
    for (const auto& t : tiles) {
        EXPECT_EQ(Memo(t.Window, t.Key), QString::fromUtf8(t.Memo)) << t.Window->Name().toStdString() << t.Key;
        // An LED's picture follows its own rules; the input and relay lamps their bits.
        if (t.Lamp >= 0) EXPECT_EQ(Lamp(t.Window, t.Key), t.Lamp) << t.Window->Name().toStdString() << t.Key;
    }
    for (TKV61_MeasIOForm* w : {di, kl, vd})
        for (int key = 1; key <= w->PanelCount(); ++key)
            EXPECT_GE(Lamp(w, key), 0) << w->Name().toStdString() << key;

    ShowAllTiled(window, area);
    KeepGrab(Main(), QStringLiteral("e58-meas.png"));
    CloseFrame(window.data());
}

// Closing a window stores where its children were and the telemeasurement font (the KV61-E58 window asks
// its page before the family close), and the next window of the model opens them so.
TEST_F(KV61E5PMeasurement, ClosingTheWindowStoresItsChildPlacesAndTheTelemeasurementFont)
{
    for (const char* model : {"KV61-E5P", "KV61-E58"}) {
        SCOPED_TRACE(model);
        const auto tele = [](QWidget* Window) {
            return Window->findChild<TfrmTeleMeasurment*>(QStringLiteral("frmTeleMeasurement"));
        };
        QPointer<TfrmKV61_DevMain> window = OpenEmulatedWindow(QString::fromLatin1(model));
        ASSERT_TRUE(window);
        TfrmMDIWithBtn* area = Area(window);
        ASSERT_NE(area, nullptr);
        ASSERT_NE(tele(window), nullptr);
        QComboBox* font = tele(window)->cbbFont;
        font->setCurrentIndex(font->findText(QStringLiteral("12")));
        QMdiSubWindow* sub = area->frmMDIWorkArea->SubWindowOf(tele(window));
        ASSERT_NE(sub, nullptr);
        sub->setGeometry(40, 50, 400, 300);
        CloseFrame(window.data());

        window = OpenEmulatedWindow(QString::fromLatin1(model));
        ASSERT_TRUE(window);
        area = Area(window);
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(window->Info()->GetStorageStrValue(QStringLiteral("TeleMeasurement\\lvFontSize")), "12");
        EXPECT_TRUE(window->Info()
                        ->GetStorageStrValue(QStringLiteral("frmMeasurement\\ChildFormPos"))
                        .contains(QStringLiteral("frmTeleMeasurement=40,50,440,350")));
        EXPECT_EQ(tele(window)->cbbFont->currentText(), "12");
        EXPECT_EQ(area->frmMDIWorkArea->SubWindowOf(tele(window))->geometry(), QRect(40, 50, 400, 300));
        CloseFrame(window.data());
    }
}

// With two windows of the model, the tab brought back to the front polls its own windows again, and
// goes on when the other window closes.
TEST_F(KV61E5PMeasurement, TheTabInFrontPollsItsOwnWindowsAfterAnotherWindowOfTheModel)
{
    // The emulated window first, then the line's, which registers its own windows with the queue.
    QPointer<TfrmKV61_DevMain> emulated = OpenEmulatedWindow(QStringLiteral("KV61-E5P"));
    ASSERT_TRUE(emulated);
    TfrmMDIWithBtn* area = Area(emulated);
    ASSERT_NE(area, nullptr);
    StartE5P();
    if (HasFatalFailure()) return;
    QPointer<TfrmKV61_DevMain> line = OpenFound();
    ASSERT_TRUE(line);
    ASSERT_NE(Area(line), nullptr);
    auto* status = emulated->findChild<TKV61_frmProtectStatus*>(QStringLiteral("frmProtectStatus"));
    ASSERT_NE(status, nullptr);
    struct TTurns : QObject
    {
        int Count = 0;
        bool eventFilter(QObject*, QEvent* Event) override
        {
            if (int(Event->type()) == WM_UPDATE_STATUS) ++Count;
            return false;
        }
    } turns;
    status->installEventFilter(&turns);

    // Back to the emulated window's tab; the line window closes; the emulated tab goes on polling.
    auto* mdi = Main()->findChild<QMdiArea*>();
    ASSERT_NE(mdi, nullptr);
    mdi->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(emulated->parentWidget()));
    emulated->MainPgc()->pgc->TabBar()->setCurrentIndex(emulated->MainPgc()->tsInfo->TabIndex());
    emulated->MainPgc()->pgc->TabBar()->setCurrentIndex(emulated->MainPgc()->tsMeasurements->TabIndex());
    CloseFrame(line.data());
    mdi->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(emulated->parentWidget()));
    turns.Count = 0;
    // Six status windows share the queue: two rounds take a few seconds.
    PressAuto(area, true);
    WaitFor(6000, [&] { return turns.Count >= 2; });
    EXPECT_GE(turns.Count, 2);
    PressAuto(area, false);
    CloseFrame(emulated.data());
}
