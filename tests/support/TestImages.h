#pragma once

#include <QImage>

// True when a window's grab shows something: not every sampled pixel has the colour of the first.
inline bool ImageNotBlank(const QImage& Image)
{
    const QRgb first = Image.pixel(0, 0);
    for (int y = 0; y < Image.height(); y += 3)
        for (int x = 0; x < Image.width(); x += 3)
            if (Image.pixel(x, y) != first) return true;
    return false;
}
