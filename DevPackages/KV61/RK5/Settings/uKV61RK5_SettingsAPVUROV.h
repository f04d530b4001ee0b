#pragma once

// The reclosing (APV) and breaker failure (UROV) pages of the two setting groups. The APV1 pages follow
// the stage page pattern with two groups; the APV2 and UROV pages are plain panel pages with their few
// controls directly on the main panel and the panel page's own saving.

#include "uFrmPage.h"
#include "uKV61RK5_StageFrame.h"

#include <QStringList>

class TKV61RK5_Info;

class TfrmSettingsAPV1 : public TKV61RK5_StageFrame
{
    Q_OBJECT
public:
    TfrmSettingsAPV1(int Group, QObject* AOwner = nullptr);

    // The register-name prefix of the page: APV1_<group>_.
    QString Prefix() const { return fPrefix; }
    static const TStageFamily& Family();

    void FirstActive() override;

protected:
    // A sister model's page: the register names, each whole, in the order its table counts them.
    TfrmSettingsAPV1(const QString& Prefix, const QStringList& RegNames, QObject* AOwner);
    virtual const TStageFamily& StageFamily() const { return Family(); }

private:
    QString fPrefix;
};

// A page of a few registers, one control each, straight on pnlMain; the page is as wide as its controls.
class TfrmSettingsPlainRK5 : public TPnlFrame
{
    Q_OBJECT
public:
    TfrmSettingsPlainRK5(const QStringList& RegNames, QObject* AOwner = nullptr);

    TKV61RK5_Info* fInfoRK5 = nullptr; // not owned

    // Binds the page to the device's client, its register types and the model database; no centring.
    virtual void Init(TKV61RK5_Info* Info);
    void FirstActive() override;
    virtual void btnSaveClick(QObject* Sender);
};

class TfrmAPV1_1RK5 : public TfrmSettingsAPV1
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmAPV1_1RK5(QObject* AOwner = nullptr) : TfrmSettingsAPV1(1, AOwner) {}
};

class TfrmAPV1_2RK5 : public TfrmSettingsAPV1
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmAPV1_2RK5(QObject* AOwner = nullptr) : TfrmSettingsAPV1(2, AOwner) {}
};

class TfrmAPV2_1RK5 : public TfrmSettingsPlainRK5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmAPV2_1RK5(QObject* AOwner = nullptr)
        : TfrmSettingsPlainRK5({"APV2_1_Work", "APV2_1_T_Work"}, AOwner)
    {}
};

class TfrmAPV2_2RK5 : public TfrmSettingsPlainRK5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmAPV2_2RK5(QObject* AOwner = nullptr)
        : TfrmSettingsPlainRK5({"APV2_2_Work", "APV2_2_T_Work"}, AOwner)
    {}
};

class TfrmUROV1RK5 : public TfrmSettingsPlainRK5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmUROV1RK5(QObject* AOwner = nullptr) : TfrmSettingsPlainRK5({"UROV1_1_T_Work"}, AOwner) {}
};

// The second setting group's page of the one UROV stage.
class TfrmUROV2RK5 : public TfrmSettingsPlainRK5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmUROV2RK5(QObject* AOwner = nullptr) : TfrmSettingsPlainRK5({"UROV1_2_T_Work"}, AOwner) {}
};
