#pragma once

// The KV61-VS5 overcurrent (MTZ1-4) and OBR stage pages of both setting groups, and the five-box layout
// the MTZ pages share with the differential pages: the stage's settings and its input blocking in the left
// column; the breaker-failure, bus-protection and trip relays in the right, the first two sharing the
// height of the settings box and the trip relays level with the input blocking.

#include "uKV61RK5_SettingsOBR.h"
#include "uKV61RK5_StageFrame.h"

namespace KV61VS5 {

// How a five-box family sizes its boxes.
struct TFiveBoxRules
{
    bool WidenBox0 = true;    // box 0: the widest measure + the language's widening, else its own measure
    bool Box1Measured = true; // the input blocking's measure counts towards the right column's width
    int RightExtra = 10;      // the right boxes: the widest measure + this
};

class TfrmSettingsFiveBoxVS5 : public TKV61RK5_StageFrame
{
    Q_OBJECT
public:
    // Items: the register list by position, "VD" for the stage's LED register.
    TfrmSettingsFiveBoxVS5(const QString& Code, int Stage, int Group, const QStringList& Items,
                           QObject* AOwner = nullptr);

    void FirstActive() override;

protected:
    virtual const TStageFamily& StageFamily() const = 0;
    virtual TFiveBoxRules Rules() const { return {}; }
};

class TfrmSettingsMTZVS5 : public TfrmSettingsFiveBoxVS5
{
    Q_OBJECT
public:
    TfrmSettingsMTZVS5(int Stage, int Group, QObject* AOwner = nullptr);
    static const TStageFamily& Family();

protected:
    const TStageFamily& StageFamily() const override { return Family(); }
};

// The RK5 OBR page over this model's registers (the LED register in the settings box) and sizes; no gap
// between the breaker-failure and the bus-protection boxes.
class TfrmSettingsOBRVS5 : public ::TfrmSettingsOBR
{
    Q_OBJECT
public:
    TfrmSettingsOBRVS5(int Stage, int Group, QObject* AOwner = nullptr);
    static const TStageFamily& Family();

protected:
    const TStageFamily& StageFamily() const override { return Family(); }
    int RightGap() const override { return 0; }
};

class TfrmSettingsMTZ1_1 : public TfrmSettingsMTZVS5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsMTZ1_1(QObject* AOwner = nullptr) : TfrmSettingsMTZVS5(1, 1, AOwner) {}
};

class TfrmSettingsMTZ2_1 : public TfrmSettingsMTZVS5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsMTZ2_1(QObject* AOwner = nullptr) : TfrmSettingsMTZVS5(2, 1, AOwner) {}
};

class TfrmSettingsMTZ3_1 : public TfrmSettingsMTZVS5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsMTZ3_1(QObject* AOwner = nullptr) : TfrmSettingsMTZVS5(3, 1, AOwner) {}
};

class TfrmSettingsMTZ4_1 : public TfrmSettingsMTZVS5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsMTZ4_1(QObject* AOwner = nullptr) : TfrmSettingsMTZVS5(4, 1, AOwner) {}
};

class TfrmSettingsMTZ1_2 : public TfrmSettingsMTZVS5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsMTZ1_2(QObject* AOwner = nullptr) : TfrmSettingsMTZVS5(1, 2, AOwner) {}
};

class TfrmSettingsMTZ2_2 : public TfrmSettingsMTZVS5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsMTZ2_2(QObject* AOwner = nullptr) : TfrmSettingsMTZVS5(2, 2, AOwner) {}
};

class TfrmSettingsMTZ3_2 : public TfrmSettingsMTZVS5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsMTZ3_2(QObject* AOwner = nullptr) : TfrmSettingsMTZVS5(3, 2, AOwner) {}
};

class TfrmSettingsMTZ4_2 : public TfrmSettingsMTZVS5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsMTZ4_2(QObject* AOwner = nullptr) : TfrmSettingsMTZVS5(4, 2, AOwner) {}
};

class TfrmSettingsOBR1_1 : public TfrmSettingsOBRVS5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsOBR1_1(QObject* AOwner = nullptr) : TfrmSettingsOBRVS5(1, 1, AOwner) {}
};

class TfrmSettingsOBR2_1 : public TfrmSettingsOBRVS5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsOBR2_1(QObject* AOwner = nullptr) : TfrmSettingsOBRVS5(2, 1, AOwner) {}
};

class TfrmSettingsOBR1_2 : public TfrmSettingsOBRVS5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsOBR1_2(QObject* AOwner = nullptr) : TfrmSettingsOBRVS5(1, 2, AOwner) {}
};

class TfrmSettingsOBR2_2 : public TfrmSettingsOBRVS5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsOBR2_2(QObject* AOwner = nullptr) : TfrmSettingsOBRVS5(2, 2, AOwner) {}
};

} // namespace KV61VS5
