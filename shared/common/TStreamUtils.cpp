#include "TStreamUtils.h"

#include "TEncoding.h"
#include "TStrings.h"

#include <QBuffer>
#include <algorithm>

namespace {

void Rewrite(QBuffer* stream, const QByteArray& bytes)
{
    if (!stream->isOpen()) stream->open(QIODevice::ReadWrite);
    stream->buffer() = bytes;
    stream->seek(bytes.size());
}

} // namespace

int TStreamUtils::LoadStreamFromBuffer(QBuffer* Stream, std::span<const char> ABuffer, int ALength)
{
    if (!Stream || ALength < 0 || size_t(ALength) > ABuffer.size()) return -1;
    Rewrite(Stream, QByteArray(ABuffer.data(), ALength));
    return ALength;
}

int TStreamUtils::SaveStreamToBuffer(QIODevice* Stream, std::span<char> ABuffer, int MaxLength)
{
    if (!Stream || MaxLength <= 0) return 0;
    Stream->seek(0);
    const qint64 want = std::min<qint64>(MaxLength, qint64(ABuffer.size()));
    const qint64 got = Stream->read(ABuffer.data(), want);
    return got < 0 ? 0 : int(got);
}

TBytes TStreamUtils::GetStreamBytes(QIODevice* Stream)
{
    if (!Stream) return {};
    Stream->seek(0);
    return Stream->readAll();
}

QByteArray TStreamUtils::PeekStreamBytes(QIODevice* Stream)
{
    if (!Stream) return {};
    if (auto* buffer = qobject_cast<QBuffer*>(Stream)) return buffer->data();
    const qint64 pos = Stream->pos();
    Stream->seek(0);
    QByteArray bytes = Stream->readAll();
    Stream->seek(pos);
    return bytes;
}

void TStreamUtils::ReplaceStreamBytes(QIODevice* Stream, const QByteArray& Bytes)
{
    if (!Stream) return;
    const qint64 pos = Stream->pos();
    if (auto* buffer = qobject_cast<QBuffer*>(Stream)) {
        buffer->buffer() = Bytes;
    } else {
        Stream->seek(0);
        Stream->write(Bytes);
    }
    Stream->seek(std::min<qint64>(pos, Bytes.size()));
}

int TStreamUtils::SetStreamBytes(QBuffer* Stream, const TBytes& Bytes)
{
    if (Bytes.isEmpty() || !Stream) return 0;
    Rewrite(Stream, Bytes);
    return int(Bytes.size());
}

void TStreamUtils::LoadStreamFromStr(QIODevice* Stream, const QString& s)
{
    if (Stream) Stream->write(s.toUtf8());
}

QString TStreamUtils::SaveStreamToStr(QIODevice* Stream)
{
    return Stream ? QString::fromUtf8(Stream->readAll()) : QString();
}

std::unique_ptr<QBuffer> TStreamUtils::CreateStreamFromList(const TStrings* List)
{
    auto stream = std::make_unique<QBuffer>();
    stream->open(QIODevice::ReadWrite);
    if (List) {
        QByteArray bytes = TEncoding::UTF8()->GetBytes(List->Text());
        stream->write(bytes);
    }
    return stream;
}

TStrings* TStreamUtils::CreateListFromStream(QIODevice* Stream, TStrings* List)
{
    if (!Stream || !List) return nullptr;
    List->LoadFromStream(*Stream, TEncoding::UTF8());
    return List;
}

std::unique_ptr<TStringList> TStreamUtils::CreateListFromStream(QIODevice* Stream)
{
    if (!Stream) return nullptr;
    auto list = std::make_unique<TStringList>();
    CreateListFromStream(Stream, list.get());
    return list;
}
