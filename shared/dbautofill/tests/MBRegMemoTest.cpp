#include "TFDConnection.h"
#include "TMBTypeInfo.h"
#include "uDBAutoFill.h"
#include "uMBRegMemo.h"
#include "uProgSettings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// A writable copy of the test model database and a group filled from it.
class RegMemo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedLanguage = ProgLanguage;
        const QString path = dir.filePath(QStringLiteral("model.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_TESTMODEL_DB), path));
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        conn.Params().Add(QStringLiteral("Database=") + path);
        conn.Params().Add(QStringLiteral("OpenMode=ReadWrite"));
        conn.Open();
        letter.Regs()->SetMBTypeInfo(&types);
        fill.SetMBLetter(&letter);
        fill.SetDBConnection(&conn);
    }
    void TearDown() override { ProgLanguage = savedLanguage; }

    TMBReg* Filled(const QString& Name, const QByteArray& Data)
    {
        fill.RegNameList()->Add(Name);
        fill.FillRegs();
        TMBReg* reg = letter.Regs()->GetItemByName(Name);
        reg->SetDataAr(Data);
        reg->DataToValue();
        return reg;
    }

    QTemporaryDir dir;
    TFDConnection conn;
    TMBTypeInfo types;
    TMBLetterAutoFill letter;
    TDBMBRegsAutoFill fill;
    TLangInfo savedLanguage;
};

} // namespace

TEST_F(RegMemo, DescribesEachRegisterItIsHanded)
{
    ProgLanguage = {QStringLiteral("En"), QStringLiteral("English")};
    TMBRegMemo memo;
    EXPECT_TRUE(memo.isReadOnly());
    memo.SetRegValue(*Filled("LIST_MODE", QByteArray::fromHex("0003")));
    memo.SetRegValue(*Filled("NUM_RANGE", QByteArray::fromHex("0141")));
    memo.SetRegValue(*Filled("LOG_REC", QByteArray::fromHex("0003050001F4")));
    const QStringList expected = {"______ RegName=LIST_MODE",
                                  "RegAdres=0000000A(10)",
                                  "TypeName=MODE_LIST",
                                  "Type=rtList",
                                  "Value=Off (3)",
                                  "",
                                  "______ RegName=NUM_RANGE",
                                  "RegAdres=00000008(8)",
                                  "TypeName=NUM_1000",
                                  "Type=rtNum",
                                  "Value=321 (A)", // a number also shows its bytes as text
                                  "",
                                  "______ RegName=LOG_REC",
                                  "RegAdres=00000064(100)",
                                  "TypeName=LOG_STRUCT",
                                  "Type=rtStructur",
                                  ""};
    EXPECT_EQ(memo.toPlainText().toStdString(), expected.join(u'\n').toStdString());
}

TEST_F(RegMemo, AsksAFillForTheFirstRegistersByAddress)
{
    TMBRegMemo memo;
    EXPECT_EQ(memo.MBRegNames(), "");
    memo.SetDBConnection(&conn);
    const int fixtureRows = conn.ExecSQLScalar(QStringLiteral("SELECT count(*) FROM AddressMap")).toInt();
    // Inserted highest address first, so only the ordering puts them in address
    // order.
    conn.ExecSQL(QStringLiteral("BEGIN"));
    for (int i = 299; i >= 0; --i)
        conn.ExecSQL(QStringLiteral("INSERT INTO AddressMap (Name, Address) VALUES (?, ?)"),
                     {QStringLiteral("EXTRA_%1").arg(i, 3, 10, QChar(u'0')), 1000 + i});
    conn.ExecSQL(QStringLiteral("COMMIT"));
    // A collection whose members differ would stop the fill; it is not what this
    // test is about.
    conn.ExecSQL(QStringLiteral("DELETE FROM AddressMap WHERE Name = 'COL_BAD'"));

    const QStringList names = memo.MBRegNames().split(u',');
    ASSERT_EQ(names.size(), TMBRegMemo::MaxRegNames);
    const int extras = TMBRegMemo::MaxRegNames - (fixtureRows - 1);
    EXPECT_EQ(names.mid(fixtureRows - 1, 2), QStringList({"EXTRA_000", "EXTRA_001"}));
    EXPECT_EQ(names.last(), QStringLiteral("EXTRA_%1").arg(extras - 1, 3, 10, QChar(u'0')));

    fill.AddKVControl(&memo);
    fill.FillRegs();
    EXPECT_EQ(fill.RegNameList()->ToStringList(), names);
    EXPECT_EQ(letter.Regs()->Count(), TMBRegMemo::MaxRegNames);
}
