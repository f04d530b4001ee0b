// The family's test model served over a serial line by the relay simulator, as emulation serves it: the
// name plate, the texts in Windows-1251 and in the relay's display code, and the serial number read back
// and turned into the texts the device window shows.
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uKVDevInfo.h"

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
        TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions({copy});
        options.SlaveAddress = 3;
        if (!copied) options.Failure = QStringLiteral("the test model could not be copied to ") + copy;
        return options;
    }

    // The bytes of Count registers from Address of slave 3; empty when no normal reply came.
    TBytes Read(std::uint32_t Address, std::uint32_t Count) { return ReadHolding(Address, Count * 2); }

    QTemporaryDir dir;
    QString copy;
    bool copied = false;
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
    // The map as Init_KV61 leaves it, on the simulator's model (there is no program here to name it).
    TKV61_ModBusMap map;
    map.InitDB(copy);
    map.AddRegListAndFillRegInfo();
    map.SetDataToValueFunc();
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
