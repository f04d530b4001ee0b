// What the KV61-Y7 status windows show, computed from the registers without a window.

#include "Y7Fixture.h"

#include <array>

#include "MBRegTypeCollections.h"
#include "MBRegTypeItems.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uKV61Y7_frmDIStatus.h"
#include "uKV61Y7_ModBusMap.h"
#include "uMBLetters.h"

namespace {

// The weights of DI 10 to DI 15 are 1, 2, 4, 8, 10 and 20. DI 10, 12 and 14 together give 1 + 4 +
// 10 = 15, and all six give 45. With nothing lit there is no position, which is shown as a dash
// and not as 0.
TEST(KV61Y7Status, TheBCDMatrixAddsTheWeightsOfTheLitInputs)
{
    struct TCase
    {
        std::array<bool, 6> Lit; // DI 10 … DI 15
        const char* Shown;
    };
    for (const TCase& c : {TCase{{true, false, true, false, true, false}, "15"},
                           TCase{{false, false, false, false, false, true}, "20"},
                           TCase{{false, false, false, false, false, false}, "-"},
                           TCase{{true, true, true, true, true, true}, "45"}})
        EXPECT_EQ(KV61Y7::BCDPosition(c.Lit), QString::fromLatin1(c.Shown));
}

// The names come from the bit type that the register refers to by name. The same data yields
// nothing once the register is numeric, and a null register gives an empty list.
TEST(KV61Y7Status, AConditionListNamesTheSetBitsOfABitNameRegisterOnly)
{
    // Declared ahead of the register that is given its address, so it is destroyed after that
    // register.
    TMBTypeInfo ti;
    TMBRegTypeBin* type = ti.TypeBins()->Add();
    type->SetName(QStringLiteral("bfDev"));
    type->SetBitName(0, QStringLiteral("Питание в норме"));
    type->SetBitName(3, QStringLiteral("Связь с датчиком"));
    TMBReg reg;
    reg.SetName(QStringLiteral("MEAS_Dev"));
    reg.SetTypeInfo(&ti);
    reg.SetRegType(rtBin);
    reg.SetRegTypeName(QStringLiteral("bfDev"));
    // The word is big-endian: 00 09 has bits 0 and 3 set, the two bits named above.
    reg.SetDataAr(QByteArray::fromHex("0009"));
    EXPECT_EQ(KV61Y7::ConditionList(&reg), QStringList({"Питание в норме", "Связь с датчиком"}));
    reg.SetRegType(rtNum);
    EXPECT_TRUE(KV61Y7::ConditionList(&reg).isEmpty());
    EXPECT_TRUE(KV61Y7::ConditionList(nullptr).isEmpty());
}

class KV61Y7DIShown : public Y7Fixture
{
protected:
    // StartModel has to come first, because the map whose connection and type information are used
    // below is available only after it. The letter, the connection and the register names must all
    // be set before FillRegs, which creates the registers from them.
    void SetUp() override
    {
        Y7Fixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartModel());
        fFill.SetMBLetter(&fLetter);
        fFill.SetDBConnection(KV61Y7_ModBusMap->DBCon);
        fLetter.Regs()->SetMBTypeInfo(KV61Y7_ModBusMap->ti);
        for (const char* name : {"CONFIG_TimeSet", "CONFIG_CntrlChanel", "CONFIG_DI6DI7Work", "CONFIG_RPNMode", "CONFIG_DIKvit"})
            fFill.RegNameList()->Add(QString::fromLatin1(name));
        fFill.FillRegs();
    }
    // Writes a two-byte register with a zero high byte, so Value must fit in one byte: 4 is stored
    // as 00 04. A missing register ends only this helper with a failure, and the test itself goes
    // on.
    void Set(const char* Name, int Value)
    {
        TMBReg* reg = fLetter.Regs()->GetItemByName(QString::fromLatin1(Name));
        ASSERT_NE(reg, nullptr) << Name;
        reg->SetDataAr(QByteArray(1, '\0') + char(Value));
    }
    // DIShown gets its registers through a lookup function, so the test can hand it this letter's
    // registers or a lookup that finds none.
    KV61Y7::TDIShown Shown()
    {
        return KV61Y7::DIShown([this](const QString& Name) { return fLetter.Regs()->GetItemByName(Name); },
                               QStringLiteral("Не назначен"));
    }
    // Reads the caption from the filled letter, so the expected texts follow the model database
    // and are not repeated here.
    static QString Caption(TMBLetterAutoFill& Letter, const char* Name)
    {
        return Letter.Regs()->GetItemByName(QString::fromLatin1(Name))->Caption();
    }

    // The filler is given the address of the letter. Members are destroyed in reverse order, so
    // the filler must stay declared after it.
    TMBLetterAutoFill fLetter;
    TDBMBRegsAutoFill fFill;
};

// DI05 is a list because two settings can claim the input at once. Both captions then appear, the
// time setting first, and the empty text stands in only when neither claims it.
TEST_F(KV61Y7DIShown, TheInputsShowWhatTheConfigurationGivesThemOrTheEmptyText)
{
    struct TCase
    {
        int TimeSet, CntrlChanel;
        QStringList DI05;
    };
    const QString time = Caption(fLetter, "CONFIG_TimeSet");
    const QString channel = Caption(fLetter, "CONFIG_CntrlChanel");
    for (const TCase& c : {TCase{1, 4, {time, channel}}, TCase{0, 4, {channel}}, TCase{1, 0, {time}},
                           TCase{0, 0, {QStringLiteral("Не назначен")}}}) {
        Set("CONFIG_TimeSet", c.TimeSet);
        Set("CONFIG_CntrlChanel", c.CntrlChanel);
        EXPECT_EQ(Shown().DI05, c.DI05) << c.TimeSet << ' ' << c.CntrlChanel;
    }
    Set("CONFIG_DI6DI7Work", 1);
    // Mode 2 gives DI 08 its caption, while mode 1, tried below, leaves it unassigned although it
    // is not zero.
    Set("CONFIG_RPNMode", 2);
    Set("CONFIG_DIKvit", 1);
    KV61Y7::TDIShown shown = Shown();
    EXPECT_TRUE(shown.DI67BitNames);
    EXPECT_EQ(shown.DI08, Caption(fLetter, "CONFIG_RPNMode"));
    EXPECT_EQ(shown.DI09, Caption(fLetter, "CONFIG_DIKvit"));
    Set("CONFIG_DI6DI7Work", 0);
    Set("CONFIG_RPNMode", 1);
    Set("CONFIG_DIKvit", 0);
    shown = Shown();
    EXPECT_FALSE(shown.DI67BitNames);
    EXPECT_EQ(shown.DI08, QStringLiteral("Не назначен"));
    EXPECT_EQ(shown.DI09, QStringLiteral("Не назначен"));
    // A register the group lacks selects nothing.
    shown = KV61Y7::DIShown([](const QString&) { return nullptr; }, QStringLiteral("Не назначен"));
    // The lookup returns null for every name here, so DIShown has to treat a null register as a
    // setting that is switched off.
    EXPECT_EQ(shown.DI05, QStringList({"Не назначен"}));
    EXPECT_EQ(shown.DI08, QStringLiteral("Не назначен"));
}

// The measurement page's rows of the shipped model database, filled with the emulated relay's bytes, decode
// as the status windows and the page show them.
class KV61Y7MeasRows : public Y7Fixture
{
protected:
    // Builds the letter from the names in kNames, then gives each register the bytes stored for it
    // in the EmulData column. The tests therefore check the shipped rows and not values made up
    // here.
    void SetUp() override
    {
        Y7Fixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartModel());
        fFill.SetMBLetter(&fLetter);
        fFill.SetDBConnection(KV61Y7_ModBusMap->DBCon);
        fLetter.Regs()->SetMBTypeInfo(KV61Y7_ModBusMap->ti);
        for (const char* name : kNames) fFill.RegNameList()->Add(QString::fromLatin1(name));
        fFill.FillRegs();
        for (const char* name : kNames) {
            TMBReg* reg = fLetter.Regs()->GetItemByName(QString::fromLatin1(name));
            ASSERT_NE(reg, nullptr) << name;
            reg->SetDataAr(KV61Y7_ModBusMap->DBCon
                               ->ExecSQLScalar(QStringLiteral("SELECT EmulData FROM RegData WHERE RegName = ?"),
                                               {QString::fromLatin1(name)})
                               .toByteArray());
            // Every row listed must be a single 16-bit register, since the tests join two bytes to
            // a word and four registers to an eight-byte clock.
            ASSERT_EQ(reg->CountInByte(), 2) << name;
        }
    }
    TMBReg* Reg(const char* Name) { return fLetter.Regs()->GetItemByName(QString::fromLatin1(Name)); }
    // Names the set bits through the register's own bit type. If the row has another type, a
    // marker text is returned, so the comparison fails with a readable message and no null pointer
    // is used.
    QStringList SetBits(const char* Name)
    {
        TMBReg* reg = Reg(Name);
        auto* type = dynamic_cast<TMBRegTypeBin*>(reg->GetRegTypeItem());
        return type ? type->TrueBitNameAr(reg->DataAr()) : QStringList{QStringLiteral("no bit type")};
    }

    static constexpr const char* kNames[] = {"MEAS_DI", "MEAS_KL", "MEAS_VD", "MEAS_Dev", "MEAS_Block", "MEAS_Reset",
                                             "MEAS_Log", "MEAS_Phis", "MEAS_U1", "MEAS_I1", "MEAS_U2", "MEAS_I2",
                                             "Meas_DateTime_YearMonth", "Meas_DateTime_DayHour",
                                             "Meas_DateTime_MinSec", "Meas_DateTime_Milisec", "TU_KL1", "TU_KL2",
                                             "TU_Kvit"};
    TMBLetterAutoFill fLetter;
    TDBMBRegsAutoFill fFill;
};

TEST_F(KV61Y7MeasRows, TheEmulatedStatesConditionsPositionsAndValuesDecodeAsThePageShowsThem)
{
    // Bit b of a state word is bit b of the big-endian word: 2A 00 lights DI 10, 12 and 14.
    EXPECT_EQ(SetBits("MEAS_DI"), QStringList({"DI 10", "DI 12", "DI 14"}));
    EXPECT_EQ(SetBits("MEAS_KL"), QStringList({"KL 02"}));
    EXPECT_EQ(SetBits("MEAS_VD"), QStringList({"VD 01"}));
    std::array<bool, 6> bcd{};
    // The two bytes are joined with the high one first: 2A 00 becomes 0x2A00, whose set bits are
    // 9, 11 and 13.
    const int di = (Reg("MEAS_DI")->GetData(0) << 8) | Reg("MEAS_DI")->GetData(1);
    // DI 10 is bit 9, so input i of the matrix is bit 9 + i. Bits 9, 11 and 13 fill places 0, 2
    // and 4, which weigh 1 + 4 + 10 = 15.
    for (int i = 0; i < 6; ++i) bcd[i] = di & (1 << (9 + i));
    EXPECT_EQ(KV61Y7::BCDPosition(bcd), QStringLiteral("15"));

    EXPECT_EQ(KV61Y7::ConditionList(Reg("MEAS_Dev")), QStringList({"Питание в норме", "Связь с датчиком"}));
    EXPECT_TRUE(KV61Y7::ConditionList(Reg("MEAS_Block")).isEmpty());
    EXPECT_TRUE(KV61Y7::ConditionList(Reg("MEAS_Reset")).isEmpty());

    struct TNum
    {
        const char* Name;
        double Value;
        const char* Caption;
    };
    for (const TNum& c : {TNum{"MEAS_Log", 7, "Логическое положение"}, TNum{"MEAS_Phis", 7, "Физическое положение"},
                          TNum{"MEAS_U1", 100.0, "U1"}, TNum{"MEAS_I1", 1.0, "I1"}, TNum{"MEAS_U2", 100.0, "U2"},
                          TNum{"MEAS_I2", 1.0, "I2"}}) {
        TMBReg* reg = Reg(c.Name);
        EXPECT_EQ(reg->RegType(), rtNum) << c.Name;
        // The stored bytes are decoded into the value only by this call, so it must come before
        // ValueRe is read.
        reg->DataToValue();
        EXPECT_NEAR(reg->ValueRe(), c.Value, 1e-9) << c.Name;
        EXPECT_EQ(reg->Caption(), QString::fromUtf8(c.Caption));
    }

    // Addresses and functions the line tests check frame by frame: the states from 0x100, the clock read
    // and written at 0x110, the coils read by 1 and written by 5.
    struct TAt
    {
        const char* Name;
        unsigned Address;
        int Read, Write;
    };
    // The state registers have write function 0, as they are only read. The clock registers carry
    // 16 for writing several registers at once.
    for (const TAt& c : {TAt{"MEAS_DI", 0x100, 3, 0}, TAt{"MEAS_Reset", 0x105, 3, 0}, TAt{"MEAS_I2", 0x10B, 3, 0},
                         TAt{"Meas_DateTime_YearMonth", 0x110, 3, 16}, TAt{"Meas_DateTime_Milisec", 0x113, 3, 16},
                         TAt{"TU_KL1", 0x3000, 1, 5}, TAt{"TU_KL2", 0x3001, 1, 5}, TAt{"TU_Kvit", 0x3010, 1, 5}}) {
        EXPECT_EQ(Reg(c.Name)->Adress(), c.Address) << c.Name;
        EXPECT_EQ(Reg(c.Name)->MBFuncRead(), c.Read) << c.Name;
        EXPECT_EQ(Reg(c.Name)->MBFuncWrite(), c.Write) << c.Name;
    }
    // 01.01.2030 00:00:00.000.
    QByteArray clock;
    // The order of the names fixes the order of the bytes: year and month, day and hour, minute
    // and second, then a whole word of milliseconds. The year is counted from 2000, so 1e is 30
    // and means 2030.
    for (const char* name : {"Meas_DateTime_YearMonth", "Meas_DateTime_DayHour", "Meas_DateTime_MinSec",
                             "Meas_DateTime_Milisec"})
        clock += Reg(name)->DataAr();
    EXPECT_EQ(clock.toHex(' '), QByteArray("1e 01 01 00 00 00 00 00"));
}

// The page's texts, read as the windows read them: one row each, so none falls back to "Error".
TEST_F(KV61Y7MeasRows, ThePageTextsAreReadFromTheMapsLanguageTable)
{
    // Looks a text up by form, element and property name, as the windows do. A key that is not
    // found comes back as the word "Error", not as an empty string.
    const auto text = [](const char* Form, const char* Element, const char* Name) {
        return KV61Y7_ModBusMap->LangText(QString::fromLatin1(Form), QString::fromLatin1(Element),
                                          QString::fromLatin1(Name));
    };
    EXPECT_EQ(text("TKV61Y7_frmStatus", "EmptyText", "Value"), QStringLiteral("Не назначен"));
    EXPECT_EQ(text("TframeDI_cbb", "EmptyText", "Value"), QStringLiteral("Не назначен"));
    // Item lists are kept as one text with a bar between the items, so their order in the table is
    // the order on the page.
    EXPECT_EQ(text("TfrmCondition", "GrpCaptionAr", "Items").split(u'|'),
              QStringList({"События для квитирования", "Состояние блокировок", "Состояние устройства"}));
    EXPECT_EQ(text("TfrmMeasurement", "VUnits", "Items").split(u'|'), QStringList({"кВ", "В"}));
    EXPECT_EQ(text("TfrmMeasurement", "IUnits", "Items").split(u'|'), QStringList({"А", "А"}));
    // Only the presence of these captions is checked, so their wording can change without touching
    // the test.
    for (const char* form : {"TfrmDIStatus", "TfrmKLStatus", "TfrmVDStatus", "TfrmCondition", "TfrmRPN", "TfrmTU",
                             "TfrmTeleMeasurement"})
        EXPECT_NE(text(form, "-", "Caption"), QStringLiteral("Error")) << form;
}

} // namespace
