#include "KV61G/Lib/DB.h"
#include "KV61GTestSupport.h"
#include "KV61RT/Lib/RegInfo/RegTypes.h"
#include "uBaseTypes.h"

#include <QBuffer>
#include <QStringList>

namespace {

QString KV61GErrorOf(const std::function<void()>& Action)
{
    try {
        Action();
    } catch (const KV61G::TKV61G_Exception& e) {
        return e.Message();
    }
    return QStringLiteral("<no exception>");
}

QStringList KV61GListItems(KV61RT::TRegTypeList* Type)
{
    QStringList out;
    Type->EnumItems([&](KV61RT::TListInfo* i) {
        out << QStringLiteral("%1=%2").arg(i->Value).arg(i->Caption.GetCaption());
    });
    return out;
}

using KV61GDB = KV61GFolders;

} // namespace

TEST_F(KV61GDB, CaptionsAreTheRowsOfTheAccessLanguage)
{
    auto db = OpenTestDB();
    EXPECT_EQ(db->LangIdent(), "Ru");
    EXPECT_EQ(KV61GListItems(db->LoadTypeListInfo("lsMode", &Types)), QStringList({"0=Откл", "1=Вкл"}));
    KV61RT::TRegTypeLib english;
    ASSERT_TRUE(db->SetLangIdent("En"));
    EXPECT_EQ(KV61GListItems(db->LoadTypeListInfo("lsMode", &english)), QStringList({"2=Test"}));

    // The program's language does not choose the captions.
    ProgLanguage = {QStringLiteral("En"), QStringLiteral("English")};
    auto other = OpenTestDB();
    EXPECT_EQ(other->LangIdent(), "Ru");
}

TEST_F(KV61GDB, StructureWalkGivesArraysNestedItemsBitsAndTexts)
{
    auto db = OpenTestDB();
    KV61RT::TCluster* c = NewCluster("MapTest");
    db->FillClusterInfo(c, true);
    db->FillCluster(c, &Types, &MBInfoLib);
    EXPECT_EQ(Layout(c), QStringList({"Stage1@0+2", "Stage2@2+2", "Stage3@4+2", "Stage4@6+2", "A_B@8+1",
                                      "A_C@9+1", "KLs[KL1]@10+1#0", "KLs[KL2]@10+1#1", "KLs[KL3]@10+1#2",
                                      "Txt@11+16", "Mode@27+1", "NoCap@28+1"}));
    EXPECT_EQ(c->Data()->GetCount(), 29);
    KV61RT::TRegInfo* r = nullptr;
    ASSERT_TRUE(c->Structur()->TryGetRegByName("Stage2", r));
    EXPECT_EQ(r->Caption().GetCaption(), "Ступень2"); // one caption row: the Russian one
    ASSERT_TRUE(c->Structur()->TryGetRegByName("NoCap", r));
    EXPECT_EQ(r->Caption().GetCaption(), "");
    ASSERT_TRUE(c->Structur()->TryGetRegByName("Mode", r));
    EXPECT_EQ(KV61GListItems(dynamic_cast<KV61RT::TRegTypeList*>(r->RegType())),
              QStringList({"0=Откл", "1=Вкл"}));

    KV61RT::TCluster* one = NewCluster("MapOne");
    db->AddStructureToCluster(one, "Stage", false, &Types, &MBInfoLib, 3);
    EXPECT_EQ(Layout(one), QStringList({"Stage3@4+2"}));
    EXPECT_FALSE(one->IsFilled);

    // Display texts: the cluster's filter and the language written in, never run.
    const QString shown = db->ApplyClusterNameToSQLText("MapSetingsB_UST");
    EXPECT_TRUE(shown.contains("ParentName = 'MapSetingsB_UST'"));
    EXPECT_FALSE(shown.contains("$FLT"));
    EXPECT_TRUE(shown.contains("(tblCaptions.Lang = 'Ru')"));
    const QString exported = db->GetExportSqlStr();
    EXPECT_TRUE(exported.contains("(tblCaptions.Lang = Ru)"));
    EXPECT_EQ(exported.count("'Ru'"), 0);
}

TEST_F(KV61GDB, TypeAndStructureErrors)
{
    auto db = OpenTestDB();
    db->LoadTypeListInfo("lsMode", &Types);
    const struct
    {
        const char* Cluster; // empty: the action below
        const char* Expected;
    } cases[] = {{"MapTwo", "Number data type not alone: 'nmTwo'"},
                 {"MapXyz", "Cant create data type: xyz"},
                 {"MapBadMB", "MBInfo not in lib: 'MBX'"},
                 {"MapSelf", "Structure tpLoop contains itself"},
                 {"", "Data type in lib not bin: lsMode"}};
    for (const auto& c : cases) {
        const QString got = KV61GErrorOf([&] {
            if (*c.Cluster)
                db->FillCluster(NewCluster(c.Cluster), &Types, &MBInfoLib);
            else
                db->LoadTypeBinaryInfo("lsMode", &Types);
        });
        EXPECT_EQ(got, c.Expected) << c.Cluster;
    }
}

TEST_F(KV61GDB, RowsWithTextNumbersAndSteppedTransfers)
{
    auto db = OpenTestDB();
    EXPECT_EQ(db->GetClusterAddress("MapAbc"), -1);
    EXPECT_EQ(db->GetClusterSize("MapAbc"), 0);
    EXPECT_EQ(db->GetMBInfoName("MapAbc"), "mbMem");

    std::vector<int> progress;
    TBytes dest;
    const std::vector<TOffsetRec> steps = {{1, 0}, {2, 8}};
    EXPECT_EQ(db->ReadArrayDataBySteps("MapAbc", "EmulData", 0, 2, steps, dest,
                                       [&](int v) { progress.push_back(v); }),
              4);
    EXPECT_EQ(dest.toHex(' '), "01 00 00 00 00 00 00 00 10 11 02 00 00 00 08 00 00 00 18 19");
    EXPECT_EQ(progress, std::vector<int>({-2, 1, 2}));

    EXPECT_EQ(db->WriteArrayDataBySteps("MapAbc", "EmulData", 0, 2, steps, QByteArray::fromHex("AABBCCDD")),
              2);
    TBytes image;
    db->ReadClusterBytesDef("MapAbc", image);
    EXPECT_EQ(image.toHex(), "aabb121314151617ccdd");
    // The write went to the data folder's copy, and only to the emulation image.
    const QString copy = db->Connection()->Database().Path();
    EXPECT_NE(copy, TestDB());
    EXPECT_EQ(Scalar(copy, "SELECT hex(DefaultData) FROM tblAdresMap WHERE Name = 'MapAbc'").toString(),
              "A0A1");
    EXPECT_EQ(Scalar(TestDB(), "SELECT hex(EmulData) FROM tblAdresMap WHERE Name = 'MapAbc'").toString(),
              "10111213141516171819");
}

TEST_F(KV61GDB, CaptionsBlobsAndTheBuiltFileStayUntouched)
{
    const QByteArray built = FileHash(TestDB());
    auto db = OpenTestDB();
    std::vector<int> progress;
    EXPECT_EQ(db->SaveCaptionData({"A=Альфа", "B", "C=Гамма"}, "Ru", [&](int v) { progress.push_back(v); }),
              2);
    EXPECT_EQ(progress, std::vector<int>({-3, 1, 2, 3}));

    EXPECT_FALSE(db->SetBinDataValueEx("Settings\\Default", QByteArray::fromHex("AABBCC"), 2));
    EXPECT_EQ(db->GetBinDataValue("Settings\\Default").toHex(), "01020304");
    EXPECT_TRUE(db->SetBinDataValueEx("Settings\\Default", QByteArray::fromHex("AABBCC"), 1));
    EXPECT_EQ(db->GetBinDataValue("Settings\\Default").toHex(), "01aabbcc");

    // Values travel as parameters: a quote in a name is only a character of it.
    QBuffer in;
    in.open(QIODevice::ReadWrite);
    in.write(QByteArray::fromHex("0C0D0E"));
    EXPECT_EQ(db->WriteBinaryData("a'b", "k", in), 3);
    QBuffer out;
    out.open(QIODevice::ReadWrite);
    EXPECT_EQ(db->ReadBinaryData("a'b", "k", out), 3);
    EXPECT_EQ(out.data().toHex(), "0c0d0e");
    const QString evil = "X' OR '1'='1";
    EXPECT_EQ(db->GetClusterAddress(evil), -1);
    EXPECT_FALSE(db->SaveClusterData(QByteArray(2, '\x55'), evil, "EmulData"));
    EXPECT_EQ(db->WriteClusterBytesDef(evil, QByteArray(2, '\x55')), -1);
    KV61RT::TCluster* none = NewCluster(evil);
    db->FillCluster(none, &Types, &MBInfoLib);
    EXPECT_TRUE(none->Structur()->List().empty());

    const QString copy = db->Connection()->Database().Path();
    EXPECT_NE(copy, TestDB());
    EXPECT_EQ(Scalar(copy, "SELECT Value FROM tblCaptions WHERE Name = 'C' AND Lang = 'Ru'").toString(),
              "Гамма");
    EXPECT_EQ(Scalar(copy, "SELECT count(*) FROM tblAdresMap WHERE hex(EmulData) = '5555'").toInt(), 0);
    EXPECT_EQ(FileHash(TestDB()), built);
}

TEST_F(KV61GDB, MissingFileOpensNothing)
{
    std::unique_ptr<KV61G::TKV61G_Lib_DB> db(KV61G::NewKV61GDB<KV61G::TKV61G_Lib_DB>());
    const QString missing = Prog.filePath("DevMap/KV61RT/None.db");
    db->InitDB(missing);
    EXPECT_FALSE(db->Connection()->Connected());
    EXPECT_FALSE(QFile::exists(missing));
    QFile log(TKVPaths::DataDir() + "AppMessages.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains("File not found: " + missing));
    EXPECT_EQ(KV61GErrorOf([&] { db->ExecSQLAndEnumRec("SELECT 1", {}, [](const KV61RT::TDBRow&) {}); }),
              "No connection to KV61G global DB");
    EXPECT_EQ(db->GetMBInfoName("MapTest"), "");
}
