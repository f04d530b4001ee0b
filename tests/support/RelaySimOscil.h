#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Oscillogram data the relay simulator serves: the AI blocks of its scenario's "ai" section and the ring
// of CPU points in its memory.
namespace RelaySimOscil {

// AI points of oscillogram Tag: the tag first (the first byte of a block names its oscillogram), a zero,
// the point's number, then 0x11.
inline QByteArray AIPoints(int From, int Count, int Tag = 2)
{
    QByteArray b;
    for (int i = From; i < From + Count; ++i)
        b += QByteArray(1, char(Tag)) + char(0) + char(i >> 8) + char(i & 0xFF) + QByteArray(4, char(0x11));
    return b;
}

// Block 0 of oscillogram 1 as Block1 (hex) gives it, the 30 blocks of ten numbered points of oscillograms
// 2 and 3 (pre-fault buffer full), the channels' Coefficients (hex) and, at 0x060000, a ring of 200
// numbered CPU points.
inline QJsonObject Scenario(const QString& Block1, const QString& Coefficients)
{
    QJsonArray tag2, tag3;
    for (int b = 0; b < 30; ++b) {
        tag2.append(QString::fromLatin1(AIPoints(b * 10, 10, 2).toHex()));
        tag3.append(QString::fromLatin1(AIPoints(b * 10, 10, 3).toHex()));
    }
    QByteArray ring;
    for (int i = 0; i < 200; ++i)
        ring += QByteArray(1, char(i >> 8)) + char(i & 0xFF) + char(0xAA) + char(0xBB);
    const auto channel = [](const QJsonArray& Blocks) {
        return QJsonObject{{"blocks", Blocks}, {"prehistory", "0xFFFF"}};
    };
    return QJsonObject{
        {"memory", QJsonObject{{"0x060000", QString::fromLatin1(ring.toHex())}}},
        {"ai", QJsonObject{{"channels", QJsonObject{{"1", channel(QJsonArray{Block1})},
                                                    {"2", channel(tag2)},
                                                    {"3", channel(tag3)}}},
                           {"coefficients", Coefficients}}}};
}

} // namespace RelaySimOscil
