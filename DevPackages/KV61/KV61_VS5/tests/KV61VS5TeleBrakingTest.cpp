// The KV61-VS5 telemeasurement list and braking characteristic over the emulated relay: the model's
// channels in primary and secondary units with the complex pairs, the curves of a set of settings, and
// the braking window's request through the device object; the list's reads on a line.
#include "VS5PageFixture.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "ListView.h"
#include "Menus.h"
#include "MessageBoxService.h"
#include "PtyModbusSlave.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TMBConnection.h"
#include "TMBRTUConnection.h"
#include "TStrings.h"

#include <QComboBox>
#include "Measurement/uKV61_RK5_StatusQueue.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uKV61VS5_TeleMeasurement.h"
#include "uKV61VS5_frmBrakingChart.h"

#include <QChartView>
#include <QDir>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScatterSeries>
#include <QTemporaryDir>
#include <QTimer>
#include <QValueAxis>

using namespace vs5test;

namespace {

QList<QPointF> Pts(const QXYSeries* S)
{
    return S->points();
}

QStringList Lines(TStrings* S)
{
    QStringList l;
    for (int i = 0; i < S->Count(); ++i)
        l << S->Strings(i);
    return l;
}

void ExpectPoints(const QList<QPointF>& Got, const QList<QPointF>& Want, const char* What)
{
    ASSERT_EQ(Got.size(), Want.size()) << What;
    for (qsizetype i = 0; i < Got.size(); ++i) {
        EXPECT_NEAR(Got[i].x(), Want[i].x(), 1e-9) << What << " point " << i;
        EXPECT_NEAR(Got[i].y(), Want[i].y(), 1e-9) << What << " point " << i;
    }
}

} // namespace

TEST(KV61VS5BrakingCurves, CurvesOfASetOfSettings)
{
    struct Case
    {
        double It0, ItT, Idt0, Kt, Isr, Ido;
        QList<QPointF> DO;
    };
    const KV61VS5::TBrakingCurves c = KV61VS5::BrakingCurves(1, 5, 0.3, 0.5, 6, 2);
    EXPECT_NEAR(c.L, 2.3, 1e-9);
    EXPECT_NEAR(c.XMax, 6, 1e-9);
    EXPECT_NEAR(c.YMax, 7.2, 1e-9);
    EXPECT_NEAR(c.Xe, 5.94, 1e-9);
    ExpectPoints(c.Main, {{0, 0.3}, {1, 0.3}, {5, 2.3}, {5.94, 2.3}}, "sMain");
    ExpectPoints(c.MainDot, {{0, 0.285}, {1, 0.285}, {5, 2.185}, {5.94, 2.185}}, "sMain_Dot");
    ExpectPoints(c.DN, {{0, 6}, {5.94, 6}}, "sDN");
    ExpectPoints(c.DNDot, {{0, 5.7}, {5.94, 5.7}}, "sDN_Dot");
    const Case cases[] = {
        {1, 5, 0.3, 0.5, 6, 2, {{0, 2}, {4.4, 2}, {5, 2.3}, {5.94, 2.3}}},
        {1, 5, 0.3, 0.5, 6, 3, {{0, 3}, {5.94, 3}}},
        // No slope: the DO line cannot meet it and stays at its own current.
        {1, 5, 0.3, 0, 6, 0.2, {{0, 0.2}, {5.94, 0.2}}},
    };
    for (const Case& k : cases) {
        const KV61VS5::TBrakingCurves d = KV61VS5::BrakingCurves(k.It0, k.ItT, k.Idt0, k.Kt, k.Isr, k.Ido);
        ExpectPoints(d.DO, k.DO, "sDO");
        EXPECT_NEAR(d.DODot.value(0).y(), 0.95 * k.Ido, 1e-9);
    }
}

class KV61VS5TeleBraking : public VS5Pages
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
    TKV61_VS5_TeleMeasurement* Tele()
    {
        auto w = std::make_unique<TKV61_VS5_TeleMeasurement>(nullptr, VS5_Queue);
        TKV61_VS5_TeleMeasurement* p = w.get();
        p->Init(fInfo.get());
        VS5_Queue->AddStatusObject(p);
        auto handler = p->DBLetter->OnReadAllRegs;
        p->DBLetter->OnReadAllRegs = [this, handler](TMBLetter* S) {
            ++fReads;
            handler(S);
        };
        fWindows.push_back(std::move(w));
        return p;
    }
    bool ReadOnce(TKV61_VS5_TeleMeasurement* W)
    {
        const int before = fReads;
        if (!W->isVisible())
            W->show();
        else
            W->KVUpdate();
        return SpinUntil([&] { return fReads > before; }, 3000);
    }
    static QStringList Column(TListView* lv, int Sub)
    {
        QStringList out;
        for (int i = 0; i < lv->Items()->Count(); ++i) {
            TListItem* item = lv->Items()->Item(i);
            out << (Sub < 0 ? item->Caption() : item->SubItems()->Get(Sub));
        }
        return out;
    }
    static QStringList Row(TListView* lv, const QString& Caption)
    {
        for (int i = 0; i < lv->Items()->Count(); ++i) {
            TListItem* item = lv->Items()->Item(i);
            if (item->Caption() == Caption) return {item->SubItems()->Get(0), item->SubItems()->Get(1)};
        }
        return {QStringLiteral("no row ") + Caption};
    }
    // The program closed and started again on the same program and data folders.
    void Restart()
    {
        fWindows.clear();
        DestroyRK5_Queue();
        fInfo.reset();
        delete KV61VS5_ModBusMap;
        KV61VS5_ModBusMap = nullptr;
        DestroyKV61_LibRK5();
        DestroyKVLib();
        StartInfo();
        CreateRK5_Queue();
        EnableAutoUpdate(0);
    }
    static int Visible(const QString& Path, int Id)
    {
        TSQLiteConnection db;
        db.Open(Path, TSQLiteConnection::TOpenMode::ReadOnly);
        TSQLiteStatement st(db, "SELECT Visible FROM AnalogChannels WHERE Id = ?");
        st.Bind(1, Id);
        return st.Step() ? st.Column(0).toInt() : -1;
    }
    // A braking window whose completed reads are counted.
    std::unique_ptr<TfrmBrakingChartVS5> Braking(int& Draws)
    {
        auto w = std::make_unique<TfrmBrakingChartVS5>();
        w->Init(fInfo.get());
        w->resize(660, 540);
        w->show();
        auto handler = w->DBLetter->OnReadAllRegs;
        w->DBLetter->OnReadAllRegs = [&Draws, handler](TMBLetter* S) {
            handler(S);
            ++Draws;
        };
        return w;
    }
    bool Update(TfrmBrakingChartVS5& W, int& Draws)
    {
        const int before = Draws;
        W.KVUpdate();
        return SpinUntil([&] { return Draws > before; }, 3000);
    }

    // Runs first among the device object's read handlers: Name is cut to Bytes bytes, as a short reply
    // would leave it. Taken off when the test ends.
    void CutAfterRead(const QString& Name, int Bytes)
    {
        fCutName = Name;
        fCut = TNotifyEvent([this, Name, Bytes](QObject*) {
            if (TMBReg* r = fInfo->DBLetter->Regs()->GetItemByName(Name))
                r->SetDataAr(r->DataAr().left(Bytes));
        });
        fInfo->OnLetterReadAllRegs.prepend(fCut);
    }
    // The register gets its size back; the next read fills it.
    void Uncut()
    {
        fInfo->OnLetterReadAllRegs.removeAll(fCut);
        if (TMBReg* r = fInfo->DBLetter->Regs()->GetItemByName(fCutName)) r->SetDataAr(TBytes(2, '\0'));
    }
    QString fCutName;

    TNotifyEvent fCut;
    std::vector<std::unique_ptr<QWidget>> fWindows;
    int fReads = 0;
};

TEST_F(KV61VS5TeleBraking, TheListShowsTheModelsChannelsWithTheComplexPairs)
{
    TKV61_VS5_TeleMeasurement* w = Tele();
    const QStringList query = w->QueryLines();
    for (const char* line : {"AnalogChannels.Caption_Ru as RegCaption,", "AnalogChannels.UnitPrim_Ru,",
                             "AnalogChannels.UnitSec_Ru,"})
        EXPECT_TRUE(query.contains(QString::fromUtf8(line))) << line;
    EXPECT_EQ(Column(w->lv, -1), QStringList({"Iвн", "φIвн", "Iнн", "φIнн", "Ia вн", "Ib вн", "3I0 расч.", "Pвн"}));
    EXPECT_EQ(w->lv->Column(2)->Caption(), "Ед. изм.");
    // Secondary values need no read: the list switches on what it holds.
    ASSERT_TRUE(ReadOnce(w));
    EXPECT_EQ(Column(w->lv, 0),
              QStringList({"10.00", "0", "10.00", "90", "2000.0", "100.00", "100.00", "-"}));
    w->actSecondExecute();
    EXPECT_EQ(Column(w->lv, 0), QStringList({"10.00", "0", "10.00", "90", "5.00", "2.50", "1.00", "-"}));
    EXPECT_EQ(Column(w->lv, 1).value(7), "Вт");
    EXPECT_EQ(w->cbbFont->currentText(), "10");

    // A pair below the smallest modulus shows nothing and is no reference for the other angle; the
    // pairs are decoded afresh each pass.
    w->actPrimaryExecute();
    SetEmul("Meas_Ia_vn_Re", "0000");
    SetEmul("Meas_Ia_nn_Re", "03E8");
    SetEmul("Meas_Ia_nn_Im", "0000");
    ASSERT_TRUE(ReadOnce(w));
    EXPECT_EQ(Column(w->lv, 0).mid(0, 4), QStringList({"0.00", "0", "10.00", "0"}));
}

// Without the channel numbered 1 the pairs are still decoded afresh every pass.
TEST_F(KV61VS5TeleBraking, ComplexChannelsFollowTheRelayWithoutTheFirstChannel)
{
    fInfo->GetDevDBCon()->ExecSQL(QStringLiteral("DELETE FROM AnalogChannels WHERE Id = 1"));
    TKV61_VS5_TeleMeasurement* w = Tele();
    ASSERT_TRUE(ReadOnce(w));
    ASSERT_EQ(Column(w->lv, -1).value(2), "φIнн");
    EXPECT_EQ(Column(w->lv, 0).value(2), "90");
    SetEmul("Meas_Ia_nn_Re", "03E8");
    SetEmul("Meas_Ia_nn_Im", "0000");
    ASSERT_TRUE(ReadOnce(w));
    EXPECT_EQ(Column(w->lv, 0).value(2), "0");
}

TEST_F(KV61VS5TeleBraking, AnUpdateAsksTheDeviceObjectThenDrawsTheCurves)
{
    TScopedRecordingMessageBoxes boxes;
    TfrmBrakingChartVS5 w;
    w.Init(fInfo.get());
    w.resize(660, 540);
    w.show();
    int draws = 0;
    auto handler = w.DBLetter->OnReadAllRegs;
    w.DBLetter->OnReadAllRegs = [&](TMBLetter* S) {
        handler(S);
        ++draws;
    };
    w.KVUpdate();
    ASSERT_TRUE(SpinUntil([&] { return draws > 0; }, 3000));
    EXPECT_EQ(w.TrGroup(), 0);
    ExpectPoints(Pts(w.sMain), {{0, 0.3}, {1, 0.3}, {5, 2.3}, {5.94, 2.3}}, "sMain");
    // Only the operate curve at first; ticking "ДН сраб." in the legend shows the DN line, a second
    // tick hides it again.
    EXPECT_TRUE(w.sMain->isVisible());
    for (QAbstractSeries* s : w.Cht->chart()->series())
        if (s != w.sMain) EXPECT_FALSE(s->isVisible()) << s->name().toStdString();
    const QList<QLegendMarker*> dn = w.Cht->chart()->legend()->markers(w.sDN);
    ASSERT_EQ(dn.size(), 1);
    EXPECT_EQ(dn[0]->label(), "ДН сраб.");
    emit dn[0]->clicked();
    EXPECT_TRUE(w.sDN->isVisible());
    ExpectPoints(Pts(w.sDN), {{0, 6}, {5.94, 6}}, "sDN");
    emit dn[0]->clicked();
    EXPECT_FALSE(w.sDN->isVisible());
    // Group 0: Ita = 5.00 x 1 x 400 + 0 = 2000, the X axis grows past it.
    ASSERT_EQ(w.sPointA->count(), 1);
    EXPECT_NEAR(w.sPointA->at(0).x(), 2000, 1e-6);
    EXPECT_NEAR(w.sPointA->at(0).y(), 0.5, 1e-9);
    EXPECT_NEAR(w.AxisX->max(), 2200, 1e-6);
    EXPECT_TRUE(w.lbl->text().startsWith("Ita = 2000.00 A\nIda = 0.50 A\n\n")) << w.lbl->text().toStdString();
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    w.sDN->setVisible(true);
    w.sPointA->setVisible(true);
    const QImage shot = w.grab().toImage();
    EXPECT_FALSE(shot.isNull());
    shot.save(VORNA_BUILD_DIR "/artefacts/vs5-braking-package.png");

    // Group 2 active: its settings and its own end of slope.
    SetEmul("INFO_UstInfo", "0002");
    SetEmul("UST_GRP02_ToAI_DT_Idt0", "0032");
    SetEmul("DT1_2_It_tormoz", "0190");
    const int before = draws;
    w.KVUpdate();
    ASSERT_TRUE(SpinUntil([&] { return draws > before; }, 3000));
    ExpectPoints(Pts(w.sMain), {{0, 0.5}, {1, 0.5}, {4, 2.0}, {4.752, 2.0}}, "sMain group 2");
    for (const TMessageBoxRequest& r : boxes.Requests())
        ADD_FAILURE() << "message: " << r.Text.toStdString();
}

// What one channel shows when its row or its ratio does not allow a primary value.
TEST_F(KV61VS5TeleBraking, AChannelWithoutAPrimaryValueStillShowsItsSecondary)
{
    struct Case
    {
        const char* What;
        const char* Sql;     // on the copy before the window is made
        const char* EmulReg; // emulated register emptied
        const char* Channel;
        QStringList Primary, Secondary;
    };
    const Case cases[] = {
        {"ratio register without value", "", "CONFIG_KTT_vn", "Ia вн", {"-", "А"}, {"5.00", "А"}},
        {"divisor 0",
         "UPDATE AnalogChannels SET KUnit = 0 WHERE Id = 6",
         "",
         "Ib вн",
         {"-", "А"},
         {"2.50", "А"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TScopedRecordingMessageBoxes boxes;
        if (*c.Sql) fInfo->GetDevDBCon()->ExecSQL(QString::fromUtf8(c.Sql));
        if (*c.EmulReg) SetEmul(QString::fromUtf8(c.EmulReg), "");
        TKV61_VS5_TeleMeasurement* w = Tele();
        ASSERT_TRUE(ReadOnce(w));
        EXPECT_EQ(Row(w->lv, QString::fromUtf8(c.Channel)), c.Primary);
        // The other channels are not held up by it.
        EXPECT_EQ(Row(w->lv, "3I0 расч.").value(0), "100.00");
        w->actSecondExecute();
        EXPECT_EQ(Row(w->lv, QString::fromUtf8(c.Channel)), c.Secondary);
        EXPECT_TRUE(boxes.Requests().empty());
        fWindows.clear();
        if (*c.EmulReg) SetEmul(QString::fromUtf8(c.EmulReg), "0190");
        fInfo->GetDevDBCon()->ExecSQL(QStringLiteral("UPDATE AnalogChannels SET KUnit = 10 WHERE Id = 6"));
    }
}

// Ctrl and the right button on the tool bar open the hidden menu; its "Show Raw Values" lists each
// channel register's bytes, and "N/A" for the computed channels.
TEST_F(KV61VS5TeleBraking, TheHiddenMenuShowsTheRawValuesOfARead)
{
    TKV61_VS5_TeleMeasurement* w = Tele();
    ASSERT_TRUE(ReadOnce(w));
    QWidget* bar = w->btnView->parentWidget();
    ASSERT_NE(bar, nullptr);
    QMouseEvent plain(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &plain);
    QMenu* menu = w->pmHidden->Items()->SubMenu();
    EXPECT_FALSE(menu->isVisible());
    QMouseEvent withCtrl(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::RightButton,
                         Qt::NoButton, Qt::ControlModifier);
    QCoreApplication::sendEvent(bar, &withCtrl);
    EXPECT_TRUE(menu->isVisible());
    menu->hide();

    w->mniShowRawValues->Click();
    auto* raw = w->RawValuesWindow();
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->Caption(), "MeasRawValues: KV61-VS5");
    ASSERT_TRUE(ReadOnce(w));
    const QStringList lines = Lines(raw->meValues->Lines());
    EXPECT_TRUE(lines.contains("Meas_Ia_vn=$01F4")) << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains("#I_vn=N/A")) << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains("#F_nn=N/A")) << lines.join('|').toStdString();
    SetEmul("Meas_Ia_vn", "0200");
    ASSERT_TRUE(ReadOnce(w));
    EXPECT_TRUE(Lines(raw->meValues->Lines()).contains("Meas_Ia_vn=$0200"));
    raw->close();
    EXPECT_FALSE(w->mniShowRawValues->Checked());
}

// Hidden in the dialog: the row goes at once, and the next program start on the same data folder lists
// the channel hidden still; only the data folder's copy of the model database is written.
TEST_F(KV61VS5TeleBraking, AChannelHiddenInTheDialogStaysHiddenAfterARestart)
{
    TKV61_VS5_TeleMeasurement* w = Tele();
    ASSERT_TRUE(ReadOnce(w));
    bool ran = false;
    QTimer::singleShot(0, [&] {
        TfrmVS5_TeleMeaseView* d = w->ViewDialog();
        ASSERT_NE(d, nullptr);
        ran = true;
        const int ib = Lines(d->lstLeft->Items()).indexOf("Ib вн");
        ASSERT_GE(ib, 0) << Lines(d->lstLeft->Items()).join('|').toStdString();
        d->lstLeft->SetSelected(ib, true);
        d->btnRightClick();
        EXPECT_EQ(Row(w->lv, "Ib вн").value(0), "no row Ib вн");
        d->btnClose->Click();
    });
    w->actViewExecute();
    ASSERT_TRUE(ran);
    const QStringList shown = Column(w->lv, -1);
    EXPECT_EQ(shown, QStringList({"Iвн", "φIвн", "Iнн", "φIнн", "Ia вн", "3I0 расч.", "Pвн"}));

    Restart();
    TKV61_VS5_TeleMeasurement* again = Tele();
    ASSERT_TRUE(ReadOnce(again));
    EXPECT_EQ(Column(again->lv, -1), shown);
    EXPECT_EQ(Column(again->lv, 0).value(4), "2000.0");
    ASSERT_FALSE(Copy().isEmpty());
    EXPECT_EQ(Visible(Copy(), 6), 0);
    EXPECT_EQ(Visible(Model(), 6), 1);
}

// Over a line: at its turn the window reads its registers as blocks of adjacent addresses, in address
// order, and shows the relay's values.
TEST_F(KV61VS5TeleBraking, OnTheLineTheListReadsBlocksOfAdjacentRegisters)
{
    const QString why = TPtyModbusSlave::RelaySimUnavailable();
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();
    QTemporaryDir sim;
    const QString db = sim.filePath("relay.db");
    ASSERT_TRUE(QFile::copy(Model(), db));
    QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
    {
        // The relay's currents differ from the emulated ones.
        TSQLiteConnection c;
        c.Open(db, TSQLiteConnection::TOpenMode::ReadWrite);
        c.ExecScript("UPDATE RegData SET EmulData = X'0200' WHERE RegName = 'Meas_Ia_vn';"
                     "UPDATE RegData SET EmulData = X'07D0' WHERE RegName = 'Meas_Ia_nn_Im';");
    }
    TPtyModbusSlave line;
    auto options = TPtyModbusSlave::RelaySimOptions({db}, {}, sim.path());
    options.SlaveAddress = 5;
    ASSERT_TRUE(line.Start(options)) << line.Error().toStdString();
    TMBRTUConnection rtu;
    rtu.SetComSettings(TComSet{line.MasterPath(), br115200, psNone, db8, sb1, 3, 400});
    rtu.Open();
    TMBConnection connection;
    connection.SetRTU(&rtu);
    fInfo->SetEmul(false);
    fInfo->Client->SetConnection(&connection);
    fInfo->SetAdres(5);
    TKV61_VS5_TeleMeasurement* w = Tele();
    const qsizetype before = line.RelaySimRequests().size();
    ASSERT_TRUE(ReadOnce(w)) << line.RelaySimLog().join('\n').toStdString();
    const QStringList frames = TPtyModbusSlave::WithoutRetries(line.RelaySimRequests().mid(before));
    // The ratio, the currents, 3I0 and Ida, and the four words of the complex pairs.
    EXPECT_EQ(frames,
              QStringList({"05 03 01 00 00 01 84 72", "05 03 04 10 00 02 C5 7A", "05 03 04 17 00 01 34 BA",
                           "05 03 04 1A 00 01 A5 79", "05 03 04 20 00 04 45 77"}))
        << frames.join('|').toStdString();
    EXPECT_EQ(Column(w->lv, 0),
              QStringList({"10.00", "0", "20.00", "90", "2048.0", "100.00", "100.00", "-"}));
    w->hide();
    fWindows.clear();
    fInfo->Client->SetConnection(nullptr);
    rtu.Close();
    line.Stop();
}

// The operating points follow the connection group: none while it is unknown and none for groups 1 and
// 2, whose braking currents would be wrong; the curves are drawn in every case.
TEST_F(KV61VS5TeleBraking, OperatingPointsOnlyForTheStarStarGroup)
{
    TScopedRecordingMessageBoxes boxes;
    SetEmul("CONFIG_KTT_vn", "0064");
    SetEmul("Meas_Ia_vn", "0032");
    SetEmul("Meas_Ia_nn", "0019");
    SetEmul("Meas_Ib_vn", "0000");
    const qsizetype handlers = fInfo->OnLetterReadAllRegs.size();
    int draws = 0;
    auto w = Braking(draws);
    EXPECT_EQ(fInfo->OnLetterReadAllRegs.size(), handlers + 1);
    CutAfterRead("UST_ToAI_TCCGr", 0);
    ASSERT_TRUE(Update(*w, draws));
    EXPECT_EQ(w->TrGroup(), -1);
    ExpectPoints(Pts(w->sMain), {{0, 0.3}, {1, 0.3}, {5, 2.3}, {5.94, 2.3}}, "sMain, group unknown");
    EXPECT_EQ(w->sPointA->count(), 0);
    EXPECT_TRUE(w->lbl->text().startsWith("Ita = - A\n")) << w->lbl->text().toStdString();

    struct Case
    {
        const char* Group;
        int Points;
        const char* Label;
    };
    const Case cases[] = {
        {"0000", 1, "Ita = 100.00 A\nIda = 0.50 A\n\n"},
        {"0001", 0, "Ita = - A\n"},
        {"0000", 1, "Ita = 100.00 A\n"},
        {"0002", 0, "Ita = - A\n"},
    };
    Uncut();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Group);
        SetEmul("UST_ToAI_TCCGr", c.Group);
        ASSERT_TRUE(Update(*w, draws));
        EXPECT_EQ(w->TrGroup(), QByteArray(c.Group).toInt(nullptr, 16));
        EXPECT_EQ(Pts(w->sMain).size(), 4);
        EXPECT_EQ(w->sPointA->count(), c.Points);
        EXPECT_EQ(w->sPointC->count(), c.Points);
        EXPECT_TRUE(w->lbl->text().startsWith(QString::fromUtf8(c.Label))) << w->lbl->text().toStdString();
        if (c.Points) {
            // Ita = 0.50 x 1 x 100 + 0.25 x 1 x 200; the X axis grows to 1.1 x Ita.
            EXPECT_NEAR(w->sPointA->at(0).x(), 100, 1e-6);
            EXPECT_NEAR(w->sPointA->at(0).y(), 0.5, 1e-9);
            EXPECT_NEAR(w->AxisX->max(), 110, 1e-6);
        } else {
            EXPECT_NEAR(w->AxisX->max(), 6, 1e-9);
        }
    }
    // Closed, the window leaves the device object's handlers: its next read reaches no freed window.
    w.reset();
    EXPECT_EQ(fInfo->OnLetterReadAllRegs.size(), handlers);
    bool read = false;
    const TNotifyEvent done([&read](QObject*) { read = true; });
    fInfo->OnLetterReadAllRegs.append(done);
    fInfo->GetUstTrGroupInfo();
    EXPECT_TRUE(SpinUntil([&] { return read; }, 3000));
    fInfo->OnLetterReadAllRegs.removeAll(done);
    for (const TMessageBoxRequest& r : boxes.Requests())
        ADD_FAILURE() << "message: " << r.Text.toStdString();
}

// A setting the model database lacks stops the drawing with the register group's error; what was drawn
// stays. A short setting-group reply reads nothing.
TEST_F(KV61VS5TeleBraking, AMissingSettingOrAShortGroupReplyLeavesTheCurvesDrawn)
{
    QStringList errors;
    auto previous = SetApplicationExceptionHandler([&](const Exception& e) { errors << e.Message(); });
    fInfo->GetDevDBCon()->ExecSQL(
        QStringLiteral("DELETE FROM RegData WHERE RegName = 'UST_GRP01_ToAI_DT_Kt'"));
    fInfo->GetDevDBCon()->ExecSQL(
        QStringLiteral("DELETE FROM AddressMap WHERE Name = 'UST_GRP01_ToAI_DT_Kt'"));
    SetEmul("INFO_UstInfo", "0002");
    SetEmul("UST_GRP02_ToAI_DT_Idt0", "0032");
    int draws = 0;
    auto w = Braking(draws);
    ASSERT_TRUE(Update(*w, draws)) << errors.join('\n').toStdString();
    const QList<QPointF> group2 = {{0, 0.5}, {1, 0.5}, {5, 2.5}, {5.94, 2.5}};
    ExpectPoints(Pts(w->sMain), group2, "sMain group 2");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

    SetEmul("INFO_UstInfo", "0001");
    ASSERT_TRUE(Update(*w, draws)) << errors.join('\n').toStdString();
    EXPECT_EQ(errors, QStringList({"Reg: 'UST_GRP01_ToAI_DT_Kt'  - not in reg list"}));
    ExpectPoints(Pts(w->sMain), group2, "sMain after the failed read");

    // One byte of setting-group information: the window's registers are not read.
    errors.clear();
    SetEmul("INFO_UstInfo", "0002");
    CutAfterRead("INFO_UstInfo", 1);
    const int before = draws;
    w->KVUpdate();
    ASSERT_TRUE(SpinUntil([&] { return !w->WaitInfo(); }, 3000));
    SpinUntil([] { return false; }, 200);
    EXPECT_EQ(draws, before);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    ExpectPoints(Pts(w->sMain), group2, "sMain after the short reply");
    Uncut();
    SetApplicationExceptionHandler(previous);
}
