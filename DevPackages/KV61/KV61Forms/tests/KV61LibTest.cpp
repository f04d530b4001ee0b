// The family library over the forms database beside the program, with the program's service object on
// a program folder of its own and the shared language database as the program's.
#include "../../../../shared/devwin/tests/FormsOnKVLib.h"

#include "KV61/KV61Forms/Units/uKV61_Const.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "Forms.h"
#include "SQLite.h"
#include "StdCtrls.h"
#include "TDataSet.h"
#include "TField.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Fixture with a program folder per test. Databases are put in place and edited first, through
// InstallForms and Run, and the library is started after that with StartLib, because it chooses
// and opens its database on creation.
class KV61Lib : public FormsOnKVLib
{
protected:
    void SetUp() override
    {
        FormsOnKVLib::SetUp();
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_TESTLANG_DB), ProgFile("LangData.db")));
        // The copy keeps the source's permissions, and the tests go on to create a table and
        // insert words here.
        QFile::setPermissions(ProgFile("LangData.db"), QFile::ReadOwner | QFile::WriteOwner);
        // The program's language database also holds its own texts.
        Run(ProgFile("LangData.db"), "CREATE TABLE Storage (Section TEXT, Key TEXT, Ru TEXT, En TEXT, Ua TEXT)");
    }
    void TearDown() override
    {
        // The library goes before the service object it works with. Some tests have already
        // destroyed it by now, so a repeated call must do no harm.
        KV61::DestroyKV61_Lib();
        FormsOnKVLib::TearDown();
    }

    QString ProgFile(const char* Name) const { return fProg.filePath(QString::fromLatin1(Name)); }
    // The built forms database copied into the program folder as Name.
    void InstallForms(const char* Name = "KV610Forms.db")
    {
        // QFile::copy refuses to overwrite, so a name can be installed once per test. The
        // assertion leaves just this helper; the test itself runs on and reports its own failures.
        ASSERT_TRUE(QFile::copy(QStringLiteral(KV61_FORMS_DB), ProgFile(Name)));
        QFile::setPermissions(ProgFile(Name), QFile::ReadOwner | QFile::WriteOwner);
    }
    // Runs one statement on a connection of its own, closed on return, so the change is on disk
    // before the library opens the file.
    static void Run(const QString& Path, const QString& Sql, const QVariantList& Values = {})
    {
        TSQLiteConnection db;
        db.Open(Path, TSQLiteConnection::TOpenMode::ReadWrite);
        TSQLiteStatement st(db, Sql);
        // SQLite numbers its parameters from 1, the list from 0.
        for (int i = 0; i < Values.size(); ++i)
            st.Bind(i + 1, Values[i]);
        st.Step();
    }
    // Brings up the service object, then the language, then the library; Lang is therefore in
    // force from the library's first read.
    void StartLib(const QString& Lang = QStringLiteral("Ru"))
    {
        Start();
        // The service object takes the stored language when it starts.
        ProgLanguage.Ident = Lang;
        KV61::CreateKV61_Lib();
        ASSERT_NE(KV61::KV61_Lib, nullptr);
    }
};

} // namespace

TEST_F(KV61Lib, WithoutTheFormsDatabaseNothingIsReadOrTranslated)
{
    StartLib(QStringLiteral("En"));
    EXPECT_FALSE(KV61::TKV61_Lib::DBConnected());
    // ReadStr takes section and key joined by a backslash and falls back to an empty string;
    // ReadString takes them apart and falls back to the caller's default. A text without a
    // translation comes back unchanged.
    EXPECT_EQ(KV61::KV61_Lib->ReadStr("KV610Forms\\Version"), "");
    EXPECT_EQ(KV61::KV61_Lib->ReadString("KV610Forms", "Version", "d"), "d");
    EXPECT_EQ(KV61::KV61_Lib->GetLangPropValue("Caption", "Ток"), "Ток");
    // A second creation keeps the instance.
    KV61::TKV61_Lib* first = KV61::KV61_Lib;
    KV61::CreateKV61_Lib();
    EXPECT_EQ(KV61::KV61_Lib, first);
    KV61::DestroyKV61_Lib();
    EXPECT_EQ(KV61::KV61_Lib, nullptr);
    EXPECT_FALSE(KV61::TKV61_Lib::DBConnected());
}

TEST_F(KV61Lib, SettingsComeFromTheVendorsFormsDatabaseBelowTheProgramFolder)
{
    InstallForms();
    InstallForms("Forms2.db");
    // The same key holds a different value in each file, so the value read tells which of the two
    // was opened.
    Run(ProgFile("Forms2.db"), "INSERT INTO Storage (Section, Key, Value) VALUES ('S', 'K', 'second')");
    Run(ProgFile("KV610Forms.db"), "INSERT INTO Storage (Section, Key, Value) VALUES ('S', 'K', 'first')");

    StartLib();
    EXPECT_TRUE(KV61::TKV61_Lib::DBConnected());
    EXPECT_EQ(KV61::KV61_Lib->MainDir(), fProg.path() + "/");
    // The shipped version, whatever it is now, not the default: the value comes from the file.
    EXPECT_GT(KV61::KV61_Lib->ReadString("KV610Forms", "Version", "d").toInt(), 0);
    EXPECT_EQ(KV61::KV61_Lib->ReadStr("S\\K"), "first");
    EXPECT_EQ(KV61::KV61_Lib->ReadString("S", "None", "d"), "d");
    // A name without a backslash gives no section and key pair, and the answer is empty.
    EXPECT_EQ(KV61::KV61_Lib->ReadStr("None"), "");
    KV61::DestroyKV61_Lib();

    // The service object's storage may name another forms database for the current vendor. With no
    // such entry, as above, KV610Forms.db is used.
    const QString key = "CommonDB1\\" + KVLib->GetVendorName();
    // The name has to be stored before creation, and the old instance destroyed before that, since
    // creating again would just keep it.
    KVLib->SetStorageStrValue(key, "Forms2.db");
    KV61::CreateKV61_Lib();
    EXPECT_TRUE(KV61::TKV61_Lib::DBConnected());
    EXPECT_EQ(KV61::KV61_Lib->ReadStr("S\\K"), "second");
    KV61::DestroyKV61_Lib();

    // A stored name that leaves the program folder opens nothing, even a folder's own file reached
    // through "..".
    const QString name = "../" + QFileInfo(fProg.path()).fileName() + "/Forms2.db";
    // The path climbs out of the folder and back in, and the file is really there. The refusal
    // below is therefore due to the form of the name, not to a missing file.
    ASSERT_TRUE(QFileInfo::exists(fProg.filePath(name)));
    KVLib->SetStorageStrValue(key, name);
    KV61::CreateKV61_Lib();
    EXPECT_FALSE(KV61::TKV61_Lib::DBConnected());
}

TEST_F(KV61Lib, StorageGroupsAndCharacteristicTitles)
{
    InstallForms();
    // The shipped rows of every group, besides the two added here.
    qint64 shipped = 0;
    {
        // The inner block closes this read-only connection before the rows are added. Counting
        // first keeps the test independent of how many rows ship.
        TSQLiteConnection db;
        db.Open(ProgFile("KV610Forms.db"), TSQLiteConnection::TOpenMode::ReadOnly);
        TSQLiteStatement count(db, QStringLiteral("SELECT COUNT(*) FROM Storage"));
        ASSERT_TRUE(count.Step());
        shipped = count.Column(0).toLongLong();
    }
    Run(ProgFile("KV610Forms.db"), "INSERT INTO Storage (Section, Key, SubKey, Value, Comments) VALUES "
                                   "('Presets', 'lblA', 'Width', '120', 'i'), ('Presets', 'Self', 'Caption', 'Окно', 's')");
    Run(ProgFile("KV610Forms.db"), "INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En) VALUES "
                                   "('KV61Forms', 'CharNames', 'Char9', '9', 'Зависимая', 'Inverse')");
    StartLib();
    TDataSet* presets = KV61::KV61_Lib->GetGroupDataSet("Presets");
    ASSERT_NE(presets, nullptr);
    EXPECT_EQ(presets->RecordCount(), 2);
    presets->First();
    // "Self" was inserted second yet comes first: the order is by character code, where capital S
    // precedes small l. An order that ignored case would put "lblA" first.
    EXPECT_EQ(presets->FieldByName("Key")->AsString(), "Self"); // ordered by key
    // An empty group name means no filter, so all rows come back; a group without rows gives a
    // null pointer, not an empty set.
    TDataSet* all = KV61::KV61_Lib->GetGroupDataSet("");
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->RecordCount(), shipped + 2);
    EXPECT_EQ(KV61::KV61_Lib->GetGroupDataSet("None"), nullptr);
    // A filter is a value, never statement text.
    EXPECT_EQ(KV61::KV61_Lib->GetGroupDataSet("x' OR '1'='1"), nullptr);

    // The number is matched to the row inserted above, Char9 with the name 9; a number with no row
    // gives an empty title, and so does a device with no rows.
    EXPECT_EQ(KV61::KV61_Lib->GetCharTitle(9), "Зависимая");
    EXPECT_EQ(KV61::KV61_Lib->GetCharTitle(3), "Сильно инверсная"); // shipped
    EXPECT_EQ(KV61::KV61_Lib->GetCharTitle(10), "");
    EXPECT_EQ(KV61::KV61_Lib->GetDevCharTitle("Other", 3), "");
    // Titles follow the language at the time of the call, so switching it needs no restart of the
    // library.
    ProgLanguage.Ident = QStringLiteral("En");
    EXPECT_EQ(KV61::KV61_Lib->GetCharTitle(9), "Inverse");
    EXPECT_EQ(KV61::KV61_Lib->GetCharTitle(3), "Very inverse");
}

TEST_F(KV61Lib, PresetsAndLocalizedCaptionsReachTheFormsComponents)
{
    InstallForms();
    // The key "Self" addresses the form itself, other keys a component by its name. "nosuch"
    // matches nothing and must be passed over without stopping the rest.
    Run(ProgFile("KV610Forms.db"), "INSERT INTO Storage (Section, Key, SubKey, Value, Comments) VALUES "
                                   "('Presets', 'Self', 'Caption', 'Окно', 's'), ('Presets', 'lblA', 'Width', '120', 'i'), "
                                   "('Presets', 'nosuch', 'Width', '1', 'i')");
    Run(ProgFile("KV610Forms.db"), "INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En) VALUES "
                                   "('KV61', 'Main', 'lblA', 'Caption', 'Ток', 'Current')");
    StartLib();
    TForm form;
    form.SetName("Form1");
    // The form owns the label, which lets the library find it by name and frees it with the form.
    auto* label = new TLabel(&form);
    label->SetName("lblA");
    label->SetParent(&form);
    // A starting width unlike the preset's 120 shows whether the preset was applied.
    label->SetWidth(30);

    // A field name the rows lack, or no owner: nothing is set.
    KV61::KV61_Lib->InitPropValues(&form, "Presets", "Key", "SubKey", "Nothing", "Comments");
    KV61::KV61_Lib->InitPropValues(nullptr, "Presets", "Key", "SubKey", "Value", "Comments");
    EXPECT_EQ(form.Caption(), "");
    EXPECT_EQ(label->Width(), 30);

    KV61::KV61_Lib->InitPropValues(&form, "Presets", "Key", "SubKey", "Value", "Comments");
    EXPECT_EQ(form.Caption(), "Окно");
    EXPECT_EQ(label->Width(), 120);

    ProgLanguage.Ident = QStringLiteral("En");
    // The rows are looked up by the names passed in, "KV61" and "Main"; the form is called
    // "Form1", so its own name plays no part.
    KV61::KV61_Lib->ReadLocalizedCaptions("KV61", "Main", {label, &form});
    EXPECT_EQ(label->Caption(), "Current");
    EXPECT_EQ(form.Caption(), "Окно"); // no text for the form
}

TEST_F(KV61Lib, CaptionsAndHintsAreTranslatedIntoTheProgramLanguage)
{
    InstallForms();
    StartLib(QStringLiteral("En"));
    ASSERT_TRUE(KV61::TKV61_Lib::DBConnected());
    // These three property names are translated. "Name" below is not, since it identifies a
    // component and is not text for the user.
    for (const char* prop : {"Caption", "Hint", "-"})
        EXPECT_EQ(KV61::KV61_Lib->GetLangPropValue(prop, "Ток"), "Current") << prop;
    EXPECT_EQ(KV61::KV61_Lib->GetLangPropValue("Ток"), "Current");
    EXPECT_EQ(KV61::KV61_Lib->GetLangPropValue("Name", "Ток"), "Ток");
    // A whole sentence is translated with its numbers kept in place: 0, 100 and 1 come through as
    // they were.
    EXPECT_EQ(KV61::KV61_Lib->GetLangPropValueLong("Caption", "Уставка от 0 до 100 с шагом 1"),
              "Setting from 0 to 100 step 1");
    EXPECT_EQ(KV61::KV61_Lib->GetLangPropValueLong("Name", "Уставка от 0 до 100 с шагом 1"),
              "Уставка от 0 до 100 с шагом 1");
    // The parts are joined by " - " and the trailing spaces of the last one are dropped. They stay
    // in Russian although the program language is English.
    EXPECT_EQ(KV61::TKV61_Lib::GetChartImageFileName("KV61", "Векторная диаграмма", "Вид  "),
              "KV61 - Векторная диаграмма - Вид");
}

TEST_F(KV61Lib, FileDialogTextsInTheProgramLanguage)
{
    InstallForms();
    StartLib();
    // Fills the shared dialog texts; they stay set until the library is destroyed, which empties
    // them again.
    KV61::KV61_Lib->LoadSetConVarValues();
    EXPECT_EQ(KV61::setTitleSave, "Сохранить уставки как ...");
    EXPECT_EQ(KV61::setTitleOpen, "Открыть уставки из файла ...");
    EXPECT_EQ(KV61::setFilter, "Уставки (*.set)|*.set");
    EXPECT_EQ(KV61::conTitleSave, "Сохранить конфигурацию как ...");
    EXPECT_EQ(KV61::conTitleOpen, "Открыть конфигурацию из файла ...");
    EXPECT_EQ(KV61::conFilter, "Конфигурации (*.con)|*.con");
    KV61::DestroyKV61_Lib();
    EXPECT_EQ(KV61::setTitleSave, "");
    EXPECT_EQ(KV61::conFilter, "");
    // The service object is taken down too, so that StartLib brings up a new one after the words
    // have been added.
    DestroyKVLib();

    // The words are stored bare. The " ..." of the titles and the file masks are added around the
    // translation, so "Settings" becomes "Settings (*.set)|*.set".
    Run(ProgFile("LangData.db"), "INSERT INTO tblWords (ID, Ru, IsNum, IsTree, Ua, En) VALUES "
                                 "(900, 'Сохранить уставки как', 0, 0, 'Зберегти уставки як', 'Save settings as'), "
                                 "(901, 'Уставки', 0, 0, 'Уставки', 'Settings')");
    StartLib(QStringLiteral("En"));
    KV61::KV61_Lib->LoadSetConVarValues();
    EXPECT_EQ(KV61::setTitleSave, "Save settings as ...");
    EXPECT_EQ(KV61::setFilter, "Settings (*.set)|*.set");
    // No word was added for this text, so it stays in Russian next to the translated ones.
    EXPECT_EQ(KV61::conFilter, "Конфигурации (*.con)|*.con");
}
