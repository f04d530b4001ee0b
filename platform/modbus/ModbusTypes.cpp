#include "ModbusTypes.h"

namespace {
constexpr qint32 BaudRates[] = {110,   300,   600,   1200,  2400,   4800,   9600,  14400,
                                19200, 38400, 56000, 57600, 115200, 128000, 256000};
} // namespace

qint32 BaudRateValue(TBaudRate rate)
{
    return rate < std::size(BaudRates) ? BaudRates[rate] : 0;
}

QString BaudRateName(TBaudRate rate)
{
    const qint32 value = BaudRateValue(rate);
    return value ? QString::number(value) : QStringLiteral("Custom");
}

int BitsPerCharacter(TDataBits dataBits, TParityScheme parity, TStopBits stopBits)
{
    return 1 + (dataBits == db7 ? 7 : 8) + (parity == psNone ? 0 : 1) + (stopBits == sb2 ? 2 : 1);
}

QString ServerReplyName(TServerReply reply)
{
    switch (reply) {
    case srNone:
        return QStringLiteral("No reply");
    case srInvalidFrame:
        return QStringLiteral("Invalid frame");
    case srUnexpectedReply:
        return QStringLiteral("Unexpected reply");
    case srUnmatchedReply:
        return QStringLiteral("Unmatched reply");
    case srExceptionReply:
        return QStringLiteral("Exception reply");
    case srNormalReply:
        return QStringLiteral("Normal reply");
    }
    return QString();
}

QString ServerExceptionName(quint8 code)
{
    switch (code) {
    case 1:
        return QStringLiteral("Illegal function");
    case 2:
        return QStringLiteral("Illegal data address");
    case 3:
        return QStringLiteral("Illegal data value");
    case 4:
        return QStringLiteral("Server device failure");
    case 5:
        return QStringLiteral("Acknowledge");
    case 6:
        return QStringLiteral("Server device busy");
    case 8:
        return QStringLiteral("Memory parity error");
    case 0x0A:
        return QStringLiteral("Gateway path unavailable");
    case 0x0B:
        return QStringLiteral("Gateway target device failed to respond");
    }
    return QStringLiteral("Exception $") + QString::number(code, 16).toUpper().rightJustified(2, u'0');
}
