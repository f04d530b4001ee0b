// The family's test model served over a serial line by the relay simulator, as emulation serves it: the
// name plate, the texts in Windows-1251 and in the relay's display code, and the serial number read back
// and turned into the texts the device window shows.
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"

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
