#pragma once

// One Ethernet port of the communication board: on or off, protocol, IP, MAC, mask and gateway, and the
// IEC 60870-5-104 link parameters. The address panel shows while the port is on, the 104 group while
// it speaks 104 (or 104 is the only protocol offered). A board without GOOSE speaks 104 only: the port
// is switched to it at once, and its protocol choice is read-only.

#include "KV610/KV610Forms/IEC/uCOMSettingsFrame.h"

#include <QList>
#include <cstdint>

class TPanel;

class TfrmCOMEtherSettings : public TfrmCOMSettingsFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmCOMEtherSettings(QObject* AOwner = nullptr);

    TGroupBox* grpPort;
    TKVComboBox* cbbOn;       // 0
    TKVComboBox* cbbProtocol; // 1
    TPanel* pnlAll;           // holds pnlTCP and grp104
    TPanel* pnlTCP;
    TGroupBox* grpIP;      // 16-19
    TGroupBox* grpMac;     // 10-15, hexadecimal
    TGroupBox* grpMask;    // 6-9
    TGroupBox* grpGateway; // 2-5
    TGroupBox* grp104;     // 20-25
    TKVSpinEdit* edt104ASDU;
    TKVSpinEdit* edt104K;
    TKVSpinEdit* edt104W;
    TKVSpinEdit* edt104T1;
    TKVSpinEdit* edt104T2;
    TKVSpinEdit* edt104T3;

    std::uint8_t PortNumber() const { return fPortNumber; }
    // Binds every control, at any depth, to the port's 26 registers; then applies the protocol rule.
    void SetPortNumber(std::uint8_t Value);

protected:
    void CntrlChange() override;
    void ReadDone() override { CntrlChange(); }

private:
    void ProtocolRule();
    bool BoardWithoutGoose() const;
    TGroupBox* OctetGroup(const QString& Name, const QString& Caption, int FirstTag, int Count, int Top,
                          bool Hex);

    std::uint8_t fPortNumber = 0;
};
