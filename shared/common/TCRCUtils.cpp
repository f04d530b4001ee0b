#include "TCRCUtils.h"

#include "Crc16.h"
#include "DateUtils.h"

#include <QRandomGenerator>
#include <QtEndian>
#include <limits>
#include <zlib.h>

std::uint32_t TCRCUtils::CalcCRC32(const void* buf, std::uint32_t len)
{
    if (!buf || len == 0) return 0;
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes at most a uInt at a time; feed larger blocks in pieces.
    const auto* p = static_cast<const Bytef*>(buf);
    for (std::uint32_t left = len; left > 0;) {
        const uInt n = uInt(qMin<std::uint64_t>(left, std::numeric_limits<uInt>::max()));
        crc = crc32(crc, p, n);
        p += n;
        left -= n;
    }
    return std::uint32_t(crc);
}

std::uint16_t TCRCUtils::CalcCRC16(const void* buf, std::uint32_t len)
{
    if (!buf || len == 0) return 0xFFFF;
    return Crc16Modbus(static_cast<const quint8*>(buf), qsizetype(len));
}

std::uint32_t TCRCUtils::CreateLinkID()
{
    const double value = Now() + double(QRandomGenerator::global()->bounded(0x7FFFFFFF));
    std::uint8_t bytes[sizeof(double)];
    qToLittleEndian(value, bytes);
    return CalcCRC32(bytes, sizeof bytes);
}

QString TCRCUtils::NewLinkIDStr(bool UsePrefix)
{
    const QString hex = QStringLiteral("%1").arg(CreateLinkID(), 8, 16, QChar(u'0')).toUpper();
    return UsePrefix ? u'$' + hex : hex;
}
