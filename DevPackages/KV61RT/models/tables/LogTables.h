#pragma once

// The tree tables of the relay models' log pages as data: per log and tree name the rows each package
// shows for a record, and the caption of each tree group. A package's table of a tree name is the rows
// of that log and name whose package set holds the package, in this order.

#include "ModelTraits.h"

namespace KV61RTModels {

enum class TModelLog
{
    Fails,
    Events,
    Loads,
    Oscil
};

// One bit per package, in the order of the packages' table.
enum TModelPackageBit : unsigned
{
    pG_JR6 = 1u << 0,
    pRT_JR6_N4 = 1u << 1,
    pRT_RK6_N4 = 1u << 2,
    pRT_E6_N4 = 1u << 3,
    pG_RK6 = 1u << 4,
    pG_RK6_TZO = 1u << 5,
    pRT_U6_N5 = 1u << 6,
    pRT_Y6_N4 = 1u << 7,
    pRT_U6_N4 = 1u << 8,
    pG_Y6 = 1u << 9,
    pAllModels = (1u << 10) - 1
};

// The package's bit; 0 for a record that is none of the ten.
unsigned ModelPackageBit(const TModelTraits& Model);

struct TLogTableRow
{
    TModelLog Log;
    const char* Tree;  // tree name, compared exactly
    unsigned Packages; // TModelPackageBit set
    const char* Text;  // node string: mask|caption|path count|replacement items
    const char* AName = "";
    const char* Included = "";
    const char* Excluded = "";
};

struct TLogCaptionRow
{
    TModelLog Log;
    const char* Tree;
    unsigned Packages;
    const char* Caption;
};

const TLogTableRow* LogTableBegin();
const TLogTableRow* LogTableEnd();
const TLogCaptionRow* LogCaptionBegin();
const TLogCaptionRow* LogCaptionEnd();

} // namespace KV61RTModels
