/*
 * Holds the program-wide column numbers that signal grids and trees read, with one routine to
 * restore the defaults and two to move a single column.
 */
#include "uEtherVars.h"

std::int8_t ctgKind = 1;
std::int8_t ctgName = 2;
std::int8_t ctgNumber = 3;
std::int8_t ctgClass = -1;
std::int8_t ctgText = 4;
std::int8_t ctgValue = 5;

std::int8_t ctiName = 0;
std::int8_t ctiNumber = 1;
std::int8_t ctiClass = -1;
std::int8_t ctiText = 3;

// Repeats the initial values above, so the two sets must be changed together; a call undoes every
// earlier assignment, for grid and tree alike.
void InitEtherVars()
{
    ctgKind = 1;
    ctgName = 2;
    ctgNumber = 3;
    ctgClass = -1;
    ctgText = 4;
    ctgValue = 5;
    ctiName = 0;
    ctiNumber = 1;
    ctiClass = -1;
    ctiText = 3;
}

void AssignEtherGridVar(TEtherVarType VarType, int Value)
{
    // Only -128 to 127 survives the narrowing: 200 would be stored as -56.
    const auto v = std::int8_t(Value);
    switch (VarType) {
    case evtKind: ctgKind = v; break;
    case evtName: ctgName = v; break;
    case evtNumber: ctgNumber = v; break;
    case evtClass: ctgClass = v; break;
    case evtText: ctgText = v; break;
    case evtValue: ctgValue = v; break;
    }
}

void AssignEtherTreeVar(TEtherVarType VarType, int Value)
{
    const auto v = std::int8_t(Value);
    switch (VarType) {
    case evtName: ctiName = v; break;
    case evtNumber: ctiNumber = v; break;
    case evtClass: ctiClass = v; break;
    case evtText: ctiText = v; break;
    case evtKind:
    case evtValue: break;
    }
}
