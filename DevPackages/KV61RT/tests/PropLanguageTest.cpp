// The device windows' property translation through the word tables of the language database.

#include "KV61RT/PropLanguage.h"
#include "../../../shared/devwin/tests/FormsOnKVLib.h"
#include "KV61RT/Lib/Common.h"
#include "SQLite.h"

#include <gtest/gtest.h>

namespace {

// Builds a language database with a single translated word in the program folder. It has to exist
// before a test calls Start, as the service object takes its tables from there. The connection is
// local to SetUp and is gone by then.
class KV61RTPropLanguage : public FormsOnKVLib
{
protected:
    void SetUp() override
    {
        FormsOnKVLib::SetUp();
        TSQLiteConnection db;
        db.Open(fProg.filePath("LangData.db"), TSQLiteConnection::TOpenMode::CreateUTF8);
        db.ExecScript(
            "CREATE TABLE Storage (Section TEXT, Key TEXT, Ru TEXT, En TEXT, Ua TEXT);"
            "CREATE TABLE tblWords (ID INTEGER PRIMARY KEY, Ru TEXT, IsNum INTEGER, IsTree INTEGER, "
            "Ua TEXT, En TEXT);"
            "CREATE TABLE tblUnics (ID INTEGER PRIMARY KEY, Ru TEXT, Ua TEXT, En TEXT);"
            "INSERT INTO tblWords VALUES (1, 'Прочитать', 0, 0, 'Прочитати', 'Read');");
    }
    void TearDown() override
    {
        // The translation function is global and would otherwise stay installed for the tests that
        // follow.
        KV61RT::SetPropLangFunc(nullptr);
        FormsOnKVLib::TearDown();
    }
};

TEST_F(KV61RTPropLanguage, CaptionsFollowTheProgramsLanguage)
{
    Start();
    KV61RT::InstallPropLanguage();
    struct Case
    {
        const char* lang;
        const char* section;
        const char* text;
    };
    // The sections "-", Caption and Hint are translated; Text comes back as passed in. Changing
    // the language identifier takes effect with the next call, without installing again.
    const Case cases[] = {
        {"Ru", "-", "Прочитать"}, {"En", "-", "Read"},         {"Ua", "Caption", "Прочитати"},
        {"En", "Hint", "Read"},   {"En", "Text", "Прочитать"}, // other properties stay
    };
    for (const Case& c : cases) {
        ProgLanguage.Ident = QString::fromLatin1(c.lang);
        EXPECT_EQ(KV61RT::CommonLangFunc(QString::fromLatin1(c.section), QStringLiteral("Прочитать")),
                  QString::fromUtf8(c.text))
            << c.lang << " " << c.section;
    }
    ProgLanguage.Ident = QStringLiteral("En");
    EXPECT_EQ(KV61RT::CommonLangValue(QStringLiteral("Экспорт...")), "Экспорт..."); // no translation
    // A new service object brings its own tables.
    DestroyKVLib();
    EXPECT_EQ(KV61RT::CommonLangValue(QStringLiteral("Прочитать")), "Прочитать");
    Start();
    ProgLanguage.Ident = QStringLiteral("En"); // the new service object read the stored language
    EXPECT_EQ(KV61RT::CommonLangValue(QStringLiteral("Прочитать")), "Read");
}

} // namespace
