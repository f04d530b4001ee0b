#pragma once

#include "Classes.h"

#include <QPointer>

// A Modbus TCP link is not implemented: these two stand in for it and carry no traffic.
class TMBTCPConnection : public TComponent
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TMBTCPConnection(QObject* AOwner = nullptr) : TComponent(AOwner) {}
};

class TTCPClient : public TComponent
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TTCPClient(QObject* AOwner = nullptr) : TComponent(AOwner) {}

    TMBTCPConnection* Connection() const { return fConnection; }
    void SetConnection(TMBTCPConnection* Value) { fConnection = Value; }

private:
    QPointer<TMBTCPConnection> fConnection;
};
