/*
 * Exercises the designer's data module against real SQLite files. Every fixture test works on its
 * own copies in a temporary folder, so it may drop tables, add triggers or renumber rows without
 * touching another test. Results are checked twice over where it matters: through the module's
 * answers and through a separate connection that reads the file. OpenAll has to run before the
 * module is used, and OpenRu adds the working language that form texts need. The schema test
 * stands apart and reads its files in place, while the last test carries a saved page as far as
 * the control that shows it.
 */
#include "ExtCtrls.h"
#include "Forms.h"
#include "MessageBoxService.h"
#include "PageDemoHost.h"
#include "SQLite.h"
#include "StdCtrls.h"
#include "TDataSet.h"
#include "TFDConnection.h"
#include "TFDQuery.h"
#include "TFDTable.h"
#include "TField.h"
#include "TStrings.h"
#include "TestHelpers.h"
#include "uAdvProcs.h"
#include "uDynaForm.h"
#include "udmData.h"
#include "uRegCheck.h"
#include "uRegControls.h"
#include "uRegForm.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace DesignDataTest_impl {

// Both folders come from macros that the build has to define. This one supplies six of the
// databases, SchemaDir the remaining two.
const char* const TestDataDir = VORNA_DESIGN_TESTDATA_DIR;
const char* const SchemaDir = VORNA_DESIGN_DIR;

// Fresh copies of the eight databases of the design demo model.
class DesignData : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test starts without a
        // folder.
        ASSERT_TRUE(dir.isValid());
        for (const char* name :
             {"ProgSet.db", "DsgnGlobal.db", "DsgnMap.db", "F_DsgnMap.db", "IntfData.db", "IntfCustom.db"})
            Copy(TestDataDir, name);
        for (const char* name : {"IntfDsgn.db", "LangData.db"})
            Copy(SchemaDir, name);
        dm = std::make_unique<IntfDesign::TdmData>();
    }

    // Has to return void, because ASSERT_TRUE leaves the function with a plain return. The same
    // holds for OpenAll.
    void Copy(const char* from, const char* name)
    {
        ASSERT_TRUE(
            QFile::copy(QDir(QString::fromUtf8(from)).filePath(QString::fromLatin1(name)), Path(name)))
            << name;
        // QFile::copy carries the permissions over as well, so the copy of a read-only source
        // could not be changed without this step.
        QFile::setPermissions(Path(name), QFile::ReadOwner | QFile::WriteOwner);
    }

    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Gives every Init operation the file meant for it. The first one that fails ends the method
    // and is reported at its own line.
    void OpenAll(IntfDesign::TdmData& m)
    {
        ASSERT_TRUE(m.InitDB(Path("ProgSet.db")));
        ASSERT_TRUE(m.InitGlobalDB(Path("DsgnGlobal.db")));
        ASSERT_TRUE(m.InitDeviceDB(Path("DsgnMap.db")));
        ASSERT_TRUE(m.InitDevIntfDB(Path("F_DsgnMap.db")));
        ASSERT_TRUE(m.InitIntfDB(Path("IntfData.db")));
        ASSERT_TRUE(m.InitDesignDB(Path("IntfDsgn.db")));
        ASSERT_TRUE(m.InitCustomDB(Path("IntfCustom.db")));
        ASSERT_TRUE(m.InitLangDB(Path("LangData.db")));
    }

    // The language is set after opening because SetLangInfo also stores its name in ProgSet.db.
    // With "Ru" the module reads page texts from the DFM field and node names from the Name field.
    void OpenRu()
    {
        OpenAll(*dm);
        dm->SetLangInfo(1, "Ru");
    }

    // One value of the copy, read past the module.
    QVariant Scalar(const char* db, const QString& sql, const QVariantList& values = {})
    {
        // A separate connection sees committed changes only, so a value found here shows that the
        // module really wrote it to the file.
        TFDConnection con;
        EXPECT_TRUE(InitConnection(&con, Path(db)));
        return con.ExecSQLScalar(sql, values);
    }

    // Changes a copy from outside the module, to set up states such as a dropped table or a
    // trigger that makes an update fail.
    void Exec(const char* db, const QString& sql)
    {
        TFDConnection con;
        EXPECT_TRUE(InitConnection(&con, Path(db)));
        con.ExecSQL(sql);
    }

    // Declared before dm and so destroyed after it: the module lets go of its databases first,
    // then the folder is removed. In the other order the files would still be open while being
    // deleted, which some platforms refuse.
    QTemporaryDir dir;
    std::unique_ptr<IntfDesign::TdmData> dm;
};

QStringList Lines(TStrings& list)
{
    return list.ToStringList();
}

} // namespace DesignDataTest_impl

using DesignDataTest_impl::DesignData;
using DesignDataTest_impl::Lines;

// Compares column names in table order, so an added, renamed or moved column shows up as a
// difference. The row counts check that the schema files hold no data apart from the one tree
// type.
TEST(DesignSchemas, TablesAndColumnsOfTheDesignDatabases)
{
    struct TCase
    {
        const char* Db;
        const char* Table;
        QStringList Columns;
    };
    const TCase cases[] = {
        {"IntfDsgn.db", "TreeTypes", {"TreeID", "FullMode", "TreeName"}},
        {"IntfDsgn.db", "CtlTypes", {"CtlTypeID", "Visible"}},
        {"IntfDsgn.db", "CtlTemplates", {"tplIndex"}},
        {"IntfCustom.db", "FmExtData", {"DevID", "TreeID", "ID", "ExtProps"}},
        {"IntfCustom.db", "ExtStorage", {"Section", "Key", "Value"}},
        {"LangData.db", "Storage", {"Section", "Key", "Ru", "Ua", "En"}},
        {"LangData.db", "tblWords", {"ID", "Ru", "IsNum", "IsTree", "Ua", "En"}},
        {"LangData.db", "tblUnics", {"ID", "Ru", "Ua", "En"}},
        {"LangData.db", "LangForms", {"Lang", "FormKey", "DFM"}},
        {"LangData.db", "LangCaps", {"Lang", "ID", "Caption"}},
        {"LangData.db", "LangData", {"FormKey", "LinkID"}},
        {"LangData.db", "LangItems", {"FormKey", "LinkID"}},
    };
    for (const TCase& c : cases) {
        TFDConnection con;
        // Opens the file in the schema folder itself, not a copy, so this test must do nothing but
        // read.
        ASSERT_TRUE(InitConnection(&con, QDir(DesignDataTest_impl::SchemaDir).filePath(c.Db)));
        std::unique_ptr<TDataSet> rs;
        // Yields one row per column. For an unknown table SQLite returns no rows instead of an
        // error, so a missing table appears below as an empty list of names.
        con.ExecSQL(QStringLiteral("PRAGMA table_info(%1)").arg(QuoteIdentifier(c.Table)), rs);
        ASSERT_TRUE(rs) << c.Table;
        QStringList names;
        for (rs->First(); !rs->Eof(); rs->Next())
            names << rs->FieldByName("name")->AsString();
        EXPECT_EQ(names, c.Columns) << c.Db << " " << c.Table;
        const qint64 rows =
            con.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(c.Table)).toLongLong();
        EXPECT_EQ(rows, QString(c.Table) == "TreeTypes" ? 1 : 0) << c.Table;
    }
    TFDConnection con;
    ASSERT_TRUE(InitConnection(&con, QDir(DesignDataTest_impl::SchemaDir).filePath("IntfDsgn.db")));
    EXPECT_EQ(
        con.ExecSQLScalar("SELECT TreeName FROM TreeTypes WHERE TreeID = 1 AND FullMode = 1").toString(),
        "Tabs");
}

TEST_F(DesignData, InitOperationsOpenTheirCopiesAndKeepStateOnMissingFiles)
{
    OpenAll(*dm);
    // Tree nodes and form rows lie in the same database, so both are reached through one
    // connection object.
    EXPECT_EQ(dm->TreeViewCon(), dm->IntfDevCon);
    for (TFDConnection* con : {dm->DBCon, dm->dbcGlobal, dm->dbcDevice, dm->IntfDevCon, dm->IntfCon,
                               dm->dbcIntfDsgn, dm->dbcCustom, dm->LangCon})
        EXPECT_TRUE(con->Connected()) << con->Name().toStdString();
    EXPECT_TRUE(dm->fdqTreeTypes->Active());
    EXPECT_TRUE(dm->fdtWords->Active());
    EXPECT_TRUE(dm->fdqDevData->Active());
    // Opening the language database does not open this data set, unlike fdtWords above.
    EXPECT_FALSE(dm->fdqLangData->Active());

    // A missing file: false, the connection stays on its database.
    EXPECT_FALSE(dm->InitDB(Path("nope.db")));
    EXPECT_FALSE(dm->InitDevIntfDB(Path("nope.db")));
    EXPECT_TRUE(dm->DBCon->Connected());
    // The answer comes from ProgSet.db, so the failed InitDB above left the earlier database
    // usable, not just connected.
    EXPECT_EQ(dm->GetGlobalDBName("0000D070"), "DsgnGlobal.db");

    // Already open: true for another path, the first database kept.
    EXPECT_TRUE(dm->InitIntfDB(Path("ProgSet.db")));
    EXPECT_TRUE(dm->fdqImages->Active());
    EXPECT_TRUE(dm->InitDevIntfDB(""));
    EXPECT_TRUE(dm->fdqAllForms->Active());

    // The empty path succeeded above because a database was already open. A module that has opened
    // nothing has none to keep and answers false.
    IntfDesign::TdmData fresh;
    EXPECT_FALSE(fresh.InitDevIntfDB(""));
    EXPECT_FALSE(fresh.InitIntfDB(""));

    // A file that exists but lacks a table is handled differently from a missing file: the call
    // raises an error that names the data set instead of answering false.
    Exec("IntfDsgn.db", "DROP TABLE TreeTypes");
    EXPECT_EQ(ErrorText([&] { fresh.InitDesignDB(Path("IntfDsgn.db")); }),
              "Failed to open TDataSet: fdqTreeTypes");
}

TEST_F(DesignData, ListsOfTreesVendorsAndLibraries)
{
    OpenAll(*dm);
    TStringList trees;
    dm->GetTreeList(&trees);
    ASSERT_EQ(Lines(trees), QStringList{"Tabs"});
    // The object value packs two numbers, the TreeID in the low 16 bits and FullMode above them.
    // TreeID 1 with FullMode 1 gives 1 * 65536 + 1 = 65537, and the tree 3 added below gives
    // 65539.
    EXPECT_EQ(trees.IntObjects(0), 65537);
    dm->dbcIntfDsgn->ExecSQL("INSERT INTO TreeTypes VALUES (3, 1, 'Logs')");
    // Filling the same list again replaces its content: two lines come out, not three.
    dm->GetTreeList(&trees);
    ASSERT_EQ(Lines(trees), (QStringList{"Tabs", "Logs"}));
    EXPECT_EQ(trees.IntObjects(1), 65539);
    EXPECT_EQ(IntfDesign::MakeLong(3, 1), 65539);

    int calls = 0;
    // An answer of 0 goes with a callback that did not run, while -1 reports that no callback was
    // given.
    EXPECT_EQ(dm->ProcessTreeTypes(3, [&](TDataSet*) { ++calls; }), 0);
    EXPECT_EQ(dm->ProcessTreeTypes(3, nullptr), -1);
    EXPECT_EQ(calls, 0);

    QList<int> seen;
    auto collect = [&](TDataSet* ds) { seen << ds->FieldByName("LibID")->AsInteger(); };
    // The answer is 2 here and in the next call, although this one visits a single row, so it must
    // not be taken for the number of callback runs. Passing 1 leaves library 71 out, passing -1
    // visits both.
    EXPECT_EQ(dm->ProcessLibNames("NVL", 1, collect), 2);
    EXPECT_EQ(seen, QList<int>{70});
    seen.clear();
    EXPECT_EQ(dm->ProcessLibNames("NVL", -1, collect), 2);
    EXPECT_EQ(seen, (QList<int>{70, 71}));
    EXPECT_EQ(dm->ProcessLibNames("NVL", 1, nullptr), -1);

    const IntfDesign::TDevInfo info = dm->GetDevInfo(70);
    EXPECT_EQ(info.Ident, "DSGN-DEMO");
    EXPECT_EQ(info.DirName, "DevMap/Design/");
    EXPECT_EQ(info.DBName, "DsgnMap.db");
    // An unknown device is no error; the text fields then hold a placeholder, which callers must
    // not use as a path or file name.
    const IntfDesign::TDevInfo none = dm->GetDevInfo(999);
    EXPECT_EQ(QStringList({none.Ident, none.DirName, none.DBName}), QStringList({"<N/A>", "<N/A>", "<N/A>"}));

    TStringList vendors, codes, devices;
    dm->GetVendorList(&vendors, &codes);
    ASSERT_EQ(Lines(vendors), QStringList{"NVL"});
    EXPECT_EQ(Lines(codes), QStringList{"NVL"});
    EXPECT_EQ(vendors.IntObjects(0), 1);
    dm->GetDevList(&devices, "NVL");
    EXPECT_EQ(Lines(devices), (QStringList{"DsgnDemo", "DsgnOff"}));
    EXPECT_EQ(dm->FindDeviceName(1, 70), "DsgnDemo");
    EXPECT_EQ(dm->FindDeviceName(1, 99), "");
}

TEST_F(DesignData, SettingsValuesAndProgramVariables)
{
    OpenAll(*dm);
    EXPECT_EQ(dm->GetGlobalDBName("0000D070"), "DsgnGlobal.db");
    EXPECT_EQ(dm->GetGlobalDBName("FFFF"), "");
    // Section and key may be parted by a backslash or by a bar. A text with neither, or with an
    // unknown key, gives an empty string.
    EXPECT_EQ(dm->DevOrGlobalStrFunc("Dev\\Name"), "DsgnDemo");
    EXPECT_EQ(dm->DevOrGlobalStrFunc("Dev|Vendor"), "NVL-G"); // empty on the device
    EXPECT_EQ(dm->DevOrGlobalStrFunc("Dev\\Nothing"), "");
    EXPECT_EQ(dm->DevOrGlobalStrFunc("NoSeparator"), "");

    dm->SetExtStrValue("Designer\\Grid", "8");
    EXPECT_EQ(dm->GetExtStrValue("Designer\\Grid"), "8");
    dm->SetExtStrValue("Designer\\Grid", "10");
    // Joins the row count and the value into one text: one row holding 10 reads "110". A second
    // row for the same key would change the leading digit.
    EXPECT_EQ(Scalar("IntfCustom.db", "SELECT COUNT(*) || Value FROM ExtStorage").toString(), "110");
    // The device now has a value of its own, so the lookup that gave "NVL-G" above must give "Own"
    // from here on.
    dm->SetDevStrValue("Dev\\Vendor", "Own");
    dm->SetDevStrValue("Dev\\Added", "A");
    EXPECT_EQ(dm->DevOrGlobalStrFunc("Dev|Vendor"), "Own");
    EXPECT_EQ(dm->GetDevStrValue("Dev\\Added"), "A");

    using IntfDesign::StrVariableRead;
    using IntfDesign::VariableExists;
    using IntfDesign::VariableSave;
    EXPECT_TRUE(VariableExists(dm->DBCon, "0000D070", "InfoCreate", "Global_DB_Path"));
    EXPECT_FALSE(VariableExists(dm->DBCon, "0000D070", "InfoCreate", "Other"));
    // The same key is saved twice to show that the second save updates the row; the count below
    // must stay 1.
    VariableSave(dm->DBCon, "d", "f", "n", "one");
    VariableSave(dm->DBCon, "d", "f", "n", "two");
    EXPECT_EQ(StrVariableRead(dm->DBCon, "d", "f", "n"), "two");
    EXPECT_EQ(Scalar("ProgSet.db", "SELECT COUNT(*) FROM Variables WHERE DevName = 'd'").toInt(), 1);

    // A connection that was not opened counts as one without variables, and a null pointer is
    // accepted in the same way by VariableExists.
    TFDConnection closed;
    EXPECT_FALSE(VariableExists(&closed, "d", "f", "n"));
    EXPECT_EQ(StrVariableRead(&closed, "d", "f", "n"), "");
    VariableSave(&closed, "d", "f", "n", "x"); // nothing, no error
    EXPECT_FALSE(VariableExists(nullptr, "d", "f", "n"));
}

TEST_F(DesignData, MissingLanguageColumnsAreAddedOnlyWhenTheUserAgrees)
{
    OpenAll(*dm);
    // Makes a new list for each run, since the call takes it by reference. Of the three entries
    // just DE reaches the question: FormData already has an En column, and XX carries 1 while the
    // calls pass 2.
    auto keys = [] { return std::vector<TStringKeyRec>{{"EN", 2}, {"DE", 2}, {"XX", 1}}; };
    TScopedRecordingMessageBoxes boxes;

    std::vector<TStringKeyRec> refused = keys();
    // The answer is queued before the call, because the recorder replies in place of the user as
    // soon as the question comes up.
    boxes.Answer({IDNO});
    EXPECT_FALSE(dm->AddTextColumnsWithDialog(dm->IntfDevCon, "Columns", "FormData", refused, 2, 0, ""));
    EXPECT_FALSE(ColumnExists(dm->IntfDevCon, "FormData", "DE"));
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, "Columns");
    EXPECT_EQ(boxes.Requests()[0].Text, "Columns 'DE' not found in table 'FormData'. Add these columns?");
    EXPECT_EQ(boxes.Requests()[0].Flags & MB_TYPEMASK, MB_YESNO);
    // No is the default button, so confirming by habit leaves the table as it is.
    EXPECT_EQ(boxes.Requests()[0].DefaultButton(), IDNO);

    std::vector<TStringKeyRec> accepted = keys();
    boxes.Answer({IDYES});
    EXPECT_TRUE(dm->AddTextColumnsWithDialog(dm->IntfDevCon, "Columns", "FormData", accepted, 2, 0, ""));
    // The recorder keeps earlier requests, so the count grows over the whole test. Two means one
    // new question here, and the unchanged two further down means that none was asked.
    EXPECT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(
        Scalar("F_DsgnMap.db", "SELECT type FROM pragma_table_info('FormData') WHERE name = 'DE'").toString(),
        "TEXT");
    // The entries keep their numbers and places after the column has been added.
    EXPECT_EQ(accepted[1].Key, 2);
    EXPECT_EQ(accepted[2].Key, 1);
    EXPECT_TRUE(dm->fdqAllForms->Active());
    EXPECT_TRUE(dm->fdqAllForms->FindField("DE")); // re-opened with the new column
    // Nothing missing now: no question, true.
    EXPECT_TRUE(dm->AddTextColumnsWithDialog(dm->IntfDevCon, "Columns", "FormData", accepted, 2, 0, ""));
    EXPECT_EQ(boxes.Requests().size(), 2u);

    // A column name cannot be bound as an SQL parameter, so it is checked before it becomes part
    // of a statement. The user's consent does not bypass that check, and the row count shows the
    // table intact.
    std::vector<TStringKeyRec> bad{{"DE; DROP", 2}};
    boxes.Answer({IDYES});
    EXPECT_EQ(
        ErrorText([&] { dm->AddTextColumnsWithDialog(dm->IntfDevCon, "C", "FormData", bad, 2, 0, ""); }),
        "AddTextColumn: 'DE; DROP' is not a valid column name");
    EXPECT_EQ(Scalar("F_DsgnMap.db", "SELECT COUNT(*) FROM FormData").toInt(), 7);
}

TEST_F(DesignData, CustomDataSetsAndValueHelpers)
{
    OpenAll(*dm);
    // Hands out the module's own data set, already opened, so the caller must not delete it. An
    // unknown name gives null.
    EXPECT_EQ(dm->GetCustomDataSet("Vendors"), dm->fdqVendors);
    EXPECT_TRUE(dm->fdqVendors->Active());
    EXPECT_EQ(dm->GetCustomDataSet("Nope"), nullptr);

    EXPECT_EQ(IntfDesign::VarToInt(QVariant()), 0);
    EXPECT_EQ(IntfDesign::VarToInt(QVariant("abc")), 0);
    EXPECT_EQ(IntfDesign::VarToInt(QVariant(7)), 7);

    std::unique_ptr<TDataSet> rs;
    // Supplies NULL fields to set against missing ones, for which FindField gives null. The
    // helpers treat a missing field differently: without Disabled the page counts as disabled,
    // without LazyLoad as not lazy, without Visible as hidden. A Disabled field that exists but
    // holds NULL means enabled.
    dm->IntfDevCon->ExecSQL("SELECT NULL AS Disabled, NULL AS LazyLoad, 1 AS Visible", rs);
    ASSERT_TRUE(rs);
    EXPECT_TRUE(IntfDesign::IsValueDisabled(nullptr));
    EXPECT_FALSE(IntfDesign::IsValueDisabled(rs->FindField("Disabled")));
    EXPECT_FALSE(IntfDesign::IsValueLazy(rs->FindField("Missing")));
    EXPECT_FALSE(IntfDesign::IsValueVisible(rs->FindField("Missing")));
    EXPECT_TRUE(IntfDesign::IsValueVisible(rs->FindField("Visible")));
}

TEST_F(DesignData, PageIdentifiers)
{
    using IntfDesign::TdmData;
    // A short page ID is made long as tree * 100 + ID, so tree 2 and page 5 give 205. An ID such
    // as 150 is already past the short range and stays as it is.
    EXPECT_EQ(TdmData::ConvertID(2, 5), 205);
    EXPECT_EQ(TdmData::ConvertID(0, 5), 5);
    EXPECT_EQ(TdmData::ConvertID(2, 150), 150);
    // The first ID is brought to its long form, the second is compared as given. That is why 5
    // matches 205 but 205 does not match 5: the order of the arguments matters.
    EXPECT_TRUE(TdmData::CompareIDs(2, 5, 205));
    EXPECT_FALSE(TdmData::CompareIDs(2, 205, 5));
    EXPECT_TRUE(TdmData::CompareIDs(2, 150, 150));
}

TEST_F(DesignData, PageInformationRecords)
{
    OpenRu();
    TFormInfoRec rec;
    // ID is the input that the caller must set; the call fills in the rest of the record.
    rec.ID = 101;
    EXPECT_TRUE(dm->GetFormInfoRec(70, 1, rec));
    // Two stored values travel in this one field, parted by a bar: the form's alias and its
    // component name.
    EXPECT_EQ(rec.Alias, "Settings|tsSettings");
    EXPECT_EQ(rec.Key, "$0000A101");
    EXPECT_EQ(rec.SubCount, 0);
    // DataSize counts the bytes of the text in UTF-8, not its characters.
    EXPECT_EQ(rec.DataSize,
              Scalar("F_DsgnMap.db", "SELECT DFM FROM FormData WHERE ID = 101").toString().toUtf8().size());
    EXPECT_FALSE(rec.Disabled);
    EXPECT_FALSE(rec.LazyLoad);
    EXPECT_TRUE(rec.Visible);
    EXPECT_TRUE(rec.IsFound);

    // Starts from an empty record, so that values of the previous page cannot pass for results of
    // this one.
    rec = TFormInfoRec();
    rec.ID = 300;
    EXPECT_TRUE(dm->GetFormInfoRec(70, 1, rec));
    EXPECT_FALSE(rec.Visible);
    EXPECT_EQ(rec.SubCount, -1);

    rec = TFormInfoRec();
    rec.ID = 999;
    // Set on purpose, to show that a missing page resets the field instead of leaving the caller's
    // value. The counts become -1, which keeps "not found" apart from a real 0.
    rec.Disabled = true;
    EXPECT_FALSE(dm->GetFormInfoRec(70, 1, rec));
    EXPECT_EQ(rec.Alias, "");
    EXPECT_EQ(rec.Key, "$00000000");
    EXPECT_EQ(rec.SubCount, -1);
    EXPECT_EQ(rec.DataSize, -1);
    EXPECT_FALSE(rec.Disabled || rec.IsFound);

    rec = TFormInfoRec();
    rec.ID = 102;
    ASSERT_TRUE(dm->GetFormInfoRec(70, 1, rec));
    EXPECT_TRUE(rec.LazyLoad);
    // Saving splits the text at the bar again: "Cfg" goes to FormData and "tsConfig" to FmExtData,
    // so one call writes to two tables.
    rec.Alias = "Cfg|tsConfig";
    EXPECT_TRUE(dm->SetFormInfoRec(70, 1, rec));
    EXPECT_EQ(Scalar("F_DsgnMap.db", "SELECT FormAlias FROM FormData WHERE ID = 102").toString(), "Cfg");
    EXPECT_EQ(Scalar("F_DsgnMap.db", "SELECT CompName FROM FmExtData WHERE ID = 102").toString(), "tsConfig");
    TFormInfoRec back;
    back.ID = 102;
    // Reads into a new record, which shows that LazyLoad and the key survived a save meant to
    // change the alias.
    ASSERT_TRUE(dm->GetFormInfoRec(70, 1, back));
    EXPECT_EQ(back.Alias, "Cfg|tsConfig");
    EXPECT_TRUE(back.LazyLoad);
    EXPECT_EQ(back.Key, "$0000A102");

    // A new page is appended with its key.
    TFormInfoRec added;
    added.ID = 103;
    added.Alias = "New";
    added.Key = "$0000A103";
    added.SubCount = 2;
    added.Visible = true;
    EXPECT_TRUE(dm->SetFormInfoRec(70, 1, added));
    // SubForms 2 and the key are joined, so one comparison covers both fields.
    EXPECT_EQ(Scalar("F_DsgnMap.db", "SELECT SubForms || FormKey FROM FormData WHERE ID = 103").toString(),
              "2$0000A103");
}

TEST_F(DesignData, FormTextsFollowTheWorkingLanguage)
{
    OpenAll(*dm);
    TStringList list;
    // A fresh module has no working language yet.
    EXPECT_EQ(dm->LangName(), "");
    EXPECT_FALSE(dm->LoadFormDataWithID(70, 1, 101, &list));

    dm->SetLangInfo(1, "Ru");
    ASSERT_TRUE(dm->LoadFormDataWithID(70, 1, 101, &list));
    EXPECT_EQ(list.Strings(0), "object pnlSettings: TRegPanel");
    EXPECT_TRUE(list.Text().contains("#1042#1082#1083#1102#1095#1077#1085#1086"));

    dm->SetLangInfo(3, "En");
    // The page exists but has no English text: that counts as found and empties the list. For "De"
    // below the table has no column at all, and the call answers false. Callers have to tell these
    // two cases apart.
    EXPECT_TRUE(dm->LoadFormDataWithID(70, 1, 101, &list));
    EXPECT_EQ(list.Count(), 0);
    dm->SetLangInfo(4, "De");
    EXPECT_FALSE(dm->LoadFormDataWithID(70, 1, 101, &list));
    dm->SetLangInfo(3, "En");
    EXPECT_EQ(Scalar("ProgSet.db", "SELECT SValue FROM Variables WHERE DevName = '-' AND FormName = 'Lang' "
                                   "AND Name = 'Language'")
                  .toString(),
              "En");
    // A second module with nothing but ProgSet.db open finds the language, so the name was passed
    // on through the database and not through shared memory.
    IntfDesign::TdmData other;
    ASSERT_TRUE(other.InitDB(Path("ProgSet.db")));
    other.LoadLangNameFromDB();
    EXPECT_EQ(other.LangName(), "En");
    EXPECT_EQ(other.GetDFMFieldName(), "En");
    EXPECT_EQ(other.GetNodeFieldName(), "En");

    // Pages outside any tree are found by their own ID; a missing one is not found.
    dm->SetLangInfo(1, "Ru");
    EXPECT_EQ(dm->GetDFMFieldName(), "DFM");
    EXPECT_EQ(dm->GetNodeFieldName(), "Name");
    ASSERT_TRUE(dm->LoadFormDataWithID(70, 1, 101, &list));
    ASSERT_TRUE(dm->LoadFormDataWithID(70, 0, 9, &list));
    EXPECT_EQ(Lines(list), (QStringList{"object pnlNine: TRegPanel", "  Width = 99", "end"}));
    EXPECT_FALSE(dm->LoadFormDataWithID(70, 0, 8, &list));

    // Saving a changed text changes that row only.
    const QString before102 = Scalar("F_DsgnMap.db", "SELECT DFM FROM FormData WHERE ID = 102").toString();
    ASSERT_TRUE(dm->LoadFormDataWithID(70, 1, 101, &list));
    list.Put(0, "object pnlSettings2: TRegPanel");
    EXPECT_TRUE(dm->SaveFormDataWithID(70, 1, 101, &list));
    // Lines are stored with CR LF ends, whatever the platform.
    EXPECT_TRUE(Scalar("F_DsgnMap.db", "SELECT DFM FROM FormData WHERE ID = 101")
                    .toString()
                    .startsWith("object pnlSettings2: TRegPanel\r\n"));
    EXPECT_EQ(Scalar("F_DsgnMap.db", "SELECT DFM FROM FormData WHERE ID = 102").toString(), before102);
    // With a key: the key follows.
    EXPECT_TRUE(dm->SaveFormDataWithID(70, 1, 101, &list, "$0000B101"));
    EXPECT_EQ(Scalar("F_DsgnMap.db", "SELECT FormKey FROM FormData WHERE ID = 101").toString(), "$0000B101");
}

TEST_F(DesignData, KeysNodesAndPageLookups)
{
    OpenRu();
    EXPECT_EQ(dm->GetFormKey(70, 2, 5), "$0000A205");
    EXPECT_EQ(dm->GetFormKey(70, 2, 7), "");
    // The lookup by name is case-sensitive, for Cyrillic letters too: the same word with a small
    // first letter is not found and gives -1.
    EXPECT_EQ(dm->GetNodeID(1, 100, "Уставки"), 101);
    EXPECT_EQ(dm->GetNodeID(1, 100, "уставки"), -1);
    EXPECT_EQ(dm->GetCompName(101), "tsSettings");
    EXPECT_EQ(dm->GetCompName(102), "");
    // Answers something other than the Visible field of GetFormInfoRec, which is false for this
    // same page 300.
    EXPECT_TRUE(dm->IsVisible(300));
    EXPECT_FALSE(dm->IsVisible(999));
    EXPECT_EQ(dm->GetFormCount(70, 1), 3);
    EXPECT_EQ(dm->GetNodeCount(70, 2), 2);

    IntfDesign::TIDInfoRec id;
    // Goes the opposite way to GetFormKey, from the key back to device, tree and page.
    ASSERT_TRUE(dm->GetIDInfoRec("$0000A206", id));
    EXPECT_EQ(id.DevID, 70);
    EXPECT_EQ(id.TreeID, 2);
    EXPECT_EQ(id.FormID, 6);
    EXPECT_EQ(id.LangID, 1);

    QString alias;
    ASSERT_TRUE(dm->InitFormData(70, 1, 1));
    EXPECT_TRUE(dm->LoadFormAliasWithID(70, 1, 101, alias));
    EXPECT_EQ(alias, "Settings");
    // The failed lookup also clears alias, so "Settings" from the call before cannot be mistaken
    // for the answer.
    EXPECT_FALSE(dm->LoadFormAliasWithID(70, 1, 999, alias));
    EXPECT_EQ(alias, "");
}

TEST_F(DesignData, ExtendedProperties)
{
    OpenRu();
    // The page is chosen by a text of the form field=value. The field must be spelled FormKey;
    // another name or an unknown key gives -1 and not an error.
    EXPECT_EQ(dm->AddExtPropsByID("FormKey=$0000A102", "Hint=x"), 1);
    EXPECT_EQ(dm->AddExtPropsByID("Key=$0000A102", "Hint=y"), -1);
    EXPECT_EQ(dm->AddExtPropsByID("FormKey=$FFFFFFFF", "Hint=y"), -1);

    TStringList lines;
    lines.Add("A=1");
    // Writes the whole property text. The second write replaces the first one in the same row; if
    // it appended, "A=1" would appear twice below.
    dm->WriteExtPropsFromLines("FormKey=$0000A206", &lines);
    EXPECT_EQ(Scalar("F_DsgnMap.db", "SELECT ExtProps FROM FmExtData WHERE ID = 6").toString(), "A=1");
    lines.Add("B=2");
    dm->WriteExtPropsFromLines("FormKey=$0000A206", &lines);
    EXPECT_EQ(
        Scalar("F_DsgnMap.db", "SELECT COUNT(*) || ':' || ExtProps FROM FmExtData WHERE ID = 6").toString(),
        "1:A=1\r\nB=2");
    TStringList read;
    dm->SaveExtPropsToLines("FormKey=$0000A101", &read);
    EXPECT_EQ(Lines(read), (QStringList{"ShowButtons=1", "CaptionKey=Settings"}));

    QString value = "Design";
    // With false as the last argument the method saves, and value is its input. Just the line of
    // the named property is touched, so the Color stored earlier stays in front of the new Hint.
    dm->LoadSaveCustomExtStr(70, 1, 101, "Hint", value, false);
    EXPECT_EQ(Scalar("IntfCustom.db", "SELECT ExtProps FROM FmExtData WHERE ID = 101").toString(),
              "Color=clRed\r\nHint=Design");
    EXPECT_EQ(dm->LoadCustomExtStr(70, 1, 101, "Hint"), "Design");
    EXPECT_EQ(dm->LoadCustomExtStr(70, 1, 555, "Hint"), "");
    value = "clBlue";
    dm->LoadSaveCustomExtStr(70, 1, 555, "Color", value, false); // a new row
    EXPECT_EQ(dm->LoadCustomExtStr(70, 1, 555, "Color"), "clBlue");

    EXPECT_TRUE(dm->DeleteDevExtRecord(6));
    // The first call removed the record, so there is nothing left to delete.
    EXPECT_FALSE(dm->DeleteDevExtRecord(6));
}

TEST_F(DesignData, RenumberingKeepsTablesInStep)
{
    OpenRu();
    // Page 6 of tree 2 becomes 2 * 100 + 6 = 206. The node and its form row must change together,
    // or the form could no longer be found from the node.
    EXPECT_EQ(dm->RenumberID(2, 6), 2);
    EXPECT_EQ(Scalar("F_DsgnMap.db", "SELECT ID || '/' || Parent_ID FROM TreeData WHERE Name = 'События'")
                  .toString(),
              "206/205");
    EXPECT_EQ(Scalar("F_DsgnMap.db", "SELECT ID FROM FormData WHERE FormKey = '$0000A206'").toInt(), 206);
    // Strings together the IDs of the three tables, so that a change to a single one of them
    // alters the text.
    const QString sum =
        "SELECT group_concat(ID) FROM (SELECT ID FROM TreeData UNION ALL SELECT ID FROM FormData "
        "UNION ALL SELECT ID FROM FmExtData)";
    const QString before = Scalar("F_DsgnMap.db", sum).toString();
    // 150 is in long form already, so no ID changes, yet the answer is 3. It does not tell whether
    // anything was renumbered.
    EXPECT_EQ(dm->RenumberID(2, 150), 3);
    EXPECT_EQ(Scalar("F_DsgnMap.db", sum).toString(), before);

    EXPECT_TRUE(dm->SetNewIDValue(70, 1, 102, 110));
    EXPECT_EQ(Scalar("F_DsgnMap.db", "SELECT COUNT(*) FROM TreeData WHERE ID = 110").toInt(), 1);
    EXPECT_EQ(Scalar("F_DsgnMap.db", "SELECT COUNT(*) FROM FormData WHERE ID = 110").toInt(), 1);

    // A failure in the last table rolls the earlier ones back.
    dm->IntfDevCon->ExecSQL("CREATE TRIGGER NoBeast BEFORE UPDATE ON FmExtData WHEN NEW.ID = 666 "
                            "BEGIN SELECT RAISE(ABORT, 'no beasts'); END");
    EXPECT_FALSE(dm->SetNewIDValue(70, 1, 101, 666));
    for (const char* table : {"TreeData", "FormData", "FmExtData"})
        EXPECT_EQ(Scalar("F_DsgnMap.db", QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID = 101").arg(table))
                      .toInt(),
                  1)
            << table;

    // The expected answer counts the tree and form rows. Rows in the custom database are moved as
    // well but are not part of it.
    const int rows =
        Scalar("F_DsgnMap.db", "SELECT (SELECT COUNT(*) FROM TreeData) + (SELECT COUNT(*) FROM FormData)")
            .toInt();
    EXPECT_EQ(dm->ReplaceDevID(71), rows);
    EXPECT_EQ(Scalar("IntfCustom.db", "SELECT COUNT(*) FROM FmExtData WHERE DevID <> 71").toInt(), 0);
    EXPECT_EQ(Scalar("F_DsgnMap.db", "SELECT COUNT(*) FROM FormData WHERE DevID <> 71").toInt(), 0);

    // A failing custom database leaves the interface database unchanged as well.
    Exec("IntfCustom.db",
         "CREATE TRIGGER NoMove BEFORE UPDATE ON FmExtData BEGIN SELECT RAISE(ABORT, 'stay'); END");
    // The trigger's own message reaches the caller. For the interface rows to stay unchanged, they
    // must not be committed before the custom database has accepted its update.
    EXPECT_EQ(ErrorText([&] { dm->ReplaceDevID(72); }), "stay");
    EXPECT_EQ(Scalar("F_DsgnMap.db", "SELECT COUNT(*) FROM FormData WHERE DevID = 72").toInt(), 0);
}

TEST_F(DesignData, ValuesByIdAreBoundAndFieldNamesChecked)
{
    OpenRu();
    // The quote and the comment sign in the value would break a statement put together as text.
    // They arrive unchanged because the value is bound.
    EXPECT_EQ(dm->SaveVarByID("Alias'; --", 101, "FormAlias"), 1);
    EXPECT_EQ(Scalar("F_DsgnMap.db", "SELECT FormAlias FROM FormData WHERE ID = 101").toString(),
              "Alias'; --");
    // The error names the whole text as one column, so the part after the semicolon was not run as
    // a statement. Unlike AssignFormFieldValue, this method raises an error for an unknown field.
    EXPECT_EQ(ErrorText([&] { dm->SaveVarByID("x", 101, "Bogus; DROP TABLE FormData"); }),
              "no such column: Bogus; DROP TABLE FormData");
    EXPECT_EQ(Scalar("F_DsgnMap.db", "SELECT COUNT(*) FROM FormData").toInt(), 7);

    // The object library saves through the module's hook until the module goes.
    const TSaveVarByKeyFunc hook = GetSetSaveVarByKeyFunc();
    ASSERT_TRUE(hook);
    // The hook has the arguments of SaveVarByID but takes the page ID as text.
    EXPECT_EQ(hook(QString("Hooked"), "102", "FormAlias"), 1);
    EXPECT_EQ(Scalar("F_DsgnMap.db", "SELECT FormAlias FROM FormData WHERE ID = 102").toString(), "Hooked");

    // The global module is separate from the fixture's dm and must open its own databases.
    // FreedmData also sets the pointer back to null, so code can test it for a living module.
    IntfDesign::CreatedmData();
    ASSERT_TRUE(IntfDesign::dmData);
    EXPECT_TRUE(IntfDesign::dmData->InitDevIntfDB(Path("F_DsgnMap.db")));
    IntfDesign::FreedmData();
    EXPECT_EQ(IntfDesign::dmData, nullptr);
    EXPECT_FALSE(GetSetSaveVarByKeyFunc({}));
}

TEST_F(DesignData, WholeDatabasePassesAndCompiledCopies)
{
    OpenRu();
    // Export hands every page's text, import rewrites only pages whose proc gave lines.
    QStringList exported;
    int ends = 0;
    // The last callback runs once for each page, not once at the end of the pass: seven pages,
    // seven calls.
    dm->ProcessAllFormsData(
        ukExport,
        [&](TStrings* lines, TDataSet* ds) {
            exported << ds->FieldByName("FormKey")->AsString() + ":" + QString::number(lines->Count());
        },
        [&](TDataSet*) { ++ends; });
    EXPECT_EQ(exported.size(), 7);
    EXPECT_EQ(ends, 7);
    EXPECT_TRUE(exported.contains("$0000A009:3"));

    const QString before102 = Scalar("F_DsgnMap.db", "SELECT DFM FROM FormData WHERE ID = 102").toString();
    dm->ProcessAllFormsData(ukImport, [](TStrings* lines, TDataSet* ds) {
        if (ds->FieldByName("ID")->AsInteger() != 101) return;
        lines->Add("object pnlNew: TRegPanel");
        // Trailing blanks and the empty last line are there to be dropped: the stored text ends in
        // a bare "end" without a line break.
        lines->Add("end   ");
        lines->Add("");
    });
    EXPECT_EQ(Scalar("F_DsgnMap.db", "SELECT DFM FROM FormData WHERE ID = 101").toString(),
              "object pnlNew: TRegPanel\r\nend");
    EXPECT_EQ(Scalar("F_DsgnMap.db", "SELECT DFM FROM FormData WHERE ID = 102").toString(), before102);

    // A page of standard controls, compiled and read back into a component.
    RegisterBuiltInClasses();
    TStringList page;
    page.SetText("object pnlStd: TPanel\r\n  object chkOn: TCheckBox\r\n    Caption = "
                 "#1042#1082#1083#1102#1095#1077#1085#1086\r\n  end\r\nend");
    ASSERT_TRUE(dm->SaveFormDataWithID(70, 1, 102, &page));
    // The answer is the total number of bytes stored, as the sum over BinData shows, not the
    // number of pages.
    const int stored = dm->UpdateFormBinData();
    EXPECT_GT(stored, 0);
    EXPECT_EQ(Scalar("F_DsgnMap.db", "SELECT SUM(length(BinData)) FROM FmBinData").toInt(), stored);
    EXPECT_EQ(Scalar("F_DsgnMap.db", "SELECT COUNT(*) FROM FmBinData").toInt(), 6); // page 300 has no text
    EXPECT_EQ(dm->UpdateFormBinData(), stored); // rows replaced, not added
    EXPECT_EQ(Scalar("F_DsgnMap.db", "SELECT COUNT(*) FROM FmBinData").toInt(), 6);

    TPanel panel;
    ASSERT_TRUE(dm->LoadComponentFromBinData("$0000A102", &panel));
    auto* check = panel.findChild<TCheckBox*>("chkOn");
    ASSERT_TRUE(check);
    // The caption was written as character codes and has to come back as readable text after the
    // binary round trip.
    EXPECT_EQ(check->Caption(), "Включено");
    EXPECT_FALSE(dm->LoadComponentFromBinData("$FFFFFFFF", &panel));
}

TEST_F(DesignData, PagePositioningAndRowEdits)
{
    OpenRu();
    // Short IDs are found as stored first, then in their tree's long form.
    ASSERT_TRUE(dm->InitFormDataWithIDLong(70, 2, 5));
    EXPECT_EQ(dm->fdqFormData->FieldByName("FormKey")->AsString(), "$0000A205");
    // Gives the stored row the ID 205 in place of 5. The next search for 5 therefore finds nothing
    // under the short ID and has to succeed through 2 * 100 + 5. The arguments are the new value,
    // the current ID and the field.
    dm->SaveVarByID(205, 5, "ID");
    ASSERT_TRUE(dm->InitFormDataWithIDLong(70, 2, 5));
    EXPECT_EQ(dm->fdqFormData->FieldByName("ID")->AsInteger(), 205);
    EXPECT_FALSE(dm->InitFormDataWithIDLong(70, 2, 7));
    EXPECT_TRUE(dm->InitFormDataWithIDLong(70, 2, 0));
    EXPECT_FALSE(dm->InitTreeData(70, 1, 3)); // no language captions
    EXPECT_FALSE(dm->InitFormData(70, 1, 9));

    TStringList lines;
    dm->SaveFormInfoToLines("FormKey=$0000A101", &lines);
    EXPECT_EQ(Lines(lines), (QStringList{"TreeID=1", "ID=101", "FormAlias=Settings"}));
    dm->SaveFormToLines("TreeID=0;ID=9", &lines);
    EXPECT_EQ(lines.Count(), 3);
    // A page that is not found empties the list, so the three lines of page 9 do not linger.
    dm->SaveFormToLines("TreeID=0;ID=8", &lines);
    EXPECT_EQ(lines.Count(), 0);

    // Tree 1 without the page itself.
    TDataSet* others = dm->GetFormDataSet("$0000A101");
    ASSERT_TRUE(others);
    // Tree 1 has three pages; leaving out the one asked for makes two.
    EXPECT_EQ(others->RecordCount(), 2);
    EXPECT_EQ(dm->GetFormDataSetForTreeID(0)->RecordCount(), 2);

    EXPECT_TRUE(dm->AssignFormFieldValue(70, 1, 102, "Disabled", 1));
    // An unknown field and a missing page both answer false here, without an error.
    EXPECT_FALSE(dm->AssignFormFieldValue(70, 1, 102, "NoSuchField", 1));
    EXPECT_FALSE(dm->AssignFormFieldValue(70, 1, 999, "Disabled", 1));
    TFormInfoRec rec;
    rec.ID = 102;
    ASSERT_TRUE(dm->GetFormInfoRec(70, 1, rec));
    EXPECT_TRUE(rec.Disabled);

    // Page 104 does not exist yet, so saving its alias creates the row.
    EXPECT_TRUE(dm->SaveFormAliasWithID(70, 1, 104, "Fresh"));
    ASSERT_TRUE(dm->InitFormData(70, 1, 1));
    QString alias;
    EXPECT_TRUE(dm->LoadFormAliasWithID(70, 1, 104, alias));
    EXPECT_EQ(alias, "Fresh");
    EXPECT_TRUE(dm->ClearFormDataWithID(70, 1, 104));
    // The first call has already done the work, so the second finds nothing to clear and answers
    // false.
    EXPECT_FALSE(dm->ClearFormDataWithID(70, 1, 104));

    // A missing child page is appended and filled by the caller.
    dm->SaveLoadChildrenWithList(
        70, 1, 120, &lines, [](TDataSet* ds) { ds->FieldByName("FormAlias")->SetAsString("Child"); }, true);
    EXPECT_EQ(
        Scalar("F_DsgnMap.db", "SELECT FormAlias FROM FormData WHERE DevID = 70 AND TreeID = 1 AND ID = 120")
            .toString(),
        "Child");

    dm->IntfDevCon->ExecSQL("UPDATE FormData SET FormImage = X'0102FF' WHERE ID = 101");
    // Opens the rows again after the direct update, so that the new image is among the data the
    // module reads.
    ASSERT_TRUE(dm->InitAllFormsDataWithID(70, 1, 101));
    QBuffer image;
    // The buffer holds old content and is passed unopened. The method has to open it and replace
    // the content, because appending would leave "old" in front of the three bytes.
    image.setData("old");
    dm->SaveFormImageToStream("FormKey=$0000A101", &image);
    EXPECT_EQ(image.data(), QByteArray::fromHex("0102FF"));
}

TEST_F(DesignData, EndToEndAPageSavedByTheDesignerShowsItsNewCaption)
{
    OpenRu();
    TStringList list;
    ASSERT_TRUE(dm->LoadFormDataWithID(70, 1, 101, &list));
    // Form text writes Cyrillic as character codes: "Включено" becomes "Вкл.".
    QString text = list.Text();
    const QString before = "#1042#1082#1083#1102#1095#1077#1085#1086";
    // QString::replace does nothing when the text is absent, so without this check the test could
    // go on with an unchanged page.
    ASSERT_TRUE(text.contains(before));
    // Form text may mix character codes with quoted parts: the three codes give "Вкл" and the
    // quoted part adds the full stop.
    text.replace(before, "#1042#1082#1083'.'");
    list.SetText(text);
    ASSERT_TRUE(dm->SaveFormDataWithID(70, 1, 101, &list));

    RegisterControls();
    // The form class and the controls are created from names in the page text, so both
    // registrations have to come before CreateRegFormFast.
    RegisterClass<TRegForm>();
    TPageDemoHost host;
    TFDConnection intf;
    ASSERT_TRUE(InitConnection(&intf, Path("F_DsgnMap.db")));
    // Plays the part of the program that answers the page's request 303: it fills the string list
    // in the request with the page text found by its key. The text is read through a connection of
    // its own, so the page sees what was saved to the file and not what the module holds in
    // memory. A request without such a list is left unanswered.
    host.Answers[303] = [&intf](TObject* i) {
        auto* rec = RequestRecOf<TStringObjRec>(i);
        auto* lines = rec ? dynamic_cast<TStrings*>(rec->Obj) : nullptr;
        if (!lines) return;
        lines->SetText(TPageDemoHost::Value(intf, "SELECT DFM FROM FormData WHERE DevID = 70 AND FormKey = ?1",
                                            {FormKeyValue(rec->Str)})
                           .toString());
    };
    // Declared after host and intf and so destroyed first, while the connection that the handler
    // refers to still exists.
    TForm window;
    window.SetClientWidth(340);
    window.SetClientHeight(140);
    TRegForm* page = CreateRegFormFast(&window, "FormKey=$0000A101", "", &host.Holder, host.SettingsRec(), {});
    // The first request has to be the one for the page text, which shows that the page came from
    // the database.
    EXPECT_EQ(host.Codes.value(0), 303);
    auto* chk = qobject_cast<TRegCheck*>(FindOwnedComponent(page, "chkOn"));
    ASSERT_NE(chk, nullptr);
    EXPECT_EQ(chk->CheckBox()->text(), QStringLiteral("Вкл."));
    // QPixmap::save does not create folders, so the target must exist first; mkpath also succeeds
    // when it is already there. The window can be grabbed without being shown.
    QDir().mkpath(QStringLiteral(VORNA_BUILD_DIR "/artefacts"));
    EXPECT_TRUE(window.grab().save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/design-page-saved.png")));
}
