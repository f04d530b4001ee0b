// The register map over a copy of the built model database: the identification register and names of
// library 301, the model's conversions, the stored replacement tasks, and the forms module.

#include "RK5Fixture.h"

#include "uKV61RK5_DB_KV61RK5Forms.h"
#include "uKV61RK5_ModBusMap.h"
#include "uKV61_LibRK5.h"

#include "TFDConnection.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uKVLibRoutines.h"

#include <QFile>
#include <cstdint>
#include <limits>
#include <memory>

namespace {

// Fixture around one register map. Decode lets a test check a conversion from raw bytes with no
// device behind it.
class KV61RK5ModBusMap : public RK5Program
{
protected:
    // Runs for the forms test as well, which never calls StartMap, so the destroy call must also
    // work when this fixture created no library.
    void TearDown() override
    {
        DestroyKV61_LibRK5();
        RK5Program::TearDown();
    }
    // The library is created before the map, and the map opens its database while being built, so
    // a test that changes the model file does it before this call.
    void StartMap()
    {
        StartProgram();
        CreateKV61_LibRK5();
        fMap = std::make_unique<TKV61RK5_ModBusMap>();
    }
    // The map's decoding of Data for register Name, filled from the model as the map fills its own.
    TRegValue Decode(const QString& Name, const QByteArray& Hex)
    {
        TMBReg* reg = fMap->DBLetter->Regs()->GetItemByName(Name);
        // The map starts with the identification register alone. Another one is added by name, and
        // FillRegs takes its definition from the model. A second case with the same name finds the
        // register already there.
        if (!reg) {
            fMap->DBAutoFill->RegNameList()->Add(Name);
            fMap->DBAutoFill->FillRegs();
            reg = fMap->DBLetter->Regs()->GetItemByName(Name);
        }
        EXPECT_NE(reg, nullptr) << Name.toStdString();
        if (!reg) return {};
        reg->SetDataAr(QByteArray::fromHex(Hex));
        return reg->DataToValue();
    }
    std::unique_ptr<TKV61RK5_ModBusMap> fMap;
};

} // namespace

TEST_F(KV61RK5ModBusMap, OpensTheModelOfItsLibraryWithTheIdentificationRegister)
{
    StartMap();
    ASSERT_TRUE(fMap->DBConnected());
    EXPECT_EQ(fMap->DevID(), 301);
    EXPECT_EQ(fMap->DevName(), "KV61-RK5");
    EXPECT_EQ(fMap->DevIdentName(), "KV61-RK5");
    EXPECT_EQ(fMap->GetStorageStrValue("Model\\Version"), "12");
    ASSERT_EQ(fMap->DBLetter->Regs()->Count(), 1);
    const TMBReg* ident = fMap->DBLetter->Regs()->Items(0);
    EXPECT_EQ(ident->Name(), "INFO_DEVNAME");
    EXPECT_EQ(ident->MBFuncRead(), 3);
    EXPECT_EQ(ident->Adress(), 0u);
    // 16 bytes are eight Modbus registers of two bytes each.
    EXPECT_EQ(ident->CountInByte(), 16);
}

TEST_F(KV61RK5ModBusMap, TheModelsConversions)
{
    // An input-pair register, which the shipped model does not have.
    Run(Model(), "INSERT INTO AddressMap VALUES ('PODI', 300, -1, 3, 16, 2, 1, 'list', 'fPODI', 'Входы', 'Inputs', 'Входи');"
                 "INSERT INTO TypeList VALUES ('fPODI', 1, 'Пуск', 'Start', 'Пуск'), ('fPODI', 2, 'Стоп', 'Stop', 'Стоп');");
    // Has to follow the insert, because the map reads the model from here on.
    StartMap();
    ASSERT_TRUE(fMap->DBConnected());
    // In SET_PSWD each byte is one decimal digit: 01 02 03 04 gives 1234, and no data gives 0.
    // INFO_COD writes its bytes one after another in decimal, so 01 02 0A is "1210", while the
    // number stays 0x01020A. The station and feeder texts lose their trailing 20 bytes. PODI looks
    // up both bytes in the list and joins the texts with "|".
    const struct
    {
        const char* Name;
        const char* Hex;
        const char16_t* Text;
        int Int;
    } cases[] = {{"SET_PSWD", "00000007", u"7", 7},
                 {"SET_PSWD", "01020304", u"1234", 1234},
                 {"SET_PSWD", "", u"0", 0},
                 {"INFO_COD", "01020A", u"1210", 0x01020A},
                 {"INFO_Station", "A02D3320202020202020202020202020", u"Б-3", 0},
                 {"INFO_Fider", "AA2D3132202020202020202020202020", u"Ф-12", 0},
                 {"PODI", "0102", u"Пуск|Стоп", std::numeric_limits<std::int32_t>::min()}}; // number left unset
    for (const auto& c : cases) {
        const TRegValue v = Decode(QString::fromLatin1(c.Name), c.Hex);
        EXPECT_EQ(v.Srt, QString::fromUtf16(c.Text)) << c.Name << " " << c.Hex;
        EXPECT_EQ(v.Int, c.Int) << c.Name << " " << c.Hex;
    }
    // One byte is no pair: the list decodes it itself.
    EXPECT_EQ(Decode("PODI", "01").Srt, "Пуск");
}

// Tries a missing file and then a file of noise; both must leave the map closed with no registers.
// The log ends with a single line, and it is about the noise file, so the missing one adds none.
TEST_F(KV61RK5ModBusMap, WithoutAReadableModelTheMapStaysClosedAndSaysWhy)
{
    SetLogFile("rk5-map.log", false, false);
    ASSERT_TRUE(QFile::remove(Model()));
    StartMap();
    EXPECT_FALSE(fMap->DBConnected());
    EXPECT_EQ(fMap->DBLetter->Regs()->Count(), 0);
    EXPECT_EQ(fMap->DevName(), "KV61-RK5");
    // The first map goes before a new file is written under the same path.
    fMap.reset();

    QFile noise(Model());
    ASSERT_TRUE(noise.open(QIODevice::WriteOnly));
    // A fixed pattern, starting with 13 and 151, that lacks the header text a SQLite database
    // begins with, so the open fails the same way in each run.
    QByteArray bytes(4096, 0);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7919 + 13) % 251);
    noise.write(bytes);
    // Closing flushes the bytes to disk before the map opens the file.
    noise.close();
    fMap = std::make_unique<TKV61RK5_ModBusMap>();
    EXPECT_FALSE(fMap->DBConnected());
    EXPECT_EQ(fMap->DBLetter->Regs()->Count(), 0);

    QFile log(LogFileName());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].contains("KV61_RK5.db")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains("file is not a database")) << lines[0].toStdString();
}

TEST_F(KV61RK5ModBusMap, ReplacementTasksOnlyWhenSwitchedOn)
{
    // The tabs give the nesting: two groups under Replacements. KL is the one asked for below, so
    // the task of Other must not appear.
    Run(Model(), "INSERT INTO Storage (Section, Key, Value) VALUES ('GlobalOptions', 'Replacements', "
                 "'Replacements\n\tKL\n\t\tSubText = Реле\n\t\tReplace = Relay\n\tOther\n\t\tSubText = x\n');");
    StartMap();
    // Starts with a task in the list, so the empty result proves that the call clears it when the
    // switch is missing.
    TRegExTaskArray tasks{TRegExTask::Create("a", "b")};
    fMap->LoadRegExpArray("GlobalOptions\\DoReplace", "GlobalOptions\\Replacements", "Replacements", "KL", tasks);
    EXPECT_TRUE(tasks.isEmpty());
    // A stored 0 must act like a missing switch; the 1 set later loads the single task of KL.
    fMap->SetStorageIntValue("GlobalOptions\\DoReplace", 0);
    fMap->LoadRegExpArray("GlobalOptions\\DoReplace", "GlobalOptions\\Replacements", "Replacements", "KL", tasks);
    EXPECT_TRUE(tasks.isEmpty());
    fMap->SetStorageIntValue("GlobalOptions\\DoReplace", 1);
    fMap->LoadRegExpArray("GlobalOptions\\DoReplace", "GlobalOptions\\Replacements", "Replacements", "KL", tasks);
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_EQ(tasks[0].SubText, "Реле");
    EXPECT_EQ(tasks[0].Replace, "Relay");
}

TEST_F(KV61RK5ModBusMap, TheFormsModuleOpensTheVendorsFormsDatabase)
{
    StartProgram();
    {
        TDB_KV61RK5Forms forms;
        EXPECT_TRUE(forms.DBConnected());
        // toInt gives 0 for a text that is no number, so this also demands a numeric version.
        EXPECT_GT(forms.GetStorageStrValue("KV610Forms\\Version").toInt(), 0);
    }
    const QString key = "CommonDB\\" + KVLib->GetVendorName();
    // The file name is looked up by vendor name. The test never creates Other.db, so the next
    // module stays closed.
    KVLib->SetStorageStrValue(key, "Other.db");
    TDB_KV61RK5Forms missing;
    EXPECT_FALSE(missing.DBConnected());
}
