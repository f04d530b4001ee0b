/*
 * Recognises pictures by their first bytes, decodes them into a TGraphic and encodes them again as
 * BMP, PNG or JPEG. File and picture loading both end in the stream loader that takes an
 * ImageType, and saving ends in Encode. Captures and bitmaps are held as ARGB32 images marked
 * gkBitmap, because the pixel routines read each row as 32-bit words. Captures reach byte arrays
 * and blob fields by the same PNG path as other bitmaps. Missing or unsuitable input gives false,
 * nullptr, an empty array or -1, while damaged data and failed writes raise.
 */
#include "TImageUtils.h"

#include "Controls.h"
#include "Exception.h"
#include "ExtCtrlsExt.h"
#include "Forms.h"
#include "TDBUtils.h"
#include "TVclUtils.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QWidget>

#include <array>
#include <deque>

namespace uImageUtils_impl {

// All ten bytes must agree, so JPEG data that opens differently counts as unknown and is not
// loaded.
constexpr std::array<std::uint8_t, 10> cJfifSignature = {0xFF, 0xD8, 0xFF, 0xE0, 0x00,
                                                         0x10, 0x4A, 0x46, 0x49, 0x46};

// Head must hold at least ten bytes, because the JPEG comparison runs over the full signature
// length without a size check; LoadImageFromStream tests the length before it calls.
TGraphicKind KindOfSignature(const QByteArray& Head)
{
    // char may be signed, in which case 0x89 would read as -119 and never match; the cast keeps it
    // at 137.
    auto byte = [&Head](int i) { return std::uint8_t(Head[i]); };
    if (std::equal(cJfifSignature.begin(), cJfifSignature.end(), Head.begin(),
                   [](std::uint8_t a, char b) { return a == std::uint8_t(b); }))
        return gkJpeg;
    if (byte(0) == 0x89 && byte(1) == 0x50 && byte(2) == 0x4E && byte(3) == 0x47) return gkPng;
    if (byte(0) == 0x42 && byte(1) == 0x4D) return gkBitmap;
    return gkNone;
}

// Bitmaps are kept with 32 bits per pixel, blue, green, red and alpha in memory.
QImage AsBitmapImage(const QImage& Image)
{
    return Image.convertToFormat(QImage::Format_ARGB32);
}

// Returns false without touching the stream when there is no stream or no format name for Kind; a
// failure of the write itself raises instead, so callers need not tell the two apart by the
// result.
bool Encode(QIODevice* Stream, const QImage& Image, TGraphicKind Kind)
{
    const char* format = TGraphic::FormatOf(Kind);
    if (!Stream || !format) return false;
    // JPEG holds no alpha; the platform's converted bitmaps came out opaque too.
    const QImage source = Kind == gkJpeg ? Image.convertToFormat(QImage::Format_RGB32) : Image;
    if (!source.save(Stream, format))
        throw Exception(QStringLiteral("Cannot write %1 image").arg(QString::fromLatin1(format)));
    return true;
}

bool IsKnownGraphic(const TGraphic* Obj)
{
    return Obj && (Obj->Kind == gkBitmap || Obj->Kind == gkPng || Obj->Kind == gkJpeg);
}

// Swaps the red and blue bytes and leaves the top byte 0: red as a TColor, 0x0000FF, becomes
// 0xFF0000. The zero top byte matters, since callers compare the result with pixels masked by
// 0xFFFFFF.
std::uint32_t Bgr(std::int32_t Color)
{
    // TColor is 0x00BBGGRR; a pixel of ARGB32 is 0xAARRGGBB.
    const std::uint32_t c = std::uint32_t(Color);
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

// Fills from Start with white, bounded by pixels of the border colour (the canvas brush's fill).
void FloodFillToBorder(QImage& Image, const QPoint& Start, std::uint32_t Border)
{
    // Opaque white is both the fill and the mark of a visited pixel, so every pixel is filled at
    // most once and the loop ends. A start point that is already opaque white therefore fills
    // nothing.
    const std::uint32_t fill = 0xFFFFFFFFu;
    std::deque<QPoint> todo{Start};
    while (!todo.empty()) {
        const QPoint p = todo.front();
        todo.pop_front();
        // Neighbours are queued without a bounds test, so points beyond the edge are dropped here,
        // before scanLine is asked for their row.
        if (!Image.rect().contains(p)) continue;
        auto* line = reinterpret_cast<std::uint32_t*>(Image.scanLine(p.y()));
        std::uint32_t& px = line[p.x()];
        // The border test ignores alpha but the test for white includes it, so a white pixel that
        // is not fully opaque is still filled, unless white is the border colour.
        if ((px & 0xFFFFFF) == Border || px == fill) continue;
        px = fill;
        todo.insert(todo.end(), {QPoint(p.x() + 1, p.y()), QPoint(p.x() - 1, p.y()), QPoint(p.x(), p.y() + 1),
                                 QPoint(p.x(), p.y() - 1)});
    }
}

// A form is grabbed whole, and UseClientArea has no effect on it; other controls go through
// GetControlBitmap, which honours the flag.
TGraphicPtr Capture(TWinControl* Control, bool UseClientArea)
{
    if (auto* form = qobject_cast<TForm*>(Control)) {
        auto g = std::make_unique<TGraphic>();
        g->Image = AsBitmapImage(form->grab().toImage());
        g->Kind = gkBitmap;
        return g;
    }
    return TImageUtils::GetControlBitmap(Control, UseClientArea);
}

} // namespace uImageUtils_impl

int TImageUtils::GetImageTypeByExt(const QString& Ext)
{
    const QString e = Ext.toLower();
    if (e == QLatin1String(".bmp")) return gkBitmap;
    if (e == QLatin1String(".png")) return gkPng;
    if (e == QLatin1String(".jpg") || e == QLatin1String(".jpeg")) return gkJpeg;
    return gkNone;
}

int TImageUtils::GetImageType(const QString& FileName)
{
    // suffix() gives the text after the last dot without the dot itself, so the dot is put back
    // for GetImageTypeByExt.
    const QString suffix = QFileInfo(FileName).suffix();
    return suffix.isEmpty() ? gkNone : GetImageTypeByExt(u'.' + suffix);
}

TGraphicPtr TImageUtils::LoadImageFromStream(QIODevice* Stream, int ImageType)
{
    if (!Stream) return nullptr;
    // peek leaves the position alone, so the decoder below still receives the signature bytes, and
    // a stream that is not recognised stays where it was.
    const QByteArray head = Stream->peek(10);
    if (head.size() < 10) return nullptr;
    const TGraphicKind kind = uImageUtils_impl::KindOfSignature(head);
    if (kind == gkNone) return nullptr;
    const QByteArray data = Stream->readAll();
    QImage image;
    if (!image.loadFromData(data, TGraphic::FormatOf(kind)))
        throw Exception(
            QStringLiteral("Invalid %1 image data").arg(QString::fromLatin1(TGraphic::FormatOf(kind))));
    auto g = std::make_unique<TGraphic>();
    g->Kind = kind;
    g->Image = kind == gkBitmap ? uImageUtils_impl::AsBitmapImage(image) : image;
    // Only a request for gkBitmap changes the result. Asking for PNG when the data is JPEG still
    // returns a JPEG graphic.
    if (ImageType == gkBitmap && kind != gkBitmap) {
        g->Image = uImageUtils_impl::AsBitmapImage(image);
        g->Kind = gkBitmap;
    }
    return g;
}

TGraphicPtr TImageUtils::LoadImageFromStream(QIODevice* Stream, bool AsBitmap)
{
    return LoadImageFromStream(Stream, AsBitmap ? int(gkBitmap) : int(gkPng));
}

// The extension or ImageType only decides whether to load and whether to convert; the data decides
// the rest. A ".png" file holding JPEG data loads as gkJpeg, while a ".bmp" file holding PNG data
// is converted to a bitmap. A file that cannot be opened gives nullptr.
TGraphicPtr TImageUtils::LoadImageFromFile(const QString& FileName, int ImageType)
{
    const int kind = ImageType == gkNone ? GetImageType(FileName) : ImageType;
    if (kind == gkNone) return nullptr;
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return LoadImageFromStream(&buffer, kind);
}

// Reads from the start of the stream, whatever its position. Unrecognised data clears Picture, but
// damaged data raises before Picture is touched. Picture may be nullptr, and the result then only
// tells whether the data could be loaded.
bool TImageUtils::LoadPictureFromStream(QIODevice* Stream, TPicture* Picture)
{
    if (!Stream) return false;
    Stream->seek(0);
    TGraphicPtr g = LoadImageFromStream(Stream, int(gkBitmap));
    if (Picture) {
        if (g)
            Picture->SetImage(g->Image);
        else
            Picture->Clear();
    }
    return g != nullptr;
}

bool TImageUtils::SaveImageToStream(QIODevice* Stream, const TGraphic* Obj, bool AsBitmap)
{
    if (!uImageUtils_impl::IsKnownGraphic(Obj)) return false;
    if (AsBitmap)
        return uImageUtils_impl::Encode(Stream, uImageUtils_impl::AsBitmapImage(Obj->Image), gkBitmap);
    // A bitmap is written as PNG; JPEG and PNG keep their own format.
    return uImageUtils_impl::Encode(Stream, Obj->Image, Obj->Kind == gkBitmap ? gkPng : Obj->Kind);
}

bool TImageUtils::SaveImageToStreamType(QIODevice* Stream, const TGraphic* Obj, int ImageType)
{
    if (!uImageUtils_impl::IsKnownGraphic(Obj)) return false;
    if (ImageType == gkBitmap)
        return uImageUtils_impl::Encode(Stream, uImageUtils_impl::AsBitmapImage(Obj->Image), gkBitmap);
    // A PNG or JPEG graphic keeps its own format even when the other one is asked for; only a
    // bitmap is encoded in the requested kind.
    if (Obj->Kind != gkBitmap) return uImageUtils_impl::Encode(Stream, Obj->Image, Obj->Kind);
    if (ImageType == gkPng || ImageType == gkJpeg)
        return uImageUtils_impl::Encode(Stream, Obj->Image, TGraphicKind(ImageType));
    return true; // a bitmap in another kind: nothing to write
}

bool TImageUtils::SaveImageToFile(const TGraphic* Obj, const QString& FileName)
{
    const int kind = GetImageType(FileName);
    if (kind == gkNone || !uImageUtils_impl::IsKnownGraphic(Obj)) return false;
    // Encoding goes to memory first, so a failure there raises before the target is opened.
    // QSaveFile then replaces an existing file only at commit, which leaves the old contents in
    // place if writing fails.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!SaveImageToStreamType(&buffer, Obj, kind)) return false;
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(buffer.data()) != buffer.data().size())
        throw Exception(QStringLiteral("Cannot create file \"%1\". %2").arg(FileName, file.errorString()),
                        ExceptionKind::File);
    if (!file.commit())
        throw Exception(QStringLiteral("Cannot create file \"%1\". %2").arg(FileName, file.errorString()),
                        ExceptionKind::File);
    return true;
}

bool TImageUtils::SavePictureToStream(QIODevice* Stream, TPicture* Picture, bool AsBitmap)
{
    if (!Stream || !Picture) return false;
    // A QBuffer is emptied and rewound so that no tail of a longer earlier image remains; any
    // other stream is written from its current position.
    if (auto* buffer = qobject_cast<QBuffer*>(Stream)) {
        buffer->buffer().clear();
        buffer->seek(0);
    }
    // The picture is wrapped as a gkBitmap, so the output is BMP or PNG and never JPEG.
    TGraphic bmp{uImageUtils_impl::AsBitmapImage(Picture->Image()), gkBitmap};
    return SaveImageToStream(Stream, &bmp, AsBitmap);
}

TBytes TImageUtils::GetImageBytes(const TGraphic* Obj)
{
    if (!Obj || Obj->Kind != gkBitmap) return {};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    SaveImageToStream(&buffer, Obj, false);
    return buffer.data();
}

TBytes TImageUtils::GetImageBytes(TWinControl* Obj, bool UseClientArea)
{
    if (!Obj) return {};
    const TGraphicPtr capture = uImageUtils_impl::Capture(Obj, UseClientArea);
    return GetImageBytes(capture.get());
}

int TImageUtils::SaveImageToBlob(const TGraphic* Obj, TField* FBlob, bool ChangeState)
{
    if (!Obj || Obj->Kind != gkBitmap) return -1;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    SaveImageToStream(&buffer, Obj, false);
    // Encoding leaves the position at the end, so the buffer is rewound to present the PNG from
    // its first byte.
    buffer.seek(0);
    return TDBUtils::WriteMemBlobData(FBlob, &buffer, ChangeState);
}

int TImageUtils::SaveImageToBlob(TWinControl* Obj, TField* FBlob, bool ChangeState)
{
    if (!Obj) return -1;
    // Calls GetControlBitmap directly and not Capture, so a form is stored by its client area here
    // too.
    const TGraphicPtr capture = GetControlBitmap(Obj, true);
    return SaveImageToBlob(capture.get(), FBlob, ChangeState);
}

bool TImageUtils::MakeTransparent(TGraphic* Bmp, const QPoint& ColorPoint, std::int32_t AColor,
                                  bool DoFloodFill, bool UseBuiltInProp)
{
    if (!Bmp || Bmp->Image.height() <= 1) return false;
    // The conversion comes before the point is tested, so the image may have changed format even
    // when the result is false.
    Bmp->Image = uImageUtils_impl::AsBitmapImage(Bmp->Image);
    if (!Bmp->Image.rect().contains(ColorPoint)) return false;
    QImage& img = Bmp->Image;
    std::uint32_t colour;
    if (DoFloodFill) {
        colour = uImageUtils_impl::Bgr(AColor);
        uImageUtils_impl::FloodFillToBorder(img, ColorPoint, colour);
    } else {
        colour = reinterpret_cast<const std::uint32_t*>(img.constScanLine(ColorPoint.y()))[ColorPoint.x()] &
                 0xFFFFFF;
    }
    if (UseBuiltInProp) {
        Bmp->Transparent = true;
        const std::uint32_t c = colour;
        // Turns the pixel order back into TColor order, the same swap as Bgr: 0xFF0000 becomes
        // 0x0000FF. In this mode the matching pixels keep their alpha, and only the two properties
        // record the colour.
        Bmp->TransparentColor = std::int32_t(((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF));
        return true;
    }
    for (int y = img.height() - 1; y >= 0; --y) {
        auto* line = reinterpret_cast<std::uint32_t*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((line[x] & 0xFFFFFF) == colour) line[x] = colour; // alpha 0
    }
    return true;
}

TGraphic* TImageUtils::GetControlBitmap(TControl* AControl, TGraphic* Dest, bool UseClientArea)
{
    if (!AControl || !Dest) return nullptr;
    const QRect area =
        UseClientArea ? AControl->ClientRect() : QRect(0, 0, AControl->Width(), AControl->Height());
    QImage image(area.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    // An empty area gives a null QImage, which QPainter cannot paint on; Dest then receives that
    // null image and is still returned.
    if (!area.isEmpty()) {
        QPainter painter(&image);
        painter.drawPixmap(0, 0, AControl->grab(area));
    }
    Dest->Image = image;
    Dest->Kind = gkBitmap;
    return Dest;
}

TGraphicPtr TImageUtils::GetControlBitmap(TControl* AControl, bool UseClientArea)
{
    if (!AControl) return nullptr;
    auto g = std::make_unique<TGraphic>();
    GetControlBitmap(AControl, g.get(), UseClientArea);
    return g;
}

// The simpler capture of the control utilities: the whole control from its origin, no white fill.
std::unique_ptr<TGraphic> TVclUtils::GetControlBitmap(TControl* AControl)
{
    if (!AControl) return nullptr;
    auto g = std::make_unique<TGraphic>();
    g->Image = uImageUtils_impl::AsBitmapImage(
        AControl->grab(QRect(0, 0, AControl->Width(), AControl->Height())).toImage());
    g->Kind = gkBitmap;
    return g;
}
