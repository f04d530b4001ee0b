/*
 * Runs the translation of device pages from text files to databases. The fixture copies the
 * databases into a temporary folder, opens them through dmData and writes a default set of
 * translation files. A test then alters a file, a page text or a parameter, calls
 * TLangTranslation::Translate with a list of actions, and checks the result code, the report
 * files, the database rows and the recorded message boxes. Viewers open modally inside Translate,
 * so the helper that closes one has to be queued before the call.
 */
#include "Classes.h"
#include "DesignHost.h"
#include "Exception.h"
#include "Forms.h"
#include "MessageBoxService.h"
#include "PageDemoHost.h"
#include "StdCtrls.h"
#include "TDataSet.h"
#include "TFDConnection.h"
#include "TField.h"
#include "TStrings.h"
#include "TestExceptions.h"
#include "uAdvProcs.h"
#include "uBaseTextViewer.h"
#include "uCheckTV.h"
#include "uCheckTreeViewer.h"
#include "uEditCompUtils.h"
#include "uLangTranslation.h"
#include "uRegCheck.h"
#include "uRegCombo.h"
#include "uRegControls.h"
#include "uRegForm.h"
#include "udmData.h"

#include "ModalDriver.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace LangTranslationTest_impl {

using namespace IntfDesign;

const QString kTab = QStringLiteral("\t");

// Lets the test data show its columns with a bar in place of the tab the files really use. Hence
// no test text may contain a bar of its own.
QString Tabs(const QString& S)
{
    QString t = S;
    return t.replace(u'|', u'\t');
}

// The page-item lines of page 101 as the form-text tree builder exports them.
const QStringList& Page101Items()
{
    // Other tests edit these lines by index: 0 opens the page section, 1 is the check box, 2 the
    // combo caption, 3 to 6 the combo's list with its begin and end marks, and 7 follows the
    // page's items.
    static const QStringList lines = {
        QStringLiteral("TreeID=1; ID=101"),
        Tabs(QStringLiteral("chkOn|TRegCheck|$1A2B0003|MapSetingsB_UST\\On|tnOnOff|@C|-1|capOn|Включено")),
        Tabs(QStringLiteral("cbMode|TRegCombo|$1A2B0004|MapSetingsB_UST\\Mode|tnMode|\"\"|-1|capMode|<>")),
        Tabs(QStringLiteral("-|-|-|-|-|@L|-1|@ListBegin")),
        Tabs(QStringLiteral("cbMode|TRegCombo|$1A2B0004|MapSetingsB_UST\\Mode|tnMode|@L|0|capAuto|Авто")),
        Tabs(QStringLiteral(
            "cbMode|TRegCombo|$1A2B0004|MapSetingsB_UST\\Mode|tnMode|@L|1|capMan|Ручной`Ручной режим")),
        Tabs(QStringLiteral("-|-|-|-|-|@L|-1|@ListEnd")),
        QStringLiteral("FmCaps File=Caps_12_57.txt"),
    };
    return lines;
}

const QStringList& TransLines()
{
    // The header tells which column holds which language. "Ручной" from the page items has no row
    // here on purpose: it is the text that ends up in the report of untranslated lines.
    static const QStringList lines = {
        Tabs(QStringLiteral("N|Key|Ru|Ua|En")),
        Tabs(QStringLiteral("1|000001_0001_01|Включено|Увімкнено|Enabled")),
        Tabs(QStringLiteral("2|000004_0004_01|Авто|Авто|Auto")),
        Tabs(QStringLiteral(
            "3|000009_0009_01|Уставка тока от 0 до 100 с шагом 1|Уставка струму від 0 до 100 крок "
            "1|Current setting from 0 to 100 step 1")),
    };
    return lines;
}

// The design module on copies of the design fixtures, the language host, and a translation file set in
// a folder of its own.
class LangTranslationRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.isValid() && files.isValid());
        for (const char* name :
             {"ProgSet.db", "DsgnMap.db", "F_DsgnMap.db", "LangData.db", "DsgnMapLang.db"}) {
            const QString to = db.filePath(QString::fromLatin1(name));
            ASSERT_TRUE(QFile::copy(QDir(QString::fromUtf8(VORNA_DESIGN_TESTDATA_DIR)).filePath(name), to));
            // QFile::copy takes over the permissions of the source, so a read-only fixture would
            // give a copy that cannot be written.
            QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
        }
        CreatedmData();
        ASSERT_TRUE(dmData->InitDB(db.filePath("ProgSet.db")));
        ASSERT_TRUE(dmData->InitDeviceDB(db.filePath("DsgnMap.db")));
        ASSERT_TRUE(dmData->InitDevIntfDB(db.filePath("F_DsgnMap.db")));
        ASSERT_TRUE(dmData->InitLangDB(db.filePath("LangData.db")));
        dmData->SetLangInfo(3, QStringLiteral("En"));
        // 70 and 1 are the device and the tree that Params, PageText and SetPageText use as well.
        // Without language pages for them, the tests below would have nothing to translate.
        ASSERT_GT(dmData->InitLangForms2(70, 1), 0);
        WriteFileSet();
    }

    // Runs before the members are destroyed, so the module lets go of the database files while
    // their folder still exists.
    void TearDown() override { FreedmData(); }

    QString F(const QString& name) const { return files.filePath(name); }

    // Replaces the whole file, in UTF-8 with plain line feeds and one after the last line.
    void Write(const QString& name, const QStringList& lines) const
    {
        QFile f(F(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((lines.join(u'\n') + u'\n').toUtf8());
    }

    // A missing file gives an empty list, the same as an empty one, so tests that care about
    // existence ask for it separately. A byte order mark, carriage returns and blank lines are
    // dropped, which lets the comparisons ignore how the file was written.
    QStringList Read(const QString& name) const
    {
        QFile f(F(name));
        if (!f.open(QIODevice::ReadOnly)) return {};
        QString text = QString::fromUtf8(f.readAll());
        if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
        return text.split(u'\n', Qt::SkipEmptyParts).replaceInStrings(QStringLiteral("\r"), QString());
    }

    void WriteFileSet() const
    {
        Write("Trans_12_57.txt", TransLines());
        Write("Lang_12_57.txt", Page101Items());
        Write("Compr_12_57.txt", {Tabs(QStringLiteral("0001_0001_00|Включено"))});
        // With Lang and Compr these make ten companions of the translation file. For most tests it
        // is enough that they exist, hence the one-letter content.
        for (const char* word : {"Fmts", "Indx", "Word", "Caps", "Cust", "Link", "Nums", "Conv"})
            Write(QStringLiteral("%1_12_57.txt").arg(QLatin1String(word)), {QStringLiteral("x")});
    }

    // Collects what the tests have in common: the translation file, English as number 3, and the
    // device and tree. The actions are the only part each caller must choose; other settings are
    // changed on the returned copy.
    TLangParams Params(std::initializer_list<TTranslateAction> actions) const
    {
        TLangParams p;
        p.TransFile = F("Trans_12_57.txt");
        p.LangInfo = {QStringLiteral("En"), 3};
        p.DevID = 70;
        p.TreeID = 1;
        p.Actions = MakeActions(actions);
        return p;
    }

    QVariant Scalar(const QString& sql) const
    {
        TFDConnection con;
        EXPECT_TRUE(InitConnection(&con, db.filePath("LangData.db")));
        return con.ExecSQLScalar(sql);
    }

    // Returns the dictionary as Ru|IsNum|Ua|En in the order of the IDs. It reads through a
    // connection of its own, so it sees what was really written to the database and not what the
    // module holds in memory.
    QStringList Words() const
    {
        TFDConnection con;
        EXPECT_TRUE(InitConnection(&con, db.filePath("LangData.db")));
        std::unique_ptr<TDataSet> ds;
        GetSelectDataSet(&con, QStringLiteral("tblWords"), ds, QStringLiteral("ID"));
        QStringList rows;
        for (ds->First(); !ds->Eof(); ds->Next())
            rows << QStringList{ds->FieldByName("Ru")->AsString(), ds->FieldByName("IsNum")->AsString(),
                                ds->FieldByName("Ua")->AsString(), ds->FieldByName("En")->AsString()}
                        .join(u'|');
        return rows;
    }

    QString PageText(const char* column, int id = 101) const
    {
        TFDConnection con;
        EXPECT_TRUE(InitConnection(&con, db.filePath("F_DsgnMap.db")));
        // A column name cannot be bound as a parameter, so it is put into the statement, while the
        // ID is bound. DFM holds the source-language text and EN the English variant.
        return con
            .ExecSQLScalar(
                QStringLiteral("SELECT %1 FROM FormData WHERE DevID = 70 AND TreeID = 1 AND ID = :ID")
                    .arg(QLatin1String(column)),
                {id})
            .toString()
            .replace(QStringLiteral("\r\n"), QStringLiteral("\n")); // stored with the platform's line ends
    }

    // Through the module, which keeps the page rows it has read.
    void SetPageText(const QString& text, int id = 101) const
    {
        TStringList list;
        list.SetText(text);
        // Saves under the language set in the module, which is English after SetUp, so the EN
        // column changes and DFM does not.
        ASSERT_GE(dmData->SaveLangFormToDB(&list, 70, 1, id), 0);
    }

    QString Caption(const char* name) const
    {
        TFDConnection con;
        EXPECT_TRUE(InitConnection(&con, db.filePath("DsgnMap.db")));
        return con
            .ExecSQLScalar(QStringLiteral("SELECT En FROM tblCaptions WHERE Name = :N"),
                           {QString::fromLatin1(name)})
            .toString();
    }

    // Empties both dictionary tables, so that the rows found afterwards come from the run under
    // test.
    void ClearWords() const
    {
        TFDConnection con;
        ASSERT_TRUE(InitConnection(&con, db.filePath("LangData.db")));
        con.ExecSQL(QStringLiteral("DELETE FROM tblWords"));
        con.ExecSQL(QStringLiteral("DELETE FROM tblUnics"));
    }

    QTemporaryDir db, files;
    // Its Current language counts when a translation is started without parameters.
    TTestLangHost host;
    // Records message boxes instead of showing them, so a run does not stop at one and the test
    // can check its text.
    TScopedRecordingMessageBoxes boxes;
};

// Closes the next text viewer, remembering its caption; with Ok its text is accepted after Edit.
void CloseViewer(QString* Caption, bool Ok = false, const std::function<void(TBaseTextViewer*)>& Edit = {})
{
    // Everything is captured by value, since the viewer appears after this function has returned.
    // Caption is a pointer for the same reason: the string behind it must live until the viewer is
    // closed.
    WhenModal<TBaseTextViewer>([=](TBaseTextViewer* v) {
        *Caption = v->windowTitle();
        if (Edit) Edit(v);
        if (Ok)
            v->btnOK->PushButton()->click();
        else
            v->close();
    });
}

QStringList Texts(TStrings* List)
{
    return List->ToStringList();
}

// Puts the number stored with each line before its text, separated by a tab. This is also the form
// of the saved TrList file, so the same expected lines serve for both.
QStringList ObjectsAndTexts(TStrings* List)
{
    QStringList out;
    for (int i = 0; i < List->Count(); ++i)
        out << QString::number(List->IntObjects(i)) + kTab + List->Strings(i);
    return out;
}

} // namespace LangTranslationTest_impl

using LangTranslationTest_impl::LangTranslationRun;
using namespace LangTranslationTest_impl;

TEST_F(LangTranslationRun, RunsOverTheFileSet)
{
    struct TCase
    {
        const char* Name;
        std::function<void()> Change;
        std::initializer_list<TTranslateAction> Actions;
        int Result;
        bool Reports;
    };
    // Each case changes a complete file set in one way. Reports tells whether the run gets far
    // enough to write its two report files: with one line in the translation file or with a
    // companion missing it ends before that, with 0 or -2.
    const TCase cases[] = {
        {"one-line file", [&] { Write("Trans_12_57.txt", {TransLines()[0]}); }, {taUpdateProps}, 0, false},
        {"nine companions", [&] { QFile::remove(F("Conv_12_57.txt")); }, {taUpdateProps}, -2, false},
        {"actions that change nothing", [] {}, {taUpdateProps, taUpdateItems, taApplyFiles}, 1, true},
        {"no key column", [&] { Write("Trans_12_57.txt", TransLines().mid(1)); }, {taApplyFiles}, 1, true},
        {"words pasted without companions",
         [&] {
             // Pasting words needs only the translation file, so missing companions do not stop
             // this run as they do the one that updates properties.
             for (const char* w : {"Lang", "Compr", "Conv", "Fmts"})
                 QFile::remove(F(QStringLiteral("%1_12_57.txt").arg(QLatin1String(w))));
         },
         {taPasteWordsToDB},
         1,
         true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Restores what the previous case removed and deletes its reports, so that an old report
        // cannot make this case pass.
        WriteFileSet();
        QFile::remove(F("NFList_12_57.txt"));
        QFile::remove(F("CmpList_12_57.txt"));
        c.Change();
        TLangTranslation t;
        EXPECT_EQ(t.Translate(Params(c.Actions)), c.Result);
        EXPECT_EQ(QFile::exists(F("NFList_12_57.txt")), c.Reports);
        if (c.Reports) {
            EXPECT_EQ(Read("NFList_12_57.txt"), QStringList{"There are no any errors"});
            EXPECT_EQ(Read("CmpList_12_57.txt"), QStringList{"There are no comps tracked"});
        }
    }
    EXPECT_TRUE(boxes.Requests().empty());

    // Read from line 0 with key column 1 when there is no header; pasted words from line 0.
    Write("Trans_12_57.txt", TransLines().mid(1));
    TLangTranslation plain;
    plain.Translate(Params({taApplyFiles}));
    EXPECT_EQ(plain.StartLine(), 0);
    EXPECT_EQ(plain.KeyIdx(), 1);
    // The device part is taken from the name of the translation file, Trans_12_57.txt, and names
    // the companions and reports too.
    EXPECT_EQ(plain.VnDev(), "12_57");
}

TEST_F(LangTranslationRun, HeaderLanguagesAndPageSections)
{
    TLangTranslation t;
    EXPECT_EQ(t.Translate(Params({taApplyFiles})), 1);
    QStringList langs;
    for (int i = 0; i < t.LangIDList()->Count(); ++i)
        langs << t.LangIDList()->Strings(i) + u'=' + QString::number(t.LangIDList()->IntObjects(i));
    // The languages are numbered from 1 in header order, and the two leading columns are not among
    // them.
    EXPECT_EQ(langs, (QStringList{"Ru=1", "Ua=2", "En=3"}));
    EXPECT_EQ(t.LangIdx(), 3);
    EXPECT_EQ(t.StartLine(), 1);
    // The index of the last line of the items file, which closes the section of the only page.
    EXPECT_EQ(t.MaxFormIdx(), 7);
    ASSERT_EQ(t.FormIDRecArray().size(), 1u);
    EXPECT_EQ(t.FormIDRecArray()[0].fID, 101);
    EXPECT_EQ(t.FormIDRecArray()[0].fKey, 0xA101);
    EXPECT_EQ(t.FileList(lfLang)->IntObjects(2), 0xA101) << "page lines carry their page's key";
    // The key 0001_0001_00 is read as hexadecimal groups: the first two give 0x00010001 and the
    // last one is left out.
    EXPECT_EQ(t.FileList(lfCompr)->IntObjects(0), 0x00010001);

    // A header without the current language: an error, data from line 0, the run goes on.
    Write("Trans_12_57.txt", {Tabs("N|Key|Ru|Ua"), Tabs("1|000001_0001_01|Включено|Увімкнено")});
    EXPECT_EQ(t.Translate(Params({taApplyFiles})), -1);
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, "CheckHeader");
    EXPECT_EQ(boxes.Requests()[0].Text, "Current language is not available in trans file!");
    EXPECT_EQ(t.StartLine(), 0);
    WriteFileSet();

    EXPECT_EQ(ExceptionText([&] { t.Translate(Params({})); }), "ExecuteActions: No any action is assigned");

    Write("Lang_12_57.txt", Page101Items().mid(1, 6));
    t.Translate(Params({taApplyFiles}));
    EXPECT_EQ(t.MaxFormIdx(), 0) << "no sections: one block";

    // No page has the ID 999, so no form key can be found, and the run stops rather than go on
    // without one.
    Write("Lang_12_57.txt", {QStringLiteral("TreeID=1; ID=999"), Page101Items()[1]});
    EXPECT_EQ(ExceptionText([&] { t.Translate(Params({taApplyFiles})); }), "Failed to SetFormKey");
}

TEST_F(LangTranslationRun, PageItemsFileFromTheFileListInsideTheFolderOnly)
{
    // The three possible sources each hold one telling word, so the first line read shows which
    // was chosen. A file named in FileList.txt comes first, then the Total file, and the Lang file
    // last.
    Write("Lang_12_57.txt", {QStringLiteral("lang")});
    QDir(files.path()).mkdir("sub");
    Write("sub/Items.txt", {QStringLiteral("listed")});
    Write("Total_12_57.txt", {QStringLiteral("total")});
    // A file outside the folder that exists.
    QFile outside(QDir(files.path()).filePath("../Lang_12_57.txt"));
    // The file really exists next to the folder, so the last case proves that its place is the
    // reason for ignoring it and not its absence.
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("outside\n");
    outside.close();
    struct TCase
    {
        const char* Listed;
        bool Total;
        const char* First;
    };
    const TCase cases[] = {
        {"sub/Items.txt", true, "listed"},
        {"Missing.txt", true, "total"},
        {"Missing.txt", false, "lang"},
        {"../Lang_12_57.txt", false, "lang"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Listed);
        Write("FileList.txt", {QString::fromLatin1(c.Listed) + QStringLiteral("\tx")});
        // The Total file is not written again, so it stays away for the cases that follow. Cases
        // that need it must come first.
        if (!c.Total) QFile::remove(F("Total_12_57.txt"));
        TLangTranslation t;
        t.Translate(Params({taApplyFiles}));
        EXPECT_EQ(t.FileList(lfLang)->Strings(0), c.First);
    }
    outside.remove();
}

TEST(LangTranslationWords, NumberedTitles)
{
    struct TCase
    {
        const char* Title;
        int Lang;
        bool Result;
        const char* Rest;
    };
    const TCase cases[] = {
        {"Уставка тока от 0 до 100 с шагом 1", 1, true, "Уставка тока"},
        {"Уставка тока от 0 до 100", 1, false, "Уставка тока от 0 до 100"},
        {"Ток#", 0, true, "Ток"},
        {"Ток", 0, false, "Ток"},
        {"Current setting from 0 to 100 step 1", 3, true, "Current setting"},
        {"Current setting from 0 to 100 step 1", 2, false, "Current setting from 0 to 100 step 1"},
    };
    for (const TCase& c : cases) {
        // IsNumTitle works on the caller's text: on success it cuts off the range or the trailing
        // #, otherwise it leaves the text whole. All three parts are needed, in the words of the
        // given language, so "от 0 до 100" without a step is no numbered title.
        QString t = QString::fromUtf8(c.Title);
        EXPECT_EQ(IntfDesign::IsNumTitle(t, c.Lang), c.Result) << c.Title;
        EXPECT_EQ(t, QString::fromUtf8(c.Rest));
    }
    // The title takes 12 characters and two blanks follow, so 13 lies in the blanks before the
    // range and not at its first word.
    EXPECT_EQ(IntfDesign::GetRegNumTitleStart(QStringLiteral("Уставка тока  от 0 до 100 с шагом 1"), 1), 13);
}

TEST_F(LangTranslationRun, DictionaryFilledFromTheTranslationFile)
{
    ClearWords();
    TLangTranslation t;
    Write("Trans_12_57.txt", TransLines() + QStringList{Tabs("4|000010_0010_01|12|12|12")});
    ASSERT_EQ(t.Translate(Params({taApplyFiles})), 1);
    EXPECT_EQ(t.AddTranslatedWordsToDB(), 3) << "the integer text is not handed over";
    // Besides the three words handed over, the dictionary gets four entries of its own: the empty
    // mark and the words for from, to and step. The numbered title is stored without its range and
    // marked by IsNum = 1.
    EXPECT_EQ(Words(), (QStringList{"<>|0|<>|<>", "от|0|від|from", "до|0|до|to", "с шагом|0|крок|step",
                                    "Включено|0|Увімкнено|Enabled", "Авто|0|Авто|Auto",
                                    "Уставка тока|1|Уставка струму|Current setting"}));

    // A numbered title whose translation is none stops the action; that line changes nothing.
    Write("Trans_12_57.txt", {TransLines()[0], Tabs("1|000001_0001_01|Пуск от 1 до 9 с шагом 1|Пуск|Start")});
    t.Translate(Params({taApplyFiles}));
    // The Russian text has a range but the Ukrainian one has not, so they cannot be stored as a
    // numbered pair. The seven rows from before must remain.
    EXPECT_EQ(ExceptionText([&] { t.AddTranslatedWordsToDB(); }),
              "This word should be used in RegNumber Title: Пуск");
    EXPECT_EQ(Words().size(), 7);

    // Pasted words keep what is there; a single column stands for every language.
    Write("Trans_12_57.txt",
          {Tabs("Авто|Автоматично|Automatic"), QStringLiteral("Ток"), QStringLiteral("42")});
    ASSERT_EQ(t.Translate(Params({taPasteWordsToDB})), 0);
    EXPECT_EQ(t.StartLine(), 0);
    const QStringList words = Words();
    EXPECT_TRUE(words.contains("Авто|0|Авто|Auto"));
    EXPECT_TRUE(words.contains("Ток|0|Ток|"));
    // Only "Ток" is new and makes seven rows eight. "Авто" is there already, and the number 42 is
    // not a word.
    EXPECT_EQ(words.size(), 8);
}

TEST_F(LangTranslationRun, LinesTranslatedWithTheListAndTheDictionary)
{
    TLangTranslation t;
    QString caption;
    // One helper is enough for the two actions: building the list shows a viewer, while the lines
    // are shown only when confirmation is asked for.
    CloseViewer(&caption);
    ASSERT_EQ(t.Translate(Params({taBuildTransList, taGetTransLines})), 1);
    EXPECT_EQ(caption, "BuildTransList, Count = 3");
    EXPECT_EQ(Texts(t.TrList()), (QStringList{"Авто", "Включено", "Уставка тока#"}));
    // The number before each text is the row of the translation file it came from, 1 for
    // "Включено" and 2 for "Авто", and -1 when no row was used. "-" marks lines with nothing to
    // translate, such as the section line and the list marks.
    EXPECT_EQ(ObjectsAndTexts(t.TrLines()),
              (QStringList{"-1\t-", "1\tEnabled", "-1\t<>", "-1\t-", "2\tAuto", "-1\tРучной", "-1\t-"}));
    // The report counts lines from 1, so index 5 becomes 6, and it names only the part of the item
    // before the backquote.
    EXPECT_EQ(Read("NFList_12_57.txt"), QStringList{"6\tРучной"});
    EXPECT_FALSE(QFile::exists(F("TrList_12_57.txt"))) << "computed, not saved, when not shown";

    // The word lookup keeps a special wording exactly as stored.
    QString w = QStringLiteral("ток");
    EXPECT_TRUE(t.FindTranslation(w, 3, false));
    EXPECT_EQ(w, "I, A");

    struct TCase
    {
        const char* Line;
        const char* Result;
    };
    // A bare format mark passes through unchanged and an empty line gives "?". "Режим" has no row
    // in the translation file, so "Mode" shows that the dictionary is asked as well.
    const TCase cases[] = {
        {"%d", "%d"},
        {"", "?"},
        {"Режим", "Mode"},
        {"Уставка тока от 0 до 100 с шагом 1", "Уставка тока#"}, // stored only as a numbered entry
    };
    for (const TCase& c : cases) {
        QString result;
        int idx = 0;
        t.TranslateLine(QString::fromUtf8(c.Line), 0, result, idx);
        EXPECT_EQ(result, QString::fromUtf8(c.Result)) << c.Line;
    }
}

TEST_F(LangTranslationRun, ConfirmedLinesAreSavedAndThenTakenFromTheFile)
{
    TLangTranslation t;
    QString caption;
    CloseViewer(&caption);
    // The list built here stays in the object, and the next call with taGetTransLines alone works
    // with it.
    t.Translate(Params({taBuildTransList}));
    TLangParams p = Params({taGetTransLines});
    // Confirmation shows the translated lines in a viewer, and accepting that viewer is what
    // writes them to the TrList file.
    p.NeedConfirm = true;
    CloseViewer(&caption, true);
    t.Translate(p);
    EXPECT_EQ(caption,
              "TranslatedLines, Count = 7. If pressed OK then lines will be saved to TrList_12_57.txt");
    EXPECT_EQ(Read("TrList_12_57.txt"),
              (QStringList{"-1\t-", "1\tEnabled", "-1\t<>", "-1\t-", "2\tAuto", "-1\tРучной", "-1\t-"}));

    QStringList edited = Read("TrList_12_57.txt");
    // A wording that neither the translation file nor the dictionary could supply. Finding it
    // after the next run proves that the saved file was read and the lines were not computed
    // again.
    edited[1] = QStringLiteral("1\tSwitched on");
    Write("TrList_12_57.txt", edited);
    CloseViewer(&caption);
    t.Translate(Params({taBuildTransList, taGetTransLines}));
    EXPECT_EQ(t.TrLines()->Strings(1), "Switched on");
    EXPECT_EQ(t.TrLines()->IntObjects(1), 1);
}

TEST_F(LangTranslationRun, TranslateListInPlace)
{
    TStringList list;
    list.AddStrings(QStringList{"Режим", "Ток фазы", ""});
    TLangParams p = Params({});
    QStringList heard;
    // The pattern splits each line into words at blanks. In "Ток фазы" the first word is replaced
    // and the second, which is unknown, stays, giving "I, A фазы"; the empty line stays empty. The
    // callback gets the text after its replacement, along with the line index.
    EXPECT_TRUE(TranslateList(
        &list, QStringLiteral("\\s+"), QString(),
        [&](QString& text, int i, int option) {
            heard << QStringLiteral("%1:%2:%3").arg(option).arg(i).arg(text);
        },
        false, &p));
    EXPECT_EQ(Texts(&list), (QStringList{"Mode", "I, A фазы", ""}));
    EXPECT_TRUE(heard.contains("7:1:I, A фазы"));

    // No parameters are passed this time, so the host's language decides. It is the source
    // language, from which there is nothing to translate: the call reports this and leaves the
    // list as it was.
    host.Current = {QStringLiteral("Ru"), 1};
    TStringList again;
    again.AddStrings(QStringList{"Режим"});
    EXPECT_FALSE(TranslateList(&again, QStringLiteral("\\s+"), QString(), {}, true, nullptr));
    EXPECT_EQ(again.Strings(0), "Режим");
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Text, "Selected language is a basic one. Please select another language.");
}

TEST_F(LangTranslationRun, TranslationsWrittenIntoThePageTextAndCaptions)
{
    // Kept for comparison, since the run may write only the English variant and never the text it
    // translates from.
    const QString russian = PageText("DFM");
    TLangTranslation t;
    QString caption;
    CloseViewer(&caption);
    ASSERT_EQ(t.Translate(Params({taBuildTransList, taGetTransLines, taUpdateDFM, taUpdateCaps})), 1);
    EXPECT_EQ(caption, "BuildTransList, Count = 3");
    const QString en = PageText("EN");
    EXPECT_TRUE(en.contains("    Caption = 'Enabled'\n")) << en.toStdString();
    // The first item is translated and written as plain text. The second has no translation and
    // keeps its character codes, so a gap in the dictionary does not damage the page.
    EXPECT_TRUE(en.contains("    Items.Strings = (\n      'Auto'\n      #1056#1091#1095#1085#1086#1081)"))
        << en.toStdString();
    EXPECT_EQ(PageText("DFM"), russian);
    EXPECT_EQ(Caption("capOn"), "Enabled");
    EXPECT_EQ(Caption("capMode"), "Mode") << "a component without caption keeps its template's caption";
    EXPECT_EQ(Read("NFList_12_57.txt"), QStringList{"6\tРучной"});
    // The report of written pages. An UpdatePart of 0 means that whole pages are written.
    EXPECT_EQ(Read("CmpList_12_57.txt"), (QStringList{"UpdatePart=0", "TreeID=1;ID=101"}));

    // The page built from the translated text, as the device window shows it.
    GetSetModeValue(0, false);
    // The classes must be registered before the page is created, because the page text names its
    // components by class.
    RegisterControls();
    RegisterClass<TRegForm>();
    TPageDemoHost pages;
    // The page asks its host for its text with request 303. The answer comes straight from the
    // database, so the page shows what the translation stored.
    pages.Answers[303] = [this](TObject* i) {
        auto* rec = RequestRecOf<TStringObjRec>(i);
        auto* lines = rec ? dynamic_cast<TStrings*>(rec->Obj) : nullptr;
        if (lines) lines->SetText(PageText("EN"));
    };
    TForm window;
    window.SetClientWidth(340);
    window.SetClientHeight(140);
    TRegForm* page =
        CreateRegFormFast(&window, "FormKey=$0000A101", "", &pages.Holder, pages.SettingsRec(), {});
    auto* chk = qobject_cast<TRegCheck*>(FindOwnedComponent(page, "chkOn"));
    auto* combo = qobject_cast<TRegCombo*>(FindOwnedComponent(page, "cbMode"));
    ASSERT_TRUE(chk && combo);
    EXPECT_EQ(chk->CheckBox()->text(), "Enabled");
    EXPECT_EQ(Texts(combo->Items()), (QStringList{"Auto", "Ручной"}));
    QDir().mkpath(QStringLiteral(VORNA_BUILD_DIR "/artefacts"));
    EXPECT_TRUE(window.grab().save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/translated-page.png")));
}

TEST_F(LangTranslationRun, WritingFaultsAndSkippedPages)
{
    SetPageText(PageText("EN")); // as a save leaves it
    const QString start = PageText("EN");
    // Each run has a fresh translator, so no list or line carries over from the run before. It
    // returns the message of the exception, or a fixed text when there was none, which lets both
    // outcomes be compared in the same way.
    const auto run = [&](const std::function<void(TLangParams&)>& change) {
        TLangTranslation t;
        TLangParams p = Params({taBuildTransList, taGetTransLines, taUpdateDFM});
        change(p);
        QString caption;
        CloseViewer(&caption);
        return ExceptionText([&] { t.Translate(p); });
    };
    // A page the host disables is not written.
    EXPECT_EQ(run([](TLangParams& p) { p.EnableFunc = [](const TFormIDRec&) { return false; }; }),
              "<no exception>");
    EXPECT_EQ(PageText("EN"), start);

    // A component the page text lacks stops the run, naming the page.
    QString renamed = start;
    renamed.replace("object chkOn:", "object chkOff:");
    SetPageText(renamed);
    EXPECT_EQ(run([](TLangParams&) {}),
              "Failed to Detect Ctl Bounds in DFM, CompName=chkOn, SrcIdx=1 for ID=101");

    // A title translated "?" writes a blank; half a page writes its first half.
    SetPageText(start);
    // The lines are now read from this file and not computed, which gives the test full control
    // over them.
    Write("TrList_12_57.txt", {"-1\t-", "-1\t?", "-1\t-", "-1\t-", "-1\t-", "-1\t-", "-1\t-"});
    EXPECT_EQ(run([](TLangParams& p) { p.UpdatePart = 0.05; }), "<no exception>");
    EXPECT_EQ(PageText("EN"), start) << "0.05 of six lines rounds to none";
    // Half of the six item lines is three, which takes in the check box at index 1. Its "?"
    // becomes a quoted blank, so the caption is not empty.
    EXPECT_EQ(run([](TLangParams& p) { p.UpdatePart = 0.5; }), "<no exception>");
    EXPECT_TRUE(PageText("EN").contains("    Caption = ' '\n"));

    // A bit list needs its two states.
    SetPageText(start);
    QStringList items = Page101Items();
    items[3].replace("@ListBegin", "@BitsBegin");
    items[6].replace("@ListEnd", "@BitsEnd");
    Write("Lang_12_57.txt", items);
    Write("TrList_12_57.txt", {"-1\t-", "-1\t-", "-1\t<>", "-1\t-", "-1\tA", "-1\tB", "-1\tC", "-1\t-"});
    items.insert(6, items[5]);
    Write("Lang_12_57.txt", items);
    EXPECT_EQ(run([](TLangParams&) {}), "<no exception>");
    EXPECT_EQ(PageText("EN"), start);
    EXPECT_EQ(Read("NFList_12_57.txt").value(0), "8\t" + items[7]);
}

TEST_F(LangTranslationRun, BackSearchFindsComponentsByTemplate)
{
    QString renamed = PageText("EN");
    // With the name changed, the component can no longer be found by name. The back search has to
    // recognise it by the template path it shares with its line in the items file.
    renamed.replace("object cbMode:", "object cbMode2:");
    SetPageText(renamed);
    TLangParams p = Params({taBuildTransList, taGetTransLines, taCollectComps, taUpdateDFM});
    p.BackSearch = true;
    // The back search is limited to one page here, given both by its ID and by its form key.
    p.IDVals = QStringLiteral("101");
    p.Form_Key = QStringLiteral("$0000A101");
    QString caption;
    CloseViewer(&caption);
    TLangTranslation t;
    ASSERT_EQ(t.Translate(p), 1);
    const QString en = PageText("EN");
    // The combo is found in spite of its new name. The check box is not: its bit index makes its
    // template differ from the one in the items file, so it is counted as untouched.
    EXPECT_TRUE(en.contains("      'Auto'\n")) << en.toStdString();
    EXPECT_FALSE(en.contains("'Enabled'")) << "chkOn's page text adds its bit index to its template";
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, "UpdateDFMWithBackSearch");
    EXPECT_EQ(boxes.Requests()[0].Text, "Untouched components left: 1");

    // Without the bit index a one-line component is written too.
    QString noBit = renamed;
    // Once the bit index is gone the templates agree, and the check box is found although it has
    // been renamed too.
    noBit.replace("    BitIndex = 3\n", "").replace("object chkOn:", "object chkOn2:");
    SetPageText(noBit);
    CloseViewer(&caption);
    ASSERT_EQ(t.Translate(p), 1);
    EXPECT_TRUE(PageText("EN").contains("    Caption = 'Enabled'\n"));

    QString twice = noBit;
    // Gives both components the same name. The text ranges are collected by component name, so a
    // name that occurs twice is refused instead of changing one of them at random.
    twice.replace("object cbMode2:", "object chkOn2:");
    SetPageText(twice);
    CloseViewer(&caption);
    EXPECT_EQ(ExceptionText([&] { t.Translate(p); }), "TLangTranslation: Duplicate name in CollectDfmRanges");

    SetPageText(noBit);
    // Not a hexadecimal key like the one above, so the run ends with an exception.
    p.Form_Key = QStringLiteral("Demo");
    CloseViewer(&caption);
    EXPECT_FALSE(ExceptionText([&] { t.Translate(p); }).isEmpty());
}

namespace LangTranslationTest_impl {

// The source-language page text changed through the module, as the designer's editor saves it.
void SetRussianText(const QString& text)
{
    TStringList list;
    list.SetText(text);
    // Saving writes to the text of the current language, so the module is switched to the source
    // language for this one save. It is switched back before the result is checked, so a failed
    // save does not leave the wrong language behind.
    dmData->SetLangInfo(0, QStringLiteral("Ru"));
    const int saved = dmData->SaveLangFormToDB(&list, 70, 1, 101);
    dmData->SetLangInfo(3, QStringLiteral("En"));
    ASSERT_GE(saved, 0);
}

// Runs Action on the next check tree, remembering its caption and its lines; OK or close.
void OnCheckTree(QString* Caption, QStringList* Lines, bool Ok)
{
    WhenModal<TCheckTreeViewer>([=](TCheckTreeViewer* v) {
        *Caption = v->windowTitle();
        // The lines are copied out before the viewer is closed, while its tree certainly still
        // exists.
        TStringList list;
        ExportTreeToList(v->CheckTree(), &list);
        *Lines = list.ToStringList();
        if (Ok)
            v->btnOK->PushButton()->click();
        else
            v->close();
    });
}

} // namespace LangTranslationTest_impl

TEST_F(LangTranslationRun, LayoutChangesCarriedIntoTheVariant)
{
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    // Without a translation file the reports go to the application's data folder. On Linux this
    // variable moves that folder below the test's own temporary one.
    qputenv("XDG_DATA_HOME", files.path().toUtf8());
    QString russian = PageText("DFM");
    // Makes two differences to the English variant: a changed DataOffset in one component and a
    // DataSize that the variant lacks in the other. They give the count of 2 in the caption of the
    // tree.
    russian.replace("    DataOffset = 10\n", "    DataOffset = 12\n")
        .replace("    DataOffset = 11\n", "    DataOffset = 11\n    DataSize = 1\n");
    SetRussianText(russian);
    const QString variant = PageText("EN");

    TLangParams p = Params({taSynchroDFM});
    // Synchronising compares page texts and needs no translation file. The name is also where the
    // device part comes from, so the reports are now called NFList_.txt and CmpList_.txt.
    p.TransFile.clear();
    p.IDVals = QStringLiteral("101");
    p.Form_Key = QStringLiteral("$0000A101");
    QString caption;
    QStringList tree;
    OnCheckTree(&caption, &tree, true);
    TLangTranslation t;
    EXPECT_EQ(t.Translate(p), 0);
    EXPECT_EQ(caption, "SynchroDFMs - Check Properties you want to correct: 2");
    const QString shown = tree.join(u'\n');
    // For a differing property the source value comes first and the variant's second. One that is
    // missing from the variant is marked with @.
    for (const char* entry :
         {"101", "Title=Settings", "chkOn", "DataOffset: 12 <> 10", "cbMode", "@DataSize: not found"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(entry))) << entry << "\n" << shown.toStdString();
    // Accepting the tree must change the variant in these two places and nowhere else, so the
    // whole text is compared.
    QString expected = variant;
    expected.replace("    DataOffset = 10\n", "    DataOffset = 12\n")
        .replace("    DataOffset = 11\n", "    DataOffset = 11\n    DataSize = 1\n");
    EXPECT_EQ(PageText("EN").trimmed().toStdString(), expected.trimmed().toStdString());
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    EXPECT_TRUE(dataDir.startsWith(files.path()));
    EXPECT_TRUE(QFile::exists(QDir(dataDir).filePath("NFList_.txt")));
    EXPECT_TRUE(QFile::exists(QDir(dataDir).filePath("CmpList_.txt")));

    // The accepted run has made the texts agree. A message now takes the place of the tree, so no
    // viewer helper is queued here.
    EXPECT_EQ(t.Translate(p), 0);
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, "SynchroDFMs");
    EXPECT_EQ(boxes.Requests()[0].Text, "Everything is OK, no any failed properties found!");

    // A component only the source text has is listed, never inserted.
    russian.replace("  object cbMode:",
                    "  object chkNew: TRegCheck\n    LinkID = '$1A2B0009'\n  end\n  object cbMode:");
    SetRussianText(russian);
    const QString before = PageText("EN");
    OnCheckTree(&caption, &tree, false);
    t.Translate(p);
    EXPECT_EQ(caption, "SynchroDFMs - Some components still not found: 1");
    EXPECT_TRUE(tree.join(u'\n').contains("chkNew: not found"));
    // The missing component is only counted and shown. The variant stays as it is, since the run
    // corrects properties and adds no components.
    EXPECT_EQ(t.CompNotFoundCount(), 1);
    EXPECT_EQ(PageText("EN"), before);

    // With captions compared, a translated caption counts as a difference; closing the tree changes nothing.
    QString translated = before;
    translated.replace(QRegularExpression("    Caption = #[#0-9]+\n"), "    Caption = 'Enabled'\n");
    SetPageText(translated);
    // Captions are expected to differ between languages and are compared only when named here. The
    // earlier runs did not list them.
    p.SelectedProps = QStringLiteral("Caption");
    OnCheckTree(&caption, &tree, false);
    t.Translate(p);
    EXPECT_EQ(caption, "SynchroDFMs - Check Properties you want to correct: 1");
    EXPECT_TRUE(tree.join(u'\n').contains("Caption: #1042#1082#1083#1102#1095#1077#1085#1086 <> 'Enabled'"))
        << tree.join(u'\n').toStdString();
    EXPECT_TRUE(PageText("EN").contains("'Enabled'"));
    qputenv("XDG_DATA_HOME", oldData);
}

TEST_F(LangTranslationRun, BitListsAndCaptionLinesInTheTranslatedLines)
{
    // All texts are the same word, so a difference in the result comes only from the kind of line.
    // They are a caption, a bit list with three states, and a label without a link ID.
    Write("Lang_12_57.txt",
          {Tabs("bits|TRegBits|$1A2B0020|T\\B|tn|@C|-1|capB|Режим"), Tabs("-|-|-|-|-|@BL|-1|@BitsBegin"),
           Tabs("bits|TRegBits|$1A2B0020|T\\B|tn|@BL|0|c0|Режим"),
           Tabs("bits|TRegBits|$1A2B0020|T\\B|tn|@BL|1|c1|Режим"),
           Tabs("bits|TRegBits|$1A2B0020|T\\B|tn|@BL|2|c2|Режим"), Tabs("-|-|-|-|-|@BL|-1|@BitsEnd"),
           Tabs("lbl|TLabel|$FFFFFFFF|-|-|@C|-1|capX|Режим")});
    TLangTranslation t;
    t.Translate(Params({taApplyFiles}));
    t.GetTranslatedLines(t.TrLines(), false);
    // The first two states of the bit list are left out and the third is translated. The label at
    // the end gives "-", since its caption is handled only by the captions action below.
    EXPECT_EQ(Texts(t.TrLines()), (QStringList{"Mode", "-", "-", "-", "Mode", "-", "-"}));
    t.Translate(Params({taGetTransCaps}));
    EXPECT_EQ(t.TrLines()->Strings(6), "Mode") << "caption lines with the captions action";
}

TEST_F(LangTranslationRun, PagesWrittenOnlyWhenAskedFor)
{
    Write("Lang_12_57.txt",
          {QStringLiteral("TreeID=1; ID=101"), Page101Items()[1], QStringLiteral("TreeID=1; ID=102"),
           Tabs("pnlConfig|TRegPanel|$1A2B0010|-|-|@C|-1|capCfg|Режим"),
           QStringLiteral("FmCaps File=Caps_12_57.txt")});
    const auto pages = [&](bool thisFormOnly) {
        TLangTranslation t;
        TLangParams p = Params({taBuildTransList, taGetTransLines, taUpdateDFM});
        // With this flag only the page given by ID is written, although the file holds sections
        // for 101 and 102.
        p.ThisFormOnly = thisFormOnly;
        p.ID = 102;
        QString caption;
        CloseViewer(&caption);
        t.Translate(p);
        return Read("CmpList_12_57.txt");
    };
    // The limited run comes first, so the "Enabled" found at the end can only stem from the second
    // run, which also writes page 101.
    EXPECT_EQ(pages(true), (QStringList{"UpdatePart=0", "TreeID=1;ID=102"}));
    EXPECT_EQ(pages(false), (QStringList{"UpdatePart=0", "TreeID=1;ID=101", "TreeID=1;ID=102"}));
    EXPECT_TRUE(PageText("EN").contains("    Caption = 'Enabled'\n"));
}

TEST_F(LangTranslationRun, NumberedTitleKeepsItsTranslatedRange)
{
    ClearWords();
    QStringList items = Page101Items();
    items[1].replace("Включено", "Уставка тока от 0 до 100 с шагом 1");
    Write("Lang_12_57.txt", items);
    {
        TLangTranslation t;
        // Adding the words first stores the title as a numbered entry only. The lookup then
        // returns the source title with # in place of its range and reports the full line as
        // untranslated.
        t.Translate(Params({taAddWordsToDB, taBuildTransList, taGetTransLines, taUpdateDFM}));
        EXPECT_EQ(t.TrLines()->Strings(1), "Уставка тока#");
        EXPECT_TRUE(Read("NFList_12_57.txt").contains("2\tУставка тока от 0 до 100 с шагом 1"))
            << "stored only as a numbered entry";
    }
    TFDConnection con;
    ASSERT_TRUE(InitConnection(&con, db.filePath("LangData.db")));
    // Adds the same title as a plain entry with IsNum = 0, the kind of entry the lookup accepts as
    // a translation.
    con.ExecSQL(QStringLiteral(
        "INSERT INTO tblWords (ID, Ru, IsNum, IsTree, Ua, En) VALUES (100, 'Уставка тока', 0, 0, "
        "'Уставка струму', 'Current setting')"));
    TLangTranslation t;
    t.Translate(Params({taGetTransLines, taUpdateDFM}));
    EXPECT_EQ(t.TrLines()->Strings(1), "Current setting#");
    // The # is replaced by the range when the text is written: the numbers 0, 100 and 1 come from
    // the source title, the words from, to and step from the target language.
    EXPECT_TRUE(PageText("EN").contains("    Caption = 'Current setting from 0 to 100 step 1'\n"))
        << PageText("EN").toStdString();
}
