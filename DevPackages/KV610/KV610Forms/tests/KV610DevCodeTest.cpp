// The order-code decoder: which part takes which digit, captions by digit combination, the code read
// back, and rules that are no rules.
#include "Exception.h"
#include "KV610/KV610Forms/Units/uDevCode.h"

#include <gtest/gtest.h>

namespace {

const QString cOnePart = QStringLiteral(
    R"({"DevCode":[{"NumbersPos":"3|4","Caption":"Исполнение","Values":{"1|2":"Вариант A"}}]})");

} // namespace

TEST(KV610DevCode, DigitsAtTheRulesPositionsSelectTheCaption)
{
    struct Case
    {
        const char* code;
        const char* caption;
    };
    const Case cases[] = {
        {"0012", "Вариант A"},
        {"0013", "-"},
        {"1A12", "Вариант A"}, // a letter is skipped but keeps its position
        {"12", "-"},           // too short: the part keeps its initial digits
        {"0012999", "Вариант A"},
    };
    for (const Case& c : cases) {
        TDevCodeInfo info;
        info.Init(cOnePart);
        ASSERT_EQ(info.NumbersInfo.size(), 1);
        info.SetCode(QString::fromUtf8(c.code));
        EXPECT_EQ(info.NumbersInfo[0]->ValueCaption, QString::fromUtf8(c.caption)) << c.code;
    }
}

TEST(KV610DevCode, TheCodeReadsBackWithUncoveredPositionsAsZeroAndChangesAreReported)
{
    TDevCodeInfo info;
    int changes = 0;
    info.OnValueChange = TNotifyEvent([&changes](QObject*) { ++changes; });
    info.Init(cOnePart);
    info.SetCode("9912");
    EXPECT_EQ(info.GetCode(), "0012");
    EXPECT_EQ(info.NumbersInfo[0]->ValueAsStr(), "12");
    EXPECT_EQ(info.NumbersInfo[0]->PosAsStr(), "3, 4");
    EXPECT_EQ(changes, 3); // two digits and the caption
    info.SetCode("0012");
    EXPECT_EQ(changes, 3);
}

TEST(KV610DevCode, ASecondInitAddsPartsAndNonRulesAddNone)
{
    TDevCodeInfo info;
    info.Init(cOnePart);
    info.Init(
        QStringLiteral(R"({"DevCode":[{"NumbersPos":"1","Caption":"Платы","Values":{"2":"2 платы"}}]})"));
    ASSERT_EQ(info.NumbersInfo.size(), 2);
    info.SetCode("2012");
    EXPECT_EQ(info.NumbersInfo[0]->ValueCaption, "Вариант A");
    EXPECT_EQ(info.NumbersInfo[1]->ValueCaption, "2 платы");
    // The first part with a position takes its digit; a later part at the same position gets nothing.
    info.Init(QStringLiteral(R"({"DevCode":[{"NumbersPos":"1","Caption":"Другое","Values":{"2":"x"}}]})"));
    info.SetCode("2012");
    EXPECT_EQ(info.NumbersInfo[2]->ValueCaption, "-");

    for (const char* text : {"[1, 2]", "not json", R"({"Other":[]})", R"({"DevCode":{}})", ""}) {
        TDevCodeInfo none;
        none.Init(QString::fromUtf8(text));
        EXPECT_TRUE(none.NumbersInfo.isEmpty()) << text;
    }
    info.Clear();
    EXPECT_TRUE(info.NumbersInfo.isEmpty());
    EXPECT_EQ(info.GetCode(), "");
}

TEST(KV610DevCode, PositionsOutside1To255AndDigitsOutside0To9AreConversionErrors)
{
    for (const char* rules : {
             R"({"DevCode":[{"NumbersPos":"0","Caption":"c","Values":{}}]})",
             R"({"DevCode":[{"NumbersPos":"256","Caption":"c","Values":{}}]})",
             R"({"DevCode":[{"NumbersPos":"x","Caption":"c","Values":{}}]})",
             R"({"DevCode":[{"NumbersPos":"1","Caption":"c","Values":{"10":"ten"}}]})",
             R"({"DevCode":[{"NumbersPos":"1","Caption":"c","Values":{"-1":"minus"}}]})",
             R"({"DevCode":[5]})",
         }) {
        TDevCodeInfo info;
        EXPECT_THROW(info.Init(QString::fromUtf8(rules)), Exception) << rules;
        EXPECT_TRUE(info.NumbersInfo.isEmpty()) << rules;
    }
}
