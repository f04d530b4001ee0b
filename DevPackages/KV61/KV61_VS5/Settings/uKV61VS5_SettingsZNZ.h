#pragma once

// The KV61-VS5 earth-fault stage pages (ZNZ1, ZNZ2 of both setting groups): the RK5 directional page with
// this model's registers and sizes. The stage's mode picks the number type of its operate current; the
// direction and the sector width are drawn on the circle as they are typed.

#include "uKV61RK5_DirStageFrame.h"

class TKVComboBoxRK5;

namespace KV61VS5 {

class TfrmSettingsZNZVS5 : public TKV61RK5_DirStageFrame
{
    Q_OBJECT
public:
    TfrmSettingsZNZVS5(int Stage, int Group, QObject* AOwner = nullptr);
    static const TStageFamily& Family();

    // A change of the stage's own mode box first gives the operate current the mode's number type.
    void OnControlChange(QObject* Sender) override;
    // Mode 0, 1, 2 of Combo: "F4_I_ZNZ_Work_1", "_2", "_3", loaded from the model when first wanted; no
    // selection (or another item) leaves the current's type as it is.
    void SetGetZNZWorkMode(TKVComboBoxRK5* Combo);

protected:
    const TStageFamily& StageFamily() const override { return Family(); }
    QString GroupPrefix() const override { return QStringLiteral("grpBaseZNZ"); }
    // Twice the content and room for the circle of box 6 in the same row.
    int Group1Height(int ContentHeight) const override { return 2 * ContentHeight + 50; }
    int RightExtraWidth(const TStageLangFactor&) const override { return 10; }
};

class TfrmSettingsZNZ1_1 : public TfrmSettingsZNZVS5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsZNZ1_1(QObject* AOwner = nullptr) : TfrmSettingsZNZVS5(1, 1, AOwner) {}
};

class TfrmSettingsZNZ2_1 : public TfrmSettingsZNZVS5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsZNZ2_1(QObject* AOwner = nullptr) : TfrmSettingsZNZVS5(2, 1, AOwner) {}
};

class TfrmSettingsZNZ1_2 : public TfrmSettingsZNZVS5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsZNZ1_2(QObject* AOwner = nullptr) : TfrmSettingsZNZVS5(1, 2, AOwner) {}
};

class TfrmSettingsZNZ2_2 : public TfrmSettingsZNZVS5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsZNZ2_2(QObject* AOwner = nullptr) : TfrmSettingsZNZVS5(2, 2, AOwner) {}
};

} // namespace KV61VS5
