// The serial number of a relay read over a serial line from a Modbus slave this project did not write
// (Debian's libmodbus, through tools/mbslave) on a pseudo-terminal pair, turned into the text the scan
// list and the device window show.
#include "KV61/KV61Forms/Units/uCtrlUtils.h"

#include "ModbusTestSlave.h"
#include "PtyClientFixture.h"

#include <gtest/gtest.h>

namespace {

class KV61SerialOnLibmodbus : public PtyClientFixture
{
protected:
    // The serial number register holds its four bytes low byte first.
    TPtyModbusSlave::TOptions SlaveOptions() const override
    {
        return {.Registers = {{16, QByteArray::fromHex("39300C00")}}};
    }
};

} // namespace

TEST_F(KV61SerialOnLibmodbus, SerialRegisterGivesTheSerialText)
{
    const TBytes values = ReadHolding(16, 4);
    ASSERT_EQ(values, QByteArray::fromHex("39300C00"));
    EXPECT_EQ(KV61::SerialBytesToStr(KV61::ReverseBytesArray(values)), "01212345");
}
