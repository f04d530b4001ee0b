#pragma once

#include "Classes.h"

#include <QImage>
#include <vector>

// A list of equally sized pictures that controls refer to by index. Form texts keep the pictures as
// the defined property "Bitmap".
class TImageList : public TComponent
{
    Q_OBJECT
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
public:
    Q_INVOKABLE explicit TImageList(QObject* AOwner = nullptr);

    int Width() const { return fWidth; }
    void SetWidth(int value) { fWidth = value; }
    int Height() const { return fHeight; }
    void SetHeight(int value) { fHeight = value; }
    int Count() const { return int(fImages.size()); }
    // The index of the new picture.
    int Add(const QImage& image);
    void Clear() { fImages.clear(); }
    // A null image out of range.
    QImage GetImage(int index) const;

    // The stored form: a count, then each picture as PNG bytes with their length.
    QByteArray Data() const;
    // Raises the rtl exception for malformed data; the list is then empty.
    void SetData(const QByteArray& data);

private:
    int fWidth = 16;
    int fHeight = 16;
    std::vector<QImage> fImages;
};
