#pragma once

// The measurement window base of the KV610 family; a package's measurement window derives from it and
// creates its status, remote-control and telemeasurement windows in Init.

#include "uFrmPage.h"

#include <QPointer>

class TKV610_RootInfo;

class TKV610_frmMeasurment : public TfrmPage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV610_frmMeasurment(QObject* AOwner = nullptr) : TfrmPage(AOwner) {}

    virtual void Init(TKV610_RootInfo* Info);
    TKV610_RootInfo* DevInfo() const;

protected:
    QPointer<TKV610_RootInfo> fDevInfo;
};
