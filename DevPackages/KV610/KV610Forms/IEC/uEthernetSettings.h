#pragma once

// The IED's network values for ICD and IID files: a four-octet IP address value used for the address,
// the mask and the gateway, and the settings object kept in the family forms database from one
// generation to the next. No widgets here: the frame that edits them is ufrmEthernetSettings.

#include "Classes.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>

class TKV_ModBusMap;

// Octet index of an address, 0..3 in the order the octets are written.
using TIPDigit = int;

class TIPAdress
{
public:
    // Raises "Error IP value index" outside 0..3.
    std::uint8_t GetValue(TIPDigit Index) const;
    // Another index is ignored.
    void SetValue(TIPDigit Index, std::uint8_t Value);
    // First two octets, the first high.
    std::uint16_t GetNet() const;
    void SetNet(std::uint16_t Value);
    // Last two octets, the third high.
    std::uint16_t GetHost() const;
    void SetHost(std::uint16_t Value);
    QByteArray GetValueByteAr() const;
    // Only exactly four bytes change anything.
    void SetValueByteAr(const QByteArray& Value);
    QList<std::uint16_t> GetValueWordAr() const;
    // Only exactly two words change anything.
    void SetValueWordAr(const QList<std::uint16_t>& Value);
    // "192.168.0.1".
    QString GetValueStr() const;
    // "192.168.000.001".
    QString GetFormatedStr() const;
    // Dotted decimal parts from the first octet on; missing parts keep their octets, parts beyond the
    // fourth are ignored, a number above 255 keeps its low byte. A part that is no decimal number raises
    // the integer conversion error.
    void SetValueStr(const QString& Text);
    void ResetValue();
    void Assigned(const TIPAdress& Other) { fOctets = Other.fOctets; }

    bool operator==(const TIPAdress& Other) const = default;

private:
    std::array<std::uint8_t, 4> fOctets{};
};

class TEthernetSettings : public TComponent
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEthernetSettings(QObject* AOwner = nullptr);

    TIPAdress IPAdress;
    TIPAdress SubNet;
    TIPAdress Gateway;
    QString IEDName;
    QString SubNetName; // not stored

    static inline const QString cDefaultIEDName = QStringLiteral("TEMPLATE");

    // The three addresses 0.0.0.0 and the IED name "TEMPLATE"; the sub-network name stays.
    void ResetValue();
    // Section "TEthernetSettings" of Storage; nothing without a storage.
    void SaveValues(TKV_ModBusMap* Storage) const;
    void RestorValues(TKV_ModBusMap* Storage);
};
