/*
 * Takes caption lines through two export steps, encoding into keyed lines and then compression
 * into numbered words, and checks the dictionary files and database captions that belong to them.
 * The dictionaries sit in a host object that the fixture installs before a test; the handlers are
 * process-wide, so the fixture clears them afterwards. Order matters: compression reads what
 * encoding wrote, and word numbers depend on what the host has already collected. One test outside
 * the fixture runs the same calls with no handler and pins how they degrade.
 */
#include "DesignHost.h"
#include "uDFMTreeBuilder.h"

#include "Exception.h"
#include "TFDMemTable.h"
#include "TStrings.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace FormTextDicsTest_impl {

// Bars keep the columns readable in the source, so a literal passed through here cannot hold a bar
// of its own.
QString DicTabs(const QString& s)
{
    QString r = s;
    return r.replace(u'|', u'\t');
}

// The six page items of page 101 collected with the host's caption handler.
QStringList Page101Items()
{
    // The order of these lines counts, because encoding numbers them by position: the list markers
    // at 3 and 6 use up a number without giving a result.
    return {
        DicTabs(QStringLiteral("chkOn|TRegCheck|$1A2B0003|MapSetingsB_UST\\On|tnOnOff|@C|-1|capOn|Включено")),
        DicTabs(QStringLiteral("cbMode|TRegCombo|$1A2B0004|MapSetingsB_UST\\Mode|tnMode|\"\"|-1|capMode|<>")),
        DicTabs(QStringLiteral("-|-|-|-|-|@L|-1|@ListBegin")),
        DicTabs(QStringLiteral("cbMode|TRegCombo|$1A2B0004|MapSetingsB_UST\\Mode|tnMode|@L|0|capAuto|Авто")),
        DicTabs(QStringLiteral(
            "cbMode|TRegCombo|$1A2B0004|MapSetingsB_UST\\Mode|tnMode|@L|1|capMan|Ручной`Ручной режим")),
        DicTabs(QStringLiteral("-|-|-|-|-|@L|-1|@ListEnd")),
    };
}

// Installs a fresh host and removes every handler afterwards.
struct DicFixture : ::testing::Test
{
    TTestDicHost host;
    void SetUp() override { host.Install(); }
    void TearDown() override
    {
        // An empty function uninstalls. The index function goes too, since one test sets it and a
        // leftover would mark a word as known in later tests.
        IntfDesign::SetStrValueHandler({});
        IntfDesign::SetStrIndexFunc({});
    }
};

// The first group is the source line (1, 2, 4, 5), the second the link ID without its dollar sign,
// the third 00 for captions and 02 or 03 for list entries 0 and 1. The last text stops at the
// backtick.
const QStringList kEncoded = {
    DicTabs(QStringLiteral("000001_1A2B0003_00_0000_02|Включено")),
    DicTabs(QStringLiteral("000002_1A2B0004_00_0000_02|<>")),
    DicTabs(QStringLiteral("000004_1A2B0004_02_0000_02|Авто")),
    DicTabs(QStringLiteral("000005_1A2B0004_03_0000_02|Ручной")),
};

} // namespace FormTextDicsTest_impl

using FormTextDics = FormTextDicsTest_impl::DicFixture;

TEST(FormTextDicOptions, OptionWords)
{
    using IntfDesign::GetOptionsByStr;
    EXPECT_EQ(GetOptionsByStr(QStringLiteral("'abc'")), 0x0001);
    EXPECT_EQ(GetOptionsByStr(QStringLiteral("[abc]")), 0x0002);
    // Two bits come back in one word, 0x0200 and 0x0004; the same word given to ApplyOptionsToStr
    // strips both the blanks and the $N.
    EXPECT_EQ(GetOptionsByStr(QStringLiteral("x  $N")), 0x0204);
    EXPECT_EQ(IntfDesign::ApplyOptionsToStr(QStringLiteral("x  $N"), 0x0204), QStringLiteral("x"));
    EXPECT_EQ(GetOptionsByStr(QStringLiteral("%d")), 0x0008);
}

TEST_F(FormTextDics, EncodeAndCompress)
{
    using namespace FormTextDicsTest_impl;
    TStringList src, enc, comp;
    src.AddStrings(Page101Items());
    IntfDesign::EncodeBeforeTranslation(&src, &enc);
    EXPECT_EQ(enc.ToStringList(), kEncoded);

    IntfDesign::CompressList(&enc, &comp, false);
    // The leading number is the place in the encoded list, the next one the word number. The "<>"
    // at place 2 gives neither a line nor a word, hence 0001, 0003, 0004 against words 1, 2, 3.
    EXPECT_EQ(comp.ToStringList(), (QStringList{DicTabs(QStringLiteral("0001_0001_00|Включено")),
                                                DicTabs(QStringLiteral("0003_0002_00|Авто")),
                                                DicTabs(QStringLiteral("0004_0003_00|Ручной"))}));

    // passed over, seen again, and an integer format of 0
    TStringList more, out;
    // A number, texts starting with & or @, and a line without a tab are skipped; the fourth line
    // repeats word 2.
    more.AddStrings({DicTabs(QStringLiteral("a|12.5")), DicTabs(QStringLiteral("b|&x")),
                     DicTabs(QStringLiteral("c|@x")), DicTabs(QStringLiteral("d|Авто")),
                     QStringLiteral("single")});
    IntfDesign::CompressList(&more, &out, false);
    EXPECT_TRUE(out.ToStringList().isEmpty());
    EXPECT_EQ(host.Dics[dicWords].size(), 3); // "Авто" is no new word
    // The key "d" is no number and becomes 0000, while 0002 is the word number. Position 3 is
    // zero-based, behind the three entries of the first call.
    EXPECT_EQ(host.Find(dicIndex, QStringLiteral("0000_0002_0000")), 3);
}

TEST_F(FormTextDics, KnownWordGoesToLanguageDictionaryOnly)
{
    using namespace FormTextDicsTest_impl;
    // An answer of 0 already means found; -1 means unknown. The found word gets no compressed line
    // and no index entry, but still lands in the language dictionary.
    IntfDesign::SetStrIndexFunc([](const QString& s) { return s == QStringLiteral("Авто") ? 0 : -1; });
    TStringList enc, comp;
    enc.AddStrings(kEncoded);
    IntfDesign::CompressList(&enc, &comp, false);
    EXPECT_EQ(comp.Count(), 2);
    EXPECT_EQ(host.Find(dicLang, QStringLiteral("Авто")), 1);
    EXPECT_EQ(host.Dics[dicIndex].size(), 2);
}

TEST_F(FormTextDics, EncodingErrorKeepsLinesBefore)
{
    TStringList src, enc;
    src.Add(QStringLiteral("a\tT\t$00000001\t?\t\t@C\t-1\t?\tgood"));
    // The double underscore in the text makes this line fail.
    src.Add(QStringLiteral("b\tT\t$00000002\t?\t\t@C\t-1\t?\tba__d"));
    try {
        IntfDesign::EncodeBeforeTranslation(&src, &enc);
        // Non-fatal, so the count after the try block is checked as well.
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Error at line 2 on insert str: 000002_00000002")))
            << e.Message().toStdString();
    }
    EXPECT_EQ(enc.Count(), 1);
}

TEST_F(FormTextDics, DictionaryFilesAndFileList)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString f = dir.path() + u'/';
    // The file does not exist yet, which is no error. Its folder also becomes the target of the
    // dictionary files, and the vendor and device set next go into their names.
    IntfDesign::OpenFileList(f + QStringLiteral("FileList.txt"));
    IntfDesign::SetVendorDevice(QStringLiteral("12_57"));
    IntfDesign::SaveAllDicFiles();
    const TStrings& list = IntfDesign::FileList();
    ASSERT_EQ(list.Count(), 8);
    EXPECT_TRUE(list.Get(0).startsWith(QStringLiteral("Link_12_57.txt\t")));
    EXPECT_TRUE(list.Get(7).startsWith(QStringLiteral("Found_12_57.txt\t")));
    EXPECT_TRUE(QFile::exists(f + QStringLiteral("Link_12_57.txt")));
    IntfDesign::SaveFileList();
    QFile saved(f + QStringLiteral("FileList.txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The saved list starts with the UTF-8 byte order mark.
    EXPECT_TRUE(saved.readAll().startsWith("\xEF\xBB\xBF"));
}

// A plain TEST, because the fixture would install the host whose absence is the point here.
TEST(FormTextDicNoHandler, DegradesQuietly)
{
    using namespace FormTextDicsTest_impl;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    IntfDesign::OpenFileList(dir.path() + QStringLiteral("/FileList.txt"));
    IntfDesign::SetVendorDevice(QStringLiteral("1_2"));
    IntfDesign::SaveAllDicFiles();
    // The eight names are still listed, although no Link file is written.
    EXPECT_EQ(IntfDesign::FileList().Count(), 8);
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/Link_1_2.txt")));

    TStringList src, dst;
    src.AddStrings(Page101Items());
    IntfDesign::EncodeBeforeTranslation(&src, &dst);
    EXPECT_EQ(dst.Count(), 0);
    // A line put in beforehand shows that the call leaves the target alone instead of clearing it.
    dst.Add(QStringLiteral("keep"));
    IntfDesign::SaveDBCaptionsToList(&dst);
    EXPECT_EQ(dst.ToStringList(), QStringList{QStringLiteral("keep")});
}

TEST_F(FormTextDics, CaptionTableAsItemLines)
{
    using namespace FormTextDicsTest_impl;
    TFDMemTable table;
    table.FieldDefs().Add(QStringLiteral("Name"), ftString, 40);
    table.FieldDefs().Add(QStringLiteral("Value"), ftString, 80);
    table.CreateDataSet();
    for (const auto& [name, value] : {std::pair{QStringLiteral("capOn"), QStringLiteral("Включено")},
                                      std::pair{QStringLiteral("capNum"), QStringLiteral("5")}}) {
        table.Append();
        table.FieldByName(QStringLiteral("Name"))->SetAsString(name);
        table.FieldByName(QStringLiteral("Value"))->SetAsString(value);
        table.Post();
    }
    // The host gets the address of a local table, so the table has to be filled and alive when the
    // captions are read.
    host.CaptionDataSet = &table;
    TStringList dst;
    IntfDesign::SaveDBCaptionsToList(&dst);
    // Row numbers fill the name, type and index columns. The numeric text 5 comes out quoted as
    // '5', while an ordinary text stays bare.
    EXPECT_EQ(dst.ToStringList(),
              (QStringList{
                  DicTabs(QStringLiteral(
                      "NoName0001|NoType0001|$FFFFFFFF|NoTemplate|NoTypeName|@NoKind|0001|capOn|Включено")),
                  DicTabs(QStringLiteral(
                      "NoName0002|NoType0002|$FFFFFFFF|NoTemplate|NoTypeName|@NoKind|0002|capNum|'5'"))}));
}
