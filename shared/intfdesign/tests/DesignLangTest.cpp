/*
 * Tests the translation side of TdmData: single texts looked up in the dictionary, language
 * columns and rows filled from the base language, and the program's own texts. SetUp opens a fresh
 * module on copied databases. SetLangInfo then sets the target language, which the Init calls for
 * trees, pages and captions work with, so it has to come before them. TranslateStr and
 * FillWithTranslation are given the language by the caller instead.
 */
#include "DesignCopies.h"
#include "Exception.h"
#include "SQLite.h"
#include "TFDConnection.h"
#include "TStrings.h"
#include "TestExceptions.h"
#include "TestHelpers.h"
#include "uAdvProcs.h"
#include "udmData.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace DesignLangTest_impl {

// Copies of the design demo's databases with the demo dictionary, opened in a fresh module.
class DesignLang : public ::testing::Test, protected TDesignCopies
{
protected:
    void SetUp() override
    {
        // DsgnMapLang.db is copied but not opened here; the caption test opens it in place of
        // DsgnMap.db.
        ASSERT_TRUE(CopyDesignDatabases({"ProgSet.db", "DsgnMap.db", "F_DsgnMap.db", "LangData.db", "DsgnMapLang.db"}));
        dm = std::make_unique<IntfDesign::TdmData>();
        ASSERT_TRUE(dm->InitDB(Path("ProgSet.db")));
        ASSERT_TRUE(dm->InitDeviceDB(Path("DsgnMap.db")));
        ASSERT_TRUE(dm->InitDevIntfDB(Path("F_DsgnMap.db")));
        ASSERT_TRUE(dm->InitLangDB(Path("LangData.db")));
    }

    std::unique_ptr<IntfDesign::TdmData> dm;
};

} // namespace DesignLangTest_impl

using DesignLangTest_impl::DesignLang;

TEST_F(DesignLang, TranslateStrFindsWordsThenTheirFormTextEntries)
{
    struct TCase
    {
        const char* In;
        const char* Lang;
        bool Result;
        const char* Out;
    };
    // A result of false doesn't mean an untouched text: "  Сброс " comes back trimmed although it
    // has no translation.
    const TCase cases[] = {
        {"  режим  ", "En", true, "mode"},  // trimmed, first letter follows the input's
        {"Режим", "En", true, "Mode"},
        {"Режим", "Ua", true, "Режим"},
        {"ток", "En", true, "i, A"},        // the form-text entry of the same ID wins
        {"  Сброс ", "En", false, "Сброс"}, // found with an empty column: no search by notation
        {"Ua Uc", "En", true, "Ua-Uc"},     // only in form-text notation; case kept
        {"Нет такого", "En", false, "Нет такого"},
        {"", "En", false, ""},
    };
    for (const TCase& c : cases) {
        // The text is passed in and out through the same variable, so each case needs a fresh one.
        QString w = QString::fromUtf8(c.In);
        EXPECT_EQ(dm->TranslateStr(w, c.Lang, false), c.Result) << c.In;
        EXPECT_EQ(w, QString::fromUtf8(c.Out)) << c.In;
    }
    // The result is the word's ID in tblWords, found for either case of the first letter, or -1
    // when there is none.
    EXPECT_EQ(dm->StrIndexFunc("Режим"), 2);
    EXPECT_EQ(dm->StrIndexFunc("режим"), 2);
    EXPECT_EQ(dm->StrIndexFunc("Нет"), -1);

    // Another dictionary opened in its place is searched afresh.
    ASSERT_TRUE(QFile::copy(Path("LangData.db"), Path("Other.db")));
    {
        // The inner block closes this connection before the module opens the same file.
        TFDConnection con;
        ASSERT_TRUE(InitConnection(&con, Path("Other.db")));
        con.ExecSQL("UPDATE tblWords SET Ru = 'Режимы' WHERE ID = 2");
    }
    ASSERT_TRUE(dm->InitLangDB(Path("Other.db")));
    QString w = "Режим";
    // Row 2 now holds another word. Finding the old one would mean that words of the first
    // dictionary were still being searched.
    EXPECT_FALSE(dm->TranslateStr(w, "En", false));
    EXPECT_EQ(dm->StrIndexFunc("режимы"), 2);
}

TEST_F(DesignLang, FillWithTranslationWritesTranslationsOrTheTextItself)
{
    TFDConnection con;
    ASSERT_TRUE(InitConnection(&con, Path("DsgnMap.db")));
    con.ExecSQL("CREATE TABLE tblHints (Name TEXT, Ru TEXT, En TEXT)");
    // Row a has a dictionary word and no En text. Row b has an En text, but its word is not in the
    // dictionary.
    con.ExecSQL("INSERT INTO tblHints VALUES ('a', 'Режим', NULL), ('b', 'Выход', 'Exit')");

    EXPECT_EQ(dm->FillWithTranslation(&con, "tblHints", "Name", "", "Ru", "En"), 2);
    EXPECT_EQ(con.ExecSQLScalar("SELECT En FROM tblHints WHERE Name = 'a'").toString(), "Mode");
    // A text without a translation is written as it stands, even over the "Exit" that was there.
    EXPECT_EQ(con.ExecSQLScalar("SELECT En FROM tblHints WHERE Name = 'b'").toString(), "Выход");

    // A target column that the table doesn't have gives -1, also when its name carries more SQL.
    // An unknown table or a bad key field throws instead.
    EXPECT_EQ(dm->FillWithTranslation(&con, "tblHints", "Name", "", "Ru", "De"), -1);
    EXPECT_EQ(dm->FillWithTranslation(&con, "tblHints", "Name", "", "Ru", "En; DROP"), -1);
    EXPECT_THROW(dm->FillWithTranslation(&con, "tblNope", "Name", "", "Ru", "En"), Exception);
    EXPECT_THROW(dm->FillWithTranslation(&con, "tblHints", "Name; DROP TABLE tblHints", "", "Ru", "En"),
                 Exception);
    EXPECT_EQ(con.ExecSQLScalar("SELECT COUNT(*) FROM tblHints").toInt(), 2);
}

TEST_F(DesignLang, TreeCaptionsAndPageTextsArePrefilledFromTheBaseLanguage)
{
    // The name given here selects the column to fill, so it must precede the Init calls.
    dm->SetLangInfo(2, "En");
    EXPECT_EQ(dm->InitTreeDataCaptions(70, 1), 3);
    const auto node = [&](int id) {
        return Scalar("F_DsgnMap.db", "SELECT EN FROM TreeData WHERE DevID = 70 AND TreeID = 1 AND ID = ?", {id})
            .toString();
    };
    EXPECT_EQ(node(101), "Settings");
    // Node 101 got a translation, while node 100 has none and receives the base text.
    EXPECT_EQ(node(100), "Устройство");

    // Pages are not translated: their whole DFM text is copied to the language column, which is
    // why the check compares EN with DFM. Page 300 is left empty.
    EXPECT_EQ(dm->InitLangForms2(70, 1), 2);
    EXPECT_EQ(Scalar("F_DsgnMap.db", "SELECT COUNT(*) FROM FormData WHERE EN = DFM").toInt(), 2);
    EXPECT_TRUE(Scalar("F_DsgnMap.db", "SELECT EN FROM FormData WHERE ID = 300").isNull());
    EXPECT_EQ(dm->InitLangForms1(), 6); // every page with a key and a text, in every tree
    EXPECT_EQ(dm->InitLangForms(70, 1), 0);

    // Neither table has a De column. The error names the method that was called, so a message can
    // be traced to its caller.
    dm->SetLangInfo(4, "De");
    EXPECT_EQ(ExceptionText([&] { dm->InitTreeDataCaptions(70, 1); }),
              "InitTreeDataCaptions: Column 'De' is not found in table 'TreeData'");
    EXPECT_EQ(ExceptionText([&] { dm->InitLangForms2(70, 1); }),
              "InitLangForms2: Column 'De' is not found in table 'FormData'");
    EXPECT_THROW(dm->InitLangForms1(), Exception);
}

TEST_F(DesignLang, CaptionRowsAreCopiedFieldByFieldAndColumnsFilledPerLanguage)
{
    // One row per caption and language: missing rows of the language are copies of the Ru rows.
    ASSERT_TRUE(dm->InitDeviceDB(Path("DsgnMapLang.db")));
    dm->SetLangInfo(2, "En");
    // Only missing rows are added. capOn keeps its own "On", capMode receives the Ru text, and the
    // tab inside capTab survives the copying.
    EXPECT_EQ(dm->InitLangCaptions(), 2);
    const auto value = [&](const char* name) {
        return Scalar("DsgnMapLang.db", "SELECT Value FROM tblCaptions WHERE Name = ? AND Lang = 'En'", {name})
            .toString();
    };
    EXPECT_EQ(value("capMode"), "Режим");
    EXPECT_EQ(value("capTab"), "a\tb");
    EXPECT_EQ(value("capOn"), "On");
    // A second run finds no missing row, so the call can be repeated without making duplicates.
    EXPECT_EQ(dm->InitLangCaptions(), 0);

    // A column per language.
    ASSERT_TRUE(dm->InitDeviceDB(Path("DsgnMap.db")));
    // A column name can't be bound as a parameter, so it is put into the SQL text, while the
    // caption's name stays bound.
    const auto column = [&](const char* lang) {
        QStringList values;
        for (const char* name : {"capOn", "capMode", "capNum"})
            values << Scalar("DsgnMap.db", QStringLiteral("SELECT %1 FROM tblCaptions WHERE Name = ?").arg(lang),
                             {name})
                          .toString();
        return values;
    };
    dm->SetLangInfo(3, "Ua");
    EXPECT_EQ(dm->InitLangCaptions2(), 3);
    // For Ua the base text is marked with "#", so "Режим" becomes "#Режим".
    EXPECT_EQ(column("Ua"), QStringList({"#Включено", "#Режим", "#5"}));
    dm->SetLangInfo(2, "En");
    EXPECT_EQ(dm->InitLangCaptions2(), 3);
    // For En it is spelled in Latin letters, "Rezhim", and a number stays as it is.
    EXPECT_EQ(column("En"), QStringList({"Vklyucheno", "Rezhim", "5"}));
}

TEST_F(DesignLang, ProgramTextsAndTheLanguageList)
{
    dm->SetLangInfo(2, "En");
    // The key is a section and a name with exactly one backslash between them. Any other shape, or
    // an unknown name, gives an empty string and no error.
    EXPECT_EQ(dm->LangStrFunc("MainProg\\Quit"), "Quit");
    dm->SetLangInfo(3, "Ua");
    EXPECT_EQ(dm->LangStrFunc("MainProg\\Quit"), "Вихід");
    EXPECT_EQ(dm->LangStrFunc("Quit"), "");
    EXPECT_EQ(dm->LangStrFunc("a\\b\\c"), "");
    EXPECT_EQ(dm->LangStrFunc("MainProg\\Nope"), "");

    // The same through the module's language event.
    TEventObjRec event;
    dm->GetLangEvent(event);
    IntfDesign::TLangStrRequest request;
    request.Rec.Arg = "MainProg\\Quit";
    ASSERT_TRUE(event.Event.Assigned());
    event.Event(&request);
    EXPECT_EQ(request.Rec.Res, "Вихід");

    // The page language items have no connection of their own.
    EXPECT_THROW(dm->GetLangDataSet("$0000A101"), Exception);
    EXPECT_THROW(dm->GetLangItemsSet("$0000A101"), Exception);

    TStringList list;
    EXPECT_EQ(dm->LoadLangList(&list), 3);
    EXPECT_EQ(list.ToStringList(), QStringList({"1 | Ru | Русский", "2 | En | English", "3 | Ua | Українська"}));
    // The object of an item is the language's number, the same as at the start of its text.
    EXPECT_EQ(list.IntObjects(2), 3);
}
