/*
 * Loads the structure LOG_STRUCT from the test database with TDBMBRegsAutoFill, builds a
 * TMBStructurDataSet from it and decodes one record. The items must be in the type container
 * before CreateMemTableByStructurName turns them into columns.
 */
#include "TFDConnection.h"
#include "TField.h"
#include "TMBTypeInfo.h"
#include "uDBAutoFill.h"
#include "uMBStructurDataSet.h"
#include "uProgSettings.h"

#include <gtest/gtest.h>

// The log record of the test model: a list item, a four-bit field, a reserved
// byte and a number.
TEST(MBStructurDataSetModel, LogRecordOfTheModelDatabase)
{
    // ProgLanguage is global and names the text column the fill reads, so it is set to En for the
    // load and put back afterwards.
    const TLangInfo savedLanguage = ProgLanguage;
    ProgLanguage = {QStringLiteral("En"), QStringLiteral("English")};
    TFDConnection conn;
    conn.Params().Add(QStringLiteral("Database=" VORNA_TESTMODEL_DB));
    conn.Params().Add(QStringLiteral("OpenMode=ReadOnly"));
    conn.Open();
    TMBTypeInfo types;
    TDBMBRegsAutoFill fill;
    fill.SetDBConnection(&conn);
    fill.LoadStructurType(QStringLiteral("LOG_STRUCT"), &types, 1);
    ProgLanguage = savedLanguage;

    TMBStructurDataSet ds;
    ds.SetMBTypeInfo(&types);
    ds.SetStructurName(QStringLiteral("LOG_STRUCT"));
    ds.CreateMemTableByStructurName();
    QStringList columns, labels;
    for (int i = 0; i < ds.FieldCount(); ++i) {
        columns << ds.Fields(i)->FieldName();
        labels << ds.Fields(i)->DisplayLabel();
    }
    EXPECT_EQ(columns, QStringList({"Event", "Flags[0]", "Flags[1]", "Flags[2]", "Flags[3]", "Value"}));
    EXPECT_EQ(labels, QStringList({"Event", "Flag 0", "Flag 1", "Flag 2", "Flag 3", "Value"}));

    ds.SetBoolValAs10(false);
    // 0003 is list value 3, "Off"; 05 is binary 0101, so bits 0 and 2 read "Yes"; 00 is the
    // reserved byte; 01F4 is 500.
    ds.AddData(QByteArray::fromHex("0003050001F4"));
    QStringList row;
    for (int i = 0; i < ds.FieldCount(); ++i)
        row << ds.Fields(i)->AsString();
    EXPECT_EQ(row, QStringList({"Off", "Yes", "No", "Yes", "No", "500"}));
}
