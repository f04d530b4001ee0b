#include "uSplashForm.h"

#include <gtest/gtest.h>

TEST(SplashForm, ProgramTextReplacesEveryTokenOnce)
{
    struct Case
    {
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {"$Name $Size", "VORNA 12345"},
        {"$Name v$Version", "VORNA v0.1"},
        {"$Date $Time", "31.05.2024 23:59:59"},
        {"$Size$Name$Size", "12345VORNA12345"},
        {"no tokens, $ alone, $Other", "no tokens, $ alone, $Other"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatProgramText(QString::fromUtf8(c.format), QStringLiteral("VORNA"),
                                    QStringLiteral("0.1"), QStringLiteral("31.05.2024"),
                                    QStringLiteral("23:59:59"), QStringLiteral("12345")),
                  QString::fromUtf8(c.expected))
            << c.format;
    // A title that holds a token is taken as it is, not replaced again.
    EXPECT_EQ(FormatProgramText(QStringLiteral("$Name!"), QStringLiteral("$Name"), {}, {}, {}, {}),
              QStringLiteral("$Name!"));
}

TEST(SplashForm, NoPictureMeansNoWindow)
{
    ShowSplashForm();
    EXPECT_EQ(SplashForm(), nullptr);
    CloseSplashForm();
}
