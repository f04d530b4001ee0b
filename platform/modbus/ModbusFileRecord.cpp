/*
 * Builds and reads the frames of file-record reads, function 0x14. A list filled through Add gives
 * the request PDU, and ReadReply later walks the reply in the same order, because its groups carry
 * no file or record number. ParseRequest is the reverse of RequestPdu, apart from the address and
 * CRC around the frame.
 */
#include "ModbusFileRecord.h"

#include "Exception.h"
#include "ModbusFrame.h"

namespace {
constexpr quint8 FileRecordFunction = 0x14;
constexpr quint8 ReferenceType = 6;
constexpr int SubRequestSize = 7;
} // namespace

void TModbusFileRecordList::Add(quint16 fileId, quint16 recordNumber, quint16 regCount)
{
    fRecords.append(TModbusFileRecord{fileId, recordNumber, regCount, {}});
}

const TModbusFileRecord& TModbusFileRecordList::Items(qsizetype index) const
{
    if (index < 0 || index >= fRecords.size()) throw Exception::ListIndexError(index);
    return fRecords[index];
}

QByteArray TModbusFileRecordList::RequestPdu() const
{
    const qsizetype byteCount = fRecords.size() * SubRequestSize;
    // The 3 bytes taken off are the address and the CRC. 35 records give 2 + 245 = 247 bytes,
    // within the 253 allowed; 36 give 254 and are refused.
    if (fRecords.isEmpty() || 2 + byteCount > MaxRtuFrameSize - 3) return QByteArray();
    QByteArray pdu;
    pdu.reserve(2 + byteCount);
    pdu.append(char(FileRecordFunction));
    pdu.append(char(byteCount));
    for (const TModbusFileRecord& r : fRecords) {
        pdu.append(char(ReferenceType));
        for (quint16 word : {r.FileId, r.RecordNumber, r.RegCount}) {
            pdu.append(char(word >> 8));
            pdu.append(char(word & 0xFF));
        }
    }
    return pdu;
}

bool TModbusFileRecordList::ParseRequest(const QByteArray& frame)
{
    if (frame.size() < 5 || quint8(frame[1]) != FileRecordFunction) return false;
    const qsizetype byteCount = quint8(frame[2]);
    if (byteCount % SubRequestSize != 0 || frame.size() != 3 + byteCount + 2) return false;
    // Filled aside, so a wrong reference type halfway leaves fRecords as it was.
    QList<TModbusFileRecord> records;
    for (qsizetype pos = 3; pos < 3 + byteCount; pos += SubRequestSize) {
        if (quint8(frame[pos]) != ReferenceType) return false;
        records.append(TModbusFileRecord{
            FrameWord(frame, pos + 1), FrameWord(frame, pos + 3), FrameWord(frame, pos + 5), {}});
    }
    fRecords = records;
    return true;
}

bool TModbusFileRecordList::ReadReply(const QByteArray& frame)
{
    if (frame.size() < 5 || quint8(frame[1]) != FileRecordFunction) return false;
    const qsizetype end = frame.size() - 2; // the CRC is not data
    if (quint8(frame[2]) != end - 3) return false;
    // Work goes on in a copy that replaces fRecords only after the last check.
    QList<TModbusFileRecord> filled = fRecords;
    qsizetype pos = 3;
    for (TModbusFileRecord& r : filled) {
        if (pos + 2 > end) return false;
        const qsizetype length = quint8(frame[pos]); // reference type byte plus the registers
        // For 2 registers the length byte must be 5, and the group takes 6 bytes with the length
        // byte itself.
        if (length != 1 + 2 * qsizetype(r.RegCount) || quint8(frame[pos + 1]) != ReferenceType ||
            pos + 1 + length > end)
            return false;
        r.Values.clear();
        r.Values.reserve(r.RegCount);
        for (qsizetype i = 0; i < r.RegCount; ++i)
            r.Values.append(FrameWord(frame, pos + 2 + 2 * i));
        pos += 1 + length;
    }
    // Bytes left after the last record mean the reply answers some other list.
    if (pos != end) return false;
    fRecords = filled;
    return true;
}
