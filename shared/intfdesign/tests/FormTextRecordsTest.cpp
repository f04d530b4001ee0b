/*
 * Checks the small building blocks of the form-text tools: transliteration, the keyed dictionary
 * of string lists, the export of component records, and the conversion between plain text and
 * form-text literals. The dictionary test is one long sequence on a single object, so its steps
 * build on each other and cannot be reordered. The literal tests go both ways, single strings
 * through Str2Uni and Uni2Str, whole lists through SaveToUni and LoadFromUni.
 */
#include "uDFMCompTypes.h"
#include "uDFMTreeBuilder.h"
#include "uRusToEng.h"
#include "uStringListDic.h"

#include "TStrings.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(FormTextTranslit, RusToEngCases)
{
    using IntfDesign::RusToEng;
    // One capital can become several, so "Щ" gives SHCH even before small letters. The hard sign
    // turns into a no-break space and the capital soft sign into U+2018; Latin letters, digits and
    // punctuation pass through.
    const struct
    {
        QString in, out;
    } cases[] = {
        {QStringLiteral("Щука"), QStringLiteral("SHCHuka")},
        {QStringLiteral("ёж"), QStringLiteral("yozh")},
        {QStringLiteral("Съезд"), QStringLiteral("S") + QChar(0x00A0) + QStringLiteral("ezd")},
        {QStringLiteral("Ь"), QString(QChar(0x2018))},
        {QStringLiteral("Мыло-2 ok!"), QStringLiteral("Mylo-2 ok!")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RusToEng(c.in), c.out) << c.in.toStdString();
    // A Latin letter has no record; null is the normal answer for it, so callers have to check.
    EXPECT_EQ(IntfDesign::GetTransRec(u'x'), nullptr);
}

TEST(FormTextDic, ExceptionsAndLists)
{
    IntfDesign::TStringListDic dic(true);
    // The part after the equals sign is the exception. "None" has no semicolon and is not taken,
    // which leaves one entry.
    dic.AddExceptions(QStringLiteral("x=Own;Comp\ny=None"));
    EXPECT_EQ(dic.ExceptList().Count(), 1);
    EXPECT_TRUE(dic.IsExcepted(QStringLiteral("Own;Comp")));

    TStringList ini;
    ini.SetText(QStringLiteral("[S]\na=1"));
    // Section and key name are joined to "S;a"; the value 1 plays no part.
    dic.AddExceptionsFromIniList(ini);
    EXPECT_EQ(dic.ExceptList().Count(), 1); // cleared first
    EXPECT_TRUE(dic.IsExcepted(QStringLiteral("S;a")));

    TStringList value;
    value.SetText(QStringLiteral("'q'\nplain"));
    // A new key returns -1; the repeated call returns 0, the place where the key already stands.
    // Being excepted does not stop this call from storing it.
    EXPECT_EQ(dic.AddNewList(QStringLiteral("S;a"), &value, false), -1);
    EXPECT_EQ(dic.AddNewList(QStringLiteral("S;a"), &value, false), 0);
    EXPECT_EQ(dic.AddOrFindList(QStringLiteral("S;a"), true), nullptr); // excepted, although stored

    // Creates an empty list under the key; the next call must return the same pointer, not a
    // second list.
    TStrings* b = dic.AddOrFindList(QStringLiteral("B;b"), true);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(dic.AddOrFindList(QStringLiteral("B;b"), false), b);
    auto* stored = dynamic_cast<TStrings*>(dic.Objects(dic.IndexOf(QStringLiteral("S;a"))));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Get(0), QStringLiteral("q")); // dequoted copy

    // The result -1 means not found, and nothing is added. The key would sort to place 0, so
    // returning an insertion place would look like a hit.
    EXPECT_EQ(dic.ReplaceList(QStringLiteral("A;a"), &value), -1); // would go first
    EXPECT_EQ(dic.Count(), 2);
    EXPECT_EQ(dic.ReplaceList(QStringLiteral("B;b"), &value), 0);
    // The list is refilled in place: the pointer fetched earlier still works and sees the two new
    // lines.
    EXPECT_EQ(b->Count(), 2);

    IntfDesign::TStringListDic notOwning(false);
    // A dictionary that does not own its lists creates none.
    EXPECT_EQ(notOwning.AddOrFindList(QStringLiteral("k"), true), nullptr);

    QString owner, comp;
    IntfDesign::TStringListDic::SplitKeyWithChar(QStringLiteral(" a ; b "), owner, comp, u';');
    EXPECT_EQ(owner, QStringLiteral("a"));
    EXPECT_EQ(comp, QStringLiteral("b"));
    // With no separator the whole trimmed text is the owner, and the "b" left in comp by the
    // previous call is emptied.
    IntfDesign::TStringListDic::SplitCompoundKey(QStringLiteral(" solo "), owner, comp);
    EXPECT_EQ(owner, QStringLiteral("solo"));
    EXPECT_TRUE(comp.isEmpty());
}

TEST(FormTextDic, CompRecordsExport)
{
    IntfDesign::TDBInfo info;
    info.IDRec.TreeID = 1;
    info.IDRec.FormID = 101;
    info.FormKey = QStringLiteral("$0000A101");
    info.Alias = QStringLiteral("Settings");
    TStringList list;
    info.ExportInfo(list);
    EXPECT_EQ(list.ToStringList(),
              (QStringList{QStringLiteral("TreeID=1"), QStringLiteral("FormID=101"),
                           QStringLiteral("FormKey=$0000A101"), QStringLiteral("Alias=Settings")}));
    IntfDesign::TDsnInfo dsn;
    dsn.FName = QStringLiteral("chkOn");
    dsn.OwnerKey = QStringLiteral("Owner");
    dsn.LinkID = QStringLiteral("$1A2B0003");
    // This name=owner;component form is what AddExceptions reads above.
    EXPECT_EQ(dsn.NameCompoundKey(), QStringLiteral("chkOn=Owner;$1A2B0003"));
}

TEST(FormTextLiterals, RoundTrips)
{
    using namespace IntfDesign;
    const struct
    {
        QString plain, literal;
    } cases[] = {
        {QString(), QStringLiteral("''")},
        {QStringLiteral("It's"), QStringLiteral("'It'#39's'")},
        {QStringLiteral("Ток"), QStringLiteral("#1058#1086#1082")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Str2Uni(c.plain), c.literal);
        EXPECT_EQ(Uni2Str(c.literal, false), c.plain);
    }
    // With true the quotes stay, so an empty string remains distinguishable; numbers, identifiers
    // and sets pass unchanged either way of writing.
    EXPECT_EQ(Uni2Str(QStringLiteral("''"), true), QStringLiteral("''"));
    for (const QString& s : {QStringLiteral("12"), QStringLiteral("alIdent"), QStringLiteral("[a, b]")})
        EXPECT_EQ(Uni2Str(s, true), s);
    EXPECT_THROW(Uni2Str(QStringLiteral("'ab\ncd'"), false), std::exception);
}

TEST(FormTextLiterals, LongTextOverLines)
{
    using namespace IntfDesign;
    QString letters;
    for (int i = 0; i < 100; ++i)
        letters += QChar(u'a' + i % 26);
    TStringList dst;
    dst.Add(QStringLiteral("keep"));
    TStringList src;
    src.Add(letters);
    // A literal line holds at most 64 characters, so 100 letters split into 64 and 36. With the
    // prefix line and the kept one that makes four.
    SaveToUni(&src, &dst, QStringLiteral("  "));
    ASSERT_EQ(dst.Count(), 4); // appended, not cleared
    EXPECT_EQ(dst.Get(1), QStringLiteral("  "));
    EXPECT_EQ(dst.Get(2), QStringLiteral("  '") + letters.left(64) + QStringLiteral("' +"));
    EXPECT_EQ(dst.Get(3), QStringLiteral("  '") + letters.mid(64) + u'\'');

    const QString joined = Str2Uni(letters);
    EXPECT_EQ(joined, u'\'' + letters.left(64) + QStringLiteral("' +'") + letters.mid(64) + u'\'');
    EXPECT_EQ(Uni2Str(joined, false), letters); // read across the joint, not cut at the blank

    TStringList loaded;
    loaded.Add(QStringLiteral("old"));
    TStringList lits;
    lits.Add(QStringLiteral("'It'#39's'"));
    // Unlike SaveToUni, this replaces the target's content, and its result stays quoted with the
    // apostrophe doubled.
    LoadFromUni(&lits, &loaded);
    EXPECT_EQ(loaded.ToStringList(), QStringList{QStringLiteral("'It''s'")});
}
