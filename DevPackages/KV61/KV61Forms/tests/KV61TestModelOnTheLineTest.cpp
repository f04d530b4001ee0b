// The family's test model served over a serial line by the relay simulator, as emulation serves it: the
// name plate, the texts in Windows-1251 and in the relay's display code, and the serial number read back
// and turned into the texts the device window shows.
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uKVDevInfo.h"
#include "uKVMessages.h"

#include <QCoreApplication>
#include <QEvent>

#include "ModbusTestSlave.h"
#include "PtyClientFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class KV61TestModelOnTheLine : public PtyClientFixture
{
protected:
    KV61TestModelOnTheLine()
    {
        copy = dir.filePath(QStringLiteral("KV61Test.db"));
        copied = QFile::copy(QStringLiteral(VORNA_KV61TEST_DB), copy);
    }

    TPtyModbusSlave::TOptions SlaveOptions() const override
    {
        TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions({copy}, {}, {}, Faults());
        options.SlaveAddress = 3;
        if (!copied) options.Failure = QStringLiteral("the test model could not be copied to ") + copy;
        return options;
    }

    // Faults the simulator adds to its replies.
    virtual QStringList Faults() const { return {}; }

    // The map as Init_KV61 leaves it, on the simulator's model (there is no program here to name it).
    void OpenMap(TKV61_ModBusMap& Map) const
    {
        Map.InitDB(copy);
        Map.AddRegListAndFillRegInfo();
        Map.SetDataToValueFunc();
    }

    // The bytes of Count registers from Address of slave 3; empty when no normal reply came.
    TBytes Read(std::uint32_t Address, std::uint32_t Count) { return ReadHolding(Address, Count * 2); }

    QTemporaryDir dir;
    QString copy;
    bool copied = false;
};

// The first request of the line is answered with exception 2.
class KV61TestModelWithAnException : public KV61TestModelOnTheLine
{
protected:
    QStringList Faults() const override { return {"--exception", "2", "--fault-at", "1"}; }
};

// The first request of the line is not answered at all.
class KV61TestModelWithADrop : public KV61TestModelOnTheLine
{
protected:
    QStringList Faults() const override { return {"--drop", "--fault-at", "1"}; }
};

// A device object of the test model that reads station and feeder with its identity.
class TLineInfo : public TKV61Common_Info
{
public:
    TLineInfo()
    {
        DBAutoFill->RegNameList()->Add(QStringLiteral("INFO_Station"));
        DBAutoFill->RegNameList()->Add(QStringLiteral("INFO_Fider"));
    }
    QString DevStatus(bool& Halth) override
    {
        Halth = true;
        return {};
    }
};

// Counts the user-information events sent to it and remembers the device object they carry.
class TWindowSink : public QObject
{
public:
    int Received = 0;
    QObject* DevObj = nullptr;
    bool event(QEvent* e) override
    {
        if (int(e->type()) == WM_UPDATE_USER_INFO) {
            ++Received;
            DevObj = static_cast<TUpdateUserInfoEvent*>(e)->DevObj;
        }
        return QObject::event(e);
    }
};

// A descriptor that knows only its names: enough for the program's check of the identification reply.
class TIdentOnly : public TKVDevInfo
{
public:
    QString DeviceName() const override { return QStringLiteral("KV61-Test"); }
    QString DevIdentName() const override { return QStringLiteral("KV61-TEST"); }
    TMBReg* GetHeadReg() override { return nullptr; }
    QObject* CreateDevInfo(std::uint8_t) override { return nullptr; }
    QWidget* CreateDevForm(QObject*, QObject*) override { return nullptr; }
};

} // namespace

TEST_F(KV61TestModelOnTheLine, NamePlateTextsAndSerialNumberComeAsTheModelHoldsThem)
{
    ASSERT_TRUE(Ready());
    client.SetAdres(3);

    const TBytes name = Read(0, 8);
    ASSERT_EQ(name.size(), 16);
    EXPECT_EQ(name, QByteArray("KV61-TEST       "));

    struct Case
    {
        std::uint32_t Address;
        std::uint32_t Count;
        int Encoding;
        QString Text;
    };
    const Case texts[] = {
        {8, 4, 0, QStringLiteral("2104")},
        {16, 8, 0, QStringLiteral("ПС Северная")},
        {24, 8, 0, QStringLiteral("Фидер 12")},
        // Latin P, B, E, T: the display shows them for the Cyrillic letters of the same shape.
        {48, 3, 2, QStringLiteral("ПPИBET")},
    };
    for (const Case& c : texts) {
        const TBytes bytes = Read(c.Address, c.Count);
        ASSERT_EQ(bytes.size(), int(c.Count * 2)) << c.Address;
        EXPECT_EQ(KV61::DecodeString(bytes, c.Encoding).trimmed(), c.Text) << c.Address;
    }

    const TBytes serial = Read(12, 2);
    ASSERT_EQ(serial, QByteArray::fromHex("39300C00"));
    EXPECT_EQ(KV61::SerialBytesToStr(KV61::ReverseBytesArray(serial)), "01212345");

    // The channel registers of both channels.
    EXPECT_EQ(Read(96, 2), QByteArray::fromHex("006400C8"));
}

// The register map's group on the line: the identification register names the model, and a station
// name comes back decoded by the family's hook.
TEST_F(KV61TestModelOnTheLine, TheMapsIdentRegisterNamesTheModelAndItsTextsDecode)
{
    ASSERT_TRUE(Ready());
    client.SetAdres(3);
    TKV61_ModBusMap map;
    OpenMap(map);
    map.DBAutoFill->RegNameList()->Add(QStringLiteral("INFO_Station"));
    map.DBAutoFill->FillRegs();
    ASSERT_EQ(map.DBLetter->Regs()->Count(), 2);
    map.DBLetter->SetClient(&client);

    int read = 0;
    map.DBLetter->OnReadAllRegs = [&](TMBLetter*) { ++read; };
    map.DBLetter->ReadAllRegs();
    ASSERT_TRUE(ProcessEventsUntil([&] { return read > 0; }, 10000));
    EXPECT_FALSE(map.DBLetter->RunFailed());

    TMBReg* ident = map.DBLetter->Regs()->GetItemByName(QStringLiteral("INFO_DEVNAME"));
    ASSERT_NE(ident, nullptr);
    EXPECT_EQ(ident->DataAr(), QByteArray("KV61-TEST       "));
    const TIdentOnly descriptor;
    EXPECT_TRUE(descriptor.CheckHeadReg(ident->DataAr()));
    EXPECT_FALSE(descriptor.CheckHeadReg(QByteArray("KV61-OTHER      ")));

    TMBReg* station = map.DBLetter->Regs()->GetItemByName(QStringLiteral("INFO_Station"));
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->Value().Srt, "ПС Северная");
    EXPECT_EQ(station->Value().Int, 0);
}

// A real relay's station and feeder, read again for the window: one message 2054 carries the device
// object to it, and the object stops listening.
TEST_F(KV61TestModelOnTheLine, ARelaysStationAndFeederReachItsWindowOnce)
{
    ASSERT_TRUE(Ready());
    TKV61_ModBusMap map;
    OpenMap(map);
    TLineInfo info;
    info.Client->Connection()->SetRTU(&rtu);
    info.SetAdres(3);
    info.AssignModBusMap(&map);
    EXPECT_FALSE(info.IsEmul());

    // Without a window there is nothing to tell.
    info.UpdateUserInfo();
    EXPECT_TRUE(info.OnLetterReadAllRegs.isEmpty());

    TWindowSink window;
    info.SetDevRootCtl(&window);
    info.UpdateUserInfo();
    ASSERT_TRUE(ProcessEventsUntil([&] { return window.Received > 0; }, 10000));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.Received, 1);
    EXPECT_EQ(window.DevObj, &info);
    EXPECT_EQ(info.SubStation(), "ПС Северная");
    EXPECT_EQ(info.Fider(), "Фидер 12");
    EXPECT_TRUE(info.OnLetterReadAllRegs.isEmpty());

    // A window that is gone receives nothing.
    auto gone = std::make_unique<TWindowSink>();
    info.SetDevRootCtl(gone.get());
    gone.reset();
    EXPECT_EQ(info.DevRootCtl(), nullptr);
}

TEST_F(KV61TestModelWithAnException, AnExceptionReplyIsReportedAsTheDevicesError)
{
    ASSERT_TRUE(Ready());
    TKV61_ModBusMap map;
    OpenMap(map);
    TLineInfo info;
    info.Client->Connection()->SetRTU(&rtu);
    info.SetAdres(3);
    info.AssignModBusMap(&map);
    QList<QObject*> errors;
    info.OnMBConError = TNotifyEvent([&errors](QObject* Sender) { errors << Sender; });

    int reads = 0;
    info.SetOnAdditionalRegResive(TNotifyEvent([&reads](QObject*) { ++reads; }));
    info.GetAdditionalReg();
    ASSERT_TRUE(ProcessEventsUntil([&] { return reads > 0; }, 10000));
    EXPECT_EQ(errors, QList<QObject*>{&info});
}

// A missing answer is the line's matter, not a refusal by the device: no device error is reported.
TEST_F(KV61TestModelWithADrop, AMissingAnswerIsNoDeviceError)
{
    ASSERT_TRUE(Ready());
    TKV61_ModBusMap map;
    OpenMap(map);
    TLineInfo info;
    info.Client->Connection()->SetRTU(&rtu);
    info.SetAdres(3);
    info.AssignModBusMap(&map);
    QList<QObject*> errors;
    info.OnMBConError = TNotifyEvent([&errors](QObject* Sender) { errors << Sender; });

    int reads = 0;
    info.SetOnAdditionalRegResive(TNotifyEvent([&reads](QObject*) { ++reads; }));
    info.GetAdditionalReg();
    ProcessEventsUntil([&] { return reads > 0; }, 3000);
    EXPECT_TRUE(errors.isEmpty());
}
