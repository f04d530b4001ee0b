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

constexpr std::array<std::uint8_t, 10> cJfifSignature = {0xFF, 0xD8, 0xFF, 0xE0, 0x00,
                                                         0x10, 0x4A, 0x46, 0x49, 0x46};

TImageKind KindOfSignature(const QByteArray& Head)
{
    auto byte = [&Head](int i) { return std::uint8_t(Head[i]); };
    if (std::equal(cJfifSignature.begin(), cJfifSignature.end(), Head.begin(),
                   [](std::uint8_t a, char b) { return a == std::uint8_t(b); }))
        return ikJpeg;
    if (byte(0) == 0x89 && byte(1) == 0x50 && byte(2) == 0x4E && byte(3) == 0x47) return ikPng;
    if (byte(0) == 0x42 && byte(1) == 0x4D) return ikBitmap;
    return ikUnknown;
}

const char* FormatOf(TImageKind Kind)
{
    switch (Kind) {
    case ikBitmap:
        return "BMP";
    case ikPng:
        return "PNG";
    case ikJpeg:
        return "JPEG";
    default:
        return nullptr;
    }
}

// Bitmaps are kept with 32 bits per pixel, blue, green, red and alpha in memory.
QImage AsBitmapImage(const QImage& Image)
{
    return Image.convertToFormat(QImage::Format_ARGB32);
}

bool Encode(QIODevice* Stream, const QImage& Image, TImageKind Kind)
{
    const char* format = FormatOf(Kind);
    if (!Stream || !format) return false;
    // JPEG holds no alpha; the platform's converted bitmaps came out opaque too.
    const QImage source = Kind == ikJpeg ? Image.convertToFormat(QImage::Format_RGB32) : Image;
    if (!source.save(Stream, format))
        throw Exception(QStringLiteral("Cannot write %1 image").arg(QString::fromLatin1(format)));
    return true;
}

bool IsKnownGraphic(const TImageGraphic* Obj)
{
    return Obj && (Obj->Kind == ikBitmap || Obj->Kind == ikPng || Obj->Kind == ikJpeg);
}

std::uint32_t Bgr(std::int32_t Color)
{
    // TColor is 0x00BBGGRR; a pixel of ARGB32 is 0xAARRGGBB.
    const std::uint32_t c = std::uint32_t(Color);
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

// Fills from Start with white, bounded by pixels of the border colour (the canvas brush's fill).
void FloodFillToBorder(QImage& Image, const QPoint& Start, std::uint32_t Border)
{
    const std::uint32_t fill = 0xFFFFFFFFu;
    std::deque<QPoint> todo{Start};
    while (!todo.empty()) {
        const QPoint p = todo.front();
        todo.pop_front();
        if (!Image.rect().contains(p)) continue;
        auto* line = reinterpret_cast<std::uint32_t*>(Image.scanLine(p.y()));
        std::uint32_t& px = line[p.x()];
        if ((px & 0xFFFFFF) == Border || px == fill) continue;
        px = fill;
        todo.insert(todo.end(), {QPoint(p.x() + 1, p.y()), QPoint(p.x() - 1, p.y()), QPoint(p.x(), p.y() + 1),
                                 QPoint(p.x(), p.y() - 1)});
    }
}

TImageGraphicPtr Capture(TWinControl* Control, bool UseClientArea)
{
    if (auto* form = qobject_cast<TForm*>(Control)) {
        auto g = std::make_unique<TImageGraphic>();
        g->Image = AsBitmapImage(form->grab().toImage());
        g->Kind = ikBitmap;
        return g;
    }
    return TImageUtils::GetControlBitmap(Control, UseClientArea);
}

} // namespace uImageUtils_impl

int TImageUtils::GetImageTypeByExt(const QString& Ext)
{
    const QString e = Ext.toLower();
    if (e == QLatin1String(".bmp")) return ikBitmap;
    if (e == QLatin1String(".png")) return ikPng;
    if (e == QLatin1String(".jpg") || e == QLatin1String(".jpeg")) return ikJpeg;
    return ikUnknown;
}

int TImageUtils::GetImageType(const QString& FileName)
{
    const QString suffix = QFileInfo(FileName).suffix();
    return suffix.isEmpty() ? ikUnknown : GetImageTypeByExt(u'.' + suffix);
}

TImageGraphicPtr TImageUtils::LoadImageFromStream(QIODevice* Stream, int ImageType)
{
    if (!Stream) return nullptr;
    const QByteArray head = Stream->peek(10);
    if (head.size() < 10) return nullptr;
    const TImageKind kind = uImageUtils_impl::KindOfSignature(head);
    if (kind == ikUnknown) return nullptr;
    const QByteArray data = Stream->readAll();
    QImage image;
    if (!image.loadFromData(data, uImageUtils_impl::FormatOf(kind)))
        throw Exception(QStringLiteral("Invalid %1 image data")
                            .arg(QString::fromLatin1(uImageUtils_impl::FormatOf(kind))));
    auto g = std::make_unique<TImageGraphic>();
    g->Kind = kind;
    g->Image = kind == ikBitmap ? uImageUtils_impl::AsBitmapImage(image) : image;
    if (ImageType == ikBitmap && kind != ikBitmap) {
        g->Image = uImageUtils_impl::AsBitmapImage(image);
        g->Kind = ikBitmap;
    }
    return g;
}

TImageGraphicPtr TImageUtils::LoadImageFromStream(QIODevice* Stream, bool AsBitmap)
{
    return LoadImageFromStream(Stream, AsBitmap ? int(ikBitmap) : int(ikPng));
}

TImageGraphicPtr TImageUtils::LoadImageFromFile(const QString& FileName, int ImageType)
{
    const int kind = ImageType == ikUnknown ? GetImageType(FileName) : ImageType;
    if (kind == ikUnknown) return nullptr;
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return LoadImageFromStream(&buffer, kind);
}

bool TImageUtils::LoadPictureFromStream(QIODevice* Stream, TPicture* Picture)
{
    if (!Stream) return false;
    Stream->seek(0);
    TImageGraphicPtr g = LoadImageFromStream(Stream, int(ikBitmap));
    if (Picture) {
        if (g)
            Picture->SetImage(g->Image);
        else
            Picture->Clear();
    }
    return g != nullptr;
}

bool TImageUtils::SaveImageToStream(QIODevice* Stream, const TImageGraphic* Obj, bool AsBitmap)
{
    if (!uImageUtils_impl::IsKnownGraphic(Obj)) return false;
    if (AsBitmap)
        return uImageUtils_impl::Encode(Stream, uImageUtils_impl::AsBitmapImage(Obj->Image), ikBitmap);
    // A bitmap is written as PNG; JPEG and PNG keep their own format.
    return uImageUtils_impl::Encode(Stream, Obj->Image, Obj->Kind == ikBitmap ? ikPng : Obj->Kind);
}

bool TImageUtils::SaveImageToStreamType(QIODevice* Stream, const TImageGraphic* Obj, int ImageType)
{
    if (!uImageUtils_impl::IsKnownGraphic(Obj)) return false;
    if (ImageType == ikBitmap)
        return uImageUtils_impl::Encode(Stream, uImageUtils_impl::AsBitmapImage(Obj->Image), ikBitmap);
    if (Obj->Kind != ikBitmap) return uImageUtils_impl::Encode(Stream, Obj->Image, Obj->Kind);
    if (ImageType == ikPng || ImageType == ikJpeg)
        return uImageUtils_impl::Encode(Stream, Obj->Image, TImageKind(ImageType));
    return true; // a bitmap in another kind: nothing to write
}

bool TImageUtils::SaveImageToFile(const TImageGraphic* Obj, const QString& FileName)
{
    const int kind = GetImageType(FileName);
    if (kind == ikUnknown || !uImageUtils_impl::IsKnownGraphic(Obj)) return false;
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
    if (auto* buffer = qobject_cast<QBuffer*>(Stream)) {
        buffer->buffer().clear();
        buffer->seek(0);
    }
    TImageGraphic bmp{uImageUtils_impl::AsBitmapImage(Picture->Image()), ikBitmap};
    return SaveImageToStream(Stream, &bmp, AsBitmap);
}

TBytes TImageUtils::GetImageBytes(const TImageGraphic* Obj)
{
    if (!Obj || Obj->Kind != ikBitmap) return {};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    SaveImageToStream(&buffer, Obj, false);
    return buffer.data();
}

TBytes TImageUtils::GetImageBytes(TWinControl* Obj, bool UseClientArea)
{
    if (!Obj) return {};
    const TImageGraphicPtr capture = uImageUtils_impl::Capture(Obj, UseClientArea);
    return GetImageBytes(capture.get());
}

int TImageUtils::SaveImageToBlob(const TImageGraphic* Obj, TField* FBlob, bool ChangeState)
{
    if (!Obj || Obj->Kind != ikBitmap) return -1;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    SaveImageToStream(&buffer, Obj, false);
    buffer.seek(0);
    return TDBUtils::WriteMemBlobData(FBlob, &buffer, ChangeState);
}

int TImageUtils::SaveImageToBlob(TWinControl* Obj, TField* FBlob, bool ChangeState)
{
    if (!Obj) return -1;
    const TImageGraphicPtr capture = GetControlBitmap(Obj, true);
    return SaveImageToBlob(capture.get(), FBlob, ChangeState);
}

bool TImageUtils::MakeTransparent(TImageGraphic* Bmp, const QPoint& ColorPoint, std::int32_t AColor,
                                  bool DoFloodFill, bool UseBuiltInProp)
{
    if (!Bmp || Bmp->Image.height() <= 1) return false;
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

TImageGraphic* TImageUtils::GetControlBitmap(TControl* AControl, TImageGraphic* Dest, bool UseClientArea)
{
    if (!AControl || !Dest) return nullptr;
    const QRect area =
        UseClientArea ? AControl->ClientRect() : QRect(0, 0, AControl->Width(), AControl->Height());
    QImage image(area.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    if (!area.isEmpty()) {
        QPainter painter(&image);
        painter.drawPixmap(0, 0, AControl->grab(area));
    }
    Dest->Image = image;
    Dest->Kind = ikBitmap;
    return Dest;
}

TImageGraphicPtr TImageUtils::GetControlBitmap(TControl* AControl, bool UseClientArea)
{
    if (!AControl) return nullptr;
    auto g = std::make_unique<TImageGraphic>();
    GetControlBitmap(AControl, g.get(), UseClientArea);
    return g;
}

// The simpler capture of the control utilities: the whole control from its origin, no white fill.
std::unique_ptr<TImageGraphic> TVclUtils::GetControlBitmap(TControl* AControl)
{
    if (!AControl) return nullptr;
    auto g = std::make_unique<TImageGraphic>();
    g->Image = uImageUtils_impl::AsBitmapImage(
        AControl->grab(QRect(0, 0, AControl->Width(), AControl->Height())).toImage());
    g->Kind = ikBitmap;
    return g;
}
