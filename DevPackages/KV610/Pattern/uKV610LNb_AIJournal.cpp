/*
 * Builds the requests for the board's journal and turns the reply bytes into a count or a dated
 * record. The count from RecordCountOf bounds the indexes that DataRequest can usefully ask for,
 * and DecodeRecord then takes one 14-byte slice at a time. Nothing here sends or stores anything.
 */
#include "uKV610LNb_AIJournal.h"

#include "Exception.h"

namespace KV610LNbAI {

namespace {

// The board counts its time from here.
const QDateTime cBoardEpoch(QDate(1999, 12, 31), QTime(0, 0), Qt::UTC);
constexpr int cLastIndexTakenAsCount = 1525;

// The cast to quint8 keeps bytes from 80 up from turning negative. There is no bounds check, so
// callers test the size first.
int Byte(const QByteArray& Data, int At)
{
    return quint8(Data.at(At));
}

} // namespace

TBytes CountRequest(const TBytes& Code)
{
    return TBytes(1, char(4)) + Code.left(2) + QByteArray::fromHex("05FF");
}

TBytes DataRequest(const TBytes& Code, int Index)
{
    TBytes r = TBytes(1, char(4)) + Code.left(2);
    // High byte first: index 300 goes out as 01 2C.
    r.append(char((Index >> 8) & 0xFF));
    r.append(char(Index & 0xFF));
    return r;
}

std::optional<int> RecordCountOf(const QByteArray& Reply)
{
    if (Reply.size() < 9) return std::nullopt;
    // Must come before the addition below, which would make 65536 records of FF FF.
    if (Byte(Reply, 7) == 0xFF && Byte(Reply, 8) == 0xFF) return 0;
    // The reply carries the last index, so 00 09 means 10 records.
    const int count = (Byte(Reply, 7) << 8 | Byte(Reply, 8)) + 1;
    return count == cLastIndexTakenAsCount ? cLastIndexTakenAsCount - 1 : count;
}

TRecord DecodeRecord(const QByteArray& Data)
{
    if (Data.size() != cRecordSize) throw Exception(QStringLiteral("Error point save. Length not 14"));
    TRecord r;
    // The first byte holds both the flag and the year: 98 gives Return true and the year 2000 +
    // 24.
    r.Return = (Byte(Data, 0) & 0x80) != 0;
    const QDate date(2000 + (Byte(Data, 0) & 0x7F), Byte(Data, 1), Byte(Data, 2));
    const int ms = Byte(Data, 6) << 8 | Byte(Data, 7);
    if (!date.isValid() || !QTime::isValid(Byte(Data, 3), Byte(Data, 4), Byte(Data, 5), ms))
        throw Exception::ConvertError(QStringLiteral("Invalid argument to date encode"));
    r.Time = QDateTime(date, QTime(Byte(Data, 3), Byte(Data, 4), Byte(Data, 5), ms), Qt::UTC);
    qint64 seconds = qint64(quint32(Byte(Data, 8) << 24 | Byte(Data, 9) << 16 | Byte(Data, 10) << 8 | Byte(Data, 11)));
    const int boardMs = Byte(Data, 12) << 8 | Byte(Data, 13);
    // A whole second from the board that lies ahead of the relay's stamp was counted one too far; a board
    // that has not counted at all stays at zero.
    if (boardMs == 0 && seconds > 0 && std::abs(cBoardEpoch.addSecs(seconds).msecsTo(r.Time)) > 5) --seconds;
    // Both board values use the corrected seconds, so they follow the adjustment. For 86400 s and
    // 250 ms, BoardMSec is 86400250 and BoardTime is 2000-01-01 00:00:00.250.
    r.BoardMSec = quint64(seconds) * 1000 + quint64(boardMs);
    r.BoardTime = cBoardEpoch.addSecs(seconds).addMSecs(boardMs);
    return r;
}

QString TimeText(const QDateTime& Time)
{
    return Time.toString(QStringLiteral("yyyy.MM.dd hh:mm:ss.zzz"));
}

} // namespace KV610LNbAI
