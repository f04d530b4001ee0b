/*
 * Checks the model database and the global database against the files that KV61RTDBFolders
 * supplies. Each test creates one through NewKV61RTDB, opens it with InitDB and compares what it
 * reads with known rows. Where other rows are needed, KV61RTDevExec writes them over a connection
 * of its own.
 */
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RTDBSupport.h"
#include "uProgSettings.h"

#include <QLabel>

namespace {

void KV61RTDevExec(const QString& DB, const QString& SQL)
{
    TFDConnection con;
    con.Params().SetValue("Database", DB);
    con.Params().SetValue("OpenMode", "ReadWrite");
    con.Open();
    con.Database().ExecScript(SQL);
}

} // namespace

TEST_F(KV61RTDBFolders, DeviceDatabaseReadsTheModelNames)
{
    std::unique_ptr<KV61RT::TKV61RT_Dev_DB> db(KV61RT::NewKV61RTDB<KV61RT::TKV61RT_Dev_DB>());
    db->InitDB(TestDB());
    EXPECT_EQ(db->DevName().fIdent, "KV61RT-TEST");
    EXPECT_EQ(db->DevName().fMain, "KV61RT-TEST");
    EXPECT_EQ(db->DevName().fAlias, "Тестовое устройство");

    // Once their section is gone, Init has to replace the three names read before, not keep them.
    KV61RTDevExec(TestDB(), "DELETE FROM tblStorage WHERE Section = 'Dev';");
    db->Init();
    EXPECT_EQ(db->DevName().fIdent, "<Error>");
    EXPECT_EQ(db->DevName().fMain, "<Error>");
    EXPECT_EQ(db->DevName().fAlias, "<Error>");
}

TEST_F(KV61RTDBFolders, GlobalDatabaseAccessAndColours)
{
    std::unique_ptr<KV61RT::TKV61RT_Dev_DB_Global> db(KV61RT::NewKV61RTDB<KV61RT::TKV61RT_Dev_DB_Global>());
    db->InitDB(GlobalDB());
    KV61RT::TMBInfo* mem = db->MBInfoLib()->Find("mbMem");
    ASSERT_NE(mem, nullptr);
    EXPECT_EQ(mem->FuncRead(), 68);
    EXPECT_EQ(mem->FuncWrite(), 102);
    EXPECT_EQ(mem->ByteInReg(), 1);
    EXPECT_NE(db->MBInfoLib()->Find("mbRead"), nullptr);

    EXPECT_EQ(db->SelectLineColor(), 15389333);
    // The file named by GlobalDB() must stay byte for byte as it was: the 255 is kept elsewhere,
    // so the scripts in the next test go to GetDBPath().
    const QByteArray built = FileHash(GlobalDB());
    db->SetSelectLineColor(255);
    EXPECT_EQ(db->GetStorageIntValue("Grids\\SelectLineColor"), 255);
    EXPECT_EQ(FileHash(GlobalDB()), built);
}

TEST_F(KV61RTDBFolders, GlobalControlAndMeasurementCaptions)
{
    std::unique_ptr<KV61RT::TKV61RT_Dev_DB_Global> db(KV61RT::NewKV61RTDB<KV61RT::TKV61RT_Dev_DB_Global>());
    db->InitDB(GlobalDB());
    int index = 0;
    // The shipped table holds the measurement window's captions; a new caption takes the next key.
    EXPECT_FALSE(db->FindCtlCaptionIndex("Form", "btn", index));
    const int next = index;
    EXPECT_EQ(next, 5);
    db->AddCtlCaption("Form", "btnAll", "Ru", "Вкл\\sвсе");
    QString caption;
    ASSERT_TRUE(db->FindCtlCaption("FORM", "BTNALL", "Ru", &caption, &index));
    EXPECT_EQ(index, next);
    EXPECT_EQ(caption, "Вкл\\sвсе");

    // LoadCtlCaption takes the language from this global, so it is set here and put back
    // afterwards. It also turns the \s into a blank, which FindCtlCaption above leaves as stored.
    const QString saved = ProgLanguage.Ident;
    ProgLanguage.Ident = "Ru";
    QLabel label;
    label.setObjectName("btnAll");
    EXPECT_TRUE(db->LoadCtlCaption(&label, "Form", {}, "text"));
    EXPECT_EQ(label.text(), "Вкл все");

    // A control's own text stored under its name, and read back as the property named by the key.
    QLabel other;
    other.setObjectName("lblOther");
    other.setText("Уставки");
    db->AddCtlCaption(&other, "text");
    // Emptied first, so that the text can only come back from the table.
    other.setText("");
    db->LoadCtlPropValues(&other, {"text", "toolTip"});
    EXPECT_EQ(other.text(), "Уставки");
    EXPECT_EQ(other.toolTip(), "");
    ProgLanguage.Ident = saved;

    // New keys follow the highest ID, not the row count: after 41 comes 42.
    KV61RTDevExec(db->GetDBPath(), "INSERT INTO CtlCaptions (ID, Key, Item, Ru) VALUES (41, 'K', 'I', 'x');");
    db->AddCtlCaption("Other", "New", "En", "New");
    ASSERT_TRUE(db->FindCtlCaption("Other", "New", "En", &caption, &index));
    EXPECT_EQ(index, 42);
    // The language names a column such as Ru, so text that is no column name is refused.
    EXPECT_THROW(db->AddCtlCaption("Other", "New", "Ru; DROP", "x"), KV61RT::TKV61RT_Exception);

    KV61RTDevExec(db->GetDBPath(),
                  "INSERT INTO Meas_Units VALUES ('B', 'I', 'a', NULL, 7);"
                  "INSERT INTO Meas_Captions VALUES (7, 'Ток фазы A', 'Ru'), (7, 'Phase A current', 'En');");
    db->LoadMeasCaptions("Ru");
    // The first part of the path is dropped before the lookup: A_B_I_a finds the row B, I, a,
    // while B_I_a leaves only I_a and finds nothing.
    EXPECT_EQ(db->GetMeasCaptionbyPath("A_B_I_a"), "Ток фазы A");
    EXPECT_EQ(db->GetMeasCaptionbyPath("B_I_a"), "");
    db->LoadMeasCaptions("En");
    EXPECT_EQ(db->GetMeasCaptionbyPath("A_B_I_a"), "Phase A current");
}
