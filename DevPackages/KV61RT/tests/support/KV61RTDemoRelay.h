#pragma once

// The "RT-Demo" window of the shared window fixture, opened either in emulation or on slave 1 of the relay
// simulator, which serves the model database over a pty pair (edit status 7 at 0xE000). Frames() lists the
// requests the simulator received (hex with blanks, CRC included); Errors collects the line's errors.

#include "ComCtrls.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/Lib/RegInfo/DevModBus.h"
#include "KV61RT/uKV61RT_Password.h"
#include "KV61RTWindowFixture.h"
#include "ModbusClient.h"
#include "ModbusConnection.h"
#include "ModbusErrors.h"
#include "PtyModbusSlave.h"
#include "TestWait.h"
#include "uKVPassword.h"

#include <QApplication>
#include <QTimer>

#include <QJsonObject>
#include <QStringList>
#include <QTabBar>
#include <memory>

class KV61RTDemoRelayFixture : public KV61RTWindowFixture
{
protected:
    void TearDown() override
    {
        delete Window.data();
        if (Connection) Connection->Close();
        Connection.reset();
        if (Line) Line->Stop();
        Line.reset();
        SetModbusErrorHook({});
        KV61RTWindowFixture::TearDown();
    }

    // The simulator and a device object of the model at its slave 1, without a window.
    KV61RT::TKV61RT_Dev* DevOnRelay(const QJsonObject& Memory = {}, const QJsonObject& Replies = {})
    {
        if (!StartRelay(Replies, Memory)) return nullptr;
        QObject* info = Descriptor->CreateDevInfo(1);
        KV61RT::TKV61RT_Dev* dev = Descriptor->FindDevObjByDevInfo(info);
        if (!dev) return nullptr;
        dev->Map()->ModBus()->MBClient()->SetConnection(Connection.get());
        dev->Map()->ModBus()->MBClient()->SetServerAddress(1);
        return dev;
    }

    // Opens the window on the simulator; Replies adds canned replies (request-PDU prefix → reply PDU),
    // Memory scenario bytes by address. False when the simulator or the window does not come up.
    bool OpenOnRelay(const QJsonObject& Replies = {}, const QJsonObject& Memory = {})
    {
        if (!StartRelay(Replies, Memory)) return false;
        QObject* info = Descriptor->CreateDevInfo(1);
        KV61RT::TKV61RT_Dev* dev = Descriptor->FindDevObjByDevInfo(info);
        if (!dev) return false;
        dev->Map()->ModBus()->MBClient()->SetConnection(Connection.get());
        dev->Map()->ModBus()->MBClient()->SetServerAddress(1);
        Window = qobject_cast<KV61RT::TKV61RT_MainForm*>(Descriptor->CreateDevForm(nullptr, info));
        if (!Window) return false;
        const bool built =
            SpinUntil([this] { return Window && Window->WellKnownPage("tsEvents") != nullptr; }, 10000);
        if (!built) {
            ADD_FAILURE() << Frames().join("\n").toStdString();
            return false;
        }
        // Once its pages are up the window reads the relay's password register; a command of the test
        // started during that read would only be told to wait.
        SpinUntil(
            [this] {
                for (const QString& frame : Frames())
                    if (frame.startsWith(QLatin1String("01 44 00 F1 00 10"))) return !KV61RT::RequestIsRunning();
                return false;
            },
            3000);
        return true;
    }

    // The simulator on a pty, the line open and a relay descriptor of the model.
    bool StartRelay(const QJsonObject& Replies, const QJsonObject& Memory)
    {
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty()) {
            ADD_FAILURE() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
            return false;
        }
        // The edit status, and the password register the window reads once its pages are up (its area is
        // described in the global database).
        QJsonObject memory{{"0xE000", "07"}, {"0x00F100", "0007"}};
        for (auto it = Memory.begin(); it != Memory.end(); ++it)
            memory.insert(it.key(), it.value());
        QJsonObject scenario{{"memory", memory},
                             {"server_id", QString::fromLatin1(QByteArray("RT-DEMO-MODEL-1\xFF").toHex())}};
        if (!Replies.isEmpty()) scenario.insert("replies", Replies);
        for (auto it = ExtraScenario.begin(); it != ExtraScenario.end(); ++it)
            scenario.insert(it.key(), it.value());
        fScenario = std::make_unique<QTemporaryDir>();
        Line = std::make_unique<TPtyModbusSlave>();
        if (!Line->StartRelaySim({ModelDB(), GlobalDB()}, scenario, fScenario->path())) {
            ADD_FAILURE() << Line->Error().toStdString();
            return false;
        }
        Connection = std::make_unique<TModbusConnection>();
        Connection->SetPort(Line->MasterPath());
        Connection->SetBaudRate(br115200);
        Connection->SetMaxRetries(0);
        Connection->SetReceiveTimeout(300);
        Connection->Open();
        StartKVLib();
        SetModbusErrorHook([this](const QString& m) { Errors << m; });
        Descriptor = std::make_unique<KV61RTDemo::TKV61RT_Demo_InfoCreate>();
        Descriptor->SetEmul(false);
        return true;
    }

    // The device password "12345": granted at once, or refused by cancelling its dialog when asked.
    void SetPasswordAccess(bool Granted) { SetPasswordAccess(Window->DevObj(), Granted); }
    void SetPasswordAccess(KV61RT::TKV61RT_Dev* Dev, bool Granted)
    {
        KV61RT::TKV61RT_Password* pswd = Dev->Info()->pswd();
        pswd->Init(QStringLiteral("12345"), nullptr);
        pswd->SetAccess(Granted);
        if (Granted) return;
        auto* timer = new QTimer;
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [timer] {
            auto* f = qobject_cast<TfrmPassword*>(QApplication::activeModalWidget());
            if (!f) return;
            f->SetModalResult(mrCancel);
            timer->stop();
            timer->deleteLater();
        });
        timer->start();
    }

    QStringList Frames() const { return Line ? Line->RelaySimRequests(false) : QStringList(); }

    std::unique_ptr<TPtyModbusSlave> Line;
    std::unique_ptr<TModbusConnection> Connection;
    QStringList Errors;
    // Further scenario sections (for instance the module's own memory), set before the relay starts.
    QJsonObject ExtraScenario;

private:
    std::unique_ptr<QTemporaryDir> fScenario;
};

// Runs the event loop for Ms milliseconds.
inline void KV61RTDemoWait(int Ms)
{
    SpinUntil([] { return false; }, Ms);
}

// Shows the window's top-level page of that name, as a click on its tab does.
inline bool KV61RTDemoShowPage(KV61RT::TKV61RT_MainForm* W, const char* Name)
{
    auto* pager = qobject_cast<TPageControl*>(W->pMain());
    TWinControl* page = W->WellKnownPage(QString::fromLatin1(Name));
    if (!pager || !page) return false;
    for (int i = 0; i < pager->PageCount(); ++i) {
        if (pager->Pages(i) == page) {
            pager->TabBar()->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}
