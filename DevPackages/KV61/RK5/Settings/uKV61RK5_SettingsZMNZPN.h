#pragma once

// The ZMN and ZPN stage pages: one design over function (ZMN, ZPN), stage (1, 2) and setting group (1, 2).
// Two groups in the left column (the stage's settings, the input blocking) and the trip relays on the right;
// no diagram and no handler of their own beyond the pattern's.

#include "uKV61RK5_StageFrame.h"

class TfrmSettingsZMNZPN : public TKV61RK5_StageFrame
{
    Q_OBJECT
public:
    // Function is "ZMN" or "ZPN".
    TfrmSettingsZMNZPN(const QString& Function, int Stage, int Group, QObject* AOwner = nullptr);

    // The register-name prefix of the page: <function><stage>_<group>_.
    QString Prefix() const { return fPrefix; }
    static const TStageFamily& Family();

    void FirstActive() override;

protected:
    QString GroupPrefix() const override { return fGroupPrefix; }

private:
    QString fPrefix;
    QString fGroupPrefix;
};

class TfrmSettingsZMN1_1 : public TfrmSettingsZMNZPN
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsZMN1_1(QObject* AOwner = nullptr) : TfrmSettingsZMNZPN("ZMN", 1, 1, AOwner) {}
};

class TfrmSettingsZMN2_1 : public TfrmSettingsZMNZPN
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsZMN2_1(QObject* AOwner = nullptr) : TfrmSettingsZMNZPN("ZMN", 2, 1, AOwner) {}
};

class TfrmSettingsZMN1_2 : public TfrmSettingsZMNZPN
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsZMN1_2(QObject* AOwner = nullptr) : TfrmSettingsZMNZPN("ZMN", 1, 2, AOwner) {}
};

class TfrmSettingsZMN2_2 : public TfrmSettingsZMNZPN
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsZMN2_2(QObject* AOwner = nullptr) : TfrmSettingsZMNZPN("ZMN", 2, 2, AOwner) {}
};

class TfrmSettingsZPN1_1 : public TfrmSettingsZMNZPN
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsZPN1_1(QObject* AOwner = nullptr) : TfrmSettingsZMNZPN("ZPN", 1, 1, AOwner) {}
};

class TfrmSettingsZPN2_1 : public TfrmSettingsZMNZPN
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsZPN2_1(QObject* AOwner = nullptr) : TfrmSettingsZMNZPN("ZPN", 2, 1, AOwner) {}
};

class TfrmSettingsZPN1_2 : public TfrmSettingsZMNZPN
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsZPN1_2(QObject* AOwner = nullptr) : TfrmSettingsZMNZPN("ZPN", 1, 2, AOwner) {}
};

class TfrmSettingsZPN2_2 : public TfrmSettingsZMNZPN
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsZPN2_2(QObject* AOwner = nullptr) : TfrmSettingsZMNZPN("ZPN", 2, 2, AOwner) {}
};
