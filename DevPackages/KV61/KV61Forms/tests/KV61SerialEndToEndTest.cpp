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
    TServerReply reply = srNone;
    TBytes values;
    bool heard = false;
    client.OnReadList.Add(
        this, [&](TMBClient*, TServerReply r, std::uint8_t, std::uint32_t, const TBytes& v, TLetterOwner) {
            reply = r;
            values = v;
            heard = true;
        });
    const int owner = 0;
    client.Read(3, 16, 4, &owner);
    ASSERT_TRUE(ProcessEventsUntil([&] { return heard; }, 5000));
    client.OnReadList.Remove(this);
    ASSERT_EQ(reply, srNormalReply);
    ASSERT_EQ(values, QByteArray::fromHex("39300C00"));
    EXPECT_EQ(KV61::SerialBytesToStr(KV61::ReverseBytesArray(values)), "01212345");
}
