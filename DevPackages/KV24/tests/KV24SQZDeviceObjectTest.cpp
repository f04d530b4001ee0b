// The KV24-SQZ device object over the model's map made in-process: its numbers and passwords, the status
// word and serial number, the work registers read for the wiring view and the assignment lists of the
// inputs and output relays; the information page's earth-fault current types.

#include "KV24Fixture.h"

#include "Exception.h"
#include "KV61/KV61Forms/Units/uKV61_Password.h"
#include "MBRegTypeCollections.h"
#include "TMBTypeInfo.h"
#include "uIO.h"
#include "uKV24_SQZ_frmInfo.h"
#include "uKVLib.h"

namespace {

// Fixture for tests that run the device object against registers filled by hand. MakeInfo supplies
// the device and SetRegs its live registers, while ConfigLetter builds a separate letter of
// configuration registers for the assignment readers. Those readers combine both sources: the
// configuration says which input or relay a function is tied to, and the live work registers
// decide whether its line is marked active. Lines turns the result into strings that can be
// compared in one step.
class KV24SQZDeviceObject : public KV24Program
{
protected:
    // A letter of the configuration registers of the model, holding the given bytes (others 0).
    std::unique_ptr<TMBLetterAutoFill> ConfigLetter(const QList<QPair<QString, QByteArray>>& Values)
    {
        // The caller owns the returned letter while the fixture keeps the fill in fFills, so the
        // fill is still alive for as long as a test uses the letter.
        auto fill = std::make_unique<TDBMBRegsAutoFill>();
        auto letter = std::make_unique<TMBLetterAutoFill>();
        fill->SetDBConnection(fMap->DBCon);
        fill->SetMBLetter(letter.get());
        letter->Regs()->SetMBTypeInfo(fInfo->GetMBTypeInfo());
        fill->LoadRegNameListFromDB(QStringLiteral("RegData"), QStringLiteral("RegName"),
                                    QStringLiteral("DevConf"));
        fill->FillRegs();
        for (const auto& [name, bytes] : Values)
            if (TMBReg* reg = letter->Regs()->GetItemByName(name)) {
                // A name that is not in the letter is skipped silently, so a misspelled one leaves
                // its register at 0 and shows up only in the expectations.
                reg->SetDataAr(TBytes(bytes));
                // The value is derived from the bytes, so this must follow SetDataAr.
                reg->DataToValue();
            }
        fFills.push_back(std::move(fill));
        return letter;
    }
    static QStringList Lines(const QList<TIOValue>& Items)
    {
        // The sign carries the Enable flag: an enabled item "X" becomes "X+", a disabled one "X-".
        QStringList lines;
        for (const TIOValue& v : Items)
            lines << v.Srt + (v.Enable ? "+" : "-");
        return lines;
    }
    std::vector<std::unique_ptr<TDBMBRegsAutoFill>> fFills;
};

TEST_F(KV24SQZDeviceObject, NumbersPasswordsStatusAndSerial)
{
    TKV24_SQZ_Info* info = MakeInfo();
    EXPECT_EQ(info->DICount(), 4);
    EXPECT_EQ(info->KLCount(), 5);
    info->CreateKVPassword();
    ASSERT_EQ(info->Passwords().size(), 2u);
    EXPECT_EQ(info->Passwords()[0]->PasswordKey, 1);
    EXPECT_EQ(info->Passwords()[1]->PasswordKey, 2);
    // The key selects by PasswordKey, not by position: key 2 gives the entry at index 1. Comparing
    // pointers shows that the very object from the list is returned.
    info->KVPasswordKey = 2;
    EXPECT_EQ(info->GetKVPassword(), info->Passwords()[1].get());

    SetRegs(*info, {{"Dev_Status", QByteArray::fromHex("0005")}});
    // Starts as true so that the false checked below can only come from DevStatus. The word 0005
    // has bits 0 and 2 set, and each adds its text to the comma-separated result.
    bool halth = true;
    EXPECT_EQ(info->DevStatus(halth), "Неисправность АЦП ,Ошибка уставок");
    EXPECT_FALSE(halth);

    const struct
    {
        // Each byte is written as a decimal number and the results are joined, then padded on the
        // left with zeros to seven characters: 00 00 0C 05 gives "00125" and so "0000125". Eight
        // digits are not cut.
        QByteArray Bytes;
        const char* Text;
    } serials[] = {{QByteArray::fromHex("00000C05"), "0000125"},
                   {QByteArray::fromHex("0102030405060708"), "12345678"},
                   {QByteArray(), "0000000"}};
    // One register serves all rows, so the empty last row also shows that nothing of the previous
    // serial number remains.
    TMBReg reg;
    for (const auto& s : serials) {
        reg.SetDataAr(TBytes(s.Bytes));
        EXPECT_EQ(info->SerialByReg(&reg), s.Text);
    }
    // A null register gives the same text as an empty one.
    EXPECT_EQ(info->SerialByReg(nullptr), "0000000");
    EXPECT_EQ(info->Serial(), "0000125");
}

TEST_F(KV24SQZDeviceObject, TheProtectionStatusReadsTheNineWorkRegisters)
{
    TKV24_SQZ_Info* info = MakeInfo();
    const QStringList names{"MTZ1_Work", "MTZ2_Work", "TO1_Work", "TO2_Work", "ZNZ1_Work",
                            "ZNZ2_Work", "AChR_Work", "APV_Work", "VZ_Work"};
    EXPECT_EQ(TKV24_SQZ_Info::ProtectStatusRegNames(), names);
    info->UpdateProtectStatus();
    // Asserted before the wait, because the lambda below dereferences the registers without a
    // check.
    for (const QString& name : names)
        ASSERT_NE(info->DBLetter->Regs()->GetItemByName(name), nullptr) << name.toStdString();
    // Emulated: MTZ1 and ZNZ1 on, ZNZ2 off.
    EXPECT_TRUE(SpinUntil(
        [&] {
            // The answer arrives after UpdateProtectStatus has returned, hence the wait. It ends
            // on MTZ1_Work alone, so the checks after it rely on the other registers being filled
            // by then.
            return info->DBLetter->Regs()->GetItemByName("MTZ1_Work")->DataAr() ==
                   QByteArray::fromHex("0001");
        },
        3000));
    EXPECT_EQ(info->DBLetter->Regs()->GetItemByName("ZNZ1_Work")->DataAr(), QByteArray::fromHex("0001"));
    EXPECT_EQ(info->DBLetter->Regs()->GetItemByName("ZNZ2_Work")->DataAr(), QByteArray::fromHex("0000"));
}

TEST_F(KV24SQZDeviceObject, AssignmentListsOfInputsAndOutputRelays)
{
    TKV24_SQZ_Info* info = MakeInfo();
    // These states decide the signs expected further down: MTZ1, ZNZ1 and ZNZ2 are on, TO1 is off.
    // The zero Dev_Status is what gives the fifth relay its normal state.
    SetRegs(*info, {{"MTZ1_Work", QByteArray::fromHex("0001")},
                    {"TO1_Work", QByteArray::fromHex("0000")},
                    {"ZNZ1_Work", QByteArray::fromHex("0001")},
                    {"ZNZ2_Work", QByteArray::fromHex("0001")},
                    {"MTZ2_Work", QByteArray::fromHex("0000")},
                    {"APV_Work", QByteArray::fromHex("0000")},
                    {"Dev_Status", QByteArray::fromHex("0000")}});
    // Inputs: an inverted input counts as its input; the acknowledgement input is always active.
    {
        // The register holds the input's number, counted from 1, and 0 means not assigned. 0066 is
        // 102 in decimal and stands for input 2 inverted, so it lands in Items[1] next to the
        // plain 0002 of TO1.
        auto letter = ConfigLetter({{"MTZ1_DI_Block", QByteArray::fromHex("0066")},
                                    {"TO1_DI_Block", QByteArray::fromHex("0002")},
                                    {"DI_ForKvit", QByteArray::fromHex("0003")}});
        TdmIODestonation dest;
        dest.Init(4);
        info->DI_Destination_ReadAllRegs(&dest, letter.get());
        EXPECT_EQ(Lines(dest.Items[1]), (QStringList{"Блокировка МТЗ1 DI2+", "Блокировка ТО1 DI2-"}));
        EXPECT_EQ(Lines(dest.Items[2]), QStringList{"Квитирование DI3+"});
        EXPECT_TRUE(dest.Items[0].isEmpty());
    }
    {
        // 7 is neither one of the four inputs nor an inverted one, so the reader must throw
        // instead of indexing past the lists.
        auto letter = ConfigLetter({{"MTZ1_DI_Block", QByteArray::fromHex("0007")}});
        TdmIODestonation dest;
        dest.Init(4);
        // Caught by hand because the message is checked too: it has to name the register at fault.
        try {
            info->DI_Destination_ReadAllRegs(&dest, letter.get());
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "TKV24_SQZ_Info.DI_Destination_ReadAllRegs - Error of F22A format in the "
                                   "register: MTZ1_DI_Block");
        }
    }
    // Output relays: function bits with their work registers, a relay switched on for good, KLD's bits,
    // remote control, and the status parts on the fifth relay.
    auto letter = ConfigLetter({{"KL1_Signal_Function", QByteArray::fromHex("0100")},
                                {"KL1_Work_On_Off", QByteArray::fromHex("0001")},
                                {"KL2_Signal_Function", QByteArray::fromHex("0300")},
                                {"KL3_TU", QByteArray::fromHex("0001")},
                                {"KLD_Signal_Function", QByteArray::fromHex("0040")}});
    TdmIODestonation dest;
    // Six lists: KL1 to KL5 at indexes 0 to 4 and KLD at index 5.
    dest.Init(6);
    info->KL_Destination_ReadAllRegs(&dest, letter.get());
    // KL1 also has a function bit set, yet only this line appears: being permanently on replaces
    // the function list.
    EXPECT_EQ(Lines(dest.Items[0]), QStringList{"Постоянно включено+"});
    // 0300 sets two bits, one line each. The signs come from MTZ1_Work = 1 and TO1_Work = 0.
    EXPECT_EQ(Lines(dest.Items[1]), (QStringList{"МТЗ1+", "ТО1-"}));
    EXPECT_EQ(Lines(dest.Items[2]), QStringList{"телеуправление+"});
    EXPECT_EQ(Lines(dest.Items[4]), QStringList{StatusList[slNormal] + "+"});
    EXPECT_EQ(Lines(dest.Items[5]), QStringList{"ЗНЗ2+"});
}

TEST_F(KV24SQZDeviceObject, TheInformationPageBringsTheEarthFaultCurrentTypes)
{
    TKV24_SQZ_Info* info = MakeInfo();
    TMBRegTypeNumbers* numbers = info->GetMBTypeInfo()->TypeNumbers();
    // The type must be absent at first, otherwise finding it later would not prove that the page
    // added it.
    EXPECT_EQ(numbers->GetItemByName("F_ZNZ_I2"), nullptr);
    TKV24_SQZ_frmInfo page;
    page.Init(info);
    page.LoadCustomDataTypes();
    const TMBRegTypeNumber* i1 = numbers->GetItemByName("F_ZNZ_I1");
    const TMBRegTypeNumber* i2 = numbers->GetItemByName("F_ZNZ_I2");
    ASSERT_TRUE(i1 && i2);
    EXPECT_DOUBLE_EQ(i1->Multiplier, 0.01);
    // The limit is in raw units: 2000 at 0.001 A each is 2.000 A.
    EXPECT_DOUBLE_EQ(i2->MaxValue, 2000);
    EXPECT_EQ(numbers->GetItemByName("F_ZNZ_I3"), nullptr);
}

} // namespace
