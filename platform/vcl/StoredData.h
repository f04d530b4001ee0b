#pragma once

#include "Exception.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

// Little-endian fields of the data that tree and list views keep in form text ("Items.NodeData",
// "Items.ItemData"). The data comes from stored texts, so every read is checked against its end.
class TStoredDataWriter
{
public:
    QByteArray data;

    void Byte(quint8 v) { data.append(char(v)); }
    void Int32(qint32 v)
    {
        char b[4];
        qToLittleEndian(v, b);
        data.append(b, 4);
    }
    void Int64(qint64 v)
    {
        char b[8];
        qToLittleEndian(v, b);
        data.append(b, 8);
    }
    // The count of UTF-16 units, then the units.
    void Str(const QString& s)
    {
        Int32(qint32(s.size()));
        for (QChar c : s) {
            char b[2];
            qToLittleEndian(c.unicode(), b);
            data.append(b, 2);
        }
    }
};

class TStoredDataReader
{
public:
    explicit TStoredDataReader(const QByteArray& d) : fData(d) {}

    bool AtEnd() const { return fPos == fData.size(); }
    qsizetype Remaining() const { return fData.size() - fPos; }

    quint8 Byte()
    {
        Need(1);
        return quint8(fData[fPos++]);
    }
    qint32 Int32()
    {
        Need(4);
        const qint32 v = qFromLittleEndian<qint32>(fData.constData() + fPos);
        fPos += 4;
        return v;
    }
    qint64 Int64()
    {
        Need(8);
        const qint64 v = qFromLittleEndian<qint64>(fData.constData() + fPos);
        fPos += 8;
        return v;
    }
    // A count of entries of at least minSize bytes each; it cannot exceed what is left.
    int Count(int minSize)
    {
        const qint32 n = Int32();
        if (n < 0 || qint64(n) * minSize > Remaining()) Fail();
        return n;
    }
    QString Str()
    {
        const int n = Count(2);
        QString s(n, Qt::Uninitialized);
        for (int i = 0; i < n; ++i)
            s[i] = QChar(qFromLittleEndian<quint16>(fData.constData() + fPos + 2 * i));
        fPos += 2 * qsizetype(n);
        return s;
    }

    [[noreturn]] static void Fail()
    {
        throw Exception(QStringLiteral("Invalid stored item data"), ExceptionKind::Stream);
    }

private:
    void Need(qsizetype n) const
    {
        if (Remaining() < n) Fail();
    }

    const QByteArray& fData;
    qsizetype fPos = 0;
};
