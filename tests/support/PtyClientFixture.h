#pragma once

#include "ModbusTestSlave.h"
#include "PtyModbusSlave.h"
#include "TMBClient.h"
#include "TMBRTUConnection.h"

#include <gtest/gtest.h>

// A Modbus client at slave address 1 on a fresh pseudo-terminal line to tools/mbslave, or to the relay
// simulator when SlaveOptions() asks for it (115200 8N1,
// 3 retries, 400 ms). Header only, for test programs that link the Modbus library; it fails, naming
// the missing package, where the slave cannot run. A fixture that adds to SetUp calls this one first
// and returns when it failed.
class PtyClientFixture : public ::testing::Test
{
protected:
    // What the slave starts with; override to seed registers.
    virtual TPtyModbusSlave::TOptions SlaveOptions() const { return {}; }

    void SetUp() override
    {
        const TPtyModbusSlave::TOptions options = SlaveOptions();
        const QString why =
            options.RelaySim ? TPtyModbusSlave::RelaySimUnavailable() : TPtyModbusSlave::Unavailable();
        if (!why.isEmpty()) FAIL() << why.toStdString();
        ASSERT_TRUE(line.Start(options)) << line.Error().toStdString();
        rtu.SetComSettings(TComSet{line.MasterPath(), br115200, psNone, db8, sb1, 3, 400});
        rtu.Open();
        client.Connection()->SetRTU(&rtu);
        client.SetAdres(1);
    }

    void TearDown() override
    {
        rtu.Close();
        line.Stop();
    }

    bool Ready() const { return !IsSkipped() && !HasFatalFailure(); }

    // ByteCount bytes of a function-3 read from Address at the client's slave address; empty unless
    // a normal reply came within 5 s.
    TBytes ReadHolding(std::uint32_t Address, std::uint32_t ByteCount)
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
        client.Read(3, Address, ByteCount, &owner);
        const bool done = ProcessEventsUntil([&] { return heard; }, 5000);
        client.OnReadList.Remove(this);
        return done && reply == srNormalReply ? values : TBytes();
    }
    QByteArray SlaveOutput() { return line.Output(); }

    TPtyModbusSlave line;
    TMBRTUConnection rtu;
    TMBClient client;
};
