#include "uBitNameDic.h"

#include <gtest/gtest.h>

TEST(BitNameDic, FirstItemOfAKeyWinsAndThePathIsOptional)
{
    TConvertBitNameDic dic;
    for (const char* item : {"K1=Alarm;Path.To.Name", "K1=Other", "K2=Trip", "Bare", "K4=a;b;c", "K5=x=y"})
        dic.AddItem(QString::fromLatin1(item));

    struct Case
    {
        const char* key;
        int result;
        const char* value;
        const char* path;
    };
    for (const Case& c : {Case{"K1", 2, "Alarm", "Path.To.Name"}, Case{"K2", 1, "Trip", ""},
                          Case{"K3", 0, "", ""}, Case{"Bare", 1, "", ""}, Case{"K4", 2, "a", "b;c"},
                          Case{"K5", 1, "x=y", ""}, Case{"k1", 0, "", ""}}) {
        QString value = QStringLiteral("stale");
        QString path = QStringLiteral("stale");
        EXPECT_EQ(dic.FindItem(QString::fromLatin1(c.key), value, path), c.result) << c.key;
        EXPECT_EQ(value, QString::fromLatin1(c.value)) << c.key;
        EXPECT_EQ(path, QString::fromLatin1(c.path)) << c.key;
    }
    EXPECT_EQ(dic.Count(), 5);
}
