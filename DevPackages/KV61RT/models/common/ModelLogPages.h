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
#include "LogTables.h"

#include <QString>

namespace KV61RTModels {

// The package's table of a tree of the log area (trees of other roots are not the page's to fill) and the
// caption of a tree group, for the package this library was built as.
void FillModelLogTable(TModelLog Log, KV61RT::TTreeInfoRecArray& Table, const QString& TreeName,
                       const QString& RootCluster);
QString ModelLogCaption(TModelLog Log, const QString& TreeName);
// The package's channel table, for the oscillogram pages.
KV61RT::TChannelVars* ModelLogChannelVars();

// What a model adds to a platform log page: its tree tables and group captions.
template <class TBase, TModelLog Log> class TModelLogPage : public TBase
{
public:
    explicit TModelLogPage(QObject* AOwner) : TBase(AOwner) {}

protected:
    bool GetConfigStrings(KV61RT::TConfigStringRec& Rec, const QString& Name, int Option) override
    {
        const bool result = TBase::GetConfigStrings(Rec, Name, Option);
        Rec.NodeCaption = ModelLogCaption(Log, Name);
        return result;
    }
    void InitTreeInfoRecArrayFull(KV61RT::TTreeInfoRecArray& Table, const QString& TreeName,
                                  const QString& RootCluster) override
    {
        FillModelLogTable(Log, Table, TreeName, RootCluster);
    }
};

class TModel_LogFailsPage : public TModelLogPage<KV61RT::TKV61RT_LogFailsPage, TModelLog::Fails>
{
    Q_OBJECT
public:
    explicit TModel_LogFailsPage(QObject* AOwner = nullptr) : TModelLogPage(AOwner) {}
};

class TModel_LogEventsPage : public TModelLogPage<KV61RT::TKV61RT_LogEventsPage, TModelLog::Events>
{
    Q_OBJECT
public:
    explicit TModel_LogEventsPage(QObject* AOwner = nullptr) : TModelLogPage(AOwner) {}
};

class TModel_LogLoadsPage : public TModelLogPage<KV61RT::TKV61RT_LogLoadsPage, TModelLog::Loads>
{
    Q_OBJECT
public:
    explicit TModel_LogLoadsPage(QObject* AOwner = nullptr) : TModelLogPage(AOwner) {}
};

class TModel_LogOscilPage : public TModelLogPage<KV61RT::TKV61RT_LogOscilPage, TModelLog::Oscil>
{
    Q_OBJECT
public:
    explicit TModel_LogOscilPage(QObject* AOwner = nullptr) : TModelLogPage(AOwner) {}

protected:
    KV61RT::TChannelVars* GetChannelVars() override { return ModelLogChannelVars(); }
};

// --- the KV61G packages ---

class TModelG_LogFailsPage : public TModelLogPage<KV61G::TKV61G_LogFailsPage, TModelLog::Fails>
{
    Q_OBJECT
public:
    explicit TModelG_LogFailsPage(QObject* AOwner = nullptr) : TModelLogPage(AOwner) {}
};

class TModelG_LogEventsPage : public TModelLogPage<KV61G::TKV61G_LogEventsPage, TModelLog::Events>
{
    Q_OBJECT
public:
    explicit TModelG_LogEventsPage(QObject* AOwner = nullptr) : TModelLogPage(AOwner) {}
};

class TModelG_LogLoadsPage : public TModelLogPage<KV61G::TKV61G_LogLoadsPage, TModelLog::Loads>
{
    Q_OBJECT
public:
    explicit TModelG_LogLoadsPage(QObject* AOwner = nullptr) : TModelLogPage(AOwner) {}
};

class TModelG_LogOscilPage : public TModelLogPage<KV61G::TKV61G_LogOscilPage, TModelLog::Oscil>
{
    Q_OBJECT
public:
    explicit TModelG_LogOscilPage(QObject* AOwner = nullptr) : TModelLogPage(AOwner) {}

protected:
    KV61RT::TChannelVars* GetChannelVars() override { return ModelLogChannelVars(); }
};

} // namespace KV61RTModels
