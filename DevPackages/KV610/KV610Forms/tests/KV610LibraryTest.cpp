// The family library's request flags and the family forms database: texts by number in the program
// language and stored form captions and hints.
#include "KV610Model.h"

#include "Forms.h"
#include "KV610/KV610Forms/Units/KV610_GlobalVars.h"
#include "uLanguage.h"
#include "uProgSettings.h"

#include "SQLite.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

// Both flags are shared by the whole process and no fixture resets them, so every check here first
// sets the value it expects. The request flag is cleared again at the end.
TEST(KV610GlobalVars, FlagsAreSetAndReadAcrossThreads)
{
    SetRequestState(true);
    EXPECT_TRUE(RequestIsRunning());
    SetRequestState(false);
    EXPECT_FALSE(RequestIsRunning());
    SetUpdateValuesStatus(false);
    EXPECT_FALSE(GetUpdateValuesStatus());

    // The worker only writes, and the main thread reads after wait() has returned. The test
    // therefore shows that a value set on one thread is seen on another; it does not cover
    // simultaneous access.
    std::unique_ptr<QThread> worker(QThread::create([] {
        SetRequestState(true);
        SetUpdateValuesStatus(true);
    }));
    worker->start();
    ASSERT_TRUE(worker->wait(5000));
    EXPECT_TRUE(RequestIsRunning());
    EXPECT_TRUE(GetUpdateValuesStatus());
    SetRequestState(false);
}

using KV610FormsDatabase = KV610Model;

TEST_F(KV610FormsDatabase, TextsByNumberInTheProgramLanguage)
{
    // The forms file goes in before the module is created. Without it Create_DB_KV610Forms still
    // makes the object, but unconnected, and every lookup here would give a dash.
    InstallForms();
    Start();
    TDB_KV610Forms::Create_DB_KV610Forms();
    ASSERT_TRUE(DB_KV610_Connected());
    // Being a Qt child of KVLib is what lets DestroyKVLib() remove the module at the end of this
    // test.
    EXPECT_EQ(DB_KV610Forms->parent(), KVLib);
    struct Case
    {
        const char* Lang;
        int Id;
        QString Text;
    };
    // Number 3385 appears in two languages to show that the row comes from the number and the
    // column from the language. 99999 has no row and falls back to "-".
    const Case cases[] = {
        {"Ru", 3385, QStringLiteral("Открыть уставки из файла")},
        {"En", 3385, QStringLiteral("Open settings file")},
        {"Ua", 3387, QStringLiteral("Зберегти уставки у файл")},
        {"En", 3386, QStringLiteral("Settings (*.ust)|*.ust")},
        {"En", 4054, QStringLiteral("Channel")},
        {"Ua", 600, QStringLiteral("Значення")},
        {"Ru", 99999, QStringLiteral("-")},
    };
    for (const Case& c : cases) {
        // The language changes while the same module object stays alive, so each lookup has to
        // follow the current global value.
        ProgLanguage.Ident = QString::fromLatin1(c.Lang);
        EXPECT_EQ(DB_KV610Forms->getLangValue(c.Id), c.Text) << c.Lang << ' ' << c.Id;
    }

    // The service object owns the module: it goes with it.
    DestroyKVLib();
    // The global pointer must read as null once its object is gone, and the connection query must
    // cope with that null.
    EXPECT_FALSE(DB_KV610Forms);
    EXPECT_FALSE(DB_KV610_Connected());
}

TEST_F(KV610FormsDatabase, WithoutTheFileEveryTextIsADash)
{
    Start();
    TDB_KV610Forms::Create_DB_KV610Forms();
    // A missing file leaves a usable object rather than a null pointer, so callers can ask for
    // texts without checking the connection first.
    ASSERT_TRUE(DB_KV610Forms);
    EXPECT_FALSE(DB_KV610_Connected());
    EXPECT_EQ(DB_KV610Forms->getLangValue(3385), "-");
    TForm form;
    QString v;
    EXPECT_FALSE(DB_KV610Forms->UpdateFormPropValue(&form, "frmTest", "-", "Caption", v));
}

TEST_F(KV610FormsDatabase, StoredCaptionsAndHintsReachTheForm)
{
    InstallForms();
    // Each row prepares one outcome: two properties that can be applied, one property that has a
    // stored text but is not taken (Width), and one row that belongs to another DevName.
    Run(Forms(), "INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua) VALUES "
                 "('KV610Forms', 'frmTest', '-', 'Caption', 'Окно', 'Window', 'Вікно'), "
                 "('KV610Forms', 'frmTest', '-', 'Hint', 'Подсказка', 'Tip', 'Підказка'), "
                 "('KV610Forms', 'frmTest', '-', 'Width', '100', '100', '100'), "
                 "('Other', 'frmOther', '-', 'Caption', 'Чужое', 'Foreign', 'Чуже')");
    Start();
    TDB_KV610Forms::Create_DB_KV610Forms();
    ASSERT_TRUE(DB_KV610_Connected());

    TForm form;
    form.SetCaption("start");
    QString v;
    // The property name is matched without regard to case: "caption" here and "HINT" below both
    // find their rows. The Russian column answers until the language is switched.
    EXPECT_TRUE(DB_KV610Forms->UpdateFormPropValue(&form, "frmTest", "-", "caption", v));
    EXPECT_EQ(form.Caption(), "Окно");
    EXPECT_EQ(v, "Окно");
    ProgLanguage.Ident = "En";
    EXPECT_TRUE(DB_KV610Forms->UpdateFormPropValue(&form, "frmTest", "-", "HINT", v));
    EXPECT_EQ(form.Hint(), "Tip");
    EXPECT_EQ(v, "Tip");

    // The marker value shows that a refused call leaves the output argument alone. Width is
    // refused though its row exists, frmOther because its row is stored under 'Other', and frmNone
    // because it has no row.
    v = "kept";
    EXPECT_FALSE(DB_KV610Forms->UpdateFormPropValue(&form, "frmTest", "-", "Width", v));
    EXPECT_FALSE(DB_KV610Forms->UpdateFormPropValue(&form, "frmOther", "-", "Caption", v));
    EXPECT_FALSE(DB_KV610Forms->UpdateFormPropValue(&form, "frmNone", "-", "Caption", v));
    EXPECT_EQ(v, "kept");
    EXPECT_EQ(form.Caption(), "Окно");
}

TEST_F(KV610FormsDatabase, ShippedFileHoldsTheMainWindowsStatusTexts)
{
    InstallForms();
    Start();
    TDB_KV610Forms::Create_DB_KV610Forms();
    ASSERT_TRUE(DB_KV610_Connected());
    ProgLanguage.Ident = "En";
    // The {Serial} placeholder comes back unreplaced, so filling it in is left to the caller. The
    // second lookup shows that the same file also holds rows under the name KV610.
    EXPECT_EQ(TLang::LangReadStr("KV610Forms", "TfrmDevMain", "sbSerialCaption", "Value", ProgLanguage,
                                 DB_KV610Forms->DBCon, true, {}),
              "Serial number: {Serial}");
    ProgLanguage.Ident = "Ua";
    EXPECT_EQ(TLang::LangReadStr("KV610", "frmMain", "EmulCaption", "Caption", ProgLanguage,
                                 DB_KV610Forms->DBCon, true, {}),
              "@DevName - (Емуляція)");
}

// No model's forms file gives a text number another file already holds another text for: every
// "INSERT OR IGNORE" of the built database kept its row. A clashing row added later is recorded.
TEST(KV610FormsTexts, NoModelsTextShadowsAnothersUnderTheSameNumber)
{
    // Opens its own read-only connection on each call and closes it on return, so it can inspect
    // the built file and the copy alike. Sorting by id keeps the list comparison stable.
    const auto clashes = [](const QString& Path) {
        TSQLiteConnection db;
        db.Open(Path, TSQLiteConnection::TOpenMode::ReadOnly);
        TSQLiteStatement st(db, QStringLiteral("SELECT id, Ru, En, Ua FROM LanguageStringsClash ORDER BY id"));
        QStringList rows;
        while (st.Step())
            rows << QStringLiteral("%1 %2|%3|%4").arg(st.Column(0).toString(), st.Column(1).toString(),
                                                    st.Column(2).toString(), st.Column(3).toString());
        return rows;
    };
    const QStringList built = clashes(QStringLiteral(KV610_FORMS_DB));
    EXPECT_TRUE(built.isEmpty()) << built.join('\n').toStdString();

    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("KV610Forms.db"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KV610_FORMS_DB), copy));
    // QFile::copy carries the source's permissions over, so a copy of a read-only file could not
    // be opened for writing without this.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    {
        TSQLiteConnection db;
        db.Open(copy, TSQLiteConnection::TOpenMode::ReadWrite);
        // Only the second row is expected as a clash: by then number 166 is taken and its text
        // differs. The first row must leave no record.
        for (const char* sql : {"INSERT OR IGNORE INTO LanguageStrings (id, Ru, En, Ua) VALUES (166, 'Работа', 'Operate', 'Робота')",
                                "INSERT OR IGNORE INTO LanguageStrings (id, Ru, En, Ua) VALUES (166, 'Пуск', 'Start', 'Пуск')"}) {
            TSQLiteStatement st(db, QString::fromUtf8(sql));
            st.Step();
        }
    }
    EXPECT_EQ(clashes(copy), QStringList{QStringLiteral("166 Пуск|Start|Пуск")});
}
