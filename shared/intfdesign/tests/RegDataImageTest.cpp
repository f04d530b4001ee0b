/*
 * Checks an image control whose register bits choose a picture from a list supplied by an image
 * tree. The bits form an item index, a shift is added, and the sum selects the picture. The stub
 * tree paints its pictures in different shades of red, so a test can read the shown list index
 * back from one pixel.
 */
#include "TStrings.h"
#include "uRegCtlTypes.h"
#include "uRegDataImage.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace RegDataImageTest_impl {

// The image tree of a page: named lists of equally sized pictures.
class TImageTreeStub : public QObject, public IExposeImageListEx
{
    Q_OBJECT
    Q_INTERFACES(IExposeImageListEx)
public:
    TImageTreeStub()
    {
        // Red is the list index times 40, so picture 3 has red 120; the highest value, 5 * 40 =
        // 200, still fits a colour byte.
        for (int i = 0; i < 6; ++i) {
            QImage img(4, 4, QImage::Format_ARGB32);
            img.fill(qRgb(i * 40, 0, 0));
            Images.append(img);
        }
    }
    const QList<QImage>* GetImageListByName(const QString& Name) override
    {
        return Name == "Bits" ? &Images : nullptr;
    }
    QList<QImage> Images;
};

// Binds the image to byte 1 of a four-byte buffer. Image receives a pointer to Tree, and the
// declaration order makes Image go first on destruction.
struct TBound
{
    std::array<std::uint8_t, 4> Buffer{};
    TImageTreeStub Tree;
    TRegDataImage Image;
    explicit TBound(std::uint8_t value, const QString& bits = "3,5")
    {
        Buffer[1] = value;
        Image.SetDataOffset(1);
        Image.SetDataSize(1);
        Image.SetBitStr(bits);
        Image.SetIndexShift(2);
        Image.SetStartName("Bits");
        Image.SetImageTree(&Tree);
        TDataSizeRec src;
        src.FData = Buffer.data();
        src.FSize = int(Buffer.size());
        Image.LoadBySource(src, true);
    }
    // The index in the tree's list of the picture shown; -1 for none.
    int Shown() const { return Image.Graphic().isNull() ? -1 : qRed(Image.Graphic().pixel(0, 0)) / 40; }
};

std::unique_ptr<TStringList> Selection(const QStringList& selections)
{
    auto l = std::make_unique<TStringList>();
    for (const QString& s :
         QStringList{"[Item]", "ItemPath=Map\\Flags", "ItemType=image", "ItemCaption=State",
                     "MultipleBits=True", "ItemOffset=7", "ItemSize=2", "", "[Selections]"} +
             selections)
        l->Add(s);
    return l;
}

} // namespace RegDataImageTest_impl

// Bits "3,5" give a two-bit index with bit 3 as the low bit: 0x08 is index 1, and shift 2 makes it
// picture 3. Index 3 sets both bits, 0x08 + 0x20 = 0x28, picture 5. The click steps past the last
// of four states to index 0, picture 2.
TEST(RegDataImage, BitsChooseTheShiftedImageAndAClickStepsThemBack)
{
    using namespace RegDataImageTest_impl;
    TBound b(0x08); // bit 3 set, bit 5 clear
    EXPECT_EQ(b.Image.ItemCount(), 4);
    EXPECT_EQ(b.Image.GetItemIndex(), 1);
    EXPECT_EQ(b.Shown(), 3); // loading shows the state
    b.Image.SetReadOnly(false);
    b.Image.SetItemIndex(3);
    EXPECT_EQ(b.Buffer[1], 0x28);
    EXPECT_EQ(b.Shown(), 5);
    b.Image.Click();
    EXPECT_EQ(b.Buffer[1], 0x00);
    EXPECT_EQ(b.Shown(), 2);

    TBound ro(0x08);
    ro.Image.Click();
    EXPECT_EQ(ro.Buffer[1], 0x08);
    EXPECT_EQ(ro.Shown(), 3);
}

TEST(RegDataImage, NoListNoBitsOrABitPastTheRegisterClearThePicture)
{
    using namespace RegDataImageTest_impl;
    TBound noList(0x08);
    noList.Image.SetStartName("Other");
    noList.Image.SetImageTree(&noList.Tree);
    noList.Image.UpdateImage();
    EXPECT_EQ(noList.Shown(), -1);

    TBound noBits(0x08, "");
    EXPECT_EQ(noBits.Image.GetBitValues(), -1);
    EXPECT_EQ(noBits.Shown(), -1);

    // DataSize is 1, so bits 0 to 7 are in reach. Bit 9 makes the whole value unavailable, and a
    // write is refused too, although the buffer does hold a next byte.
    TBound past(0xFF, "3,9"); // bit 9 lies in the next register byte
    EXPECT_EQ(past.Image.GetBitValues(), -1);
    EXPECT_EQ(past.Shown(), -1);
    past.Image.SetReadOnly(false);
    past.Image.SetItemIndex(0);
    EXPECT_EQ(past.Buffer[1], 0xFF);
    EXPECT_EQ(past.Buffer[2], 0x00);
}

TEST(RegDataImage, SelectionsTakeBitsAndPlaceOrKeepTheOldPlace)
{
    using namespace RegDataImageTest_impl;
    TRegDataImage image;
    auto good = Selection({"2=Low", "4=High"});
    image.SetOutlook(good.get());
    EXPECT_EQ(image.GetLastErrorMessage(), "");
    EXPECT_EQ(image.BitStr(), "2,4");
    EXPECT_EQ(image.Template(), "Map\\Flags");
    EXPECT_EQ(image.DataOffset(), 7);
    EXPECT_EQ(image.GetTitle(), "State");

    auto noBits = Selection({});
    // The offset is moved away from 7 first, so that a refused selection that still took over
    // ItemOffset would be noticed.
    image.SetDataOffset(9);
    image.SetOutlook(noBits.get());
    EXPECT_EQ(image.GetLastErrorMessage(), "Bit Count should be positive");
    EXPECT_EQ(image.Template(), "Map\\Flags");
    EXPECT_EQ(image.DataOffset(), 9);
}

#include "RegDataImageTest.moc"
