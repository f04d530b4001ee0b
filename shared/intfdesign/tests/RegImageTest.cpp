#include "PictureTestSupport.h"
#include "TestControls.h"
#include "TestHelpers.h"
#include "uRegCommon.h"
#include "uRegImage.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace RegImageTest_impl {

// Each test gets its own device window and host; the hooks are module state.
class RegImage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetDesignOwner(&window);
        SetDefEditIntfEvent([this](TObject* o, int c) { host(o, c); });
        host.Images.insert("imgOff", PictureTestPng(Qt::red));
        host.Images.insert("imgOn", PictureTestPng(Qt::green));
        host.Images.insert("chart", PictureTestPng(Qt::yellow, 6));
        host.Charts.insert("chart", PictureTestDrawing());
    }
    void TearDown() override
    {
        SetDesignOwner(nullptr);
        RemoveWorkInfo(-1);
        SetDefPictureFunc({});
    }
    static QColor At(const TRegImage& img, int x, int y) { return img.Graphic().pixelColor(x, y); }

    TTestDeviceWindow window{0x00340001};
    TPictureTestHost host;
};

TSelectionRec ImageRec(const QString& type, const QStringList& choices)
{
    TSelectionRec rec;
    rec.ItemPath = "Buf\\Breaker";
    rec.ItemType = type;
    rec.ItemCaption = "Вход[DI3]";
    rec.ItemOffset = 8;
    rec.ItemSize = 1;
    rec.BitIndex = 3;
    rec.Choices = choices;
    return rec;
}

} // namespace RegImageTest_impl

using RegImageTest_impl::RegImage;

TEST_F(RegImage, KeysIndexClicksAndTheSendersIndex)
{
    TRegImage img;
    TStringList keys;
    keys.AddStrings(QStringList{"imgOff", "imgOn"});
    img.SetImageKeys(&keys);
    EXPECT_EQ(img.ItemIndex(), 0) << "keys choose the off picture";
    EXPECT_EQ(At(img, 1, 1), QColor(Qt::red));

    // A click steps through three keys only when the picture is not read-only.
    img.ImageKeys()->Add("imgOff");
    img.Click();
    EXPECT_EQ(img.ItemIndex(), 0);
    img.SetReadOnly(false);
    QList<int> seen;
    for (int i = 0; i < 4; ++i) {
        img.Click();
        seen << img.ItemIndex();
    }
    EXPECT_EQ(seen, (QList<int>{1, 2, 0, 1}));
    EXPECT_EQ(At(img, 1, 1), QColor(Qt::green));

    // The sender's index, reversed up to InverseCount.
    TPictureTestList list;
    img.SetApplyDataType(adItemIndex);
    img.NotifyServerOrClient(&list, 1);
    EXPECT_EQ(img.ItemIndex(), 0) << "no item chosen gives key 0";
    img.SetInverseCount(3);
    struct
    {
        int item, shown;
    } const cases[] = {{1, 2}, {0, 3}, {3, 0}, {5, 5}};
    for (const auto& k : cases) {
        list.SetCurIndex(k.item);
        EXPECT_EQ(img.ItemIndex(), k.shown) << "item " << k.item;
    }
    EXPECT_EQ(img.ImageKeys()->Count(), 6) << "keys grow to the index, empty";
    EXPECT_TRUE(img.Graphic().isNull()) << "an empty key shows nothing";

    TPictureTestServer notAList;
    img.NotifyServerOrClient(&notAList, 1);
    EXPECT_EQ(img.GetDataIndex(), 4) << "no list gives -1, which InverseCount 3 turns into 3 - (-1)";
}

TEST_F(RegImage, DrawingFirstThenStoredImageAndNeverLosingThePicture)
{
    auto* parent = new TWinControl(&window);
    parent->SetColor(clWhite);
    TRegImage img;
    img.SetParent(parent);
    TStringList keys;
    keys.AddStrings(QStringList{"chart", "imgOn", "missing", "broken"});
    host.Charts.insert("broken", {"<svg", "<rect"});
    host.Images.insert("broken", PictureTestPng(Qt::blue));
    img.SetImageKeys(&keys);
    EXPECT_EQ(host.Log, QStringList{"405:chart"});
    ASSERT_EQ(img.Graphic().size(), QSize(20, 10)) << "the drawing's size at zoom 1";
    EXPECT_EQ(At(img, 15, 5), QColor(Qt::blue)) << "the drawing's fill";
    EXPECT_EQ(At(img, 2, 5), QColor(Qt::white)) << "the parent's colour behind it";

    host.Log.clear();
    img.SetItemIndex(1);
    EXPECT_EQ(host.Log, (QStringList{"405:imgOn", "404:imgOn"}));
    EXPECT_EQ(At(img, 1, 1), QColor(Qt::green));
    img.SetItemIndex(2);
    EXPECT_EQ(At(img, 1, 1), QColor(Qt::green)) << "a key the host lacks keeps the picture";
    img.SetItemIndex(3);
    EXPECT_EQ(At(img, 1, 1), QColor(Qt::blue)) << "an unreadable drawing falls back to the image";

    // Small pages skip drawings; a repaint asks nothing.
    SetScaleFactor(0.4);
    host.Log.clear();
    img.SetItemIndex(0);
    img.repaint();
    EXPECT_EQ(host.Log, QStringList{"404:chart"});
    EXPECT_EQ(img.Graphic().size(), QSize(6, 6));
    SetScaleFactor(1);
    host.Log.clear();
    img.SetUseImage(true);
    EXPECT_EQ(host.Log, QStringList{"404:chart"}) << "UseImage reloads the key as an image";

    // The host's picture function comes first.
    SetDefPictureFunc([](const QString& key) {
        QImage i(3, 3, QImage::Format_ARGB32);
        i.fill(key == "imgOn" ? Qt::cyan : Qt::transparent);
        return key == "imgOn" ? i : QImage();
    });
    host.Log.clear();
    img.SetItemIndex(1);
    EXPECT_TRUE(host.Log.isEmpty());
    EXPECT_EQ(At(img, 0, 0), QColor(Qt::cyan));
}

TEST_F(RegImage, DrawingsAreStoredOnlyWhenTheyLookLikeOne)
{
    TRegImage img;
    TStringList keys;
    keys.Add("k0");
    img.SetImageKeys(&keys);
    host.Log.clear();
    struct
    {
        QStringList lines;
        QString key;
        int result;
    } const cases[] = {
        {{"<svg xmlns=\"http://www.w3.org/2000/svg\"/>"}, "", 0},
        {{"<html>", "</html>"}, "", 0},
        {{"<surface version=\"3\">", "</surface>"}, "", 7},
        {{"<?xml version=\"1.0\"?>", "<svg/>"}, "other", 7},
    };
    for (const auto& k : cases) {
        TStringList lines;
        lines.AddStrings(k.lines);
        EXPECT_EQ(img.SaveChart(&lines, k.key, QSize()), k.result) << k.lines.join(' ').toStdString();
    }
    EXPECT_EQ(host.Log, (QStringList{"405w:k0", "405w:other"}));
    TRegImage none;
    TStringList two;
    two.AddStrings(QStringList{"<svg>", "</svg>"});
    EXPECT_EQ(none.SaveChart(&two, QString(), QSize()), 0) << "no key";
}

TEST_F(RegImage, LoadedStreamsAreStoredUnderANewKey)
{
    TRegImage img;
    img.SetItemIndex(0);
    const QByteArray png = PictureTestPng(Qt::green);
    QBuffer stream;
    stream.setData(png);
    stream.open(QIODevice::ReadWrite);
    EXPECT_TRUE(img.LoadPicture(&stream, 32));
    const QString key = img.ImageKeys()->Get(0);
    EXPECT_TRUE(key.startsWith('$')) << key.toStdString();
    EXPECT_EQ(host.Log, QStringList{"404w:" + key});
    EXPECT_EQ(host.Stored.value(key), png);
    EXPECT_EQ(At(img, 1, 1), QColor(Qt::green));

    host.Log.clear();
    QBuffer plain;
    plain.setData(png);
    plain.open(QIODevice::ReadWrite);
    EXPECT_TRUE(img.LoadPicture(&plain, 0));
    EXPECT_TRUE(host.Log.isEmpty()) << "flags 0 store nothing";

    host.RefuseStore = true;
    QBuffer refused;
    refused.setData(png);
    refused.open(QIODevice::ReadWrite);
    EXPECT_EQ(ErrorText([&] { img.LoadPicture(&refused, 16 | 32); }),
              "TRegImgList.SaveImage: Failed to save Image for ImageKey = " + key);
}

TEST_F(RegImage, BitPictureReadsItsBitOrValue)
{
    std::array<std::uint8_t, 32> buf{};
    TDataSizeRec source;
    source.FData = buf.data();
    source.FSize = int(buf.size());

    for (const std::uint8_t byte : {std::uint8_t(0x00), std::uint8_t(0x08)}) {
        buf[8] = byte;
        TRegBitImg bit;
        bit.SetDataOffset(8);
        bit.SetDataSize(1);
        bit.SetBitIndex(3);
        bit.SetOffKey("imgOff");
        bit.SetOnKey("imgOn");
        bit.LoadBySource(source, false);
        EXPECT_EQ(bit.ItemIndex(), byte ? 1 : 0);
        EXPECT_EQ(At(bit, 1, 1), byte ? QColor(Qt::green) : QColor(Qt::red));
    }

    buf[0] = 0x01;
    buf[1] = 0x02;
    TRegBitImg value;
    value.SetDataOffset(0);
    value.SetDataSize(2);
    value.SetOffKey("imgOff");
    value.LoadBySource(source, false);
    EXPECT_EQ(value.ItemIndex(), 2) << "258, low byte 2";
    EXPECT_EQ(value.ImageKeys()->Count(), 3);
    EXPECT_TRUE(value.Graphic().isNull());

    // Token sizes move the next binding.
    TRegBitImg moved;
    moved.SetDataOffset(8);
    moved.SetDataSize(1);
    moved.SetBitIndex(3);
    moved.SetTokenSizeStr("STG=12");
    moved.SetTokenValueStr("0");
    moved.LoadBySource(source, false);
    EXPECT_EQ(moved.InfoRec().Offset, 8);
    moved.ClearReadyState();
    TTemplateRec rec;
    rec.TokenValueStr = "1";
    moved.SetTemplateRec(rec);
    moved.LoadBySource(source, false);
    EXPECT_EQ(moved.InfoRec().Offset, 20);
}

TEST_F(RegImage, BitPictureDescriptions)
{
    using RegImageTest_impl::ImageRec;
    TRegBitImg img;
    EXPECT_FALSE(img.AcceptSelectionRec(ImageRec("num", {"0=Off", "1=On"})));
    EXPECT_EQ(img.GetLastErrorMessage(), "TypeIdent is not 'image'");
    EXPECT_EQ(img.BitIndex(), -1) << "unchanged";

    EXPECT_TRUE(img.AcceptSelectionRec(ImageRec("image", {"0=Off", "1=On"})));
    EXPECT_EQ(img.BitIndex(), 3);
    EXPECT_EQ(img.GetTitle(), "Вход");
    EXPECT_EQ(img.BitName(), "DI3");
    EXPECT_EQ(img.Template(), "Buf\\Breaker");
    EXPECT_EQ(img.DataOffset(), 8);
    EXPECT_EQ(img.ItemIndex(), 0);

    TRegBitImg three;
    EXPECT_TRUE(three.AcceptSelectionRec(ImageRec("image", {"0=A", "1=B", "2=C"})));
    EXPECT_EQ(three.BitIndex(), -1) << "more than two states is a value";
    EXPECT_EQ(three.GetTitle(), "Вход[DI3]");
    EXPECT_EQ(three.BitName(), "");
}

TEST(RegShape, PenAndBrushColoursAndNoFont)
{
    TRegShape shape;
    EXPECT_EQ(shape.Brush()->Color(), clSilver);
    TColor c = clNone;
    shape.GetSetPenColor(c);
    EXPECT_EQ(c, clBlack);
    c = clRed;
    shape.GetSetPenColor(c);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(shape.Pen()->Color(), clRed);
    c = clNone;
    shape.GetSetFontColor(c);
    EXPECT_EQ(c, TColor(-1));
    EXPECT_NE(shape.GetHashID(), 0);
    TWinControl colored;
    colored.SetColor(clYellow);
    QObject plain;
    EXPECT_EQ(GetColorValueDef(&colored, clRed), clYellow);
    EXPECT_EQ(GetColorValueDef(&plain, clRed), clRed);
}

TEST_F(RegImage, ScalingThePageRendersTheDrawingAtTheNewSize)
{
    TWinControl page;
    page.SetBounds(0, 0, 200, 100);
    auto* img = new TRegImage(&page);
    img->SetParent(&page);
    img->SetBounds(0, 0, 40, 20);
    TStringList keys;
    keys.Add("chart");
    img->SetImageKeys(&keys);
    ASSERT_EQ(img->Graphic().size(), QSize(20, 10));
    host.Log.clear();
    EXPECT_TRUE(ApplyScaleFactor(&page, 1.5, false));
    EXPECT_EQ(img->Width(), 60);
    EXPECT_EQ(host.Log, QStringList{"405:chart"}) << "the same key again";
    EXPECT_EQ(img->Graphic().size(), QSize(60, 30)) << "drawn at the control's own size";
    EXPECT_EQ(img->Graphic().pixelColor(50, 15), QColor(Qt::blue));
}
