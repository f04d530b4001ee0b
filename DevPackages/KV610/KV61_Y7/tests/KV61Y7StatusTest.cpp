// What the KV61-Y7 status windows show, computed from the registers without a window.

#include "Y7Fixture.h"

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

TEST(KV61Y7Status, AConditionListNamesTheSetBitsOfABitNameRegisterOnly)
{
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
    reg.SetDataAr(QByteArray::fromHex("0009"));
    EXPECT_EQ(KV61Y7::ConditionList(&reg), QStringList({"Питание в норме", "Связь с датчиком"}));
    reg.SetRegType(rtNum);
    EXPECT_TRUE(KV61Y7::ConditionList(&reg).isEmpty());
    EXPECT_TRUE(KV61Y7::ConditionList(nullptr).isEmpty());
}

class KV61Y7DIShown : public Y7Fixture
{
protected:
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
    void Set(const char* Name, int Value)
    {
        TMBReg* reg = fLetter.Regs()->GetItemByName(QString::fromLatin1(Name));
        ASSERT_NE(reg, nullptr) << Name;
        reg->SetDataAr(QByteArray(1, '\0') + char(Value));
    }
    KV61Y7::TDIShown Shown()
    {
        return KV61Y7::DIShown([this](const QString& Name) { return fLetter.Regs()->GetItemByName(Name); },
                               QStringLiteral("Не назначен"));
    }
    static QString Caption(TMBLetterAutoFill& Letter, const char* Name)
    {
        return Letter.Regs()->GetItemByName(QString::fromLatin1(Name))->Caption();
    }

    TMBLetterAutoFill fLetter;
    TDBMBRegsAutoFill fFill;
};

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
    EXPECT_EQ(shown.DI05, QStringList({"Не назначен"}));
    EXPECT_EQ(shown.DI08, QStringLiteral("Не назначен"));
}

} // namespace
