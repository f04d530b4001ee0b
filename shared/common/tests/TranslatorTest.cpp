/*
 * Checks the translator against a small language database that LangTestFixture sets up anew for
 * each test. Lookups go from a Russian source text to the language asked for and adapt the case
 * and blanks of the stored word. Titles with a numeric range are handled by separate calls that
 * translate the caption and the range wording together. The later tests write words through the
 * translator and then read the tables with plain SQL, so they see what was really stored.
 */
#include "Exception.h"
#include "LangTestFixture.h"
#include "TConvertUtils.h"

#include <gtest/gtest.h>

TEST(TTranslator, TranslatesWordsKeepingBlanksAndCase)
{
    LangTestFixture db;
    TTranslator& tr = db.Open();
    EXPECT_EQ(db.langs->Get(2), QStringLiteral("En"));
    // Language numbers are one-based while list positions start at 0: position 2 holds En with
    // number 3. That is why the calls below pass 3 for English, and why GetLangIndex can use 0 for
    // a language it does not know.
    EXPECT_EQ(db.langs->IntObjects(0), 1);
    EXPECT_EQ(db.langs->IntObjects(2), 3);
    EXPECT_EQ(tr.GetLangIndex("Ua"), 2);
    EXPECT_EQ(tr.GetLangIndex("De"), 0);

    EXPECT_EQ(tr.GetTranslation(" Ток ", "Ru"), QStringLiteral(" Ток "));
    EXPECT_EQ(tr.GetTranslation(" Ток ", "En"), QStringLiteral(" Current "));
    EXPECT_EQ(tr.GetTranslation("ток", "En"), QStringLiteral("current")); // stored upper case, source lower
    EXPECT_EQ(tr.GetTranslation("ТОК", "Ua"), QStringLiteral("Струм"));

    QString w = QStringLiteral("  Напряжение ");
    // The text is trimmed even though the call fails, so a caller that needs the blanks must keep
    // its own copy.
    EXPECT_FALSE(tr.TranslateStr(w, "En", false)); // known word, no English text
    EXPECT_EQ(w, QStringLiteral("Напряжение"));
    try {
        // The last argument turns a missing translation into an exception; without it the source
        // text comes back, as the check after the catch shows.
        tr.GetTranslation("Неизвестно", "En", false, true);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Failed to get translation for: Неизвестно to En"));
    }
    EXPECT_EQ(tr.GetTranslation("Неизвестно", "En"), QStringLiteral("Неизвестно"));
    // The numbered-title flag selects the row: "Уставка" is both a title caption and a plain word.
    EXPECT_EQ(tr.GetTranslation("Уставка", "En", true), QStringLiteral("Setting"));
    EXPECT_EQ(tr.GetTranslation("Уставка", "En", false), QStringLiteral("Set value"));
}

TEST(TTranslator, NumberedTitlesAndSplitWords)
{
    LangTestFixture db;
    TTranslator& tr = db.Open();
    const QString title = QStringLiteral("Уставка от 0 до 100 с шагом 1");
    QString w = title;
    // The words around the numbers are translated and the numbers are carried over as they stand.
    ASSERT_TRUE(tr.FindTranslationLong(w, 3, false));
    EXPECT_EQ(w, QStringLiteral("Setting from 0 to 100 step 1"));
    w = title;
    // With the last argument true the caption is dropped and the result starts with the blank that
    // followed it.
    ASSERT_TRUE(tr.FindTranslationLong(w, 3, true));
    EXPECT_EQ(w, QStringLiteral(" from 0 to 100 step 1"));
    EXPECT_EQ(tr.GetTranslationLong(QStringLiteral("Уставка\\nот 0,5 до 100 с шагом 0,5"), "Ua"),
              QStringLiteral("Уставка\\nвід 0,5 до 100 з кроком 0,5")); // the line break stays
    EXPECT_EQ(tr.GetTranslationLong(title, "De"), title);

    // The caption has seven letters and the range part is reported at 8. A result of 0 means no
    // numbered title: the next two texts lack the step or use another opening word. The last
    // argument picks the language whose wording is looked for.
    EXPECT_EQ(tr.GetRegNumTitleStart(title, 1), 8);
    EXPECT_EQ(tr.GetRegNumTitleStart(QStringLiteral("Уставка от 0 до 100"), 1), 0);
    EXPECT_EQ(tr.GetRegNumTitleStart(QStringLiteral("Уставка при 0 до 100 с шагом 1"), 1), 0);
    EXPECT_EQ(tr.GetRegNumTitleStart(QStringLiteral("Setting from 0 to 100 step 1"), 3), 8);
    QString caption = title;
    // On success the argument is cut down to the bare caption. A trailing # also marks a numbered
    // title, as the second call shows.
    EXPECT_TRUE(tr.IsNumTitle(caption, 1));
    EXPECT_EQ(caption, QStringLiteral("Уставка"));
    caption = QStringLiteral("Ток#");
    EXPECT_TRUE(tr.IsNumTitle(caption, 0));
    EXPECT_EQ(caption, QStringLiteral("Ток"));

    w = QStringLiteral("Ток 5 A");
    EXPECT_TRUE(tr.FindTranslationWithSplit(w, 3, false));
    EXPECT_EQ(w, QStringLiteral("Current 5 A"));
    w = QStringLiteral("Ток 5 Неизвестно");
    // One unknown word fails the whole text, and the part that could be translated is not written
    // back.
    EXPECT_FALSE(tr.FindTranslationWithSplit(w, 3, false));
    EXPECT_EQ(w, QStringLiteral("Ток 5 Неизвестно"));
}

TEST(TTranslator, AddsAndUpdatesWords)
{
    LangTestFixture db;
    db.Exec("DELETE FROM tblWords WHERE ID NOT IN (1, 7, 3)"); // rows 1, 3, 7 stored as 1, 3, 7 ...
    // ID 70 is a parking place for the swap. Moving 3 straight to 7 would leave two rows with the
    // same ID, and the next update would then move both.
    db.Exec("UPDATE tblWords SET ID = 70 WHERE ID = 3");       // ... then 1, 7, 70 -> 1, 7, 3 by table order
    db.Exec("UPDATE tblWords SET ID = 3 WHERE ID = 7");
    db.Exec("UPDATE tblWords SET ID = 7 WHERE ID = 70");
    TTranslator& tr = db.Open();
    const auto count = [&] { return db.Scalar("SELECT COUNT(*) FROM tblWords").toInt(); };

    // The word is already there and the last argument does not allow an update, so the stored
    // English text stays.
    EXPECT_FALSE(tr.AddTransWordsToDB({"Ток", "Струм", "Amps"}, false, false));
    EXPECT_EQ(db.Scalar("SELECT En FROM tblWords WHERE Ru = 'Ток'").toString(), QStringLiteral("Current"));

    EXPECT_TRUE(tr.AddTransWordsToDB({"Мощность", "Потужність", "Power"}, false, false));
    EXPECT_EQ(db.Scalar("SELECT ID FROM tblWords WHERE Ru = 'Мощность'").toInt(), 8); // largest 7, not last 3
    EXPECT_EQ(tr.GetTranslation("мощность", "En"), QStringLiteral("power"));

    const int before = count();
    // With the last argument true the row is found despite the different case and updated, so the
    // count does not grow. The quotes around the new text are removed before it is stored.
    EXPECT_TRUE(tr.AddTransWordsToDB({"мощность", "", "\"Active power\""}, false, true));
    EXPECT_EQ(count(), before);
    EXPECT_EQ(db.Scalar("SELECT En FROM tblWords WHERE ID = 8").toString(), QStringLiteral("Active power"));

    // A numbered title needs its range in every further language; the table stays as it was.
    try {
        tr.AddTransWordsToDB({"Время", "Час від 0 до 10 з кроком 1", "Time"}, true, false);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("This word should be used in RegNumber Title: Time"));
    }
    EXPECT_EQ(count(), before);
    // Back in browse state, the dataset has no half-made insert left over from the refused word.
    EXPECT_EQ(db.words->State(), dsBrowse);
    EXPECT_TRUE(tr.AddTransWordsToDB({"Время", "Час від 0 до 10 з кроком 1", "Time from 0 to 10 step 1"},
                                     true, false));
    // The range has to be present in the argument, but just the caption is stored, with IsNum
    // marking the row.
    EXPECT_EQ(db.Scalar("SELECT En FROM tblWords WHERE Ru = 'Время' AND IsNum = 1").toString(),
              QStringLiteral("Time"));
}

TEST(TTranslator, SpecialWordsKeepWhatTheWordTableCannot)
{
    LangTestFixture db;
    TTranslator& tr = db.Open();
    tr.CheckTransWords({"Ток", "", "current"}, false, 1); // equal to the stored text: nothing
    EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM tblUnics").toInt(), 0);

    // The same word in another case already counts as different from the stored text, so a row
    // with the given ID 1 is written, its texts encoded by Str2Uni.
    tr.CheckTransWords({"ток", "", "current"}, false, 1);
    EXPECT_EQ(db.Scalar("SELECT Ru FROM tblUnics WHERE ID = 1").toString(), TConvertUtils::Str2Uni("ток"));
    EXPECT_EQ(db.Scalar("SELECT En FROM tblUnics WHERE ID = 1").toString(),
              TConvertUtils::Str2Uni("current"));
    QString w;
    EXPECT_TRUE(tr.FindUnicsWord(w, 1, 3));
    EXPECT_EQ(w, QStringLiteral("current"));
    EXPECT_EQ(tr.GetTranslation("Ток", "En"),
              QStringLiteral("Current")); // the special row wins, case adapted

    // The text is 4 + 70 + 6 = 80 characters long and must come back whole from the encoded form.
    const QString longWord = QStringLiteral("Ток ") + QString(70, QChar(0x2211)) + QStringLiteral(" конец");
    tr.CheckTransWords({"Всего!", "", longWord}, false, 8);
    EXPECT_TRUE(tr.FindUnicsWord(w, 8, 3));
    EXPECT_EQ(w, longWord);
    EXPECT_EQ(tr.GetTranslation("Всего!", "En"), longWord); // found through its encoded source text
}
