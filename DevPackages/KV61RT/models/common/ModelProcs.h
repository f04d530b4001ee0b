#pragma once

// The page-tree tables a model window hands its platform, built on request by tree name from the
// model's rows (tables/TreeTables), and the captions of tree names by root cluster.

#include "KV61RT/LibInfo.h"

#include <QString>

namespace KV61RTModels {

struct TModelTraits;

// Append one node each: DI and KL nodes with instances 1..40, VD nodes 1..16, the others none.
void AddTreeInfoConfigDIChild(KV61RT::TTreeInfoRecArray& Arr, const QString& Text);
void AddTreeInfoConfigKLChild(KV61RT::TTreeInfoRecArray& Arr, const QString& Text);
void AddTreeInfoConfigVDChild(KV61RT::TTreeInfoRecArray& Arr, const QString& Text);
void AddTreeInfoConfigHVChild(KV61RT::TTreeInfoRecArray& Arr, const QString& Text);
void AddTreeInfoMeasChild(KV61RT::TTreeInfoRecArray& Arr, const QString& Text);
void AddTreeInfoConfigOscChild(KV61RT::TTreeInfoRecArray& Arr, const QString& Text);

// Settings and user trees start from an empty table; measurement and system trees append, so a name
// no table knows leaves the caller's rows as they were.
void InitTreeInfoRecArray(const TModelTraits& Model, KV61RT::TTreeInfoRecArray& Arr, const QString& TreeName);
void InitTreeInfoUserArray(const TModelTraits& Model, KV61RT::TTreeInfoRecArray& Arr, const QString& TreeName);
void InitTreeInfoMeasRecArray(const TModelTraits& Model, KV61RT::TTreeInfoRecArray& Arr,
                              const QString& TreeName);
void InitTreeInfoSysRecArray(KV61RT::TTreeInfoRecArray& Arr, const QString& TreeName);
// Picks the table by the root cluster; any other root leaves Arr untouched.
void InitTreeInfoRecArrayFull(const TModelTraits& Model, KV61RT::TTreeInfoRecArray& Arr, const QString& TreeName,
                              const QString& RootCluster);
// The caption of a tree name by its root cluster; empty for other roots.
QString GetNodeCaptionFull(const QString& Name, const QString& Root);

} // namespace KV61RTModels
