#pragma once

// The IID pages' and files' set-up: the test model with specification "12222300", emulated or on a relay
// at 5 over a line. The communication board's memory a relay at 5 answers for the IID pages: versions, the 103/104 area and
// the settings area with port 1 at 192.168.0.11, mask 255.255.255.0, gateway 192.168.0.1.
#include "KV610Model.h"

#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610Test.h"
#include "PtyModbusSlave.h"
#include "TMBClient.h"
#include "ModbusTestSlave.h"
#include "TMBRTUConnection.h"
#include "uMBErrorForm.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QJsonObject>
#include <QString>

inline QJsonObject IidBoardMemory()
{
    QByteArray settings(0x300, 0);
    const QByteArray port1 = QByteArray::fromHex("0000C0A80001FFFFFF00000000000000C0A8000B");
    settings.replace(0, port1.size(), port1);
    settings[0x42] = 0x04; // COM_2RS485_Speed: 115200
    return QJsonObject{{"0x500000", "00 7B 00 17 2A 01 00 65"},
                       {"0x520000", QString(QByteArray(1280, 0).toHex())},
                       {"0x530000", QString(settings.toHex())}};
}

class KV610IidPages : public KV610Model
{
protected:
    void TearDown() override
    {
        delete fWindow.data();
        delete frmMBError();
        fInfo.reset();
        fRtu.Close();
        fLine.Stop();
        KV610Model::TearDown();
    }
    void Start(bool OverALine)
    {
        if (!fKeepCode) Run(Model(), "UPDATE RegData SET EmulData = X'0102020202030000' WHERE RegName = 'INFO_COD'");
        StartModel();
        TKV610Test_DevInfo descriptor(!OverALine);
        descriptor.ModBusMap = fMap.get();
        fInfo.reset(static_cast<TKV610_RootInfo*>(descriptor.CreateDevInfo(OverALine ? 5 : 0)));
        if (!OverALine) return;
        const QString why = TPtyModbusSlave::RelaySimUnavailable();
        if (!why.isEmpty()) FAIL() << why.toStdString();
        const QString copy = fSim.filePath("KV610Test.db");
        ASSERT_TRUE(QFile::copy(Model(), copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        TPtyModbusSlave::TOptions options =
            TPtyModbusSlave::RelaySimOptions({copy}, QJsonObject{{"memory", IidBoardMemory()}}, fSim.path());
        options.SlaveAddress = 5;
        ASSERT_TRUE(fLine.Start(options)) << fLine.Error().toStdString();
        fRtu.SetComSettings(TComSet{fLine.MasterPath(), br115200, psNone, db8, sb1, 3, 400});
        fRtu.Open();
        fInfo->Client->Connection()->SetRTU(&fRtu);
    }
    QStringList Frames() const { return TPtyModbusSlave::WithoutRetries(fLine.RelaySimRequests()); }
    bool Idle()
    {
        return ProcessEventsUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; }, 5000);
    }

    // The device window of the relay, its identity read first as the program does.
    TfrmKV610Test_Main& OpenWindow()
    {
        bool read = false;
        fInfo->SetOnAdditionalRegResive(TNotifyEvent([&read](QObject*) { read = true; }));
        fInfo->GetAdditionalReg();
        EXPECT_TRUE(ProcessEventsUntil([&] { return read; }, 10000));
        fInfo->OnLetterReadAllRegs.clear();
        fWindow = new TfrmKV610Test_Main(nullptr, fInfo.get());
        Idle();
        return *fWindow;
    }

    QPointer<TfrmKV610Test_Main> fWindow;
    bool fKeepCode = false; // the model's type code set by the test
    QTemporaryDir fSim;
    TPtyModbusSlave fLine;
    TMBRTUConnection fRtu;
    std::unique_ptr<TKV610_RootInfo> fInfo;
};

