#pragma once

// The analog-input board's journal of the LNb relay, read with the maker's function 0x45: the requests,
// the record count of the count reply and the decoding of a 14-byte record. Bytes in, values out.

#include "DynArrays.h"

#include <QDateTime>
#include <QTimeZone>
#include <QString>
#include <cstdint>
#include <optional>

namespace KV610LNbAI {

constexpr std::uint8_t cFunction = 0x45;
constexpr int cRecordSize = 14;
constexpr int cRecordsPerReply = 4;
constexpr int cFirstRecordAt = 7; // in the reply buffer, slave address first

// 04, the relay's code, 05 FF.
TBytes CountRequest(const TBytes& Code);
// 04, the relay's code, the index of the first record (high byte first).
TBytes DataRequest(const TBytes& Code, int Index);
// The number of records of a count reply; none for a reply shorter than 9 bytes. FF FF is an empty
// journal; the last index 1524 stands for the board's 1524 records.
std::optional<int> RecordCountOf(const QByteArray& Reply);

// The whole reply frame (address, function, the five request bytes, the data, CRC) of a count request and
// of a data request for Records records: the replies carry no length of their own.
constexpr int CountReplySize() { return 7 + 2 + 2; }
constexpr int DataReplySize(int Records) { return 7 + cRecordSize * Records + 2; }

struct TRecord
{
    bool Return = false; // bit 7 of the first byte: the input returned rather than started
    QDateTime Time;      // the relay's time stamp
    quint64 BoardMSec = 0;
    QDateTime BoardTime; // the board's own time
};

// Raises "Error point save. Length not 14" for another length and the date error for bytes that form
// no date and time.
TRecord DecodeRecord(const QByteArray& Data);
// "yyyy.mm.dd hh:nn:ss.zzz"
QString TimeText(const QDateTime& Time);

} // namespace KV610LNbAI
