#pragma once

// The KV61-VS5 reclosing and breaker-failure pages of both setting groups: APV1 as the RK5 two-box page
// with this model's registers and factor; APV2 and the breaker failure as plain lists on the main panel.

#include "uKV61RK5_SettingsAPVUROV.h"

namespace KV61VS5 {

class TfrmSettingsAPV1VS5 : public ::TfrmSettingsAPV1
{
    Q_OBJECT
public:
    TfrmSettingsAPV1VS5(int Group, QObject* AOwner = nullptr);
    static const TStageFamily& Family();

protected:
    const TStageFamily& StageFamily() const override { return Family(); }
};

class TfrmAPV1_1VS5 : public TfrmSettingsAPV1VS5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmAPV1_1VS5(QObject* AOwner = nullptr) : TfrmSettingsAPV1VS5(1, AOwner) {}
};

class TfrmAPV1_2VS5 : public TfrmSettingsAPV1VS5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmAPV1_2VS5(QObject* AOwner = nullptr) : TfrmSettingsAPV1VS5(2, AOwner) {}
};

class TfrmAPV2_1VS5 : public TfrmSettingsPlainRK5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmAPV2_1VS5(QObject* AOwner = nullptr) : TfrmSettingsPlainRK5({"APV2_1_Work", "APV2_1_T_Work"}, AOwner) {}
};

class TfrmAPV2_2VS5 : public TfrmSettingsPlainRK5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmAPV2_2VS5(QObject* AOwner = nullptr) : TfrmSettingsPlainRK5({"APV2_2_Work", "APV2_2_T_Work"}, AOwner) {}
};

// The breaker failure has one stage; each group's page names it stage 1.
class TfrmUROV1VS5 : public TfrmSettingsPlainRK5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmUROV1VS5(QObject* AOwner = nullptr) : TfrmSettingsPlainRK5({"UROV1_1_T_Work", "Action_UROV1_1_VD"}, AOwner) {}
};

class TfrmUROV2VS5 : public TfrmSettingsPlainRK5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmUROV2VS5(QObject* AOwner = nullptr) : TfrmSettingsPlainRK5({"UROV1_2_T_Work", "Action_UROV1_2_VD"}, AOwner) {}
};

} // namespace KV61VS5
