// The measurement windows of the KV61-VS5 over the model database: the carried lamp windows and the
// protection grid in the package's status queue, the remote control in emulation and over a line.
#include "VS5PageFixture.h"

#include "ButtonGroup.h"
#include "ExceptionGuard.h"
#include "Grids.h"
#include "Measurement/uKV61_RK5_StatusQueue.h"
#include "PtyModbusSlave.h"
#include "StdCtrls.h"
#include "TKVRegImage.h"
#include "TMBRTUConnection.h"
#include "uBasicLibVS5.h"
#include "uKV61VS5_frmTU.h"
#include "uKV61_RK5_ProtectStatus.h"
#include "uKV61_RK5_StatusForm.h"
#include "uMDIWorkArea.h"
#include "uStatusQueue.h"

#include <QDir>
#include <QTemporaryDir>
#include <map>

using namespace vs5test;

namespace {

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

// The numbers of the lamps Form lights with OnName among 1..Count.
QStringList Lit(QObject* Form, const QString& Prefix, int Count, const QString& OnName)
{
    QStringList lit;
    for (int n = 1; n <= Count; ++n)
        if (Lamp(Form, Prefix + QString::number(n)) == OnName) lit << QString::number(n);
    return lit;
}

} // namespace

class KV61VS5Measurement : public VS5Pages
{
protected:
    void SetUp() override
    {
        VS5Pages::SetUp();
        StartInfo();
        CreateRK5_Queue();
        EnableAutoUpdate(0);
    }
    void TearDown() override
    {
        fWindows.clear();
        DestroyRK5_Queue();
        EnableAutoUpdate(0);
        VS5Pages::TearDown();
    }
    template <class W> W* Window()
    {
        auto w = std::make_unique<W>(nullptr, VS5_Queue);
        W* p = w.get();
        p->Init(fInfo.get());
        VS5_Queue->AddStatusObject(p);
        fWindows.push_back(std::move(w));
        return p;
    }
    // Counts the completed reads of a window's register group.
    template <class W> void Count(W* Window, std::map<QObject*, int>& Reads)
    {
        auto handler = Window->DBLetter->OnReadAllRegs;
        Window->DBLetter->OnReadAllRegs = [&Reads, Window, handler](TMBLetter* S) {
            ++Reads[Window];
            handler(S);
        };
    }
    std::unique_ptr<TfrmTUVS5> TU(TMBClient* Client)
    {
        auto tu = std::make_unique<TfrmTUVS5>();
        tu->Init(Client, fInfo->GetMBTypeInfo(), fInfo->GetDevDBCon(), fInfo.get());
        tu->FirstActive();
        auto handler = tu->DBLetter->OnReadAllRegs;
        tu->DBLetter->OnReadAllRegs = [this, handler](TMBLetter* S) {
            handler(S);
            ++fTUReads;
        };
        return tu;
    }
    bool ReadTU(TfrmTUVS5* Tu)
    {
        const int before = fTUReads;
        Tu->KVUpdate();
        return SpinUntil([&] { return fTUReads > before; }, 3000);
    }
    // The emulated data of a register in the device object's database.
    QString EmulOf(const QString& Reg) const
    {
        return fInfo->GetDevDBCon()
            ->ExecSQLScalar("SELECT hex(EmulData) FROM RegData WHERE RegName = ?", {Reg})
            .toString();
    }
    std::vector<std::unique_ptr<QWidget>> fWindows;
    int fTUReads = 0;
};

// The model's status words light the carried windows' lamps; the grid has this model's rows.
TEST_F(KV61VS5Measurement, StatusWindowsAndProtectionGridShowTheModelsWords)
{
    std::map<QObject*, int> reads;
    auto* di = Window<TKV61_RK5_frmDIStatus>();
    auto* kl = Window<TKV61_RK5_frmKLStatus>();
    auto* vd = Window<TKV61_RK5_frmVDStatus>();
    auto* ps = Window<TKV61_RK5_ProtectStatus>();
    EXPECT_EQ(di->Caption(), "Дискретные входы");
    EXPECT_EQ(kl->Caption(), "Выходные реле");
    EXPECT_EQ(vd->Caption(), "Светодиоды");
    EXPECT_EQ(ps->Caption(), "Состояние защит");
    EXPECT_EQ(ps->Queue(), VS5_Queue);
    EXPECT_EQ(ps->LayoutKeyUsed(), "ProtectStatus");
    ASSERT_EQ(ps->grd->RowCount(), 13);
    QStringList rows;
    for (int r = 1; r < 13; ++r) rows << ps->grd->Cells(0, r);
    EXPECT_EQ(rows, QStringList({"МТЗ1", "МТЗ2", "МТЗ3", "МТЗ4", "ЗНЗ1", "ЗНЗ2", "ОБР1", "ОБР2", "ДО", "ДТ", "АПВ",
                                 "УРОВ"}));
    EXPECT_EQ(ps->RegNames().mid(1), QStringList({"Prot_Start", "Prot_Work", "Work_Set_Group"}));
    Count(di, reads);
    Count(kl, reads);
    Count(vd, reads);
    Count(ps, reads);
    // Automatic update off: showing a window reads it once.
    for (QWidget* w : std::initializer_list<QWidget*>{di, kl, vd, ps})
        w->show();
    ASSERT_TRUE(SpinUntil([&] { return reads[di] && reads[kl] && reads[vd] && reads[ps]; }, 4000));
    // MEAS_DI 00 05 with MEAS_HV 01 00 (input 17), MEAS_KL 00 05, MEAS_VD 00 83 with LED 1 of the other colour.
    EXPECT_EQ(Lit(di, "KV61_RK5_frmDI_", 18, "LedRed"), QStringList({"1", "3", "17"}));
    EXPECT_EQ(Lit(kl, "KV61_RK5_frmKL_", 16, "KLOn"), QStringList({"1", "3"}));
    EXPECT_EQ(Lamp(vd, "KV61_RK5_frmVD_1"), "LedRed");
    EXPECT_EQ(Lamp(vd, "KV61_RK5_frmVD_2"), "LedGreen");
    EXPECT_EQ(Lamp(vd, "KV61_RK5_frmVD_3"), "LedOff");
    // Protections 1 and 3 started, 1 operated, all in group 1.
    EXPECT_EQ(ps->grd->ImageIdx(1, 1), 1);
    EXPECT_EQ(ps->grd->ImageIdx(1, 2), 0);
    EXPECT_EQ(ps->grd->ImageIdx(1, 3), 1);
    EXPECT_EQ(ps->grd->ImageIdx(2, 1), 2);
    EXPECT_EQ(ps->grd->Cells(3, 10), "1 гр.");
    SpinUntil([] { return false; }, 200);
    for (QWidget* w : std::initializer_list<QWidget*>{di, kl, vd, ps})
        EXPECT_EQ(reads[w], 1) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{di, kl, vd, ps})
        w->hide();
}

// In a work area with automatic update on, the windows read in turn through the package's queue, never
// two at once.
TEST_F(KV61VS5Measurement, InTheWorkAreaTheWindowsReadInTurn)
{
    TfrmMDIWithBtn area;
    area.resize(1000, 560);
    auto* di = Window<TKV61_RK5_frmDIStatus>();
    auto* kl = Window<TKV61_RK5_frmKLStatus>();
    auto* vd = Window<TKV61_RK5_frmVDStatus>();
    auto* ps = Window<TKV61_RK5_ProtectStatus>();
    auto tu = TU(fInfo->GetClient());
    std::map<QObject*, int> reads;
    Count(di, reads);
    Count(kl, reads);
    Count(vd, reads);
    Count(ps, reads);
    const QImage none;
    for (TForm* w : std::initializer_list<TForm*>{di, kl, vd, ps, tu.get()})
        area.AddFormWithBtn(w, w->Caption(), none, w->Caption());
    area.show();
    VS5_Queue->CountStatusObjects();
    for (TForm* w : std::initializer_list<TForm*>{di, kl, vd, ps, tu.get()})
        w->show();
    ASSERT_TRUE(SpinUntil([&] { return reads[di] && reads[kl] && reads[vd] && reads[ps]; }, 4000));
    EnableAutoUpdate(1);
    int busyMax = 0;
    const auto sample = [&] {
        busyMax = std::max(busyMax, int(di->IsBusy()) + int(kl->IsBusy()) + int(vd->IsBusy()) + int(ps->IsBusy()));
    };
    // Looked at when each reply arrives, before its window takes it (an emulated read can come and go
    // between two ticks of a timer), and on a timer besides.
    std::vector<std::function<void()>> restore;
    const auto hook = [&](auto* W) {
        const auto handler = W->DBLetter->OnReadAllRegs;
        restore.push_back([W, handler] { W->DBLetter->OnReadAllRegs = handler; });
        W->DBLetter->OnReadAllRegs = [sample, handler](TMBLetter* S) {
            sample();
            handler(S);
        };
    };
    hook(di);
    hook(kl);
    hook(vd);
    hook(ps);
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, sample);
    watch.start(1);
    ASSERT_GE(VS5_Queue->SetObjectAsCurrent(di), 0);
    di->PostUpdateStatusMessage();
    SpinUntil([&] { return reads[di] >= 3 && reads[kl] >= 3 && reads[vd] >= 3 && reads[ps] >= 3; }, 4000);
    EnableAutoUpdate(0);
    watch.stop();
    for (const auto& r : restore)
        r();
    for (QObject* w : std::initializer_list<QObject*>{di, kl, vd, ps})
        EXPECT_GE(reads[w], 3) << w->objectName().toStdString();
    EXPECT_EQ(busyMax, 1);
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    const QImage shot = area.grab().toImage();
    EXPECT_FALSE(shot.isNull());
    shot.save(VORNA_BUILD_DIR "/artefacts/vs5-measurement-windows.png");
    for (TForm* w : std::initializer_list<TForm*>{di, kl, vd, ps, tu.get()}) {
        w->hide();
        w->setParent(nullptr);
    }
}

// The remote control in emulation: states from the emulated relay word, the buttons change that word, the
// acknowledgement leaves relay 8 alone on and the oscillograph start is its command and nothing more.
TEST_F(KV61VS5Measurement, RemoteControlInEmulation)
{
    auto tu = TU(fInfo->GetClient());
    EXPECT_EQ(tu->Caption(), "ТУ");
    ASSERT_EQ(tu->btnGroup->Count(), 16);
    EXPECT_EQ(tu->btnGroup->Item(15)->Caption(), "KL16");
    EXPECT_EQ(tu->btnGroup->Item(0)->ImageIndex(), -1);
    // ceil(16 / 5) + 1 = 5 rows of buttons against the two groups on the left.
    const int title = TBasicLibVS5::FormTitleBarHeight();
    const int left = std::max(tu->grpKvit->Top() + tu->grpKvit->Height(), tu->grpOscil->Top() + tu->grpOscil->Height());
    EXPECT_EQ(tu->ClientHeight() + title, std::max(5 * tu->btnGroup->ButtonHeight() + title, left + title + 3));
    // Before the first read a click sends and stores nothing.
    tu->btnGroupButtonClicked(1);
    EXPECT_EQ(EmulOf("MEAS_KL"), "0005");
    EXPECT_TRUE(fWrites.isEmpty());

    ASSERT_TRUE(ReadTU(tu.get()));
    QStringList on;
    for (int i = 0; i < 16; ++i)
        if (tu->btnGroup->Item(i)->ImageIndex() == 1) on << tu->btnGroup->Item(i)->Caption();
        else EXPECT_EQ(tu->btnGroup->Item(i)->ImageIndex(), 0) << i;
    EXPECT_EQ(on, QStringList({"KL01", "KL03"}));
    EXPECT_EQ(tu->lblOscilInfo->Caption(), "Tзаписи: 3 с");
    EXPECT_TRUE(tu->btnOscilStart->Enabled());

    tu->btnGroupButtonClicked(1); // KL02, shown off
    EXPECT_EQ(EmulOf("MEAS_KL"), "0007");
    ASSERT_TRUE(SpinUntil([&] { return tu->btnGroup->Item(1)->ImageIndex() == 1; }, 3000));
    tu->btnGroupButtonClicked(0); // KL01, shown on
    EXPECT_EQ(EmulOf("MEAS_KL"), "0006");
    tu->btnKvitClick();
    EXPECT_EQ(EmulOf("MEAS_KL"), "0080");
    ASSERT_TRUE(SpinUntil([&] { return tu->btnGroup->Item(7)->ImageIndex() == 1; }, 3000));
    EXPECT_EQ(tu->btnGroup->Item(0)->ImageIndex(), 0);
    EXPECT_TRUE(fWrites.isEmpty()) << fWrites.join('|').toStdString();

    tu->btnOscilStartClick();
    ASSERT_TRUE(SpinUntil([&] { return !fWrites.isEmpty(); }, 2000));
    EXPECT_EQ(fWrites, QStringList({"TU_Oscil_Start FF 00"}));
    EXPECT_FALSE(tu->tmrOscil->isActive());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ASSERT_TRUE(ReadTU(tu.get()));
    EXPECT_TRUE(tu->btnOscilStart->Enabled()); // FF 00: its low byte is not 1

    // A running recording disables the start; a recording time out of range shows "-".
    SetEmul("TU_Oscil_Start", "0001");
    SetEmul("Osc_Time_Write", "00FF");
    ASSERT_TRUE(ReadTU(tu.get()));
    EXPECT_FALSE(tu->btnOscilStart->Enabled());
    EXPECT_EQ(tu->lblOscilInfo->Caption(), "Tзаписи: - с");
    SetEmul("TU_Oscil_Start", "0000");
    ASSERT_TRUE(ReadTU(tu.get()));
    EXPECT_TRUE(tu->btnOscilStart->Enabled());
}

// A relay word wider than the sixteen buttons raises the model's text for the seventeenth relay.
TEST_F(KV61VS5Measurement, RemoteControlRaisesForARelayBeyondItsButtons)
{
    fInfo->GetDevDBCon()->ExecSQL("UPDATE AddressMap SET Size = 3 WHERE Name = 'MEAS_KL'");
    SetEmul("MEAS_KL", "010005");
    auto tu = TU(fInfo->GetClient());
    std::vector<QString> errors;
    auto previous = SetApplicationExceptionHandler([&](const Exception& e) { errors.push_back(e.Message()); });
    const bool read = ReadTU(tu.get());
    SetApplicationExceptionHandler(previous);
    ASSERT_TRUE(read);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Нет кнопки реле (KL17)");
}

// Over a line (the relay simulator at address 5 on a copy of the model database) the remote control sends
// its two-byte commands with function 6, and the lamp windows read one at a time.
TEST_F(KV61VS5Measurement, OnTheLineCommandsAndReadsInTurn)
{
    const QString why = TPtyModbusSlave::RelaySimUnavailable();
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();
    QTemporaryDir sim;
    const QString db = sim.filePath("relay.db");
    ASSERT_TRUE(QFile::copy(Model(), db));
    QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
    TPtyModbusSlave line;
    TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions({db}, {}, sim.path());
    options.SlaveAddress = 5;
    ASSERT_TRUE(line.Start(options)) << line.Error().toStdString();
    TMBRTUConnection rtu;
    rtu.SetComSettings(TComSet{line.MasterPath(), br115200, psNone, db8, sb1, 3, 400});
    rtu.Open();
    TMBClient client;
    client.Connection()->SetRTU(&rtu);
    client.SetAdres(5);
    fInfo->SetEmul(false);
    const auto sent = [&](const QString& Request) {
        return SpinUntil([&] { return line.RelaySimRequests().contains(Request); }, 4000);
    };
    {
        auto tu = TU(&client);
        tu->show();
        ASSERT_TRUE(SpinUntil([&] { return tu->btnGroup->Item(2)->ImageIndex() == 1; }, 8000))
            << line.RelaySimLog().join('\n').toStdString();
        tu->btnGroupButtonClicked(4); // KL05, shown off
        EXPECT_TRUE(sent("05 06 04 44 FF 00 88 9B")) << line.RelaySimRequests().join('|').toStdString();
        tu->btnGroupButtonClicked(2); // KL03, shown on
        EXPECT_TRUE(sent("05 06 04 42 00 00 29 6A"));
        tu->btnKvitClick();
        EXPECT_TRUE(sent("05 06 04 50 FF 00 C8 9F"));
        tu->btnOscilStartClick();
        EXPECT_TRUE(sent("05 06 04 51 FF 00 99 5F"));
        tu->hide();
        SpinUntil([] { return false; }, 200);
    }

    auto* di = Window<TKV61_RK5_frmDIStatus>();
    auto* kl = Window<TKV61_RK5_frmKLStatus>();
    auto* ps = Window<TKV61_RK5_ProtectStatus>();
    std::map<QObject*, int> reads;
    int busyMax = 0;
    for (TMBLetterAutoFill* letter : {di->DBLetter, kl->DBLetter, ps->DBLetter})
        letter->SetClient(&client);
    Count(di, reads);
    Count(kl, reads);
    Count(ps, reads);
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        busyMax = std::max(busyMax, int(di->IsBusy()) + int(kl->IsBusy()) + int(ps->IsBusy()));
    });
    watch.start(1);
    VS5_Queue->CountStatusObjects();
    EnableAutoUpdate(1);
    di->show();
    kl->show();
    ps->show();
    SpinUntil([&] { return reads[di] >= 2 && reads[kl] >= 2 && reads[ps] >= 2; }, 8000);
    EnableAutoUpdate(0);
    SpinUntil([] { return false; }, 300);
    watch.stop();
    for (QObject* w : std::initializer_list<QObject*>{di, kl, ps})
        EXPECT_GE(reads[w], 2) << w->objectName().toStdString() << "\n"
                               << line.RelaySimRequests(true).join('|').toStdString();
    EXPECT_EQ(busyMax, 1);
    // The relay simulator's words: KL05 was switched on and KL03 off above.
    EXPECT_EQ(Lit(di, "KV61_RK5_frmDI_", 18, "LedRed"), QStringList({"1", "3", "17"}));
    EXPECT_EQ(ps->grd->ImageIdx(2, 1), 2);
    for (TForm* w : std::initializer_list<TForm*>{di, kl, ps})
        w->hide();
    rtu.Close();
    line.Stop();
}
