#pragma once

// The ZNZ (earth-fault) stage pages: one design over stage (1, 2) and setting group (1, 2), laid out as
// the directional pages are. The relay variant picks the work modes and the current range of the stage,
// and on one variant the range follows the mode chosen.

#include "uKV61RK5_DirStageFrame.h"

class TKVComboBoxRK5;

class TfrmSettingsZNZ : public TKV61RK5_DirStageFrame
{
    Q_OBJECT
public:
    TfrmSettingsZNZ(int Stage, int Group, QObject* AOwner = nullptr);
    ~TfrmSettingsZNZ() override;

    static const TStageFamily& Family();

    // A change of the stage's own mode box first lets the current's range follow it.
    void OnControlChange(QObject* Sender) override;
    // The current's range by the mode of Combo (0, 1, 2); kept for callers outside the pages.
    void SetGetZNZWorkMode(TKVComboBoxRK5* Combo);

protected:
    const TStageFamily& StageFamily() const override { return Family(); }
    QString GroupPrefix() const override { return QStringLiteral("grpBaseZNZ"); }
    // Twice the content and room for the circle of group 6 in the same row.
    int Group1Height(int ContentHeight) const override { return 2 * ContentHeight + 50; }
    // The relay variant on the mode box and the current edit.
    void Group1Built(TGroupBox* Group1) override;
};

class TfrmSettingsZNZ1_1 : public TfrmSettingsZNZ
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsZNZ1_1(QObject* AOwner = nullptr) : TfrmSettingsZNZ(1, 1, AOwner) {}
};

class TfrmSettingsZNZ2_1 : public TfrmSettingsZNZ
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsZNZ2_1(QObject* AOwner = nullptr) : TfrmSettingsZNZ(2, 1, AOwner) {}
};

class TfrmSettingsZNZ1_2 : public TfrmSettingsZNZ
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsZNZ1_2(QObject* AOwner = nullptr) : TfrmSettingsZNZ(1, 2, AOwner) {}
};

class TfrmSettingsZNZ2_2 : public TfrmSettingsZNZ
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsZNZ2_2(QObject* AOwner = nullptr) : TfrmSettingsZNZ(2, 2, AOwner) {}
};
