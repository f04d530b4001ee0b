#include "uModBusUtils.h"

#include "Exception.h"

#include <QStringList>
#include <algorithm>

void TRequestUtils::PutAddress(TBytes& Req, int Pos, quint32 Address)
{
    Req[Pos] = char((Address >> 16) & 0xFF);
    Req[Pos + 1] = char((Address >> 8) & 0xFF);
    Req[Pos + 2] = char(Address & 0xFF);
}

quint32 TRequestUtils::GetAddress(const TBytes& Src, int Pos)
{
    return quint32(quint8(Src[Pos])) << 16 | quint32(quint8(Src[Pos + 1])) << 8 | quint8(Src[Pos + 2]);
}

int TRequestUtils::Fill_Read_Request(TBytes& Req, int CurIndex, int ItemSize, int DataSize, int DataOffset,
                                     quint32 Start, int Count, int* POffset)
{
    if (Req.size() < 4) Req.resize(4);
    const int pos = ItemSize * CurIndex;
    const int count = Count ? Count : std::min(ItemSize, DataSize - pos);
    PutAddress(Req, 0, Start + quint32(DataOffset + pos));
    Req[3] = char(count);
    if (POffset) *POffset = DataOffset + pos;
    return count;
}

int TRequestUtils::Fill_Write_Request(TBytes& Req, int CurIndex, int ItemSize, int DataSize, int DataOffset,
                                      quint32 Start, const TBytes& Source)
{
    int offset = 0;
    Fill_Read_Request(Req, CurIndex, ItemSize, DataSize, DataOffset, Start, DataSize, &offset);
    if (DataSize < 0 || offset < 0 || offset + DataSize > Source.size())
        throw Exception::RangeError(
            QStringLiteral("Fill_Write_Request: %1 bytes at %2 lie outside the source")
                .arg(DataSize)
                .arg(offset));
    Req.resize(4);
    Req.append(Source.mid(offset, DataSize));
    return DataSize;
}

QString TRequestUtils::GetRequestStr(quint8 FuncNum, const TBytes& Req)
{
    QStringList parts{QStringLiteral("%1").arg(FuncNum, 2, 16, QChar(u'0')).toUpper()};
    for (char byte : Req)
        parts << QStringLiteral("%1").arg(quint8(byte), 2, 16, QChar(u'0')).toUpper();
    return parts.join(u' ');
}

QString TRequestUtils::Get_Read_Request_Str(quint32 Address, int Offset, int Count)
{
    TBytes req;
    Fill_Read_Request(req, 0, Count, Count, Offset, Address, Count);
    return GetRequestStr(0x44, req);
}
