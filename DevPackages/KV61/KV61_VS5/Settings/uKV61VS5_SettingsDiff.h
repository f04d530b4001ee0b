#pragma once

// The KV61-VS5 differential stage pages, the cut-off DO1 and the biased stage DT1 of both setting groups:
// the five boxes of the overcurrent pages with the blocking registers (and on DT the braking values) in
// the settings box, wider relay selectors and the relay boxes 100 narrower than the widest measure.

#include "uKV61VS5_SettingsMTZ.h"

namespace KV61VS5 {

class TfrmSettingsDiffVS5 : public TfrmSettingsFiveBoxVS5
{
    Q_OBJECT
public:
    // Code "DO" or "DT".
    TfrmSettingsDiffVS5(const QString& Code, int Group, QObject* AOwner = nullptr);

protected:
    const TStageFamily& StageFamily() const override;
    TFiveBoxRules Rules() const override { return {false, false, -100}; }

private:
    bool fDT;
};

class TfrmSettingsDO1_1 : public TfrmSettingsDiffVS5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsDO1_1(QObject* AOwner = nullptr) : TfrmSettingsDiffVS5(QStringLiteral("DO"), 1, AOwner) {}
};

class TfrmSettingsDT1_1 : public TfrmSettingsDiffVS5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsDT1_1(QObject* AOwner = nullptr) : TfrmSettingsDiffVS5(QStringLiteral("DT"), 1, AOwner) {}
};

class TfrmSettingsDO1_2 : public TfrmSettingsDiffVS5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsDO1_2(QObject* AOwner = nullptr) : TfrmSettingsDiffVS5(QStringLiteral("DO"), 2, AOwner) {}
};

class TfrmSettingsDT1_2 : public TfrmSettingsDiffVS5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsDT1_2(QObject* AOwner = nullptr) : TfrmSettingsDiffVS5(QStringLiteral("DT"), 2, AOwner) {}
};

} // namespace KV61VS5
