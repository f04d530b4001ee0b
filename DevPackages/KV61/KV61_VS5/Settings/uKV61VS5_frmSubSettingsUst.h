#pragma once

// The page control of one KV61-VS5 setting group: the RK5 group page over this model's thirteen stage
// tabs (MTZ1-4, ZNZ1-2, OBR1-2, DO1, DT1, APV1, APV2, UROV1), every tab shown on every relay.

#include "uKV61RK5_frmSubSettingsUst.h"

namespace KV61VS5 {

class TfrmSubSettingsVS5Ust : public TfrmSubSettingsRK5Ust
{
    Q_OBJECT
public:
    TfrmSubSettingsVS5Ust(int Group, QObject* AOwner = nullptr);

    // The thirteen stage tabs in their order.
    static const QList<TStageTab>& VS5Tabs();
};

class TfrmSubSettingsVS5Ust1 : public TfrmSubSettingsVS5Ust
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSubSettingsVS5Ust1(QObject* AOwner = nullptr);
};

class TfrmSubSettingsVS5Ust2 : public TfrmSubSettingsVS5Ust
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSubSettingsVS5Ust2(QObject* AOwner = nullptr);
};

} // namespace KV61VS5
