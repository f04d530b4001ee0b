/*
 * Takes a small settings text through its whole life: read from a stream, changed by path, saved
 * and loaded again. The tree is compared through Dump, so both nesting and Cyrillic keys have to
 * survive each encoding.
 */
#include "QueryListSupport.h"

#include <TEncoding.h>

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A settings text as the program keeps it: UTF-8 with a byte-order mark, "=" lines, Cyrillic keys.
TEST(QueryListSettings, ReadChangeSaveAndLoadBack)
{
    QByteArray bytes = "\xEF\xBB\xBF";
    bytes += QString::fromUtf8("Порт = COM1\r\n\tСкорость = 9600\r\nЯзык = ru\r\n").toUtf8();
    QBuffer stream(&bytes);
    ASSERT_TRUE(stream.open(QIODevice::ReadOnly));

    TQueryGroupList settings;
    settings.ImportFromStreamWithTabs(stream, true);
    // The text after "=" becomes the key's first child line, so COM1 stands before the indented
    // key.
    EXPECT_EQ(Dump(&settings), QString::fromUtf8("Порт{COM1,Скорость{9600}},Язык{ru}"));
    EXPECT_EQ(settings.GetValueByPath(QString::fromUtf8("Порт|Скорость"), QString()), QStringLiteral("9600"));
    settings.SetValueByPath(QString::fromUtf8("Порт|Скорость"), QStringLiteral("19200"));
    EXPECT_EQ(settings.GetValueByPath(QString::fromUtf8("Порт|Скорость"), QString()),
              QStringLiteral("19200"));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each pass overwrites the same file, and back is not told the encoding, so loading has to
    // work it out from the file.
    for (TEncoding* encoding : {static_cast<TEncoding*>(nullptr), TEncoding::UTF8(), TEncoding::Unicode()}) {
        const QString file = dir.filePath(QStringLiteral("settings.txt"));
        settings.SetEncoding(encoding);
        settings.SaveToFileWithTabs(file);
        TQueryGroupList back;
        back.LoadFromFileWithTabs(file);
        EXPECT_EQ(Dump(&back), Dump(&settings));
        EXPECT_EQ(back.GetValueByPath(QString::fromUtf8("Порт|Скорость"), QString()),
                  QStringLiteral("19200"));
    }
}
