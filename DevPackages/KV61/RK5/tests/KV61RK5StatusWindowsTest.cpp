// The measurement windows of the model in emulation: the lamp windows, the protection status grid and
// the remote control, each reading through the package's status queue or its own register group.
#include "RK5StagePageFixture.h"
#include "ButtonGroup.h"
#include "ExceptionGuard.h"
#include "Grids.h"
#include "MessageBoxService.h"
#include "Messages.h"
#include "StdCtrls.h"
#include "TKVRegImage.h"
#include "uKV61RK5_frmTU.h"
#include "uKV61_RK5_ProtectStatus.h"
#include "uKV61_RK5_StatusForm.h"
#include "Measurement/uKV61_RK5_StatusQueue.h"
#include "uMDIWorkArea.h"
#include "PtyModbusSlave.h"
#include "TMBRTUConnection.h"
#include <QTemporaryDir>
#include <QDir>
#include <QEvent>
#include <QTimer>

namespace {

// Counts the status messages a window is posted.
class TStatusCounter : public QObject
{
public:
    int Count = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The message arrives as a Qt event whose type is the message number. Returning false lets
        // the window handle it as usual, so counting does not disturb the passing of the turn.
        if (int(e->type()) == WM_UPDATE_STATUS) ++Count;
        return false;
    }
};

// Turns a lamp's state into the name of the picture it should show. The order of the tests
// matters: a negative state means that no value has come yet and must not be taken for off, and
// the middle picture is considered only for a lamp that is on and has a function to decide it.
QString Lamp(QObject* Form, const QString& Frame)
{
    auto* f = Form->findChild<QObject*>(Frame);
    if (!f) return QStringLiteral("no frame");
    auto* lamp = f->findChild<TKVRegImage*>(QStringLiteral("img"));
    if (!lamp || lamp->IOState() < 0) return QStringLiteral("unknown");
    if (!lamp->IOEnable()) return lamp->OffResourceName();
    return lamp->UseMidState() && lamp->MidStateFunc && lamp->MidStateFunc(lamp) ? lamp->MidResourceName()
                                                                                   : lamp->OnResourceName();
}

} // namespace

class KV61RK5StatusWindows : public RK5StagePageFixture
{
protected:
    // The language is set to Russian because captions are compared with Russian texts. The queue
    // must exist before any window is made, since Window registers each one in it, and automatic
    // update is off so that a window reads only when a test asks for it.
    void SetUp() override
    {
        RK5StagePageFixture::SetUp();
        StartInfo(QStringLiteral("Ru"));
        CreateRK5_Queue();
        EnableAutoUpdate(0);
    }
    void TearDown() override
    {
        // The windows go first, while the queue they are registered in still exists; then the
        // queue, and the fixture with its device object last.
        fWindows.clear();
        DestroyRK5_Queue();
        EnableAutoUpdate(0);
        RK5StagePageFixture::TearDown();
    }
    // Creates a window, initialises it and enters it in the queue. The returned pointer is for use
    // only: fWindows owns the window and keeps it until TearDown. Moving the unique_ptr does not
    // move the window, so the pointer stays valid.
    template <class W> W* Window()
    {
        auto w = std::make_unique<W>();
        W* p = w.get();
        p->Init(fInfo.get());
        RK5_Queue->AddStatusObject(p);
        fWindows.push_back(std::move(w));
        return p;
    }
    // Shows the window (which reads it once with automatic update off) and waits for the reply.
    template <class W> bool ShowAndRead(W* Window)
    {
        // Showing is what triggers the read, so a window that is already visible has to be hidden
        // before it is passed in again; otherwise the wait runs out.
        int done = 0;
        auto handler = Window->DBLetter->OnReadAllRegs;
        Window->DBLetter->OnReadAllRegs = [&, handler](TMBLetter* Sender) {
            handler(Sender);
            ++done;
        };
        Window->show();
        const bool ok = SpinUntil([&] { return done > 0; }, 3000);
        // The wrapper refers to the local counter, so the old handler is put back on a timeout as
        // well. A late reply would otherwise write to a variable that no longer exists.
        Window->DBLetter->OnReadAllRegs = handler;
        return ok;
    }
    // Looks at the stored relay word directly and not at what a window shows. SQLite's hex gives
    // upper-case digits without spaces, so relays 1 and 3 on read as 0005.
    QString EmulKL() const
    {
        return fInfo->GetDevDBCon()
            ->ExecSQLScalar("SELECT hex(EmulData) FROM RegData WHERE RegName = 'MEAS_KL'")
            .toString();
    }
    // Windows of different classes are held as QWidget, whose virtual destructor lets each be
    // deleted correctly through the base pointer.
    std::vector<std::unique_ptr<QWidget>> fWindows;
};

TEST_F(KV61RK5StatusWindows, DiAndKlWindowsLayOutTheirLampsAndLightTheSetBits)
{
    auto* di = Window<TKV61_RK5_frmDIStatus>();
    auto* g1 = Find<TGroupBox>(di, "KV61_RK5_frmDI_Group_1");
    auto* g2 = Find<TGroupBox>(di, "KV61_RK5_frmDI_Group_2");
    ASSERT_TRUE(g1 && g2);
    EXPECT_EQ(g1->Caption(), "DI1-DI9");
    EXPECT_EQ(g2->Caption(), "DI10-DI18");
    EXPECT_EQ(g1->Left(), 0);
    EXPECT_EQ(g2->Left(), g1->Width() + 1);
    EXPECT_EQ(g1->ClientWidth(), 80);
    auto* f1 = Find(di, "KV61_RK5_frmDI_1");
    auto* f2 = Find(di, "KV61_RK5_frmDI_2");
    ASSERT_TRUE(f1 && f2);
    EXPECT_EQ(f1->Height(), 28);
    // The pitch is the frame height of 28 plus one pixel, the same gap that separates the two
    // groups.
    EXPECT_EQ(f2->Top(), f1->Top() + 29);
    EXPECT_EQ(Find<TLabel>(Find<QObject>(di, "KV61_RK5_frmDI_18"), "lbl")->Caption(), "DI18");
    ASSERT_TRUE(ShowAndRead(di));
    QStringList lit;
    // Every lamp is checked, the dark ones too, so a bit applied to a wrong lamp cannot pass
    // unseen. Word 0005 has bits 0 and 2 set, and lamp n takes bit n - 1, which lights 1 and 3.
    for (int n = 1; n <= 18; ++n)
        if (Lamp(di, QString("KV61_RK5_frmDI_%1").arg(n)) == "LedRed") lit << QString::number(n);
        else EXPECT_EQ(Lamp(di, QString("KV61_RK5_frmDI_%1").arg(n)), "LedOff") << n;
    // MEAS_DI 00 05 and MEAS_HV 01 00: bit 8 of MEAS_HV is input 17.
    EXPECT_EQ(lit, QStringList({"1", "3", "17"}));

    auto* kl = Window<TKV61_RK5_frmKLStatus>();
    EXPECT_EQ(Find<TGroupBox>(kl, "KV61_RK5_frmKL_Group_2")->Caption(), "KL9-KL16");
    EXPECT_EQ(Find(kl, "KV61_RK5_frmKL_1")->Height(), 38);
    ASSERT_TRUE(ShowAndRead(kl));
    // The relay word is 0005 as well: bit 0 is KL1 and bit 2 is KL3, with KL2 dark between them.
    EXPECT_EQ(Lamp(kl, "KV61_RK5_frmKL_1"), "KLOn");
    EXPECT_EQ(Lamp(kl, "KV61_RK5_frmKL_2"), "KLOff");
    EXPECT_EQ(Lamp(kl, "KV61_RK5_frmKL_3"), "KLOn");
}

TEST_F(KV61RK5StatusWindows, VdLampsTakeTheirColourAndLed8BlinksOnlyAtCompletedReads)
{
    qint64 now = 0;
    auto* vd = Window<TKV61_RK5_frmVDStatus>();
    // The blinking takes its time from this clock, so the test can set the moment of each read and
    // need not wait for real time. It is installed before the first show, so no read uses the
    // system clock.
    vd->Clock = [&] { return now; };
    const struct
    {
        const char* What;
        // 0083 has bits 0, 1 and 7 set, and 0082 clears bit 0, the bit of VD1. Bit 0 of the colour
        // word then chooses between red and green, but only while the lamp itself is on.
        QByteArray Vd, Colors;
        const char* Vd1;
    } cases[] = {
        {"colour bit set: red", "0083", "0001", "LedRed"},
        {"colour bit clear: green", "0083", "0000", "LedGreen"},
        {"lamp bit clear: off", "0082", "0000", "LedOff"},
    };
    bool shown = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        SetEmul("MEAS_VD", c.Vd);
        SetEmul("VD_Colors", c.Colors);
        if (!shown) {
            ASSERT_TRUE(ShowAndRead(vd));
            shown = true;
        } else {
            // A visible window gets no new show event, so it is hidden first to make the next show
            // read again.
            vd->hide();
            ASSERT_TRUE(ShowAndRead(vd));
        }
        EXPECT_EQ(Lamp(vd, "KV61_RK5_frmVD_1"), c.Vd1);
    }
    // Byte 1 of MEAS_HV is 0: VD8 blinks.
    SetEmul("MEAS_VD", "0083");
    SetEmul("MEAS_HV", "0100");
    QString phases;
    for (int read = 1; read <= 7; ++read) {
        // The reads fall at 0, 300, 600 and so on up to 1800. At 600 the phase is still younger
        // than 700, so the change comes at 900, read 4. The next phase counts from that read: 1500
        // is 600 later and too early, 1800 is 900 later and switches on.
        now = (read - 1) * 300;
        vd->hide();
        ASSERT_TRUE(ShowAndRead(vd));
        phases += vd->HV_VD_On ? '1' : '0';
    }
    // Reads 300 ms apart, each phase at least 700 ms: on at reads 1-3, off from read 4, on at read 7.
    EXPECT_EQ(phases, QString("1110001"));
    // A non-zero byte 1 stops the blinking at once: steady green. VD18 is bit 0 (green), VD17 bit 1.
    SetEmul("MEAS_HV", "0001");
    vd->hide();
    ASSERT_TRUE(ShowAndRead(vd));
    EXPECT_FALSE(vd->HV_VD_Blinking);
    EXPECT_EQ(Lamp(vd, "KV61_RK5_frmVD_8"), "LedGreen");
    EXPECT_EQ(Lamp(vd, "KV61_RK5_frmVD_18"), "LedGreen");
    EXPECT_EQ(Lamp(vd, "KV61_RK5_frmVD_17"), "LedOff");
    // 0002 moves the set bit from VD18 to VD17. The two lamps differ in their on colour, so a
    // swapped pair would show the wrong colour as well as the wrong lamp.
    SetEmul("MEAS_HV", "0002");
    vd->hide();
    ASSERT_TRUE(ShowAndRead(vd));
    EXPECT_EQ(Lamp(vd, "KV61_RK5_frmVD_17"), "LedRed");
    EXPECT_EQ(Lamp(vd, "KV61_RK5_frmVD_18"), "LedOff");
}

TEST_F(KV61RK5StatusWindows, ProtectionGridShowsStartOperationAndTheSettingGroup)
{
    auto* ps = Window<TKV61_RK5_ProtectStatus>();
    EXPECT_EQ(ps->LayoutKeyUsed(), "ProtectStatus");
    EXPECT_EQ(ps->grd->ColCount(), 4);
    // One heading row and twelve protections; the four columns are the name, start, operation and
    // setting group.
    EXPECT_EQ(ps->grd->RowCount(), 13);
    EXPECT_EQ(ps->grd->Cells(0, 1), "МТЗ1");
    EXPECT_EQ(ps->grd->Cells(0, 7), "ОБР1");
    EXPECT_EQ(ps->grd->Cells(1, 0), "Пуск");
    // The first name is left out of the comparison; the other three are the registers behind the
    // columns, in column order.
    EXPECT_EQ(ps->RegNames().mid(1), QStringList({"Prot_Start", "Prot_Work", "Work_Set_Group"}));
    ASSERT_TRUE(ShowAndRead(ps));
    // ImageIdx takes the column first, then the row. Picture 1 marks a start, 2 an operation and 0
    // an empty cell; -1 means that the group column has no picture and shows text.
    EXPECT_EQ(ps->grd->ImageIdx(1, 1), 1);
    EXPECT_EQ(ps->grd->ImageIdx(1, 3), 1);
    EXPECT_EQ(ps->grd->ImageIdx(1, 2), 0);
    EXPECT_EQ(ps->grd->ImageIdx(2, 1), 2);
    EXPECT_EQ(ps->grd->ImageIdx(3, 1), -1);
    for (int row = 1; row <= 12; ++row)
        EXPECT_EQ(ps->grd->Cells(3, row), "1 гр.") << row;
    // Each protection has a bit of its own for the setting group: with 0001 the first row changes
    // to group 2 while the second stays at group 1.
    SetEmul("Work_Set_Group", "0001");
    ps->hide();
    ASSERT_TRUE(ShowAndRead(ps));
    EXPECT_EQ(ps->grd->Cells(3, 1), "2 гр.");
    EXPECT_EQ(ps->grd->Cells(3, 2), "1 гр.");
    EXPECT_EQ(ps->minimumWidth(), ps->maximumWidth());
    // The layout depends on the version text, and the key can be worked out without a window, so
    // the second layout is checked by its name alone.
    EXPECT_EQ(TKV61_RK5_frmProtectBase::LayoutKey("2.05"), "ProtectStatus_ZPN");
}

TEST_F(KV61RK5StatusWindows, AFailingLayoutStillHandsTheTurnOn)
{
    EnableAutoUpdate(1);
    auto* ps = Window<TKV61_RK5_ProtectStatus>();
    // The column refers to a register Nope and the row to bit 40 of a 16-bit word, so the grid has
    // nothing it could read. A window that waited for a reply here would keep the turn and stop
    // all the others.
    ps->LoadLayoutFromText("Columns\n\t- = Защита\n\tNope = Пуск\nRows\n\t40 = МТЗ1\n");
    auto* kl = Window<TKV61_RK5_frmKLStatus>();
    // Counted after both windows are registered and before either is shown, so the queue knows
    // both when the turn is passed.
    RK5_Queue->CountStatusObjects();
    TStatusCounter counter;
    kl->installEventFilter(&counter);
    // The grid alone is showing: it becomes current and reads; then the relay window shows, waiting.
    ps->show();
    kl->show();
    // Whether or not the letter already reported the read of nothing, the turn must reach the relays.
    ps->DBLetterReadAllRegs(ps->DBLetter);
    // A status message posted to the relay window is the sign that it got the turn; the grid's own
    // reading cannot raise this counter.
    EXPECT_TRUE(SpinUntil([&] { return counter.Count > 0; }, 2000));
    EXPECT_EQ(ps->grd->ImageIdx(1, 1), 0); // bit 40 is outside the word: an empty cell
}

TEST_F(KV61RK5StatusWindows, RemoteControlSwitchesEmulatedRelaysAndWaitsForTheOscillograph)
{
    auto tu = std::make_unique<TfrmTURK5>();
    tu->Init(fInfo->Client, fInfo->GetMBTypeInfo(), fInfo->GetDevDBCon(), fInfo.get());
    tu->FirstActive();
    // The buttons count from 0 and the relays from 1, so item 1 is KL02. Picture -1 means that the
    // state is not known yet, 0 is off and 1 is on.
    ASSERT_EQ(tu->btnGroup->Count(), 16);
    EXPECT_EQ(tu->btnGroup->Item(1)->Caption(), "KL02");
    EXPECT_EQ(tu->btnGroup->Item(0)->ImageIndex(), -1);
    int reads = 0;
    auto handler = tu->DBLetter->OnReadAllRegs;
    tu->DBLetter->OnReadAllRegs = [&, handler](TMBLetter* S) {
        handler(S);
        ++reads;
    };
    // Before the first read a click sends and stores nothing.
    tu->btnGroupButtonClicked(1);
    EXPECT_EQ(EmulKL(), "0005");
    tu->show();
    ASSERT_TRUE(SpinUntil([&] { return reads > 0 && tu->btnGroup->Item(0)->ImageIndex() == 1; }, 3000));
    EXPECT_EQ(tu->btnGroup->Item(1)->ImageIndex(), 0);
    EXPECT_EQ(tu->lblOscilInfo->Caption(), "Tзаписи: 3 с");
    EXPECT_TRUE(tu->btnOscilStart->Enabled());
    // KL02 is shown off, so its bit is added: 0005 becomes 0007. After that KL01 is shown on, and
    // the click clears bit 0, which leaves 0006.
    tu->btnGroupButtonClicked(1);
    EXPECT_EQ(EmulKL(), "0007");
    ASSERT_TRUE(SpinUntil([&] { return tu->btnGroup->Item(1)->ImageIndex() == 1; }, 3000));
    tu->btnGroupButtonClicked(0);
    EXPECT_EQ(EmulKL(), "0006");
    tu->btnKvitClick();
    // The acknowledgement stores 0080 in place of the whole word, so bits 1 and 2 disappear and
    // only bit 7, the eighth button, remains on.
    EXPECT_EQ(EmulKL(), "0080");
    ASSERT_TRUE(SpinUntil([&] { return tu->btnGroup->Item(7)->ImageIndex() == 1; }, 3000));

    // The start waits on a timer: the program keeps running, then the message follows.
    QStringList shown;
    tu->OnOscilReady = [&](const QString& Text) { shown << Text; };
    tu->btnOscilStartClick();
    EXPECT_TRUE(tu->tmrOscil->isActive());
    // The recording time of 3 s in the caption becomes 3000 ms on the timer.
    EXPECT_EQ(tu->tmrOscil->interval(), 3000);
    EXPECT_FALSE(tu->btnOscilStart->Enabled());
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    // A second timer must keep firing while the recording is awaited. If the start blocked in a
    // sleep, these ticks could not come in.
    ticker.start(10);
    EXPECT_TRUE(SpinUntil([&] { return ticks >= 3; }, 2000));
    // Fires the timer's signal by name, so the message is checked without three seconds of real
    // waiting.
    QMetaObject::invokeMethod(tu->tmrOscil, "timeout");
    EXPECT_EQ(shown.size(), 1);

    // Eight buttons: the eight are set, then the ninth bit raises the error once.
    std::vector<QString> errors;
    // Collects errors that reach the application's handler, which could otherwise stop the run
    // with a message box. The previous handler is restored right after the wait, before the
    // checks.
    auto previous = SetApplicationExceptionHandler([&](const Exception& e) { errors.push_back(e.Message()); });
    tu->SetKLCountRK5(8);
    reads = 0;
    tu->KVUpdate();
    // The result of the wait is not checked: if the window's handler throws, the counter behind it
    // is never reached and the wait simply runs its full time.
    SpinUntil([&] { return reads > 0; }, 3000);
    SetApplicationExceptionHandler(previous);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].endsWith("9)")) << errors[0].toStdString();
}

TEST_F(KV61RK5StatusWindows, InTheWorkAreaWithAutoUpdateTheWindowsReadInTurn)
{
    TfrmMDIWithBtn area;
    area.resize(900, 520);
    auto* di = Window<TKV61_RK5_frmDIStatus>();
    auto* kl = Window<TKV61_RK5_frmKLStatus>();
    auto* vd = Window<TKV61_RK5_frmVDStatus>();
    auto* ps = Window<TKV61_RK5_ProtectStatus>();
    std::map<QObject*, int> reads;
    QObject* pending = nullptr;
    bool overlapped = false;
    auto count = [&](auto* W) {
        auto handler = W->DBLetter->OnReadAllRegs;
        W->DBLetter->OnReadAllRegs = [&, W, handler](TMBLetter* S) {
            ++reads[W];
            pending = nullptr;
            handler(S);
        };
        // The filter becomes a child of the window, so it lives exactly as long as the window it
        // is installed on.
        auto* filter = new TStatusCounter;
        filter->setParent(W);
        W->installEventFilter(filter);
    };
    count(di);
    count(kl);
    count(vd);
    count(ps);
    const QImage none;
    for (TForm* w : std::initializer_list<TForm*>{di, kl, vd, ps})
        area.AddFormWithBtn(w, w->Name(), none, w->Name());
    area.show();
    RK5_Queue->CountStatusObjects();
    EnableAutoUpdate(1);
    for (TForm* w : std::initializer_list<TForm*>{di, kl, vd, ps})
        w->show();
    // Names the lamp window as the one whose turn it is and pokes it once. From there the chain
    // must run by itself, each finished read passing the turn to the next visible window.
    ASSERT_GE(RK5_Queue->SetObjectAsCurrent(di), 0);
    di->PostUpdateStatusMessage();
    // Never two status reads pending at once.
    QTimer watch;
    // Samples the windows from the same event loop every millisecond or so. More than one busy
    // window at any sample means that two of them read at once.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        int busy = 0;
        for (auto* w : {static_cast<TKV61_RK5_StatusForm*>(di), static_cast<TKV61_RK5_StatusForm*>(kl),
                        static_cast<TKV61_RK5_StatusForm*>(vd)})
            busy += w->IsBusy() ? 1 : 0;
        busy += ps->IsBusy() ? 1 : 0;
        if (busy > 1) overlapped = true;
    });
    watch.start(1);
    // The condition never comes true, so this just runs the event loop for two seconds.
    SpinUntil([] { return false; }, 2000);
    EXPECT_FALSE(overlapped);
    for (QObject* w : std::initializer_list<QObject*>{di, kl, vd, ps})
        EXPECT_GE(reads[w], 2) << w->objectName().toStdString();
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    area.grab().save(VORNA_BUILD_DIR "/artefacts/rk5-status.png");
    EnableAutoUpdate(0);
    watch.stop();
    // The windows belong to the test, not to the area.
    for (TForm* w : std::initializer_list<TForm*>{di, kl, vd, ps}) {
        w->hide();
        // The area is destroyed at the end of this function, before TearDown. A window that still
        // had it as parent would be deleted there and then a second time through fWindows.
        w->setParent(nullptr);
    }
}

// Over a line the remote control sends coil commands: off for a relay shown on, on for one shown off,
// the acknowledgement and the oscillograph start, after which it waits the recording time.
TEST_F(KV61RK5StatusWindows, OnTheLineTheRemoteControlSendsCoilCommands)
{
    const QString why = TPtyModbusSlave::RelaySimUnavailable();
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();
    QTemporaryDir sim;
    const QString db = sim.filePath("relay.db");
    ASSERT_TRUE(QFile::copy(Model(), db));
    QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
    TPtyModbusSlave line;
    ASSERT_TRUE(line.StartRelaySim({db}, {}, sim.path())) << line.Error().toStdString();
    TMBRTUConnection rtu;
    rtu.SetComSettings(TComSet{line.MasterPath(), br115200, psNone, db8, sb1, 3, 400});
    rtu.Open();
    TMBClient client;
    client.Connection()->SetRTU(&rtu);
    client.SetAdres(1);
    // With emulation off the clicks go out as commands through the client given to Init and are
    // not stored in the database.
    fInfo->SetEmul(false);
    {
        TfrmTURK5 tu;
        tu.Init(&client, fInfo->GetMBTypeInfo(), fInfo->GetDevDBCon(), fInfo.get());
        tu.FirstActive();
        QStringList shown;
        tu.OnOscilReady = [&](const QString& Text) { shown << Text; };
        tu.show();
        ASSERT_TRUE(SpinUntil([&] { return tu.btnGroup->Item(2)->ImageIndex() == 1; }, 8000))
            << line.RelaySimLog().join('\n').toStdString();
        ASSERT_TRUE(SpinUntil([&] { return tu.lblOscilInfo->Caption() == "Tзаписи: 3 с"; }, 4000));
        // Waits until the simulator has logged exactly this request. The text leaves out the slave
        // address and checksum: function 05 (write single coil), the coil address, then FF 00 for
        // on or 00 00 for off.
        const auto sent = [&](const QString& Request) {
            return SpinUntil([&] { return line.RelaySimRequests(true).contains(Request); }, 4000);
        };
        // Button 2 is coil 0002, and since the relay is shown on, the value sent is off. The
        // sixteen relays take coils 0 to 15, so the acknowledgement follows at 0010 hex and the
        // oscillograph start at 0011.
        tu.btnGroupButtonClicked(2); // KL03, shown on
        EXPECT_TRUE(sent("05 00 02 00 00")) << line.RelaySimRequests(true).join('|').toStdString();
        tu.btnGroupButtonClicked(6); // KL07, shown off
        EXPECT_TRUE(sent("05 00 06 FF 00"));
        tu.btnKvitClick();
        EXPECT_TRUE(sent("05 00 10 FF 00"));
        tu.btnOscilStartClick();
        EXPECT_TRUE(sent("05 00 11 FF 00"));
        EXPECT_EQ(tu.tmrOscil->interval(), 3000);
        EXPECT_TRUE(tu.tmrOscil->isActive());
        // Closing the window cancels the wait: no message.
        tu.hide();
        EXPECT_FALSE(tu.tmrOscil->isActive());
        EXPECT_TRUE(shown.isEmpty());
        // Lets events still in progress finish while the window exists; its scope ends before the
        // connection is closed.
        SpinUntil([] { return false; }, 200);
    }
    rtu.Close();
    line.Stop();
}

// Over a line with automatic update on, the lamp windows and the grid read one at a time, in turn.
TEST_F(KV61RK5StatusWindows, OnTheLineTheWindowsReadOneAtATime)
{
    const QString why = TPtyModbusSlave::RelaySimUnavailable();
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();
    QTemporaryDir sim;
    const QString db = sim.filePath("relay.db");
    ASSERT_TRUE(QFile::copy(Model(), db));
    QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
    TPtyModbusSlave line;
    ASSERT_TRUE(line.StartRelaySim({db}, {}, sim.path())) << line.Error().toStdString();
    TMBRTUConnection rtu;
    rtu.SetComSettings(TComSet{line.MasterPath(), br115200, psNone, db8, sb1, 3, 400});
    rtu.Open();
    TMBClient client;
    client.Connection()->SetRTU(&rtu);
    client.SetAdres(1);
    auto* di = Window<TKV61_RK5_frmDIStatus>();
    auto* kl = Window<TKV61_RK5_frmKLStatus>();
    auto* ps = Window<TKV61_RK5_ProtectStatus>();
    std::map<QObject*, int> reads;
    int busyMax = 0;
    for (TMBLetterAutoFill* letter : {di->DBLetter, kl->DBLetter, ps->DBLetter}) {
        // The windows were initialised with the emulated client, so each letter is switched to the
        // serial one before anything is shown and no read goes to the emulation.
        letter->SetClient(&client);
        QObject* owner = letter->parent();
        auto handler = letter->OnReadAllRegs;
        // The owner and the old handler are captured by value because both are variables of one
        // loop pass; the map outlives the loop and is taken by reference.
        letter->OnReadAllRegs = [&reads, owner, handler](TMBLetter* S) {
            ++reads[owner];
            handler(S);
        };
    }
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        busyMax = std::max(busyMax, int(di->IsBusy()) + int(kl->IsBusy()) + int(ps->IsBusy()));
    });
    watch.start(1);
    RK5_Queue->CountStatusObjects();
    EnableAutoUpdate(1);
    di->show();
    kl->show();
    ps->show();
    SpinUntil([&] { return reads[di] >= 2 && reads[kl] >= 2 && reads[ps] >= 2; }, 6000);
    EnableAutoUpdate(0);
    // No new round starts once automatic update is off; the extra time lets a reply still on the
    // line arrive before the results are checked.
    SpinUntil([] { return false; }, 300);
    for (QObject* w : std::initializer_list<QObject*>{di, kl, ps})
        EXPECT_GE(reads[w], 2) << w->objectName().toStdString() << "\n"
                               << line.RelaySimRequests(true).join('|').toStdString();
    // Exactly 1 is expected. A 2 would mean overlapping reads, and a 0 that the watch never saw a
    // read in progress and so proved nothing.
    EXPECT_EQ(busyMax, 1);
    EXPECT_EQ(Lamp(di, "KV61_RK5_frmDI_3"), "LedRed");
    EXPECT_EQ(ps->grd->ImageIdx(2, 1), 2);
    watch.stop();
    for (TForm* w : std::initializer_list<TForm*>{di, kl, ps})
        w->hide();
    rtu.Close();
    line.Stop();
}
