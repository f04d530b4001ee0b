#pragma once

#include "Classes.h"
#include "TFDConnection.h"
#include "TMBClient.h"

#include <QPointer>
#include <QStringList>

class TMBTypeInfo;

// The base of a KV610 model's assignment tables (which inputs, output relays and virtual outputs carry
// which functions). Models derive it; the device object makes it through CreateAppointment.
class TKV610_Appointment : public TComponent
{
    Q_OBJECT
public:
    explicit TKV610_Appointment(QObject* AOwner = nullptr) : TComponent(AOwner) {}

    virtual void Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon)
    {
        fMBClient = MBClient;
        fMBTypeInfo = MBTypeInfo;
        fDBCon = DBCon;
    }
    // The registers of the model's current and voltage transformer ratios.
    virtual QStringList KTRegNameAr() const = 0;

protected:
    QPointer<TMBClient> fMBClient;
    TMBTypeInfo* fMBTypeInfo = nullptr;
    QPointer<TFDConnection> fDBCon;
};
