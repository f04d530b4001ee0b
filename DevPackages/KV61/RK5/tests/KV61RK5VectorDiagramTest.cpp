// The KV61-RK5 phasor dial, the vector diagram over the emulated relay and the measurement work area that
// holds the eight windows and starts the queue's turns.
#include "RK5StagePageFixture.h"

#include "AdvTreeView.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "StdCtrls.h"
#include "uDM.h"
#include "uFormDateTime.h"
#include "uKV61RK5_frmChart.h"
#include "uKV61RK5_frmMeasurement.h"
#include "uKV61RK5_frmRoundChart.h"
#include "uKV61_RK5_TeleMeasurement.h"
#include "Measurement/uKV61_RK5_StatusQueue.h"
#include "uMDIWorkArea.h"
#include "uStatusQueue.h"

#include <QDateTime>
#include <iostream>
#include "TMBRegs.h"
#include "uMBLetters.h"

namespace {

TAdvTreeViewNode* Node(TKV61RK5_frmChart& C, const QString& Text)
{
    return C.NodeByText(Text);
}

// Counts both series together, so eight means the full set of five currents and three voltages.
int Arrows(const TRoundChart& C)
{
    return int(C.Series(u'U')->Points.size() + C.Series(u'I')->Points.size());
}

} // namespace

// Gives each test an English relay info and a fresh global RK5_Queue. Base SetUp runs before
// StartInfo and the queue, and TearDown goes the other way: the queue is destroyed before the base
// fixture takes down what it built.
class KV61RK5Vector : public RK5StagePageFixture
{
protected:
    void SetUp() override
    {
        RK5StagePageFixture::SetUp();
        StartInfo(QStringLiteral("En"));
        CreateRK5_Queue();
        EnableAutoUpdate(0);
    }
    void TearDown() override
    {
        DestroyRK5_Queue();
        EnableAutoUpdate(0);
        RK5StagePageFixture::TearDown();
    }
    // Reads the emulated bytes straight from RegData rather than through a page, so a test sees
    // what a write really stored. SQL hex() gives upper-case digits without spaces: the bytes 05
    // and 1E come back as "051E".
    QString EmulHex(const char* Reg) const
    {
        return fInfo->GetDevDBCon()
            ->ExecSQLScalar(QStringLiteral("SELECT hex(EmulData) FROM RegData WHERE RegName = '%1'").arg(Reg))
            .toString();
    }
};

TEST_F(KV61RK5Vector, PhasorDialScalesEachKindAndLabelsItsAxes)
{
    TfrmRoundChartRK5 c;
    // The requested maximum is rounded up: 0.04 to the next tenth, 0.1, but 12.2 to the next whole
    // number, 13, while an exact 13 stays. The axes reach 5 % further, so 13 gives 13.65, and the
    // label shows the rounded maximum.
    const struct
    {
        double Set, Max, Axis;
        const char* Label;
    } steps[] = {{0.04, 0.1, 0.105, "I max = 0.1 A"}, {0.46, 0.5, 0.525, "I max = 0.5 A"},
                 {12.2, 13, 13.65, "I max = 13.0 A"}, {13, 13, 13.65, "I max = 13.0 A"}};
    for (const auto& s : steps) {
        c.SetMaxIRoundValue(s.Set);
        EXPECT_DOUBLE_EQ(c.MaxIRoundValue(), s.Max) << s.Set;
        EXPECT_NEAR(c.Axis("ILeft")->Maximum, s.Axis, 1e-9) << s.Set;
        EXPECT_NEAR(c.Axis("IBottom")->Minimum, -s.Axis, 1e-9) << s.Set;
        EXPECT_EQ(c.lblIMax->Caption(), s.Label);
    }
    try {
        c.SetMaxIRoundValue(-1);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "The maximum must be above 0");
    }
    // The voltage maximum accepts the -1 that the current maximum has just refused. The next
    // voltage then sets the scale, from -1 to 58 for 57.7.
    c.SetMaxURoundValue(-1);
    EXPECT_DOUBLE_EQ(c.MaxURoundValue(), -1);
    c.AddUArrow("Ua", clRed);
    c.AddIArrow("Ua", clBlue); // a caption of either series adds nothing
    EXPECT_EQ(Arrows(c), 1);
    EXPECT_TRUE(c.NewUValue("Ua", 57.7, 120));
    // Polar to Cartesian: 57.7 at 120 degrees gives x = 57.7 * cos 120 = -28.85 and y = 57.7 * sin
    // 120 = 49.97.
    EXPECT_NEAR(c.sUArrow.Points[0].X1, -28.85, 0.005);
    EXPECT_NEAR(c.sUArrow.Points[0].Y1, 49.97, 0.005);
    EXPECT_DOUBLE_EQ(c.MaxURoundValue(), 58);
    EXPECT_FALSE(c.NewUValue("Ux", 1, 0));
    // After the reset a smaller value may set the scale again: 10 becomes the maximum although 58
    // stood there before.
    c.ResetMaxUValue();
    c.NewUValue("Ua", 10, 0);
    EXPECT_DOUBLE_EQ(c.MaxURoundValue(), 10);
    c.AddIArrow("Ia", clBlue);
    c.SetMaxIRoundValue(1);
    // A current of 5 is beyond the maximum of 1 just set, so the dial raises it to 5.
    c.NewBetwenIValue(0, 0, 5, 0, "Ia");
    EXPECT_DOUBLE_EQ(c.MaxIRoundValue(), 5);
    // The labels give the angle at each axis end: 0 on the right, 90 at the top, so angles grow
    // counter-clockwise.
    const TRoundChartRules& r = c.Rules();
    EXPECT_EQ(QStringList({r.LeftMaxLabel, r.LeftMinLabel, r.BottomMaxLabel, r.BottomMinLabel}),
              QStringList({"90", "-90", "0", "180"}));
    // The chart stays square and centred: the shorter side 200 less 6 gives 194, leaving (300 -
    // 194) / 2 = 53 at the left and (200 - 194) / 2 = 3 at the top.
    c.SetBounds(0, 0, 300, 200);
    EXPECT_EQ(c.cht->Width(), 194);
    EXPECT_EQ(c.cht->Height(), 194);
    EXPECT_EQ(c.cht->Left(), 53);
    EXPECT_EQ(c.cht->Top(), 3);
    c.SetMaxIRoundValue(20);
    // Length and angle are worked back from the point (-10, 20), an arrow up and to the left. Its
    // label must stand 15 pixels further out on both axes; a smaller y is higher on the screen.
    c.NewBetwenIValue(0, 0, std::hypot(10, 20), qRadiansToDegrees(std::atan2(20, -10)), "Ia");
    const QPointF head = c.HeadPoint(c.sIArrow, 0), label = c.LabelPoint(c.sIArrow, 0);
    EXPECT_NEAR(label.x(), head.x() - 15, 1e-6);
    EXPECT_NEAR(label.y(), head.y() - 15, 1e-6);
}

TEST_F(KV61RK5Vector, DiagramShowsTheModelsQuantitiesAndFollowsTheTree)
{
    TfrmChart chart;
    chart.SetInfo(fInfo.get());
    chart.Init(fInfo->Client, fInfo->GetMBTypeInfo(), fInfo->GetDevDBCon());
    RK5_Queue->AddStatusObject(&chart);
    EXPECT_EQ(chart.tree->Column(0)->Text(), "Channel");
    EXPECT_EQ(chart.tree->Column(1)->Text(), "Value");
    TRoundChart& dial = *chart.frmRoundChart;
    EXPECT_EQ(dial.Series(u'I')->Points.size(), 5u);
    EXPECT_EQ(dial.Series(u'U')->Points.size(), 3u);
    // The chart is not shown yet, so isVisible would be false for every child. isVisibleTo tells
    // whether the button would appear once the chart does.
    EXPECT_FALSE(chart.frmRoundChart->btnResetU->isVisibleTo(&chart));
    ASSERT_TRUE(Node(chart, "3I0 meas.") && Node(chart, "3I0 calc."));
    // TColor keeps red in the low byte, then green, then blue, so this is red 0, green 128, blue
    // 64.
    EXPECT_EQ(KV61::TKV61_frmChart::InfoOf(Node(chart, "Ib"))->ChanelColor, TColor(0 | 128 << 8 | 64 << 16));
    EXPECT_TRUE(Node(chart, "I")->Checked(0) && Node(chart, "U")->Checked(0));

    int reads = 0;
    // The chart's own handler is kept and called before the count rises, so once reads has moved
    // the tree already holds the new values.
    auto handler = chart.DM->DBLetter->OnReadAllRegs;
    chart.DM->DBLetter->OnReadAllRegs = [&, handler](TMBLetter* S) {
        handler(S);
        ++reads;
    };
    chart.resize(669, 445);
    chart.show();
    ASSERT_TRUE(SpinUntil([&] { return reads > 0; }, 3000));
    // A value reads as magnitude, "<" and angle. The measured 3I0 has a magnitude but no angle, so
    // a dash takes the angle's place.
    const struct
    {
        const char* Node;
        const char* Text;
    } values[] = {{"Ua", "57.70 < 120"}, {"Ub", "57.70 < 0"}, {"Uc", "57.70 < -120"}, {"Ia", "1.50 < 0"},
                  {"3I0 meas.", "1.50 < -"}};
    for (const auto& v : values)
        EXPECT_EQ(Node(chart, v.Node)->Text(1), v.Text) << v.Node;
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    chart.grab().save(VORNA_BUILD_DIR "/artefacts/rk5-vector.png");
    // The raw word FF00 stands for no value here: after the next read the magnitude also turns
    // into a dash.
    SetEmul("Meas_3I0_meas", "FF00");
    chart.KVUpdate();
    ASSERT_TRUE(SpinUntil([&] { return reads > 1; }, 3000));
    EXPECT_EQ(Node(chart, "3I0 meas.")->Text(1), "- < -");

    // Clicks on the tree, as the tree reports them.
    Node(chart, "I")->SetChecked(0, false);
    chart.tree->OnNodeCheckChanged(Node(chart, "I"), 0, false);
    // Unchecking the parent removes all five current arrows and puts the current maximum back to
    // -1.
    EXPECT_EQ(dial.Series(u'I')->Points.size(), 0u);
    EXPECT_DOUBLE_EQ(dial.MaxRoundValue(u'I'), -1);
    Node(chart, "Ia")->SetChecked(0, true);
    chart.tree->OnNodeCheckChanged(Node(chart, "Ia"), 0, true);
    // Checking one child checks its parent again but brings back just that child's arrow; the
    // siblings stay off and Ib shows a dash.
    EXPECT_TRUE(Node(chart, "I")->Checked(0));
    ASSERT_EQ(dial.Series(u'I')->Points.size(), 1u);
    EXPECT_EQ(dial.Series(u'I')->Points[0].Caption, "Ia");
    EXPECT_EQ(Node(chart, "Ib")->Text(1), "-");
    QMetaObject::invokeMethod(&chart, "mniN4Click");
    EXPECT_EQ(Arrows(dial), 8);
    QMetaObject::invokeMethod(&chart, "mniN5Click");
    EXPECT_EQ(Arrows(dial), 0);
    // The previous call removed every arrow, so they are brought back first; otherwise Ub would
    // have no point to recolour.
    QMetaObject::invokeMethod(&chart, "mniN4Click");
    chart.ColorRunner = [](TColor& C) {
        C = TColor(10 | 20 << 8 | 30 << 16);
        return true;
    };
    chart.NodeDblClick(Node(chart, "Ub"));
    const int ub = dial.Series(u'U')->IndexOf("Ub");
    // Must hold before the index is cast to size_t, where a negative result would become a huge
    // subscript.
    ASSERT_GE(ub, 0);
    EXPECT_EQ(dial.Series(u'U')->Points[size_t(ub)].Color, TColor(10 | 20 << 8 | 30 << 16));

    // A quantity over a register the data module lacks, and one under a missing parent.
    const auto raises = [&](const QString& Parent, const QString& Reg, const QString& Text) {
        try {
            chart.AddChildeChanel("X", Parent, Reg, "Meas_IaUbc", clRed, KV61::ctI);
            ADD_FAILURE() << Text.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), Text);
        }
    };
    raises("I", "Meas_Nope", "Register Meas_Nope is not in the group");
    raises("Nope", "Meas_Ia", "No parent node Nope");
    chart.hide();
}

TEST_F(KV61RK5Vector, WorkAreaCreatesItsWindowsAndRegistersTheRefreshingOnes)
{
    auto first = std::make_unique<TfrmMeasurementRK5>();
    first->Init(fInfo.get());
    QStringList names;
    for (QWidget* w : first->Windows())
        names << w->objectName();
    EXPECT_EQ(names.mid(0, 4), QStringList({"frmTeleMeasurement", "frmDIStatus", "frmKLStatus", "frmVDStatus"}));
    EXPECT_EQ(names[6], "frmProtectStatus");
    first->resize(900, 600);
    first->show();
    first->KVActive();
    int buttons = 0;
    first->frmMDIWithBtn->EnumChildForms([&](TForm*) { ++buttons; });
    // Eight windows get a button but seven are registered with the queue: frmTURK5 is the one left
    // out.
    EXPECT_EQ(buttons, 8);
    EXPECT_EQ(RK5_Queue->RegisteredCount(), 7);
    EXPECT_FALSE(RK5_Queue->IsStatusObject(first->frmTURK5));
    // The clock of the emulated relay.
    std::cerr << "clock visible " << first->frmDateTimeRK5->isVisible() << " regs " << first->frmDateTimeRK5->DBLetter->Regs()->Count() << " client " << (first->frmDateTimeRK5->DBLetter->Client() != nullptr) << std::endl;
    ASSERT_TRUE(SpinUntil([&] { return first->frmDateTimeRK5->DevDate.isValid(); }, 3000));
    EXPECT_EQ(first->frmDateTimeRK5->DevDate, QDateTime(QDate(2025, 3, 5), QTime(14, 7, 9)));

    // Writing the clock hands the eight bytes to one write of the first clock register.
    first->frmDateTimeRK5->FillFields(QDateTime(QDate(2031, 12, 24), QTime(10, 5, 30)));
    // Cleared before the write, so a valid date later can come only from a new read after it.
    first->frmDateTimeRK5->DevDate = QDateTime();
    first->OnDateTimeWrite();
    // Each register packs two bytes, high byte first: 5 min 30 s is 051E, year 31 and month 12 are
    // 1F0C, day 24 and hour 10 are 180A.
    ASSERT_TRUE(SpinUntil([&] { return EmulHex("Meas_DateTime_MinSec") == "051E"; }, 3000));
    EXPECT_EQ(EmulHex("Meas_DateTime_YearMonth"), "1F0C");
    EXPECT_EQ(EmulHex("Meas_DateTime_DayHour"), "180A");
    EXPECT_EQ(EmulHex("Meas_DateTime_Milisec"), "0000");
    ASSERT_TRUE(SpinUntil([&] { return first->frmDateTimeRK5->DevDate.isValid(); }, 3000));
    EXPECT_EQ(first->frmDateTimeRK5->DevDate.date(), QDate(2031, 12, 24));
    EXPECT_FALSE(RK5_Queue->AutoUpdatePaused());

    // A second RK5 window takes the queue; the first, back in front, registers its windows again.
    auto second = std::make_unique<TfrmMeasurementRK5>();
    second->Init(fInfo.get());
    second->show();
    second->KVActive();
    EXPECT_FALSE(RK5_Queue->IsStatusObject(first->frmTeleMeasurement));
    // Leaving and re-entering imitates the first window coming back to the front, which is when it
    // takes the queue again.
    first->KVDeActive();
    first->KVActive();
    EXPECT_TRUE(RK5_Queue->IsStatusObject(first->frmTeleMeasurement));
    EXPECT_EQ(RK5_Queue->RegisteredCount(), 7);
    // Destroying the window that had lost the queue must not remove the registrations of the one
    // now holding it.
    second.reset();
    EXPECT_TRUE(RK5_Queue->IsStatusObject(first->frmChart));
    first.reset();
    // The device object outlives the page: its later reads reach no freed page.
    fInfo->ReadAllRegs();
    // The condition is never true, so this just runs the event loop for 200 ms and lets late
    // replies arrive while the pages are gone.
    SpinUntil([] { return false; }, 200);
}
