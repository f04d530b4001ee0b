#pragma once

// The MTZ stage pages: one design over stage (1-4) and setting group (1, 2). Six groups in two columns:
// the stage's main settings, the breaker failure, bus protection and trip relays, the input blocking and
// the direction with its circle.

#include "Controls.h"
#include "uKV61RK5_DirStageFrame.h"

class TfrmSettingsMTZ : public TKV61RK5_DirStageFrame
{
    Q_OBJECT
public:
    TfrmSettingsMTZ(int Stage, int Group, QObject* AOwner = nullptr);
    ~TfrmSettingsMTZ() override;

    static const TStageFamily& Family();

    // Enter in a spin edit: the value into its range, then save and read again (first stage, first group).
    void FormKeyPress(QObject* Sender, TKeyCode& Key, TShiftState Shift);

protected:
    const TStageFamily& StageFamily() const override { return Family(); }
    // Room below the main settings for the circle beside them.
    int Group1Height(int ContentHeight) const override { return ContentHeight + 80; }
    TKeyEvent KeyHandler() override;
    // Only the first stage of the first group saves on Enter.
    virtual bool SavesOnEnter() const { return false; }
};

class TfrmSettingsMTZ1_1 : public TfrmSettingsMTZ
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsMTZ1_1(QObject* AOwner = nullptr) : TfrmSettingsMTZ(1, 1, AOwner) {}

protected:
    bool SavesOnEnter() const override { return true; }
};

class TfrmSettingsMTZ2_1 : public TfrmSettingsMTZ
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsMTZ2_1(QObject* AOwner = nullptr) : TfrmSettingsMTZ(2, 1, AOwner) {}
};

class TfrmSettingsMTZ3_1 : public TfrmSettingsMTZ
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsMTZ3_1(QObject* AOwner = nullptr) : TfrmSettingsMTZ(3, 1, AOwner) {}
};

class TfrmSettingsMTZ4_1 : public TfrmSettingsMTZ
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsMTZ4_1(QObject* AOwner = nullptr) : TfrmSettingsMTZ(4, 1, AOwner) {}
};

class TfrmSettingsMTZ1_2 : public TfrmSettingsMTZ
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsMTZ1_2(QObject* AOwner = nullptr) : TfrmSettingsMTZ(1, 2, AOwner) {}
};

class TfrmSettingsMTZ2_2 : public TfrmSettingsMTZ
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsMTZ2_2(QObject* AOwner = nullptr) : TfrmSettingsMTZ(2, 2, AOwner) {}
};

class TfrmSettingsMTZ3_2 : public TfrmSettingsMTZ
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsMTZ3_2(QObject* AOwner = nullptr) : TfrmSettingsMTZ(3, 2, AOwner) {}
};

class TfrmSettingsMTZ4_2 : public TfrmSettingsMTZ
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsMTZ4_2(QObject* AOwner = nullptr) : TfrmSettingsMTZ(4, 2, AOwner) {}
};
