#pragma once

// The settings-change watcher of a KV61-RK5 root information: the device-window library's watcher, set up
// by its owner on itself.

#include "uChekUstUpdate.h"


class TChekUstUpdateRK5 : public TChekUstUpdate
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TChekUstUpdateRK5(QObject* AOwner = nullptr);

    using TChekUstUpdate::Init;
    // Sets up ChekUstUpdate (the root information passes the watcher itself) to poll ARegName every
    // Interval ms on MBClient; nothing without a watcher.
    void Init(TChekUstUpdate* ChekUstUpdate, const QString& ARegName, const TNotifyEvent& OnUstChangeEvent,
              TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon, int Interval);
};
