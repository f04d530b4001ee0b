/*
 * Checks TProgSettings against a writable copy of a settings database: stored variables, window
 * geometry, fonts, component properties, the offered languages and the creation of tables. The
 * fixture opens the connection first and then hands it to the settings object that the tests
 * share. Many tests write a value through one method and read it back through another, or count
 * rows with direct SQL to see what was really stored. ProgLanguage is a global that the language
 * test changes; the base fixture saves it and restores it after each test. The last test uses an
 * in-memory database of its own, without the fixture.
 */
#include "Exception.h"
#include "Forms.h"
#include "Graphics.h"
#include "ProgSettingsDb.h"
#include "TDataSet.h"
#include "TField.h"
#include "uProgSettings.h"

#include <QCoreApplication>
#include <memory>

namespace {

const QString Dev = QStringLiteral("Dev");
const QString Form = QStringLiteral("Form");
// Marks a variable that has no integer, and a position argument for which no default is given.
constexpr int NoNumber = TVariable::NoNumber;

class ProgSettingsTest : public ProgSettingsDb
{
protected:
    // The base step must run first, since it creates and opens the connection that is handed over
    // here.
    void SetUp() override
    {
        ProgSettingsDb::SetUp();
        settings.SetDBConnection(con);
    }

    // Counts rows with direct SQL, so a duplicate that the settings methods would not show is
    // still seen.
    qint64 Rows(const QString& name)
    {
        return Scalar(QStringLiteral(
                          "SELECT Count(*) FROM Variables WHERE DevName = ? AND FormName = ? AND Name = ?"),
                      {Dev, Form, name})
            .toLongLong();
    }

    TProgSettings settings;
};

TEST_F(ProgSettingsTest, VariablesKeepOneRowPerTripleAndReadTheirDefaults)
{
    // The first save stores an integer and the second a text under the same three names. They must
    // share one row, and saving the text must leave the integer 42 in place.
    settings.VariableSave(Dev, Form, QStringLiteral("V"), 42);
    settings.VariableSave(Dev, Form, QStringLiteral("V"), QStringLiteral("text"));
    EXPECT_EQ(Rows(QStringLiteral("V")), 1);
    TVariable v = settings.VariableRead(Dev, Form, QStringLiteral("V"), 7, QStringLiteral("def"));
    EXPECT_EQ(v.Str, QStringLiteral("text"));
    EXPECT_EQ(v.Number, 42);

    // A row without an integer reads "no integer", not the default one.
    v = settings.VariableRead(Dev, Form, QStringLiteral("TextOnly"), 7, QStringLiteral("def"));
    EXPECT_EQ(v.Str, QStringLiteral("abc"));
    EXPECT_EQ(v.Number, NoNumber);

    v = settings.VariableRead(Dev, Form, QStringLiteral("Missing"), 7, QStringLiteral("def"));
    EXPECT_EQ(v.Str, QStringLiteral("def"));
    EXPECT_EQ(v.Number, 7);
    // Names compare exactly.
    EXPECT_FALSE(settings.VariableExists(Dev, Form, QStringLiteral("textonly")));

    // "Both" is already stored and must be updated in its single row; "Fresh" is not and must be
    // inserted. VariableWrite sets text and integer together.
    settings.VariableWrite(Dev, Form, QStringLiteral("Both"), TVariable{QStringLiteral("new"), -5});
    settings.VariableWrite(Dev, Form, QStringLiteral("Fresh"), TVariable{QStringLiteral("f"), 3});
    EXPECT_EQ(Rows(QStringLiteral("Both")), 1);
    v = settings.VariableRead(Dev, Form, QStringLiteral("Both"), 0, QString());
    EXPECT_EQ(v.Str, QStringLiteral("new"));
    EXPECT_EQ(v.Number, -5);
    v = settings.VariableRead(Dev, Form, QStringLiteral("Fresh"), 0, QString());
    EXPECT_EQ(v.Str, QStringLiteral("f"));
    EXPECT_EQ(v.Number, 3);
}

TEST_F(ProgSettingsTest, ClosedOrMissingConnectionGivesDefaultsAndStoresNothing)
{
    // On a closed connection a save does nothing and raises nothing, and a read returns the
    // caller's defaults. After the connection is reopened the test looks for "V" again, which
    // shows that the save was not kept back and done later.
    con->Close();
    settings.VariableSave(Dev, Form, QStringLiteral("V"), 1);
    TVariable v = settings.VariableRead(Dev, Form, QStringLiteral("TextOnly"), 7, QStringLiteral("def"));
    EXPECT_EQ(v.Str, QStringLiteral("def"));
    EXPECT_EQ(v.Number, 7);
    EXPECT_TRUE(settings.GetAllowLangList().empty());

    // Without a connection a single read still gives its default, but listing raises an exception.
    TProgSettings unassigned;
    v = unassigned.VariableRead(Dev, Form, QStringLiteral("TextOnly"), 7, QString());
    EXPECT_EQ(v.Number, 7);
    EXPECT_THROW(unassigned.ReadListByFormName(Dev, Form), Exception);
    con->Open();
    EXPECT_FALSE(settings.VariableExists(Dev, Form, QStringLiteral("V")));
}

TEST_F(ProgSettingsTest, ListsAndDeletesByFormAndByName)
{
    // The database copy holds two variables under this form, "TextOnly" and "Both".
    const std::vector<TNamedVar> list = settings.ReadListByFormName(Dev, Form);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Name, QStringLiteral("TextOnly"));
    EXPECT_EQ(list[0].Value.Number, 0); // NULL lists as 0
    EXPECT_EQ(list[1].Value.Str, QStringLiteral("two"));
    EXPECT_EQ(list[1].Value.Number, 2);
    ASSERT_EQ(settings.ReadListByName(Dev, Form, QStringLiteral("Both")).size(), 1u);

    // Deleting by name takes away one variable, deleting by form takes the remaining one, and the
    // variable under the form "Other" must survive both.
    settings.DelVarByName(Dev, Form, QStringLiteral("Both"));
    EXPECT_EQ(settings.ReadListByFormName(Dev, Form).size(), 1u);
    settings.DelVarByFormName(Dev, Form);
    EXPECT_TRUE(settings.ReadListByFormName(Dev, Form).empty());
    EXPECT_EQ(settings.ReadListByFormName(Dev, QStringLiteral("Other")).size(), 1u);
}

TEST_F(ProgSettingsTest, MaximizedWindowKeepsItsLastNormalSize)
{
    const QString name = QStringLiteral("frmGeom");
    {
        // The inner block destroys this form before another one with the same name reads the
        // stored values.
        TForm form;
        form.SetName(name);
        form.resize(300, 200);
        form.move(40, 50);
        // Size and position are stored while the window is still normal; these are the numbers
        // that must outlast the maximized state.
        settings.WinSizeSave(Dev, &form);
        settings.WinPositionSave(Dev, &form);
        form.show();
        form.setWindowState(Qt::WindowMaximized);
        // Lets Qt handle the pending window events, so that the form really has its maximized size
        // before it is saved again.
        QCoreApplication::processEvents();
        EXPECT_NE(form.size(), QSize(300, 200)); // the screen's size now
        // Saving a maximized window must record the state but leave the stored 300 x 200 alone;
        // otherwise a restored window would have the screen's size as its normal size.
        settings.WinSizeSave(Dev, &form);
    }
    EXPECT_EQ(settings.VariableRead(Dev, name, QStringLiteral("Width"), 0, QString()).Number, 300);
    EXPECT_EQ(settings.VariableRead(Dev, name, QStringLiteral("Height"), 0, QString()).Number, 200);
    // The maximized state is stored as the number 2.
    EXPECT_EQ(settings.VariableRead(Dev, name, QStringLiteral("WindowState"), 0, QString()).Number, 2);

    TForm restored;
    restored.SetName(name);
    settings.WinSizeRead(Dev, &restored);
    settings.WinPositionRead(Dev, &restored);
    EXPECT_EQ(restored.size(), QSize(300, 200));
    EXPECT_TRUE(restored.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(restored.pos(), QPoint(40, 50));

    // Nothing stored: the window keeps its own geometry, or takes the given default position.
    TForm fresh;
    fresh.SetName(QStringLiteral("frmFresh"));
    fresh.resize(123, 45);
    fresh.move(7, 8);
    settings.WinSizeRead(Dev, &fresh);
    // A default is given for the left edge, 11, but not for the top, so the window moves from (7,
    // 8) to (11, 8).
    settings.WinPositionRead(Dev, &fresh, 11, NoNumber);
    EXPECT_EQ(fresh.size(), QSize(123, 45));
    EXPECT_EQ(fresh.windowState(), Qt::WindowNoState);
    EXPECT_EQ(fresh.pos(), QPoint(11, 8));
}

TEST_F(ProgSettingsTest, FontRoundTripsNameColourSizeAndStyleBits)
{
    TFont font;
    font.SetName(QStringLiteral("Courier New"));
    font.SetColor(0x0000FF); // clRed
    font.SetCharset(204);
    font.SetSize(12);
    font.SetStyle(TFontStyles(fsBold | fsStrikeOut));
    settings.FontSave(Dev, QStringLiteral("frmFont"), &font);
    // The style set is stored as one integer: the two styles together make 9, binary 1001.
    EXPECT_EQ(
        settings.VariableRead(Dev, QStringLiteral("frmFont"), QStringLiteral("FontStyle"), 0, {}).Number, 9);
    EXPECT_EQ(
        settings.VariableRead(Dev, QStringLiteral("frmFont"), QStringLiteral("FontColor"), 0, {}).Number,
        0x0000FF);

    // A new font object is used, so the values compared below must have come from the database.
    TFont read;
    settings.FontRead(Dev, QStringLiteral("frmFont"), &read);
    EXPECT_EQ(read.Name(), QStringLiteral("Courier New"));
    EXPECT_EQ(read.Color(), 0x0000FF);
    EXPECT_EQ(read.Charset(), 204);
    EXPECT_EQ(read.Size(), 12);
    EXPECT_EQ(read.Style(), TFontStyles(fsBold | fsStrikeOut));
}

TEST_F(ProgSettingsTest, SetCompPropSetsOnlyNumbers)
{
    TForm form;
    form.SetCaption(QStringLiteral("keep"));
    // A number is applied to the property; a text is ignored, so the caption stays "keep"; an
    // unknown property name is passed over without an exception.
    TProgSettings::SetCompProp(&form, QStringLiteral("Width"), 250);
    TProgSettings::SetCompProp(&form, QStringLiteral("Caption"), QStringLiteral("changed"));
    TProgSettings::SetCompProp(&form, QStringLiteral("NoSuchProp"), 1);
    EXPECT_EQ(form.width(), 250);
    EXPECT_EQ(form.Caption(), QStringLiteral("keep"));
}

TEST_F(ProgSettingsTest, OfferedLanguages)
{
    // The order of the list matters here, as entries are checked by position.
    const std::vector<TLangInfo> langs = settings.GetAllowLangList();
    ASSERT_EQ(langs.size(), 4u);
    EXPECT_EQ(langs[0].Ident, QStringLiteral("Ru"));
    EXPECT_EQ(langs[1].Caption, QStringLiteral("English"));
    EXPECT_EQ(langs[3].Ident, QStringLiteral("Deu"));

    EXPECT_EQ(settings.GetLangNameByIdent(QStringLiteral("Ua")), QStringLiteral("Українська"));
    // An unknown ident, one in another letter case and an empty one give an empty name and no
    // error.
    EXPECT_EQ(settings.GetLangNameByIdent(QStringLiteral("Xx")), QString());
    EXPECT_EQ(settings.GetLangNameByIdent(QStringLiteral("en")), QString());
    EXPECT_EQ(settings.GetLangNameByIdent(QString()), QString());
}

// The stored choice names a column in every language lookup: only an offered, plain ident is taken.
TEST_F(ProgSettingsTest, LoadUseLangTakesOnlyAnOfferedLanguage)
{
    struct Case
    {
        const char* stored;
        const char* ident;
        const char* caption;
    };
    // The pairs show which stored texts are taken: "En" and "Ua" are idents on offer, whereas the
    // caption "English", an ident followed by more text, an unknown ident, an empty text and a
    // stray quote leave Russian in use.
    const Case cases[] = {
        {"En", "En", "English"},       {"Ua", "Ua", "Українська"},    {"English", "Ru", "Русский"},
        {"Ru; DROP", "Ru", "Русский"}, {"Xx", "Ru", "Русский"},       {"", "Ru", "Русский"},
        {"\"En", "Ru", "Русский"},     {"Deutsch", "Deu", "Deutsch"},
    };
    for (const Case& c : cases) {
        // Every case starts from Russian, so a choice left by the case before cannot pass for the
        // result of this one.
        ProgLanguage = {QStringLiteral("Ru"), QStringLiteral("Русский")};
        settings.VariableSave(QStringLiteral("-"), QStringLiteral("Lang"), QStringLiteral("Language"),
                              QString::fromUtf8(c.stored));
        settings.LoadUseLang();
        EXPECT_EQ(ProgLanguage.Ident, QString::fromUtf8(c.ident)) << c.stored;
        EXPECT_EQ(ProgLanguage.Caption, QString::fromUtf8(c.caption)) << c.stored;
    }

    // A round trip: English is saved, the global is changed to Russian, and loading must bring
    // English back.
    ProgLanguage = {QStringLiteral("En"), QStringLiteral("English")};
    settings.SaveUseLang();
    ProgLanguage = {QStringLiteral("Ru"), QStringLiteral("Русский")};
    settings.LoadUseLang();
    EXPECT_EQ(ProgLanguage.Ident, QStringLiteral("En"));
}

TEST(ProgSettingsStructure, CreatesTheThreeTablesAsDeclared)
{
    auto* con = new TFDConnection();
    con->Params().Add(QStringLiteral("Database=:memory:"));
    con->Open();
    // Becomes null when the connection is destroyed, which is how the end of the test sees who
    // freed it.
    QPointer<TFDConnection> watch(con);
    {
        TProgSettings settings;
        settings.SetDBConnection(con);
        settings.DBStructurCreate();

        // One expected line of SQLite's column listing.
        struct Column
        {
            const char* table;
            const char* name;
            const char* type;
            int notNull;
            const char* dflt; // nullptr: none
            int pk;
        };
        // The rows must stay grouped by table and in the order of declaration, because the loop
        // below walks the listing in step with them.
        const Column expected[] = {
            {"AllowLang", "Lang_Id", "INTEGER", 0, nullptr, 1},
            {"AllowLang", "Caption", "STRING (100)", 1, nullptr, 0},
            {"Language", "Lang_Id", "INTEGER", 1, "0", 0},
            {"Language", "DevName", "STRING (50)", 0, nullptr, 0},
            {"Language", "FormName", "STRING (30)", 1, nullptr, 0},
            {"Language", "ElementName", "STRING (30)", 1, nullptr, 0},
            {"Language", "Name", "STRING (30)", 1, nullptr, 0},
            {"Language", "Type", "STRING (15)", 1, nullptr, 0},
            {"Language", "Description", "STRING (100)", 0, nullptr, 0},
            {"Language", "Value", "STRING (100)", 1, nullptr, 0},
            {"Variables", "DevName", "STRING (50)", 1, nullptr, 0},
            {"Variables", "FormName", "STRING (50)", 1, nullptr, 0},
            {"Variables", "Name", "STRING (50)", 1, nullptr, 0},
            {"Variables", "SValue", "STRING (150)", 0, nullptr, 0},
            {"Variables", "IValue", "INTEGER", 0, nullptr, 0},
        };
        QString table;
        std::unique_ptr<TDataSet> info;
        for (const Column& c : expected) {
            // A change of table name starts a new query at its first row; the same name moves on
            // by one row. So "Lang_Id" of AllowLang runs the query, "Caption" steps forward, and
            // the next "Lang_Id" queries Language.
            if (table != QLatin1String(c.table)) {
                table = QLatin1String(c.table);
                con->ExecSQL(QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk "
                                            "FROM pragma_table_info(?) ORDER BY cid"),
                             {table}, info);
                info->First();
            } else {
                info->Next();
            }
            // Stops the test when the table has fewer columns than expected, before fields of a
            // missing row are read.
            ASSERT_FALSE(info->Eof()) << c.table << "." << c.name;
            EXPECT_EQ(info->Fields(0)->AsString(), QLatin1String(c.name));
            EXPECT_EQ(info->Fields(1)->AsString(), QLatin1String(c.type)) << c.name;
            EXPECT_EQ(info->Fields(2)->AsInteger(), c.notNull) << c.name;
            EXPECT_EQ(info->Fields(3)->IsNull(), c.dflt == nullptr) << c.name;
            if (c.dflt) {
                EXPECT_EQ(info->Fields(3)->AsString(), QLatin1String(c.dflt)) << c.name;
            }
            EXPECT_EQ(info->Fields(4)->AsInteger(), c.pk) << c.name;
        }
        // The column listing does not report AUTOINCREMENT or foreign keys, so these are looked
        // for in the CREATE text that SQLite keeps.
        EXPECT_EQ(con->ExecSQLScalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'AllowLang'"))
                      .toString()
                      .contains(QStringLiteral("AUTOINCREMENT")),
                  true);
        EXPECT_TRUE(
            con->ExecSQLScalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'Language'"))
                .toString()
                .contains(QStringLiteral("REFERENCES AllowLang (Lang_Id)")));
        // The result set is released before the settings object, and with it the connection, goes
        // away.
        info.reset();
    }
    // The settings object frees the connection it was given.
    EXPECT_TRUE(watch.isNull());
}

} // namespace
