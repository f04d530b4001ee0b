/*
 * Ties the log page templates to this package's traits, log tables and channel table.
 */
#include "ModelLogPages.h"

#include "ModelForms.h"
#include "ModelLogProcs.h"
#include "ModelTraits.h"

namespace KV61RTModels {

void FillModelLogTable(TModelLog Log, KV61RT::TTreeInfoRecArray& Table, const QString& TreeName,
                       const QString& RootCluster)
{
    // For another root the table is left as it was, not cleared.
    if (RootCluster == u"MapLogs") InitLogTreeInfo(PackageTraits(), Log, Table, TreeName);
}

QString ModelLogCaption(TModelLog Log, const QString& TreeName)
{
    return LogTreeCaption(PackageTraits(), Log, TreeName);
}

KV61RT::TChannelVars* ModelLogChannelVars()
{
    return &ModelChannelVars();
}

} // namespace KV61RTModels
