#pragma once

// The holder of the transformer-ratio register names of a KV61-RK5 device object. Which registers hold
// the ratios depends on the model variant: a descendant names them.

#include "Classes.h"
#include "TMBClient.h"

#include <QPointer>
#include <QStringList>

class TFDConnection;
class TMBTypeInfo;

class TKV61RK5_Appointment : public TComponent
{
    Q_OBJECT
public:
    explicit TKV61RK5_Appointment(QObject* AOwner = nullptr) : TComponent(AOwner) {}

    // The device's client, register types and model database; none of them owned.
    virtual void Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon)
    {
        fMBClient = MBClient;
        fMBTypeInfo = MBTypeInfo;
        fDBCon = DBCon;
    }
    // The register names of the transformer ratios, the same for every object of a class.
    virtual QStringList KTRegNameAr() const = 0;

    TMBClient* MBClient() const { return fMBClient; }
    TMBTypeInfo* MBTypeInfo() const { return fMBTypeInfo; }
    TFDConnection* DBCon() const { return fDBCon; }

protected:
    QPointer<TMBClient> fMBClient;
    TMBTypeInfo* fMBTypeInfo = nullptr;
    TFDConnection* fDBCon = nullptr;
};
