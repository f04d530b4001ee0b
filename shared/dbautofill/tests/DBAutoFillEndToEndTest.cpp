// A page's registers filled from the test model database and read from a Modbus slave this project did
// not write (Debian's libmodbus, through tools/mbslave) over a pseudo-terminal pair made by socat; the
// bound control sees the decoded values. Skipped where socat or the slave is missing.
#include "DBAutoFillTestSupport.h"

#include "ModbusTestSlave.h"
#include "PtyModbusSlave.h"
#include "SysUtils.h"
#include "TMBClient.h"
#include "TMBRTUConnection.h"
#include "TMBTypeInfo.h"
#include "uDBAutoFill.h"

namespace {

class FillOnLibmodbus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FormatSettings = TFormatSettings{};
        if (const QString why = TPtyModbusSlave::Unavailable(); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        // The model's NUM_RANGE, NUM_STEP, LIST_MODE and NUM_SIGNED sit at holding registers 8-11.
        ASSERT_TRUE(line.Start({.Registers = {{8, QByteArray::fromHex("01F402800003FF9C")}}}))
            << line.Error().toStdString();
        rtu.SetComSettings(TComSet{line.MasterPath(), br115200, psNone, db8, sb1, 3, 400});
        rtu.Open();
        client.Connection()->SetRTU(&rtu);
        client.SetAdres(1);
        model.Params().Add(QStringLiteral("Database=" VORNA_TESTMODEL_DB));
        model.Params().Add(QStringLiteral("OpenMode=ReadOnly"));
        model.Open();
    }

    void TearDown() override
    {
        rtu.Close();
        line.Stop();
    }

    TPtyModbusSlave line;
    TMBRTUConnection rtu;
    TMBClient client;
    TFDConnection model;
};

} // namespace

TEST_F(FillOnLibmodbus, BoundControlReceivesTheDecodedValuesInTheChosenLanguage)
{
    LanguageScope en(QStringLiteral("En"));
    TMBTypeInfo types;
    TMBLetterAutoFill letter;
    letter.Regs()->SetMBTypeInfo(&types);
    letter.SetClient(&client);
    TDBMBRegsAutoFill fill;
    fill.SetMBLetter(&letter);
    fill.SetDBConnection(&model);
    TRecordingControl control(QStringLiteral("NUM_RANGE,NUM_STEP,NUM_SIGNED,LIST_MODE"));
    fill.AddKVControl(&control);
    letter.AddKVControl(&control);
    fill.FillRegs();
    ASSERT_EQ(letter.Regs()->Count(), 4);

    int read = 0;
    letter.OnReadAllRegs = [&](TMBLetter*) { ++read; };
    letter.ReadAllRegs();
    ASSERT_TRUE(ProcessEventsUntil([&] { return read > 0; }, 10000));
    EXPECT_FALSE(letter.RunFailed());

    QStringList values = control.values;
    values.sort();
    EXPECT_EQ(values, (QStringList{"LIST_MODE=Off", "NUM_RANGE=500", "NUM_SIGNED=-100", "NUM_STEP=2.5"}));
    EXPECT_EQ(control.typeInfos.size(), 4);
}
