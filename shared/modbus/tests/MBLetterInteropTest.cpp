// A register group read from a Modbus slave this project did not write (Debian's libmodbus, through
// tools/mbslave) over a pseudo-terminal pair made by socat. Skipped where socat or the slave is missing.
#include "LetterTestSupport.h"
#include "PtyClientFixture.h"

using LetterOnLibmodbus = PtyClientFixture;

// The slave's map: holding register i = 0x1000 + i, coil i on when i % 3 == 0.
TEST_F(LetterOnLibmodbus, GroupReadsSeededValuesInMinimalRequests)
{
    TMBTypeInfo types;
    AddNumberType(types, "U16", 2);
    AddNumberType(types, "U32", 4);
    AddNumberType(types, "Bit", 1);
    TMBLetter group;
    group.Regs()->SetMBTypeInfo(&types);
    group.SetClient(&client);
    QMap<QString, int> expected;
    for (int a : {0, 1, 2, 10, 11, 12, 20, 21, 22, 23, 24, 100}) {
        const QByteArray name = "H" + QByteArray::number(a);
        SetNumberType(AddReg(group, {name.constData(), std::uint32_t(a), 1}), "U16");
        expected[QString::fromLatin1(name)] = 0x1000 + a;
    }
    SetNumberType(AddReg(group, {"Long", 3, 2}), "U32");
    expected["Long"] = 0x10031004;
    for (int a : {0, 1, 2, 3, 6, 9, 30}) {
        const QByteArray name = "C" + QByteArray::number(a);
        SetNumberType(AddReg(group, {name.constData(), std::uint32_t(a), 1, 1, 1}), "Bit");
        expected[QString::fromLatin1(name)] = a % 3 == 0 ? 1 : 0;
    }
    ASSERT_EQ(group.Regs()->Count(), 20);

    int readAll = 0;
    group.OnReadAllRegs = [&](TMBLetter*) { ++readAll; };
    group.ReadAllRegs();
    ASSERT_TRUE(ProcessEventsUntil([&] { return readAll > 0; }, 10000));
    ProcessEventsUntil([] { return false; }, 100);
    EXPECT_EQ(readAll, 1);
    EXPECT_FALSE(group.RunFailed());
    // Coils 0-3, 6, 9, 30; holding registers 0-4, 10-12, 20-24, 100.
    EXPECT_EQ(SlaveOutput().count("request 01 01"), 4);
    EXPECT_EQ(SlaveOutput().count("request 01 03"), 4);
    for (const auto& reg : *group.Regs())
        EXPECT_EQ(reg->ValueInt(), expected.value(reg->Name(), -1)) << reg->Name().toStdString();
}
