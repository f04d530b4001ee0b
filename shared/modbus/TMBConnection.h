#pragma once

#include "Classes.h"

#include <QPointer>
#include <cstdint>

class TMBRTUConnection;
class TMBTCPConnection;

enum TConnectionType : std::uint8_t
{
    mbRtu = 0,  // serial Modbus RTU
    mbTCP = 1,  // placeholder, no traffic
    mbEmul = 2, // answered from emulation data
};

// Which link a Modbus client uses. The connections it names are not owned.
class TMBConnection : public TComponent
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TMBConnection(QObject* AOwner = nullptr);

    TMBRTUConnection* RTU() const;
    void SetRTU(TMBRTUConnection* Value);
    TMBTCPConnection* TCP() const;
    void SetTCP(TMBTCPConnection* Value);
    TConnectionType ConnectionType() const { return fConnectionType; }
    void SetConnectionType(TConnectionType Value) { fConnectionType = Value; }
    bool IsEmul() const { return fConnectionType == mbEmul; }

    // Copies the two connections and the type.
    void Assign(const TMBConnection& Source);

private:
    // Held as QObject so this header needs neither connection's declaration.
    QPointer<QObject> fRTU;
    QPointer<QObject> fTCP;
    TConnectionType fConnectionType = mbRtu;
};
