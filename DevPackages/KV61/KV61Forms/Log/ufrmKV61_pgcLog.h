#pragma once

// The log page control of the KV61 and KV24 device windows: the packages put their alarm, event and load
// log views on its three tabs. The selected tab is kept between runs under the frame's name.

#include "uFrmPageControl.h"

#include <QPointer>

class TKV61Common_Info;
class TTabSheet;

class TfrmKV61_pgcLog : public TfrmPageControl
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKV61_pgcLog(QObject* AOwner = nullptr);

    TTabSheet* tsAlarmLog;
    TTabSheet* tsEventLog;
    TTabSheet* tsLoadLog;

    // Packages call it first and then make their views on the tabs; the load log tab stays hidden until
    // a package shows it.
    virtual void Init(TKV61Common_Info* Info);
    TKV61Common_Info* Info() const { return fInfo; }
    bool IsChange() override { return false; }

private:
    QPointer<TKV61Common_Info> fInfo;
};
