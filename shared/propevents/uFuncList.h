#pragma once

// The vocabulary that property expressions have beyond published properties: text-to-integer
// functions, integer accessors of controls, fonts, tree nodes and the screen, the classes a script
// may name in a type cast and the change events that re-run a script. One process-wide registry.

#include "uCommonObj.h"

class TVclFuncList : public TRegFuncIntLists
{
public:
    TVclFuncList();

    void AddFunctions(); // the two text functions, then the fifteen accessors
    void AddClasses();
    void AddEvents();
};

// Text functions alone; a new list starts empty until AddFunctions is called.
class TVclStrToIntFuncs : public TRegStrToIntFuncList
{
public:
    void AddFunctions();
};

// An accessor list that registers nothing of its own.
class TVclPropIntFuncs : public TRegObjPropIntFuncList
{
public:
    TVclPropIntFuncs() { AddFunctions(); }
    void AddFunctions() {}
};

// The process-wide registry, made at first use and never changed afterwards.
TVclFuncList* GetVclFuncList();
