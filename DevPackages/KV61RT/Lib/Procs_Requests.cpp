#include "KV61RT/Lib/Procs.h"

#include <cstring>

namespace KV61RT {

void Fill_x44_Request(TBytes& Request, int Index, int Step, int TotalSize, int Offset, quint32 BaseAddress,
                      int Size, int* POffset)
{
    if (Request.isEmpty()) Request.resize(4);
    if (Request.size() < 4) return;
    const int pos = Index * Step + Offset;
    if (POffset) *POffset = pos;
    const quint32 address = BaseAddress + quint32(pos);
    Request[0] = char(address >> 16);
    Request[1] = char(address >> 8);
    Request[2] = char(address);
    Request[3] = char(Size != 0 ? Size : CorrectItemSize(Index * Step, Step, TotalSize));
}

void Fill_x66_Request(TBytes& Request, int Index, int Step, int Size, int Offset, quint32 BaseAddress,
                      const TBytes& Source)
{
    int pos = 0;
    Fill_x44_Request(Request, Index, Step, Size, Offset, BaseAddress, Size, &pos);
    if (Size <= 0 || pos < 0 || qint64(pos) + Size > Source.size() || Request.size() < 4 + Size) return;
    std::memcpy(Request.data() + 4, Source.constData() + pos, size_t(Size));
}

QString Get_x44_Request_Str(quint32 BaseAddress, int Offset, int Size)
{
    TBytes request;
    Fill_x44_Request(request, 0, 0, 0, Offset, BaseAddress, Size);
    QString s = QStringLiteral("44");
    for (const char b : request)
        s += QStringLiteral(" %1").arg(quint8(b), 2, 16, QLatin1Char('0')).toUpper();
    return s;
}

} // namespace KV61RT
