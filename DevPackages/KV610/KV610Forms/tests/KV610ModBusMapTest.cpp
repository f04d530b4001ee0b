// The family's register map over the test model: the model of the package's library row (or of a row a
// fixed step above it), the identification register, the family's decoding, and stored replacement tasks.
#include "KV610Model.h"

#include "MBRegTypeCollections.h"
#include "TFDConnection.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uKVLibRoutines.h"

#include <QFileInfo>

namespace {

using KV610ModBusMap = KV610Model;

// The map's decoding of Data for the model's register Name.
TRegValue Decode(TKV610_ModBusMap& Map, const QString& Name, const TBytes& Data)
{
    // A map does not hold every register from the start, so a missing name is added to the
    // auto-fill list, FillRegs runs, and the lookup is repeated. A later call for the same name
    // finds it at once.
    TMBReg* reg = Map.DBLetter->Regs()->GetItemByName(Name);
    if (!reg) {
        Map.DBAutoFill->RegNameList()->Add(Name);
        Map.DBAutoFill->FillRegs();
        reg = Map.DBLetter->Regs()->GetItemByName(Name);
    }
    // ASSERT_NE would not compile here because it returns no value, so the check records a failure
    // and the next line leaves with an empty value before the pointer is used.
    EXPECT_NE(reg, nullptr) << Name.toStdString();
    if (!reg) return {};
    reg->SetDataAr(Data);
    return reg->DataToValue();
}

} // namespace

TEST_F(KV610ModBusMap, OpensThePackagesModelWithItsNamesAndIdentRegister)
{
    Start();
    // The device ID must be set before the map is built, since the constructor already opens the
    // model of the current device.
    SetDeviceID(64);
    TKV610Test_ModBusMap map;
    ASSERT_TRUE(map.DBConnected());
    EXPECT_EQ(map.DevID(), 64);
    EXPECT_EQ(map.DevName(), "KV610-Test");
    EXPECT_EQ(map.DevIdentName(), "KV610-TEST-DEV01");
    EXPECT_EQ(map.DevAliasName(), "KV610-Test");
    EXPECT_EQ(map.GetStorageStrValue("Model\\Version"), "1");
    // No other register has been asked for yet, so the identification register stands alone.
    ASSERT_EQ(map.DBLetter->Regs()->Count(), 1);
    EXPECT_EQ(map.DBLetter->Regs()->Items(0)->Name(), "INFO_DEVNAME");
    EXPECT_EQ(map.DBLetter->Regs()->Items(0)->DataAr().size(), 16);

    // The name given is not used: the library row decides.
    map.Init_KV610("Anything", 0);
    ASSERT_TRUE(map.DBConnected());
    EXPECT_EQ(map.DBLetter->Regs()->Count(), 1);
}

TEST_F(KV610ModBusMap, AStepAboveThePackagesRowOpensAnotherGeneration)
{
    const QString old = fProg.filePath("DevMap/KV610/KV610Test_Old.db");
    ASSERT_TRUE(QFile::copy(Model(), old));
    // The version marks the copy: reading "0" later proves that this file was opened and not the
    // package's model, which says "1".
    Run(old, "UPDATE Storage SET Value = '0' WHERE Section = 'Model' AND \"Key\" = 'Version'");
    // Row 84 is 64 + 20 and names the old copy. Row 65 differs in its names but points at the
    // ordinary model, so the file and the names can be traced to separate rows.
    Exec("INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES "
         "(65, 'NVL', 1, 63, 'KV610-Other', 'KV610-OTHER', 'KV610/libkvgKV610Other.so', 'KV610Test.db'), "
         "(84, 'NVL', 1, 63, 'KV610-Test', 'KV610-TEST-DEV01', 'KV610/libkvgKV610Test.so', "
         "'KV610Test_Old.db')");
    Exec("INSERT INTO LibInfo (LibID, Active, Alias) VALUES (65, 1, 'Other'), (84, 1, 'Old')");
    Start();
    SetDeviceID(64);
    TKV610Test_ModBusMap map;
    ASSERT_EQ(map.GetStorageStrValue("Model\\Version"), "1");

    // The library ID stays the package's own; the names are the current device's.
    SetDeviceID(65);
    // The step is added to 64, not to the current 65: 64 + 20 = 84 opens the copy, while 65 + 20 =
    // 85 has no row.
    map.Init_KV610("", 20);
    ASSERT_TRUE(map.DBConnected());
    EXPECT_EQ(map.GetStorageStrValue("Model\\Version"), "0");
    EXPECT_EQ(map.DevName(), "KV610-Other");

    map.Init_KV610("", 30); // no row 94
    EXPECT_FALSE(map.DBConnected());
}

TEST_F(KV610ModBusMap, WithoutAReadableModelTheMapStaysUnconnectedAndSaysWhyInTheLog)
{
    Start();
    SetLogFile("kv610-map.log", false, false);
    // A window with its proxy log on leaves the log off when it is done: this test needs it on.
    SetLogDisabled(false);

    SetDeviceID(66); // no library row
    EXPECT_FALSE(TKV610Test_ModBusMap().DBConnected());

    SetDeviceID(64);
    // The library row is still there, so this attempt fails on the file alone.
    ASSERT_TRUE(QFile::remove(Model()));
    EXPECT_FALSE(TKV610Test_ModBusMap().DBConnected());

    QFile noise(Model());
    ASSERT_TRUE(noise.open(QIODevice::WriteOnly));
    // The file must not be empty, because SQLite accepts an empty file as a new database. The
    // bytes start 13, 151, which is not the SQLite header.
    QByteArray bytes(4096, 0);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7919 + 13) % 251);
    noise.write(bytes);
    // Closing flushes the bytes to disk before the map opens the file.
    noise.close();
    TKV610Test_ModBusMap broken;
    EXPECT_FALSE(broken.DBConnected());
    EXPECT_FALSE(broken.DBCon->Connected());
    EXPECT_EQ(broken.DBLetter->Regs()->Count(), 0);

    QFile log(LogFileName());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split("\r\n", Qt::SkipEmptyParts);
    // Three attempts failed but one line is expected: the missing row and the missing file log
    // nothing, only the unreadable file does.
    ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].contains("file is not a database")) << lines[0].toStdString();
}

TEST_F(KV610ModBusMap, FamilyRegistersAreDecodedThroughTheContainersHook)
{
    Start();
    SetDeviceID(64);
    TKV610Test_ModBusMap map;
    ASSERT_TRUE(map.DBConnected());
    struct Case
    {
        const char* Name;
        const char* Hex;
        QString Text;
    };
    // The board versions take one byte per board, and a zero byte shows as "-". INFO_COD gives one
    // digit per byte. The numbers are big-endian: 0001E240 is 123456, and 007B is 123, shown as
    // 1.23.
    const Case cases[] = {
        {"MB_VERDI12", "0205", QStringLiteral("1.1|3.0")},
        {"MB_VERDI34", "0100", QStringLiteral("1.0|-")},
        {"INFO_COD", "0102030401010000", QStringLiteral("12341100")},
        {"INFO_SN", "0001E240", QStringLiteral("123456")},
        // As their types say.
        {"UST_KTT", "03E8", QStringLiteral("1000")},
        {"INFO_VERCPU", "007B", QStringLiteral("1.23")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Decode(map, c.Name, QByteArray::fromHex(c.Hex)).Srt, c.Text);
    }
    // A reply too short for two boards is left to the container.
    bool done = false;
    EXPECT_TRUE(
        map.tiDataToValue(rtList, "fPODI", QByteArray::fromHex("02"), done, "MB_VERDI12").IsCleared());
    // The flag stays false when the hook has not decoded the data, which tells the caller to do
    // it.
    EXPECT_FALSE(done);
}

TEST_F(KV610ModBusMap, ReplacementTasksComeFromTheModelsStorageWhenEnabled)
{
    const QString tasks = "Tasks\n"
                          "\tTask\n"
                          "\t\tSubText = Ток\n"
                          "\t\tReplace = Current\n"
                          "\tTask\n"
                          "\t\tSubText = (\\d)\n"
                          "\t\tReplace = #$1\n";
    // The task text is bound as a parameter, so its line breaks and backslashes reach the storage
    // unchanged.
    Run(Model(),
        "INSERT INTO Storage (Section, \"Key\", Value) VALUES ('RegExp', 'Enable', '1'), "
        "('RegExp', 'Tasks', ?), ('RegExp', 'Off', '0'), ('RegExp', 'Empty', '')",
        {tasks});
    Start();
    SetDeviceID(64);
    TKV610Test_ModBusMap map;
    TRegExTaskArray result;
    map.LoadRegExpArray("RegExp\\Enable", "RegExp\\Tasks", "Tasks", "Task", result);
    ASSERT_EQ(result.size(), 2);
    EXPECT_EQ(result[0].SubText, "Ток");
    // Both tasks work on the same string in turn: "Ток 1" becomes "Current 1", then the digit
    // group turns it into "Current #1".
    EXPECT_EQ(ReplaceStrWithTaskArray("Ток 1", result), "Current #1");

    // The array still holds two tasks here, so a disabled flag must empty it and not just skip
    // loading.
    map.LoadRegExpArray("RegExp\\Off", "RegExp\\Tasks", "Tasks", "Task", result);
    EXPECT_TRUE(result.isEmpty());
    map.LoadRegExpArray("RegExp\\Enable", "RegExp\\Empty", "Tasks", "Task", result);
    EXPECT_TRUE(result.isEmpty());
}
