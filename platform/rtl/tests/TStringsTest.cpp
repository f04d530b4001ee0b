#include "Exception.h"
#include "SysUtils.h"
#include "TEncoding.h"
#include "TStrings.h"

#include <QBuffer>
#include <gtest/gtest.h>

TEST(TStringList, TextSplitsAtAnyLineBreakAndJoinsWithCrLf)
{
    TStringList list;
    list.SetText(QStringLiteral("a\r\nb\nc\rd\r\n"));
    EXPECT_EQ(list.ToStringList(), QStringList({"a", "b", "c", "d"}));
    EXPECT_EQ(list.Text(), QStringLiteral("a\r\nb\r\nc\r\nd\r\n"));
    list.SetText(QStringLiteral("x\n\ny"));
    EXPECT_EQ(list.ToStringList(), QStringList({"x", "", "y"}));
}

TEST(TStringList, SortedListFindsCaseInsensitiveCyrillicAndIgnoresDuplicates)
{
    SetCollationLocale(QLocale(QLocale::Russian, QLocale::Russia));
    TStringList list;
    list.SetSorted(true);
    for (const char* s : {"Скорость", "адрес", "Порт", "speed", "Baud"})
        list.Add(QString::fromUtf8(s));
    EXPECT_EQ(list.Add(QStringLiteral("SPEED")), list.IndexOf(QStringLiteral("speed")));
    EXPECT_EQ(list.Count(), 5);
    for (int i = 1; i < list.Count(); ++i)
        EXPECT_LT(list.CompareStrings(list[i - 1], list[i]), 0);
    EXPECT_GE(list.IndexOf(QString::fromUtf8("скорость")), 0);
    EXPECT_EQ(list.IndexOf(QStringLiteral("absent")), -1);
    SetCollationLocale(QLocale::system());
}

TEST(TStringList, NameValuePairs)
{
    TStringList list;
    list.Add(QStringLiteral("Speed=9600"));
    list.SetValue(QStringLiteral("Parity"), QStringLiteral("none"));
    EXPECT_EQ(list.Values(QStringLiteral("speed")), QStringLiteral("9600"));
    EXPECT_EQ(list.Names(1), QStringLiteral("Parity"));
    list.SetValue(QStringLiteral("Speed"), QString());
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.IndexOfName(QStringLiteral("Speed")), -1);
}

TEST(TStringList, IndexErrorsRaiseAndOwnedObjectsAreFreed)
{
    struct Counted : TObject
    {
        int* counter;
        explicit Counted(int* c) : counter(c) {}
        ~Counted() override { ++*counter; }
    };
    int freed = 0;
    {
        TStringList list(true);
        list.AddObject(QStringLiteral("a"), new Counted(&freed));
        list.AddIntObject(QStringLiteral("n"), 42);
        EXPECT_EQ(list.IntObjects(1), 42);
        EXPECT_EQ(list.Objects(1), nullptr);
        EXPECT_THROW(list.Get(2), Exception);
        EXPECT_THROW(list.Delete(-1), Exception);
        list.Move(0, 1);
        EXPECT_EQ(freed, 0);
    }
    EXPECT_EQ(freed, 1);
}

TEST(TEncoding, Windows1251AndBomDetection)
{
    const QString hello = QString::fromUtf8("ПРИВЕТ");
    EXPECT_EQ(TEncoding::ANSI()->GetBytes(hello), QByteArray::fromHex("CFD0C8C2C5D2"));
    EXPECT_EQ(TEncoding::ANSI()->GetString(QByteArray::fromHex("CFD0C8C2C5D2")), hello);
    EXPECT_EQ(TEncoding::OEM866()->GetString(QByteArray::fromHex("8F")), QString::fromUtf8("П"));

    struct Case
    {
        QByteArray bytes;
        TEncoding* expected;
        int preamble;
    };
    for (const Case& c : {Case{QByteArray("\xEF\xBB\xBFx", 4), TEncoding::UTF8(), 3},
                          Case{QByteArray("\xFF\xFEx\0", 4), TEncoding::Unicode(), 2},
                          Case{QByteArray("\xFE\xFF\0x", 4), TEncoding::BigEndianUnicode(), 2},
                          Case{QByteArray("abc"), TEncoding::Default(), 0}}) {
        TEncoding* enc = nullptr;
        EXPECT_EQ(TEncoding::GetBufferEncoding(c.bytes, enc), c.preamble);
        EXPECT_EQ(enc, c.expected);
    }
}

TEST(TStringList, StreamRoundTripWithUtf16Bom)
{
    TStringList list;
    list.SetText(QString::fromUtf8("Порт\nCOM1"));
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    list.SaveToStream(buffer, TEncoding::Unicode());
    EXPECT_TRUE(buffer.data().startsWith("\xFF\xFE"));
    buffer.seek(0);
    TStringList back;
    back.LoadFromStream(buffer);
    EXPECT_TRUE(back.Equals(list));
    EXPECT_EQ(back.LoadedEncoding(), TEncoding::Unicode());
}
