// The KV61-VS5 telemeasurement list and braking characteristic over the emulated relay: the model's
// channels in primary and secondary units with the complex pairs, the curves of a set of settings, and
// the braking window's request through the device object.
#include "VS5PageFixture.h"

#include "ComCtrls.h"
#include "ListView.h"
#include "MessageBoxService.h"

#include <QComboBox>
#include "Measurement/uKV61_RK5_StatusQueue.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uKV61VS5_TeleMeasurement.h"
#include "uKV61VS5_frmBrakingChart.h"

#include <QChartView>
#include <QDir>
#include <QLabel>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

using namespace vs5test;

namespace {

QList<QPointF> Pts(const QXYSeries* S)
{
    return S->points();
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
    std::vector<std::unique_ptr<QWidget>> fWindows;
    int fReads = 0;
};

TEST_F(KV61VS5TeleBraking, TheListShowsTheModelsChannelsWithTheComplexPairs)
{
    TKV61_VS5_TeleMeasurement* w = Tele();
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
    EXPECT_TRUE(w.sMain->isVisible());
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
