#pragma once

// What sets one relay-model package apart from the others: every package is built from the same
// source and differs only in this record.

#include <QStringView>

namespace KV61RTModels {

// The table groups; a table row names the groups that keep it.
enum TModelGroup : unsigned { gA = 1u, gB = 2u, gC = 4u, gAB = gA | gB, gBC = gB | gC, gABC = gA | gB | gC };

struct TModelTraits
{
    const char* Package;      // plug-in name, "kvgKV61G_JR6"
    const char* Prefix;       // model prefix, "KV61G_JR6"
    bool KV61G;               // the KV61G window, else the KV61RT one
    const char* DevCode;      // device-map key of the model database
    TModelGroup Group;        // which rows of the tree tables the model has
    bool RefreshNames;        // names read again after both descriptors are registered
    bool ShowSwitchRes;       // switching-resource group on the work-data page, fixed "MeasInfo" node
    bool FramesFromDB;        // settings and configuration trees built from the device database
    bool MeasLastExcluded;    // the last "Meas" row leaves out the zero-sequence values
    const char* FileVersion;
    const char* ProductVersion;
};

// The ten packages; nullptr for a name that is none of them.
const TModelTraits* FindModelTraits(QStringView Package);
const TModelTraits* ModelTraitsBegin();
const TModelTraits* ModelTraitsEnd();

// The record of the package the code is linked into (each plug-in defines it).
const TModelTraits& PackageTraits();

} // namespace KV61RTModels
