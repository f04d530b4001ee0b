#pragma once

// The test model's protection settings: two setting groups, an overcurrent function with two stages
// (current and mode) and an earth-fault function with one stage (current).

#include "KV610/KV610Forms/Units/ufrmDevSettings.h"
#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"
#include "KV610/KV610Forms/Units/ufrmSettingsPage.h"

class TKV610_RootInfo;

// A function of the test model: its masks and stage count.
class TKV610Test_SettingsChanel : public TfrmSettingsChanel
{
    Q_OBJECT
public:
    TKV610Test_SettingsChanel(QObject* AOwner, const QStringList& Masks, int StageCount);
    QStringList ChanelRegMaskAr() override { return fMasks; }
    // The device object's client, types, database and password; tabs "Ступень 1", ...
    void InitChanel(TKV610_RootInfo* Info, int GroupCount);

private:
    QStringList fMasks;
    int fStageCount;
};

// Builds one editor per register of the bound module and reads the module on refresh.
class TKV610Test_SettingsPage : public TfrmSettingsPage
{
    Q_OBJECT
public:
    using TfrmSettingsPage::TfrmSettingsPage;
    void SetDM(Tdm* Value) override;
    void KVUpdate() override;
    const TControlArray& Editors() const { return CntlLst; }
};

class TfrmKV610TestMTZ_SettingsChanel : public TKV610Test_SettingsChanel
{
    Q_OBJECT
public:
    explicit TfrmKV610TestMTZ_SettingsChanel(QObject* AOwner = nullptr);
};

class TfrmKV610TestMTZ_SettingsPage : public TKV610Test_SettingsPage
{
    Q_OBJECT
public:
    using TKV610Test_SettingsPage::TKV610Test_SettingsPage;
};

class TfrmKV610TestZNZ_SettingsChanel : public TKV610Test_SettingsChanel
{
    Q_OBJECT
public:
    explicit TfrmKV610TestZNZ_SettingsChanel(QObject* AOwner = nullptr);
};

class TfrmKV610TestZNZ_SettingsPage : public TKV610Test_SettingsPage
{
    Q_OBJECT
public:
    using TKV610Test_SettingsPage::TKV610Test_SettingsPage;
};

class TfrmKV610Test_Settings : public TfrmDevSettings
{
    Q_OBJECT
public:
    using TfrmDevSettings::TfrmDevSettings;
    int GetGroupCount() override { return 2; }
    void CreatelstPages() override;
};
