#pragma once

// The oscillogram list page of a KV61 device window: the framework's page bound to the device object.

#include "uOscilRead.h"

#include <QPointer>

class TKV61Common_Info;

class TfrmKV61_OscilRead : public TfrmOscilRead
{
    Q_OBJECT
public:
    explicit TfrmKV61_OscilRead(QObject* AOwner = nullptr);

    virtual void Init(TKV61Common_Info* Info) { fInfo = Info; }
    TKV61Common_Info* Info() const { return fInfo; }
    bool IsChange() override { return false; }

private:
    QPointer<TKV61Common_Info> fInfo;
};
