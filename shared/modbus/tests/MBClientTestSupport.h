/*
 * A client and a slave talk inside one process: SetUp joins the two ends of a loop transport to
 * the connection and the slave, opens the line and attaches listeners to the client. A test sends
 * through the client, runs the event loop with WaitHeard until the replies are in, then compares
 * reads, writes and log. Replies arrive through events, so a test has to wait before it looks.
 */
#pragma once

#include "ModbusLoopTransport.h"
#include "ModbusTestSlave.h"
#include "TMBClient.h"
#include "TMBRTUConnection.h"
#include "TestBytes.h"

#include <gtest/gtest.h>
#include <memory>


// What a listener heard.
struct THeard
{
    TServerReply Reply;
    std::uint8_t Func;
    std::uint32_t Start;
    TBytes Values;
    TLetterOwner Owner;
};

// A client on a serial connection over a loop line to the test slave (address 1). Its read and write
// listeners, and the reply handlers, write into one event log in call order.
class ClientOnLoop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto [masterEnd, slaveEnd] = TModbusLoopTransport::CreatePair();
        // Taken before the move, since masterEnd is empty afterwards. The connection owns the
        // transport from then on; wire just looks at it.
        wire = masterEnd.get();
        rtu.SetTransport(std::move(masterEnd));
        slave = std::make_unique<TModbusTestSlave>(std::move(slaveEnd));
        rtu.SetPort(QStringLiteral("loop"));
        rtu.SetReceiveTimeout(30);
        rtu.Open();
        Listen(client, reads, writes);
    }

    // Connects a further client in the same way. The fixture is the key of its list entries, and r
    // and w are captured by reference, so they must live as long as c can call its listeners.
    void Listen(TMBClient& c, QList<THeard>& r, QList<THeard>& w)
    {
        c.Connection()->SetRTU(&rtu);
        c.SetAdres(1);
        c.OnReadList.Add(this, [this, &r](TMBClient*, TServerReply reply, std::uint8_t f, std::uint32_t start,
                                          const TBytes& values, TLetterOwner owner) {
            r.append(THeard{reply, f, start, values, owner});
            log.append(QStringLiteral("read"));
        });
        c.OnWriteList.Add(this, [this, &w](TMBClient*, TServerReply reply, std::uint8_t f,
                                           std::uint32_t start, const TBytes& values, TLetterOwner owner) {
            w.append(THeard{reply, f, start, values, owner});
            log.append(QStringLiteral("write"));
        });
        c.OnNoneAnswer = [this](TMBClient*, TServerReply, std::uint8_t f, std::uint32_t start) {
            log.append(QStringLiteral("none %1 %2").arg(f).arg(start, 0, 16));
        };
        c.OnExeptionAnswer = [this](TMBClient*, TServerReply reply, std::uint8_t f, std::uint32_t) {
            log.append(QStringLiteral("exception %1 %2").arg(int(reply)).arg(f));
        };
    }

    bool WaitHeard(qsizetype count)
    {
        // Reads and writes count together and pile up over the test, so a later wait asks for the
        // sum so far, not for the new ones alone.
        return ProcessEventsUntil([&] { return reads.size() + writes.size() >= count; });
    }
    // Lets the line settle: nothing more is expected.
    void Settle(int ms = 60)
    {
        ProcessEventsUntil([] { return false; }, ms);
    }

    TMBRTUConnection rtu;
    TModbusLoopTransport* wire = nullptr;
    std::unique_ptr<TModbusTestSlave> slave;
    TMBClient client;
    QList<THeard> reads, writes;
    QStringList log;
    const int ownerObject = 0;
    const TLetterOwner owner = &ownerObject;
};
