#pragma once

// The tree tables and group captions of a model's log pages, built on request by tree name from the
// rows of tables/LogTables.

#include "KV61RT/LibInfo.h"
#include "LogTables.h"

#include <QString>

namespace KV61RTModels {

struct TModelTraits;

// Clears Arr and fills it with the model's rows of the log's tree; a name the log does not know leaves
// it empty.
void InitLogTreeInfo(const TModelTraits& Model, TModelLog Log, KV61RT::TTreeInfoRecArray& Arr,
                     const QString& TreeName);
// The caption of the log's tree group; empty for a name the log does not know.
QString LogTreeCaption(const TModelTraits& Model, TModelLog Log, const QString& TreeName);

} // namespace KV61RTModels
