#pragma once

// The KV61G test window of a relay at slave address 1, over a pseudo-terminal pair with the relay
// simulator serving copies of the test model and the platform's global database (and, when given, a
// scenario's memory and faults).

#include "KV61GWindowFixture.h"

#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/RegInfo/DevModBus.h"
#include "ModbusClient.h"
#include "ModbusConnection.h"
#include "PtyConnection.h"
#include "PtyModbusSlave.h"

#include <QFile>
#include <QJsonObject>

class KV61GRelayWindowFixture : public KV61GWindowFixture
{
protected:
    void TearDown() override
    {
        delete Window.data();
        if (Dev && Dev->Map() && Dev->Map()->ModBus())
            Dev->Map()->ModBus()->MBClient()->SetConnection(nullptr);
        Connection.reset();
        if (Line) Line->Stop();
        KV61GWindowFixture::TearDown();
    }
    // The relay simulator at slave 1 serving copies of the test databases, with Scenario and Faults.
    bool StartRelay(const QJsonObject& Scenario, const QStringList& Faults = {})
    {
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty()) {
            ADD_FAILURE() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
            return false;
        }
        ++fLines;
        const QString model = DataPath(QStringLiteral("Relay%1.db").arg(fLines));
        const QString global = DataPath(QStringLiteral("RelayGlobal%1.db").arg(fLines));
        if (!QFile::copy(ModelDB(), model) || !QFile::copy(GlobalDB(), global)) return false;
        Line = std::make_unique<TPtyModbusSlave>();
        if (!Line->StartRelaySim({model, global}, Scenario, DataPath(QString()), Faults)) {
            ADD_FAILURE() << Line->Error().toStdString();
            return false;
        }
        Connection = std::make_unique<TModbusConnection>();
        OpenOnPty(*Connection, *Line);
        return true;
    }
    // The relay simulator at slave 1; Memory (address -> hex bytes) goes into a scenario.
    bool StartLine(const QStringList& Faults = {}, const QJsonObject& Memory = {})
    {
        return StartRelay(Memory.isEmpty() ? QJsonObject() : QJsonObject{{"memory", Memory}}, Faults);
    }
    // The window of the relay at address 1, its line bound before the start-up reads.
    KV61GDemo::TKV61G_TestForm* OpenRelayWindow()
    {
        MakeDescriptor(false);
        QObject* info = Descriptor->CreateDevInfo(1);
        Dev = Descriptor->FindDevObjByDevInfo(info);
        if (!Dev) return nullptr;
        Dev->Map()->ModBus()->MBClient()->SetConnection(Connection.get());
        Dev->Map()->ModBus()->MBClient()->SetServerAddress(1);
        Window = qobject_cast<KV61GDemo::TKV61G_TestForm*>(Descriptor->CreateDevForm(nullptr, info));
        return Window.data();
    }
    void TearDownLine()
    {
        if (Dev && Dev->Map() && Dev->Map()->ModBus())
            Dev->Map()->ModBus()->MBClient()->SetConnection(nullptr);
        Dev = nullptr;
        Descriptor.reset();
        Connection.reset();
        if (Line) Line->Stop();
        Line.reset();
    }
    // The simulator's request frames, upper-case hex with blanks.
    QStringList Frames() const { return Line->RelaySimRequests(); }

    KV61RT::TKV61RT_Dev* Dev = nullptr;
    int fLines = 0;
    std::unique_ptr<TPtyModbusSlave> Line;
    std::unique_ptr<TModbusConnection> Connection;
};
