#include "Exception.h"
#include "KV61RT/Lib/Procs.h"

#include <gtest/gtest.h>

namespace KV61RT {
namespace {

struct TNodeCase
{
    const char* text;
    int count;
    const char* mask;
    const char* caption;
    int pathCount, minValue, maxValue, digits;
    const char* repItems;
};

TEST(KV61RTTreeInfo, NodeDescriptionsBecomeRecords)
{
    const TNodeCase cases[] = {
        {"DI?_LogUse_Blok|Блок. DI|2", 40, "DI?_LogUse_Blok", "Блок. DI", 2, 1, 40, 1, ""},
        {"MTZ|MT3", 8, "MTZ", "MT3", 0, 1, 8, 1, ""},
        {"$SysInfo|Общие|0", 0, "$SysInfo", "Общие", 0, 0, 0, 0, ""},
        {"PhV_phs?|U фазное|0|A,B,C", 0, "PhV_phs?", "U фазное", 0, 0, 0, 0, "A,B,C"},
        {"LZSh", 0, "LZSh", "", 0, 0, 0, 0, ""},
    };
    for (const TNodeCase& c : cases) {
        TTreeInfoRecArray arr;
        AddTreeInfoConfigCustomChild(arr, QString::fromUtf8(c.text), c.count);
        ASSERT_EQ(arr.size(), 1) << c.text;
        const TTreeInfoRec& r = arr[0];
        EXPECT_EQ(r.AMask, QString::fromUtf8(c.mask)) << c.text;
        EXPECT_EQ(r.ACaption, QString::fromUtf8(c.caption)) << c.text;
        EXPECT_EQ(r.ADesc, r.ACaption) << c.text;
        EXPECT_EQ(r.PathCount, c.pathCount) << c.text;
        EXPECT_EQ(r.MinValue, c.minValue) << c.text;
        EXPECT_EQ(r.MaxValue, c.maxValue) << c.text;
        EXPECT_EQ(r.Digits, c.digits) << c.text;
        EXPECT_EQ(r.RepItems, QString::fromUtf8(c.repItems)) << c.text;
    }
    TTreeInfoRecArray arr;
    EXPECT_THROW(AddTreeInfoConfigCustomChild(arr, "X|Cap|two", 0), Exception);
    EXPECT_EQ(arr.size(), 1); // the record appended so far stays
}

TEST(KV61RTTreeInfo, OptionTexts)
{
    TTreeInfoRecArray arr;
    QString caption;
    ParseStrToAddConfigCustomChildren(arr, caption,
                                      "Cap\\Mask=M1;Meas=0;Cap=;Dig=2|Root=R; Meas = 1 ;Unknown=5|");
    EXPECT_EQ(caption, QStringLiteral("Cap"));
    ASSERT_EQ(arr.size(), 2);
    EXPECT_EQ(arr[0].AMask, QStringLiteral("M1"));
    EXPECT_FALSE(arr[0].UseMeasRoot);
    EXPECT_TRUE(arr[0].ACaption.isEmpty());
    EXPECT_EQ(arr[0].Digits, 2);
    EXPECT_EQ(arr[1].AMask, QStringLiteral("."));
    EXPECT_EQ(arr[1].ARoot, QStringLiteral("R"));
    EXPECT_TRUE(arr[1].UseMeasRoot);
    EXPECT_TRUE(arr[1].ADesc.isEmpty());

    ParseStrToAddConfigCustomChildren(arr, caption, "Only a caption");
    EXPECT_EQ(caption, QStringLiteral("Only a caption"));
    EXPECT_TRUE(arr.isEmpty());

    EXPECT_THROW(ParseStrToAddConfigCustomChildren(arr, caption, "C\\Mask=K;Cnt=x"), Exception);
    ASSERT_EQ(arr.size(), 1);
    EXPECT_EQ(arr[0].AMask, QStringLiteral("K"));
}

TEST(KV61RTTreeInfo, ConfigurationRecordThatNeedsParsing)
{
    TTreeInfoRecArray arr;
    TConfigStringRec rec;
    rec.NodeCaption = QStringLiteral(
        "MapSetingsB_UserInfo\\WorcData[Раб. данные\\Mask=$WorkData;Cap=Ресурс выкл.;Inc=Rswi;Meas=1]");
    EXPECT_FALSE(ParseConfigRecToAddConfigCustomChildren(arr, rec));
    EXPECT_TRUE(arr.isEmpty());
    rec.NeedParsing = true;
    EXPECT_TRUE(ParseConfigRecToAddConfigCustomChildren(arr, rec));
    EXPECT_EQ(rec.RootName, QStringLiteral("MapSetingsB_UserInfo"));
    EXPECT_EQ(rec.RootPath, QStringLiteral("WorcData"));
    EXPECT_EQ(rec.NodeCaption, QStringLiteral("Раб. данные"));
    ASSERT_EQ(arr.size(), 1);
    EXPECT_EQ(arr[0].AMask, QStringLiteral("$WorkData"));
    EXPECT_EQ(arr[0].ACaption, QStringLiteral("Ресурс выкл."));
    EXPECT_EQ(arr[0].Included, QStringLiteral("Rswi"));
    EXPECT_TRUE(arr[0].UseMeasRoot);
}

TEST(KV61RTTreeInfo, SystemRootAndKeyTables)
{
    TTreeInfoRecArray arr;
    InitTreeInfoSysRootArray(arr);
    ASSERT_EQ(arr.size(), 4);
    EXPECT_EQ(arr[0].AMask, QStringLiteral("$SysInfo"));
    EXPECT_EQ(arr[3].ACaption, QStringLiteral("Вер. COM"));

    struct TKey
    {
        const char* key;
        const char* cluster;
        const char* path;
    };
    const TKey keys[] = {
        {"DevInfo", "MapSInfo_ERInfo", "."},
        {"UserWorkData", "MapSetingsB_UserInfo", "WorcData"},
        {"MeasInfo", "MapSetingsB_UserInfo", ""},
        {"Settings", "MapSetingsB_UST", "ToAI_Ix_GRP"},
        {"MeasCalc", "MapRamAIRx_vrIOAI_RX", "MeasCalc"},
        {"FLMeas", "MapLogs", "Data_Meas"},
        {"EVCommon", "MapLogs", ""},
        {"OscilLog", "", ""},
        {"LoadList", "", ""},
    };
    for (const TKey& k : keys) {
        EXPECT_EQ(GetRootName(k.key), QString::fromLatin1(k.cluster)) << k.key;
        EXPECT_EQ(GetRootPathFull(k.key, GetRootName(k.key)), QString::fromLatin1(k.path)) << k.key;
    }
    EXPECT_EQ(GetRootPathFull("MeasInfo", "MapRamAIRx_vrIOAI_RX"), QStringLiteral("."));
    EXPECT_EQ(GetRootPath("OscilLog"), QStringLiteral("eOSC"));
    EXPECT_EQ(GetNodeCaption("LoadLog"), QStringLiteral("Журнал нагрузок"));
    EXPECT_EQ(GetInfoCaption("UserInfo"), QStringLiteral("Инф. об устр."));
    EXPECT_EQ(GetMeasCaption("MeasCalc"), QStringLiteral("Расчет"));
    EXPECT_TRUE(GetNodeCaption("Unknown").isEmpty());
    EXPECT_EQ(DeleteSpecialChar("$X"), QStringLiteral("X"));
    EXPECT_TRUE(IsSharpStr("#a"));
}

} // namespace
} // namespace KV61RT
