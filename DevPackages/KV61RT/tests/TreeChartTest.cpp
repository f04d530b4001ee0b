// The vector diagram on the "RT-Demo" model in emulation: channels from the measurement table,
// values, check marks, colours and the stored choices.

#include "KV61RTTestSupport.h"
#include "KV61RTWindowFixture.h"

#include "AdvTreeView.h"
#include "Exception.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "KV61RT/uKV61RT_Tree_Chart.h"
#include "KV61RT/uKV61RT_frmRoundChart.h"

#include <cstring>
#include <memory>

namespace {

using KV61RT::TKV61RT_Tree_Chart;

class KV61RTTreeChart : public KV61RTWindowFixture
{
protected:
    void SetUp() override
    {
        KV61RTWindowFixture::SetUp();
        DevStorage("Meas\\LoadData", 1);
    }
    void TearDown() override
    {
        Chart.reset();
        KV61RTWindowFixture::TearDown();
    }
    TKV61RT_Tree_Chart* NewChart()
    {
        if (!Window) {
            EXPECT_TRUE(OpenWindow());
            EXPECT_TRUE(Window->Map()->LoadClusterFromDevDB("MapRamAIRx_vrIOAI_RX"));
        }
        Chart.reset();
        Chart = std::make_unique<TKV61RT_Tree_Chart>();
        EXPECT_TRUE(Chart->Init(Window->Map()));
        EXPECT_TRUE(Chart->LoadChannels(nullptr, {}));
        Chart->Show();
        return Chart.get();
    }
    TAdvTreeViewNode* Node(const QString& Text) const { return Chart->TreeNodeByText(Text); }
    QString Value(const QString& Text) const
    {
        return Node(Text) ? Node(Text)->Text(1) : QStringLiteral("<none>");
    }
    int Arrows() const
    {
        KV61RT::TfrmRoundChart* d = Chart->frmRoundChart;
        return int(d->sUArrow.Points.size() + d->sIArrow.Points.size() + d->sZArrow.Points.size());
    }
    void SetBytes(int Offset, const char* Hex)
    {
        KV61RT::TCluster* c = Window->Map()->FindCluster("MapRamAIRx_vrIOAI_RX");
        const QByteArray b = KV61RTBytes(Hex);
        std::memcpy(c->Data()->Bytes().data() + Offset, b.constData(), size_t(b.size()));
    }

    KV61RTDecimalScope Dot{u'.'};
    std::unique_ptr<TKV61RT_Tree_Chart> Chart;
};

TEST_F(KV61RTTreeChart, ChannelsPairMagnitudesWithAnglesByQuantity)
{
    TKV61RT_Tree_Chart* c = NewChart();
    ASSERT_EQ(c->tree->TopCount(), 2);
    EXPECT_EQ(c->tree->TopNode(0)->Text(0), "I");
    EXPECT_EQ(c->tree->TopNode(1)->Text(0), "U");
    ASSERT_EQ(c->tree->TopNode(1)->Count(), 2);
    EXPECT_EQ(c->tree->TopNode(1)->Child(0)->Text(0), "Ua");
    EXPECT_EQ(c->tree->TopNode(1)->Child(1)->Text(0), "Ub");
    EXPECT_EQ(c->tree->TopNode(0)->Child(0)->Text(0), "Ia");
    EXPECT_EQ(c->InfoOf(Node("Ua"))->ChanelColor, 52428);
    EXPECT_EQ(c->InfoOf(Node("Ub"))->ChanelColor, 4227072);
    EXPECT_EQ(Value("Ua"), "100.00 ∠ 0");
    EXPECT_EQ(Value("Ub"), "100.00 ∠ 240");
    EXPECT_EQ(Value("Ia"), "4.00 ∠ 330");
    EXPECT_EQ(Arrows(), 3);
    EXPECT_DOUBLE_EQ(c->frmRoundChart->MaxURoundValue(), 100);
    EXPECT_EQ(c->ItemCount(), 7);

    KV61RT::TChanelInfo* dummy = nullptr;
    try {
        c->AddChildChanel(dummy, "Q1", "Q", "Q_mag", "Q_ang", 0, KV61RT::ctU, true);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Tree parent node with name Q not exist");
    }
}

TEST_F(KV61RTTreeChart, ChecksAndUnreadAnglesDecideTheArrows)
{
    TKV61RT_Tree_Chart* c = NewChart();
    c->tree->ToggleCheck(Node("Ub"), 0);
    EXPECT_EQ(Value("Ub"), "-");
    EXPECT_FALSE(c->frmRoundChart->HasArrow("Ub"));
    EXPECT_FALSE(c->InfoOf(Node("Ub"))->Active);

    c->tree->ToggleCheck(Node("I"), 0); // the whole group off
    EXPECT_FALSE(Node("Ia")->Checked(0));
    EXPECT_FALSE(c->frmRoundChart->HasArrow("Ia"));
    c->tree->ToggleCheck(Node("Ia"), 0); // one channel on: its group too
    EXPECT_TRUE(Node("I")->Checked(0));
    EXPECT_TRUE(c->frmRoundChart->HasArrow("Ia"));

    SetBytes(2, "FF FF"); // Ua's angle never read
    c->LoadValues();
    EXPECT_EQ(Value("Ua"), "0.00 ∠ -");
    EXPECT_FALSE(c->frmRoundChart->HasArrow("Ua"));
}

TEST_F(KV61RTTreeChart, ColoursAndChecksAreStoredAndComeBack)
{
    TKV61RT_Tree_Chart* c = NewChart();
    c->ColorRunner = [](TColor& Color) {
        EXPECT_EQ(Color, 4227072);
        Color = 0x123456;
        return true;
    };
    c->NodeDblClick(Node("Ub"));
    EXPECT_EQ(c->frmRoundChart->sUArrow.Points[size_t(c->frmRoundChart->sUArrow.IndexOf("Ub"))].Color,
              0x123456);
    c->tree->ToggleCheck(Node("Ub"), 0);
    c->close();
    const QString colors = DevStored("Meas\\ChannelColors");
    const QString checks = DevStored("Meas\\ChannelChecks");
    EXPECT_TRUE(colors.contains("Meas_U_B=$123456")) << colors.toStdString();
    EXPECT_TRUE(checks.contains("Meas_U_B=0")) << checks.toStdString();
    EXPECT_TRUE(checks.contains("U=-1")) << checks.toStdString();

    c = NewChart();
    EXPECT_EQ(c->InfoOf(Node("Ub"))->ChanelColor, 0x123456);
    EXPECT_FALSE(Node("Ub")->Checked(0));
    EXPECT_TRUE(Node("Ua")->Checked(0));

    Window->Map()->GetDevDB()->SetStorageStrValue("Meas\\ChannelChecks", "U=x");
    auto bad = std::make_unique<TKV61RT_Tree_Chart>();
    ASSERT_TRUE(bad->Init(Window->Map()));
    EXPECT_THROW(bad->LoadChannels(nullptr, {}), Exception);
}

TEST_F(KV61RTTreeChart, PhasesDecideColourOrDropTheChannel)
{
    ExecFile(ModelDB(), "UPDATE MeasEthParams SET Phase = 'D' WHERE Link = 5;"
                        "UPDATE MeasEthParams SET Phase = 'AB' WHERE Link = 3;");
    TKV61RT_Tree_Chart* c = NewChart();
    EXPECT_EQ(Node("Ub"), nullptr);
    EXPECT_EQ(c->InfoOf(Node("Ia"))->ChanelColor, 33023);
}

} // namespace
