#include "ModelLogPages.h"

#include "ModelForms.h"
#include "ModelLogProcs.h"
#include "ModelTraits.h"

namespace KV61RTModels {

namespace ModelLogPages_impl {

constexpr auto cLogRoot = u"MapLogs";

// The model's table of a tree of the log area; trees of other roots are not the page's to fill.
void FillLogTable(TModelLog Log, KV61RT::TTreeInfoRecArray& Table, const QString& TreeName,
                  const QString& RootCluster)
{
    if (RootCluster == cLogRoot) InitLogTreeInfo(PackageTraits(), Log, Table, TreeName);
}

} // namespace ModelLogPages_impl

// --- failure log ---

bool TModel_LogFailsPage::GetConfigStrings(KV61RT::TConfigStringRec& Rec, const QString& Name, int Option)
{
    const bool result = TKV61RT_LogFailsPage::GetConfigStrings(Rec, Name, Option);
    Rec.NodeCaption = LogTreeCaption(PackageTraits(), TModelLog::Fails, Name);
    return result;
}

void TModel_LogFailsPage::InitTreeInfoRecArrayFull(KV61RT::TTreeInfoRecArray& Table, const QString& TreeName,
                                                   const QString& RootCluster)
{
    ModelLogPages_impl::FillLogTable(TModelLog::Fails, Table, TreeName, RootCluster);
}

// --- event log ---

bool TModel_LogEventsPage::GetConfigStrings(KV61RT::TConfigStringRec& Rec, const QString& Name, int Option)
{
    const bool result = TKV61RT_LogEventsPage::GetConfigStrings(Rec, Name, Option);
    Rec.NodeCaption = LogTreeCaption(PackageTraits(), TModelLog::Events, Name);
    return result;
}

void TModel_LogEventsPage::InitTreeInfoRecArrayFull(KV61RT::TTreeInfoRecArray& Table, const QString& TreeName,
                                                    const QString& RootCluster)
{
    ModelLogPages_impl::FillLogTable(TModelLog::Events, Table, TreeName, RootCluster);
}

// --- load log ---

bool TModel_LogLoadsPage::GetConfigStrings(KV61RT::TConfigStringRec& Rec, const QString& Name, int Option)
{
    const bool result = TKV61RT_LogLoadsPage::GetConfigStrings(Rec, Name, Option);
    Rec.NodeCaption = LogTreeCaption(PackageTraits(), TModelLog::Loads, Name);
    return result;
}

void TModel_LogLoadsPage::InitTreeInfoRecArrayFull(KV61RT::TTreeInfoRecArray& Table, const QString& TreeName,
                                                   const QString& RootCluster)
{
    ModelLogPages_impl::FillLogTable(TModelLog::Loads, Table, TreeName, RootCluster);
}

// --- oscillograms ---

KV61RT::TChannelVars* TModel_LogOscilPage::GetChannelVars()
{
    return &ModelChannelVars();
}

bool TModel_LogOscilPage::GetConfigStrings(KV61RT::TConfigStringRec& Rec, const QString& Name, int Option)
{
    const bool result = TKV61RT_LogOscilPage::GetConfigStrings(Rec, Name, Option);
    Rec.NodeCaption = LogTreeCaption(PackageTraits(), TModelLog::Oscil, Name);
    return result;
}

void TModel_LogOscilPage::InitTreeInfoRecArrayFull(KV61RT::TTreeInfoRecArray& Table, const QString& TreeName,
                                                   const QString& RootCluster)
{
    ModelLogPages_impl::FillLogTable(TModelLog::Oscil, Table, TreeName, RootCluster);
}

// --- the KV61G packages ---

bool TModelG_LogFailsPage::GetConfigStrings(KV61RT::TConfigStringRec& Rec, const QString& Name, int Option)
{
    const bool result = TKV61G_LogFailsPage::GetConfigStrings(Rec, Name, Option);
    Rec.NodeCaption = LogTreeCaption(PackageTraits(), TModelLog::Fails, Name);
    return result;
}

void TModelG_LogFailsPage::InitTreeInfoRecArrayFull(KV61RT::TTreeInfoRecArray& Table, const QString& TreeName,
                                                    const QString& RootCluster)
{
    ModelLogPages_impl::FillLogTable(TModelLog::Fails, Table, TreeName, RootCluster);
}

bool TModelG_LogEventsPage::GetConfigStrings(KV61RT::TConfigStringRec& Rec, const QString& Name, int Option)
{
    const bool result = TKV61G_LogEventsPage::GetConfigStrings(Rec, Name, Option);
    Rec.NodeCaption = LogTreeCaption(PackageTraits(), TModelLog::Events, Name);
    return result;
}

void TModelG_LogEventsPage::InitTreeInfoRecArrayFull(KV61RT::TTreeInfoRecArray& Table, const QString& TreeName,
                                                     const QString& RootCluster)
{
    ModelLogPages_impl::FillLogTable(TModelLog::Events, Table, TreeName, RootCluster);
}

bool TModelG_LogLoadsPage::GetConfigStrings(KV61RT::TConfigStringRec& Rec, const QString& Name, int Option)
{
    const bool result = TKV61G_LogLoadsPage::GetConfigStrings(Rec, Name, Option);
    Rec.NodeCaption = LogTreeCaption(PackageTraits(), TModelLog::Loads, Name);
    return result;
}

void TModelG_LogLoadsPage::InitTreeInfoRecArrayFull(KV61RT::TTreeInfoRecArray& Table, const QString& TreeName,
                                                    const QString& RootCluster)
{
    ModelLogPages_impl::FillLogTable(TModelLog::Loads, Table, TreeName, RootCluster);
}

KV61RT::TChannelVars* TModelG_LogOscilPage::GetChannelVars()
{
    return &ModelChannelVars();
}

bool TModelG_LogOscilPage::GetConfigStrings(KV61RT::TConfigStringRec& Rec, const QString& Name, int Option)
{
    const bool result = TKV61G_LogOscilPage::GetConfigStrings(Rec, Name, Option);
    Rec.NodeCaption = LogTreeCaption(PackageTraits(), TModelLog::Oscil, Name);
    return result;
}

void TModelG_LogOscilPage::InitTreeInfoRecArrayFull(KV61RT::TTreeInfoRecArray& Table, const QString& TreeName,
                                                    const QString& RootCluster)
{
    ModelLogPages_impl::FillLogTable(TModelLog::Oscil, Table, TreeName, RootCluster);
}

} // namespace KV61RTModels
