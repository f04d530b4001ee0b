#pragma once

#include <QImage>

enum TGraphicKind
{
    gkNone,
    gkBitmap,
    gkPng,
    gkJpeg
};

// A decoded picture with the kind it came as, so it can be saved again in that kind.
struct TGraphic
{
    QImage Image;
    TGraphicKind Kind = gkNone;

    bool Empty() const { return Image.isNull(); }
    int Width() const { return Image.width(); }
    int Height() const { return Image.height(); }
    // "BMP", "PNG" or "JPG"; empty for gkNone.
    const char* Format() const
    {
        switch (Kind) {
        case gkBitmap: return "BMP";
        case gkPng: return "PNG";
        case gkJpeg: return "JPG";
        default: return nullptr;
        }
    }
};
