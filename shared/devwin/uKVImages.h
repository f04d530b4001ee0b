#pragma once

#include "Graphics.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// The pictures a tool bar or a list shows, in order.
using TKVImageList = QList<QImage>;

// The framework's bitmap resources (Qt resources ":/kvglobal/images/<name>.png"), loaded by name.
class TKVImages
{
public:
    // BitMap becomes the resource's picture, or a null image when there is no such resource; nothing
    // for a nil BitMap.
    static void GetResource(QImage* BitMap, const QString& ResName);
    // Appends the resource with MaskColor (and white) made transparent; a missing resource appends nothing.
    static void AddResImgToImageList(TKVImageList& IL, const QString& ResName, TColor MaskColor);
    static void AddResImgsToImageList(TKVImageList& IL, const QStringList& ResNames, TColor MaskColor);
};
