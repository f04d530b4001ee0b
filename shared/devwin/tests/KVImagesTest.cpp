/*
 * Checks that pictures are loaded from the built-in resources by bare name and that an image list
 * makes one colour transparent.
 */
#include "uKVImages.h"

#include <gtest/gtest.h>

TEST(KVImages, ResourcesLoadByNameOnly)
{
    // The odd size shows that loading replaces the whole image; a name that is unknown, empty or a
    // path leaves it null.
    QImage image(4, 4, QImage::Format_ARGB32);
    TKVImages::GetResource(&image, QStringLiteral("ImgLock"));
    EXPECT_EQ(image.size(), QSize(16, 16));
    for (const char* name : {"NoSuchImage", "../images/ImgLock", "", ":/kvglobal/images/ImgLock.png"}) {
        TKVImages::GetResource(&image, QString::fromLatin1(name));
        EXPECT_TRUE(image.isNull()) << name;
    }
    TKVImages::GetResource(nullptr, QStringLiteral("ImgLock"));
}

TEST(KVImages, ImageListTakesTheFoundImagesInOrderWithWhiteTransparent)
{
    TKVImageList list;
    TKVImages::AddResImgsToImageList(
        list, {QStringLiteral("ImgSave"), QStringLiteral("Missing"), QStringLiteral("ImgOpen")}, clWhite);
    // The missing name is skipped without a gap, so three names give two entries.
    ASSERT_EQ(list.size(), 2);
    QImage save;
    TKVImages::GetResource(&save, QStringLiteral("ImgSave"));
    EXPECT_EQ(qAlpha(save.pixel(5, 5)), 255); // the white label of the floppy
    EXPECT_EQ(qAlpha(list[0].pixel(5, 5)), 0);
    EXPECT_EQ(qAlpha(list[0].pixel(0, 0)), 0);   // white around the picture
    EXPECT_EQ(qAlpha(list[0].pixel(1, 1)), 255); // the frame
}
