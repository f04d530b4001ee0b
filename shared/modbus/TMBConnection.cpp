#include "TMBConnection.h"

#include "TMBRTUConnection.h"
#include "TTCPClient.h"

TMBConnection::TMBConnection(QObject* AOwner) : TComponent(AOwner) {}

TMBRTUConnection* TMBConnection::RTU() const
{
    return static_cast<TMBRTUConnection*>(fRTU.data());
}

void TMBConnection::SetRTU(TMBRTUConnection* Value)
{
    fRTU = Value;
}

TMBTCPConnection* TMBConnection::TCP() const
{
    return static_cast<TMBTCPConnection*>(fTCP.data());
}

void TMBConnection::SetTCP(TMBTCPConnection* Value)
{
    fTCP = Value;
}

void TMBConnection::Assign(const TMBConnection& Source)
{
    fRTU = Source.fRTU;
    fTCP = Source.fTCP;
    fConnectionType = Source.fConnectionType;
}
