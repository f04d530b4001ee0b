#pragma once
// Shared by the proxy test programs: a master connection on an unpaced loop line to the in-process test
// slave. The line does not retry, so every dropped reply is one failed request.
#include "ModbusConnection.h"
#include "ModbusLoopTransport.h"
#include "ModbusTestSlave.h"

#include <QByteArray>
#include <QList>
#include <gtest/gtest.h>

#include <memory>

namespace mbproxy_tests {

// Bytes from hex text such as "03 00 01"; spaces are for reading only.
inline QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// The PDU of an RTU frame: without the slave address in front and the CRC behind.
inline QByteArray PduOf(const QByteArray& frame)
{
    return frame.mid(1, frame.size() - 3);
}

class LoopLineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto [masterEnd, slaveEnd] = TModbusLoopTransport::CreatePair();
        connection.SetTransport(std::move(masterEnd));
        slave = std::make_unique<TModbusTestSlave>(std::move(slaveEnd));
        connection.SetPort(QStringLiteral("loop"));
        connection.SetReceiveTimeout(30);
        connection.SetSilenceInterval(5);
        connection.SetMaxRetries(0);
        connection.Open();
    }

    // The PDUs of every request the slave has received, oldest first.
    QList<QByteArray> RequestPdus() const
    {
        QList<QByteArray> pdus;
        for (const QByteArray& frame : slave->Requests())
            pdus << PduOf(frame);
        return pdus;
    }

    TModbusConnection connection;
    std::unique_ptr<TModbusTestSlave> slave;
};

} // namespace mbproxy_tests
