#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

// One record of a file-record read (function 0x14): what is asked, and the registers the reply gave.
struct TModbusFileRecord
{
    quint16 FileId = 0;
    quint16 RecordNumber = 0;
    quint16 RegCount = 0;  // registers asked for
    QList<quint16> Values; // filled by a normal reply
};

// The records of one 0x14 request, in request order.
class TModbusFileRecordList
{
public:
    void Add(quint16 fileId, quint16 recordNumber, quint16 regCount);
    void Clear() { fRecords.clear(); }
    qsizetype Count() const { return fRecords.size(); }
    const TModbusFileRecord& Items(qsizetype index) const; // raises the list index error
    const QList<TModbusFileRecord>& Records() const { return fRecords; }

    // The request PDU, function code first; empty when there is no record or the list is too long for a
    // frame (at most 35 records).
    QByteArray RequestPdu() const;
    // Rebuilds the list from a request frame (address, PDU, CRC); false when the frame is no 0x14 request.
    bool ParseRequest(const QByteArray& frame);
    // Takes the registers of a reply frame (address, function, data, CRC) into the records; false, and
    // nothing changed, when the reply's layout does not fit the records asked for.
    bool ReadReply(const QByteArray& frame);

private:
    QList<TModbusFileRecord> fRecords;
};
