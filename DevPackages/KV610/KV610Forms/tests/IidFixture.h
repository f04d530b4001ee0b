/*
 * Sets up a device object on the test model and, on request, a simulated relay behind a
 * pseudo-terminal line. Start has to run first; OpenWindow then reads the identity and opens the
 * device window on that object. Frames shows what was requested over the line, and Idle waits
 * until the client has no transaction pending.
 */
#pragma once

// The IID pages' and files' set-up: the test model with type code "12222300", emulated or on a relay
// at 5 over a line that answers with the board memory of IidBoardMemory.h.
#include "IidBoardMemory.h"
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

class KV610IidPages : public KV610Model
{
protected:
    void TearDown() override
    {
        // The window goes before the device object it was given, and that object before the
        // connection its client points to. The base class, which holds the model map, comes last.
        delete fWindow.data();
        delete frmMBError();
        fInfo.reset();
        fRtu.Close();
        fLine.Stop();
        KV610Model::TearDown();
    }
    void Start(bool OverALine)
    {
        // The bytes are the digits of the type code: 01 02 02 02 02 03 00 00 reads as "12222300".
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
        // The copy takes over the permissions of the source, so it is made writable for the
        // simulator.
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
        // The handler refers to the local flag, so it must be gone before this method returns.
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

