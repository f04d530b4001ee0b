#include "uKV61Y7_KalibLog_Exchange.h"

#include <algorithm>

namespace KV61Y7Kalib {

namespace {

int Word(const QByteArray& Data, qsizetype At)
{
    return std::uint8_t(Data.at(At)) << 8 | std::uint8_t(Data.at(At + 1));
}

void PutWord(TBytes& Data, int Value)
{
    Data.append(char(Value >> 8));
    Data.append(char(Value));
}

} // namespace

TBytes CountRequest()
{
    return TBytes(4, '\0');
}

TBytes ReadRequest(int Record)
{
    TBytes data(2, '\0');
    PutWord(data, Record);
    return data;
}

TBytes WriteRequest(const TRecord& Record)
{
    TBytes data;
    PutWord(data, 0x6446);
    PutWord(data, Record.Fields[0]);
    for (std::uint16_t field : Record.Fields)
        PutWord(data, field);
    return data;
}

int RequestedRecord(const QByteArray& Request)
{
    return Request.size() >= 6 ? Word(Request, 4) : -1;
}

bool IsWriteRequest(const QByteArray& Request)
{
    return Request.size() >= 4 && Word(Request, 2) == 0x6446;
}

std::optional<TCounts> CountsOf(const QByteArray& Reply)
{
    if (Reply.size() < 6) return std::nullopt;
    return TCounts{Word(Reply, 2), Word(Reply, 4)};
}

TRecord RecordOf(const QByteArray& Reply)
{
    TRecord record;
    if (Reply.size() < 4) return record;
    const qsizetype received = std::max<qsizetype>(0, Reply.size() - 4 - 2);
    const int words = int(std::min<qsizetype>({qsizetype(Word(Reply, 2) / 2), received / 2, qsizetype(cFieldCount)}));
    for (int i = 0; i < words; ++i)
        record.Fields[std::size_t(i)] = std::uint16_t(Word(Reply, 4 + 2 * i));
    record.FieldsSet = words;
    return record;
}

} // namespace KV61Y7Kalib
