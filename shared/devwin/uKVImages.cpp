#include "uKVImages.h"

#include <QColor>

namespace {

QImage LoadResource(const QString& ResName)
{
    // A name is a resource name, never a path: nothing outside the images folder is read.
    if (ResName.isEmpty() || ResName.contains(QLatin1Char('/')) || ResName.contains(QLatin1Char('\\')))
        return QImage();
    return QImage(QStringLiteral(":/kvglobal/images/") + ResName + QStringLiteral(".png"));
}

void MakeTransparent(QImage& Image, TColor Color)
{
    const QColor transparent = ColorToQColor(Color);
    if (!transparent.isValid()) return;
    const QRgb key = transparent.rgb() | 0xFF000000u;
    for (int y = 0; y < Image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(Image.scanLine(y));
        for (int x = 0; x < Image.width(); ++x)
            if ((line[x] | 0xFF000000u) == key && qAlpha(line[x]) == 255) line[x] = 0;
    }
}

} // namespace

void TKVImages::GetResource(QImage* BitMap, const QString& ResName)
{
    if (!BitMap) return;
    *BitMap = LoadResource(ResName);
}

void TKVImages::AddResImgToImageList(TKVImageList& IL, const QString& ResName, TColor MaskColor)
{
    QImage image = LoadResource(ResName);
    if (image.isNull()) return;
    image = image.convertToFormat(QImage::Format_ARGB32);
    MakeTransparent(image, clWhite);
    if (MaskColor != clWhite) MakeTransparent(image, MaskColor);
    IL.append(image);
}

void TKVImages::AddResImgsToImageList(TKVImageList& IL, const QStringList& ResNames, TColor MaskColor)
{
    for (const QString& name : ResNames)
        AddResImgToImageList(IL, name, MaskColor);
}
