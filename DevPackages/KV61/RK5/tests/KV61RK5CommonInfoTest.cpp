// The family-common device object in the KV61-RK5 form, on an emulated client over the data folder's
// copy of the model: the model's serial and version texts, its passwords, saving procedures, per-language
// storage blobs, error texts and translations from the package's own library.

#include "RK5RootInfoFixture.h"

#include "Exception.h"
#include "SysUtils.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uKV61Common_InfoRK5.h"
#include "uKV61RK5_Password.h"

#include <type_traits>

namespace {

class TTestCommonInfoRK5 : public TKV61Common_InfoRK5
{
public:
    using TKV61Common_InfoRK5::TKV61Common_InfoRK5;
    QString DevStatus(bool& Halth) override
    {
        Halth = true;
        return QStringLiteral("Норма");
    }
};

class KV61RK5CommonInfo : public RK5RootInfoProgram
{
protected:
    void TearDown() override
    {
        fInfo.reset();
        RK5RootInfoProgram::TearDown();
    }
    void StartInfo(const QString& Lang = QStringLiteral("Ru"))
    {
        StartPackage(Lang);
        fInfo = std::make_unique<TTestCommonInfoRK5>();
        fInfo->SetEmul(true);
        fInfo->SetAdres(5);
        fInfo->AssignModBusMap(KV61RK5_ModBusMap);
    }
    void SetData(const char* Name, const char* Hex)
    {
        TMBReg* reg = fInfo->DBLetter->Regs()->GetItemByName(QString::fromLatin1(Name));
        ASSERT_NE(reg, nullptr) << Name;
        reg->SetDataAr(QByteArray::fromHex(Hex));
    }
    std::unique_ptr<TTestCommonInfoRK5> fInfo;
};

} // namespace

static_assert(std::is_same_v<TKV61_PasswordRK5, TKV61_Password>, "the family's keyed password serves the package");

TEST_F(KV61RK5CommonInfo, TheModelsSerialVersionAndTokenTexts)
{
    StartInfo();
    EXPECT_EQ(fInfo->ModBusMapRK5(), KV61RK5_ModBusMap);
    SetData("INFO_SN", "01020C");
    EXPECT_EQ(fInfo->Serial(), "010212");
    EXPECT_EQ(fInfo->GetRegValue(irvSerial, false, "-"), "010212");
    SetData("INFO_VERPO", "0205");
    EXPECT_EQ(fInfo->GetPoVersion(), "2.05");
    SetData("INFO_VERPO", "0232");
    EXPECT_EQ(fInfo->ReplaceDevInfoTokens("$CPUVer", ""), "2.5");
    const TFormatSettings saved = FormatSettings;
    FormatSettings.DecimalSeparator = u',';
    EXPECT_EQ(fInfo->ReplaceDevInfoTokens("$CPUVer", ""), "2,5");
    FormatSettings = saved;
    EXPECT_EQ(fInfo->SubStation(), "");
    EXPECT_EQ(fInfo->Fider(), "");
    EXPECT_EQ(fInfo->ReplaceDevInfoTokens("$Station|$Link|$Serial", ""), "||010212");
    EXPECT_EQ(fInfo->MaxDICount(), 4);
    EXPECT_EQ(fInfo->MaxKLCount(), 5);
    bool halth = false;
    EXPECT_EQ(fInfo->DevStatus(halth), "Норма");
}

TEST_F(KV61RK5CommonInfo, KeyedPasswordsAndSavingProcedures)
{
    StartInfo();
    fInfo->CreateKVPassword();
    fInfo->AddPassword("SET_PSWD");
    ASSERT_EQ(fInfo->Passwords().size(), 2u);
    fInfo->AddPasswordKeys();
    EXPECT_EQ(fInfo->Passwords()[0]->PasswordKey, 1);
    EXPECT_EQ(fInfo->Passwords()[1]->PasswordKey, 2);
    fInfo->KVPasswordKey = 2;
    EXPECT_EQ(fInfo->GetKVPassword(), fInfo->Passwords()[1].get());
    fInfo->ResetPasswordAccess();
    EXPECT_TRUE(fInfo->Passwords().empty());
    fInfo->CreateKVPassword();
    EXPECT_EQ(fInfo->GetKVPassword(), nullptr); // only key 1 is there

    QStringList calls;
    const TNotifyEvent first([&](QObject*) { calls << "first"; });
    fInfo->SetSaveActivePageProc(first);
    fInfo->SetSaveActivePageProc(first);
    fInfo->SaveActiveTreePages();
    EXPECT_EQ(calls, QStringList({"first"}));
    fInfo->SetSaveActivePageProc(TNotifyEvent([&](QObject*) { throw Exception("no page"); }));
    fInfo->SetSaveActivePageProc(TNotifyEvent([&](QObject*) { calls << "last"; }));
    calls.clear();
    EXPECT_NO_THROW(fInfo->SaveActiveTreePages());
    EXPECT_EQ(calls, QStringList({"first"}));
}

TEST_F(KV61RK5CommonInfo, StorageBlobsInTheProgramsLanguage)
{
    struct TCase
    {
        const char* Lang;
        const char* Key;
        const char* Text;
    } cases[] = {{"Ru", "Help\\Text", "Справка"}, {"En", "Help\\Text", "Help"}, {"Ru", "NoBackslash", ""},
                 {"Ru", "Help\\Text\\More", ""}, {"Ru", "Help\\None", ""}, {"De", "Help\\Text", ""}};
    StartInfo();
    for (const TCase& c : cases) {
        ProgLanguage.Ident = c.Lang;
        EXPECT_EQ(fInfo->LoadCustomStrFromBinData(c.Key).trimmed(), c.Text) << c.Lang << " " << c.Key;
    }
    ProgLanguage.Ident = "Ru";
}

TEST_F(KV61RK5CommonInfo, AMissingTypeCodeRegisterIsNamedInTheModelsWords)
{
    StartPackage("En");
    TTestCommonInfoRK5 info;
    info.DBAutoFill->RegNameList()->Clear();
    info.DBAutoFill->RegNameList()->Add("INFO_SN");
    info.AssignModBusMap(KV61RK5_ModBusMap);
    try {
        info.SetVirtualSpec("1234");
        ADD_FAILURE() << "no exception";
    } catch (const ERegNotFoundException& e) {
        EXPECT_EQ(e.Message(), "Register INFO_COD is not in the map");
    }
}

TEST_F(KV61RK5CommonInfo, TranslationsComeFromThePackagesFormsLibrary)
{
    Run(ProgFile("KV610Forms.db"),
        "INSERT INTO Storage (Section, \"Key\", Value) VALUES ('Translations;En', 'Strings', 'Ток=Phase current');"
        "INSERT INTO Storage (Section, \"Key\", Value) VALUES ('ShortTrans;En', 'Strings', 'Ток=I');");
    StartInfo("En");
    fInfo->ReadLangTranslations();
    EXPECT_EQ(fInfo->TransDict.Trasform("Ток", ""), "Phase current");
    EXPECT_EQ(fInfo->ShortTransDict.Trasform("Ток", ""), "I");
    // The pairs go to the long dictionary whatever the flag says.
    fInfo->AddLangTranslations("Напряжение=Voltage", true);
    EXPECT_EQ(fInfo->TransDict.Trasform("Напряжение", ""), "Voltage");
    EXPECT_EQ(fInfo->ShortTransDict.Trasform("Напряжение", ""), "");
}
