#pragma once

// One RS-485 port of the communication board: on or off, protocol, speed, parity, stop bits, and the
// Modbus or the 103 address with the 103 E5h answer. The controls stack under the on/off choice, hidden
// ones taking no room.

#include "KV610/KV610Forms/IEC/uCOMSettingsFrame.h"

#include <array>
#include <cstdint>

class TfrmCOMRS485Settings : public TfrmCOMSettingsFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmCOMRS485Settings(QObject* AOwner = nullptr);

    TGroupBox* grpPort;
    TKVComboBox* cbbOn;         // 0
    TKVComboBox* cbbProtocol;   // 1
    TKVComboBox* cbbSpeed;      // 2
    TKVComboBox* cbbParity;     // 3
    TKVComboBox* cbbStopBit;    // 4
    TKVSpinEdit* edtAdresModBus; // 5
    TKVSpinEdit* edtAdres103;   // 6
    TKVComboBox* cbbE5h103;     // 7

    std::uint8_t PortNumber() const { return fPortNumber; }
    // Binds the group's controls to the port's eight registers; nothing without a device.
    void SetPortNumber(std::uint8_t Value);

    bool IsChanged() override;
    // Every control of the group writes its value, changed or not: the board takes the port's settings
    // as a whole.
    void SaveChange() override;

protected:
    void CntrlChange() override;

private:
    void Layout();

    std::uint8_t fPortNumber = 0;
};
