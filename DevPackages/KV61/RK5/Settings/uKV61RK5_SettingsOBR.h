#pragma once

// The OBR stage pages: one design over stage (1, 2) and setting group (1, 2). The stage's main settings
// and the input blocking on the left, the breaker failure, bus protection and trip relays on the right;
// every group as wide as the widest content built so far.

#include "uKV61RK5_StageFrame.h"

class TfrmSettingsOBR : public TKV61RK5_StageFrame
{
    Q_OBJECT
public:
    TfrmSettingsOBR(int Stage, int Group, QObject* AOwner = nullptr);
    ~TfrmSettingsOBR() override;

    // The register-name prefix of the page: OBR<stage>_<group>_.
    QString Prefix() const { return fPrefix; }
    static const TStageFamily& Family();

    void FirstActive() override;

protected:
    // A sister model's page: the register names, each whole, in the order its table counts them.
    TfrmSettingsOBR(const QString& Prefix, const QStringList& RegNames, QObject* AOwner);
    QString GroupPrefix() const override { return QStringLiteral("grpBaseOBR"); }
    virtual const TStageFamily& StageFamily() const { return Family(); }
    // The gap between the breaker-failure box and the bus-protection box below it.
    virtual int RightGap() const { return 10; }

private:
    QString fPrefix;
};

class TfrmSettingsOBR1_1 : public TfrmSettingsOBR
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsOBR1_1(QObject* AOwner = nullptr) : TfrmSettingsOBR(1, 1, AOwner) {}
};

class TfrmSettingsOBR2_1 : public TfrmSettingsOBR
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsOBR2_1(QObject* AOwner = nullptr) : TfrmSettingsOBR(2, 1, AOwner) {}
};

class TfrmSettingsOBR1_2 : public TfrmSettingsOBR
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsOBR1_2(QObject* AOwner = nullptr) : TfrmSettingsOBR(1, 2, AOwner) {}
};

class TfrmSettingsOBR2_2 : public TfrmSettingsOBR
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsOBR2_2(QObject* AOwner = nullptr) : TfrmSettingsOBR(2, 2, AOwner) {}
};
