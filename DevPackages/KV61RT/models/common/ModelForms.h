#pragma once

// The classes of a relay-model package: its device map, its About page, its window over either
// platform window and its descriptors. Every package links the same classes; what they answer comes
// from the package's traits (PackageTraits()).

#include "KV61G/Dev/Map.h"
#include "KV61G/InfoCreate.h"
#include "KV61G/MainForm.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/Pages/About.h"
#include "KV61RT/Forms/Pages/Log.h"
#include "KV61RT/InfoCreate.h"
#include "KV61RT/MainForm.h"
#include "LogTables.h"

#include <QPointer>

namespace KV61RTModels {

struct TModelTraits;

// The model's oscillogram channel table, one per package, released when the package goes.
KV61RT::TChannelVars& ModelChannelVars();

class TModelRT_Dev_Map : public KV61RT::TKV61RT_Dev_Map
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TModelRT_Dev_Map(QObject* AOwner = nullptr) : TKV61RT_Dev_Map(AOwner) {}
    QString DevCode() const override;
};

class TModelG_Dev_Map : public KV61G::TKV61G_Dev_Map
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TModelG_Dev_Map(QObject* AOwner = nullptr) : TKV61G_Dev_Map(AOwner) {}
    QString DevCode() const override;
};

// The platform's rows, then "Device Lib" with the version of the package file the program loaded.
class TfrmModel_AboutPage : public KV61RT::TfrmKV61RT_AboutPage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmModel_AboutPage(QObject* AOwner = nullptr) : TfrmKV61RT_AboutPage(AOwner) {}
    // The package file to look at; the file this code was loaded from unless set.
    void SetPackageFile(const QString& File) { fPackageFile = File; }

protected:
    void ShowFileInfo() override;

private:
    QString fPackageFile;
};

// The file this code was loaded from (the plug-in, or the program for code linked into it).
QString LoadedPackageFile();

class TModelRT_Form : public KV61RT::TKV61RT_MainForm
{
    Q_OBJECT
public:
    explicit TModelRT_Form(QObject* AOwner = nullptr) : TKV61RT_MainForm(AOwner) {}
    // The class name the model's rows in the program database carry ("TKV61RT_JR6_N4_Form").
    QString ModelFormClass() const;
    bool ShowSwitchRes() const;
    int SettingsGroupCount() { return GetSettingsGroupCount(); }
    // The page the window made for a log; nullptr before it was made or when the log is hidden.
    KV61RT::TKV61RT_LogPage* LogPage(TModelLog Log) const { return fLogPages[int(Log)]; }

protected:
    void InitChannelVars() override;
    void InitTreeInfoRecArrayFull(std::vector<KV61RT::TTreeInfoRec>& Arr, const QString& Root) override;
    // The configuration trees' top nodes carry the model's captions.
    bool GetConfigStrings(KV61RT::TConfigStringRec& Rec, const QString& Root) override;
    void CreateAboutPage(TWinControl* Parent) override;
    int GetSettingsGroupCount() override { return 2; }
    void CreateEventLogFrame(TWinControl* Parent, const TNotifyEvent& OnChange) override;
    void CreateAlarmLogFrame(TWinControl* Parent, const TNotifyEvent& OnChange) override;
    void CreateOscilLogFrame(TWinControl* Parent, const TNotifyEvent& OnChange) override;
    void CreateLoadLogFrame(TWinControl* Parent, const TNotifyEvent& OnChange) override;

private:
    void CreateLogPage(TModelLog Log, TWinControl* Parent, const TNotifyEvent& OnChange);
    QPointer<KV61RT::TKV61RT_LogPage> fLogPages[4];
};

class TModelG_Form : public KV61G::TKV61G_MainForm
{
    Q_OBJECT
public:
    explicit TModelG_Form(QObject* AOwner = nullptr) : TKV61G_MainForm(AOwner) {}
    QString ModelFormClass() const;
    bool ShowSwitchRes() const;
    int SettingsGroupCount() { return GetSettingsGroupCount(); }
    KV61RT::TKV61RT_LogPage* LogPage(TModelLog Log) const { return fLogPages[int(Log)]; }
    bool GetConfigStrings(KV61G::TConfigStringRec& Rec, const QString& ConfigKey) override;
    // The model's table of a tree name under a root cluster (what the pages are built from).
    void ModelTreeTable(KV61G::TTreeInfoRecArray& Recs, const QString& ConfigKey, const QString& RootName)
    {
        InitTreeInfoRecArrayFull(Recs, ConfigKey, RootName);
    }

protected:
    void InitChannelVars() override;
    void InitTreeInfoRecArrayFull(KV61G::TTreeInfoRecArray& Recs, const QString& ConfigKey,
                                  const QString& RootName) override;
    void CreateAboutPage(TWinControl* Parent) override;
    void CreateWorkDataFrame(TWinControl* Parent) override;
    void CreateSettingsFrame(TWinControl* Parent) override;
    void CreateConfigFrame(TWinControl* Parent) override;
    int GetSettingsGroupCount() override { return 2; }
    void CreateEventLogFrame(TWinControl* Parent, const TNotifyEvent& OnChange) override;
    void CreateAlarmLogFrame(TWinControl* Parent, const TNotifyEvent& OnChange) override;
    void CreateOscilLogFrame(TWinControl* Parent, const TNotifyEvent& OnChange) override;
    void CreateLoadLogFrame(TWinControl* Parent, const TNotifyEvent& OnChange) override;

private:
    void CreateLogPage(TModelLog Log, TWinControl* Parent, const TNotifyEvent& OnChange);
    QPointer<KV61RT::TKV61RT_LogPage> fLogPages[4];
};

class TModelRT_InfoCreate : public KV61RT::TKV61RT_InfoCreate
{
public:
    TModelRT_InfoCreate();

protected:
    KV61RT::TKV61RT_MainForm* CreateMainForm(QObject* AOwner) override;
};

class TModelG_InfoCreate : public KV61G::TKV61G_InfoCreate
{
public:
    TModelG_InfoCreate();

protected:
    KV61G::TKV61G_MainForm* CreateKV61GMainForm(QObject* AOwner) override;
};

} // namespace KV61RTModels
