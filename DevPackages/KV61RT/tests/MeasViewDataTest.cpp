// Measurement channel records of the "RT-Demo" model: loading from the model's tables and the value
// texts in primary and secondary units.

#include "KV61RTTestSupport.h"
#include "KV61RTWindowFixture.h"

#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RT/uMeasViewData.h"
#include "TFDQuery.h"

#include <memory>

namespace {

// The measurement query as the views open it.
const char* const cMeasDataSQL = "SELECT MeasEthLinks.*, MeasEthParams.* FROM MeasEthLinks LEFT JOIN "
                                 "MeasEthParams ON MeasEthParams.Link = MeasEthLinks.RegLink WHERE "
                                 "MeasEthLinks.Enabled <> 0 ORDER BY MeasEthLinks.SortIdx";

// Opens the window on the demo model, loads the three clusters the channels refer to and keeps the
// measurement query open for Load. The query uses the connection of the map's database, so
// TearDown releases it before the window goes.
class KV61RTMeasData : public KV61RTWindowFixture
{
protected:
    void SetUp() override
    {
        KV61RTWindowFixture::SetUp();
        ASSERT_TRUE(OpenWindow());
        Map = Window->Map();
        for (const char* name : {"MapSetingsB_UST", "MapStatic_EROtherData", "MapRamAIRx_vrIOAI_RX"})
            ASSERT_TRUE(Map->LoadClusterFromDevDB(QString::fromLatin1(name))) << name;
        Query = std::make_unique<TFDQuery>();
        Query->SetConnection(Map->GetDevDB()->Connection());
        Query->Open(QString::fromLatin1(cMeasDataSQL));
    }
    void TearDown() override
    {
        Query.reset();
        KV61RTWindowFixture::TearDown();
    }
    // Fills Data from the open query and returns the loader's count, which also includes a row
    // whose register is not found. The alternative lookup answers for Meas_F_v and returns null
    // for other names, which then resolve in the ordinary way. The last argument supplies the
    // cluster that holds the transformer ratios. It may be called again: the new records replace
    // the old ones.
    int Load(bool WithAlt = true)
    {
        KV61RT::TRegFunc alt;
        if (WithAlt)
            alt = [this](const QString& Name) -> KV61RT::TRegWithData* {
                return Name == "Meas_F_v" ? Map->RegDataByCustomPath("MapStatic_EROtherData\\Meas_F_v")
                                          : nullptr;
            };
        return KV61RT::LoadMeasDataArray(Map, Data, Query.get(), alt,
                                         [this] { return Map->FindCluster("MapSetingsB_UST"); });
    }
    // Returns the first record with this caption or null. The record belongs to Data, so look it
    // up again after another Load.
    KV61RT::TMeasViewDataRec* ByCaption(const QString& Caption) const
    {
        for (const auto& r : Data.Recs)
            if (r->ACaption == Caption) return r.get();
        return nullptr;
    }
    QString Line(const QString& Caption, bool Secondary) const
    {
        const KV61RT::TMeasViewDataRec* r = ByCaption(Caption);
        return r ? r->GetLineStr(Secondary) : QStringLiteral("<none>");
    }
    // Overwrites raw cluster bytes in place, with Offset counted in bytes, to create values the
    // model does not contain. The bounds are asserted before the copy; a failed ASSERT leaves this
    // helper but not the test that called it.
    void SetBytes(const char* Cluster, int Offset, const char* Hex)
    {
        KV61RT::TCluster* c = Map->FindCluster(QString::fromLatin1(Cluster));
        ASSERT_TRUE(c && c->Data());
        const QByteArray b = KV61RTBytes(Hex);
        ASSERT_LE(Offset + b.size(), c->Data()->GetCount());
        std::memcpy(c->Data()->Bytes().data() + Offset, b.constData(), size_t(b.size()));
    }

    KV61RTDecimalScope Dot{u'.'};
    KV61RT::TKV61RT_Dev_Map* Map = nullptr;
    std::unique_ptr<TFDQuery> Query;
    KV61RT::TMeasViewDataArrayRec Data;
};

TEST_F(KV61RTMeasData, LoadsEnabledRowsWithRegistersInDisplayOrder)
{
    EXPECT_EQ(Load(), 8); // the disabled row is filtered by the query; "Nope" has no register
    ASSERT_EQ(Data.Count(), 7);
    QStringList names;
    for (const auto& r : Data.Recs)
        names << r->RegName;
    EXPECT_EQ(names, QStringList({"Meas_U_A_mag", "Meas_U_A_ang", "Meas_U_B_mag", "Meas_U_B_ang",
                                  "Meas_I_A_mag", "Meas_I_A_ang", "Meas_F_v"}));
    const KV61RT::TMeasViewDataRec* ua = ByCaption("Ua");
    ASSERT_TRUE(ua);
    EXPECT_EQ(ua->ID, 10);
    EXPECT_EQ(ua->LinkID, 7); // the row's key is kept apart from its display order
    EXPECT_EQ(ua->KT_Data, Map->RegDataByCustomPath("MapSetingsB_UST\\ToAI_StDataAI_KT_KTN"));
    // The divisor from volts to the displayed kilovolts.
    EXPECT_EQ(ua->Coef, 1000);
    EXPECT_EQ(ua->Channel, "U");
    EXPECT_EQ(ua->Phase, "A");
    EXPECT_TRUE(ua->IsAbsValue());
    EXPECT_TRUE(ByCaption("Угол Ua")->IsAngle());
    EXPECT_FALSE(ByCaption("Угол Ia")->Visible);
    // The frequency comes from the alternative register, not from the analog cluster.
    EXPECT_EQ(ByCaption("Частота")->RegData, Map->RegDataByCustomPath("MapStatic_EROtherData\\Meas_F_v"));
    // The lookup goes by ID and not by position; an unknown ID gives null.
    EXPECT_EQ(Data.FindDataRec(50), ByCaption("Ia"));
    EXPECT_EQ(Data.FindDataRec(51), nullptr);

    // Saves one channel hidden by hand and one hidden by the model, sets all to visible, then
    // loads. Both must be hidden again and an untouched channel must stay visible.
    Data.Recs[0]->Visible = false;
    Data.SaveLoadVisible(true);
    for (const auto& r : Data.Recs)
        r->Visible = true;
    Data.SaveLoadVisible(false);
    EXPECT_FALSE(Data.Recs[0]->Visible);
    EXPECT_FALSE(ByCaption("Угол Ia")->Visible);
    EXPECT_TRUE(Data.Recs[1]->Visible);
}

// The pairs show the conversion: 100 V secondary and 11.00 кВ primary mean a ratio of 110, as 100
// × 110 / 1000 = 11. For the current, 4 А and 240 А mean a ratio of 60. Angles and frequency have
// no ratio and read the same in both units.
TEST_F(KV61RTMeasData, ValuesInPrimaryAndSecondaryUnits)
{
    Load();
    const struct
    {
        const char* Caption;
        const char* Primary;
        const char* Secondary;
    } cases[] = {
        {"Ua", "Ua|11.00|кВ", "Ua|100.0|В"}, {"Угол Ua", "Угол Ua|0|°", "Угол Ua|0|°"},
        {"Ub", "Ub|11.00|кВ", "Ub|100.0|В"}, {"Угол Ub", "Угол Ub|240|°", "Угол Ub|240|°"},
        {"Ia", "Ia|240.0|А", "Ia|4.000|А"},  {"Частота", "Частота|49.00|Гц", "Частота|49.00|Гц"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Line(c.Caption, false), QString::fromUtf8(c.Primary));
        EXPECT_EQ(Line(c.Caption, true), QString::fromUtf8(c.Secondary));
    }
}

TEST_F(KV61RTMeasData, UnreadValuesZeroRatiosAndBadFormats)
{
    Load();
    // Byte 4 is the third word, the magnitude of Ub. FFFF marks it as not read, so a dash replaces
    // the number while the unit stays.
    SetBytes("MapRamAIRx_vrIOAI_RX", 4, "FF FF");    // Ub never read
    SetBytes("MapSetingsB_UST", 18, "00 00");        // current ratio not set
    ByCaption("Ua")->Format1 = QStringLiteral("%d"); // a format that does not fit a float
    EXPECT_EQ(Line("Ub", false), "Ub|-|кВ");
    EXPECT_EQ(Line("Ub", true), "Ub|-|В");
    // With a zero ratio there is no primary value, so both number and unit stay empty; the
    // secondary text does not need the ratio and is unchanged.
    EXPECT_EQ(Line("Ia", false), "Ia||");
    EXPECT_EQ(Line("Ia", true), "Ia|4.000|А");
    // The unusable format falls back to the plain number, 11 instead of 11.00.
    EXPECT_EQ(Line("Ua", false), "Ua|11|кВ");

    // Without alternative registers the frequency is the analog cluster's.
    Load(false);
    // The two sources hold different frequencies, 49 and 50, so the text tells which register was
    // used.
    EXPECT_EQ(Line("Частота", false), "Частота|50.00|Гц");
}

TEST(KV61RTMeasCaption, DecodesFormTextNotation)
{
    // #1072 is the code of the Cyrillic "а", so the second letter of the expected text is not a
    // Latin one. A text is decoded when it starts with "@" and quoted or numbered parts follow;
    // otherwise it comes back unchanged, including the "@".
    EXPECT_EQ(KV61RT::DecodeMeasCaption("@'U'#1072' max'"), QString::fromUtf8("Uа max"));
    EXPECT_EQ(KV61RT::DecodeMeasCaption("@plain"), "@plain");
    EXPECT_EQ(KV61RT::DecodeMeasCaption("#1072"), "#1072");
}

} // namespace
