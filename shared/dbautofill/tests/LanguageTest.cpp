#include "Exception.h"
#include "Forms.h"
#include "ProgSettingsDb.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TStrings.h"
#include "uLanguage.h"

namespace {

const TLangInfo En{QStringLiteral("En"), QStringLiteral("English")};

// The form "frmTest" of the fixture: a combo box that already holds items and two labels.
class LanguageTest : public ProgSettingsDb
{
protected:
    void SetUp() override
    {
        ProgSettingsDb::SetUp();
        form = std::make_unique<TForm>();
        form->SetName(QStringLiteral("frmTest"));
        form->SetCaption(QStringLiteral("keep"));
        cbb = new TComboBox(form.get());
        cbb->SetName(QStringLiteral("cbb"));
        cbb->SetParent(form.get());
        cbb->Items()->SetText(QStringLiteral("old1\nold2\nold3\nold4"));
        lbl = Label(QStringLiteral("lbl"));
        lblNull = Label(QStringLiteral("lblNull"));
        lang.SetDBConnection(con);
    }

    void TearDown() override
    {
        form.reset();
        ProgSettingsDb::TearDown();
    }

    TLabel* Label(const QString& name)
    {
        auto* l = new TLabel(form.get());
        l->SetName(name);
        l->SetParent(form.get());
        l->SetCaption(QStringLiteral("keep"));
        return l;
    }

    std::unique_ptr<TForm> form;
    TComboBox* cbb = nullptr;
    TLabel* lbl = nullptr;
    TLabel* lblNull = nullptr;
    TLang lang;
};

TEST_F(LanguageTest, FormLoaderAppliesTheRowsOfItsSection)
{
    TLang::LangLoadFormCaptions(QString(), QStringLiteral("frmTest"), form.get(), En, con, true);
    EXPECT_EQ(form->Caption(), QStringLiteral("Window"));
    EXPECT_EQ(cbb->Items()->ToStringList(), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(cbb->width(), 120);
    // "String" is not "string", an unknown property and an element the form does not own are skipped,
    // a NULL section is not the empty one and form names compare with their letter case.
    EXPECT_EQ(lbl->Caption(), QStringLiteral("keep"));
    EXPECT_EQ(lblNull->Caption(), QStringLiteral("keep"));

    // Without the section every row of the form counts.
    TLang::LangLoadFormCaptions(QString(), QStringLiteral("frmTest"), form.get(), En, con, false);
    EXPECT_EQ(lblNull->Caption(), QStringLiteral("Null section"));
}

TEST_F(LanguageTest, InstanceLoadersUseTheCurrentLanguageAndTheFormsNames)
{
    ProgLanguage = {QStringLiteral("Ua"), QStringLiteral("Українська")};
    lang.LangLoadFormCaptions(QString(), form.get());
    EXPECT_EQ(form->Caption(), QStringLiteral("Вікно"));
    EXPECT_EQ(cbb->Items()->ToStringList(), (QStringList{"а", "б", "в"}));

    lang.LangLoadElementCaptions(QStringLiteral("frmTest"), lblNull);
    EXPECT_EQ(lblNull->Caption(), QStringLiteral("Пусто"));

    lang.LangLoadFormClassCaptions(form.get()); // rows of the class name "TForm"
    EXPECT_EQ(form->Caption(), QStringLiteral("Клас"));

    TLang unbound;
    unbound.LangLoadFormCaptions(form.get());
    EXPECT_EQ(form->Caption(), QStringLiteral("Клас"));
}

// An ident that is no plain column name, or a language the table has no column for, fails instead of
// reaching the SQL text or showing the ident itself as every caption.
TEST_F(LanguageTest, LoadersRefuseALanguageWithoutAColumn)
{
    for (const QString& ident : {QStringLiteral("De"), QStringLiteral("Ru; DROP"), QStringLiteral("R\"u")}) {
        const TLangInfo bad{ident, QString()};
        EXPECT_THROW(
            TLang::LangLoadFormCaptions(QString(), QStringLiteral("frmTest"), form.get(), bad, con, true),
            Exception)
            << ident.toStdString();
        EXPECT_EQ(form->Caption(), QStringLiteral("keep"));
    }
    EXPECT_EQ(TLang::getLangValue(con, 1, QStringLiteral("Ru")), QStringLiteral("Один"));
    EXPECT_EQ(TLang::getLangValue(con, 1, QStringLiteral("En")), QStringLiteral("One"));
    EXPECT_EQ(TLang::getLangValue(con, 99, QStringLiteral("En")), QStringLiteral("-"));
    EXPECT_THROW(TLang::getLangValue(con, 1, QStringLiteral("De")), Exception);
    EXPECT_THROW(TLang::getLangValue(con, 1, QStringLiteral("1 OR 1")), Exception);
}

TEST_F(LanguageTest, ReadStrFindsExactlyOneText)
{
    struct Case
    {
        const char* dev;
        const char* form;
        const char* element;
        bool useDevName;
        const char* expected;
    };
    const Case cases[] = {
        {"MainProg", "frmMain", "lbl", true, "Main"},
        {"KVGlobal", "frmMain", "lbl", true, "Global"},
        {"", "frmMain", "lbl", true, "dflt"},          // two sections hold it
        {"MainProg", "frmMain", "lbl", false, "dflt"}, // likewise
        {"MainProg", "frm'Quote", "lbl", true, "Quote"},
        {"MainProg", "frmMain", "lblNoEn", true, "dflt"}, // no English text
        {"MainProg", "frmMain", "missing", true, "dflt"},
        {"Other", "frmMain", "lbl", true, "dflt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TLang::LangReadStr(QString::fromUtf8(c.dev), QString::fromUtf8(c.form),
                                     QString::fromUtf8(c.element), QStringLiteral("Caption"), En, con,
                                     c.useDevName, QStringLiteral("dflt")),
                  QString::fromUtf8(c.expected))
            << c.dev << " " << c.form << " " << c.element;

    const TLangInfo unknown{QStringLiteral("De"), QString()};
    EXPECT_EQ(TLang::LangReadStr(QStringLiteral("MainProg"), QStringLiteral("frmMain"), QStringLiteral("lbl"),
                                 QStringLiteral("Caption"), unknown, con, true, QStringLiteral("dflt")),
              QStringLiteral("dflt"));

    ProgLanguage = En;
    EXPECT_EQ(lang.LangReadStr(QStringLiteral("frm'Quote"), QStringLiteral("lbl"), QStringLiteral("Caption")),
              QStringLiteral("Quote"));
    EXPECT_EQ(
        lang.LangReadStr(QStringLiteral("frmMain"), QStringLiteral("nothing"), QStringLiteral("Caption")),
        QStringLiteral("Error"));
    TLang unbound;
    EXPECT_EQ(
        unbound.LangReadStr(QStringLiteral("frmMain"), QStringLiteral("nothing"), QStringLiteral("Caption")),
        QString());
}

TEST_F(LanguageTest, ListValuesReplaceTheWholeList)
{
    auto* memo = new TMemo(form.get());
    memo->SetParent(form.get());
    memo->Lines()->SetText(QStringLiteral("x\ny"));
    TLang::SetElementProp(memo, QStringLiteral("Lines"), QStringLiteral("list"),
                          QStringLiteral("one|two|three"));
    EXPECT_EQ(memo->Lines()->ToStringList(), (QStringList{"one", "two", "three"}));

    TLang::SetElementProp(memo, QStringLiteral("Lines"), QStringLiteral("list"), QString());
    EXPECT_EQ(memo->Lines()->Count(), 0);
    // A "list" row for a property that holds no list is a description error.
    EXPECT_THROW(
        TLang::SetElementProp(lbl, QStringLiteral("Caption"), QStringLiteral("list"), QStringLiteral("a|b")),
        Exception);
}

} // namespace
