#pragma once

// The log pages of a relay model: the platform's event, failure, load and oscillogram pages given the
// model's tree tables and group captions (ModelLogProcs) and, for oscillograms, its channel table. Every
// package links the same classes; what they answer comes from the package's traits (PackageTraits()).
// The KV61RT packages' pages (TModel_...) derive from the KV61RT pages, the KV61G packages' pages
// (TModelG_...) from the KV61G pages with their texts, file names and oscillogram listing.

#include "KV61G/Forms/Pages/LogEvents.h"
#include "KV61G/Forms/Pages/LogFails.h"
#include "KV61G/Forms/Pages/LogLoads.h"
#include "KV61G/Forms/Pages/LogOscil.h"
#include "KV61RT/Forms/Pages/LogEvents.h"
#include "KV61RT/Forms/Pages/LogFails.h"
#include "KV61RT/Forms/Pages/LogLoads.h"
#include "KV61RT/Forms/Pages/LogOscil.h"
// The event page keeps a guarded pointer to its states view, which needs the whole class.
#include "KV61RT/ufrmNewOldStates.h"

namespace KV61RTModels {

class TModel_LogFailsPage : public KV61RT::TKV61RT_LogFailsPage
{
    Q_OBJECT
public:
    explicit TModel_LogFailsPage(QObject* AOwner = nullptr) : TKV61RT_LogFailsPage(AOwner) {}

protected:
    bool GetConfigStrings(KV61RT::TConfigStringRec& Rec, const QString& Name, int Option) override;
    void InitTreeInfoRecArrayFull(KV61RT::TTreeInfoRecArray& Table, const QString& TreeName,
                                  const QString& RootCluster) override;
};

class TModel_LogEventsPage : public KV61RT::TKV61RT_LogEventsPage
{
    Q_OBJECT
public:
    explicit TModel_LogEventsPage(QObject* AOwner = nullptr) : TKV61RT_LogEventsPage(AOwner) {}

protected:
    bool GetConfigStrings(KV61RT::TConfigStringRec& Rec, const QString& Name, int Option) override;
    void InitTreeInfoRecArrayFull(KV61RT::TTreeInfoRecArray& Table, const QString& TreeName,
                                  const QString& RootCluster) override;
};

class TModel_LogLoadsPage : public KV61RT::TKV61RT_LogLoadsPage
{
    Q_OBJECT
public:
    explicit TModel_LogLoadsPage(QObject* AOwner = nullptr) : TKV61RT_LogLoadsPage(AOwner) {}

protected:
    bool GetConfigStrings(KV61RT::TConfigStringRec& Rec, const QString& Name, int Option) override;
    void InitTreeInfoRecArrayFull(KV61RT::TTreeInfoRecArray& Table, const QString& TreeName,
                                  const QString& RootCluster) override;
};

class TModel_LogOscilPage : public KV61RT::TKV61RT_LogOscilPage
{
    Q_OBJECT
public:
    explicit TModel_LogOscilPage(QObject* AOwner = nullptr) : TKV61RT_LogOscilPage(AOwner) {}

protected:
    KV61RT::TChannelVars* GetChannelVars() override;
    bool GetConfigStrings(KV61RT::TConfigStringRec& Rec, const QString& Name, int Option) override;
    void InitTreeInfoRecArrayFull(KV61RT::TTreeInfoRecArray& Table, const QString& TreeName,
                                  const QString& RootCluster) override;
};

// --- the KV61G packages ---

class TModelG_LogFailsPage : public KV61G::TKV61G_LogFailsPage
{
    Q_OBJECT
public:
    explicit TModelG_LogFailsPage(QObject* AOwner = nullptr) : TKV61G_LogFailsPage(AOwner) {}

protected:
    bool GetConfigStrings(KV61RT::TConfigStringRec& Rec, const QString& Name, int Option) override;
    void InitTreeInfoRecArrayFull(KV61RT::TTreeInfoRecArray& Table, const QString& TreeName,
                                  const QString& RootCluster) override;
};

class TModelG_LogEventsPage : public KV61G::TKV61G_LogEventsPage
{
    Q_OBJECT
public:
    explicit TModelG_LogEventsPage(QObject* AOwner = nullptr) : TKV61G_LogEventsPage(AOwner) {}

protected:
    bool GetConfigStrings(KV61RT::TConfigStringRec& Rec, const QString& Name, int Option) override;
    void InitTreeInfoRecArrayFull(KV61RT::TTreeInfoRecArray& Table, const QString& TreeName,
                                  const QString& RootCluster) override;
};

class TModelG_LogLoadsPage : public KV61G::TKV61G_LogLoadsPage
{
    Q_OBJECT
public:
    explicit TModelG_LogLoadsPage(QObject* AOwner = nullptr) : TKV61G_LogLoadsPage(AOwner) {}

protected:
    bool GetConfigStrings(KV61RT::TConfigStringRec& Rec, const QString& Name, int Option) override;
    void InitTreeInfoRecArrayFull(KV61RT::TTreeInfoRecArray& Table, const QString& TreeName,
                                  const QString& RootCluster) override;
};

class TModelG_LogOscilPage : public KV61G::TKV61G_LogOscilPage
{
    Q_OBJECT
public:
    explicit TModelG_LogOscilPage(QObject* AOwner = nullptr) : TKV61G_LogOscilPage(AOwner) {}

protected:
    KV61RT::TChannelVars* GetChannelVars() override;
    bool GetConfigStrings(KV61RT::TConfigStringRec& Rec, const QString& Name, int Option) override;
    void InitTreeInfoRecArrayFull(KV61RT::TTreeInfoRecArray& Table, const QString& TreeName,
                                  const QString& RootCluster) override;
};

} // namespace KV61RTModels
