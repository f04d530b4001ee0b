/*
 * Exercises the database module on temporary copies of the built databases: how rows become
 * clusters, structures and types, how writes are stored, and what happens with missing files, odd
 * names and changed data. Most tests open a module, create a named cluster and fill it, with the
 * loaded types gathering in a library. Stored results are often read back through the sqlite3
 * shell, independently of the module. Trace callbacks on a connection count the statements sent,
 * which shows where rows already read are used again.
 */
#include "KV61RT/DB/Utils.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RTDBSupport.h"
#include "KV61RTTestLayout.h"
#include "TFDQuery.h"
#include "uBaseTypes.h"
#include "uKVLibRoutines.h"

#include <QProcess>
#include <QSet>

namespace {

// Runs SQL on a database file through the sqlite3 shell; the rows as the shell prints them.
QStringList KV61RTShell(const QString& DB, const QString& SQL)
{
    // The empty init file keeps a user's own sqlite3 settings from changing the output format.
    // Columns come separated by a vertical bar, and empty lines are dropped, so a query without
    // rows gives an empty list.
    QProcess p;
    p.start(KV61RT_SQLITE3, {"-batch", "-init", "/dev/null", DB, SQL});
    p.waitForFinished(10000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// Works over a connection of its own, so an open module meets the change as one made from outside.
void KV61RTExec(const QString& DB, const QString& SQL)
{
    TFDConnection con;
    con.Params().SetValue("Database", DB);
    con.Params().SetValue("OpenMode", "ReadWrite");
    con.Open();
    con.Database().ExecScript(SQL);
}

} // namespace

TEST_F(KV61RTDBFolders, AuthoredDatabasesAreConsistent)
{
    for (const QString& db : {TestDB(), GlobalDB()}) {
        SCOPED_TRACE(db.toStdString());
        // IS NOT also compares NULL: an image that is NULL beside a Length of 23 is reported,
        // where a plain inequality would yield NULL and pass over the row.
        EXPECT_EQ(KV61RTShell(db, "SELECT Name FROM tblAdresMap WHERE length(EmulData) IS NOT Length;"),
                  QStringList());
        // Every typed element names a type with rows of its kind.
        EXPECT_EQ(KV61RTShell(db, "SELECT s.Name FROM tblStructure s WHERE "
                                  "(s.DataType = 'num' AND NOT EXISTS (SELECT 1 FROM tblTypeNumber t WHERE "
                                  "t.Name = s.TypeName)) OR "
                                  "(s.DataType = 'lst' AND NOT EXISTS (SELECT 1 FROM tblTypeList t WHERE "
                                  "t.Name = s.TypeName)) OR "
                                  "(s.DataType = 'bin' AND NOT EXISTS (SELECT 1 FROM tblTypeBinary t WHERE "
                                  "t.Name = s.TypeName));"),
                  QStringList());
    }
    // The structure query as the module builds it, run unchanged by the shell.
    auto db = OpenTestDB();
    // The text carries the mark $FLT where the filter belongs. It has to be replaced before the
    // shell can run the query.
    QString sql = db->StructureSQLText();
    sql.replace("$FLT", "ParentName = 'MapSetingsB_UST'");
    const QStringList rows = KV61RTShell(TestDB(), sql);
    // The two elements directly below the cluster: ToAI with 22 bytes at offset 0, then CGroup
    // with 1 byte at offset 22. Together they make the 23 bytes that the structure's length is
    // checked against in the next test.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].startsWith("ToAI|MapSetingsB_UST|tpToAI|tpUST|0|struc|1|0|22|0||mbMem"));
    EXPECT_TRUE(rows[1].startsWith(
        "CGroup|MapSetingsB_UST|tlGroup|tpUST|0|lst|1|22|1|0|capCGroup|mbMem|Активная группа"));
}

TEST_F(KV61RTDBFolders, FillClusterBuildsTheTestLayout)
{
    auto db = OpenTestDB();
    KV61RT::TCluster* c = NewCluster("MapSetingsB_UST");
    db->FillClusterInfo(c, true);
    db->FillCluster(c, &Types, &MBInfoLib);

    KV61RTTestLayout layout;
    const auto& want = layout.Structur->List();
    const auto& got = c->Structur()->List();
    // Both size checks are fatal because the loop below indexes the two lists side by side. The
    // fixed number also keeps two equally short lists from passing.
    ASSERT_EQ(got.size(), 19u);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(want[i]->FullPath().toStdString());
        EXPECT_EQ(got[i]->FullPath(), want[i]->FullPath());
        EXPECT_EQ(got[i]->Offset(), want[i]->Offset());
        EXPECT_EQ(got[i]->Count(), want[i]->Count());
        EXPECT_EQ(got[i]->BitNumber(), want[i]->BitNumber());
        EXPECT_EQ(got[i]->RegType()->Name, want[i]->RegType()->Name);
    }
    EXPECT_EQ(c->Adres, 0x2000u);
    EXPECT_EQ(c->Data()->Bytes(), KV61RTTestLayout::EmulationImage());
    ASSERT_NE(c->Structur()->MBInfo, nullptr);
    EXPECT_EQ(c->Structur()->MBInfo->MBInfoName(), "mbMem");
    EXPECT_TRUE(c->IsFilled);
    EXPECT_EQ(c->GetRegWithData("ToAI_Ix_GRP1_Iset")->ValueAsString(), "12.5");

    // A second fill changes nothing.
    const int types = Types.Count();
    // IsFilled is already set here. A repeated fill must neither append the elements again nor add
    // types to the library.
    db->FillCluster(c, &Types, &MBInfoLib);
    EXPECT_EQ(c->Structur()->List().size(), 19u);
    EXPECT_EQ(Types.Count(), types);

    // Without the row's length the image is as long as the structure.
    KV61RT::TCluster* bare = NewCluster("MapSetingsB_UST2");
    // This cluster has a name of its own, so the filter selects the elements by their parent's
    // name instead.
    db->FillCluster(bare, &Types, &MBInfoLib, {}, KV61RT::TStructFilter{"ParentName", "MapSetingsB_UST"});
    EXPECT_EQ(bare->Data()->GetCount(), 23);
}

TEST_F(KV61RTDBFolders, CaptionsFollowTheLanguage)
{
    for (const auto& [lang, group, curve] :
         {std::tuple{"Ru", "Группа 1", "Зависимая"}, std::tuple{"En", "Group 1", "Inverse"}}) {
        SCOPED_TRACE(lang);
        // A library for each language. A type already present is not loaded again, so with a
        // shared one the English pass would find the list with its Russian captions.
        KV61RT::TRegTypeLib types;
        auto db = OpenTestDB(lang);
        KV61RT::TCluster* c = NewCluster(QString("MapSetingsB_UST_") + lang);
        db->FillCluster(c, &types, &MBInfoLib, {}, KV61RT::TStructFilter{"ParentName", "MapSetingsB_UST"});
        KV61RT::TDataCaption caption;
        ASSERT_TRUE(c->Structur()->TryGetDirCaption("ToAI_Ix_GRP1", caption));
        EXPECT_EQ(caption.GetCaption(), QString::fromUtf8(group));
        // The cast gives null both for a missing type and for one that is not a list, so one check
        // covers both before the pointer is used.
        auto* list = dynamic_cast<KV61RT::TRegTypeList*>(types.Dic.value("tlCurve"));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->FindValue(1)->Caption.GetCaption(), QString::fromUtf8(curve));
    }
}

TEST_F(KV61RTDBFolders, TypeLoadingErrorsAndReuse)
{
    KV61RTExec(TestDB(), "INSERT INTO tblTypeNumber (Name) VALUES ('tnDup'), ('tnDup');"
                         "INSERT INTO tblAdresMap VALUES ('Img', 'tpImg', 0, 2, 'mbMem', X'0000', NULL);"
                         "INSERT INTO tblStructure (Name, TypeName, ParentType, DataType, LengthInByte) "
                         "VALUES ('P', 'pic', 'tpImg', 'image', 2);");
    auto db = OpenTestDB();
    // Puts tnCurrent into the library as a number type. The first case then asks for the same name
    // as a list and must be refused because of the kind found there. The second fails on its two
    // rows of one name, the third on a DataType that no register type is made for.
    db->LoadTypeNumberInfo("tnCurrent", &Types);
    const struct
    {
        std::function<void()> Call;
        const char* Message;
    } cases[] = {
        {[&] { db->LoadTypeListInfo("tnCurrent", &Types); }, "Data type in lib not lst: tnCurrent"},
        {[&] { db->LoadTypeNumberInfo("tnDup", &Types); }, "Number data type not alone: 'tnDup'"},
        {[&] { db->FillCluster(NewCluster("Img"), &Types, &MBInfoLib); }, "Cant create data type: image"},
    };
    for (const auto& c : cases) {
        try {
            c.Call();
            ADD_FAILURE() << "no exception for " << c.Message;
        } catch (const KV61RT::TKV61RT_Exception& e) {
            EXPECT_EQ(e.Message(), QString(c.Message));
        }
    }

    // Two clusters of one type read the type once.
    int numberQueries = 0;
    db->Connection()->SetOnTrace([&](const QString& sql) {
        if (sql.contains("tblTypeNumber")) ++numberQueries;
    });
    // An empty library makes the module build the types anew, so the queries counted depend on the
    // rows it still holds and not on types left from the cases above.
    KV61RT::TRegTypeLib fresh;
    db->FillCluster(NewCluster("MapSetingsB_UstCRC16"), &fresh, &MBInfoLib);
    KV61RT::TCluster* ust = NewCluster("MapSetingsB_UST");
    // Taken after the CRC cluster is filled, so the queries for that cluster's types stay out of
    // the difference.
    const int before = numberQueries;
    db->FillCluster(ust, &fresh, &MBInfoLib);
    // tnTime, tnShift, tnRatio; tnByte is in the library, and the rows of tnCurrent were read above.
    EXPECT_EQ(numberQueries - before, 3);
}

TEST_F(KV61RTDBFolders, StructureContainingItselfIsRefused)
{
    // Loop reaches tpLoop through A, and B inside tpLoop is again a tpLoop, so following the
    // elements would never end. Twice holds tpStDataAI two times side by side, at offsets 0 and 4,
    // which is a valid layout.
    KV61RTExec(
        TestDB(),
        "INSERT INTO tblAdresMap VALUES ('Loop', 'tpLoopRoot', 0, 4, 'mbMem', X'00000000', NULL);"
        "INSERT INTO tblAdresMap VALUES ('Twice', 'tpTwice', 0, 8, 'mbMem', X'0000000000000000', NULL);"
        "INSERT INTO tblStructure (Name, TypeName, ParentType, DataType, \"Offset\", LengthInByte) VALUES "
        "('A', 'tpLoop', 'tpLoopRoot', 'struc', 0, 4), ('B', 'tpLoop', 'tpLoop', 'struc', 0, 4),"
        "('R1', 'tpStDataAI', 'tpTwice', 'struc', 0, 4), ('R2', 'tpStDataAI', 'tpTwice', 'struc', 4, 4);");
    auto db = OpenTestDB();
    try {
        db->FillCluster(NewCluster("Loop"), &Types, &MBInfoLib);
        ADD_FAILURE() << "a looping structure loaded";
    } catch (const KV61RT::TKV61RT_Exception& e) {
        // The message names the type that repeats, not the root type or the cluster.
        EXPECT_EQ(e.Message(), "Structure tpLoop contains itself");
    }
    // Only a type found again inside itself may be refused. A check against all types met so far
    // would wrongly stop at R2, which follows R1 but does not lie within it.
    KV61RT::TCluster* twice = NewCluster("Twice");
    db->FillCluster(twice, &Types, &MBInfoLib);
    EXPECT_NE(twice->GetRegWithData("R2_KT_Un"), nullptr);
    EXPECT_EQ(twice->Data()->GetCount(), 8);
}

TEST_F(KV61RTDBFolders, AddStructureTakesOneRepeatedItem)
{
    // Two repeated elements of one type under the CRC cluster's type, selected by that type.
    KV61RTExec(
        TestDB(),
        "INSERT INTO tblTypeNumber (Name, IntPart) VALUES ('tnQW', 1);"
        "INSERT INTO tblStructure (Name, TypeName, ParentType, DataType, Count, \"Offset\", "
        "LengthInByte, NameFirstIndex) VALUES "
        "('Q', 'tnQW', 'tpUstCRC16', 'num', 4, 2, 1, 1), ('W', 'tnQW', 'tpUstCRC16', 'num', 2, 6, 1, 1);");
    auto db = OpenTestDB();
    KV61RT::TCluster* c = NewCluster("MapSetingsB_UstCRC16");
    // The last argument, 2, picks the item of the first repeated element.
    db->AddStructureToCluster(c, "tnQW", true, &Types, &MBInfoLib, 2);
    QStringList names;
    for (const auto& r : c->Structur()->List())
        names << r->FullPath() + "@" + QString::number(r->Offset());
    // Only the second Q, one item past the element's offset; the later repeated element in full.
    EXPECT_EQ(names, QStringList({"Q2@3", "W1@4", "W2@5"}));
    // Adding a part leaves the cluster marked as not filled, unlike FillCluster.
    EXPECT_FALSE(c->IsFilled);
}

TEST_F(KV61RTDBFolders, ByteRoutinesAndStoredImages)
{
    auto db = OpenTestDB();

    // A refused write returns false and raises nothing, so callers have to look at the result.
    EXPECT_FALSE(db->SetBinDataValueEx("ClusterData\\EEPROM_Trade", QByteArray(4, '\1'), 30));
    EXPECT_TRUE(db->SetBinDataValueEx("ClusterData\\EEPROM_Trade", QByteArray("5678"), 16));
    // The window from 12 to 19 shows both sides of the write: bytes 12 to 15 keep their old value
    // and the new text starts exactly at 16.
    EXPECT_EQ(db->GetBinDataValue("ClusterData\\EEPROM_Trade").mid(12, 8), QByteArray("\xff\xff\xff\xff"
                                                                                      "5678"));

    // Taken before the first write, so that the built file can be compared with its own earlier
    // state and not only with the installed copy.
    const QByteArray builtHash = FileHash(KV61RT_TEST_DB);
    QByteArray image(2, '\x55');
    EXPECT_TRUE(db->SaveClusterData(image, "MapSetingsB_UstCRC16", "EmulData"));
    EXPECT_EQ(FileHash(TestDB()), FileHash(KV61RT_TEST_DB)); // the installed copy is untouched
    EXPECT_EQ(FileHash(KV61RT_TEST_DB), builtHash);
    // The write has moved the module to a copy in the data folder. From here on the stored bytes
    // must be looked up through GetDBPath, since TestDB still names the file with the old ones.
    EXPECT_EQ(db->GetDBPath(), TKVPaths::DataDir() + "DevMap/KV61RT/KV61RT_Test.db");
    EXPECT_EQ(KV61RTShell(db->GetDBPath(),
                          "SELECT hex(EmulData) FROM tblAdresMap WHERE Name = 'MapSetingsB_UstCRC16';"),
              QStringList({"5555"}));

    std::vector<int> events;
    QByteArray dest;
    const int read = db->ReadArrayDataBySteps("MapSetingsB_UST", "EmulData", 0, 4, {{0, 0}, {1, 16}}, dest,
                                              [&](int e) { events.push_back(e); });
    EXPECT_EQ(read, 8);
    EXPECT_EQ(dest, KV61RTBytes("00000000 00000000 0C80012C 01000000 10000000 01900064"));
    // The callback first receives the number of steps negated, then the number of each finished
    // step: -2, 1, 2 for two steps.
    EXPECT_EQ(events, (std::vector<int>{-2, 1, 2}));

    try {
        // The first step fits into the 2-byte image and only the second does not.
        db->WriteArrayDataBySteps("MapSetingsB_UstCRC16", "EmulData", 0, 2, {{0, 0}, {1, 1}},
                                  QByteArray(4, '\7'));
        ADD_FAILURE() << "a step outside the image was stored";
    } catch (const KV61RT::TKV61RT_Exception& e) {
        EXPECT_EQ(e.Message(), "WriteArrayDataBySteps: step 2 lies outside the image");
    }
    // The image still holds the earlier bytes, so the step that did fit was not stored either: a
    // failing call leaves nothing half written.
    QByteArray stored;
    db->ReadClusterBytesDef("MapSetingsB_UstCRC16", stored);
    EXPECT_EQ(stored, QByteArray(2, '\x55'));
}

TEST_F(KV61RTDBFolders, MissingFileLogsOnceAndQueriesRaise)
{
    const QString missing = Prog.filePath("DevMap/KV61RT/Nope.db");
    // The first pass has no log file set and expects the message in AppMessages.log. The second
    // has Scan.log in use and expects it there, behind the line already written.
    for (const bool logOpen : {false, true}) {
        SCOPED_TRACE(logOpen);
        SetLogFile(logOpen ? "Scan.log" : "", false, false);
        if (logOpen) WriteLogMessage("scan line");
        std::unique_ptr<KV61RT::TKV61RT_Lib_DB> db(KV61RT::NewKV61RTDB<KV61RT::TKV61RT_Lib_DB>());
        db->InitDB(missing);
        // SQLite can create a missing file on opening. Here the path must stay empty, or a later
        // run would find a database without tables.
        EXPECT_FALSE(QFile::exists(missing));
        // Reading a single field without a connection gives an empty string, while filling a
        // cluster raises an exception.
        EXPECT_EQ(db->GetClusterFieldValue("MapSetingsB_UST", "Adres"), "");
        try {
            db->FillCluster(NewCluster(QString("C%1").arg(logOpen)), &Types, &MBInfoLib);
            ADD_FAILURE() << "no exception";
        } catch (const KV61RT::TKV61RT_Exception& e) {
            EXPECT_EQ(e.Message(), "No connection to KV61RT global DB");
        }
        QFile f(TKVPaths::DataDir() + (logOpen ? "Scan.log" : "AppMessages.log"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        // Several calls fail on the missing file, yet the message may appear just once.
        EXPECT_EQ(text.count("File not found: " + missing), 1);
        if (logOpen) EXPECT_TRUE(text.startsWith("scan line"));
    }
    // The log setting is not part of the fixture, so it is put back here for the tests that
    // follow.
    SetLogFile("", false, false);
}

// Pasted into a WHERE clause, the quoted name would turn the condition into one that is true for
// each row. Handled as a value it matches none, so the address is -1 and no image or data set
// appears.
TEST_F(KV61RTDBFolders, NamesFromOutsideNeverBecomeSQL)
{
    auto db = OpenTestDB();
    EXPECT_EQ(db->GetClusterAddress("X' OR '1'='1"), -1);
    KV61RT::TCluster* c = NewCluster("X' OR '1'='1");
    db->FillClusterInfo(c, true);
    EXPECT_EQ(c->Data(), nullptr);
    EXPECT_EQ(db->GetDataSetByClusterName("X' OR '1'='1"), nullptr);
    auto row = db->GetDataSetByClusterName("MapSetingsB_UstCRC16");
    ASSERT_NE(row, nullptr);
    QStringList dump;
    KV61RT::DBUtils::SaveDataSetToStrings(row.get(), dump);
    // The dump lists the columns with their index first. Rows follow under a four-digit number,
    // with the values separated by vertical bars.
    EXPECT_EQ(dump.mid(0, 3), QStringList({"[Fields]", "Name=0", "TypeName=1"}));
    EXPECT_TRUE(dump.last().startsWith("0000=MapSetingsB_UstCRC16|tpUstCRC16|8692|2|mbMem|"))
        << dump.last().toStdString();
    try {
        // SQL cannot bind a column name as a parameter, so the name is compared with the table's
        // real columns and refused with an exception if it is not among them.
        db->GetClusterFieldValue("EEPROM_Trade", "Adres; DROP TABLE tblStorage");
        ADD_FAILURE() << "no exception";
    } catch (const KV61RT::TKV61RT_Exception& e) {
        EXPECT_EQ(e.Message(), "Column 'Adres; DROP TABLE tblStorage' not in table 'tblAdresMap'");
    }
    EXPECT_EQ(KV61RTShell(TestDB(), "SELECT count(*) FROM tblStorage;"), QStringList({"5"}));
    // A refused language returns false and leaves the one set before in force.
    EXPECT_FALSE(db->SetLangIdent("Ru; DROP"));
    EXPECT_EQ(db->LangIdent(), "Ru");
    EXPECT_EQ(db->GetStorageStrValue("Dev\\BasicInfo\\Alias"), "Тестовое устройство");
}

TEST_F(KV61RTDBFolders, CaptionUpdatesAndStoredLists)
{
    auto db = OpenTestDB();
    std::vector<int> events;
    int statements = 0;
    db->Connection()->SetOnTrace([&](const QString& sql) {
        if (sql.startsWith("UPDATE tblCaptions")) ++statements;
    });
    // Of the four lines, capIset and capShift each change a row, and the spaces around the equals
    // sign are dropped. The unknown key runs a statement that matches nothing, and the empty value
    // runs none: 3 statements, 2 changes. Progress still counts all 4 lines.
    const int changed = db->SaveCaptionData({"capIset = Ток", "capTset=", "noSuchKey=x", "capShift=Сдвиг"},
                                            "Ru", [&](int e) { events.push_back(e); });
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(statements, 3); // a line with an empty part is skipped
    EXPECT_EQ(events, (std::vector<int>{-4, 1, 2, 3, 4}));
    EXPECT_EQ(
        KV61RTShell(db->GetDBPath(),
                    "SELECT Value FROM tblCaptions WHERE Name IN ('capIset', 'capShift') ORDER BY Name;"),
        QStringList({"Ток", "Сдвиг"}));
    EXPECT_EQ(db->SaveCaptionData({"capIset=x"}, "Ru' OR '1'='1"), 0);

    EXPECT_EQ(db->WriteBinaryData("ClusterData\\EEPROM_Trade", QStringList({"one", "two"})), 2);
    QStringList lines;
    EXPECT_EQ(db->ReadBinaryData("ClusterData\\EEPROM_Trade", lines), 2);
    EXPECT_EQ(lines, QStringList({"one", "two"}));
    // The two failures differ: -1 for a path whose entry does not exist, 0 for a name without a
    // section part.
    EXPECT_EQ(db->ReadBinaryData("ClusterData\\Nope", lines), -1);
    EXPECT_EQ(db->ReadBinaryData("NoKey", lines), 0);
}

TEST_F(KV61RTDBFolders, BlobRangesOfADataSet)
{
    auto db = OpenTestDB();
    // A 12-byte blob keeps its bytes when a write would run past its end.
    KV61RTExec(TestDB(), "INSERT INTO tblBinData VALUES ('T', 'Twelve', X'000102030405060708090A0B');");
    TFDQuery q;
    q.SetConnection(db->Connection());
    q.Open("SELECT * FROM tblBinData WHERE Section = 'T'");
    const quint8 four[4] = {1, 2, 3, 4};
    // The results tell the reasons apart: 10 + 4 = 14 runs past the 12 bytes and gives -2, while a
    // text column gives -1. The write at 8 ends exactly at 12 and is allowed.
    EXPECT_EQ(KV61RT::DBUtils::WriteBytesForDataSet(&q, "Value", four, 10, 4), -2);
    EXPECT_EQ(KV61RT::DBUtils::WriteBytesForDataSet(&q, "Section", four, 0, 4), -1);
    EXPECT_EQ(KV61RT::DBUtils::WriteBytesForDataSet(&q, "Value", four, 8, 4), 4);
    quint8 back[4] = {};
    EXPECT_EQ(KV61RT::DBUtils::ReadBytesFromDataSet(&q, "Value", back, 8, 4), 4);
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(back), 4), KV61RTBytes("01020304"));
    // Reading past the end gives -1, not the -2 that writing uses for the same range.
    EXPECT_EQ(KV61RT::DBUtils::ReadBytesFromDataSet(&q, "Value", back, 10, 4), -1);
    // The shell looks at TestDB itself: a write through the data set goes into the file the query
    // was opened on, with no move to the data folder.
    EXPECT_EQ(KV61RTShell(TestDB(), "SELECT hex(Value) FROM tblBinData WHERE Section = 'T';"),
              QStringList({"000102030405060701020304"}));
}

namespace {

// A cluster filled by a module into libraries of its own, as one device map holds them.
struct KV61RTBuiltCluster
{
    // Clusters is declared after the two libraries and is therefore destroyed before them, while
    // the structures and types its cluster uses still exist.
    KV61RT::TStructurLib Structurs;
    KV61RT::TRegTypeLib Types;
    KV61RT::TClusterLib Clusters;
    KV61RT::TCluster* Cluster = nullptr;

    KV61RTBuiltCluster(KV61RT::TKV61RT_Lib_DB& DB, KV61RT::TMBInfoLib& MBInfoLib, const QString& Name)
    {
        // The structure has to be attached before FillCluster runs, because that call puts the
        // elements into it.
        Cluster = new KV61RT::TCluster;
        Cluster->setObjectName(Name);
        Cluster->SetStructur(Structurs.CreateItem(Name));
        Clusters.AddItem(Cluster);
        DB.FillCluster(Cluster, &Types, &MBInfoLib);
    }
    QString Caption(const QString& RegName) const
    {
        KV61RT::TRegInfo* info = nullptr;
        // An unknown name gives an empty caption, so a missing register shows up as a failed
        // comparison and not as a null pointer.
        return Cluster->Structur()->TryGetRegByName(RegName, info) ? info->Caption().GetCaption() : QString();
    }
};

} // namespace

TEST_F(KV61RTDBFolders, ModulesOverOneFileShareTheRowsButNotWhatTheyBuild)
{
    auto first = OpenTestDB();
    auto second = OpenTestDB();
    int reads = 0;
    // Only the second module is traced. The first one builds its cluster before the second is
    // asked for anything, so the rows are already there and the second should send no statement
    // for these tables.
    second->Connection()->SetOnTrace([&](const QString& sql) {
        if (sql.contains("tblStructure") || sql.contains("tblType") || sql.contains("tblAdresMap") ||
            sql.contains("pragma_table_info"))
            ++reads;
    });
    KV61RTBuiltCluster a(*first, MBInfoLib, "MapSetingsB_UST");
    EXPECT_EQ(first->GetClusterAddress("MapSetingsB_UST"), 0x2000);
    EXPECT_EQ(second->GetClusterAddress("MapSetingsB_UST"), 0x2000);
    KV61RTBuiltCluster b(*second, MBInfoLib, "MapSetingsB_UST");
    EXPECT_EQ(reads, 0);
    ASSERT_EQ(b.Cluster->Structur()->List().size(), 19u);
    EXPECT_EQ(b.Caption("CGroup"), "Активная группа");

    // Each map's structures and types are its own: a caption one window changes stays in its map.
    EXPECT_NE(a.Types.Dic.value("tlGroup"), b.Types.Dic.value("tlGroup"));
    KV61RT::TRegInfo* info = nullptr;
    ASSERT_TRUE(a.Cluster->Structur()->TryGetRegByName("CGroup", info));
    info->Caption().Init("Changed in one window", {}, "capCGroup");
    EXPECT_EQ(b.Caption("CGroup"), "Активная группа");
    // A further cluster built after the change still gets the stored caption, so the edit has not
    // reached the shared rows either.
    EXPECT_EQ(KV61RTBuiltCluster(*second, MBInfoLib, "MapSetingsB_UST").Caption("CGroup"), "Активная группа");
}

TEST_F(KV61RTDBFolders, AChangedFileIsReadAgain)
{
    // Change alters the database while a module is open, and Check states what a newly built
    // cluster or a lookup must then show. Each Check runs twice, on that open module and on one
    // opened later.
    const struct
    {
        const char* Name;
        std::function<void(KV61RT::TKV61RT_Lib_DB& DB)> Change;
        std::function<void(KV61RT::TKV61RT_Lib_DB& DB, const KV61RTBuiltCluster& Built)> Check;
    } cases[] = {
        {"a caption, by another connection",
         [&](auto&) {
             KV61RTExec(TestDB(), "UPDATE tblCaptions SET Value = 'Группа' WHERE Name = 'capCGroup';");
         },
         [](auto&, const auto& Built) { EXPECT_EQ(Built.Caption("CGroup"), "Группа"); }},
        {"a caption, twice by the module itself",
         [&](auto& DB) {
             // The first write moves the module to the data folder's copy, the second writes there again.
             EXPECT_EQ(DB.SaveCaptionData({"capCGroup=Первая"}, "Ru"), 1);
             // Building between the two writes makes the module hold rows of the copied file, so
             // the second write has to make those outdated as well.
             EXPECT_EQ(KV61RTBuiltCluster(DB, MBInfoLib, "MapSetingsB_UST").Caption("CGroup"), "Первая");
             EXPECT_EQ(DB.SaveCaptionData({"capCGroup=Своя"}, "Ru"), 1);
         },
         [](auto&, const auto& Built) { EXPECT_EQ(Built.Caption("CGroup"), "Своя"); }},
        {"an element's length",
         [&](auto&) {
             KV61RTExec(TestDB(), "UPDATE tblStructure SET LengthInByte = 2 WHERE Name = 'CGroup';");
         },
         [](auto&, const auto& Built) {
             KV61RT::TRegInfo* info = nullptr;
             // A fatal check returns only from this lambda. The test goes on with the second
             // module and the next case.
             ASSERT_TRUE(Built.Cluster->Structur()->TryGetRegByName("CGroup", info));
             EXPECT_EQ(info->Count(), 2u);
         }},
        {"a list's values",
         [&](auto&) { KV61RTExec(TestDB(), "INSERT INTO tblTypeList VALUES ('tlGroup', 9, 'capGroup1');"); },
         [](auto&, const auto& Built) {
             auto* list = dynamic_cast<KV61RT::TRegTypeList*>(Built.Types.Dic.value("tlGroup"));
             ASSERT_NE(list, nullptr);
             EXPECT_NE(list->FindValue(9), nullptr);
         }},
        {"a cluster's address and a new column",
         [&](auto&) {
             // 12288 is 0x3000, the address the check expects in place of 0x2000.
             KV61RTExec(TestDB(), "UPDATE tblAdresMap SET Adres = 12288 WHERE Name = 'MapSetingsB_UST';"
                                  "ALTER TABLE tblAdresMap ADD COLUMN Extra INTEGER;");
         },
         [](auto& DB, auto&) {
             EXPECT_EQ(DB.GetClusterAddress("MapSetingsB_UST"), 0x3000);
             EXPECT_TRUE(KV61RT::DBUtils::IsTableColumn(DB.Connection(), "tblAdresMap", "Extra"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // QFile::copy does not overwrite, so the file changed by the previous case has to be
        // removed before a fresh one can take its place.
        ASSERT_TRUE(QFile::remove(TestDB()));
        ASSERT_TRUE(QFile::copy(KV61RT_TEST_DB, TestDB()));
        // The module stays open over the change, holding the rows it read before.
        auto db = OpenTestDB();
        KV61RTBuiltCluster before(*db, MBInfoLib, "MapSetingsB_UST");
        EXPECT_EQ(db->GetClusterAddress("MapSetingsB_UST"), 0x2000);
        // Asking for the column before it exists makes the module look at the table's columns
        // early. The last case then shows that this answer is renewed too.
        EXPECT_FALSE(KV61RT::DBUtils::IsTableColumn(db->Connection(), "tblAdresMap", "Extra"));
        c.Change(*db);
        c.Check(*db, KV61RTBuiltCluster(*db, MBInfoLib, "MapSetingsB_UST"));
        // A module opened afterwards, over the file the first one now uses (its own write made it the data
        // folder's copy).
        std::unique_ptr<KV61RT::TKV61RT_Lib_DB> other(KV61RT::NewKV61RTDB<KV61RT::TKV61RT_Lib_DB>());
        other->InitDB(db->GetDBPath());
        c.Check(*other, KV61RTBuiltCluster(*other, MBInfoLib, "MapSetingsB_UST"));
    }
}
