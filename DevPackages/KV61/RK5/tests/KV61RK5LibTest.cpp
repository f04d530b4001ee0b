// The model library: the RK5 display character table both ways, the look-alike step, settings of the
// forms database and translation of captions.

#include "RK5Fixture.h"

#include "uKV61_LibRK5.h"

#include "Classes.h"
#include "uLibObjects.h"

#include <QFile>

namespace {

class KV61RK5Lib : public RK5Program
{
protected:
    void TearDown() override
    {
        DestroyKV61_LibRK5();
        RK5Program::TearDown();
    }
    void StartLib(const QString& Lang = QStringLiteral("Ru"))
    {
        StartProgram(Lang);
        CreateKV61_LibRK5();
        ASSERT_NE(KV61_LibRK5, nullptr);
    }
    static QByteArray Hex(const TBytes& Bytes) { return Bytes.toHex(' ').toUpper(); }
};

// A component with a property the stored rows set.
class TOwnerForm : public TComponent
{
    Q_OBJECT
    Q_PROPERTY(QString Caption MEMBER Caption)
    Q_PROPERTY(int Tag MEMBER Tag)
public:
    QString Caption;
    int Tag = 0;
};

} // namespace

TEST_F(KV61RK5Lib, DisplayCodesDecodeByTheModelsOwnTable)
{
    StartLib();
    ASSERT_TRUE(KV61_LibRK5->HasDictionaries());
    const struct
    {
        const char* Hex;
        const char16_t* Text;
    } cases[] = {{"A041F2", u"БA1/2"}, {"35", u"5"}, {"D9", u"?"}, {"F4", u"?"}, {"FF", u"?"},
                 {"80", u"Ђ"},        {"D5", u"Х"}, {"E7E8", u"''"}, {"4B56", u"KV"}};
    for (const auto& c : cases) {
        const TBytes data = QByteArray::fromHex(c.Hex);
        EXPECT_EQ(KV61_LibRK5->DecodeArray(data, int(data.size())), QString::fromUtf16(c.Text)) << c.Hex;
    }
    // Blanks stay: the register map trims.
    EXPECT_EQ(KV61_LibRK5->DecodeArray(QByteArray::fromHex("A02020"), 3), QStringLiteral("Б  "));
    // The shared table of the other relays shows arrows and dashes at those codes, and keeps doing so.
    EXPECT_EQ(DecodeSymbols(QByteArray::fromHex("D9F4"), 2), QStringLiteral("^-"));
}

TEST_F(KV61RK5Lib, TheReverseTableHoldsEachTextOnceAtItsLowestCode)
{
    StartLib();
    const TStrByteDictionary& rev = KV61_LibRK5->PRusDictRev();
    EXPECT_EQ(rev.size(), 71);
    EXPECT_EQ(KV61_LibRK5->PRusDict().size(), 96);
    const struct
    {
        const char16_t* Text;
        int Code;
    } cases[] = {{u"'", 0xE7}, {u"?", 0xFF}, {u"7", 0xD4}, {u".", 0xD0}, {u"П", 0xA8}, {u"f", 0xCE}, {u"1/4", 0xF0}};
    for (const auto& c : cases)
        EXPECT_EQ(rev.value(QString::fromUtf16(c.Text), 0), c.Code) << QString::fromUtf16(c.Text).toStdString();
}

TEST_F(KV61RK5Lib, TextsBecomeDisplayCodesThroughTheLookAlikes)
{
    StartLib();
    const struct
    {
        const char16_t* Text;
        int Count;
        const char* Hex;
    } cases[] = {{u"Сеть", 4, "43 65 BF C4"},
                 {u"Ячейка", 6, "B1 C0 65 B9 BA 61"},
                 {u"Ф-17", 4, "AA 2D 31 D4"},
                 {u"Б-3", 6, "A0 2D 33 20 20 20"}, // beyond the text: blanks
                 {u"Б-3", 2, "A0 2D"},
                 {u"", 0, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(Hex(KV61_LibRK5->IncodeArray(QString::fromUtf16(c.Text), c.Count)), QByteArray(c.Hex))
            << QString::fromUtf16(c.Text).toStdString();
    EXPECT_EQ(TKV61_LibRK5::Preprocess_StringFromRusToPseudoRus(QStringLiteral("ЬАР")), QStringLiteral("ьAP"));
    EXPECT_EQ(TKV61_LibRK5::Preprocess_StringFromRusToPseudoRus(QStringLiteral("Сеть Ф")), QStringLiteral("Ceть Ф"));
}

TEST_F(KV61RK5Lib, WindowsTextBecomesDisplayCodesInPlace)
{
    const struct
    {
        const char* From;
        const char* To;
    } cases[] = {{"D1E5F2FC", "43 65 BF C4"}, {"A8", "A2"}, {"B8", "B5"}, {"B9", "CC"}, {"AA", "45"}, {"B2", "49"},
                 {"AF", "69"},               {"DC", "C4"}, {"7B7C7D7E", "5B D1 5D E9"}, {"41", "41"}};
    for (const auto& c : cases) {
        QByteArray data = QByteArray::fromHex(c.From);
        EncodeSymbols(data, int(data.size()));
        EXPECT_EQ(Hex(data), QByteArray(c.To)) << c.From;
    }
}

TEST_F(KV61RK5Lib, SettingsAndTranslationsOfTheFormsDatabase)
{
    // Rows of a section: component in Key, property in SubKey, conversion in Comments.
    Run(ProgFile("KV610Forms.db"), "INSERT INTO Storage (Section, Key, SubKey, Value, Comments) VALUES "
                                   "('Props', 'Self', 'Caption', 'Окно', 's'), ('Props', 'Self', 'Tag', '42', 'i');");
    StartLib(QStringLiteral("En"));
    EXPECT_TRUE(TKV61_LibRK5::DBConnected());
    EXPECT_GT(KV61_LibRK5->ReadString("KV610Forms", "Version", "d").toInt(), 0);
    // A missing key is empty whatever the default (the family library gives the default).
    EXPECT_EQ(KV61_LibRK5->ReadString("S", "K", "d"), "");
    EXPECT_EQ(KV61_LibRK5->GetLangPropValue("Tag", "x"), "x");
    EXPECT_EQ(KV61_LibRK5->GetLangPropValue("Caption", "Ток"), "Current");
    EXPECT_EQ(KV61_LibRK5->GetLangPropValue("-", "Ток"), "Current");

    TOwnerForm form;
    KV61_LibRK5->InitPropValues(&form, "Props", "Key", "SubKey", "Value", "Comments");
    EXPECT_EQ(form.Caption, "Окно");
    EXPECT_EQ(form.Tag, 42);
    TOwnerForm untouched;
    KV61_LibRK5->InitPropValues(&untouched, "NoSuchSection", "Key", "SubKey", "Value", "Comments");
    EXPECT_EQ(untouched.Caption, "");
    EXPECT_EQ(untouched.Tag, 0);
}

TEST_F(KV61RK5Lib, WithoutTheFormsDatabaseThereAreNoTables)
{
    ASSERT_TRUE(QFile::remove(ProgFile("KV610Forms.db")));
    StartLib();
    EXPECT_FALSE(TKV61_LibRK5::DBConnected());
    EXPECT_FALSE(KV61_LibRK5->HasDictionaries());
    EXPECT_TRUE(KV61_LibRK5->PRusDictRev().isEmpty());
    EXPECT_EQ(KV61_LibRK5->ReadString("KV610Forms", "Version", "d"), "");
    DestroyKV61_LibRK5();
    EXPECT_EQ(KV61_LibRK5, nullptr);
    EXPECT_FALSE(TKV61_LibRK5::DBConnected());
}

#include "KV61RK5LibTest.moc"
