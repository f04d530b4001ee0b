#pragma once

#include <QString>
#include <QtGlobal>

// How a transaction ended. The order is a contract: callers compare ordinals.
enum TServerReply : quint8
{
    srNone,            // nothing came back within the receive time-out, after every retry
    srInvalidFrame,    // bad CRC, under 4 bytes or over 256
    srUnexpectedReply, // another slave address or another function
    srUnmatchedReply,  // right function, but a layout that does not fit the request
    srExceptionReply,  // the slave answered with function | 0x80 and an exception code
    srNormalReply,
};

// Line settings; the ordinals are stored in program settings and index the dialog's lists.
enum TBaudRate : quint8
{
    br110,
    br300,
    br600,
    br1200,
    br2400,
    br4800,
    br9600,
    br14400,
    br19200,
    br38400,
    br56000,
    br57600,
    br115200,
    br128000,
    br256000,
    brCustom, // no rate of its own: opening a port with it fails
};
enum TParityScheme : quint8
{
    psNone,
    psOdd,
    psEven,
    psMark,
    psSpace
};
enum TDataBits : quint8
{
    db7,
    db8
};
// One and a half stop bits is not offered: Linux serial drivers lack it.
enum TStopBits : quint8
{
    sb1,
    sb2
};

// Bits per second of a rate; 0 for brCustom and for ordinals out of range.
qint32 BaudRateValue(TBaudRate rate);
// The rate as the status bar and the dialog show it ("9600", "Custom").
QString BaudRateName(TBaudRate rate);
// Characters on the wire: start bit, data bits, parity bit when any, stop bits.
int BitsPerCharacter(TDataBits dataBits, TParityScheme parity, TStopBits stopBits);

QString ServerReplyName(TServerReply reply);
// The standard name of a slave's exception code ("Illegal data address"), or "Exception $XX".
QString ServerExceptionName(quint8 code);

// The largest RTU frame, address and CRC included.
constexpr int MaxRtuFrameSize = 256;
