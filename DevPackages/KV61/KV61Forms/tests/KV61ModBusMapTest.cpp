// The family's register map over the test model: the model of the current device ID opened from the
// program's library list, the identification register, and the family's own decoding of texts,
// passwords, alarm time stamps and two-input registers through the type container.
#include "../../../../shared/devwin/tests/FormsOnKVLib.h"

#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "DateUtils.h"
#include "TFDConnection.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uKVDevInfo.h"
#include "uKVLibRoutines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A model's map in the display coding whose own chain counts its calls after the family's.
class TDisplayCodedMap : public TKV61_ModBusMap
{
public:
    TDisplayCodedMap() { SetEncoding(2); }
    void SetDataToValueFunc() override
    {
        TKV61_ModBusMap::SetDataToValueFunc();
        auto family = ti->OnDataToValue;
        ti->OnDataToValue = [this, family](TRegType RegType, const QString& TypeName, const TBytes& Data, bool& Done,
                                           const QString& RegName) {
            ++Calls;
            return family(RegType, TypeName, Data, Done, RegName);
        };
    }
    int Calls = 0;
};

class KV61ModBusMap : public FormsOnKVLib
{
protected:
    void SetUp() override
    {
        FormsOnKVLib::SetUp();
        // Test rows keep library IDs below 100 and the family's folder row 62.
        Exec("INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES "
             "(61, 'NVL', 1, 62, 'KV61-Test', 'KV61-TEST', 'KV61/libkvgKV61Test.so', 'KV61Test.db')");
        Exec("INSERT INTO LibInfo (LibID, Active, Alias) VALUES (61, 1, 'KV61Test')");
        ASSERT_TRUE(QDir(fProg.path()).mkpath("DevMap/KV61"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_KV61TEST_DB), Model()));
        QFile::setPermissions(Model(), QFile::ReadOwner | QFile::WriteOwner);
        Start();
        SetDeviceID(61);
    }
    void TearDown() override
    {
        SetDeviceID(0);
        FormsOnKVLib::TearDown();
    }

    QString Model() const { return fProg.filePath(QStringLiteral("DevMap/KV61/KV61Test.db")); }

    // The map's decoding of Data for the fixture's register Name, whose kind and type the map's own
    // fill reads from the model.
    static TRegValue Decode(TKV61_ModBusMap& Map, const QString& Name, const TBytes& Data)
    {
        TMBReg* reg = Map.DBLetter->Regs()->GetItemByName(Name);
        if (!reg) {
            Map.DBAutoFill->RegNameList()->Add(Name);
            Map.DBAutoFill->FillRegs();
            reg = Map.DBLetter->Regs()->GetItemByName(Name);
        }
        EXPECT_NE(reg, nullptr) << Name.toStdString();
        if (!reg) return {};
        reg->SetDataAr(Data);
        return reg->DataToValue();
    }
};

// The fixture's emulation bytes of a register.
TBytes EmulBytes(const char* Hex)
{
    return QByteArray::fromHex(Hex);
}

} // namespace

TEST_F(KV61ModBusMap, OpensTheCurrentDevicesModelWithItsNamesAndIdentRegister)
{
    EXPECT_EQ(QFileInfo(GetDeviceDBName(61)).canonicalFilePath(), QFileInfo(Model()).canonicalFilePath());
    const std::unique_ptr<TKV61_ModBusMap> map = KV61_ModBusMapClass<TKV61_ModBusMap>()();
    ASSERT_TRUE(map->DBConnected());
    EXPECT_EQ(map->DevName(), "KV61-Test");
    EXPECT_EQ(map->DevIdentName(), "KV61-TEST");
    EXPECT_EQ(map->DevAliasName(), "KV61Test");
    EXPECT_EQ(map->GetStorageStrValue("Model\\Version"), "1");
    EXPECT_EQ(map->Encoding(), 0);

    ASSERT_EQ(map->DBLetter->Regs()->Count(), 1);
    const TMBReg* ident = map->DBLetter->Regs()->Items(0);
    EXPECT_EQ(ident->Name(), "INFO_DEVNAME");
    EXPECT_EQ(ident->DataAr().size(), 16);
    EXPECT_EQ(ident->MBFuncRead(), 3);
    EXPECT_EQ(ident->Adress(), 0u);
}

TEST_F(KV61ModBusMap, WithoutAReadableModelTheMapStaysUnconnectedAndSaysWhyInTheLog)
{
    SetLogFile("kv61-map.log", false, false);

    SetDeviceID(63); // no library row
    EXPECT_FALSE(KV61_ModBusMapClass<TKV61_ModBusMap>()()->DBConnected());

    SetDeviceID(61);
    ASSERT_TRUE(QFile::remove(Model()));
    const std::unique_ptr<TKV61_ModBusMap> missing = KV61_ModBusMapClass<TKV61_ModBusMap>()();
    EXPECT_FALSE(missing->DBConnected());
    EXPECT_EQ(missing->DevName(), "KV61-Test");

    QFile noise(Model());
    ASSERT_TRUE(noise.open(QIODevice::WriteOnly));
    QByteArray bytes(4096, 0);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7919 + 13) % 251);
    noise.write(bytes);
    noise.close();
    const std::unique_ptr<TKV61_ModBusMap> broken = KV61_ModBusMapClass<TKV61_ModBusMap>()();
    EXPECT_FALSE(broken->DBConnected());
    EXPECT_FALSE(broken->DBCon->Connected());
    EXPECT_EQ(broken->DBLetter->Regs()->Count(), 0);

    QFile log(LogFileName());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].contains("file is not a database")) << lines[0].toStdString();
}

TEST_F(KV61ModBusMap, FamilyRegistersAreDecodedThroughTheContainersHook)
{
    const std::unique_ptr<TKV61_ModBusMap> map = KV61_ModBusMapClass<TKV61_ModBusMap>()();
    ASSERT_TRUE(map->DBConnected());

    struct Case
    {
        const char* Name;
        const char* Hex;
        QString Text;
        std::int32_t Int;
    };
    const Case cases[] = {
        {"INFO_Station", "CFD120D1E5E2E5F0EDE0FF2020202020", QStringLiteral("ПС Северная"), 0},
        {"SET_PSWD", "00000007", QStringLiteral("7"), 7},
        {"SET_PSWD_C", "01020304", QStringLiteral("1234"), 1234},
        {"SET_PSWD", "00000000", QStringLiteral("0"), 0},
        {"ALARM_DT", "18030F0A141E1900", QStringLiteral("15.03.2024 10:20:30.250"), 168755992},
        {"ALARM_DT", "18030F0A141E0000", QStringLiteral("15.03.2024 10:20:30.0"), 168755992},
        {"PODI", "0102", QStringLiteral("Вход 1|Вход 2"), TRegValue::NoInt},
    };
    for (const Case& c : cases) {
        const TRegValue v = Decode(*map, c.Name, EmulBytes(c.Hex));
        EXPECT_EQ(v.Srt, c.Text) << c.Name;
        EXPECT_EQ(v.Int, c.Int) << c.Name;
    }
    EXPECT_DOUBLE_EQ(Decode(*map, "ALARM_DT", EmulBytes("18030F0A141E1900")).R,
                     EncodeDateTime(2024, 3, 15, 10, 20, 30, 0));
    EXPECT_DOUBLE_EQ(Decode(*map, "SET_PSWD_C", EmulBytes("01020304")).R, 1234.0);

    // What the family's chain does not take goes to the container's own decoding: an impossible
    // month, a password beyond the 32-bit range and an input register too short for two inputs.
    EXPECT_TRUE(Decode(*map, "ALARM_DT", EmulBytes("180D0F0A141E1900")).IsCleared());
    EXPECT_TRUE(Decode(*map, "ALARM_DT", EmulBytes("18030F0A141E")).IsCleared());
    EXPECT_TRUE(Decode(*map, "SET_PSWD", EmulBytes("09090909090909090909")).IsCleared());
    EXPECT_FALSE(Decode(*map, "PODI", EmulBytes("01")).Srt.contains('|'));
    bool done = true;
    EXPECT_TRUE(map->tiDataToValue(rtNone, "pswd", EmulBytes("09090909090909090909"), done = false, "").IsCleared());
    EXPECT_FALSE(done);
    EXPECT_TRUE(map->Std_DataToValue(rtList, "fPODI", EmulBytes("01"), done, "").IsCleared());
    EXPECT_FALSE(done);
    // Step 1 takes texts only: a list type named "StrType" is not read as display text.
    EXPECT_TRUE(map->ti->DataToValue(rtList, "StrType", EmulBytes("A850A5424554"), "").IsCleared());
}

TEST_F(KV61ModBusMap, AModelsCodingAndChainAreTheOnesTheFactoryInstalls)
{
    const std::unique_ptr<TKV61_ModBusMap> map = KV61_ModBusMapClass<TDisplayCodedMap>()();
    auto& model = static_cast<TDisplayCodedMap&>(*map);
    ASSERT_TRUE(map->DBConnected());
    EXPECT_EQ(map->Encoding(), 2);
    // Latin P, B, E, T: the display shows them for the Cyrillic letters of the same shape.
    EXPECT_EQ(Decode(*map, "TXT_DISP", EmulBytes("A850A5424554")).Srt, "ПPИBET");
    EXPECT_GT(model.Calls, 0);
}
