// Sample lines rebuilt from phasor records: amplitude and phase per period and channel, the phase
// continued across periods, interpolation towards the next period, the two line forms, and the page's
// decoding of the records of the test model.
#include "KV61TestModelFixture.h"

#include "KV61/KV61Forms/Osc/uOscilManager.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestInfo.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestOsc.h"

#include "Exception.h"
#include "MBRegTypeCollections.h"
#include "MBRegTypeItems.h"
#include "TMBTypeInfo.h"
#include "TStrings.h"

#include <QtMath>
#include <gtest/gtest.h>

namespace KV61OscSamplesTest_impl {

// One period's channel values as the relay sends them (high byte first), X then Y per channel.
TBytes Words(const QList<int>& Values)
{
    TBytes out;
    for (int v : Values)
        out.append(char((v >> 8) & 0xFF)).append(char(v & 0xFF));
    return out;
}

// Three periods of the scenario's record: 50.00 Hz, channel 1 X 0 Y 100, channel 2 X 3 Y 4.
void ThreePeriods(TOscilManager& M, TStringList& Lines)
{
    M.SetCount(3, true);
    M.SetBufferSize(2);
    M.SetCalcOptions(0xFFFF, 2, true);
    for (int i = 0; i < 3; ++i) {
        M.AddWordValuesFromArray(Words({0, 100, 3, 4}));
        Lines.AddIntObject(QStringLiteral("in%1").arg(i + 1), 0x8813); // 13 88 as it lies in memory
    }
}

TEST(KV61OscSamples, FourSamplesAPeriodOrOneLineAPeriod)
{
    TOscilManager m;
    TStringList lines;
    ThreePeriods(m, lines);
    ASSERT_TRUE(m.BuildOscilSamples(&lines, 4, 1000000, false));
    ASSERT_EQ(lines.Count(), 12);
    EXPECT_EQ(lines.Strings(0), "00000001, 0000000000,00000100,00000004,in1");
    EXPECT_EQ(lines.Strings(1), "00000002, 0000005000,00000000,00000003,in1");
    EXPECT_EQ(lines.Strings(2), "00000003, 0000010000,-00000100,-00000004,in1");
    EXPECT_EQ(lines.Strings(4), "00000005, 0000020000,00000100,00000004,in2");
    EXPECT_EQ(lines.Strings(11), "00000012, 0000055000,00000000,-00000003,in3");

    TOscilManager amp;
    TStringList ampLines;
    ThreePeriods(amp, ampLines);
    ASSERT_TRUE(amp.BuildOscilSamples(&ampLines, 4, 1000000, true));
    ASSERT_EQ(ampLines.Count(), 3);
    EXPECT_EQ(ampLines.Strings(0), "00000001, 0000000000,00000100,00000090,00000005,00000053,in1");
    EXPECT_EQ(ampLines.Strings(1), "00000002, 0000020000,00000100,00000090,00000005,00000053,in2");

    // Lines that are not one a period stay as they were.
    TOscilManager other;
    TStringList two;
    ThreePeriods(other, two);
    two.Delete(2);
    EXPECT_FALSE(other.BuildOscilSamples(&two, 4, 1000000, false));
    EXPECT_EQ(two.Count(), 2);
    EXPECT_EQ(two.Strings(1), "in2");
}

TEST(KV61OscSamples, PhaseContinuesAcrossPiAndInterpolatesTowardsTheNextPeriod)
{
    TOscilManager m;
    m.SetCount(3, true);
    m.SetBufferSize(2);
    m.SetCalcOptions(0xFFFF, 2, true);
    m.SetSampleCount(4);
    // Channel 1 just below +pi, then just above -pi (a rise through pi), then on; channel 2 grows.
    const int minus990 = 0x10000 - 990;
    m.AddWordValuesFromArray(Words({minus990, 140, 100, 0}));
    m.AddWordValuesFromArray(Words({minus990, 0x10000 - 140, 200, 0}));
    m.AddWordValuesFromArray(Words({minus990, 0x10000 - 140, 300, 0}));
    m.ConvertRecToAmp();
    const double h0 = m.Item(0, 0).H, h1 = m.Item(1, 0).H;
    ASSERT_GT(h0, 3.0);
    ASSERT_LT(h1, -3.0);
    EXPECT_DOUBLE_EQ(m.Item(1, 0).C, h1 + 2 * M_PI);
    EXPECT_GT(m.Item(1, 0).C, M_PI);

    TOscilAmp a;
    ASSERT_TRUE(m.GetOscilAmp(0, 1, 2, a));
    EXPECT_DOUBLE_EQ(a.A, 150); // half way to the next period
    ASSERT_TRUE(m.GetOscilAmp(2, 1, 2, a));
    EXPECT_DOUBLE_EQ(a.A, 300); // the last period has none after it
    struct Out
    {
        int line, index, sample;
    };
    for (const Out& o : {Out{0, 0, 4}, Out{0, 2, 0}, Out{3, 0, 0}})
        EXPECT_FALSE(m.GetOscilAmp(o.line, o.index, o.sample, a)) << o.line << o.index << o.sample;

    // Ranging with byte swap: the step is 65 535, so 80 00 is -32 767 and FF FF is 0.
    TOscilManager r;
    r.SetCount(2, true);
    r.SetBufferSize(1);
    r.SetCalcOptions(0xFFFF, 2, true);
    r.AddWordValuesFromArray(Words({0x8000, 0}));
    r.AddWordValuesFromArray(Words({0xFFFF, 0}));
    r.AddWordValuesFromArray(Words({1, 0})); // beyond the count: ignored
    EXPECT_DOUBLE_EQ(r.Item(0, 0).A, 32767);
    EXPECT_DOUBLE_EQ(r.Item(0, 0).H, M_PI);
    EXPECT_DOUBLE_EQ(r.Item(1, 0).A, 0);
}

class TOscTest_DevInfo : public TKV61Common_DevInfo
{
public:
    using TKV61Common_DevInfo::TKV61Common_DevInfo;
    QObject* CreateDevInfo(std::uint8_t) override
    {
        auto* info = new TKV61Test_Info;
        info->SetEmul(Emul());
        info->AssignModBusMap(ModBusMap);
        return info;
    }
    QWidget* CreateDevForm(QObject*, QObject*) override { return nullptr; }
};

class KV61OscRecords : public KV61TestModelFixture
{
protected:
    void SetUp() override
    {
        FormsOnKVLib::SetUp();
        StartOnTheTestModel(QStringLiteral("Ru"));
        if (HasFatalFailure()) return;
        Info = MakeEmulatedInfo<TOscTest_DevInfo, TKV61Test_Info>();
        ASSERT_NE(Info, nullptr);
        Info->LoadStructurType(QStringLiteral("OscilData"));
    }
    void TearDown() override
    {
        Info.reset();
        fMap.reset();
        KV61::DestroyKV61_Lib();
        SetDeviceID(0);
        FormsOnKVLib::TearDown();
    }
    std::unique_ptr<TKV61Test_Info> Info;
};

// The page decodes each record by the model's "OscilData" from "DI" on; a record without a frequency is
// no period; the package's lines follow.
TEST_F(KV61OscRecords, RecordsOfTheModelBecomeSampleLines)
{
    TfrmKV61Test_Osc page(nullptr);
    page.Init(Info.get());
    page.Manager()->SetCount(3, true);
    page.Manager()->SetBufferSize(2);
    page.Manager()->SetCalcOptions(0xFFFF, 2, true);
    const TBytes record = QByteArray::fromHex("1388000000640003000402");
    const TBytes silent = QByteArray::fromHex("0000000000640003000402");
    for (int i = 1; i <= 3; ++i) {
        page.OscFuncGetOscilData(&page, 1, std::uint16_t(i), record);
        if (i == 2) page.OscFuncGetOscilData(&page, 1, 2, silent);
    }
    ASSERT_EQ(page.DataLines()->Count(), 3);
    EXPECT_EQ(page.DataLines()->Strings(0), "0,1,0,0,0,0,0,0");
    ASSERT_TRUE(page.BuildOscilSamples(page.DataLines(), 4, 1000000, false));
    ASSERT_EQ(page.DataLines()->Count(), 12);
    EXPECT_EQ(page.DataLines()->Strings(0), "00000001, 0000000000,00000100,00000004,0,1,0,0,0,0,0,0");

    TMBRegTypeStructure* ch1 =
        Info->GetTypeStructurs()->GetItemByName(QStringLiteral("Ch1X"), QStringLiteral("OscilData"));
    ASSERT_NE(ch1, nullptr);
    bool done = false;
    EXPECT_EQ(page.OnDataToValue(nullptr, ch1, QByteArray::fromHex("8000"), record, done).Int, -32767);
    EXPECT_TRUE(done);
    try {
        page.OnDataToValue(nullptr, ch1, QByteArray::fromHex("000001"), record, done);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Data array length for analog value is greater than 2 bytes");
    }
}

} // namespace KV61OscSamplesTest_impl
