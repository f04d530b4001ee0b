#pragma once

#include "ModbusClient.h"
#include "ModbusConnection.h"
#include "ModbusLoopTransport.h"
#include "ModbusTestSlave.h"

#include <memory>

// An unpaced loop line from a client to the test slave, which answers as address 1. The client keeps
// the connection until the caller takes it back.
struct KV61RTLoopLine
{
    TModbusConnection Connection;
    std::unique_ptr<TModbusTestSlave> Slave;

    void Attach(TModbusClient* Client)
    {
        auto [masterEnd, slaveEnd] = TModbusLoopTransport::CreatePair();
        Connection.SetTransport(std::move(masterEnd));
        Slave = std::make_unique<TModbusTestSlave>(std::move(slaveEnd));
        Connection.SetPort("loop");
        Connection.SetReceiveTimeout(30);
        Connection.SetSilenceInterval(2);
        Connection.SetMaxRetries(0);
        Connection.Open();
        Client->SetConnection(&Connection);
        Client->SetServerAddress(1);
    }
};
