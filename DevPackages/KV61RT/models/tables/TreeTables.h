#pragma once

// The page-tree tables of the relay models as data: every row of the fullest model (group A) and the
// rows other groups keep or have instead, each with the groups it belongs to. A model's table of a tree
// name is the rows of that name whose groups hold the model's group, in this order.

#include "ModelTraits.h"

namespace KV61RTModels {

struct TTreeTableRow
{
    const char* Tree;   // tree name, compared exactly
    unsigned Groups;    // TModelGroup bits
    const char* Text;   // node string: mask|caption|path count|replacement items
    int Count;          // instance range 1..Count; 0 for none
    const char* AName = "";
    const char* Included = "";
    const char* Excluded = "";
    const char* ALast = "";
    const char* ARoot = "";
    const char* ADirCaption = "";
};

const TTreeTableRow* TreeTableBegin();
const TTreeTableRow* TreeTableEnd();

} // namespace KV61RTModels
