#include "ImgList.h"

#include "Exception.h"
#include "FormStreaming.h"

#include <QBuffer>
#include <QDataStream>

namespace ImgList_impl {

[[maybe_unused]] const bool ImageListRegistered = [] {
    RegisterBinaryDefinedProperty(QStringLiteral("Bitmap"), &TImageList::SetData, &TImageList::Data);
    return true;
}();

Exception BadData()
{
    return Exception(QStringLiteral("Invalid image list data"), ExceptionKind::Convert);
}

} // namespace ImgList_impl

TImageList::TImageList(QObject* AOwner) : TComponent(AOwner) {}

int TImageList::Add(const QImage& image)
{
    fImages.push_back(image);
    return Count() - 1;
}

QImage TImageList::GetImage(int index) const
{
    if (index < 0 || index >= Count()) return {};
    return fImages[size_t(index)];
}

QByteArray TImageList::Data() const
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint32(fImages.size());
    for (const QImage& image : fImages) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        out << quint32(png.size());
        out.writeRawData(png.constData(), int(png.size()));
    }
    return data;
}

void TImageList::SetData(const QByteArray& data)
{
    fImages.clear();
    QDataStream in(data);
    in.setByteOrder(QDataStream::LittleEndian);
    quint32 count = 0;
    in >> count;
    // Each picture needs at least its length: a count beyond the data is malformed.
    if (in.status() != QDataStream::Ok || count > quint32(data.size() / 4)) throw ImgList_impl::BadData();
    std::vector<QImage> images;
    for (quint32 i = 0; i < count; ++i) {
        quint32 size = 0;
        in >> size;
        if (in.status() != QDataStream::Ok || size > quint32(in.device()->bytesAvailable()))
            throw ImgList_impl::BadData();
        QByteArray png(int(size), Qt::Uninitialized);
        in.readRawData(png.data(), int(size));
        QImage image;
        if (!image.loadFromData(png, "PNG")) throw ImgList_impl::BadData();
        images.push_back(image);
    }
    fImages = std::move(images);
}
