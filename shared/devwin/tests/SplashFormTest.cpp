#include "ExtCtrlsExt.h"
#include "FormsOnKVLib.h"
#include "StdCtrls.h"
#include "uSplashForm.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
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

using SplashOnKVLib = FormsOnKVLib;

TEST_F(SplashOnKVLib, ShowsTheVendorsPictureWithTheProgramText)
{
    QImage picture(64, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    QBuffer jpeg;
    jpeg.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&jpeg, "JPG"));
    Exec(QStringLiteral("INSERT INTO BinData (Section, Key, ResType, Hint, Value) VALUES ('Splash', '1', "
                        "'JPG', 'NVL', ?)"),
         {jpeg.data()});
    Exec(QStringLiteral(
        "INSERT INTO Storage (Section, Key, Value) VALUES ('SplashForm', 'TitleMsg.Format', '$Name $Size')"));
    Exec(QStringLiteral("INSERT INTO Storage (Section, Key, Value) VALUES ('SplashForm', 'Width', '300')"));
    Start();

    ShowSplashForm();
    TSplashForm* splash = SplashForm();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->Width(), 300);
    EXPECT_EQ(splash->lblProgInfo->Caption(),
              QStringLiteral("VORNA ") +
                  QString::number(QFileInfo(QCoreApplication::applicationFilePath()).size()));
    EXPECT_EQ(splash->imgSplash->Picture()->Image().size(), splash->imgSplash->size());
    EXPECT_EQ(splash->ProgressStep(), 100);
    ShowSplashForm();
    EXPECT_EQ(SplashForm(), splash);
    EXPECT_TRUE(ReadAppIcon().isNull()); // no icon stored
    CloseSplashForm();
    EXPECT_EQ(SplashForm(), nullptr);
}
