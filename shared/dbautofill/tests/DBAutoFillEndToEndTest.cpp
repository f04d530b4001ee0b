// A page's registers filled from the test model database and read from a Modbus slave this project did
// not write (Debian's libmodbus, through tools/mbslave) over a pseudo-terminal pair made by socat; the
// bound control sees the decoded values. Skipped where socat or the slave is missing.
#include "DBAutoFillTestSupport.h"

#include "ModbusTestSlave.h"
#include "PtyClientFixture.h"
#include "SysUtils.h"
#include "TMBTypeInfo.h"
#include "uDBAutoFill.h"

namespace {

class FillOnLibmodbus : public PtyClientFixture
{
protected:
    // The model's NUM_RANGE, NUM_STEP, LIST_MODE and NUM_SIGNED sit at holding registers 8-11.
    TPtyModbusSlave::TOptions SlaveOptions() const override
    {
        return {.Registers = {{8, QByteArray::fromHex("01F402800003FF9C")}}};
    }

    void SetUp() override
    {
        FormatSettings = TFormatSettings{};
        PtyClientFixture::SetUp();
        if (!Ready()) return;
        model.Params().Add(QStringLiteral("Database=" VORNA_TESTMODEL_DB));
        model.Params().Add(QStringLiteral("OpenMode=ReadOnly"));
        model.Open();
    }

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
