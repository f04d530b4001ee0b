#pragma once

// The configuration window base of the KV610 family: a tab control whose pages the package creates.
// It takes station and feeder names read or edited on a configuration page into the device object.

#include "uFrmPageControl.h"
#include "uKVDevInfo.h"

#include <QPointer>

class TKV610_RootInfo;

class TfrmDevConfig : public TfrmPageControl, public IUpdateUserCustomInfo
{
    Q_OBJECT
    Q_INTERFACES(IKVFrame IKVActive INeedReadAware IUpdateUserCustomInfo)
public:
    Q_INVOKABLE explicit TfrmDevConfig(QObject* AOwner = nullptr);

    // Stores the device object and loads the window's captions under its ident and the class name.
    virtual void Init(TKV610_RootInfo* Info);
    // Obj: a register group holding "SET_STATION" and/or "SET_LINK". Over a line, when at least one of
    // them reaches the device object's group, the device window and the scan list hear of it.
    void UpdateUserCustomInfo(QObject* Obj) override;

protected:
    QPointer<TKV610_RootInfo> fDevInfo;
};
