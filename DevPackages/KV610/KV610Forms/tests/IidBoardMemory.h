#pragma once

// The communication board's memory a relay at 5 answers for the IID pages and the board commands: versions,
// the 103/104 area and the settings area with port 1 at 192.168.0.11, mask 255.255.255.0, gateway
// 192.168.0.1 and the second RS-485 port at 115200.
#include <QByteArray>
#include <QJsonObject>
#include <QString>

inline QJsonObject IidBoardMemory()
{
    QByteArray settings(0x300, 0);
    const QByteArray port1 = QByteArray::fromHex("0000C0A80001FFFFFF00000000000000C0A8000B");
    settings.replace(0, port1.size(), port1);
    settings[0x42] = 0x04; // COM_2RS485_Speed: 115200
    return QJsonObject{{"0x500000", "00 7B 00 17 2A 01 00 65"},
                       {"0x520000", QString(QByteArray(1280, 0).toHex())},
                       {"0x530000", QString(settings.toHex())}};
}
