#include "TImageUtils.h"

#include "DbTestFixture.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "Graphics.h"
#include "TField.h"
#include "TVclUtils.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What the independent `file` tool says about a file.
QString FileKind(const QString& path)
{
    QProcess p;
    p.start("file", {"-b", path});
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QByteArray Encoded(const QImage& img, const char* format)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    img.save(&b, format);
    return b.data();
}

QImage Sample(int w = 4, int h = 4)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(QColor(10, 200, 30));
    return img;
}

TGraphicPtr FromBytes(QByteArray bytes, int kind)
{
    QBuffer b(&bytes);
    b.open(QIODevice::ReadOnly);
    return TImageUtils::LoadImageFromStream(&b, kind);
}

TEST(ImageUtilsLoad, KindComesFromTheSignature)
{
    EXPECT_EQ(TImageUtils::GetImageTypeByExt(".JPEG"), 3);
    EXPECT_EQ(TImageUtils::GetImageTypeByExt(".gif"), 0);
    EXPECT_EQ(TImageUtils::GetImageType("/x/a.Bmp"), 1);

    QTemporaryDir dir;
    const QString path = dir.filePath("photo.jpg");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Encoded(Sample(), "PNG"));
    f.close();
    TGraphicPtr png = TImageUtils::LoadImageFromFile(path);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->Kind, gkPng);
    TGraphicPtr bmp = TImageUtils::LoadImageFromFile(path, 1);
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->Kind, gkBitmap);
    EXPECT_EQ(bmp->Image.format(), QImage::Format_ARGB32);
    EXPECT_FALSE(TImageUtils::LoadImageFromFile(dir.filePath("a.gif")));

    EXPECT_FALSE(FromBytes(QByteArray(9, '\x89'), 0)); // fewer than ten bytes
    EXPECT_FALSE(FromBytes(QByteArray("GIF89a....."), 0));
}

TEST(ImageUtilsLoad, OnlyJfifJpegsAreRecognised)
{
    const QByteArray jfif = Encoded(Sample(), "JPEG");
    ASSERT_EQ(jfif.left(10), QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10));
    TGraphicPtr jpeg = FromBytes(jfif, 0);
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->Kind, gkJpeg);

    QByteArray exif = QByteArray("\xFF\xD8\xFF\xE1\x00\x10"
                                 "Exif\x00\x00",
                                 12) +
                      jfif.mid(2);
    EXPECT_FALSE(FromBytes(exif, 0));

    // a damaged image behind a valid signature is an error, not a silent nil
    EXPECT_THROW(FromBytes(QByteArray("\x89PNG\r\n\x1a\n garbage"), 0), Exception);
}

TEST(ImageUtilsSave, EachKindWritesWhatItsTableSays)
{
    TGraphicPtr jpeg = FromBytes(Encoded(Sample(), "JPEG"), 0);
    TGraphic bmp{Sample(), gkBitmap};
    struct Case
    {
        const TGraphic* obj;
        int kind;
        const char* head; // "" for nothing written
    } cases[] = {{jpeg.get(), 2, "\xFF\xD8"}, {jpeg.get(), 1, "BM"}, {&bmp, 2, "\x89PNG"},
                 {&bmp, 3, "\xFF\xD8"},       {&bmp, 1, "BM"},       {&bmp, 7, ""}};
    for (const Case& c : cases) {
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        EXPECT_TRUE(TImageUtils::SaveImageToStreamType(&b, c.obj, c.kind)) << c.kind;
        EXPECT_TRUE(b.data().startsWith(c.head)) << c.kind;
        if (!*c.head) EXPECT_TRUE(b.data().isEmpty());
    }
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    EXPECT_TRUE(TImageUtils::SaveImageToStream(&b, &bmp, true));
    EXPECT_TRUE(b.data().startsWith("BM"));
    TGraphic unknown{Sample(), gkNone};
    EXPECT_FALSE(TImageUtils::SaveImageToStream(&b, &unknown, false));
    EXPECT_TRUE(TImageUtils::GetImageBytes(&bmp).startsWith("\x89PNG"));
    EXPECT_TRUE(TImageUtils::GetImageBytes(jpeg.get()).isEmpty());

    QTemporaryDir dir;
    EXPECT_TRUE(TImageUtils::SaveImageToFile(&bmp, dir.filePath("x.jpg")));
    EXPECT_TRUE(FileKind(dir.filePath("x.jpg")).startsWith("JPEG image data"));
    EXPECT_TRUE(TImageUtils::SaveImageToFile(&bmp, dir.filePath("x.bmp")));
    EXPECT_TRUE(FileKind(dir.filePath("x.bmp")).startsWith("PC bitmap"));
    EXPECT_FALSE(TImageUtils::SaveImageToFile(&bmp, dir.filePath("x.gif")));
    EXPECT_FALSE(QFile::exists(dir.filePath("x.gif")));
}

TEST(ImageUtilsTransparency, AlphaZeroExactlyOnTheChosenColour)
{
    TGraphic thin{Sample(4, 1), gkBitmap};
    const QImage before = thin.Image;
    EXPECT_FALSE(TImageUtils::MakeTransparent(&thin, QPoint(0, 0), 0, false, false));
    EXPECT_EQ(thin.Image, before);

    TGraphic bmp{Sample(4, 4), gkBitmap};
    bmp.Image.setPixel(1, 2, qRgb(255, 0, 0));
    bmp.Image.setPixel(3, 0, qRgb(255, 0, 0));
    EXPECT_FALSE(TImageUtils::MakeTransparent(&bmp, QPoint(4, 0), 0, false, false));
    ASSERT_TRUE(TImageUtils::MakeTransparent(&bmp, QPoint(1, 2), 0, false, false));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool red = (x == 1 && y == 2) || (x == 3 && y == 0);
            EXPECT_EQ(qAlpha(bmp.Image.pixel(x, y)), red ? 0 : 255) << x << "," << y;
            EXPECT_EQ(qRed(bmp.Image.pixel(x, y)), red ? 255 : 10);
        }

    TGraphic builtIn{Sample(4, 4), gkBitmap};
    ASSERT_TRUE(TImageUtils::MakeTransparent(&builtIn, QPoint(0, 0), 0, false, true));
    EXPECT_TRUE(builtIn.Transparent);
    EXPECT_EQ(builtIn.TransparentColor, RGB(10, 200, 30));
    EXPECT_EQ(qAlpha(builtIn.Image.pixel(0, 0)), 255);
}

TEST(ImageUtilsCapture, PanelIsStoredAsPngInABlob)
{
    TPanel panel;
    panel.SetBounds(0, 0, 40, 30);
    TGraphicPtr shot = TImageUtils::GetControlBitmap(&panel, false);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Image.size(), QSize(40, 30));
    EXPECT_TRUE(TImageUtils::GetImageBytes(&panel, true).startsWith("\x89PNG"));
    EXPECT_EQ(TVclUtils::GetControlBitmap(&panel)->Image.size(), QSize(40, 30));
    EXPECT_FALSE(TVclUtils::GetControlBitmap(nullptr));

    DbTestFixture db;
    auto t = db.Table("Items");
    EXPECT_GT(TImageUtils::SaveImageToBlob(&panel, t->FieldByName("Data"), true), 0);
    const QByteArray stored = db.Scalar("SELECT Data FROM Items WHERE ID = 1").toByteArray();
    EXPECT_TRUE(stored.startsWith("\x89PNG"));
    QImage back;
    EXPECT_TRUE(back.loadFromData(stored, "PNG"));
    EXPECT_EQ(back.size(), QSize(40, 30));
    EXPECT_EQ(TImageUtils::SaveImageToBlob(static_cast<TWinControl*>(nullptr), t->FieldByName("Data"), true),
              -1);
}

} // namespace
