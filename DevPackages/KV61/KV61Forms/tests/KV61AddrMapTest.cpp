// The log address map on a copy of the family's test model: parameter names, event names and event values
// decoded by the parameter's type, in the program's language.
#include "KV61/KV61Forms/Log/udmAddrMap.h"
#include "KV61/KV61Forms/Units/uDBUtils.h"

#include "TFDConnection.h"
#include "TestBytes.h"
#include "TestExceptions.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using KV61::TdmAddrMap;

class KV61AddrMap : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = dir.filePath(QStringLiteral("KV61Test.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_KV61TEST_DB), path));
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        KV61::InitConnection(&con, path);
    }
    QString Value(int Code, const char* HexData) { return map.EventValueByCode(std::uint16_t(Code), Hex(HexData)); }

    QTemporaryDir dir;
    QString path;
    TFDConnection con;
    TdmAddrMap map;
};

TEST_F(KV61AddrMap, ParameterNamesAreCutToNameAndStepWithTheirChannel)
{
    map.Init(&con, "En");
    const struct
    {
        int Address;
        const char* Name;
    } cases[] = {
        {100, "Current MTZ1, 0.01 A"}, // a number: name to ",", six characters after "@step " appended
        {101, "Stage ! mode"},         // channel 0 keeps its "!"
        {96, "Overcurrent stage 1"},   // a number without "," and step
        {102, "Flags"},
        {79, ""},   // below the parameters
        {1296, ""}, // above them
        {104, ""},  // no row
    };
    for (const auto& c : cases)
        EXPECT_EQ(map.ParamNameByAddress(std::uint16_t(c.Address)), c.Name) << c.Address;
}

TEST_F(KV61AddrMap, EventNamesReadEveryParameterCodeAsASettingChange)
{
    map.Init(&con, "En");
    EXPECT_EQ(map.EventTypeByValue(200), "Setting changed");
    EXPECT_EQ(map.EventTypeByValue(1295), "Setting changed");
    EXPECT_EQ(map.EventTypeByValue(2), "Trip");
    EXPECT_EQ(map.EventTypeByValue(5), "");
    EXPECT_EQ(map.EventTypeByValue(1296), "");
}

TEST_F(KV61AddrMap, EventValuesDecodeByTheParameterType)
{
    map.Init(&con, "En");
    const struct
    {
        int Code;
        const char* Data;
        const char* Text;
    } cases[] = {
        {102, "0009", "Start = 1 | Block = 1"}, // 00 09 reads as 9: bits 0 and 3
        {102, "0100", "Start = 0 | Block = 0"}, // bit 8 has no caption
        {102, "00090000FF", "Start = 1 | Block = 1"}, // beyond four bytes nothing counts
        {101, "0003", "Off"},
        {101, "0002", ""}, // no list entry
        {100, "01F4", "500"},
        {103, "0050", "80"},        // Mode 0 is left out; Level's number is read from the whole data
        {103, "0053", "Off | 83"},  // Mode 3, Level 5
        {103, "0000", ""},
        {2, "0005", ""},   // an event code: only a handler makes a text
        {104, "0001", ""}, // a parameter code without a row
    };
    for (const auto& c : cases)
        EXPECT_EQ(Value(c.Code, c.Data), c.Text) << c.Code << " " << c.Data;
}

TEST_F(KV61AddrMap, TheHandlerSeesWhatWasDecodedAndMayAddToIt)
{
    map.Init(&con, "En");
    QStringList seen;
    map.OnAssignResultEvent = [&seen](const KV61::TEventAssignRec& r, QString& Res) {
        seen << QStringLiteral("%1/%2/%3/%4/%5/%6")
                    .arg(r.StrucName, r.ValueType, r.TypeName)
                    .arg(r.Code)
                    .arg(r.BitIndex)
                    .arg(r.Value);
        if (r.Code == 2) Res = QStringLiteral("Stage %1").arg(r.Value);
        // A model adds its own entries to the bits, each followed by the separator.
        if (r.ValueType == "bit") Res += QStringLiteral("Alarm = 1 | ");
    };
    EXPECT_EQ(Value(2, "0005"), "Stage 5");
    EXPECT_EQ(Value(102, "0009"), "Start = 1 | Block = 1 | Alarm = 1");
    EXPECT_EQ(Value(103, "0053"), "Off | 83");
    EXPECT_EQ(seen, QStringList({"///2/-1/5", "/bit/FLAGS8/102/16/9", "STRUC_EV/list/MODE_LIST/103/-1/3",
                                 "STRUC_EV/num/NUM_I/103/-1/5"}));
}

TEST_F(KV61AddrMap, TextsComeInTheProgramLanguage)
{
    map.Init(&con, "Ru");
    EXPECT_EQ(map.ParamNameByAddress(100), "Ток МТЗ1, 0.01 A");
    EXPECT_EQ(map.EventTypeByValue(2), "Отключение");
    EXPECT_EQ(Value(102, "0009"), "Пуск = 1 | Блокировка = 1");
    EXPECT_EQ(Value(101, "0001"), "Сигнал");

    // The language names a column of the results, never SQL text.
    TdmAddrMap other;
    EXPECT_EQ(ExceptionText([&] { other.Init(&con, "De"); }), "fdqParams: Field 'De' not found");
}

TEST_F(KV61AddrMap, SisterModelsCutNumberNamesAtTheBracket)
{
    con.ExecSQL("INSERT INTO AddressMap (Name, Address, ValueType, TypeName, Ru) "
                "VALUES ('P_RK5', 104, 'num', 'NUM_I', 'Ток (А) @step 0.01)')");
    map.Rules = {u'(', true, true, QStringLiteral("%s=%d")};
    map.Init(&con, "Ru");
    EXPECT_EQ(map.ParamNameByAddress(104), "Ток, 0.01");
    EXPECT_EQ(Value(102, "0009"), "Пуск=1 | Блокировка=1");
}

} // namespace
