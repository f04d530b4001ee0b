#pragma once

// The channels of the KV610-pattern settings window: a tab per stage and a register data module per
// (setting group, stage) of one protection function, its masks taken from the model's function table.

#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"

#include <QPointer>
#include <QStringList>

class TKV610_RootInfo;

namespace KV610Pattern {

class TSettingsChanel : public TfrmSettingsChanel
{
    Q_OBJECT
public:
    explicit TSettingsChanel(QObject* AOwner = nullptr) : TfrmSettingsChanel(AOwner) {}

    // One stage's register-name masks, in the order of the page's editors.
    void SetMasks(const QStringList& Masks) { fMasks = Masks; }
    QStringList ChanelRegMaskAr() override { return fMasks; }
    using TfrmSettingsChanel::Init;
    // The device's client, the model map's types and database, and the device password.
    void Init(TKV610_RootInfo* Info, int GroupCount, int ChanelCount, const QString& ChanelMask);
    TKV610_RootInfo* DevInfo() const { return fDevInfo; }

private:
    QPointer<TKV610_RootInfo> fDevInfo;
    QStringList fMasks;
};

// The named channel of each LNb function.
class TfrmZNZSettingsChanel : public TSettingsChanel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmZNZSettingsChanel(QObject* AOwner = nullptr) : TSettingsChanel(AOwner) {}
};

class TfrmOBRSettingsChanel : public TSettingsChanel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmOBRSettingsChanel(QObject* AOwner = nullptr) : TSettingsChanel(AOwner) {}
};

class TfrmZNSettingsChanel : public TSettingsChanel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmZNSettingsChanel(QObject* AOwner = nullptr) : TSettingsChanel(AOwner) {}
};

class TfrmAChRChAPVSettingsChanel : public TSettingsChanel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmAChRChAPVSettingsChanel(QObject* AOwner = nullptr) : TSettingsChanel(AOwner) {}
};

class TfrmKCSettingsChanel : public TSettingsChanel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKCSettingsChanel(QObject* AOwner = nullptr) : TSettingsChanel(AOwner) {}
};

class TfrmBasicSettingsChanel : public TSettingsChanel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmBasicSettingsChanel(QObject* AOwner = nullptr) : TSettingsChanel(AOwner) {}
};

class TfrmOMPSettingsChanel : public TSettingsChanel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmOMPSettingsChanel(QObject* AOwner = nullptr) : TSettingsChanel(AOwner) {}
};

class TfrmAPVSettingsChanel : public TSettingsChanel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmAPVSettingsChanel(QObject* AOwner = nullptr) : TSettingsChanel(AOwner) {}
    // The APV masks of the model, without a channel.
    static QStringList APVRegs();
};

class TfrmUROVSettingsChanel : public TSettingsChanel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmUROVSettingsChanel(QObject* AOwner = nullptr) : TSettingsChanel(AOwner) {}
    static QStringList Regs();
};

} // namespace KV610Pattern
