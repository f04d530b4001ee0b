#pragma once

#include <QImage>

#include <cstdint>
#include <memory>

// The kinds by the numbers stored files, blob tables and callers pass as an image type: 0 unknown,
// 1 bitmap, 2 PNG, 3 JPEG. The numbers are part of those formats and never change.
enum TGraphicKind : int
{
    gkNone = 0,
    gkBitmap = 1,
    gkPng = 2,
    gkJpeg = 3
};

// A decoded picture with the kind it came as, so it can be saved again in that kind (a JPEG stays a
// JPEG unless a bitmap is asked for). Bitmaps are 32 bits per pixel, blue, green, red and alpha in
// memory.
struct TGraphic
{
    QImage Image;
    TGraphicKind Kind = gkNone;
    // The transparency a bitmap carries as a property rather than in its alpha bytes.
    bool Transparent = false;
    std::int32_t TransparentColor = 0; // a TColor, 0x00BBGGRR

    bool Empty() const { return Image.isNull(); }
    int Width() const { return Image.width(); }
    int Height() const { return Image.height(); }
    // The image format name of a kind for Qt's readers and writers: "BMP", "PNG" or "JPEG"; nullptr
    // for gkNone and numbers outside the kinds.
    static const char* FormatOf(TGraphicKind kind)
    {
        switch (kind) {
        case gkBitmap:
            return "BMP";
        case gkPng:
            return "PNG";
        case gkJpeg:
            return "JPEG";
        default:
            return nullptr;
        }
    }
    const char* Format() const { return FormatOf(Kind); }
};
// A graphic handed to the caller, who owns it.
using TGraphicPtr = std::unique_ptr<TGraphic>;
